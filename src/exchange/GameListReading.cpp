#include "exchange/GameImport.h"

#include "exchange/GameListInput.h"

#include <QCoreApplication>
#include <QHash>
#include <QLocale>
#include <QSet>
#include <QStringDecoder>
#include <QXmlStreamReader>

namespace {

QString tr(const char* text)
{
    return QCoreApplication::translate("GameImport", text);
}

// How much of the file one read takes.
constexpr qint64 kChunk = 64 * 1024;

qint64 byteLimit = kImportByteLimit;

QString number(qint64 n)
{
    return QLocale(QLocale::English).toString(n);
}

GameListRead refused(const QString& why)
{
    GameListRead r;
    r.ok = false;
    r.error = why;
    return r;
}

using GameKey = QPair<QString, QString>;

// Takes the games of the file: each (manufacturer, game, clone) once, with the number of sets
// that have it, and each manufacturer's name once in memory however many sets name it.
class Collector {
public:
    explicit Collector(GameListRead& out) : out_(out) {}
    void add(const QString& maker, const QString& game, bool clone)
    {
        auto name = makers_.constFind(maker);
        if (name == makers_.cend())
            name = makers_.insert(maker);
        QHash<GameKey, qsizetype>& seen = seen_[clone ? 1 : 0];
        const GameKey key{*name, game};
        if (const auto at = seen.constFind(key); at != seen.cend()) {
            ++out_.games[*at].sets;
            return;
        }
        seen.insert(key, out_.games.size());
        out_.games << ImportedGame{*name, game, clone};
    }

private:
    GameListRead& out_;
    QSet<QString> makers_;
    QHash<GameKey, qsizetype> seen_[2];
};

// The bytes that a text takes in UTF-8.
qint64 utf8Size(QStringView text)
{
    qint64 n = 0;
    for (const QChar c : text)
        n += c.unicode() < 0x80 ? 1 : c.unicode() < 0x800 || c.isSurrogate() ? 2 : 3;
    return n;
}

bool yes(const QXmlStreamAttributes& a, const char* name)
{
    return a.value(QLatin1String(name)) == QLatin1String("yes");
}

// The reader's own message, with the place of the fault (columns counted from 1).
GameListRead failedAt(const QXmlStreamReader& xml)
{
    QString what = xml.errorString();
    while (what.endsWith(u'.'))
        what.chop(1);
    return refused(tr("%1 at line %2, column %3.")
                       .arg(what)
                       .arg(xml.lineNumber())
                       .arg(xml.columnNumber() + 1));
}

} // namespace

qint64 importByteLimit()
{
    return byteLimit;
}

void setImportByteLimitForTests(qint64 bytes)
{
    byteLimit = bytes > 0 ? bytes : kImportByteLimit;
}

namespace {

// Streams a machine list a chunk at a time, so that a piece of markup that never ends is
// noticed, and keeps of each set its two names.
class MachineListReader {
public:
    explicit MachineListReader(QIODevice& in) : in_(in) {}

    GameListRead read()
    {
        for (;;) {
            const QXmlStreamReader::TokenType token = xml_.readNext();
            if (token == QXmlStreamReader::Invalid) {
                if (!feed())
                    return refusal_;
                continue;
            }
            sinceToken_ = 0;
            if (token == QXmlStreamReader::EndDocument)
                return out_;
            if (!take(token))
                return refusal_;
        }
    }

private:
    bool refuse(const GameListRead& why)
    {
        refusal_ = why;
        return false;
    }

    // More of the file for the reader; false when the document is broken, ends early, or one
    // piece of it grows past the limit.
    bool feed()
    {
        if (xml_.error() != QXmlStreamReader::PrematureEndOfDocumentError)
            return refuse(failedAt(xml_));
        const QByteArray bytes = in_.read(kChunk);
        if (bytes.isEmpty())
            return refuse(failedAt(xml_)); // the file ends inside the document
        sinceToken_ += bytes.size();
        if (sinceToken_ > kImportMarkupLimit)
            return refuse(refused(tr("At line %1: a tag, comment or text is longer than %2 "
                                     "bytes, the most one may have.")
                                      .arg(xml_.lineNumber())
                                      .arg(number(kImportMarkupLimit))));
        xml_.addData(bytes);
        return true;
    }

    bool take(QXmlStreamReader::TokenType token)
    {
        switch (token) {
        case QXmlStreamReader::StartElement:
            ++depth_;
            return setDepth_ ? startNameOfSet() : startSet();
        case QXmlStreamReader::Characters:
            return characters();
        case QXmlStreamReader::EndElement:
            endElement();
            return true;
        case QXmlStreamReader::DTD:
            // A few bytes that name an entity may stand for megabytes of text; the emulators'
            // lists declare none.
            if (!xml_.entityDeclarations().isEmpty())
                return refuse(refused(tr("At line %1: the file declares entities, which a "
                                         "machine list does not have.")
                                          .arg(xml_.lineNumber())));
            return true;
        default:
            return true;
        }
    }

    // A <machine> or <game> element begins a set; other elements outside one are passed over.
    bool startSet()
    {
        if (xml_.name() != u"machine" && xml_.name() != u"game")
            return true;
        if (++sets_ > kImportRowLimit)
            return refuse(refused(tr("At line %1: the file has more than %2 sets, the most a "
                                     "machine list may have.")
                                      .arg(xml_.lineNumber())
                                      .arg(number(kImportRowLimit))));
        const QXmlStreamAttributes a = xml_.attributes();
        skip_ = yes(a, "isbios") || yes(a, "isdevice") ||
                a.value(QLatin1String("runnable")) == QLatin1String("no");
        set_ = {};
        set_.clone = !a.value(QLatin1String("cloneof")).isEmpty();
        setDepth_ = depth_;
        return true;
    }

    // The set's <description> and <manufacturer> children hold its names.
    bool startNameOfSet()
    {
        if (text_ || depth_ != setDepth_ + 1 ||
            (xml_.name() != u"description" && xml_.name() != u"manufacturer"))
            return true;
        // Only the element's text counts, that of elements inside it too.
        text_ = xml_.name() == u"description" ? &set_.game : &set_.maker;
        text_->clear();
        textDepth_ = depth_;
        textBytes_ = 0;
        textLine_ = xml_.lineNumber();
        return true;
    }

    bool characters()
    {
        if (!text_)
            return true;
        textBytes_ += utf8Size(xml_.text());
        if (textBytes_ > kImportFieldLimit)
            return refuse(refused(tr("At line %1: a name is longer than %2 bytes, the most one "
                                     "may have.")
                                      .arg(textLine_)
                                      .arg(number(kImportFieldLimit))));
        text_->append(xml_.text());
        return true;
    }

    void endElement()
    {
        if (text_ && depth_ == textDepth_)
            text_ = nullptr;
        if (setDepth_ && depth_ == setDepth_) {
            setDepth_ = 0;
            const QString game = set_.game.trimmed();
            const QString maker = set_.maker.trimmed();
            if (skip_ || game.isEmpty() || maker.isEmpty())
                ++out_.skipped;
            else
                keep_.add(maker, game, set_.clone);
        }
        --depth_;
    }

    QIODevice& in_;
    GameListRead out_;
    GameListRead refusal_;
    Collector keep_{out_};
    QXmlStreamReader xml_;
    qint64 sinceToken_ = 0; // bytes fed since the reader last gave a token
    int sets_ = 0;
    int depth_ = 0;
    // The set being read: the depth of its element (0 outside one), and the name being read.
    int setDepth_ = 0;
    ImportedGame set_;
    bool skip_ = false;
    QString* text_ = nullptr;
    int textDepth_ = 0;
    qint64 textBytes_ = 0, textLine_ = 0;
};

// Cuts CSV rows into their first two fields, byte by byte: the separators, quotes and line ends
// of CSV are single bytes that no other character of UTF-8 uses.
class CsvReader {
public:
    GameListRead read(QIODevice& in)
    {
        // Checks that the whole file is UTF-8.
        QStringDecoder utf8(QStringDecoder::Utf8);
        bool start = true;
        for (;;) {
            const QByteArray bytes = in.read(kChunk);
            if (bytes.isEmpty())
                break;
            if (const QString checked = utf8.decode(bytes); utf8.hasError())
                return notUtf8();
            qsizetype i = 0;
            if (start && bytes.startsWith("\xEF\xBB\xBF"))
                i = 3; // the mark spreadsheets put in front of UTF-8
            start = false;
            for (const qsizetype n = bytes.size(); i < n; ++i)
                if (!take(bytes[i]))
                    return refused(failure_);
        }
        // A character cut off at the end shows now.
        if (const QString checked = utf8.decode(QByteArray("\n")); utf8.hasError())
            return notUtf8();
        if (state_ == Quoted)
            return refused(
                tr("A quoted field is not closed in the row starting at line %1.").arg(rowLine_));
        if ((anyField_ || fieldBytes_ > 0) && !endRow())
            return refused(failure_);
        return out_;
    }

private:
    static GameListRead notUtf8()
    {
        return refused(
            tr("The file is not UTF-8 text. Save it from the spreadsheet as CSV in UTF-8."));
    }

    // One byte of the file; false (with the reason in failure_) when the file is refused.
    bool take(char c)
    {
        if (state_ == Quoted) {
            if (c == '"') {
                state_ = QuoteInQuoted;
                return true;
            }
            if (c == '\n')
                ++line_;
            return add(c);
        }
        if (state_ == QuoteInQuoted) {
            if (c == '"') { // a doubled quote stands for one
                state_ = Quoted;
                return add(c);
            }
            state_ = Plain;
        }
        if (skipLf_) {
            skipLf_ = false;
            if (c == '\n')
                return true;
        }
        if (c == '"' && fieldBytes_ == 0) {
            state_ = Quoted;
            anyField_ = true;
        } else if (c == ',') {
            endField();
            anyField_ = true;
        } else if (c == '\r' || c == '\n') {
            skipLf_ = c == '\r';
            if ((anyField_ || fieldBytes_ > 0) && !endRow())
                return false;
            field_ = 0;
            rowLine_ = fieldLine_ = ++line_;
        } else {
            if (!add(c))
                return false;
            anyField_ = true;
        }
        return true;
    }

    bool add(char c)
    {
        if (++fieldBytes_ > kImportFieldLimit) {
            failure_ = tr("At line %1: a field is longer than %2 bytes, the most one may have.")
                           .arg(fieldLine_)
                           .arg(number(kImportFieldLimit));
            return false;
        }
        if (field_ < 2)
            kept_[field_].append(c);
        return true;
    }

    void endField()
    {
        ++field_;
        fieldBytes_ = 0;
        fieldLine_ = line_;
    }

    bool endRow()
    {
        const int fields = field_ + 1;
        if (++rows_ > kImportRowLimit) {
            failure_ = tr("At line %1: the file has more than %2 rows, the most a game list may "
                          "have.")
                           .arg(rowLine_)
                           .arg(number(kImportRowLimit));
            return false;
        }
        const QString first = QString::fromUtf8(kept_[0]);
        const QString second = QString::fromUtf8(kept_[1]);
        kept_[0].clear();
        kept_[1].clear();
        field_ = 0;
        fieldBytes_ = 0;
        anyField_ = false;
        if (rows_ == 1 && fields == 2 &&
            first.trimmed().compare(u"Manufacturer", Qt::CaseInsensitive) == 0 &&
            second.trimmed().compare(u"Game", Qt::CaseInsensitive) == 0)
            return true;
        const QString maker = first.trimmed();
        const QString game = fields > 1 ? second.trimmed() : QString();
        if (maker.isEmpty() || game.isEmpty())
            ++out_.skipped;
        else
            keep_.add(maker, game, false);
        return true;
    }

    GameListRead out_;
    Collector keep_{out_};
    enum { Plain, Quoted, QuoteInQuoted } state_ = Plain;
    QByteArray kept_[2]; // the first two fields of the row; the others are only counted
    int field_ = 0;
    qint64 fieldBytes_ = 0;
    bool anyField_ = false; // the row has begun
    bool skipLf_ = false;   // a CR ended the row, and an LF after it belongs to it
    int rows_ = 0;
    qint64 line_ = 1, rowLine_ = 1, fieldLine_ = 1;
    QString failure_;
};

} // namespace

GameListRead readMachineList(QIODevice& in)
{
    return MachineListReader(in).read();
}

GameListRead readGameCsv(QIODevice& in)
{
    return CsvReader().read(in);
}

GameListRead readGameList(const QString& path, const ReadProgress& progress)
{
    GameListInput in(progress, importByteLimit());
    if (!in.openPath(path))
        return refused(tr("The file %1 cannot be read: %2.").arg(path, in.errorString()));
    GameListRead r;
    if (in.stopped() == GameListInput::Stop::None)
        r = in.firstNonBlank() == '<' ? readMachineList(in) : readGameCsv(in);
    switch (in.stopped()) {
    case GameListInput::Stop::None:
        break;
    case GameListInput::Stop::Cancelled:
        r = {};
        r.ok = false;
        break;
    case GameListInput::Stop::TooLarge:
        r = refused(tr("The file is larger than %1 bytes, the most a game list may have.")
                        .arg(number(importByteLimit())));
        break;
    case GameListInput::Stop::Failed:
        r = refused(tr("Reading %1 failed: %2.").arg(path, in.failure()));
        break;
    }
    return r;
}
