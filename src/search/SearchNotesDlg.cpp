#include "search/SearchNotesDlg.h"

#include "inventory/InventorySql.h"
#include "inventory/MyImages.h"
#include "inventory/PcbDlg.h"
#include "search/SearchPgSql.h"
#include "widgets/AttrText.h"
#include "widgets/BusyCursor.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/GridDisplay.h"

#include <QPainter>

namespace {

// The names are a contract with KindDisplay::paint(), which turns them back into icons. Tags and
// origins give null, and showResults() then leaves the cell empty.
const char* iconName(NoteKind kind)
{
    switch (kind) {
    case NoteKind::Analysis:
        return "analysis";
    case NoteKind::OpenAction:
        return "action";
    case NoteKind::FinishedAction:
        return "actionDone";
    default:
        return nullptr;
    }
}

// The kind column: the tree's icon named by the cell's text.
class KindDisplay : public GridDisplay {
public:
    void paint(QPainter& p, const QRect& r, const QVariant& value, const QColor&,
               const QColor& paper) const override
    {
        if (paper.isValid())
            p.fillRect(r, paper);
        const QString name = value.toString();
        // The analysis icon is the starting value, so the last branch only has to turn away other
        // names. An empty cell leaves there with just its background painted.
        MyImages::Index i = MyImages::analysis;
        if (name == QLatin1String("action"))
            i = MyImages::action;
        else if (name == QLatin1String("actionDone"))
            i = MyImages::actionDone;
        else if (name != QLatin1String("analysis"))
            return;
        // The icon is drawn at whole multiples of 16 pixels, but at least one pixel inside the row
        // at top and bottom. A row of 20 gives min(18, 16) = 16, one of 40 gives min(38, 32) = 32,
        // and a low one of 14 gives min(12, 16) = 12.
        const int side = std::min(r.height() - 2, 16 * std::max(1, r.height() / 20));
        const QRect box(r.x() + (r.width() - side) / 2, r.y() + (r.height() - side) / 2, side,
                        side);
        MyImages::icon(i).paint(&p, box);
    }
};

// The text column: the line with the words in bold on a highlight.
class MarkedDisplay : public GridDisplay {
public:
    void paint(QPainter& p, const QRect& r, const QVariant& value, const QColor& ink,
               const QColor& paper) const override
    {
        if (paper.isValid())
            p.fillRect(r, paper);
        const MarkedLine line = value.value<MarkedLine>();
        p.save();
        // A line longer than the column would otherwise be painted over the neighbouring cells.
        // The restore() at the end undoes the clip together with the font and pen.
        p.setClipRect(r);
        QFont plain = p.font();
        QFont bold = plain;
        bold.setBold(true);
        int x = r.x() + textMargin;
        int at = 0;
        // Draws the characters from `from` up to, but not including, `to` and moves x on by their
        // width in the font used, since bold and plain text differ in width. An empty stretch
        // draws nothing, so a mark at the line's start or right after another needs no special
        // case.
        auto run = [&](int from, int to, bool marked) {
            if (to <= from)
                return;
            const QString piece = line.text.mid(from, to - from).replace(QLatin1Char('\t'), ' ');
            p.setFont(marked ? bold : plain);
            const int w = p.fontMetrics().horizontalAdvance(piece);
            if (marked)
                p.fillRect(QRect(x, r.y() + 1, w, r.height() - 2), QColor(255, 230, 120));
            p.setPen(marked ? QColor(Qt::black) : ink);
            p.drawText(QRect(x, r.y(), w + 1, r.height()), Qt::AlignLeft | Qt::AlignVCenter, piece);
            x += w;
        };
        // This relies on the marks being in order and not overlapping. For "fix fuse" with the
        // mark (4, 4), the runs are 0 to 4 plain and 4 to 8 marked, and the closing run from 8 to
        // 8 draws nothing.
        for (const auto& m : line.marks) {
            run(at, m.first, false);
            run(m.first, m.first + m.second, true);
            at = m.first + m.second;
        }
        run(at, int(line.text.size()), false);
        p.restore();
    }
};

// The table is handed the addresses of these two for its cells, so they must outlive every window.
// They hold no state, which lets all rows share them.
const KindDisplay kindDisplay;
const MarkedDisplay markedDisplay;

// A row's identity across searches: what was found, where, and for which board.
QString rowKey(NoteKind kind, RecordId id, const NoteBoard& b)
{
    return QStringLiteral("%1:%2:%3").arg(int(kind)).arg(id).arg(b.id);
}

} // namespace

SearchNotesDlg::SearchNotesDlg()
{
    static const bool registered = QMetaType::registerConverter<MarkedLine, QString>(
        [](const MarkedLine& m) { return m.text; });
    (void)registered;

    applyLayout(816, 400);
    setTitle(tr("Search notes"));
    closeButton(BTN_Close);
    pool_.setMaxThreadCount(1);

    TAB_results->addKey();
    TAB_results->addIndex(); // the board's ID
    TAB_results->addColumn(tr("PCB"));
    TAB_results->addColumn(tr("Tag"));
    TAB_results->addColumn(tr("Date"));
    TAB_results->addColumn(tr("Kind"));
    TAB_results->addColumn(tr("Text"));
    TAB_results->setColumnWidths(QStringLiteral("168 60 164 36 372"));
    TAB_results->setWhenDoubleClick([this] { EditPcb(); });
    TAB_results->setWhenEnter([this] { EditPcb(); });

    DL_Game->add(0, tr("All"));
    Sql games;
    if (games.execute(EditorLists::games(games.dialect()))) {
        while (games.fetch())
            DL_Game->add(games[GameColumn::Id], games[GameColumn::MakerName].toString() +
                                                    QStringLiteral(" - ") +
                                                    games[GameColumn::GameName].toString());
    }
    if (games.failed())
        reportFailure(tr("Can't read the games."), DbStep::Read, games.error());
    DL_Game->setValue(0);

    typing_.setSingleShot(true);
    typing_.setInterval(typingPauseMs);
    connect(&typing_, &QTimer::timeout, this, &SearchNotesDlg::Search);
    connect(ES_Search, &QLineEdit::textChanged, this, [this] { typing_.start(); });
    connect(DL_Game, &DropList::picked, this, &SearchNotesDlg::Search);
    connect(O_OpenOnly, &QCheckBox::toggled, this, &SearchNotesDlg::Search);

    startLoad();
    ES_Search->setFocus();
}

SearchNotesDlg::~SearchNotesDlg()
{
    if (cancel_)
        cancel_->store(true);
    if (loadCancel_)
        loadCancel_->store(true);
    pool_.waitForDone();
}

void SearchNotesDlg::startLoad()
{
    // The version first: a write that comes while the texts are read is seen at the next search.
    dataVersion_ = notesVersion();
    if (loadCancel_)
        loadCancel_->store(true);
    loadCancel_ = std::make_shared<std::atomic<bool>>(false);
    const int generation = ++loads_;
    loading_ = true;
    if (!busy_)
        busy_ = std::make_unique<BusyCursor>();
    L_Count->setText(tr("Reading notes…"));
    Session* session = Session::defaultSession();
    // On a file the texts are read through a connection of the worker's own; a server's
    // session (or a file that cannot be opened twice) reads them in the window's thread, once
    // the window is shown.
    auto readHere = [this, generation, session] {
        auto index = std::make_shared<NoteIndex>();
        SqlError error;
        const bool ok = index->load(session, &error);
        loadDone(generation, std::move(index), ok, error);
    };
    if (!session || Session::dialectOf(session).isServer() || session->path().isEmpty()) {
        QTimer::singleShot(0, this, readHere);
        return;
    }
    pool_.start([this, generation, readHere, path = session->path(), cancel = loadCancel_] {
        Session own;
        if (!own.open(path)) {
            QMetaObject::invokeMethod(this, readHere, Qt::QueuedConnection);
            return;
        }
        auto index = std::make_shared<NoteIndex>();
        SqlError error;
        const bool ok = index->load(&own, &error, cancel.get());
        if (cancel->load())
            return;
        // The window waits for this task before it goes, so it is still there.
        QMetaObject::invokeMethod(
            this,
            [this, generation, index = std::move(index), ok, error]() mutable {
                loadDone(generation, std::move(index), ok, error);
            },
            Qt::QueuedConnection);
    });
}

void SearchNotesDlg::loadDone(int generation, std::shared_ptr<const NoteIndex> index, bool ok,
                              const SqlError& error)
{
    if (generation != loads_)
        return; // a newer read is on its way
    index_ = std::move(index);
    loading_ = false;
    busy_.reset();
    if (!ok) {
        reportFailure(tr("Can't read the notes."), DbStep::Read, error);
        dataVersion_.clear();
    }
    if (searchWanted_) {
        searchWanted_ = false;
        runSearch();
    } else {
        L_Count->setText(tr("Type the words to look for."));
    }
}

// What tells that the notes changed: on a file the count SQLite raises whenever another
// connection commits to it, on a server a digest of the notes' tables. Null when unknown.
QString SearchNotesDlg::notesVersion()
{
    SqlCursor c;
    if (!Session::dialectOf(c.session()).isServer()) {
        if (c.prepare(QStringLiteral("pragma data_version")) && c.step())
            return QString::number(c.int64(0));
        return QString();
    }
    if (!c.prepare(SearchPgSql::notesDigest) || !c.step())
        return QString();
    QString version(u'|');
    for (int i = 0; i < c.columnCount(); ++i)
        version += c.text(i) + u'|';
    return version;
}

void SearchNotesDlg::Search()
{
    typing_.stop();
    if (cancel_)
        cancel_->store(true);
    // Another program may have written since the texts were read (our own writes go through the
    // editor, after which everything is read again anyway).
    if (!loading_ && (dataVersion_.isNull() || notesVersion() != dataVersion_))
        startLoad();
    if (loading_) {
        searchWanted_ = true; // once the texts are in
        return;
    }
    runSearch();
}

void SearchNotesDlg::runSearch()
{
    const int generation = ++started_;
    std::vector<std::string> words = searchWords(ES_Search->text());
    NoteFilter filter;
    filter.gameId = DL_Game->value().toLongLong();
    filter.openActionsOnly = O_OpenOnly->isChecked();
    cancel_ = std::make_shared<std::atomic<bool>>(false);
    pool_.start([this, generation, index = index_, cancel = cancel_, words, filter] {
        std::vector<NoteHit> found = searchNotes(*index, words, filter, cancel.get());
        if (cancel->load())
            return;
        // The window waits for this task before it goes, so it is still there.
        QMetaObject::invokeMethod(
            this,
            [this, generation, index, found = std::move(found), words]() mutable {
                showResults(generation, *index, std::move(found), std::move(words));
            },
            Qt::QueuedConnection);
    });
}

// `index` is the one searched: the window's may have been read again meanwhile.
void SearchNotesDlg::showResults(int generation, const NoteIndex& index,
                                 std::vector<NoteHit> found, std::vector<std::string> words)
{
    if (generation != started_)
        return; // a newer search is on its way
    shown_ = generation;
    QVariant keep = keepKey_;
    if (keep.isNull() && TAB_results->cursor() >= 0)
        keep = TAB_results->key(TAB_results->cursor());
    keepKey_ = QVariant();

    std::vector<QVariantList> rows;
    rows.reserve(found.size());
    for (const NoteHit& hit : found) {
        const NoteBoard& b = index.boards[size_t(hit.board)];
        const NoteGame& g = index.games[size_t(b.game)];
        const QString board = g.maker.isEmpty() || g.game.isEmpty()
                                  ? g.maker + g.game
                                  : g.maker + QStringLiteral(" - ") + g.game;
        const char* icon = iconName(hit.kind);
        const qint64 stamp = index.stamp(hit);
        rows.push_back({rowKey(hit.kind, index.id(hit), b), b.id,
                        QVariant::fromValue(AttrText(board, b.ink, b.paper)), index.tag(b),
                        stamp ? QVariant(stampDateTime(stamp)) : QVariant(),
                        icon ? QVariant(QString::fromLatin1(icon)) : QVariant(),
                        QVariant::fromValue(matchingLine(index.text(hit), words))});
    }
    TAB_results->clear();
    TAB_results->addRows(std::move(rows));
    for (int r = 0; r < TAB_results->count(); ++r) {
        TAB_results->setCellDisplay(r, KindCol, &kindDisplay);
        TAB_results->setCellDisplay(r, TextCol, &markedDisplay);
    }
    if (words.empty())
        L_Count->setText(tr("Type the words to look for."));
    else
        L_Count->setText(found.size() == 1 ? tr("1 match")
                                           : tr("%n matches", nullptr, int(found.size())));
    if (!keep.isNull()) {
        const int row = TAB_results->find(keep);
        if (row >= 0)
            TAB_results->setCursor(row);
    }
}

void SearchNotesDlg::EditPcb()
{
    const int row = TAB_results->cursor();
    if (row < 0)
        return;
    keepKey_ = TAB_results->key(row);
    const RecordId id = TAB_results->get(row, 1).toLongLong();
    {
        PcbDlg dlg;
        dlg.RunEdit(id);
    }
    // The editor's tree writes at once, whatever became of its OK: read everything again.
    startLoad();
    Search();
}
