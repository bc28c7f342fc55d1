#pragma once
// Importing manufacturers and games from the lists collectors already have: the XML machine list
// that arcade emulators print (a <machine> or older <game> element per set) and CSV files of
// "Manufacturer,Game" rows.
//
// An import runs in three steps, so that nothing is written before the user has seen what will
// be: read the file (readGameList), compare it with the database (planImport, which only
// reads), then write the plan in one transaction (applyImport).

#include "toolkit/Session.h"

#include <QList>
#include <QString>
#include <functional>

class QIODevice;

struct ImportedGame {
    QString maker;
    QString game;
    bool clone = false; // a set with a cloneof attribute
};

struct GameListRead {
    QList<ImportedGame> games; // in file order; doubles are left to the plan
    int skipped = 0;           // BIOS, device and non-runnable sets, sets without a name
    bool ok = true;
    QString error; // what is wrong with the file, with its line and column when it has them
};

// Reports how far the reading is, in bytes; false stops the reading (the result then fails
// with an empty error).
using ReadProgress = std::function<bool(qint64 bytesRead)>;

// The XML machine list, streamed. The game's name is its <description>, its manufacturer the
// <manufacturer> child; a set without either is skipped.
GameListRead readMachineList(QIODevice& in, const ReadProgress& progress = {});
// CSV rows "Manufacturer,Game" (RFC 4180 quoting, UTF-8). A first row "Manufacturer,Game" is a
// header and is not imported; a row with an empty field is skipped.
GameListRead readGameCsv(QIODevice& in);
// Either of the two by the file's content: a file whose first character other than a blank or a
// byte-order mark is "<" is XML.
GameListRead readGameList(const QString& path, const ReadProgress& progress = {});

struct ImportPlan {
    QStringList newMakers;                   // in file order, each once
    QList<QPair<QString, QString>> newGames; // (manufacturer, game), each once
    int existingGames = 0;                   // games of the file that stand in the database
    int skipped = 0;                         // sets of the file left out (clones included)
};

// Compares the list with the database of the session: a manufacturer exists when a MAKER row
// has its name; a game exists when its manufacturer has a GAME row of the same name. Names are
// compared exactly, as the games window does. Clones count as skipped unless included.
ImportPlan planImport(const GameListRead& list, bool includeClones, Session* session = nullptr);

// "412 manufacturers and 9,830 games are new; 57 games already exist and are kept; 1,204 sets
// skipped"
QString importSummary(const ImportPlan& plan);

// Reports the rows written so far of the total; false cancels (everything is rolled back).
using WriteProgress = std::function<bool(int done, int total)>;

enum class ImportOutcome { Written, Cancelled, Failed };

// Writes the plan in one transaction: every new manufacturer, then every new game under the
// first manufacturer (lowest ID) of its name. On failure or cancel nothing is kept; *error gets
// the database's message on failure.
ImportOutcome applyImport(const ImportPlan& plan, Session* session = nullptr,
                          const WriteProgress& progress = {}, QString* error = nullptr);
