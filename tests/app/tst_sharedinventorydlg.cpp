// "File" / "Shared inventory…": the form that names the server in TESK.ini, driven like a user.
#include "Answers.h"
#include "FileBytes.h"
#include "FocusRound.h"
#include "PgServer.h"
#include "UserInput.h"
#include "WithoutLibpq.h"
#include "app/SharedInventoryDlg.h"
#include "app/Startup.h"
#include "exchange/ServerRowsUtil.h"
#include "sql/Session.h"

#include <QApplication>
#include <QFile>
#include <QMessageBox>
#include <QTemporaryDir>
#include <QTest>

namespace {
// Types into the field as a user does: the field gets the focus by clicks, the old text goes.
void typeInto(QLineEdit* field, const QString& text)
{
    // An empty text is allowed and leaves the field blank: the old text is deleted and no keys
    // follow. The rows with an empty port or database name rely on this.
    QTest::mouseClick(field, Qt::LeftButton);
    field->selectAll();
    QTest::keyClick(field, Qt::Key_Delete);
    QTest::keyClicks(field, text);
}

} // namespace

// Drives the form in two ways. Some tests build a SharedInventoryDlg and work on its fields
// directly; others call the static edit(), which returns only when the form is closed. For edit(),
// the user's actions are queued beforehand with whenWindow, and the reply to a message box with
// answerBox, because a modal window holds up the test's own code. Results are then read from the
// files on disk, not just from the form.
class TestSharedInventoryDlg : public QObject {
    Q_OBJECT
private slots:
    // Qt Test runs init and cleanup around each test function, and around each row of a function
    // that has a _data partner, so no row sees the files of the row before.
    void init();
    void cleanup();
    // Qt Test pairs a _data slot with the test of the same name. The names given to addColumn must
    // match the QFETCH variables in name and type, or the test fails when it runs.
    void formShowsTheServerOfTheIni_data();
    void formShowsTheServerOfTheIni();
    void unreadableServerIsSaidThenReplaced();
    void severalHostsAreWrittenAsShown();
    void hostsAreTypedWithTheirPorts_data();
    void hostsAreTypedWithTheirPorts();
    void withoutTheClientLibrary();
    void tabGoesRoundTheForm();
    void enterWritesTheIniAndThePasswordFile();
    void restartIsOfferedAfterOk_data();
    void restartIsOfferedAfterOk();
    void escapeWritesNothing();
    void refusedFieldsKeepTheFormOpen_data();
    void refusedFieldsKeepTheFormOpen();
    void passwordFileThatCannotBeWritten();
    void useThisComputersFileRemovesTheKey();
    void testConnectionToAWrongHost();
    void testConnectionToTheTestsServer();
    void copyButtonCopiesTheOpenFile();

private:
    // Replaced for every test; dropping the old QTemporaryDir deletes its folder with everything
    // in it. ini_ and pass_ are paths inside the current folder and are set together with it.
    std::unique_ptr<QTemporaryDir> dir_;
    QString ini_;
    QString pass_;
};

void TestSharedInventoryDlg::init()
{
    // Neither file exists after this: a test that wants a TESK.ini writes it, so a later check
    // that a file is missing shows that the form did not create it.
    dir_ = std::make_unique<QTemporaryDir>();
    ini_ = dir_->filePath(QStringLiteral("TESK.ini"));
    pass_ = dir_->filePath(QStringLiteral("pgpass"));
    // libpq takes the password file's path from this variable. Pointing it into the test's folder
    // keeps the password file of whoever runs the tests out of play.
    qputenv("PGPASSFILE", pass_.toLocal8Bit());
}

void TestSharedInventoryDlg::cleanup()
{
    // A failed QVERIFY or QCOMPARE returns from the test at once, so queued answers or a restart
    // request can be left over. They are dropped here, or the next test would meet them.
    clearModalAnswers();
    takeRestartRequest();
    qunsetenv("PGPASSFILE");
}

void TestSharedInventoryDlg::formShowsTheServerOfTheIni_data()
{
    // An empty value means that no TESK.ini is written at all, not that an empty one is.
    QTest::addColumn<QByteArray>("ini");
    QTest::addColumn<QStringList>("shown"); // host, port, database, user, password, SSL mode
    QTest::addColumn<bool>("useFileEnabled");
    QTest::newRow("no ini") << QByteArray() << QStringList{"", "", "", "", "", "prefer"} << false;
    QTest::newRow("keyword form")
        << QByteArray(
               "[database]\nserver=host=db port=5433 dbname='my stock' user=me sslmode=require\n")
        << QStringList{"db", "5433", "my stock", "me", "", "require"} << true;
    QTest::newRow("uri form, password not shown")
        << QByteArray("[database]\nserver=postgresql://me:pw@db/tesk?sslmode=verify-full\n")
        << QStringList{"db", "", "tesk", "me", "", "verify-full"} << true;
    // A service name has no field in the form, so the fields look the same as with no ini. Only
    // the enabled "use file" button tells that a server is named.
    QTest::newRow("service name") << QByteArray("[database]\nserver=service=workshop\n")
                                  << QStringList{"", "", "", "", "", "prefer"} << true;
    // The escapes are UTF-8 bytes: %C3%A9 becomes é and %20 a space. Hosts and ports are split
    // into two lists that match by position, so a:5433,b:5434 is shown as "a,b" and "5433,5434".
    QTest::newRow("uri, percent-encoded, several hosts")
        << QByteArray("[database]\nserver=postgresql://b%C3%A9nch@a:5433,b:5434/my%20stock\n")
        << QStringList{"a,b", "5433,5434", "my stock", "b\u00e9nch", "", "prefer"} << true;
}

void TestSharedInventoryDlg::formShowsTheServerOfTheIni()
{
    QFETCH(QByteArray, ini);
    QFETCH(QStringList, shown);
    QFETCH(bool, useFileEnabled);
    if (!ini.isEmpty())
        QVERIFY(writeBytes(ini_, ini));
    // The form is never shown here: its constructor alone has to fill the fields.
    SharedInventoryDlg dlg(ini_);
    QCOMPARE((QStringList{dlg.host->text(), dlg.port->text(), dlg.database->text(),
                          dlg.user->text(), dlg.password->text(), dlg.sslMode->currentText()}),
             shown);
    QCOMPARE(dlg.useFile->isEnabled(), useFileEnabled);
    QCOMPARE(dlg.password->echoMode(), QLineEdit::Password);
    QCOMPARE(dlg.windowTitle(), QStringLiteral("Shared inventory"));
}

// Covers a server line that libpq refuses to parse. The form stays usable with empty fields, and
// OK then writes a line built from the form alone, so neither "old" nor "colour" survives.
void TestSharedInventoryDlg::unreadableServerIsSaidThenReplaced()
{
    // libpq knows no such keyword: the form cannot show the server, and says so once it is open.
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=old colour=red\n"));
    // The answer is queued after the constructor and before the form is shown, so the message has
    // to come with the opening and not from building the form.
    SharedInventoryDlg dlg(ini_);
    QString text;
    answerBox(QMessageBox::Ok, &text);
    showExposed(dlg);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.startsWith(QStringLiteral("The \"server\" line of %1 is not shown here.\n"
                                            "The connection string cannot be read: ")
                                 .arg(ini_)),
             qPrintable(text));
    QVERIFY(text.endsWith(QStringLiteral("\nOK replaces it with the server of this form.")));
    QCOMPARE(dlg.host->text(), QString());
    QVERIFY(dlg.useFile->isEnabled());
    typeInto(dlg.host, QStringLiteral("db"));
    typeInto(dlg.database, QStringLiteral("tesk"));
    // The restart question belongs to edit(). On a form built directly, OK writes the ini and no
    // further box is expected.
    QVERIFY(opensNoModal([&dlg] { QTest::mouseClick(dlg.ok, Qt::LeftButton); }));
    QCOMPARE(fileBytes(ini_),
             QByteArray("[database]\nserver=host=db dbname=tesk sslmode=prefer\n"));
}

void TestSharedInventoryDlg::severalHostsAreWrittenAsShown()
{
    // Nothing is edited in this test: Return alone turns the URI into the keyword form, with the
    // lists of hosts and ports in their order.
    QVERIFY(writeBytes(ini_, "[database]\nserver=postgresql://me@a:5433,b:5434/tesk\n"));
    QString ports;
    // The port text is only stored here and compared after edit() has returned. A failed QCOMPARE
    // inside the lambda would leave just the lambda, not the test.
    whenWindow<SharedInventoryDlg>([&ports](SharedInventoryDlg* dlg) {
        ports = dlg->port->text();
        keyOnFocus(dlg, Qt::Key_Return);
    });
    answerBox(QMessageBox::No); // no restart
    // False means that no restart was chosen, not that nothing was saved: the ini below has the
    // new line.
    QVERIFY(!SharedInventoryDlg::edit(ini_));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(ports, QStringLiteral("5433,5434"));
    // Of several hosts, the one that writes is taken.
    QCOMPARE(fileBytes(ini_), QByteArray("[database]\nserver=host=a,b port=5433,5434 dbname=tesk "
                                         "user=me sslmode=prefer target_session_attrs=read-write\n"));
}

void TestSharedInventoryDlg::hostsAreTypedWithTheirPorts_data()
{
    QTest::addColumn<QString>("hosts");
    QTest::addColumn<QString>("port");
    QTest::addColumn<bool>("preferStandby");
    QTest::addColumn<QByteArray>("written");
    // With a single host there is nothing to choose between, so the ticked standby box adds no
    // target_session_attrs.
    QTest::newRow("one host") << "db" << "5433" << true
                              << QByteArray("host=db port=5433 dbname=tesk sslmode=prefer");
    // A port typed behind its host wins a place in the port list, so the port field can stay
    // empty.
    QTest::newRow("apart by commas, a port each")
        << "primary:5433, standby:5434" << "" << false
        << QByteArray("host=primary,standby port=5433,5434 dbname=tesk sslmode=prefer "
                      "target_session_attrs=read-write");
    // The port field fills in for hosts that name no port: primary gets 5433, while the others
    // keep 5434 and 5435. The brackets only part the IPv6 address from its port and are not
    // written.
    QTest::newRow("apart by spaces, the port field for the rest")
        << "primary standby:5434 [fe80::1]:5435" << "5433" << false
        << QByteArray("host=primary,standby,fe80::1 port=5433,5434,5435 dbname=tesk "
                      "sslmode=prefer target_session_attrs=read-write");
    // No host has a port of its own, so 5433 is written once; libpq uses a single port for all the
    // hosts.
    QTest::newRow("a reader prefers a standby")
        << "primary,standby" << "5433" << true
        << QByteArray("host=primary,standby port=5433 dbname=tesk sslmode=prefer "
                      "target_session_attrs=prefer-standby");
}

void TestSharedInventoryDlg::hostsAreTypedWithTheirPorts()
{
    QFETCH(QString, hosts);
    QFETCH(QString, port);
    QFETCH(bool, preferStandby);
    QFETCH(QByteArray, written);
    // The starting line has one host and no standby choice, so the box starts clear and one click
    // ticks it. The database name is not typed by the test; it comes from this line.
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=old dbname=tesk\n"));
    whenWindow<SharedInventoryDlg>([&](SharedInventoryDlg* dlg) {
        typeInto(dlg->host, hosts);
        typeInto(dlg->port, port);
        if (preferStandby)
            QTest::mouseClick(dlg->preferStandby, Qt::LeftButton);
        QTest::mouseClick(dlg->ok, Qt::LeftButton);
    });
    answerBox(QMessageBox::No); // no restart
    QVERIFY(!SharedInventoryDlg::edit(ini_));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(fileBytes(ini_), "[database]\nserver=" + written + '\n');
    // The form shows the choice again.
    SharedInventoryDlg again(ini_);
    // The tick is kept only through target_session_attrs, which a single host does not get: "one
    // host" was ticked but reads back clear, while "primary,standby" reads back ticked. The comma
    // stands for "several hosts" here, so a ticked row with hosts parted by spaces would need
    // another test.
    QCOMPARE(again.preferStandby->isChecked(), preferStandby && hosts.contains(u','));
}

void TestSharedInventoryDlg::withoutTheClientLibrary()
{
    TESK_RUN_WITHOUT_LIBPQ();
    // In the child, where libpq cannot be loaded. The start on the ini's server says why it
    // cannot open it.
    const QString loading = QStringLiteral("the PostgreSQL client library cannot be loaded: ");
    const QString db = dir_->filePath(QStringLiteral("TESK.db"));
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=db dbname=tesk\n"));
    // Each box gets its own string, queued just before the action that raises it, so the texts of
    // start, opening, test and OK can be checked apart.
    QString question;
    answerBox(QMessageBox::No, &question);
    QVERIFY(!runTesk(db));
    QVERIFY(modalAnswersUsed());
    QVERIFY2(question.startsWith(
                 QStringLiteral("Can't open the database on the server (not "
                                "shown without the PostgreSQL client library): ")) &&
                 question.contains(loading),
             qPrintable(question));
    QVERIFY(!QFile::exists(db));

    // The form says it as it opens, on a test and on OK, which writes nothing.
    SharedInventoryDlg dlg(ini_);
    QString opening;
    answerBox(QMessageBox::Ok, &opening);
    showExposed(dlg);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(opening.contains(loading), qPrintable(opening));
    typeInto(dlg.host, QStringLiteral("db2"));
    typeInto(dlg.database, QStringLiteral("tesk"));
    QString connecting;
    answerBox(QMessageBox::Ok, &connecting);
    QTest::mouseClick(dlg.test, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    // The trailing space is part of the check: further settings follow the database name before
    // the reason is given.
    QVERIFY2(connecting.startsWith(QStringLiteral("Can't connect to host=db2 dbname=tesk ")) &&
                 connecting.contains(loading),
             qPrintable(connecting));
    QString writing;
    answerBox(QMessageBox::Ok, &writing);
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(writing.startsWith(QStringLiteral("TESK.ini could not be written.\n")) &&
                 writing.contains(loading),
             qPrintable(writing));
    QVERIFY(dlg.isVisible());
    // The host typed above was db2, so the old "db" shows that the failed OK left the file alone.
    QCOMPARE(fileBytes(ini_), QByteArray("[database]\nserver=host=db dbname=tesk\n"));
    // "Use this computer's file" needs no library: the key is taken out.
    QTest::mouseClick(dlg.useFile, Qt::LeftButton);
    QCOMPARE(fileBytes(ini_), QByteArray("[database]\n"));
}

void TestSharedInventoryDlg::tabGoesRoundTheForm()
{
    // The server line is needed for the order below: without it "use file" is disabled, and a
    // disabled widget is no tab stop.
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=db dbname=tesk\n"));
    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    QStringList problems;
    const QList<QWidget*> stops = tabRound(&dlg, &problems);
    // Checked before the order, so that a round that went wrong is reported with its own text and
    // not just as two unequal lists.
    QVERIFY2(problems.isEmpty(), qPrintable(problems.join('\n')));
    const QList<QWidget*> expected{dlg.host,    dlg.port, dlg.database, dlg.user, dlg.password,
                                   dlg.sslMode, dlg.preferStandby, dlg.test, dlg.useFile,
                                   dlg.ok,      dlg.cancel};
    QVERIFY(!dlg.copy->isEnabled()); // no file open here: nothing to copy, no stop
    QCOMPARE(stops, expected);
}

void TestSharedInventoryDlg::enterWritesTheIniAndThePasswordFile()
{
    // connect_timeout belongs to the connection string and has no field in the form; timeout is a
    // separate key of the section. Both must outlive the change, as must the comment line.
    QVERIFY(writeBytes(ini_, "; kept\n[database]\nserver=host=old dbname=old connect_timeout=5\n"
                             "timeout=5\n"));
    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    typeInto(dlg.host, QStringLiteral("db.example"));
    typeInto(dlg.port, QStringLiteral("5433"));
    typeInto(dlg.database, QStringLiteral("club's stock"));
    typeInto(dlg.user, QStringLiteral("bench1"));
    typeInto(dlg.password, QStringLiteral("pa:ss word"));
    QVERIFY(pickEntry(dlg.sslMode, QStringLiteral("verify-full")));
    // Puts the focus back into a text field after the SSL list was used, so that Return is pressed
    // there.
    QTest::mouseClick(dlg.user, Qt::LeftButton);
    // Queued before run(), which does not return until the form closes; the timer fires once the
    // event loop is running.
    QTimer::singleShot(0, [&dlg] { keyOnFocus(&dlg, Qt::Key_Return); });
    QCOMPARE(dlg.run(), int(TopWindow::IDOK));
    // The database name has a space and a quote, so libpq's syntax needs it in single quotes with
    // the inner quote escaped: 'club\'s stock'. The settings the form knows come first, and the
    // kept connect_timeout follows them.
    QCOMPARE(fileBytes(ini_),
             QByteArray(
                 "; kept\n[database]\nserver=host=db.example port=5433 dbname='club\\'s stock' "
                 "user=bench1 sslmode=verify-full connect_timeout=5\ntimeout=5\n"));
    // The password starts with "pa", and these letters occur nowhere else in the expected ini, so
    // finding them would mean that it leaked into the file.
    QVERIFY(!fileBytes(ini_).contains("pa"));
    // The fields of a password file are parted by colons, so the colon within the password is
    // written as "\:". The quote and the spaces need no escape in this format.
    QCOMPARE(fileBytes(pass_), QByteArray("db.example:5433:club's stock:bench1:pa\\:ss word\n"));
    // On Unix, libpq ignores a password file that the group or others can access, so a wider mode
    // would make the saved password useless.
    QCOMPARE(fileMode(pass_), 0600);
}

void TestSharedInventoryDlg::restartIsOfferedAfterOk_data()
{
    QTest::addColumn<bool>("yes");
    QTest::newRow("yes") << true;
    QTest::newRow("no") << false;
}

// Both answers must leave the same ini behind: the server is saved before the question, and the
// answer decides only the return value and the restart request.
void TestSharedInventoryDlg::restartIsOfferedAfterOk()
{
    QFETCH(bool, yes);
    whenWindow<SharedInventoryDlg>([](SharedInventoryDlg* dlg) {
        typeInto(dlg->host, QStringLiteral("db"));
        typeInto(dlg->database, QStringLiteral("tesk"));
        QTest::mouseClick(dlg->ok, Qt::LeftButton);
    });
    QString question;
    answerBox(yes ? QMessageBox::Yes : QMessageBox::No, &question);
    QCOMPARE(SharedInventoryDlg::edit(ini_), yes);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(question, QStringLiteral(
                           "TESK uses the new database from its next start on. Restart TESK now?"));
    QCOMPARE(takeRestartRequest(), yes);
    QCOMPARE(fileBytes(ini_),
             QByteArray("[database]\nserver=host=db dbname=tesk sslmode=prefer\n"));
    QVERIFY(!QFile::exists(pass_)); // no password typed: the password file is left alone
}

void TestSharedInventoryDlg::escapeWritesNothing()
{
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=old dbname=old\n"));
    // Both a host and a password are typed, so that Escape has something to lose for either file.
    // No answer to a box is queued, as a cancelled form asks nothing about a restart.
    whenWindow<SharedInventoryDlg>([](SharedInventoryDlg* dlg) {
        typeInto(dlg->host, QStringLiteral("db"));
        typeInto(dlg->password, QStringLiteral("secret"));
        keyOnFocus(dlg, Qt::Key_Escape);
    });
    QVERIFY(!SharedInventoryDlg::edit(ini_));
    QVERIFY(modalAnswersUsed());
    QVERIFY(!takeRestartRequest());
    QCOMPARE(fileBytes(ini_), QByteArray("[database]\nserver=host=old dbname=old\n"));
    QVERIFY(!QFile::exists(pass_));
}

void TestSharedInventoryDlg::refusedFieldsKeepTheFormOpen_data()
{
    // The port rows sit at the edges: 0 and 65536 are each one step outside the range. "5432,x"
    // shows that one good port does not excuse a bad one in the same list.
    QTest::addColumn<QString>("database");
    QTest::addColumn<QString>("port");
    QTest::addColumn<QString>("message");
    QTest::newRow("no database") << ""
                                 << "5432"
                                 << "Enter the database's name.";
    QTest::newRow("port not a number") << "tesk"
                                       << "54x"
                                       << "The port is a number from 1 to 65535.";
    QTest::newRow("port too large") << "tesk"
                                    << "65536"
                                    << "The port is a number from 1 to 65535.";
    QTest::newRow("port zero") << "tesk"
                               << "0"
                               << "The port is a number from 1 to 65535.";
    QTest::newRow("one of several ports") << "tesk"
                                          << "5432,x"
                                          << "The port is a number from 1 to 65535.";
}

void TestSharedInventoryDlg::refusedFieldsKeepTheFormOpen()
{
    QFETCH(QString, database);
    QFETCH(QString, port);
    QFETCH(QString, message);
    // There is no ini yet, so its absence at the end shows that a refused OK wrote nothing. The
    // password is typed for the same reason: it must not be saved ahead of the check.
    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    typeInto(dlg.host, QStringLiteral("db"));
    typeInto(dlg.port, port);
    typeInto(dlg.database, database);
    typeInto(dlg.password, QStringLiteral("secret"));
    QString text;
    answerBox(QMessageBox::Ok, &text);
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(text, message);
    QVERIFY(dlg.isVisible()); // still open as typed
    QCOMPARE(dlg.host->text(), QStringLiteral("db"));
    QVERIFY(!QFile::exists(ini_));
    QVERIFY(!QFile::exists(pass_));
}

void TestSharedInventoryDlg::passwordFileThatCannotBeWritten()
{
    // The folder is missing, so the file cannot be created in it. init() sets the variable anew
    // for the next test.
    qputenv("PGPASSFILE", dir_->filePath(QStringLiteral("no such folder/pgpass")).toLocal8Bit());
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=old dbname=old\n"));
    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    typeInto(dlg.database, QStringLiteral("tesk"));
    typeInto(dlg.password, QStringLiteral("secret"));
    QString text;
    answerBox(QMessageBox::Ok, &text);
    QTest::mouseClick(dlg.ok, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.startsWith(QStringLiteral("The password could not be saved.\n")),
             qPrintable(text));
    // The message has to name the path that failed, but must not repeat the password.
    QVERIFY(text.contains(QStringLiteral("no such folder")));
    QVERIFY(!text.contains(QStringLiteral("secret")));
    QVERIFY(dlg.isVisible());
    // The server is not switched over without its password.
    QCOMPARE(fileBytes(ini_), QByteArray("[database]\nserver=host=old dbname=old\n"));
}

void TestSharedInventoryDlg::useThisComputersFileRemovesTheKey()
{
    // Only the server line may go: the section header, its other key and the next section stay
    // byte for byte.
    QVERIFY(writeBytes(ini_, "[database]\nserver=host=db dbname=tesk\ntimeout=5\n[view]\nx=1\n"));
    whenWindow<SharedInventoryDlg>(
        [](SharedInventoryDlg* dlg) { QTest::mouseClick(dlg->useFile, Qt::LeftButton); });
    // Going back to the file also changes the database, so edit() asks about a restart here as
    // well, and No makes it return false.
    answerBox(QMessageBox::No);
    QVERIFY(!SharedInventoryDlg::edit(ini_));
    QVERIFY(modalAnswersUsed());
    QCOMPARE(fileBytes(ini_), QByteArray("[database]\ntimeout=5\n[view]\nx=1\n"));
}

void TestSharedInventoryDlg::testConnectionToAWrongHost()
{
    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    // libpq takes a host that starts with a slash as a socket folder, so the attempt fails on this
    // computer without any name lookup or network.
    typeInto(dlg.host, QStringLiteral("/nonexistent/tesk-socket"));
    typeInto(dlg.database, QStringLiteral("tesk"));
    typeInto(dlg.password, QStringLiteral("s3cr3t"));
    QString text;
    answerBox(QMessageBox::Ok, &text);
    QTest::mouseClick(dlg.test, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.startsWith(
                 QStringLiteral("Can't connect to host=/nonexistent/tesk-socket dbname=tesk "
                                "sslmode=prefer:\n")),
             qPrintable(text));
    QVERIFY(text.size() > 70); // the reason follows
    QVERIFY(!text.contains(QStringLiteral("s3cr3t")));
    QVERIFY(dlg.isVisible());
    QVERIFY(!QFile::exists(ini_)); // a test writes nothing
    QVERIFY(!QFile::exists(pass_));
    // The trial connection must not become the program's default session.
    QVERIFY(!Session::defaultSession());
}

void TestSharedInventoryDlg::testConnectionToTheTestsServer()
{
    PgServer server;
    PG_SERVER_OR_SKIP(server);
    const QString db = server.createDatabase();
    QVERIFY2(!db.isEmpty(), qPrintable(server.reason()));
    {
        // Tries the server without the form first: if no session can be opened here at all, the
        // test is skipped instead of blaming the form. The inner block ends the probe before the
        // form connects.
        Session probe;
        if (const SqlResult opened = probe.openServer(server.conninfo(db)); !opened)
            QSKIP(qPrintable(QStringLiteral("no server session here yet: ") + opened.text()));
    }
    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    // The socket folder goes into the host field. The port still matters, since libpq builds the
    // socket file's name from it.
    typeInto(dlg.host, server.socketDir());
    typeInto(dlg.port, QString::number(server.port()));
    typeInto(dlg.database, db);
    typeInto(dlg.user, QStringLiteral("tesk"));
    QVERIFY(pickEntry(dlg.sslMode, QStringLiteral("disable")));
    QString text;
    answerBox(QMessageBox::Ok, &text);
    QTest::mouseClick(dlg.test, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.startsWith(QStringLiteral("Connected to host=")), qPrintable(text));
    QVERIFY(!QFile::exists(ini_));
}

// Copies an open file to a server through the form and reads a row back. The first block has to
// come before TestDb, while no file is open and the button is still disabled.
void TestSharedInventoryDlg::copyButtonCopiesTheOpenFile()
{
    {
        // Without an open file there is nothing to copy.
        SharedInventoryDlg dlg(ini_);
        QVERIFY(!dlg.copy->isEnabled());
    }
    PgServer server;
    PG_SERVER_OR_SKIP(server);
    const QString name = server.createDatabase();
    QVERIFY2(!name.isEmpty(), qPrintable(server.reason()));
    TestDb file;
    // 2^40 + 7 = 1099511627783 does not fit in 32 bits, so the comparison at the end fails if the
    // key is cut short or numbered anew on its way.
    const qint64 bigKey = (qint64(1) << 40) + 7;
    QVERIFY(file.session().execute(
        QStringLiteral("insert into MAKER(ID, MAKER_NAME) values (?, 'Far key')"), {bigKey}));

    SharedInventoryDlg dlg(ini_);
    showExposed(dlg);
    QVERIFY(dlg.copy->isEnabled());
    typeInto(dlg.host, server.socketDir());
    typeInto(dlg.port, QString::number(server.port()));
    typeInto(dlg.database, name);
    typeInto(dlg.user, QStringLiteral("tesk"));
    QVERIFY(pickEntry(dlg.sslMode, QStringLiteral("disable")));
    QString text;
    // The copy is expected to show its progress before the closing message, so the answer must
    // wait for that message.
    answerBoxAfterProgress(QMessageBox::Ok, &text);
    QTest::mouseClick(dlg.copy, Qt::LeftButton);
    QVERIFY(modalAnswersUsed());
    QVERIFY2(text.startsWith(QStringLiteral("The inventory was copied to the server")),
             qPrintable(text));
    QVERIFY(dlg.isVisible()); // the form stays for OK, which names the server
    QVERIFY(!QFile::exists(ini_));
    QString out;
    // Read with psql and not through the program's own session, so the check does not depend on
    // the code that did the copying.
    QVERIFY2(server.psql(name, QStringLiteral("select id from maker where maker_name = 'Far key'"), &out),
             qPrintable(server.reason()));
    QCOMPARE(out.trimmed(), QString::number(bigKey));
}

// Supplies main() with a QApplication, which the widgets need. The .moc include after it is
// required because the Q_OBJECT class is declared in a source file and not in a header.
QTEST_MAIN(TestSharedInventoryDlg)
#include "tst_sharedinventorydlg.moc"
