/*
 * Fills the test database with boards whose texts are hard to export, and reads written files
 * back. CSV goes through a python3 child process that prints the records as JSON, which Qt then
 * parses into rows of cells.
 */
#include "ExportCheck.h"

#include "Inventory.h"

#include <QFile>
#include <QJsonArray>
#include <QJsonDocument>
#include <QProcess>
#include <QtTest>

void addExportBoards(TestDb& db)
{
    // The boards refer to this fixture's games, locations and origins by ID, and no row is
    // inserted here for game 99, location 9 or origin 9.
    addInventoryFixture(db);
    Session& s = db.session();
    for (const char* sql :
         {"insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
          "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values "
          "(1, 1, 1, 1, '1:0;2:1;3:0;4:0;5:0;6:1;', 'He said \"hi\", twice', 1, 1, '2012-03-05'),"
          "(2, 3, 2, 8, null, '=1+1', null, 2, null),"
          "(3, 99, 3, 1, '2:1;', 'line one\nline two', 2, null, null),"
          "(4, 4, 1, 99, '', '🎮 <b>x</b> & co', 9, 9, 'soon'),"
          "(5, 2, 1, 2, null, '-5', 1, 1, null),"
          "(6, 2, 1, 2, null, '@SUM(A1)', 1, 1, null),"
          "(7, 2, 1, 2, null, '+33 1 23', 1, 1, null),"
          "(8, 2, 1, 2, null, '\tTab', 1, 1, null)",
          "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, "
          "ACTION_TYPE) values (1, 0, '2013-01-02 10:00:00', 'a', '0', 1),"
          "(1, 0, '2014-06-07 11:00:00', 'b', '1', 2), (3, 0, '2015-01-01 00:00:00', 'c', '0', 1)"})
        QVERIFY_SQL(s.execute(QString::fromUtf8(sql)));
}

QList<QStringList> readCsvWithPython(const QString& path)
{
    QProcess py;
    // newline='' keeps line breaks inside quoted cells as written; strict=True makes bad quoting
    // raise an error, so python3 ends with a non-zero exit code.
    py.start("python3", {"-c",
                         "import csv, json, sys\n"
                         "with open(sys.argv[1], newline='', encoding='utf-8') as f:\n"
                         "    print(json.dumps(list(csv.reader(f, strict=True))))\n",
                         path});
    // qFatal() ends the whole test program, so no caller sees a partial result.
    if (!py.waitForFinished(20000) || py.exitCode() != 0)
        qFatal("python3 failed: %s", py.readAllStandardError().constData());
    QList<QStringList> out;
    for (const QJsonValue& r : QJsonDocument::fromJson(py.readAllStandardOutput()).array()) {
        QStringList cells;
        for (const QJsonValue& c : r.toArray())
            cells << c.toString();
        out << cells;
    }
    return out;
}

QString readTextFile(const QString& path)
{
    QFile f(path);
    // A file that cannot be opened gives a null string, which isEmpty() does not tell from an
    // empty file.
    if (!f.open(QIODevice::ReadOnly))
        return {};
    return QString::fromUtf8(f.readAll());
}
