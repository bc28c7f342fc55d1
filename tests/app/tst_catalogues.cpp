// The catalogues of translations/: every text of the sources translated, with the placeholders of
// its source. The check of the five catalogues runs with TESK_L10N_STRICT=1 (while translations
// are being written it would only list what is still to do); the checker itself is always tested.
#include <QDir>
#include <QFile>
#include <QLibraryInfo>
#include <QProcess>
#include <QRegularExpression>
#include <QSet>
#include <QTemporaryDir>
#include <QTest>
#include <QXmlStreamReader>

namespace {
// Reads Qt translation catalogues (TS XML) into messages and lists what is wrong with them. The
// reader's output goes to the fault check, which takes each message's type, forms and placeholders
// and then, given a set of program texts, looks for texts the catalogue lacks. That set comes from
// running lupdate on the sources and reading its output with the same reader, so both sides build
// identical keys. One test feeds the checker small inline catalogues; the other applies it to the
// catalogue of each language and does so only in strict mode.
struct Message {
    QString context, source, comment;
    QString type;      // of the translation: "", "unfinished", "obsolete", "vanished"
    QStringList forms; // the translation, or its plural forms
    QString translatorComment;
    bool numerus = false;
    // Counted from 1; while reading, 0 means that no message is open.
    qint64 line = 0;
};

// Writes `error` only when the XML is malformed, so the caller passes it in empty. The messages
// completed before the error are still returned.
QList<Message> readCatalogue(const QByteArray& xml, QString* error)
{
    QList<Message> out;
    QXmlStreamReader r(xml);
    QString context;
    Message m;
    while (!r.atEnd()) {
        r.readNext();
        if (!r.isStartElement())
            continue;
        const auto name = r.name();
        // A <name> counts as the context only between messages; inside an open one, where the line
        // is set, it is ignored.
        if (name == QLatin1String("name") && m.line == 0) {
            context = r.readElementText();
        } else if (name == QLatin1String("message")) {
            // Starts from a blank message so that a comment or translator comment of the previous
            // one cannot carry over.
            m = Message{};
            m.context = context;
            m.line = r.lineNumber();
            m.numerus = r.attributes().value(QLatin1String("numerus")) == QLatin1String("yes");
        } else if (name == QLatin1String("source")) {
            m.source = r.readElementText();
        } else if (name == QLatin1String("comment")) {
            m.comment = r.readElementText();
        } else if (name == QLatin1String("translatorcomment")) {
            m.translatorComment = r.readElementText();
        } else if (name == QLatin1String("translation")) {
            m.type = r.attributes().value(QLatin1String("type")).toString();
            // For a plural, the loop takes each child element as one form and stops at the end of
            // <translation>. Otherwise exactly one form is stored, even an empty one, which lets
            // the checker report an empty translation.
            if (m.numerus) {
                while (r.readNextStartElement())
                    m.forms << r.readElementText();
            } else {
                m.forms << r.readElementText();
            }
            // The translation completes the message: its source and comments must have been read
            // by now to be part of the stored copy.
            out << m;
            m.line = 0; // the next <name> is a context's again
        }
    }
    if (r.hasError())
        *error = QStringLiteral("line %1: %2").arg(r.lineNumber()).arg(r.errorString());
    return out;
}

// The placeholders of a text: %1 ... %99 and %n (%L1 counts as %1).
QSet<QString> placeholders(const QString& text)
{
    // Two digits are taken when present, so %12 gives "12" and not "1". The result is a set:
    // neither order nor repetition counts, and "%2 の %1" equals "%1 of %2".
    static const QRegularExpression re(QStringLiteral("%L?([1-9][0-9]?|n)"));
    QSet<QString> found;
    for (auto it = re.globalMatch(text); it.hasNext();)
        found << it.next().captured(1);
    return found;
}

// Names, which every language writes as they are.
bool isName(const QString& source)
{
    static const QStringList names{"TESK", "PCB",  "OK",  "SQLite", "PostgreSQL",
                                   "CSV",  "HTML", "PDF", "XML"};
    return names.contains(source);
}

// A text with no word in it ("?", "%1 (%2)") has nothing to translate.
bool hasWords(const QString& source)
{
    // The placeholders go first, because the n of %n and the L of %L1 would count as letters. "%1
    // (%2)" leaves " ()", which has none.
    QString rest = source;
    rest.remove(QRegularExpression(QStringLiteral("%L?([1-9][0-9]?|n)")));
    return std::any_of(rest.begin(), rest.end(), [](QChar c) { return c.isLetter(); });
}

QString where(const Message& m)
{
    // Context and source go in through one two-argument call, which does not search the inserted
    // text again: a %1 or %2 inside them stays as written.
    return QStringLiteral("line %1 [%2] \"%3\"").arg(m.line).arg(m.context, m.source);
}

// What is wrong with the catalogue, one line per fault. `sources` (context + '\n' + source +
// '\n' + comment) are the texts the program has; empty: not checked.
QStringList faultsOf(const QList<Message>& catalogue, const QSet<QString>& sources)
{
    QStringList faults;
    QSet<QString> present;
    for (const Message& m : catalogue) {
        // Noted before the type is looked at, so an unfinished or obsolete entry gives its own
        // fault and is not reported as missing too.
        present << m.context + u'\n' + m.source + u'\n' + m.comment;
        if (m.type == QLatin1String("obsolete") || m.type == QLatin1String("vanished")) {
            faults << where(m) + QStringLiteral(": obsolete");
            continue;
        }
        if (m.type == QLatin1String("unfinished")) {
            faults << where(m) + QStringLiteral(": unfinished");
            continue;
        }
        // Example: "Open" translated as "Ouvrir %1" wants {} and gets {1}, a fault; "%n boards"
        // with the form "une carte" lacks only n, which a plural may.
        const QSet<QString> wanted = placeholders(m.source);
        for (const QString& form : m.forms) {
            if (form.trimmed().isEmpty()) {
                faults << where(m) + QStringLiteral(": empty translation");
                continue;
            }
            const QSet<QString> got = placeholders(form);
            // A plural form may leave %n out ("one file" for 1), never a numbered one.
            QSet<QString> missing = wanted - got;
            if (m.numerus)
                missing.remove(QStringLiteral("n"));
            // Here arg() applies to the literal alone, not to the text from where(), whose source
            // may itself contain %1.
            if (!missing.isEmpty() || !(got - wanted).isEmpty())
                faults << where(m) + QStringLiteral(": placeholders of \"%1\" differ").arg(form);
            // An unchanged text passes if it has no words, is a listed name, or its translator
            // comment is exactly "same" apart from surrounding spaces.
            if (form == m.source && hasWords(m.source) && !isName(m.source) &&
                m.translatorComment.trimmed() != QLatin1String("same"))
                faults << where(m) + QStringLiteral(": the source itself");
        }
        if (m.numerus && !m.source.contains(QLatin1String("%n")))
            faults << where(m) + QStringLiteral(": a plural without %n");
    }
    // Replaces in a copy, since the set's elements are const. An empty comment leaves a space at
    // the end: "W\nClose\n" is reported as "missing [W Close ]".
    for (const QString& s : sources)
        if (!present.contains(s))
            faults << QStringLiteral("missing [%1]").arg(QString(s).replace(u'\n', u' '));
    return faults;
}

QString translationsDir()
{
    return QDir(QFINDTESTDATA("../../translations")).absolutePath();
}

// The texts the sources have now, as lupdate finds them (empty when lupdate cannot run).
QSet<QString> currentSources(QString* error)
{
    // A new catalogue in an empty directory holds only what lupdate finds now, with no entries
    // from earlier runs. The directory is deleted on return, after the file declared later has
    // been closed.
    QTemporaryDir dir;
    const QString ts = dir.filePath(QStringLiteral("tesk_xx.ts"));
    const QString root = QDir(translationsDir()).filePath(QStringLiteral(".."));
    QProcess lupdate;
    lupdate.setWorkingDirectory(root);
    lupdate.start(QDir(QLibraryInfo::path(QLibraryInfo::BinariesPath))
                      .filePath(QStringLiteral("lupdate")),
                  {QStringLiteral("-silent"), QStringLiteral("src"), QStringLiteral("-ts"), ts});
    if (!lupdate.waitForFinished(60000) || lupdate.exitCode() != 0) {
        *error = QStringLiteral("lupdate: ") + QString::fromUtf8(lupdate.readAllStandardError());
        return {};
    }
    QFile f(ts);
    if (!f.open(QIODevice::ReadOnly)) {
        *error = f.errorString();
        return {};
    }
    QSet<QString> out;
    // The type is ignored: only the key matters here, and it must be built exactly as in faultsOf.
    for (const Message& m : readCatalogue(f.readAll(), error))
        out << m.context + u'\n' + m.source + u'\n' + m.comment;
    return out;
}
} // namespace

class TestCatalogues : public QObject {
    Q_OBJECT
private slots:
    void checkerFindsEachFault_data();
    void checkerFindsEachFault();
    void catalogue_data();
    void catalogue();
};

void TestCatalogues::checkerFindsEachFault_data()
{
    QTest::addColumn<QByteArray>("message"); // the <message> elements of one context
    QTest::addColumn<QStringList>("faults");
    // The second argument continues the open <translation tag, so it begins with ">" or with an
    // attribute and then ">".
    const auto msg = [](const char* source, const char* translation) {
        return QByteArray("<message><source>") + source + "</source><translation" + translation +
               "</translation></message>";
    };
    QTest::newRow("finished") << msg("Open %1", ">Ouvrir %1") << QStringList();
    QTest::newRow("unfinished") << msg("Open", " type=\"unfinished\">")
                                << QStringList{"line 1 [W] \"Open\": unfinished"};
    // "vanished" is reported with the same word as "obsolete".
    QTest::newRow("obsolete") << msg("Open", " type=\"vanished\">Ouvrir")
                              << QStringList{"line 1 [W] \"Open\": obsolete"};
    QTest::newRow("empty") << msg("Open", ">")
                           << QStringList{"line 1 [W] \"Open\": empty translation"};
    QTest::newRow("placeholder lost")
        << msg("Open %1 in %2", ">Ouvrir %1")
        << QStringList{"line 1 [W] \"Open %1 in %2\": placeholders of \"Ouvrir %1\" differ"};
    QTest::newRow("placeholder added")
        << msg("Open", ">Ouvrir %1")
        << QStringList{"line 1 [W] \"Open\": placeholders of \"Ouvrir %1\" differ"};
    QTest::newRow("order may change") << msg("%1 of %2", ">%2 の %1") << QStringList();
    QTest::newRow("the source itself")
        << msg("Port", ">Port") << QStringList{"line 1 [W] \"Port\": the source itself"};
    QTest::newRow("meant to be the same")
        << QByteArray("<message><source>Port</source><translatorcomment>same</translatorcomment>"
                      "<translation>Port</translation></message>")
        << QStringList();
    QTest::newRow("a name") << msg("PCB", ">PCB") << QStringList();
    QTest::newRow("no words") << msg("%1 (%2)", ">%1 (%2)") << QStringList();
    QTest::newRow("plural forms")
        << QByteArray("<message numerus=\"yes\"><source>%n boards</source><translation>"
                      "<numerusform>une carte</numerusform><numerusform>%n cartes</numerusform>"
                      "</translation></message>")
        << QStringList();
    // Only the second form is at fault, so one fault is expected, not one per form.
    QTest::newRow("a plural form empty")
        << QByteArray("<message numerus=\"yes\"><source>%n boards</source><translation>"
                      "<numerusform>%n carte</numerusform><numerusform></numerusform>"
                      "</translation></message>")
        << QStringList{"line 1 [W] \"%n boards\": empty translation"};
    QTest::newRow("missing from the catalogue")
        << QByteArray() << QStringList{"missing [W Close ]"};
}

void TestCatalogues::checkerFindsEachFault()
{
    QFETCH(QByteArray, message);
    QFETCH(QStringList, faults);
    const QByteArray xml =
        "<TS version=\"2.1\"><context><name>W</name>" + message + "</context></TS>";
    QString error;
    const QList<Message> read = readCatalogue(xml, &error);
    QCOMPARE(error, QString());
    // Only the row without messages checks for missing texts; with this set, the other rows would
    // report "Close" as well.
    const QSet<QString> sources =
        message.isEmpty() ? QSet<QString>{QStringLiteral("W\nClose\n")} : QSet<QString>{};
    QCOMPARE(faultsOf(read, sources), faults);
}

void TestCatalogues::catalogue_data()
{
    QTest::addColumn<QString>("language");
    for (const char* l : {"fr", "de", "it", "es", "ja"})
        QTest::newRow(l) << QString::fromLatin1(l);
}

void TestCatalogues::catalogue()
{
    if (qEnvironmentVariable("TESK_L10N_STRICT") != QLatin1String("1"))
        QSKIP("the catalogues are checked with TESK_L10N_STRICT=1");
    QFETCH(QString, language);
    QString error;
    // Static, so lupdate runs once for all languages, not once per row.
    static const QSet<QString> sources = currentSources(&error);
    // An empty set would make faultsOf skip the search for missing texts, so it has to fail here.
    QVERIFY2(!sources.isEmpty(), qPrintable(error));
    QFile f(QDir(translationsDir()).filePath(QStringLiteral("tesk_%1.ts").arg(language)));
    QVERIFY2(f.open(QIODevice::ReadOnly), qPrintable(f.fileName()));
    const QList<Message> read = readCatalogue(f.readAll(), &error);
    QVERIFY2(error.isEmpty(), qPrintable(error));
    const QStringList faults = faultsOf(read, sources);
    QVERIFY2(faults.isEmpty(),
             qPrintable(QStringLiteral("%1 faults in %2:\n").arg(faults.size()).arg(f.fileName()) +
                        faults.join(u'\n')));
}

QTEST_MAIN(TestCatalogues)
#include "tst_catalogues.moc"
