// The entry of the statistics module: the program loads the module on the first "Statistics",
// so that Qt Charts (and the OpenGL libraries it needs) is loaded then and not at every start.
#include "statistics/StatisticsDlg.h"

extern "C" Q_DECL_EXPORT void teskRunStatistics()
{
    StatisticsDlg dlg;
    dlg.run();
}
