#pragma once
// "File" / "Shared inventory…": where this computer's TESK finds its data, a PostgreSQL server
// or the file beside the executable. The choice is written into TESK.ini (the password into the
// user's libpq password file) and holds from the next start on.

#include "app/ServerConfig.h"
#include "app/SharedInventoryLayout.h"

class SharedInventoryDlg : public WithSharedInventoryLayout<TopWindow> {
    Q_OBJECT
public:
    // The form for the given TESK.ini, filled from the server it names.
    explicit SharedInventoryDlg(const QString& iniPath);

    // What the fields say, with the keys of the ini's setting that have no field here; the
    // password is for the test and the password file only.
    ServerFields fields() const;

    // Runs the form; after a change was written, offers to restart on the new database. True when
    // the user chose to: the caller ends the main window, and takeRestartRequest() tells the
    // start-up to start the new copy once this one has closed its session.
    static bool edit(const QString& iniPath);

protected:
    void showEvent(QShowEvent* event) override;

private:
    void testConnection();
    void copyToServer();
    void useThisComputersFile();
    bool save();

    QString ini_;
    QList<std::pair<QString, QString>> others_; // the ini's keys that have no field here
    QString unreadable_; // why the ini's server could not be read, until the form has said it
};

// The form's host field as libpq takes it: several hosts, one a line or apart by commas, each
// perhaps with its own port ("db1:5433, db2:5433"), become the lists of host and port.
void splitHosts(ServerFields* fields);

// Whether a restart was asked for since the last call (and forgets it).
bool takeRestartRequest();
