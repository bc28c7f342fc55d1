#pragma once
// The reference windows' big-key suites share one way to drive each window (its menu entries,
// its in-place editor or its form) and the check of an edit, an insert and a removal of a row
// under a big key beside one at its 32-bit cut.

#include "InPlaceGrid.h"
#include "Inventory.h"
#include "RefWindows.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerNameLookup.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbStateDlg.h"
#include "support/BigKeys.h"
#include "widgets/DropList.h"

#include <QPlainTextEdit>

// Where each table keeps the text the tests rename, and the texts of its menu entries.
struct TableUse {
    QString nameColumn;
    QString insert, edit, remove; // empty: the window has no such entry
    QMessageBox::StandardButton removeAnswer = QMessageBox::Ok;
};

inline TableUse useOf(const QString& table)
{
    if (table == u"PCB_TYPE" || table == u"PCB_FAULT")
        return {"LABEL", "Insert record", "Edit record", "Delete record\tDelete"};
    if (table == u"MAKER")
        return {"MAKER_NAME", "Add", "Edit", "Remove"};
    if (table == u"GAME")
        return {"GAME_NAME", "Add", "Edit", "Remove"};
    if (table == u"PCB_STATE")
        return {"LABEL", {}, "Edit row", {}};
    if (table == u"ORIGIN")
        return {"NAME", "Create", "Edit", "Remove", QMessageBox::Yes};
    return {"LABEL", "Create", "Edit", "Remove", QMessageBox::Yes};
}

// One reference window, whichever kind it is, driven through its menu and its editors.
class RefWindow {
public:
    explicit RefWindow(const QString& table) : table_(table), use_(useOf(table))
    {
        if (table == u"PCB_STATE") {
            states_ = std::make_unique<PcbStateDlg>();
            window_ = states_.get();
            grid_ = states_->TAB_pcbStateArray;
            edit_ = &states_->labelEdit;
        } else if (table == u"LOCATION") {
            locations_ = std::make_unique<LocationsDlg>();
            window_ = locations_.get();
            grid_ = locations_->TAB_locations;
        } else if (table == u"ORIGIN") {
            origins_ = std::make_unique<OriginsDlg>();
            window_ = origins_.get();
            grid_ = origins_->TAB_origins;
        } else {
            inPlace_ = std::make_unique<InPlaceGrid>(table);
            window_ = inPlace_->dlg.get();
            grid_ = inPlace_->grid;
            edit_ = inPlace_->edit;
        }
        showExposed(*window_);
    }

    ArrayCtrl* grid() const { return grid_; }
    GameDlg* games() const { return inPlace_ ? qobject_cast<GameDlg*>(window_) : nullptr; }

    // Clicks the row of the key; false when the grid does not list it.
    bool select(qint64 key)
    {
        const int row = grid_->find(QVariant(qlonglong(key)));
        if (row < 0)
            return false;
        QTest::mouseClick(grid_->viewport(), Qt::LeftButton, {}, rowPoint(grid_, row));
        return grid_->cursor() == row;
    }

    // The menu entry (edit or insert) with `name` typed into the row's name, then accepted.
    // `inRow` runs in the open in-place edit before the name is accepted. Given `refused`, the
    // database refuses the write: what its error window showed goes there, and the form or the
    // in-place edit, still open for another try, is given up.
    void write(const QString& entry, const QString& name, const std::function<void()>& inRow = {},
               DatabaseErrorSeen* refused = nullptr)
    {
        const auto typeInto = [name](QPlainTextEdit* e) {
            e->selectAll();
            QTest::keyClicks(e, name);
        };
        if (locations_)
            answerFormWith<LocationDlg>([=](LocationDlg* d) { typeInto(d->LE_Label); });
        else if (origins_)
            answerFormWith<OriginDlg>([=](OriginDlg* d) { typeInto(d->LE_Name); });
        if (refused) {
            answerDatabaseError(refused);
            if (locations_)
                answerFormWith<LocationDlg>({}, false);
            else if (origins_)
                answerFormWith<OriginDlg>({}, false);
        }
        menuEntry(grid_, entry, true);
        if (edit_) {
            QVERIFY(grid_->isEdit());
            if (inRow)
                inRow();
            edit_->selectAll();
            QTest::keyClicks(edit_, name);
            QTest::keyClick(edit_, Qt::Key_Return);
            if (refused) {
                QVERIFY(grid_->isEdit());
                QTest::keyClick(edit_, Qt::Key_Escape);
            }
            QVERIFY(!grid_->isEdit());
        }
        QVERIFY(modalAnswersUsed());
    }

    void removeSelected()
    {
        answerBox(use_.removeAnswer);
        menuEntry(grid_, use_.remove, true);
        QVERIFY(modalAnswersUsed());
    }

private:
    QString table_;
    TableUse use_;
    std::unique_ptr<InPlaceGrid> inPlace_;
    std::unique_ptr<PcbStateDlg> states_;
    std::unique_ptr<LocationsDlg> locations_;
    std::unique_ptr<OriginsDlg> origins_;
    QWidget* window_ = nullptr;
    ArrayCtrl* grid_ = nullptr;
    QLineEdit* edit_ = nullptr;
};

inline QVariant nameOf(TestDb& db, const QString& table, qint64 key)
{
    return db
        .value(QStringLiteral("select %1 from %2 where ID = ?").arg(useOf(table).nameColumn, table),
               {key});
}

// The row with the big key, and one at its 32-bit cut (the seed's row 1 for 2^32+1), which a
// cut key would name instead.
inline void editInsertRemove(const QString& table, qint64 key)
{
    TestDb db;
    const QString column = useOf(table).nameColumn;
    const QString insert =
        QStringLiteral("insert into %1(ID, %2) values (?, ?) on conflict do nothing")
            .arg(table, column);
    QVERIFY(db.session().execute(insert, {key, "Big"}));
    QVERIFY(db.session().execute(insert, {cutKey(key), "Cut"}));
    db.keysWritten();
    const QStringList others = rowsOtherThan(table, key);

    RefWindow w(table);
    QVERIFY(w.select(key));
    w.write(useOf(table).edit, QStringLiteral("Renamed"));
    QCOMPARE(nameOf(db, table, key).toString(), QStringLiteral("Renamed"));
    QCOMPARE(rowsOtherThan(table, key), others);
    QCOMPARE(displayText(w.grid()->get(w.grid()->find(QVariant(qlonglong(key))), SqlId(column))),
             QStringLiteral("Renamed"));
    if (useOf(table).insert.isEmpty())
        return;
    // A server's key generator has no key left after 2^63-1: the new row is refused and said so,
    // and nothing is stored or listed.
    if (!keyLeftAfter(key)) {
        DatabaseErrorSeen seen;
        const QStringList unchanged = rowsOtherThan(table, key);
        w.write(useOf(table).insert, QStringLiteral("Fresh"), {}, &seen);
        QCOMPARE(seen.message, QStringLiteral("Can't insert record."));
        QCOMPARE(db.value(QStringLiteral("select count(*) from %1 where %2 = 'Fresh'")
                              .arg(table, column))
                     .toInt(),
                 0);
        QCOMPARE(rowsOtherThan(table, key), unchanged);
        QCOMPARE(rowWith(w.grid(), SqlId(column), QStringLiteral("Fresh")), -1);
        return;
    }

    // The next key lies above the big key (or, after 2^63-1, anywhere SQLite picks).
    w.write(useOf(table).insert, QStringLiteral("Fresh"));
    const QVariant freshId =
        db.value(QStringLiteral("select ID from %1 where %2 = 'Fresh'").arg(table, column));
    QVERIFY(!freshId.isNull());
    if (key < std::numeric_limits<qint64>::max())
        QCOMPARE(freshId.toLongLong(), key + 1);
    const int freshRow = rowWith(w.grid(), SqlId(column), QStringLiteral("Fresh"));
    QVERIFY(freshRow >= 0);
    QCOMPARE(w.grid()->key(freshRow).toLongLong(), freshId.toLongLong());

    const QStringList before = rowsOtherThan(table, key);
    QVERIFY(w.select(key));
    w.removeSelected();
    QVERIFY(nameOf(db, table, key).isNull());
    QCOMPARE(rowsOtherThan(table, key), before);
    QCOMPARE(w.grid()->find(QVariant(qlonglong(key))), -1);
}
