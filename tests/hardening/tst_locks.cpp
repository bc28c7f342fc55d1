// Another program holds the database locked at the moment the user saves: every kind of save,
// through the real windows, under a write lock ("begin immediate": reading still works) and under
// an exclusive lock (not even reading works). The lock is taken right before the click that
// saves and given back once the user has seen the error. Each time the user sees the database's
// error, the database is unchanged, and the same action, done again in the same window, succeeds.
#include "DatabaseErrorAnswer.h"
#include "DbLock.h"
#include "InPlaceGrid.h"
#include "Inventory.h"
#include "TestSupport.h"
#include "inventory/ActionDlg.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/MakerDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbFaultDlg.h"
#include "reference/PcbStateDlg.h"
#include "reference/PcbTypeDlg.h"
#include "widgets/ColorPusher.h"
#include "widgets/DropList.h"
#include "widgets/SqlArray.h"

#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>
#include <memory>
#include <optional>

namespace {
const QString typed = QStringLiteral("Locked once");

// The windows a save can be made in.
enum class Window { Boards, Tree, Types, Faults, Makers, Games, States, Locations, Origins };
// How the save is made: a new row, a change, a removal (each in the window's own way: OK in a
// form, Enter in a grid, Yes to the question), linking an action under an entry, a colour chosen
// in the grid.
enum class Save { Insert, Update, Remove, Link, Colour };

// One locked save: where, how, the end of the failure box's advice line ("press OK again." or
// "try again."), and a query that gives 0 before the save and 1 once it is done.
struct LockedSave {
    Window window;
    Save save;
    QString advice;
    QString done;
};
} // namespace
Q_DECLARE_METATYPE(LockedSave)
Q_DECLARE_METATYPE(Window)
Q_DECLARE_METATYPE(Save)
Q_DECLARE_METATYPE(DbLock::Mode)

namespace {
void setText(QWidget* w, const QString& text)
{
    if (auto* l = qobject_cast<QLineEdit*>(w))
        l->setText(text);
    else if (auto* p = qobject_cast<QPlainTextEdit*>(w))
        p->setPlainText(text);
}

// The inventory fixture and board 1 ("First").
bool addBoardFixture(TestDb& db)
{
    addInventoryFixture(db);
    return db.session()
        .execute("insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, "
                 "LOCATION_ID, ORIGIN_ID) values (1, 1, 1, 1, 'First', 1, 1)")
        .ok();
}

// The table of a grid edited in place.
QString inPlaceTable(Window w)
{
    switch (w) {
    case Window::Types: return QStringLiteral("PCB_TYPE");
    case Window::Faults: return QStringLiteral("PCB_FAULT");
    case Window::Makers: return QStringLiteral("MAKER");
    default: return QStringLiteral("GAME");
    }
}

// The shown window of an in-place grid.
InPlaceGrid openInPlaceGrid(Window w)
{
    InPlaceGrid out(inPlaceTable(w));
    out.dlg->show();
    return out;
}

// Answers the next board editor: a new board gets a game, a type and a state; then the tag is
// typed, the lock taken and OK pressed.
void saveBoardTyped(bool newBoard, std::function<void()> takeLock)
{
    whenWindow<PcbDlg>([newBoard, takeLock](PcbDlg* w) {
        if (newBoard) {
            QVERIFY(pickEntry(w->DL_Game, "Capcom - Strider"));
            QVERIFY(pickEntry(w->DL_Type, "Original"));
            QVERIFY(pickEntry(w->DL_State, "Dead"));
        }
        w->ES_Tag->setText(typed);
        takeLock();
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
}

// Answers the next entry editor: the comment is typed, the lock taken and OK pressed.
void saveEntryTyped(std::function<void()> takeLock)
{
    whenWindow<ActionDlg>([takeLock](ActionDlg* w) {
        w->DE_Comment->setPlainText(typed);
        takeLock();
        QTest::mouseClick(w->ok, Qt::LeftButton);
    });
}

// A question box: the lock is taken, then the question is answered yes.
void answerYesLocking(std::function<void()> takeLock)
{
    whenModal([takeLock](QWidget* w) {
        auto* box = qobject_cast<QMessageBox*>(w);
        if (!box) {
            w->close();
            return;
        }
        takeLock();
        QAbstractButton* yes = box->button(QMessageBox::Yes);
        if (!yes)
            yes = box->button(QMessageBox::Ok);
        yes->click();
    });
}

// Everything that texts of a failure window show, on one line.
QString shownTexts(QWidget* w)
{
    QStringList parts{w->windowTitle()};
    if (auto* box = qobject_cast<QMessageBox*>(w))
        parts << box->text() << box->informativeText();
    for (const char* name : {"message", "advice"})
        for (auto* l : w->findChildren<QLabel*>(QLatin1String(name)))
            parts << l->text();
    for (auto* e : w->findChildren<QPlainTextEdit*>(QStringLiteral("details")))
        parts << e->toPlainText();
    return parts.join(u' ');
}

// One save made twice in the same windows: first with another program taking the lock right
// before the click that saves (and giving it back once the user has seen the error), then
// without.
class LockedSaveRun {
public:
    LockedSaveRun(TestDb& db, const LockedSave& c, DbLock::Mode mode) : db_(db), c_(c), mode_(mode) {}

    void open();
    // One try of the save, with or without the lock.
    void attempt(bool locked);
    // Both tries, with the checks after each.
    void both(const QString& says);

    PcbDlg* board = nullptr; // the board editor, for the tree's saves
    std::unique_ptr<PcbsDlg> boards;
    std::unique_ptr<TopWindow> window;
    SqlArray* grid = nullptr;
    QWidget* editor = nullptr;

private:
    void takeLock();
    void expectError();
    void cancelFormAgain();
    int rowOf(qint64 id) const { return grid->find(QVariant(id)); }
    void onBoards();
    void onTree();
    void inPlace();
    void onStates();
    void onFormList();

    TestDb& db_;
    const LockedSave& c_;
    DbLock::Mode mode_;
    bool locked_ = false;
    std::optional<DbLock> lock_;

public:
    QStringList seen; // what the user was shown
};

void LockedSaveRun::takeLock()
{
    if (locked_) {
        lock_.emplace(db_.path(), mode_);
        QVERIFY(lock_->isHeld());
    }
}

void LockedSaveRun::expectError()
{
    if (!locked_)
        return;
    whenModal([this](QWidget* w) {
        seen << shownTexts(w);
        lock_.reset(); // the other program is done
        w->close();
    });
}

// The board and entry editors stay open after a failed save: the user cancels them.
void LockedSaveRun::cancelFormAgain()
{
    if (locked_)
        whenModal([](QWidget* w) { w->close(); });
}

void LockedSaveRun::open()
{
    switch (c_.window) {
    case Window::Boards:
        boards = std::make_unique<PcbsDlg>();
        boards->show();
        break;
    case Window::Tree: // opened by both(), around the tries
        break;
    case Window::Types:
    case Window::Faults:
    case Window::Makers:
    case Window::Games: {
        InPlaceGrid g = openInPlaceGrid(c_.window);
        window = std::move(g.dlg);
        grid = g.grid;
        editor = g.edit;
        break;
    }
    case Window::States:
        window = std::make_unique<PcbStateDlg>();
        window->show();
        break;
    case Window::Locations: {
        auto* d = new LocationsDlg;
        window.reset(d);
        window->show();
        grid = d->TAB_locations;
        break;
    }
    case Window::Origins: {
        auto* d = new OriginsDlg;
        window.reset(d);
        window->show();
        grid = d->TAB_origins;
        break;
    }
    }
}

void LockedSaveRun::attempt(bool locked)
{
    locked_ = locked;
    switch (c_.window) {
    case Window::Boards: onBoards(); break;
    case Window::Tree: onTree(); break;
    case Window::Types:
    case Window::Faults:
    case Window::Makers:
    case Window::Games: inPlace(); break;
    case Window::States: onStates(); break;
    case Window::Locations:
    case Window::Origins: onFormList(); break;
    }
    QVERIFY(modalAnswersUsed());
}

void LockedSaveRun::onBoards()
{
    const auto lock = [this] { takeLock(); };
    switch (c_.save) {
    case Save::Insert:
        saveBoardTyped(true, lock);
        if (locked_) {
            expectError();
            cancelFormAgain();
        } else {
            answerBox(QMessageBox::No); // no initial analysis
        }
        boards->NewPcb();
        break;
    case Save::Update:
        saveBoardTyped(false, lock);
        expectError();
        cancelFormAgain();
        boards->EditPcb(1);
        break;
    default:
        boards->TAB_pcbs->setCursor(boards->TAB_pcbs->find(QVariant(qlonglong(1))));
        answerYesLocking(lock);
        expectError();
        boards->RemovePcb();
        break;
    }
}

void LockedSaveRun::onTree()
{
    const auto lock = [this] { takeLock(); };
    QTreeWidget* tree = board->TC_AnalysisAction;
    switch (c_.save) {
    case Save::Insert:
    case Save::Link:
        saveEntryTyped(lock);
        expectError();
        cancelFormAgain();
        if (c_.save == Save::Insert) {
            board->AddAnalysis(1);
        } else {
            tree->setCurrentItem(board->node(1));
            board->LinkAction(1);
        }
        break;
    case Save::Update:
        tree->setCurrentItem(board->node(3));
        saveEntryTyped(lock);
        expectError();
        cancelFormAgain();
        board->EditEntry();
        break;
    default:
        tree->setCurrentItem(board->node(3));
        answerYesLocking(lock);
        expectError();
        board->RemoveEntry();
        break;
    }
}

// The SQL-bound grids edited in place; the rows edited and removed: types 2 and 3, fault kinds
// 2 and 6, manufacturer 4 both times, game 2 both times.
void LockedSaveRun::inPlace()
{
    const bool makers = c_.window == Window::Makers;
    if (c_.save == Save::Remove) {
        grid->setCursor(rowOf(c_.window == Window::Types    ? 3
                              : c_.window == Window::Faults ? 6
                              : makers                      ? 4
                                                            : 2));
        answerYesLocking([this] { takeLock(); });
        expectError();
        if (auto* m = qobject_cast<MakerDlg*>(window.get()))
            m->RemoveMaker();
        else if (auto* g = qobject_cast<GameDlg*>(window.get()))
            g->RemoveGame();
        else
            QTest::keyClick(grid, Qt::Key_Delete);
        return;
    }
    if (!grid->isEdit()) { // a failed save may leave the edit open: then Enter again
        if (c_.save == Save::Insert) {
            QVERIFY(grid->startInsert());
        } else {
            grid->setCursor(rowOf(makers ? 4 : 2));
            QVERIFY(grid->doEdit());
        }
        if (auto* g = qobject_cast<GameDlg*>(window.get()); g && c_.save == Save::Insert)
            g->makerList.setValue(2);
        setText(editor, typed);
    }
    takeLock();
    expectError();
    QTest::keyClick(editor, Qt::Key_Return);
}

void LockedSaveRun::onStates()
{
    auto* dlg = static_cast<PcbStateDlg*>(window.get());
    ArrayCtrl* g = dlg->TAB_pcbStateArray;
    const int row = g->find(QVariant(qlonglong(1)));
    if (c_.save == Save::Colour) {
        auto* pusher = qobject_cast<ColorPusher*>(g->cellCtrl(row, 1));
        QVERIFY(pusher);
        pusher->setValue(255);
        takeLock();
        expectError();
        pusher->whenAction();
        return;
    }
    g->setCursor(row);
    dlg->StartLabelEdit();
    QVERIFY(g->isEdit());
    dlg->labelEdit.setText(typed);
    takeLock();
    expectError();
    QTest::keyClick(&dlg->labelEdit, Qt::Key_Return);
}

// The locations and origins lists with their forms; a failed write leaves the form open: it is
// cancelled, and the save is done again from the list.
void LockedSaveRun::onFormList()
{
    auto* locations = qobject_cast<LocationsDlg*>(window.get());
    auto* origins = qobject_cast<OriginsDlg*>(window.get());
    if (c_.save == Save::Remove) {
        grid->setCursor(rowOf(2));
        answerYesLocking([this] { takeLock(); });
        expectError();
        locations ? locations->RemoveLocation() : origins->RemoveOrigin();
        return;
    }
    if (c_.save == Save::Update)
        grid->setCursor(rowOf(1));
    whenWindow<TopWindow>([this](TopWindow* w) {
        if (auto* l = qobject_cast<LocationDlg*>(w))
            l->LE_Label->setPlainText(typed);
        else if (auto* o = qobject_cast<OriginDlg*>(w))
            o->LE_Name->setPlainText(typed);
        takeLock();
        QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        if (w->isVisible())
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("cancel")), Qt::LeftButton);
    });
    expectError();
    const bool create = c_.save == Save::Insert;
    if (locations)
        create ? locations->CreateLocation() : locations->EditLocation();
    else
        create ? origins->CreateOrigin() : origins->EditOrigin();
}

void LockedSaveRun::both(const QString& says)
{
    const QStringList before = db_.contents();
    QCOMPARE(db_.value(c_.done).toInt(), 0);

    attempt(true);
    QVERIFY2(!seen.isEmpty(), "the failed save showed nothing");
    QVERIFY2(seen.join(u'\n').contains(QStringLiteral("database is locked")),
             qPrintable(seen.join(u'\n')));
    // Every box says what failed and what to do, in the same words.
    for (const QString& box : seen)
        QVERIFY2(box.startsWith(says), qPrintable(box));
    qInfo("shown: %s", qPrintable(seen.join(QStringLiteral(" / ")).simplified()));
    QVERIFY(!lock_); // the error was shown while the lock was held
    QCOMPARE(db_.contents(), before);

    seen.clear();
    attempt(false);
    QVERIFY2(seen.isEmpty(), qPrintable(seen.join(u'\n')));
    QCOMPARE(db_.value(c_.done).toInt(), 1);
}
} // namespace

class TestLocks : public QObject {
    Q_OBJECT
private slots:
    void cleanup() { clearModalAnswers(); }
    void saveUnderLock_data();
    void saveUnderLock();
    void typedTextAfterAFailedSave_data();
    void typedTextAfterAFailedSave();
    void boardListThatCannotBeRead();
};

void TestLocks::saveUnderLock_data()
{
    QTest::addColumn<LockedSave>("save");
    QTest::addColumn<DbLock::Mode>("mode");
    QTest::addColumn<QString>("says"); // the failure window's title, message and advice
    const QString okAgain = QStringLiteral("press OK again.");
    const QString tryAgain = QStringLiteral("try again.");
    using W = Window;
    using S = Save;
    const QList<std::pair<const char*, LockedSave>> saves = {
        {"board insert", {W::Boards, S::Insert, okAgain, "select count(*) from PCB where TAG = 'Locked once'"}},
        {"board update", {W::Boards, S::Update, okAgain, "select count(*) from PCB where ID = 1 and TAG = 'Locked once'"}},
        {"board removal", {W::Boards, S::Remove, tryAgain, "select (select count(*) from PCB where ID = 1) + (select count(*) from PCB_ACTION where PCB_ID = 1) = 0"}},
        {"tree add", {W::Tree, S::Insert, tryAgain, "select count(*) from PCB_ACTION where COMMENTARY = 'Locked once' and PARENT_ID = 0"}},
        {"tree link", {W::Tree, S::Link, tryAgain, "select count(*) from PCB_ACTION where COMMENTARY = 'Locked once' and PARENT_ID = 1"}},
        {"tree edit", {W::Tree, S::Update, tryAgain, "select count(*) from PCB_ACTION where ID = 3 and COMMENTARY = 'Locked once'"}},
        {"tree remove", {W::Tree, S::Remove, tryAgain, "select count(*) = 0 from PCB_ACTION where ID = 3"}},
        {"types insert", {W::Types, S::Insert, tryAgain, "select count(*) from PCB_TYPE where LABEL = 'Locked once'"}},
        {"types update", {W::Types, S::Update, tryAgain, "select count(*) from PCB_TYPE where ID = 2 and LABEL = 'Locked once'"}},
        {"types delete", {W::Types, S::Remove, tryAgain, "select count(*) = 0 from PCB_TYPE where ID = 3"}},
        {"faults insert", {W::Faults, S::Insert, tryAgain, "select count(*) from PCB_FAULT where LABEL = 'Locked once'"}},
        {"faults update", {W::Faults, S::Update, tryAgain, "select count(*) from PCB_FAULT where ID = 2 and LABEL = 'Locked once'"}},
        {"faults delete", {W::Faults, S::Remove, tryAgain, "select count(*) = 0 from PCB_FAULT where ID = 6"}},
        {"makers insert", {W::Makers, S::Insert, tryAgain, "select count(*) from MAKER where MAKER_NAME = 'Locked once'"}},
        {"makers update", {W::Makers, S::Update, tryAgain, "select count(*) from MAKER where ID = 4 and MAKER_NAME = 'Locked once'"}},
        {"makers delete", {W::Makers, S::Remove, tryAgain, "select count(*) = 0 from MAKER where ID = 4"}},
        {"games insert", {W::Games, S::Insert, tryAgain, "select count(*) from GAME where GAME_NAME = 'Locked once' and MAKER_ID = 2"}},
        {"games update", {W::Games, S::Update, tryAgain, "select count(*) from GAME where ID = 2 and GAME_NAME = 'Locked once'"}},
        {"games delete", {W::Games, S::Remove, tryAgain, "select count(*) = 0 from GAME where ID = 2"}},
        {"states colour", {W::States, S::Colour, tryAgain, "select count(*) from PCB_STATE where ID = 1 and PAPER = 255"}},
        {"states label", {W::States, S::Update, tryAgain, "select count(*) from PCB_STATE where ID = 1 and LABEL = 'Locked once'"}},
        {"locations create", {W::Locations, S::Insert, okAgain, "select count(*) from LOCATION where LABEL = 'Locked once'"}},
        {"locations edit", {W::Locations, S::Update, okAgain, "select count(*) from LOCATION where ID = 1 and LABEL = 'Locked once'"}},
        {"locations remove", {W::Locations, S::Remove, tryAgain, "select count(*) = 0 from LOCATION where ID = 2"}},
        {"origins create", {W::Origins, S::Insert, okAgain, "select count(*) from ORIGIN where NAME = 'Locked once'"}},
        {"origins edit", {W::Origins, S::Update, okAgain, "select count(*) from ORIGIN where ID = 1 and NAME = 'Locked once'"}},
        {"origins remove", {W::Origins, S::Remove, tryAgain, "select count(*) = 0 from ORIGIN where ID = 2"}},
    };
    // Under an exclusive lock the tree fails first when it reads its entries again; it still
    // says what the user did, a change, not a read.
    const auto says = [](const LockedSave& save) {
        const QString message = save.save == S::Insert || save.save == S::Link
                                    ? QStringLiteral("Can't insert record.")
                                : save.save == S::Remove ? QStringLiteral("Can't delete record.")
                                                         : QStringLiteral("Can't update record.");
        return QStringLiteral("Database error %1 Another program is using the database file. "
                              "Close it, then %2 database is locked")
            .arg(message, save.advice);
    };
    for (const auto& [name, save] : saves) {
        QTest::addRow("%s, write lock", name)
            << save << DbLock::Immediate << says(save);
        QTest::addRow("%s, exclusive lock", name)
            << save << DbLock::Exclusive << says(save);
    }
}

void TestLocks::saveUnderLock()
{
    QFETCH(LockedSave, save);
    QFETCH(DbLock::Mode, mode);
    QFETCH(QString, says);

    TestDb db;
    QVERIFY(addBoardFixture(db));
    Session& s = db.session();
    QVERIFY(s.execute("insert into MAKER(ID, MAKER_NAME) values (4, 'Unused')"));
    QVERIFY(s.execute("insert into PCB_ACTION(ID, PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, FINISHED, ACTION_TYPE) values "
                      "(1, 1, 0, '2020-01-01 10:00:00', 'Looked', '0', 0), "
                      "(2, 1, 1, '2020-01-02 10:00:00', 'Fixed', '1', 1), "
                      "(3, 1, 0, '2020-01-03 10:00:00', 'Looked again', '0', 0)"));

    LockedSaveRun run(db, save, mode);
    run.open();
    if (save.window != Window::Tree) {
        run.both(says);
        return;
    }
    PcbDlg dlg;
    whenWindow<PcbDlg>([&](PcbDlg* w) {
        run.board = w;
        run.both(says);
        QTest::mouseClick(w->cancel, Qt::LeftButton);
    });
    dlg.RunEdit(1);
    QVERIFY(modalAnswersUsed());
    QCOMPARE(db.value(save.done).toInt(), 1);
}

void TestLocks::typedTextAfterAFailedSave_data()
{
    QTest::addColumn<Window>("window");
    QTest::addColumn<Save>("save");
    QTest::newRow("board editor, new board") << Window::Boards << Save::Insert;
    QTest::newRow("board editor, edit") << Window::Boards << Save::Update;
    QTest::newRow("entry editor, new analysis") << Window::Tree << Save::Insert;
    QTest::newRow("location form, new") << Window::Locations << Save::Insert;
    QTest::newRow("types grid, new row") << Window::Types << Save::Insert;
    QTest::newRow("manufacturers grid, new row") << Window::Makers << Save::Insert;
}

// After the failed save, is what the user typed still in front of them, ready for another OK?
void TestLocks::typedTextAfterAFailedSave()
{
    QFETCH(Window, window);
    QFETCH(Save, save);
    TestDb db;
    QVERIFY(addBoardFixture(db));
    std::optional<DbLock> lock;
    const auto takeLock = [&] { lock.emplace(db.path(), DbLock::Immediate); };
    QString again; // the typed text, where a window still shows it after the error
    const auto errorThenLook = [&](std::function<QString(QWidget*)> read) {
        whenModal([&](QWidget* w) { lock.reset(); w->close(); }); // the error
        whenModal([&, read](QWidget* w) { again = read(w); w->close(); }); // the form once more?
    };
    if (window == Window::Boards) {
        PcbsDlg list;
        saveBoardTyped(save == Save::Insert, takeLock);
        errorThenLook([](QWidget* w) {
            auto* d = qobject_cast<PcbDlg*>(w);
            return d ? d->ES_Tag->text() : QString();
        });
        if (save == Save::Insert)
            list.NewPcb();
        else
            list.EditPcb(1);
    } else if (window == Window::Tree) {
        PcbDlg dlg;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            saveEntryTyped(takeLock);
            errorThenLook([](QWidget* w) {
                auto* a = qobject_cast<ActionDlg*>(w);
                return a ? a->DE_Comment->toPlainText() : QString();
            });
            w->AddAnalysis(1);
            modalAnswersUsed(500);
            clearModalAnswers();
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        dlg.RunEdit(1);
    } else if (window == Window::Locations) {
        LocationsDlg list;
        whenWindow<LocationDlg>([&](LocationDlg* w) {
            w->LE_Label->setPlainText(typed);
            takeLock();
            QTest::mouseClick(w->ok, Qt::LeftButton);
        });
        errorThenLook([](QWidget* w) {
            auto* l = qobject_cast<LocationDlg*>(w);
            return l ? l->LE_Label->toPlainText() : QString();
        });
        list.CreateLocation();
    } else {
        const InPlaceGrid w = openInPlaceGrid(window);
        SqlArray* grid = w.grid;
        QLineEdit* edit = w.edit;
        QVERIFY(grid->startInsert());
        edit->setText(typed);
        takeLock();
        whenModal([&](QWidget* e) { lock.reset(); e->close(); });
        QTest::keyClick(edit, Qt::Key_Return);
        QVERIFY(modalAnswersUsed());
        if (grid->isEdit() && edit->isVisible())
            again = edit->text();
    }
    modalAnswersUsed(500);
    clearModalAnswers();
    QVERIFY(!lock);
    QCOMPARE(again, typed);
}

// A board list that another program keeps from being read says so, instead of showing an
// inventory without boards; once the lock is gone a filter change lists the boards again, and a
// later reload that cannot read keeps them.
void TestLocks::boardListThatCannotBeRead()
{
    TestDb db;
    QVERIFY(addBoardFixture(db));
    std::optional<DbLock> lock;
    lock.emplace(db.path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    DatabaseErrorSeen seen;
    answerDatabaseError(&seen);
    PcbsDlg list;
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.title, QStringLiteral("Database error"));
    QCOMPARE(seen.message, QStringLiteral("Can't read records."));
    QCOMPARE(seen.advice, QStringLiteral("Another program is using the database file. Close it, "
                                         "then open the window again."));
    QVERIFY2(seen.details.contains(QStringLiteral("locked")), qPrintable(seen.details));
    QCOMPARE(list.TAB_pcbs->count(), 0);
    lock.reset();
    list.FilterChanged();
    QCOMPARE(list.TAB_pcbs->count(), 1);

    // Read again while the other program holds it: the boards shown stay, with the error.
    lock.emplace(db.path(), DbLock::Exclusive);
    QVERIFY(lock->isHeld());
    seen = {};
    answerDatabaseError(&seen);
    list.FilterChanged();
    QVERIFY(modalAnswersUsed());
    QCOMPARE(seen.message, QStringLiteral("Can't read records."));
    QCOMPARE(list.TAB_pcbs->count(), 1);
}

QTEST_MAIN(TestLocks)
#include "tst_locks.moc"
