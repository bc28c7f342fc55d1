/*
 * Inserts rows with fixed IDs into four tables, so that tests can refer to them by number, and
 * fails the running test when an insert fails.
 */
#include "Inventory.h"

void addInventoryFixture(TestDb& db)
{
    Session& s = db.session();
    for (const char* sql :
         {"insert into MAKER(ID, MAKER_NAME) values (1, 'Capcom'), (2, 'Atari'), (3, 'SNK')",
          "insert into GAME(ID, MAKER_ID, GAME_NAME) values (1, 1, 'Strider'), "
          "(2, 1, 'Forgotten Worlds'), (3, 2, 'Gauntlet'), (4, 3, 'Metal Slug'), (5, 9, 'Lost')",
          "insert into LOCATION(ID, LABEL) values (1, 'Shelf'), (2, 'Attic')",
          "insert into ORIGIN(ID, NAME, ORIGIN) values (1, 'Bought', 'eBay'), (2, 'Gift', 'Friend')"})
        if (const SqlResult written = s.execute(QLatin1String(sql)); !written)
            QTest::qFail(qPrintable(QStringLiteral("inventory fixture: ") + written.text()),
                         __FILE__, __LINE__);
    // This is reached after a failed insert too, because qFail() records the failure without
    // returning from this function.
    db.keysWritten();
}
