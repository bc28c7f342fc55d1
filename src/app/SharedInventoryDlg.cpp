/*
 * Lets the user choose between a PostgreSQL server and the local database file, and writes the
 * choice to the ini. The constructor fills the form from the ini's server; the test, the copy and
 * the save each read it back through fields(), which normalises the host list, and go on only if
 * refusal() finds nothing wrong. Testing and copying leave the ini alone. After a successful write
 * edit() offers a restart, and a yes is held in a file-wide flag until takeRestartRequest()
 * collects it.
 */
#include "app/SharedInventoryDlg.h"

#include "exchange/ServerCommands.h"
#include "sql/Session.h"
#include "widgets/BusyCursor.h"
#include "widgets/Prompts.h"

#include <QDir>
#include <QRegularExpression>
#include <QTimer>
#include <utility>

namespace {
// Kept outside the dialog because the dialog is a local of edit() and is gone when the start-up
// asks.
bool g_restart = false;

// Both the choices of the combo box and the test of whether a mode read from the ini can be shown;
// an unlisted or empty one leaves "prefer" selected.
const QStringList& sslModes()
{
    static const QStringList modes{QStringLiteral("disable"),   QStringLiteral("allow"),
                                   QStringLiteral("prefer"),    QStringLiteral("require"),
                                   QStringLiteral("verify-ca"), QStringLiteral("verify-full")};
    return modes;
}
} // namespace

bool takeRestartRequest()
{
    const bool r = g_restart;
    g_restart = false;
    return r;
}

SharedInventoryDlg::SharedInventoryDlg(const QString& iniPath) : ini_(iniPath)
{
    applyLayout(320, 239);
    setTitle(tr("Shared inventory"));
    okCancel(ok, cancel);
    // libpq's own default is chosen until the ini names another.
    sslMode->addItems(sslModes());
    sslMode->setCurrentText(QStringLiteral("prefer"));

    std::optional<QString> server;
    QString error;
    ServerFields f;
    if (readServerSetting(ini_, &server, &error) && server) {
        if (parseConninfo(*server, &f, &error)) {
            host->setText(f.host);
            port->setText(f.port);
            database->setText(f.database);
            user->setText(f.user);
            if (sslModes().contains(f.sslMode))
                sslMode->setCurrentText(f.sslMode);
            // Carried along unseen and handed back by fields(), so that a key such as
            // connect_timeout survives a save.
            others_ = f.others;
            // "standby" and "prefer-standby" both tick the box; "read-write" or "any" leave it
            // clear.
            for (const auto& [key, value] : f.others)
                if (key == QLatin1String("target_session_attrs"))
                    preferStandby->setChecked(value.endsWith(QLatin1String("standby")));
        } else {
            unreadable_ = error;
        }
    }
    // Depends on the key being there, not on its being readable, so a server line that libpq
    // rejects can still be removed.
    useFile->setEnabled(server.has_value());
    host->setFocus();

    connect(test, &QPushButton::clicked, this, &SharedInventoryDlg::testConnection);
    connect(useFile, &QPushButton::clicked, this, &SharedInventoryDlg::useThisComputersFile);
    // Only the file that is open can be copied; on a server there is none.
    const Session* open = Session::defaultSession();
    copy->setEnabled(open && open->isOpen() && open->kind() == SessionKind::Sqlite);
    connect(copy, &QPushButton::clicked, this, &SharedInventoryDlg::copyToServer);
    setSaveOnOk([this] { return save(); });
}

void SharedInventoryDlg::showEvent(QShowEvent* event)
{
    WithSharedInventoryLayout<TopWindow>::showEvent(event);
    // Said over the form once it is there, so that the user sees what OK would replace.
    if (const QString why = std::exchange(unreadable_, QString()); !why.isEmpty())
        QTimer::singleShot(0, this, [this, why] {
            Exclamation(tr("The \"server\" line of %1 is not shown here.\n%2\nOK replaces it "
                           "with the server of this form.")
                            .arg(QDir::toNativeSeparators(ini_), why));
        });
}

ServerFields SharedInventoryDlg::fields() const
{
    // Filled by position, so the order must match the members of ServerFields. Host and port are
    // trimmed; database, user and password go through as typed, since blanks may belong to them.
    ServerFields f{host->text().trimmed(), port->text().trimmed(), database->text(), user->text(),
                   password->text(),       sslMode->currentText(), others_};
    // Has to come before the comma test below: hosts typed as "db1 db2" or on two lines hold a
    // comma only after this.
    splitHosts(&f);
    // Of several servers (a primary and its standbys) the bench takes the one that writes, or a
    // standby when it only reads and chose so.
    if (f.host.contains(u',')) {
        // The old entry goes first so that the key appears once. With a single host this block is
        // skipped and the ini's own value is kept.
        f.others.removeIf([](const std::pair<QString, QString>& o) {
            return o.first == QLatin1String("target_session_attrs");
        });
        f.others.append({QStringLiteral("target_session_attrs"),
                         preferStandby->isChecked() ? QStringLiteral("prefer-standby")
                                                    : QStringLiteral("read-write")});
    }
    return f;
}

void splitHosts(ServerFields* f)
{
    // The hosts come one a line or apart by commas, each perhaps with its port ("db1:5433"); a
    // host without one takes the port field's.
    static const QRegularExpression apart(QStringLiteral("[,\\s]+"));
    // Splits "db1:5433" into db1 and 5433, and "[::1]:5433" into [::1] and 5433. A bare "::1" does
    // not match and is taken whole as a host, so an IPv6 address needs brackets to carry a port.
    static const QRegularExpression withPort(QStringLiteral("^(\\[[^\\]]*\\]|[^:]+):(\\d+)$"));
    const QStringList items = f->host.split(apart, Qt::SkipEmptyParts);
    QStringList hosts, ports;
    bool ownPorts = false;
    for (const QString& item : items) {
        const QRegularExpressionMatch m = withPort.match(item);
        QString name = m.hasMatch() ? m.captured(1) : item;
        if (name.startsWith(u'[') && name.endsWith(u']'))
            name = name.mid(1, name.size() - 2);
        hosts << name;
        ports << (m.hasMatch() ? m.captured(2) : QString());
        ownPorts = ownPorts || m.hasMatch();
    }
    f->host = hosts.join(u',');
    // No host named a port, so the port field stays as typed; libpq applies a single port to all
    // hosts.
    if (!ownPorts)
        return;
    // Gaps are filled from the port field: a single port serves every gap, a list is read by the
    // host's position, and 5432 covers the rest. "db1:5433, db2" with 5444 in the field gives
    // "5433,5444"; with the field empty it gives "5433,5432".
    const QStringList given = f->port.split(u',', Qt::SkipEmptyParts);
    for (qsizetype i = 0; i < ports.size(); ++i)
        if (ports[i].isEmpty())
            ports[i] = given.size() == 1  ? given[0].trimmed()
                       : i < given.size() ? given[i].trimmed()
                                          : QStringLiteral("5432");
    f->port = ports.join(u',');
}

namespace {
// Why the fields cannot name a server, or an empty text.
QString refusal(const ServerFields& f)
{
    if (f.database.isEmpty())
        return QCoreApplication::translate("SharedInventoryDlg", "Enter the database's name.");
    // Several hosts (a,b) come with a port each, apart by commas as libpq reads them.
    if (f.port.isEmpty())
        return {};
    // Empty parts are kept by this split, so "5432," is refused for its second item. An entirely
    // empty port field has already passed.
    for (const QString& item : f.port.split(',')) {
        bool ok = false;
        const int port = item.trimmed().toInt(&ok);
        if (!ok || port < 1 || port > 65535)
            return QCoreApplication::translate("SharedInventoryDlg",
                                               "The port is a number from 1 to 65535.");
    }
    return {};
}
} // namespace

void SharedInventoryDlg::testConnection()
{
    const ServerFields f = fields();
    if (const QString why = refusal(f); !why.isEmpty()) {
        Exclamation(why);
        return;
    }
    // The form of the string without the password, as this one is put on the screen.
    const QString shown = buildConninfo(f, false);
    SqlResult connected;
    {
        // The block ends the busy cursor and the probe session before a message opens; only the
        // result outlives it.
        BusyCursor busy;
        Session probe;
        connected = probe.openServer(buildConninfo(f, true));
        probe.close();
    }
    if (connected) {
        PromptOK(tr("Connected to %1.").arg(shown));
        return;
    }
    QString reason = connected.text();
    // The server's or libpq's text might repeat the password. The check for empty matters, as
    // replacing an empty string would put asterisks between all the characters.
    if (!f.password.isEmpty())
        reason.replace(f.password, QStringLiteral("***"));
    Exclamation(tr("Can't connect to %1:\n%2").arg(shown, reason.trimmed()));
}

void SharedInventoryDlg::copyToServer()
{
    const ServerFields f = fields();
    if (const QString why = refusal(f); !why.isEmpty()) {
        Exclamation(why);
        database->setFocus();
        return;
    }
    // Looked up again at the click, because the constructor's check only set the button's state
    // when the form was built.
    Session* file = Session::defaultSession();
    if (!file || !file->isOpen() || file->kind() != SessionKind::Sqlite)
        return;
    copyInventoryToServer(this, *file, buildConninfo(f, true));
}

bool SharedInventoryDlg::save()
{
    const ServerFields f = fields();
    if (const QString why = refusal(f); !why.isEmpty()) {
        Exclamation(why);
        database->setFocus();
        return false;
    }
    QString error;
    // The password first: a server written without it would ask for one at the next start.
    if (!f.password.isEmpty() && !writePassword(passwordFilePath(), f, &error)) {
        Exclamation(tr("The password could not be saved.\n%1").arg(error));
        return false;
    }
    // Built without the password, since writeServerSetting() refuses a string that holds one.
    if (!writeServerSetting(ini_, buildConninfo(f, false), &error)) {
        Exclamation(tr("TESK.ini could not be written.\n%1").arg(error));
        return false;
    }
    return true;
}

void SharedInventoryDlg::useThisComputersFile()
{
    QString error;
    // An empty value removes the key, so the next read finds no server named.
    if (!writeServerSetting(ini_, QString(), &error)) {
        Exclamation(tr("TESK.ini could not be written.\n%1").arg(error));
        return;
    }
    // Ends with the same result as OK, so that edit() offers the restart here too.
    breakLoop(IDOK);
}

bool SharedInventoryDlg::edit(const QString& iniPath)
{
    SharedInventoryDlg dlg(iniPath);
    if (dlg.run() != IDOK)
        return false;
    // A no also returns false, though the new setting is already written and holds from the next
    // start.
    if (!PromptYesNo(tr("TESK uses the new database from its next start on. Restart TESK now?")))
        return false;
    g_restart = true;
    return true;
}
