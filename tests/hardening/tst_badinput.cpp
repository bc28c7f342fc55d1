// Texts that break careless programs, typed into every text the user keeps (a board's tag, an
// entry's comment, the labels and names of the reference tables, an origin's texts) through the
// real windows: each is stored exactly, shown back exactly when the window is opened again, and
// the statements sent are the very ones a plain text gives (nothing is formatted into them).
#include "InPlaceGrid.h"
#include "Inventory.h"
#include "TestSupport.h"
#include "inventory/ActionDlg.h"
#include "inventory/PcbDlg.h"
#include "inventory/PcbsDlg.h"
#include "reference/GameDlg.h"
#include "reference/LocationDlg.h"
#include "reference/LocationsDlg.h"
#include "reference/OriginDlg.h"
#include "reference/OriginsDlg.h"
#include "reference/PcbStateDlg.h"
#include "widgets/AttrText.h"
#include "widgets/DropList.h"
#include "widgets/SqlArray.h"
#include "widgets/ValueCtrl.h"

#include <QFile>
#include <QLineEdit>
#include <QMap>
#include <QTemporaryDir>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTest>
#include <QTreeWidget>

namespace {
// Types awkward texts into the program's windows and checks that they are stored and shown
// unchanged. A prepared database serves as a template; saveAndReadBack copies it through CopyDb,
// saves one text through the window of one field, then reads it from the table, from a newly
// opened list and from the form. The test does this once per field with a plain text and again
// with each awkward one, and compares the statements of the two runs. The template must therefore
// be made before the first case, and the trace be read before any query of the test's own.
QString bigText()
{
    // A megabyte of text in lines, with every kind of character the other rows use.
    QString line = QStringLiteral("O'Neil \"x\"; 100%_ back\\slash \ttab 😀 שלום ");
    QString s;
    s.reserve(1 << 20);
    // The number added to each line is the length so far, which makes the lines differ, so a lost
    // or repeated stretch shows. The last line may carry the text a few characters past the limit.
    while (s.size() < (1 << 20) - line.size())
        s += line + QString::number(s.size()) + u'\n';
    return s;
}

// What a field hands on: a single-line field holds a text of any length, but no line breaks
// can be typed into it.
bool singleLine(const QString& field)
{
    // These four are typed into plain text editors, which keep line breaks; the other fields are
    // line edits.
    return field != u"comment" && field != u"location" && field != u"origin name" &&
           field != u"origin comment";
}

// A copy of one prepared database per case (making each from scratch costs a few dozen
// synchronous writes), installed as the default session, with a statement trace.
QString& templatePath()
{
    // Handed out by reference so that initTestCase can set it; it is empty until then, so no
    // CopyDb may be made earlier.
    static QString path;
    return path;
}

class CopyDb {
public:
    CopyDb()
    {
        QFile::copy(templatePath(), dir_.filePath(QStringLiteral("TESK.db")));
        // A constructor cannot make the test fail, so a failed opening is only reported here; the
        // comparisons of the stored text then fail.
        if (const SqlResult opened = session_.open(dir_.filePath(QStringLiteral("TESK.db")));
            !opened)
            qWarning("copy not opened: %s", qPrintable(opened.text()));
        // The windows are made without a session argument, so they reach this copy through the
        // default one.
        Session::setDefault(&session_);
    }
    // The default session is cleared before the members are destroyed, so it never points to a
    // session that is gone. Answers still queued are dropped, or they would meet the next case's
    // windows.
    ~CopyDb()
    {
        clearModalAnswers();
        Session::setDefault(nullptr);
    }
    void startTrace()
    {
        session_.setTrace([this](const QString& t) { trace_ << t; });
    }
    // Returns a copy, which later queries do not change. Since value() runs on the traced session
    // too, callers take this list before they read anything back.
    QStringList trace() const { return trace_; }
    // A failed statement and a missing row both give an invalid value, which turns into an empty
    // text and so differs from any text tested.
    QVariant value(const QString& sql)
    {
        Sql q(&session_);
        return q.execute(sql) && q.fetch() ? q[0] : QVariant();
    }

private:
    // Declared before the session, so it is destroyed after it: the directory is removed once the
    // session on its file is gone.
    QTemporaryDir dir_;
    Session session_;
    QStringList trace_;
};

struct Outcome {
    QString stored;
    QString shown;      // in the list or tree, once opened again
    QString shownInForm; // in the form, where the field has one
    QStringList statements;
};

// Saves the text in the field through its window, then opens the windows again and reads back.
Outcome saveAndReadBack(const QString& field, const QString& text)
{
    CopyDb db;
    Outcome out;
    db.startTrace();
    if (field == u"tag") {
        PcbsDlg list;
        // NewPcb does not return while its window is open, so what to do in that window is queued
        // before the call. The same order holds for every window below.
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            pickEntry(w->DL_Game, "Capcom - Strider");
            pickEntry(w->DL_Type, "Original");
            pickEntry(w->DL_State, "Dead");
            w->ES_Tag->setText(text);
            QTest::mouseClick(w->ok, Qt::LeftButton);
        });
        answerBox(QMessageBox::No);
        list.NewPcb();
        modalAnswersUsed();
        out.statements = db.trace();
        // The template holds a single board with key 1, so the new one is expected under key 2.
        out.stored = db.value("select TAG from PCB where ID = 2").toString();
        PcbsDlg again;
        const int row = again.TAB_pcbs->find(QVariant(qlonglong(2)));
        // A missing row becomes a readable text instead of an access with index -1, and the
        // comparison then reports it.
        out.shown = row < 0 ? QStringLiteral("<no row>") : displayText(again.TAB_pcbs->shown(row, 2));
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            out.shownInForm = w->ES_Tag->text();
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        again.EditPcb(2);
        modalAnswersUsed();
    } else if (field == u"comment") {
        PcbDlg dlg;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            // The entry's window opens from within the board's window, so its handler is queued
            // inside the other one, just before AddAnalysis opens it.
            whenWindow<ActionDlg>([&](ActionDlg* a) {
                a->DE_Comment->setPlainText(text);
                QTest::mouseClick(a->ok, Qt::LeftButton);
            });
            w->AddAnalysis(1);
            // The board's window is cancelled although the entry was confirmed; the query below
            // expects the entry to be stored all the same.
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        dlg.RunEdit(1);
        modalAnswersUsed();
        out.statements = db.trace();
        out.stored = db.value("select COMMENTARY from PCB_ACTION where PCB_ID = 1").toString();
        PcbDlg again;
        whenWindow<PcbDlg>([&](PcbDlg* w) {
            out.shown = w->node(1) ? w->node(1)->text(0) : QStringLiteral("<no node>");
            QTest::mouseClick(w->cancel, Qt::LeftButton);
        });
        again.RunEdit(1);
        modalAnswersUsed();
        // The form is only constructed, not run, so its text can be read without queueing an
        // answer.
        ActionDlg form(db.value("select ID from PCB_ACTION where PCB_ID = 1").toInt());
        out.shownInForm = form.DE_Comment->toPlainText();
    } else if (field == u"location" || field.startsWith(u"origin")) {
        const bool loc = field == u"location";
        std::unique_ptr<TopWindow> list;
        if (loc)
            list = std::make_unique<LocationsDlg>();
        else
            list = std::make_unique<OriginsDlg>();
        // One handler serves both kinds of window: the cast that does not match gives null and its
        // branch is skipped.
        whenModal([&](QWidget* w) {
            if (auto* l = qobject_cast<LocationDlg*>(w))
                l->LE_Label->setPlainText(text);
            // The field not under test gets a fixed short text, the same as in the plain run, so
            // the two runs differ in one value only.
            if (auto* o = qobject_cast<OriginDlg*>(w)) {
                o->LE_Name->setPlainText(field == u"origin name" ? text : QStringLiteral("n"));
                o->DE_Comment->setPlainText(field == u"origin comment" ? text : QStringLiteral("c"));
            }
            QTest::mouseClick(w->findChild<QPushButton*>(QStringLiteral("ok")), Qt::LeftButton);
        });
        if (loc)
            static_cast<LocationsDlg*>(list.get())->CreateLocation();
        else
            static_cast<OriginsDlg*>(list.get())->CreateOrigin();
        modalAnswersUsed();
        out.statements = db.trace();
        const QString column = loc ? "LABEL" : field == u"origin name" ? "NAME" : "COMMENTARY";
        const QString table = loc ? "LOCATION" : "ORIGIN";
        out.stored = db.value("select " + column + " from " + table + " where ID = 3").toString();
        // The first window is closed before a new one is made, so what is shown next was read from
        // the database and not kept in the old list.
        list.reset();
        if (loc) {
            LocationsDlg again;
            const int row = again.TAB_locations->find(QVariant(qlonglong(3)));
            out.shown = row < 0 ? QStringLiteral("<no row>") : displayText(again.TAB_locations->shown(row, 0));
            again.TAB_locations->setCursor(row);
            whenWindow<LocationDlg>([&](LocationDlg* w) {
                out.shownInForm = w->LE_Label->toPlainText();
                QTest::mouseClick(w->cancel, Qt::LeftButton);
            });
            again.EditLocation();
        } else {
            OriginsDlg again;
            const int row = again.TAB_origins->find(QVariant(qlonglong(3)));
            out.shown = row < 0 ? QStringLiteral("<no row>")
                                : displayText(again.TAB_origins->shown(row, field == u"origin name" ? 0 : 2));
            // The edit command takes no key and works on the row under the cursor, so the cursor
            // has to be set first.
            again.TAB_origins->setCursor(row);
            whenWindow<OriginDlg>([&](OriginDlg* w) {
                out.shownInForm = field == u"origin name" ? w->LE_Name->toPlainText() : w->DE_Comment->toPlainText();
                QTest::mouseClick(w->cancel, Qt::LeftButton);
            });
            again.EditOrigin();
        }
        modalAnswersUsed();
    } else if (field == u"state label") {
        {
            PcbStateDlg dlg;
            ArrayCtrl* g = dlg.TAB_pcbStateArray;
            g->setCursor(g->find(QVariant(qlonglong(1))));
            dlg.StartLabelEdit();
            dlg.labelEdit.setText(text);
            QTest::keyClick(&dlg.labelEdit, Qt::Key_Return);
        }
        out.statements = db.trace();
        out.stored = db.value("select LABEL from PCB_STATE where ID = 1").toString();
        PcbStateDlg again;
        ArrayCtrl* g = again.TAB_pcbStateArray;
        out.shown = displayText(g->shown(g->find(QVariant(qlonglong(1))), 0));
        // The label is edited within the list and has no form, so the shown text fills both
        // results and passes the same comparison twice.
        out.shownInForm = out.shown;
    } else { // the grids edited in place
        // The game's table and query are the starting values; the branches below replace them for
        // the two other grids.
        QString table = QStringLiteral("GAME");
        QString sql = QStringLiteral("select GAME_NAME from GAME where ID = 6");
        if (field == u"type label") {
            table = QStringLiteral("PCB_TYPE");
            sql = QStringLiteral("select LABEL from PCB_TYPE where ID = 4");
        } else if (field == u"maker name") {
            table = QStringLiteral("MAKER");
            sql = QStringLiteral("select MAKER_NAME from MAKER where ID = 4");
        }
        std::unique_ptr<InPlaceGrid> w;
        SqlArray* grid = nullptr;
        QLineEdit* edit = nullptr;
        // Makes the window and refreshes both plain pointers with it. They point into the window,
        // so after w.reset() they must not be used until this has run again.
        const auto open = [&] {
            w = std::make_unique<InPlaceGrid>(table);
            grid = w->grid;
            edit = w->edit;
        };
        open();
        grid->startInsert();
        if (auto* g = qobject_cast<GameDlg*>(w->dlg.get()))
            g->makerList.setValue(1);
        edit->setText(text);
        QTest::keyClick(edit, Qt::Key_Return);
        out.statements = db.trace();
        out.stored = db.value(sql).toString();
        w.reset();
        open();
        const int row = grid->find(QVariant(qlonglong(field == u"game name" ? 6 : 4)));
        const int col = field == u"game name" ? 1 : 0;
        out.shown = row < 0 ? QStringLiteral("<no row>") : displayText(grid->shown(row, col));
        // Opens the row for editing just to read what the edit field receives; reject() then ends
        // the edit without storing it.
        grid->setCursor(row);
        grid->doEdit();
        out.shownInForm = edit->text();
        grid->reject();
    }
    return out;
}

QString brief(const QString& s)
{
    // Keeps a failure message readable when the text is a megabyte long: over 60 characters, only
    // the first 60 and the full length are shown.
    return s.size() > 60 ? s.left(60) + QStringLiteral("... (%1 characters)").arg(s.size()) : s;
}
} // namespace

class TestBadInput : public QObject {
    Q_OBJECT
private slots:
    void initTestCase();
    void cleanup() { clearModalAnswers(); }
    void storedAndShownExactly_data();
    void storedAndShownExactly();
};

void TestBadInput::initTestCase()
{
    // Static, because the directory and the template in it must outlast this function: every later
    // case copies from it.
    static QTemporaryDir dir;
    TestDb db;
    addInventoryFixture(db);
    // This board is the one to which the comment cases add their entry, and its key 1 makes the
    // next board number 2.
    QVERIFY(db.session().execute(
        "insert into PCB(ID, GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, TAG, LOCATION_ID, ORIGIN_ID) "
        "values (1, 1, 1, 1, 'First', 1, 1)"));
    templatePath() = dir.filePath(QStringLiteral("template.db"));
    QVERIFY(QFile::copy(db.path(), templatePath()));
}

void TestBadInput::storedAndShownExactly_data()
{
    QTest::addColumn<QString>("field");
    QTest::addColumn<QString>("text");
    const QList<QPair<const char*, QString>> texts = {
        {"quotes", QStringLiteral("O'Neil \"the\" `board`")},
        {"semicolons", QStringLiteral("a; drop table PCB; --")},
        {"percent and underscore", QStringLiteral("100% _x_ %_")},
        {"backslashes", QStringLiteral("C:\\boards\\new\\\\")},
        {"line breaks", QStringLiteral("first\nsecond\r\nthird\n")},
        {"tabs", QStringLiteral("\tcol1\tcol2\t")},
        {"emoji", QStringLiteral("🕹️ board 👾 ok 🇯🇵")},
        {"right to left", QStringLiteral("לוח \u202Eabc\u202C مرحبا")},
        {"NUL-free control", QStringLiteral("bell\a esc\x1B")},
        {"1 MB", bigText()},
    };
    // Nine fields with ten texts each give 90 cases, named like "tag, quotes".
    for (const char* field : {"tag", "comment", "location", "origin name", "origin comment",
                              "type label", "maker name", "game name", "state label"})
        for (const auto& [name, text] : texts)
            QTest::addRow("%s, %s", field, name) << QString::fromLatin1(field) << text;
}

void TestBadInput::storedAndShownExactly()
{
    QFETCH(QString, field);
    QFETCH(QString, text);
    // Static, so that it lasts from one data row to the next: the plain run is made once per
    // field, by whichever of its rows comes first, and a row run alone still gets its baseline.
    static QMap<QString, Outcome> baselines;
    if (!baselines.contains(field))
        baselines[field] = saveAndReadBack(field, QStringLiteral("plain"));
    const Outcome& baseline = baselines[field];
    // Checks the plain run first, so that a broken window or query is not blamed on the awkward
    // text.
    QCOMPARE(baseline.stored, QStringLiteral("plain"));

    const Outcome got = saveAndReadBack(field, text);
    // A single-line field takes no line breaks, but a text of any length.
    // The text as the field holds it: a multi-line field keeps its lines, with a pasted
    // "\r\n" becoming one line break as everywhere in Qt's text editors.
    QString expected;
    // The expected text comes from passing the input through a bare field of the same kind, so
    // changes made by Qt itself are not counted against the program. In a plain text editor
    // "second\r\nthird" becomes "second\nthird".
    if (singleLine(field)) {
        QLineEdit probe;
        acceptLongTexts(&probe); // as every line field of the program
        probe.setText(text);
        expected = probe.text();
    } else {
        QPlainTextEdit probe;
        probe.setPlainText(text);
        expected = probe.toPlainText();
    }
    // Guards the probe: if it dropped characters, the comparisons below would accept the same loss
    // in the program. Texts with a carriage return are exempt, and the longest one is left out.
    if (text.size() < 1000)
        QVERIFY2(expected == text || text.contains(u'\r'), "the field itself changed the text");
    QVERIFY2(got.stored == expected, qPrintable(QStringLiteral("stored as ") + brief(got.stored)));
    QVERIFY2(got.shownInForm == expected, qPrintable(QStringLiteral("shown in the form as ") + brief(got.shownInForm)));
    QVERIFY2(got.shown == expected, qPrintable(QStringLiteral("shown as ") + brief(got.shown)));
    // Equal lists mean that the text is not part of any statement: formatted in, a quote or a
    // semicolon would make them differ from the plain run's.
    QCOMPARE(got.statements, baseline.statements);
}

QTEST_MAIN(TestBadInput)
#include "tst_badinput.moc"
