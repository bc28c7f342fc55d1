/*
 * Draws a window of four bar charts and a line of three figures from one CollectionFigures value.
 * The constructor builds the views and buttons and ends with LoadFigures(), which reads the
 * figures as of today_ into figures_ and puts a new chart into each view. The draw methods take
 * their numbers from figures_ and share attachAxes() for the scales. A click on a state's bar goes
 * through OpenState(), which runs the board list and then LoadFigures() again, so the bars and
 * figures_.states have to keep one order. SaveChart() works on the view alone and reads nothing.
 */
#include "statistics/StatisticsDlg.h"

#include "inventory/PcbsDlg.h"
#include "widgets/AttrText.h"
#include "widgets/BusyCursor.h"
#include "widgets/DatabaseErrorDlg.h"
#include "widgets/Prompts.h"

#include <QApplication>
#include <QBarCategoryAxis>
#include <QBarSeries>
#include <QBarSet>
#include <QChart>
#include <QChartView>
#include <QDir>
#include <QFileDialog>
#include <QFontMetrics>
#include <QGridLayout>
#include <QHBoxLayout>
#include <QHorizontalBarSeries>
#include <QLabel>
#include <QPushButton>
#include <QStackedBarSeries>
#include <QValueAxis>
#include <QVBoxLayout>

#include <algorithm>
#include <cmath>

namespace {

// A value axis from 0 with whole-number steps of 1, 2 or 5 times a power of ten.
QValueAxis* countAxis(qint64 top, const QFont& font)
{
    // The factors 2, 2.5 and 2 repeat, which gives the steps 1, 2, 5, 10, 20, 50 and so on, until
    // top is at most six steps high. For a top of 37 the quotients are 37, 18.5, 7.4 and 3.7, so
    // the step is 10.
    double step = 1;
    for (int k = 0; top / step > 6; ++k)
        step *= k % 3 == 1 ? 2.5 : 2;
    auto* axis = new QValueAxis;
    axis->setLabelFormat(QStringLiteral("%d"));
    // Dynamic ticks start at the anchor and follow the interval, so they fall on 0, 10, 20 and not
    // on fractions of the range.
    axis->setTickType(QValueAxis::TicksDynamic);
    axis->setTickAnchor(0);
    axis->setTickInterval(step);
    // The end is the first whole step at or above top: 40 for a top of 37 and a step of 10. With a
    // top of 0 the product is 0, and step then keeps the range from being empty.
    axis->setRange(0, std::max(step, std::ceil(double(top) / step) * step));
    axis->setLabelsFont(font);
    return axis;
}

QBarCategoryAxis* categoryAxis(const QStringList& names, const QFont& font)
{
    auto* axis = new QBarCategoryAxis;
    axis->append(names);
    axis->setLabelsFont(font);
    return axis;
}

QString withCount(const QString& label, qint64 count)
{
    return QStringLiteral("%1 (%2)").arg(label).arg(count);
}

} // namespace

StatisticsDlg::StatisticsDlg(const QDate& today) : today_(today)
{
    setTitle(tr("Statistics"));

    L_Figures = new QLabel(this);
    L_Figures->setTextInteractionFlags(Qt::TextSelectableByMouse);
    auto makeView = [this] {
        auto* view = new QChartView(new QChart, this);
        view->setRenderHint(QPainter::Antialiasing);
        // The charts take no keyboard focus, so Tab goes past them to the buttons.
        view->setFocusPolicy(Qt::NoFocus);
        view->setFrameShape(QFrame::NoFrame);
        return view;
    };
    CH_States = makeView();
    CH_Types = makeView();
    CH_Makers = makeView();
    CH_Months = makeView();
    BTN_SaveStates = new QPushButton(tr("Save as PNG…"), this);
    BTN_SaveTypes = new QPushButton(tr("Save as PNG…"), this);
    BTN_SaveMakers = new QPushButton(tr("Save as PNG…"), this);
    BTN_SaveMonths = new QPushButton(tr("Save as PNG…"), this);
    BTN_Close = new QPushButton(tr("Close"), this);

    // The states across the top, the types and the months below them, the manufacturers down
    // the right-hand side (fifteen names need the height).
    auto* grid = new QGridLayout;
    // Each line ties a view to its button, file name, title and place in the grid: row, column,
    // then the rows and columns it spans. QT_TR_NOOP only marks the title for translation;
    // tr(c.chart) below looks it up. The file name stays untranslated.
    const struct {
        QChartView* view;
        QPushButton* save;
        const char* file;
        const char* chart;
        int row, column, rows, columns;
    } cells[] = {
        {CH_States, BTN_SaveStates, "boards-by-state.png", QT_TR_NOOP("Boards by state"), 0, 0, 1, 2},
        {CH_Types, BTN_SaveTypes, "boards-by-type.png", QT_TR_NOOP("Boards by type"), 1, 0, 1, 1},
        {CH_Makers, BTN_SaveMakers, "boards-by-manufacturer.png", QT_TR_NOOP("Manufacturers"), 0,
         2, 2, 1},
        {CH_Months, BTN_SaveMonths, "entries-per-month.png", QT_TR_NOOP("Entries per month"), 1,
         1, 1, 1}};
    for (const auto& c : cells) {
        auto* cell = new QVBoxLayout;
        cell->addWidget(c.view, 1);
        cell->addWidget(c.save, 0, Qt::AlignRight);
        grid->addLayout(cell, c.row, c.column, c.rows, c.columns);
        // The four buttons read alike; a screen reader also tells which chart each one saves.
        c.save->setAccessibleName(tr("%1 (%2)", "a button's caption and the chart it saves")
                                      .arg(c.save->text(), tr(c.chart)));
        // The click comes after cells has gone with the constructor, so the lambda takes copies of
        // the name and the pointer.
        const QString file = QLatin1String(c.file);
        QChartView* view = c.view;
        connect(c.save, &QPushButton::clicked, this, [this, view, file] { SaveChart(view, file); });
    }
    grid->setColumnStretch(0, 3);
    grid->setColumnStretch(1, 4);
    grid->setColumnStretch(2, 4);
    auto* bottom = new QHBoxLayout;
    bottom->addStretch();
    bottom->addWidget(BTN_Close);
    auto* all = new QVBoxLayout(this);
    all->addWidget(L_Figures);
    all->addLayout(grid, 1);
    all->addLayout(bottom);
    closeButton(BTN_Close);

    applyLayout(960, 640);
    // Comes last, as it writes to the label and the views made above. The window is not visible
    // yet, which is how LoadFigures() tells this first read from a later one.
    LoadFigures();
}

void StatisticsDlg::LoadFigures()
{
    BusyCursor busy;
    Session* s = Session::defaultSession();
    QString failed;
    SqlResult read;
    // Without a session nothing is read, and the window takes the same path as after a failed
    // read.
    readFailed_ = !s || !readCollectionFigures(today_, figures_, &failed, &read);

    if (readFailed_)
        L_Figures->setText(tr("Can't read %1.").arg(failed));
    else
        L_Figures->setText(
            tr("Boards: %1     Open actions: %2     Not tested for more than a year, or never: %3")
                .arg(figures_.boards)
                .arg(figures_.openActions)
                .arg(figures_.untested));

    // Member pointers let one loop build the four charts alike. A draw method runs only when the
    // read succeeded and there is at least one board; otherwise the title alone tells what is the
    // matter.
    const struct {
        QChartView* view;
        void (StatisticsDlg::*draw)(QChart*);
    } charts[] = {{CH_States, &StatisticsDlg::drawStates},
                  {CH_Types, &StatisticsDlg::drawTypes},
                  {CH_Makers, &StatisticsDlg::drawMakers},
                  {CH_Months, &StatisticsDlg::drawMonths}};
    for (const auto& c : charts) {
        auto* chart = new QChart;
        chart->setMargins(QMargins(4, 4, 4, 4));
        chart->setBackgroundRoundness(0);
        chart->setTitleFont(font());
        chart->legend()->setFont(font());
        // Off unless a draw method turns it on: drawNamedBars() and drawMonths() do, the charts
        // with a single set do not.
        chart->legend()->setVisible(false);
        if (readFailed_)
            chart->setTitle(tr("Can't read the figures."));
        else if (figures_.boards == 0)
            chart->setTitle(tr("No boards yet"));
        else
            (this->*c.draw)(chart);
        // setChart() gives the previous chart back to the caller, so it is fetched first and
        // deleted here; otherwise each refresh would leave four charts behind.
        QChart* old = c.view->chart();
        c.view->setChart(chart);
        delete old;
    }

    if (readFailed_) {
        // busy lives until the end of the function, so it is ended by hand before the failure is
        // reported.
        busy.end();
        reportFailure(tr("Can't read %1.").arg(failed), DbStep::Read, read, s);
    } else if (isVisible()) {
        busy.paint(this);
    } else {
        busy.untilPainted(this); // the first open: until the window is on the screen
    }
}

void StatisticsDlg::drawStates(QChart* chart)
{
    chart->setTitle(tr("Boards by state"));
    QList<LabelCount> counts;
    // States with 0 boards are kept: bar i, set i and figures_.states[i] have to be the same
    // state, both for the colours below and for the click.
    for (const StateCount& st : figures_.states)
        counts.append({st.label, st.boards});
    QStackedBarSeries* series = drawNamedBars(chart, counts, Qt::AlignRight);
    const QColor defaultInk = palette().color(QPalette::WindowText);
    const QColor defaultPaper = palette().color(QPalette::Highlight);
    for (int i = 0; i < figures_.states.size(); ++i) {
        const StateCount& st = figures_.states[i];
        const QColor ink = colorFromValue(st.ink), paper = colorFromValue(st.paper);
        QBarSet* set = series->barSets().at(i);
        // Paper fills the bar and ink outlines it. Each falls back to the palette on its own when
        // its value gives no valid colour.
        set->setColor(paper.isValid() ? paper : defaultPaper);
        set->setBorderColor(ink.isValid() ? ink : defaultInk);
    }
    // The index that clicked() passes is the bar's category, and category i is state i.
    connect(series, &QStackedBarSeries::clicked, this, [this](int index) { OpenState(index); });
}

void StatisticsDlg::drawTypes(QChart* chart)
{
    chart->setTitle(tr("Boards by type"));
    // Across, with the names on the left: under the bars each name would have only its bar's
    // width. The axis runs upwards, so the first type comes last, at the top.
    const QList<LabelCount> upwards(figures_.types.crbegin(), figures_.types.crend());
    drawLabelCounts(chart, new QHorizontalBarSeries, upwards);
}

QStackedBarSeries* StatisticsDlg::drawNamedBars(QChart* chart, const QList<LabelCount>& counts,
                                                Qt::Alignment legend)
{
    // One set per bar, holding only that bar, so that each has a colour and a legend line of
    // its own; stacked, the bars keep their full width. The names would not fit under the bars:
    // the legend tells each one with its count.
    auto* series = new QStackedBarSeries;
    QStringList names;
    qint64 top = 0;
    for (int i = 0; i < counts.size(); ++i) {
        // Categories must differ; another program may have given two rows one label.
        QString name = withCount(counts[i].label, counts[i].boards);
        // U+200B has no width, so the names look alike but compare as different; a third equal row
        // gets two of them. The category axis leaves out a name it already has and would end up
        // with fewer categories than bars.
        while (names.contains(name))
            name += QChar(0x200B);
        names << name;
        top = std::max(top, counts[i].boards);
        // With counts 3, 5 and 2 the sets are (3, 0, 0), (0, 5, 0) and (0, 0, 2). The zeros keep
        // each bar above its own category and add nothing to the stack.
        auto* set = new QBarSet(name);
        for (int j = 0; j < counts.size(); ++j)
            *set << (i == j ? double(counts[i].boards) : 0.0);
        series->append(set);
    }
    attachAxes(chart, series, names, top, 0);
    chart->axes(Qt::Horizontal).first()->setLabelsVisible(false);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(legend);
    // The legend takes the width of its longest line (the marker and its spacing are about two
    // letters high), where the chart would otherwise shorten the names.
    if (legend & (Qt::AlignLeft | Qt::AlignRight)) {
        const QFontMetrics fm(chart->legend()->font());
        int widest = 0;
        for (const QString& name : std::as_const(names))
            widest = std::max(widest, fm.horizontalAdvance(name));
        // A name 120 pixels wide in a font 16 pixels high asks for 120 + 3 * 16 = 168 pixels.
        chart->legend()->setMinimumWidth(widest + 3 * fm.height());
    }
    return series;
}

void StatisticsDlg::drawMakers(QChart* chart)
{
    chart->setTitle(tr("The %1 manufacturers with most boards").arg(CollectionFigures::MakerCount));
    // The axis runs upwards: the manufacturer with most boards comes last, at the top.
    const QList<LabelCount> upwards(figures_.makers.crbegin(), figures_.makers.crend());
    drawLabelCounts(chart, new QHorizontalBarSeries, upwards);
}

void StatisticsDlg::drawLabelCounts(QChart* chart, QAbstractBarSeries* series,
                                    const QList<LabelCount>& counts)
{
    // One set for all the bars gives them one colour. The order of counts becomes the order along
    // the axis, so a caller who wants the first label at the top passes the list reversed.
    auto* set = new QBarSet(tr("Boards"));
    QStringList names;
    qint64 top = 0;
    for (const LabelCount& c : counts) {
        names << c.label;
        *set << double(c.boards);
        top = std::max(top, c.boards);
    }
    series->append(set);
    series->setLabelsVisible(true);
    series->setLabelsFormat(QStringLiteral("@value"));
    series->setLabelsPosition(QAbstractBarSeries::LabelsOutsideEnd);
    set->setLabelColor(palette().color(QPalette::WindowText));
    set->setLabelFont(font());
    attachAxes(chart, series, names, top, 0);
}

void StatisticsDlg::attachAxes(QChart* chart, QAbstractBarSeries* series, const QStringList& names,
                               qint64 top, int labelsAngle)
{
    // True for horizontal bars alone; stacked and side-by-side series stand upright and have their
    // names at the bottom.
    const bool across = series->type() == QAbstractSeries::SeriesTypeHorizontalBar;
    // The series has to be on the chart before an axis can be attached to it, and the same holds
    // for the axis. The chart takes ownership of the series and both axes.
    chart->addSeries(series);
    QBarCategoryAxis* categories = categoryAxis(names, font());
    categories->setLabelsAngle(labelsAngle);
    chart->addAxis(categories, across ? Qt::AlignLeft : Qt::AlignBottom);
    series->attachAxis(categories);
    QValueAxis* counts = countAxis(top, font());
    chart->addAxis(counts, across ? Qt::AlignBottom : Qt::AlignLeft);
    series->attachAxis(counts);
}

void StatisticsDlg::drawMonths(QChart* chart)
{
    // first() and last() need at least one month in the list.
    chart->setTitle(tr("Entries per month, %1 to %2")
                        .arg(figures_.months.first().month.toString(QStringLiteral("MM/yyyy")),
                             figures_.months.last().month.toString(QStringLiteral("MM/yyyy"))));
    auto* series = new QBarSeries;
    auto* analyses = new QBarSet(tr("Analyses"));
    auto* actions = new QBarSet(tr("Actions"));
    QStringList names;
    qint64 top = 0;
    for (const MonthCount& m : figures_.months) {
        names << m.month.toString(QStringLiteral("MM/yy"));
        *analyses << double(m.analyses);
        *actions << double(m.actions);
        // The two bars of a month stand side by side, so the scale follows the taller one and not
        // the sum: 7 analyses and 4 actions need 7, which countAxis() rounds up to 8.
        top = std::max({top, m.analyses, m.actions});
    }
    series->append(analyses);
    series->append(actions);
    attachAxes(chart, series, names, top, 0);
    // Twenty-four names do not fit under the bars; the title gives the span.
    chart->axes(Qt::Horizontal).first()->setLabelsVisible(false);
    chart->legend()->setVisible(true);
    chart->legend()->setAlignment(Qt::AlignTop);
}

void StatisticsDlg::OpenState(int index)
{
    if (index < 0 || index >= figures_.states.size())
        return;
    {
        // The inner block destroys the list window before the figures are read again.
        PcbsDlg dlg(figures_.states[index].id);
        dlg.run();
    }
    // The list may have changed boards.
    LoadFigures();
}

void StatisticsDlg::SaveChart(QChartView* view, const QString& name)
{
    QString path = QFileDialog::getSaveFileName(this, tr("Save chart"), QDir::home().filePath(name),
                                                tr("PNG images (*.png)"), nullptr,
                                                QFileDialog::DontUseNativeDialog);
    // An empty path means that the user cancelled.
    if (path.isEmpty())
        return;
    // The test ignores case: chart.PNG stays as it is, chart becomes chart.png and chart.v2
    // becomes chart.v2.png.
    if (!path.endsWith(QLatin1String(".png"), Qt::CaseInsensitive))
        path += QLatin1String(".png");
    if (!writeChartPng(view, path))
        Exclamation(tr("Can't save the chart as %1.").arg(QDir::toNativeSeparators(path)));
}

bool writeChartPng(QChartView* view, const QString& path)
{
    // Takes the view as it stands in the window, so the picture follows its current size. The
    // format is named here and does not depend on the path's suffix.
    return view->grab().save(path, "PNG");
}
