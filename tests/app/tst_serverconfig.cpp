// The server setting in TESK.ini, connection strings, and the libpq password file.
#include "FileBytes.h"
#include "WithoutLibpq.h"
#include "app/ServerConfig.h"

#include <QDir>
#include <QFile>
#include <QStandardPaths>
#include <QTemporaryDir>
#include <QTest>
#include <dlfcn.h>

namespace {
// The six fields in the form's order, then each other key as "key=value".
QStringList flatten(const ServerFields& f)
{
    QStringList out{f.host, f.port, f.database, f.user, f.password, f.sslMode};
    for (const auto& [key, value] : f.others)
        out << key + '=' + value;
    return out;
}

bool clientLibraryLoaded()
{
    void* h = dlopen("libpq.so.5", RTLD_LAZY | RTLD_NOLOAD);
    if (h)
        dlclose(h); // gives back only the reference this look took
    return h != nullptr;
}
} // namespace

class TestServerConfig : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // The remembered warnings go to a settings folder of the test's own.
        qputenv("XDG_CONFIG_HOME", config_.path().toLocal8Bit());
        QStandardPaths::setTestModeEnabled(true);
    }
    void noServerNeedsNoClientLibrary(); // first: nothing before it has loaded the library
    void readsTheServerKey_data();
    void readsTheServerKey();
    void writingChangesOnlyTheServerLine_data();
    void writingChangesOnlyTheServerLine();
    void writtenStringReadsBackExactly_data();
    void writtenStringReadsBackExactly();
    void refusesToWriteAPassword_data();
    void refusesToWriteAPassword();
    void unreadableIniIsAnError();
    void fieldsBecomeAQuotedString_data();
    void fieldsBecomeAQuotedString();
    void parsesBothForms_data();
    void parsesBothForms();
    void oddValuesReadBackAsTyped_data();
    void oddValuesReadBackAsTyped();
    void unreadableStringsAreRefused_data();
    void unreadableStringsAreRefused();
    void withoutTheClientLibrary();
    void passwordLeftOutOfMessages_data();
    void passwordLeftOutOfMessages();
    void passwordFileLine_data();
    void passwordFileLine();
    void passwordFileReplacesTheSameServer();
    void passwordFileFromTheEnvironment();
    void warnsOncePerIniFile();

private:
    QTemporaryDir config_;
};

void TestServerConfig::noServerNeedsNoClientLibrary()
{
    QVERIFY2(!clientLibraryLoaded(), "the client library was loaded before this test");
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(path, "[database]\nserver=host=a\ntimeout=5\n"));
    std::optional<QString> server;
    QString error;
    QVERIFY(readServerSetting(path, &server, &error));
    QVERIFY(writeServerSetting(path, QString(), &error)); // taking the server out reads nothing
    QVERIFY(readServerSetting(path, &server, &error));
    QVERIFY(!server);
    QVERIFY(!clientLibraryLoaded());
    QVERIFY(writeServerSetting(path, QStringLiteral("host=b"), &error));
    QVERIFY(clientLibraryLoaded()); // a string to check: libpq reads it
}

void TestServerConfig::readsTheServerKey_data()
{
    QTest::addColumn<QByteArray>("ini"); // "<none>": no file
    QTest::addColumn<QString>("server"); // "<none>": no server
    QTest::newRow("no file") << QByteArray("<none>") << "<none>";
    QTest::newRow("empty file") << QByteArray("") << "<none>";
    QTest::newRow("other section only") << QByteArray("[view]\nserver=x\n") << "<none>";
    QTest::newRow("empty key") << QByteArray("[database]\nserver=\n") << "<none>";
    QTest::newRow("commented out") << QByteArray("[database]\n;server=host=a\n") << "<none>";
    QTest::newRow("keyword form") << QByteArray("[database]\nserver=host=db.example dbname=tesk\n")
                                  << "host=db.example dbname=tesk";
    QTest::newRow("uri form")
        << QByteArray("[database]\r\nserver = postgresql://u@h:5433/tesk?sslmode=require\r\n")
        << "postgresql://u@h:5433/tesk?sslmode=require";
    QTest::newRow("service name") << QByteArray(
                                         "[other]\na=1\n[database]\nserver=service=workshop\n")
                                  << "service=workshop";
    QTest::newRow("quoted values, kept as they are")
        << QByteArray("[database]\nserver=host=h dbname='my \\'stock\\'' user=\"x\"\n")
        << "host=h dbname='my \\'stock\\'' user=\"x\"";
    QTest::newRow("first of two") << QByteArray("[database]\nserver=host=a\nserver=host=b\n")
                                  << "host=a";
}

void TestServerConfig::readsTheServerKey()
{
    QFETCH(QByteArray, ini);
    QFETCH(QString, server);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    if (ini != "<none>")
        QVERIFY(writeBytes(path, ini));
    std::optional<QString> got;
    QString error;
    QVERIFY(readServerSetting(path, &got, &error));
    QCOMPARE(got.value_or(QStringLiteral("<none>")), server);
}

void TestServerConfig::writingChangesOnlyTheServerLine_data()
{
    QTest::addColumn<QByteArray>("before"); // "<none>": no file
    QTest::addColumn<QString>("server");
    QTest::addColumn<QByteArray>("after"); // "<none>": still no file
    QTest::newRow("new file") << QByteArray("<none>") << "host=a"
                              << QByteArray("[database]\nserver=host=a\n");
    QTest::newRow("removing from no file") << QByteArray("<none>") << "" << QByteArray("<none>");
    QTest::newRow("replaced, other keys and comments kept")
        << QByteArray("; mine\n[database]\ntimeout = 5\nserver=host=old\n\n[view]\nserver=keep\n")
        << "host=new"
        << QByteArray("; mine\n[database]\ntimeout = 5\nserver=host=new\n\n[view]\nserver=keep\n");
    QTest::newRow("added to its section")
        << QByteArray("[database]\ntimeout=5\n\n[view]\nx=1\n") << "host=a"
        << QByteArray("[database]\ntimeout=5\nserver=host=a\n\n[view]\nx=1\n");
    QTest::newRow("section added, no line end at the end")
        << QByteArray("[view]\nx=1") << "host=a"
        << QByteArray("[view]\nx=1\n\n[database]\nserver=host=a");
    QTest::newRow("CRLF kept") << QByteArray("[database]\r\nserver=host=old\r\n") << "host=a"
                               << QByteArray("[database]\r\nserver=host=a\r\n");
    QTest::newRow("removed, section header kept")
        << QByteArray("[database]\nserver=host=old\ntimeout=5\n") << ""
        << QByteArray("[database]\ntimeout=5\n");
    QTest::newRow("removing an absent key leaves the file")
        << QByteArray("[database]\r\ntimeout=5") << "" << QByteArray("[database]\r\ntimeout=5");
}

void TestServerConfig::writingChangesOnlyTheServerLine()
{
    QFETCH(QByteArray, before);
    QFETCH(QString, server);
    QFETCH(QByteArray, after);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    if (before != "<none>")
        QVERIFY(writeBytes(path, before));
    QString error;
    QVERIFY2(writeServerSetting(path, server, &error), qPrintable(error));
    if (after == "<none>")
        QVERIFY(!QFile::exists(path));
    else
        QCOMPARE(fileBytes(path), after);
}

void TestServerConfig::writtenStringReadsBackExactly_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("keyword") << "host=db port=5433 dbname=tesk user=bench1";
    QTest::newRow("uri")
        << "postgresql://bench1@db.example:5433/tesk?sslmode=verify-full&application_name=TESK";
    QTest::newRow("service") << "service=workshop";
    QTest::newRow("quotes and backslashes")
        << "host='/run/my sockets' dbname='a\\'b' user='c\\\\d' options='-c x=1;y'";
    QTest::newRow("percent and semicolon") << "postgresql://%40me@h/db%3Bx?options=-c%20a%3Db";
}

void TestServerConfig::writtenStringReadsBackExactly()
{
    QFETCH(QString, server);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(path, "[database]\nserver=old\n"));
    QString error;
    QVERIFY2(writeServerSetting(path, server, &error), qPrintable(error));
    std::optional<QString> got;
    QVERIFY(readServerSetting(path, &got, &error));
    QCOMPARE(got.value_or(QString()), server);
}

void TestServerConfig::refusesToWriteAPassword_data()
{
    QTest::addColumn<QString>("server");
    QTest::newRow("keyword") << "host=a password=secret";
    QTest::newRow("keyword, quoted") << "host=a password = 'se cret'";
    QTest::newRow("uri user info") << "postgresql://me:secret@h/db";
    QTest::newRow("uri parameter") << "postgresql://h/db?password=secret";
    QTest::newRow("two lines") << "host=a\ndbname=b";
}

void TestServerConfig::refusesToWriteAPassword()
{
    QFETCH(QString, server);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(path, "[database]\nserver=host=old\n"));
    QString error;
    QVERIFY(!writeServerSetting(path, server, &error));
    QVERIFY(!error.isEmpty());
    QVERIFY(!error.contains(QStringLiteral("secret")));
    QCOMPARE(fileBytes(path), QByteArray("[database]\nserver=host=old\n"));
}

void TestServerConfig::unreadableIniIsAnError()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(QDir(dir.path()).mkdir(QStringLiteral("TESK.ini"))); // a folder in its place
    std::optional<QString> got;
    QString error;
    QVERIFY(!readServerSetting(path, &got, &error));
    QVERIFY(error.contains(QStringLiteral("TESK.ini")));
    QVERIFY(!writeServerSetting(path, QStringLiteral("host=a"), &error));
}

void TestServerConfig::fieldsBecomeAQuotedString_data()
{
    QTest::addColumn<QStringList>("fields"); // host, port, database, user, password, SSL mode
    QTest::addColumn<QString>("withPassword");
    QTest::addColumn<QString>("withoutPassword");
    QTest::newRow("plain")
        << QStringList{"db", "5433", "tesk", "bench1", "pw", "require"}
        << "host=db port=5433 dbname=tesk user=bench1 password=pw sslmode=require"
        << "host=db port=5433 dbname=tesk user=bench1 sslmode=require";
    QTest::newRow("empty fields left out")
        << QStringList{"", "", "tesk", "", "", ""} << "dbname=tesk"
        << "dbname=tesk";
    QTest::newRow("spaces") << QStringList{"/run/my sockets", "", "my stock", "", "a b", ""}
                            << "host='/run/my sockets' dbname='my stock' password='a b'"
                            << "host='/run/my sockets' dbname='my stock'";
    QTest::newRow("quotes and backslashes")
        << QStringList{"h", "", "it's", "do\\main", "x' host=evil", ""}
        << "host=h dbname='it\\'s' user='do\\\\main' password='x\\' host=evil'"
        << "host=h dbname='it\\'s' user='do\\\\main'";
    QTest::newRow("an equals sign")
        << QStringList{"h", "", "a=b", "", "", ""} << "host=h dbname='a=b'"
        << "host=h dbname='a=b'";
}

void TestServerConfig::fieldsBecomeAQuotedString()
{
    QFETCH(QStringList, fields);
    QFETCH(QString, withPassword);
    QFETCH(QString, withoutPassword);
    const ServerFields f{fields[0], fields[1], fields[2], fields[3], fields[4], fields[5], {}};
    QCOMPARE(buildConninfo(f, true), withPassword);
    QCOMPARE(buildConninfo(f, false), withoutPassword);
    // What is written reads back as the same fields: nothing typed can add a keyword.
    ServerFields back;
    QVERIFY(parseConninfo(withPassword, &back));
    QCOMPARE((QStringList{back.host, back.port, back.database, back.user, back.password,
                          back.sslMode}),
             fields);
}

void TestServerConfig::parsesBothForms_data()
{
    QTest::addColumn<QString>("conninfo");
    QTest::addColumn<QStringList>("fields");
    QTest::newRow("keyword, blanks around =")
        << "host = db  port=5433 dbname = 'a b' user=me sslmode=prefer connect_timeout=3"
        << QStringList{"db", "5433", "a b", "me", "", "prefer", "connect_timeout=3"};
    QTest::newRow("uri")
        << "postgresql://me:p%40ss@db.example:5433/tesk?sslmode=verify-ca&options=-c%20x%3D1"
        << QStringList{"db.example", "5433", "tesk", "me", "p@ss", "verify-ca", "options=-c x=1"};
    QTest::newRow("uri, short scheme, no user")
        << "postgres://db/tesk" << QStringList{"db", "", "tesk", "", "", ""};
    QTest::newRow("uri, IPv6") << "postgresql://[::1]:5433/tesk"
                               << QStringList{"::1", "5433", "tesk", "", "", ""};
    QTest::newRow("uri, socket folder as a parameter")
        << "postgresql:///tesk?host=/tmp/s%20x" << QStringList{"/tmp/s x", "", "tesk", "", "", ""};
    QTest::newRow("service and its overrides")
        << "service=workshop dbname=stock application_name='TESK bench'"
        << QStringList{"",
                       "",
                       "stock",
                       "",
                       "",
                       "",
                       "service=workshop",
                       "application_name=TESK bench"};
    // libpq pairs the hosts of a URI with their ports, each list in its own keyword.
    QTest::newRow("uri, several hosts")
        << "postgresql://a:5433,b:5434/tesk" << QStringList{"a,b", "5433,5434", "tesk", "", "", ""};
    QTest::newRow("uri, percent-encoded parts")
        << "postgresql://b%C3%A9nch%3A1@h/st%20ock%2Fx?application_name=a%26b%3Dc"
        << QStringList{"h", "", "st ock/x", "b\u00e9nch:1", "", "", "application_name=a&b=c"};
    QTest::newRow("uri, service as a parameter")
        << "postgresql:///?service=workshop"
        << QStringList{"", "", "", "", "", "", "service=workshop"};
    QTest::newRow("keyword, backslashes outside quotes")
        << "dbname=a\\ b\\'c" << QStringList{"", "", "a b'c", "", "", ""};
}

void TestServerConfig::parsesBothForms()
{
    QFETCH(QString, conninfo);
    QFETCH(QStringList, fields);
    ServerFields f;
    QVERIFY(parseConninfo(conninfo, &f));
    QCOMPARE(flatten(f), fields);
    // Written again in the keyword form, it says the same: no key is lost on the way.
    ServerFields again;
    QVERIFY(parseConninfo(buildConninfo(f, true), &again));
    QCOMPARE(flatten(again), fields);
}

void TestServerConfig::oddValuesReadBackAsTyped_data()
{
    QTest::addColumn<QString>("value");
    QTest::newRow("blank inside") << "my stock";
    QTest::newRow("blanks at the ends") << " x ";
    QTest::newRow("tab and line end") << "a\tb\nc";
    QTest::newRow("non-breaking space") << "a\u00a0b";
    QTest::newRow("quote") << "it's";
    QTest::newRow("only quotes") << "''";
    QTest::newRow("backslash") << "do\\main";
    QTest::newRow("backslash at the end") << "x\\";
    QTest::newRow("backslash before a quote") << "\\'";
    QTest::newRow("equals signs") << "=a=b=";
    QTest::newRow("a keyword smuggled in") << "x' host=evil password='y";
    QTest::newRow("double quotes") << "\"x\"";
    QTest::newRow("like a URI") << "postgresql://me:pw@evil/x";
    QTest::newRow("comment signs") << "#x;y";
    QTest::newRow("not ASCII") << "Z\u00fcrich \u2603";
}

void TestServerConfig::oddValuesReadBackAsTyped()
{
    QFETCH(QString, value);
    // The value in every field that is not trimmed, and in a key the form has no field for.
    const ServerFields f{QStringLiteral("h"),
                         QStringLiteral("5433"),
                         value,
                         value,
                         value,
                         QStringLiteral("require"),
                         {{QStringLiteral("application_name"), value}}};
    ServerFields back;
    QString error;
    QVERIFY2(parseConninfo(buildConninfo(f, true), &back, &error), qPrintable(error));
    QCOMPARE(flatten(back), flatten(f));
    QVERIFY(parseConninfo(buildConninfo(f, false), &back, &error));
    QCOMPARE(back.password, QString());
    QCOMPARE(back.database, value);
}

void TestServerConfig::unreadableStringsAreRefused_data()
{
    QTest::addColumn<QString>("conninfo");
    // Each of these the reader before libpq's took as a key the form has no field for.
    QTest::newRow("unknown keyword") << "host=h colour=red";
    QTest::newRow("keyword in capitals") << "host=h PASSWORD=s3cr3t";
    QTest::newRow("unknown uri parameter") << "postgresql://h/d?colour=red";
    // ... and these it decoded as best it could.
    QTest::newRow("bad percent-encoding") << "postgresql://h/d%zz";
    QTest::newRow("percent-encoded zero byte") << "postgresql://h/d%00x?password=s3cr3t";
    // Neither reader takes these.
    QTest::newRow("zero byte") << QString(QStringLiteral("host=h") + QChar(0) +
                                          QStringLiteral(" password=s3cr3t"));
    QTest::newRow("unterminated quote") << "host=h password='s3cr3t";
    QTest::newRow("no equals sign") << "host=h dbname";
}

void TestServerConfig::unreadableStringsAreRefused()
{
    QFETCH(QString, conninfo);
    ServerFields f;
    QString error;
    QVERIFY(!parseConninfo(conninfo, &f, &error));
    QVERIFY2(error.startsWith(QStringLiteral("The connection string cannot be read: ")) &&
                 error.size() > 45,
             qPrintable(error));            // libpq's reason follows
    QVERIFY(conninfoHasPassword(conninfo)); // what it holds cannot be told
    QCOMPARE(conninfoWithoutPassword(conninfo),
             QStringLiteral("(a connection string that cannot be read)"));

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(path, "[database]\nserver=host=old\n"));
    QString writeError;
    QVERIFY(!writeServerSetting(path, conninfo, &writeError));
    QCOMPARE(writeError, error);
    QVERIFY(!writeError.contains(QStringLiteral("s3cr3t")));
    QCOMPARE(fileBytes(path), QByteArray("[database]\nserver=host=old\n"));
}

void TestServerConfig::withoutTheClientLibrary()
{
    TESK_RUN_WITHOUT_LIBPQ();
    // In the child, where libpq cannot be loaded: every string read says so.
    const QString loading = QStringLiteral(
        "The connection string cannot be read: the PostgreSQL client library cannot be loaded: ");
    ServerFields f;
    QString error;
    QVERIFY(!parseConninfo(QStringLiteral("host=h dbname=d"), &f, &error));
    QVERIFY2(error.startsWith(loading) && error.contains(QStringLiteral("libpq.so.5")),
             qPrintable(error));
    QVERIFY(conninfoHasPassword(QStringLiteral("host=h")));
    QCOMPARE(conninfoWithoutPassword(QStringLiteral("postgresql://me:s3cr3t@h/d")),
             QStringLiteral("(not shown without the PostgreSQL client library)"));

    // A server cannot be written, as its password cannot be looked for; it can be taken out.
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("TESK.ini"));
    QVERIFY(writeBytes(path, "[database]\nserver=host=old\n"));
    QVERIFY(!writeServerSetting(path, QStringLiteral("host=new"), &error));
    QVERIFY2(error.startsWith(loading), qPrintable(error));
    QCOMPARE(fileBytes(path), QByteArray("[database]\nserver=host=old\n"));
    QVERIFY2(writeServerSetting(path, QString(), &error), qPrintable(error));
    QCOMPARE(fileBytes(path), QByteArray("[database]\n"));
}

void TestServerConfig::passwordLeftOutOfMessages_data()
{
    QTest::addColumn<QString>("conninfo");
    QTest::addColumn<bool>("hasPassword");
    QTest::addColumn<QString>("shown");
    QTest::newRow("keyword") << "host=h password=s3cr3t dbname=d" << true << "host=h dbname=d";
    QTest::newRow("keyword, quoted with blanks")
        << "password = 's3 cr3t' host=h" << true << "host=h";
    QTest::newRow("keyword, none") << "host=h dbname=d" << false << "host=h dbname=d";
    QTest::newRow("uri user info") << "postgresql://me:s3cr3t@h/d" << true << "postgresql://me@h/d";
    QTest::newRow("uri parameter, middle")
        << "postgresql://h/d?application_name=a&password=s3cr3t&connect_timeout=2" << true
        << "postgresql://h/d?application_name=a&connect_timeout=2";
    QTest::newRow("uri parameter, last") << "postgresql://h/d?application_name=a&password=s3cr3t"
                                         << true << "postgresql://h/d?application_name=a";
    QTest::newRow("uri parameter, only")
        << "postgresql://h/d?password=s3cr3t" << true << "postgresql://h/d";
    QTest::newRow("unreadable") << "host=h password='s3cr3t" << true
                                << "(a connection string that cannot be read)";
    QTest::newRow("uri parameter, key percent-encoded")
        << "postgresql://h/d?pass%77ord=s3cr3t" << true << "postgresql://h/d";
    QTest::newRow("uri, both places, encoded @ in the password")
        << "postgresql://me:s3%40cr3t@h/d?password=s3cr3t&sslmode=require" << true
        << "postgresql://me@h/d?sslmode=require";
    // libpq sets no password for an empty one after the user's colon.
    QTest::newRow("uri, empty password")
        << "postgresql://me:@h/d" << false << "postgresql://me:@h/d";
    QTest::newRow("keyword, the rest in the form's order")
        << "connect_timeout=2 password=s3cr3t user=me host=h" << true
        << "host=h user=me connect_timeout=2";
}

void TestServerConfig::passwordLeftOutOfMessages()
{
    QFETCH(QString, conninfo);
    QFETCH(bool, hasPassword);
    QFETCH(QString, shown);
    QCOMPARE(conninfoHasPassword(conninfo), hasPassword);
    QCOMPARE(conninfoWithoutPassword(conninfo), shown);
}

void TestServerConfig::passwordFileLine_data()
{
    QTest::addColumn<QStringList>("fields"); // host, port, database, user, password
    QTest::addColumn<QByteArray>("line");
    QTest::newRow("plain") << QStringList{"db", "5433", "tesk", "me", "pw"}
                           << QByteArray("db:5433:tesk:me:pw\n");
    QTest::newRow("defaults") << QStringList{"", "", "", "me", "pw"}
                              << QByteArray("localhost:5432:me:me:pw\n");
    QTest::newRow("colons and backslashes escaped")
        << QStringList{"::1", "5432", "a:b", "d\\e", "p:w\\"}
        << QByteArray("\\:\\:1:5432:a\\:b:d\\\\e:p\\:w\\\\\n");
}

void TestServerConfig::passwordFileLine()
{
    QFETCH(QStringList, fields);
    QFETCH(QByteArray, line);
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pgpass"));
    QString error;
    QVERIFY2(writePassword(path,
                           {fields[0], fields[1], fields[2], fields[3], fields[4], QString(), {}},
                           &error),
             qPrintable(error));
    QCOMPARE(fileBytes(path), line);
    QCOMPARE(fileMode(path), 0600);
}

void TestServerConfig::passwordFileReplacesTheSameServer()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("pgpass"));
    QVERIFY(
        writeBytes(path, "# mine\nother:5432:tesk:me:keep\ndb:5432:tesk:me:old\n*:*:*:me:wild\n"));
    QFile::setPermissions(path, QFileDevice::ReadOwner | QFileDevice::WriteOwner |
                                    QFileDevice::ReadOther);
    QString error;
    QVERIFY(writePassword(path, {"db", "5432", "tesk", "me", "new", {}, {}}, &error));
    QCOMPARE(fileBytes(path),
             QByteArray("# mine\nother:5432:tesk:me:keep\ndb:5432:tesk:me:new\n*:*:*:me:wild\n"));
    // A file others could read would be ignored by libpq: it is made the owner's only.
    QCOMPARE(fileMode(path), 0600);
    QVERIFY(writePassword(path, {"db", "5433", "tesk", "me", "other port", {}, {}}, &error));
    QVERIFY(fileBytes(path).endsWith(
        "db:5432:tesk:me:new\n*:*:*:me:wild\ndb:5433:tesk:me:other port\n"));
}

void TestServerConfig::passwordFileFromTheEnvironment()
{
    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("my pgpass"));
    qputenv("PGPASSFILE", path.toLocal8Bit());
    QCOMPARE(passwordFilePath(), path);
    qunsetenv("PGPASSFILE");
    QCOMPARE(passwordFilePath(), QDir::home().filePath(QStringLiteral(".pgpass")));
}

void TestServerConfig::warnsOncePerIniFile()
{
    QTemporaryDir dir;
    const QString a = dir.filePath(QStringLiteral("a/TESK.ini"));
    const QString b = dir.filePath(QStringLiteral("b/TESK.ini"));
    QDir(dir.path()).mkpath(QStringLiteral("a"));
    QDir(dir.path()).mkpath(QStringLiteral("b"));
    QVERIFY(writeBytes(a, "[database]\nserver=password=x\n"));
    QVERIFY(writeBytes(b, "[database]\nserver=password=x\n"));
    QVERIFY(firstPasswordWarning(a));
    QVERIFY(!firstPasswordWarning(a));
    QVERIFY(firstPasswordWarning(b));
    QVERIFY(passwordWarningText(a).contains(QDir::toNativeSeparators(a)));
}

QTEST_GUILESS_MAIN(TestServerConfig)
#include "tst_serverconfig.moc"
