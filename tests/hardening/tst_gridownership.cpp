// Who deletes a grid's column editor. The editor lives in the grid's viewport while the grid
// exists; when the grid goes, the editor goes back to the widget it came from, so that a window's
// heap editor is deleted with the window (not leaked) and a member editor is never deleted by
// the grid nor touched after its window destroyed it.
#include "widgets/ArrayCtrl.h"

#include <QLineEdit>
#include <QPointer>
#include <QTest>

namespace {
// Members destroyed in reverse order: the grid first, while the editor still lives.
struct EditorBeforeGrid : QWidget {
    QLineEdit edit{this};
    ArrayCtrl grid{this};
    EditorBeforeGrid() { grid.addColumn(QStringLiteral("Label")).edit(&edit); }
};
// The usual window: the grid is the layout's child, the editor a member destroyed first.
struct MemberEditor : QWidget {
    ArrayCtrl* grid = new ArrayCtrl(this);
    QLineEdit edit;
    MemberEditor() { grid->addColumn(QStringLiteral("Label")).edit(&edit); }
};
} // namespace

class TestGridOwnership : public QObject {
    Q_OBJECT
private slots:
    void heapEditorGoesWithItsWindow_data();
    void heapEditorGoesWithItsWindow();
    void gridDeletedAloneGivesTheEditorBack();
    void memberEditors();
};

void TestGridOwnership::heapEditorGoesWithItsWindow_data()
{
    QTest::addColumn<bool>("edited");
    QTest::newRow("never edited") << false;
    QTest::newRow("after an edit") << true;
}

void TestGridOwnership::heapEditorGoesWithItsWindow()
{
    QFETCH(bool, edited);
    QPointer<QLineEdit> editor;
    {
        QWidget window;
        auto* grid = new ArrayCtrl(&window);
        editor = new QLineEdit(&window);
        grid->addColumn(QStringLiteral("Label")).edit(editor);
        grid->add({QStringLiteral("a")});
        window.show();
        if (edited) {
            QVERIFY(grid->startEdit(0));
            editor->setText(QStringLiteral("b"));
            QVERIFY(grid->accept());
        }
    }
    QVERIFY(editor.isNull()); // deleted with the window, not left without a parent
}

void TestGridOwnership::gridDeletedAloneGivesTheEditorBack()
{
    QWidget window;
    auto* grid = new ArrayCtrl(&window);
    auto* editor = new QLineEdit(&window);
    grid->addColumn(QStringLiteral("Label")).edit(editor);
    grid->add({QStringLiteral("a")});
    QVERIFY(grid->startEdit(0));
    delete grid;
    QCOMPARE(editor->parentWidget(), &window);
    QVERIFY(editor->isHidden());
}

void TestGridOwnership::memberEditors()
{
    // Under the sanitizers a grid touching a destroyed editor, or deleting a member, is a finding.
    for (int edited = 0; edited < 2; ++edited) {
        {
            EditorBeforeGrid w;
            w.grid.add({QStringLiteral("a")});
            if (edited)
                QVERIFY(w.grid.startEdit(0));
        }
        {
            MemberEditor w;
            w.grid->add({QStringLiteral("a")});
            if (edited)
                QVERIFY(w.grid->startEdit(0));
        }
    }
}

QTEST_MAIN(TestGridOwnership)
#include "tst_gridownership.moc"
