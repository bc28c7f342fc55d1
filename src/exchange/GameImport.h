#pragma once
// Importing manufacturers and games from the lists collectors already have: the XML machine list
// that arcade emulators print (a <machine> or older <game> element per set) and CSV files of
// "Manufacturer,Game" rows.
//
// An import runs in three steps, so that nothing is written before the user has seen what will
// be: read the file (readGameList), compare it with the database (planImport, which only
// reads), then write the plan in one transaction (applyImport).
//
// The reading is bounded: at most importByteLimit() bytes are read (a pipe's bytes are counted),
// the readers stream the file in chunks and keep of each set only its two names, each pair once.

#include "sql/Session.h"

#include <QList>
#include <QString>
#include <functional>

class QIODevice;

// The most bytes an import reads, 2 GiB: the emulator's whole machine list is about 270 MB.
inline constexpr qint64 kImportByteLimit = qint64(2) * 1024 * 1024 * 1024;
// The most rows a CSV file, and sets a machine list, may have (the header row counts).
inline constexpr int kImportRowLimit = 1'000'000;
// The longest field of a CSV file, and the longest name of a machine list, in bytes of UTF-8.
inline constexpr int kImportFieldLimit = 1024 * 1024;
// The longest single piece of a machine list (a tag, a comment, a text) as written in the file:
// room for a name at the limit above written with character references.
inline constexpr int kImportMarkupLimit = 8 * kImportFieldLimit;

// The byte limit in force: kImportByteLimit unless a test lowered it.
qint64 importByteLimit();
// Lets a test reach the limit with a small file; 0 gives back kImportByteLimit.
void setImportByteLimitForTests(qint64 bytes);

struct ImportedGame {
    QString maker;
    QString game;
    bool clone = false; // a set with a cloneof attribute
    int sets = 1;       // how many sets of the file have these names
};

struct GameListRead {
    QList<ImportedGame> games; // in file order, each (maker, game, clone) once
    int skipped = 0;           // BIOS, device and non-runnable sets, sets without a name
    bool ok = true;
    QString error; // what is wrong with the file, with its line and column when it has them
};

// Reports how far the reading is: the bytes read and the file's size (-1 for a pipe or a device
// whose size is not known); false stops the reading (the result then fails with an empty error).
using ReadProgress = std::function<bool(qint64 bytesRead, qint64 total)>;

// The XML machine list, streamed. The game's name is its <description>, its manufacturer the
// <manufacturer> child; a set without either is skipped.
GameListRead readMachineList(QIODevice& in);
// CSV rows "Manufacturer,Game" (RFC 4180 quoting, UTF-8). A first row "Manufacturer,Game" is a
// header and is not imported; a row with an empty field is skipped.
GameListRead readGameCsv(QIODevice& in);
// Either of the two by the file's content: a file whose first character other than a blank or a
// byte-order mark is "<" is XML. The file may be a pipe: the progress is called while it waits.
GameListRead readGameList(const QString& path, const ReadProgress& progress = {});

struct ImportPlan {
    QStringList newMakers;                   // in file order, each once
    QList<QPair<QString, QString>> newGames; // (manufacturer, game), each once
    int existingGames = 0;                   // games of the file that stand in the database
    int skipped = 0;                         // sets of the file left out (clones included)
};

// Compares the list with the database of the session: a manufacturer exists when a MAKER row
// has its name; a game exists when its manufacturer has a GAME row of the same name. Names are
// compared exactly, as the games window does. Clones count as skipped unless included. When the
// database cannot be read the plan holds nothing new, and `error` (when given) gets the failure.
ImportPlan planImport(const GameListRead& list, bool includeClones, Session* session = nullptr,
                      SqlError* error = nullptr);

// "412 manufacturers and 9,830 games are new; 57 games already exist and are kept; 1,204 sets
// skipped"
QString importSummary(const ImportPlan& plan);

// Reports the rows written so far of the total; false cancels (everything is rolled back).
using WriteProgress = std::function<bool(int done, int total)>;

enum class ImportOutcome { Written, Cancelled, Failed };

// Writes the plan in one transaction: every new manufacturer, then every new game under the
// first manufacturer (lowest ID) of its name. On failure or cancel nothing is kept; *error gets
// the failure (of reading what the database holds, of an insert or of the commit).
ImportOutcome applyImport(const ImportPlan& plan, Session* session = nullptr,
                          const WriteProgress& progress = {}, SqlError* error = nullptr);
