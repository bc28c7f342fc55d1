// The folding of texts and typed words, and the matching line with its marks.
#include "search/NoteIndex.h"

#include <QTest>

// Covers searching in three steps: foldForSearch() brings a stored text into a form in which
// spelling variants are equal, searchWords() splits what is typed and does the same to each word,
// and matchingLine() picks the line to show and the pieces to mark. Both sides have to be folded
// alike, or a plain search for one within the other would miss. The marks refer to the text as it
// was written, not to its folded form.
class TestNoteIndex : public QObject {
    Q_OBJECT
private slots:
    void folding_data();
    void folding();
    void marks_data();
    void marks();
};

void TestNoteIndex::folding_data()
{
    QTest::addColumn<QString>("stored");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<bool>("found");
    QTest::newRow("other case") << "Watchdog RESETS"
                                << "resets" << true;
    QTest::newRow("accent stored") << "régulateur HS"
                                   << "regulateur" << true;
    QTest::newRow("accent typed") << "ECRAN noir"
                                  << "écran" << true;
    // Here the accent is a combining character after a plain "e", while the typed letter is a
    // single character. Both have to end up the same.
    QTest::newRow("accent written apart") << QString("e\u0301cran") << "ÉCRAN" << true;
    // One letter becomes two, so positions in the folded text are not positions in the original.
    QTest::newRow("sharp s") << "Straße"
                             << "strasse" << true;
    // Unicode does not split this letter into an "o" and a mark, so removing accents alone would
    // not be enough.
    QTest::newRow("slashed o") << "Søren"
                               << "soren" << true;
    QTest::newRow("percent plain") << "100% bad"
                                   << "0%" << true;
    // As an SQL LIKE pattern "1%d" would match "100 bad"; here the percent sign stands for itself.
    // The underscore below would in the same way match the "X".
    QTest::newRow("percent not a wildcard") << "100 bad"
                                            << "1%d" << false;
    QTest::newRow("underscore not a wildcard") << "ramXtest"
                                               << "ram_test" << false;
    QTest::newRow("underscore plain") << "ram_test"
                                      << "m_t" << true;
    QTest::newRow("quotes plain") << "the \"dead\" one's"
                                  << "\"dead\"" << true;
    QTest::newRow("apostrophe") << "board's"
                                << "d's" << true;
    // Unicode splits this letter into "и" and a breve, so removing every mark would make two
    // different letters equal.
    QTest::newRow("cyrillic keeps its mark") << "йод"
                                             << "иод" << false;
    QTest::newRow("cyrillic case") << "ЙОД"
                                   << "йод" << true;
    QTest::newRow("word missing") << "nothing here"
                                  << "ram" << false;
    QTest::newRow("full-width stored") << "ＲＡＭ　ｂａｄ"
                                       << "ram" << true;
    QTest::newRow("full-width typed") << "IC 5A dead"
                                      << "ｉｃ" << true;
    QTest::newRow("full-width digits") << "LS２４５"
                                       << "ls245" << true;
    // In half-width writing the voicing mark is a character of its own, so two stored characters
    // have to match one typed character.
    QTest::newRow("half-width kana stored") << "ｶｰﾄﾞ交換"
                                            << "カード" << true;
    QTest::newRow("half-width kana typed") << "コンデンサ交換"
                                           << "ｺﾝﾃﾞﾝｻ" << true;
    QTest::newRow("voiced kana against half-width") << "ガタ"
                                                    << "ｶﾞ" << true;
    // The mark may not simply be dropped, as an accent is: "カ" and "ガ" are different sounds.
    QTest::newRow("voicing still counts") << "カタ"
                                          << "ｶﾞ" << false;
    QTest::newRow("semi-voiced") << "ﾊﾟﾈﾙ"
                                 << "パネル" << true;
    QTest::newRow("hiragana is not katakana") << "かーど"
                                              << "カード" << false;
}

void TestNoteIndex::folding()
{
    QFETCH(QString, stored);
    QFETCH(QString, typed);
    QFETCH(bool, found);
    const std::string text = foldForSearch(stored);
    const std::vector<std::string> words = searchWords(typed);
    // Each typed text in the table is a single word. The next check looks at the first word only,
    // so a second one would go untested.
    QCOMPARE(words.size(), size_t(1));
    // A word is found anywhere, also inside a longer one: "d's" is in "board's".
    QCOMPARE(text.find(words[0]) != std::string::npos, found);
}

void TestNoteIndex::marks_data()
{
    QTest::addColumn<QString>("text");
    QTest::addColumn<QString>("typed");
    QTest::addColumn<QString>("line");
    QTest::addColumn<QString>("marked"); // the marked pieces, joined by "|"
    QTest::newRow("start and end") << "ram is bad ram"
                                   << "RAM"
                                   << "ram is bad ram"
                                   << "ram|ram";
    // The first line holds "RAM" too, but the third holds both words and is preferred to it.
    QTest::newRow("line holding both words") << "RAM ok\nCPU fine\nRAM at 6H bad"
                                             << "ram 6h"
                                             << "RAM at 6H bad"
                                             << "RAM|6H";
    // No line holds both words, so a line with one of them has to do. It is the first line of the
    // text, although the word it holds was typed second.
    QTest::newRow("words on two lines") << "Watchdog resets\nRAM bad"
                                        << "bad watchdog"
                                        << "Watchdog resets"
                                        << "Watchdog";
    QTest::newRow("accented text, plain word") << "Le régulateur chauffe"
                                               << "regulateur"
                                               << "Le régulateur chauffe"
                                               << "régulateur";
    // The marked piece is six characters long, as the combining accent counts and must not be cut
    // off from its letter.
    QTest::newRow("accent written apart") << QString("un e\u0301cran") << "ecran"
                                          << QString("un e\u0301cran") << QString("e\u0301cran");
    // "abc" covers positions 0 to 2 and "cde" covers 2 to 4. They share the "c", so one mark of
    // length 5 is expected instead of two.
    QTest::newRow("overlapping words merge") << "abcdef"
                                             << "abc cde"
                                             << "abcdef"
                                             << "abcde";
    QTest::newRow("full-width text, plain word") << "電源 ＯＫ、ＣＰＵ ＮＧ"
                                                 << "cpu"
                                                 << "電源 ＯＫ、ＣＰＵ ＮＧ"
                                                 << "ＣＰＵ";
    // The typed word has five characters, two of them voicing marks, but it matches three in the
    // text. The length of a mark comes from the text.
    QTest::newRow("voiced kana, half-width word") << "ガード交換"
                                                  << "ｶﾞｰﾄﾞ"
                                                  << "ガード交換"
                                                  << "ガード";
    // Lines end at the line feed, and the carriage return before it may not stay at the end of the
    // shown line.
    QTest::newRow("carriage return dropped") << "first\r\nsecond"
                                             << "first"
                                             << "first"
                                             << "first";
}

void TestNoteIndex::marks()
{
    QFETCH(QString, text);
    QFETCH(QString, typed);
    QFETCH(QString, line);
    QFETCH(QString, marked);
    const MarkedLine m = matchingLine(text, searchWords(typed));
    QCOMPARE(m.text, line);
    QStringList pieces;
    // A mark is a start and a length within the returned line, not within the whole text. In "RAM
    // at 6H bad" the pieces "RAM" and "6H" are 0, 3 and 7, 2.
    for (const auto& mark : m.marks)
        pieces << m.text.mid(mark.first, mark.second);
    QCOMPARE(pieces.join('|'), marked);
}

// Only strings are handled here, so the cases need no screen and no widgets.
QTEST_GUILESS_MAIN(TestNoteIndex)
#include "tst_noteindex.moc"
