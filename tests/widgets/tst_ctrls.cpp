// The record binding against a real database: the statements it builds (checked in the trace),
// the values they store, and the load of a row into the controls.
#include "db/Ids.h"
#include "sql/DateFormat.h"
#include "support/TestSupport.h"
#include "widgets/Ctrls.h"
#include "widgets/DropList.h"
#include "widgets/EditDate.h"

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QTest>

namespace {
// The controls of an analysis/action form, bound in the form's order.
struct ActionForm {
    // Parent and owner of the controls below, so it has to be declared before them. The binding
    // comes last and is therefore destroyed first, while the controls it was given still exist.
    QWidget w;
    EditInt* pcbId = new EditInt(&w);
    EditInt* parentId = new EditInt(&w);
    EditTime* time = new EditTime(&w);
    QPlainTextEdit* comment = new QPlainTextEdit(&w);
    QCheckBox* finished = new QCheckBox(&w);
    EditInt* actionType = new EditInt(&w);
    Ctrls ctrls;
    ActionForm()
    {
        time->setNotNull(true);
        // Each call binds one column to one control and returns the binding for the next call. The
        // order fixes the column order of the statements, so a change here must be repeated in
        // actionInsert and in the expected select and update texts.
        ctrls(PCB_ID, pcbId)(PARENT_ID, parentId)(ACTION_DATE, time)(COMMENTARY, comment)
            (FINISHED, finished)(ACTION_TYPE, actionType);
    }
};

// The controls of a board form.
struct PcbForm {
    // Declared first for the same reason as in ActionForm: it is the parent of each control.
    QWidget w;
    EditInt* id = new EditInt(&w);
    DropList* state = new DropList(&w);
    DropList* origin = new DropList(&w);
    DropList* game = new DropList(&w);
    EditDate* tested = new EditDate(&w);
    QLineEdit* tag = new QLineEdit(&w);
    Ctrls ctrls;
    PcbForm()
    {
        // Filled but left without a choice, so a new board stores NULL for its state.
        state->add(1, QStringLiteral("Untested")).add(2, QStringLiteral("Working"));
        origin->add(0, QStringLiteral("Not selected")).add(3, QStringLiteral("Fair"));
        // Unlike the other two lists this one starts with a choice, key 0, which is stored as the
        // number 0 and not as NULL.
        origin->setValue(0);
        origin->setNotNull(true);
        // The single listed game. A board that refers to any other key, such as 55 below, tests
        // how an unlisted one is kept.
        game->add(10, QStringLiteral("Irem - R-Type"));
        // ID is bound here too. It is empty for a new board, so the insert passes NULL and SQLite
        // assigns the number itself.
        ctrls(ID, id)(PCB_STATE_ID, state)(ORIGIN_ID, origin)(GAME_ID, game)
            (LAST_TEST_DATE, tested)(TAG, tag);
    }
};

// One placeholder for each column, in the order ActionForm binds them. ID is not among them, so
// the database numbers the row.
const QString actionInsert = QStringLiteral(
    "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
    "values (?, ?, ?, ?, ?, ?)");
} // namespace

class TestCtrls : public QObject {
    Q_OBJECT
private slots:
    void initTestCase()
    {
        // These settings affect what the controls show and how typed text is read. Stored dates
        // keep the year-first form, as the checks of the rows show.
        setDateFormat(QStringLiteral("%3:02d/%2:02d/%1:4d"));
        setDateScan(QStringLiteral("dmy"));
    }

    void insertAction_data();
    void insertAction();
    void loadAndUpdateAction();
    void loadMissingRow();
    void boardKeepsUnknownKeysAndNulls();
    void plainTextEditOfLocation();
};

void TestCtrls::insertAction_data()
{
    QTest::addColumn<QString>("comment");
    QTest::addColumn<bool>("finished");
    QTest::addColumn<QVariant>("storedComment");
    // A string, since the flag is stored as the text 0 or 1 and not as an integer.
    QTest::addColumn<QString>("storedFinished");

    // An untouched comment box must give a real NULL and not an empty string.
    QTest::newRow("empty comment is NULL") << "" << false << QVariant() << "0";
    QTest::newRow("finished action") << "Replaced the Z80" << true << QVariant(QStringLiteral("Replaced the Z80")) << "1";
    // The quote and the semicolon must arrive in the column unchanged, which works because the
    // text is bound as a parameter and never becomes part of the statement.
    QTest::newRow("text that looks like SQL") << "x'); drop table PCB; --" << false
                                              << QVariant(QStringLiteral("x'); drop table PCB; --")) << "0";
    QTest::newRow("several lines") << "line 1\nline 2" << true << QVariant(QStringLiteral("line 1\nline 2")) << "1";
}

void TestCtrls::insertAction()
{
    QFETCH(QString, comment);
    QFETCH(bool, finished);
    QFETCH(QVariant, storedComment);
    QFETCH(QString, storedFinished);

    // Comes before the statements: SqlExecute is given no session, and the results are read back
    // through this object.
    TestDb db;
    ActionForm f;
    f.pcbId->setValue(7);
    f.parentId->setValue(3);
    f.actionType->setValue(1);
    f.time->setValue(QDateTime(QDate(2012, 3, 5), QTime(14, 7, 0)));
    f.comment->setPlainText(comment);
    f.finished->setChecked(finished);

    // Just builds the text and its parameters. Nothing reaches the database until SqlExecute runs
    // it, so the text can be compared first.
    const SqlStatement st = f.ctrls.insert(PCB_ACTION);
    QCOMPARE(st.text, actionInsert);
    db.startTrace();
    QVERIFY(SqlExecute(st));
    QCOMPARE(db.trace(), QStringList{actionInsert}); // the values travel only as parameters

    // The table starts empty, so the inserted row gets ID 1.
    const QString row = QStringLiteral("select %1 from PCB_ACTION where ID = 1");
    QCOMPARE(db.value(row.arg(QStringLiteral("PCB_ID"))), QVariant(qlonglong(7)));
    QCOMPARE(db.value(row.arg(QStringLiteral("PARENT_ID"))), QVariant(qlonglong(3)));
    // The cast returns the stored characters themselves, so the check does not depend on how a
    // date column is converted on reading.
    QCOMPARE(db.value(row.arg(QStringLiteral("cast(ACTION_DATE as text)"))),
             QVariant(QStringLiteral("2012-03-05 14:07:00")));
    const QVariant c = db.value(row.arg(QStringLiteral("COMMENTARY")));
    QCOMPARE(c.isNull(), storedComment.isNull());
    QCOMPARE(c, storedComment);
    QCOMPARE(db.value(row.arg(QStringLiteral("FINISHED"))), QVariant(storedFinished));
    // Comparing values alone could let an integer 1 pass for the text 1; typeof() settles which
    // was stored.
    QCOMPARE(db.value(row.arg(QStringLiteral("typeof(FINISHED)"))), QVariant(QStringLiteral("text")));
    QCOMPARE(db.count(QStringLiteral("PCB")), 0); // still there
}

void TestCtrls::loadAndUpdateAction()
{
    TestDb db;
    // Row 5 is there to show that load and update keep to the row whose ID they are given.
    QVERIFY(db.session().execute(QStringLiteral(
        "insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) "
        "values (4, 2, 1, '2012-03-05 14:07:33', 'Checked the PSU', '1', 1), "
        "(5, 2, 0, '2011-01-01 10:00:00', 'Other', '0', 0)")));
    ActionForm f;
    db.startTrace();
    QVERIFY(f.ctrls.load(PCB_ACTION, ID, 4));
    QCOMPARE(db.trace(), QStringList{QStringLiteral(
        "select PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE from PCB_ACTION where ID = ?")});
    QCOMPARE(f.pcbId->text(), QStringLiteral("2"));
    QCOMPARE(f.parentId->value(), QVariant(1));
    QCOMPARE(f.time->text(), QStringLiteral("05/03/2012 14:07:33"));
    QCOMPARE(f.comment->toPlainText(), QStringLiteral("Checked the PSU"));
    QVERIFY(f.finished->isChecked());
    QCOMPARE(f.actionType->value(), QVariant(1));

    f.comment->clear();
    f.finished->setChecked(false);
    f.time->setValue(QDateTime(QDate(2012, 3, 6), QTime(8, 0)));
    // Drops the select made by load(), so the trace holds the update alone.
    db.clearTrace();
    QVERIFY(SqlExecute(f.ctrls.update(PCB_ACTION, ID, 4)));
    QCOMPARE(db.trace(), QStringList{QStringLiteral(
        "update PCB_ACTION set PCB_ID = ?, PARENT_ID = ?, ACTION_DATE = ?, COMMENTARY = ?, "
        "FINISHED = ?, ACTION_TYPE = ? where ID = ?")});
    // Joins the row into one string for a single comparison. The ifnull is needed because joining
    // a NULL with || makes the whole result NULL.
    QCOMPARE(db.value(QStringLiteral("select PCB_ID || '|' || PARENT_ID || '|' || ACTION_DATE || '|' || "
                                     "ifnull(COMMENTARY, 'NULL') || '|' || FINISHED || '|' || ACTION_TYPE "
                                     "from PCB_ACTION where ID = 4")),
             QVariant(QStringLiteral("2|1|2012-03-06 08:00:00|NULL|0|1")));
    // The other row is untouched.
    QCOMPARE(db.value(QStringLiteral("select COMMENTARY from PCB_ACTION where ID = 5")),
             QVariant(QStringLiteral("Other")));
}

void TestCtrls::loadMissingRow()
{
    TestDb db;
    ActionForm f;
    f.comment->setPlainText(QStringLiteral("typed"));
    // With no matching row load() returns false and leaves the controls as they were, so typed
    // text is not wiped.
    QVERIFY(!f.ctrls.load(PCB_ACTION, ID, 99));
    QCOMPARE(f.comment->toPlainText(), QStringLiteral("typed"));
}

void TestCtrls::boardKeepsUnknownKeysAndNulls()
{
    TestDb db;
    // A new board with nothing chosen: NULL for the lists without a choice, 0 for
    // "Not selected", NULL for the empty tag and date.
    {
        PcbForm f;
        // In binding order: ID, state, origin, game, date, tag. The tag leaves its control as an
        // empty string, yet the row read below holds NULL for it.
        QCOMPARE(f.ctrls.values(), (QVariantList{QVariant(), QVariant(), 0, QVariant(), QVariant(), QString()}));
        QVERIFY(SqlExecute(f.ctrls.insert(PCB)));
    }
    // The table has one row at this point, so no condition is needed. typeof() in front of
    // ORIGIN_ID shows that the 0 is an integer: the two join to integer0.
    QCOMPARE(db.value(QStringLiteral(
                 "select ID || '|' || ifnull(PCB_STATE_ID, 'NULL') || '|' || typeof(ORIGIN_ID) || ORIGIN_ID || '|' || "
                 "ifnull(GAME_ID, 'NULL') || '|' || ifnull(LAST_TEST_DATE, 'NULL') || '|' || ifnull(TAG, 'NULL') from PCB")),
             QVariant(QStringLiteral("1|NULL|integer0|NULL|NULL|NULL")));

    // A board whose game is no longer listed keeps it when saved without a change.
    QVERIFY(db.session().execute(QStringLiteral(
        "insert into PCB(ID, PCB_STATE_ID, ORIGIN_ID, GAME_ID, LAST_TEST_DATE, TAG) "
        "values (2, 2, 3, 55, '2012-03-05', 'A1')")));
    PcbForm f;
    QVERIFY(f.ctrls.load(PCB, ID, 2));
    // Key 55 has no entry, so nothing is shown, but the list still holds the key and the update
    // below writes it back.
    QCOMPARE(f.game->currentText(), QString());
    QCOMPARE(f.state->currentText(), QStringLiteral("Working"));
    QCOMPARE(f.origin->currentText(), QStringLiteral("Fair"));
    QCOMPARE(f.tested->text(), QStringLiteral("05/03/2012"));
    // The date is the one control changed before saving. Typed as 6 mar 13 it is stored as
    // 2013-03-06, while the other columns must come back as loaded.
    f.tested->clear();
    QTest::keyClicks(f.tested, QStringLiteral("6 mar 13"));
    QVERIFY(SqlExecute(f.ctrls.update(PCB, ID, 2)));
    QCOMPARE(db.value(QStringLiteral(
                 "select PCB_STATE_ID || '|' || ORIGIN_ID || '|' || GAME_ID || '|' || LAST_TEST_DATE || '|' || TAG "
                 "from PCB where ID = 2")),
             QVariant(QStringLiteral("2|3|55|2013-03-06|A1")));
}

void TestCtrls::plainTextEditOfLocation()
{
    TestDb db;
    QPlainTextEdit label;
    Ctrls ctrls;
    // A binding may consist of a single column, and the control needs no form around it.
    ctrls(LABEL, &label);
    db.startTrace();
    // The box is still empty, so this first row gets a NULL label, which the count further down
    // expects exactly once.
    QVERIFY(SqlExecute(ctrls.insert(LOCATION)));
    label.setPlainText(QStringLiteral("Shelf 2"));
    QVERIFY(SqlExecute(ctrls.insert(LOCATION)));
    QCOMPARE(db.trace(), (QStringList{QStringLiteral("insert into LOCATION(LABEL) values (?)"),
                                      QStringLiteral("insert into LOCATION(LABEL) values (?)")}));
    QCOMPARE(db.value(QStringLiteral("select count(*) from LOCATION where LABEL is null")), QVariant(qlonglong(1)));
    // Emptied so that the text found afterwards can only have come from load().
    label.clear();
    // Selects by a condition on another column in place of the ID and value pair used elsewhere.
    // Here == builds an SQL condition and does not compare anything in C++.
    QVERIFY(ctrls.load(LOCATION, LABEL == QVariant(QStringLiteral("Shelf 2"))));
    QCOMPARE(label.toPlainText(), QStringLiteral("Shelf 2"));
}

QTEST_MAIN(TestCtrls)
#include "tst_ctrls.moc"
