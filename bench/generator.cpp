/*
 * Fills a new database file with random but repeatable boards, games, makers and board entries,
 * and can add one more board to an existing file. Rows go through statements that are prepared
 * once and rerun with new values, inside one transaction. One random generator is handed from
 * function to function, so adding, dropping or moving a draw changes the rows that follow it.
 * Reference rows come before the boards, because boards point at them by number and build their
 * fault text from the stored fault kinds.
 */
#include "generator.h"

#include "db/Schema.h"
#include "db/Seed.h"
#include "sql/Session.h"

#include <QDateTime>
#include <QFile>
#include <random>
#include <vector>

namespace {
// A prepared insert reused for every row of one table.
class Inserter {
public:
    Inserter(Session& session, const char* sql) : st_(&session), sql_(QString::fromUtf8(sql)) {}
    Inserter& i(int v) { values_ << v; return *this; }
    // Empty text is bound as null, so the origins written below get a null commentary and not an
    // empty string.
    Inserter& t(const QByteArray& v)
    {
        values_ << (v.isEmpty() ? QVariant() : QVariant(QString::fromUtf8(v)));
        return *this;
    }
    bool run()
    {
        // The first call prepares the statement with its values and steps it; later calls only
        // rerun it. An insert gives no row, so a false step() counts as success unless failed()
        // says otherwise.
        const bool ok = st_.isPrepared() ? st_.rerun(values_)
                                         : st_.prepare(sql_, values_) && (st_.step() || !st_.failed());
        // Emptied after a failed run too, or the next row's values would be appended to this
        // row's.
        values_.clear();
        return ok;
    }

private:
    SqlCursor st_;
    QString sql_;
    // Must be filled in the order of the statement's placeholders; i() and t() append, run() uses
    // them up.
    QVariantList values_;
};

const char* const kWords[] = {"Street", "Fighter", "Dragon", "Star", "Force", "Galaxy", "Metal",
                              "Turbo", "Ninja", "Blaster", "Racer", "Knight", "Thunder", "Legend",
                              "Cyber", "Shadow", "Final", "Super", "Space", "Strike"};

QByteArray words(std::mt19937& rng, int n)
{
    QByteArray out;
    // Both bounds are inclusive, hence the minus one. Words are drawn independently and can repeat
    // within a name.
    std::uniform_int_distribution<int> w(0, int(std::size(kWords)) - 1);
    for (int i = 0; i < n; ++i) {
        if (i)
            out += ' ';
        out += kWords[w(rng)];
    }
    return out;
}

void fillBoardEntries(Inserter& action, std::mt19937& rng, int board, int entries)
{
    // Analyses under the root, each action under an earlier entry of the board's tree. Entries
    // are dated in insertion order, so node numbers are the insertion positions.
    std::uniform_int_distribution<int> coin(0, 1);
    const QDateTime start(QDate(2010, 1, 1), QTime(9, 0));
    for (int e = 0; e < entries; ++e) {
        // Entry 0 has nothing before it to hang from, so it is an analysis without a draw.
        const bool analysis = e == 0 || coin(rng) == 0;
        // Node numbers count from 1, with 0 for the root: an action at e = 3, the board's fourth
        // entry, draws its parent from 1 to 3.
        const int parent = analysis ? 0 : std::uniform_int_distribution<int>(1, e)(rng);
        // An hour per board and a minute per entry: board 2 with e = 3 gives 2010-01-01 11:03:00.
        // The product is taken in 64 bits because board * 3600 leaves the range of an int from
        // about 596,000 boards on.
        const QDateTime when = start.addSecs(qint64(board) * 3600 + e * 60);
        action.i(board)
            .i(parent)
            .t(when.toString(QStringLiteral("yyyy-MM-dd HH:mm:ss")).toUtf8())
            .t(words(rng, 4))
            .t(analysis ? "0" : (coin(rng) ? "1" : "0"))
            .i(analysis ? 0 : 1)
            .run();
    }
}

// The reference rows beyond the seeded ones: fault kinds, manufacturers, games, locations and
// origins.
void writeReferenceRows(Session& db, std::mt19937& rng, const InventorySize& size)
{
    Inserter fault(db, "insert into PCB_FAULT(LABEL) values (?)");
    // 12 kinds add rows 7 to 12; a size of 6 or less adds none.
    for (int f = 7; f <= size.faults; ++f)
        fault.t("Fault kind " + QByteArray::number(f)).run();

    Inserter maker(db, "insert into MAKER(MAKER_NAME) values (?)");
    // The number keeps the names apart, since one word alone gives only 20 different ones.
    for (int m = 1; m <= size.makers; ++m)
        maker.t(words(rng, 1) + " " + QByteArray::number(m)).run();

    Inserter game(db, "insert into GAME(MAKER_ID, GAME_NAME) values (?, ?)");
    // Relies on the makers above being numbered from 1 in insertion order, and needs at least one
    // of them.
    std::uniform_int_distribution<int> anyMaker(1, size.makers);
    for (int g = 1; g <= size.games; ++g)
        game.i(anyMaker(rng)).t(words(rng, 3)).run();

    Inserter location(db, "insert into LOCATION(LABEL) values (?)");
    for (int l = 1; l <= size.locations; ++l)
        location.t("Shelf " + QByteArray::number(l)).run();
    Inserter origin(db, "insert into ORIGIN(NAME, ORIGIN, COMMENTARY) values (?, ?, ?)");
    for (int o = 1; o <= size.origins; ++o)
        origin.t("Seller " + QByteArray::number(o))
            .t("Market " + QByteArray::number(o))
            .t("")
            .run();
}

// The boards, each with its entries; their fault texts name the kinds in label order, as the
// board editor writes them.
void writeBoards(Session& db, std::mt19937& rng, const InventorySize& size)
{
    // As text, "Fault kind 10" sorts before "Fault kind 7", so label order can differ from ID
    // order. The inner block ends the cursor before the inserts start.
    std::vector<int> faultOrder;
    {
        SqlCursor st(&db);
        st.prepare(QStringLiteral("select ID from PCB_FAULT order by LABEL"));
        while (st.step())
            faultOrder.push_back(int(st.int64(0)));
    }

    Inserter board(db, "insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, PCB_FAULT_OPTION, TAG, "
                       "LOCATION_ID, ORIGIN_ID, LAST_TEST_DATE) values (?, ?, ?, ?, ?, ?, ?, ?)");
    Inserter action(db, "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
                        "FINISHED, ACTION_TYPE) values (?, ?, ?, ?, ?, ?)");
    // The entry count runs from 0 to twice the average, so an average of 3 gives 0 to 6 per board.
    std::uniform_int_distribution<int> anyGame(1, size.games), anyType(1, 3), anyState(1, 8),
        anyLocation(0, size.locations), anyOrigin(0, size.origins), tick(0, 5),
        entries(0, 2 * size.entriesPerBoard), day(0, 5000);
    for (int b = 1; b <= size.boards; ++b) {
        QByteArray faults;
        // Each kind is named, ticked or not, with one chance in six of a tick: 3:0;5:1; for two
        // kinds of which the second is ticked.
        for (int f : faultOrder)
            faults += QByteArray::number(f) + ':' + (tick(rng) == 0 ? '1' : '0') + ';';
        board.i(anyGame(rng))
            .i(anyType(rng))
            .i(anyState(rng))
            .t(faults)
            .t("TAG-" + QByteArray::number(b))
            .i(anyLocation(rng))
            .i(anyOrigin(rng))
            .t(QDate(2008, 1, 1).addDays(day(rng)).toString(Qt::ISODate).toUtf8())
            .run();
        // The loop's number stands in for the board's ID, which relies on the boards being
        // numbered from 1 as they are inserted.
        fillBoardEntries(action, rng, b, entries(rng));
    }
}
} // namespace

bool generateInventory(const QString& path, const InventorySize& size, QString* error)
{
    if (QFile::exists(path)) {
        *error = QStringLiteral("%1 exists already").arg(path);
        return false;
    }
    Session session;
    if (const SqlResult opened = session.open(path); !opened) {
        *error = QStringLiteral("cannot create %1: %2").arg(path, opened.text());
        return false;
    }
    // seedDefaults() is given no session, so this one has to be the default before it is called.
    Session::setDefault(&session);
    if (const SqlResult made = upgradeSchema(&session); !made) {
        *error = QStringLiteral("cannot make the tables of %1: %2").arg(path, made.text());
        return false;
    }
    seedDefaults();
    Session& db = session;
    std::mt19937 rng(size.seed);
    if (const SqlResult begun = session.begin(); !begun) {
        *error = begun.text();
        Session::setDefault(nullptr);
        return false;
    }
    writeReferenceRows(db, rng, size);
    writeBoards(db, rng, size);
    const SqlResult committed = session.commit();
    const bool ok = committed.ok();
    if (!ok)
        *error = committed.text();
    Session::setDefault(nullptr);
    return ok;
}

int addBoardWithEntries(const QString& path, int entries, unsigned seed)
{
    Session session;
    if (!session.open(path))
        return 0;
    Session& db = session;
    std::mt19937 rng(seed);
    if (!session.begin())
        return 0;
    int id = 0;
    {
        Inserter board(db, "insert into PCB(GAME_ID, PCB_TYPE_ID, PCB_STATE_ID, LOCATION_ID, "
                           "ORIGIN_ID, TAG) values (1, 1, 1, 0, 0, 'BENCH')");
        board.run();
        // Read before the entries go in, as their inserts would change the last ID.
        id = int(session.lastInsertId());
        Inserter action(db, "insert into PCB_ACTION(PCB_ID, PARENT_ID, ACTION_DATE, COMMENTARY, "
                            "FINISHED, ACTION_TYPE) values (?, ?, ?, ?, ?, ?)");
        fillBoardEntries(action, rng, id, entries);
    }
    return session.commit() ? id : 0;
}
