#pragma once
// The "Statistics" window: the collection at a glance. Boards per state (each bar in its state's
// colours; a click on it opens the board list on that state), per type and per manufacturer, the
// analyses and actions entered per month, and three figures. Each chart can be saved as a PNG.

#include "statistics/CollectionFigures.h"
#include "widgets/TopWindow.h"

#include <QDate>

class QAbstractBarSeries;
class QChart;
class QChartView;
class QLabel;
class QPushButton;
class QStackedBarSeries;

class StatisticsDlg : public TopWindow {
    Q_OBJECT
public:
    // The figures are those of `today` (the year and the months counted back from it).
    explicit StatisticsDlg(const QDate& today = QDate::currentDate());

    // Reads the figures again and redraws every chart.
    void LoadFigures();
    // Opens the board list on the state of the bar at `index`, then reads the figures again.
    void OpenState(int index);
    // Asks for a file and writes the chart there as PNG.
    void SaveChart(QChartView* view, const QString& name);

    const CollectionFigures& figures() const { return figures_; }

    QLabel* L_Figures;
    QChartView* CH_States;
    QChartView* CH_Types;
    QChartView* CH_Makers;
    QChartView* CH_Months;
    QPushButton* BTN_SaveStates;
    QPushButton* BTN_SaveTypes;
    QPushButton* BTN_SaveMakers;
    QPushButton* BTN_SaveMonths;
    QPushButton* BTN_Close;

private:
    void drawStates(QChart* chart);
    void drawTypes(QChart* chart);
    void drawMakers(QChart* chart);
    void drawMonths(QChart* chart);
    // One bar per label in a colour of its own, the labels with their counts in the legend.
    QStackedBarSeries* drawNamedBars(QChart* chart, const QList<LabelCount>& counts,
                                     Qt::Alignment legend);
    // One bar per label, its count written on it.
    void drawLabelCounts(QChart* chart, QAbstractBarSeries* series, const QList<LabelCount>& counts);
    // Puts the series on the chart with an axis of the names and one of counts up to `top`; a
    // horizontal series has the names on the left.
    void attachAxes(QChart* chart, QAbstractBarSeries* series, const QStringList& names, qint64 top,
                    int labelsAngle);

    QDate today_;
    CollectionFigures figures_;
    bool readFailed_ = false;
};

// Writes the chart's picture to the file as PNG; false when the file cannot be written.
bool writeChartPng(QChartView* view, const QString& path);
