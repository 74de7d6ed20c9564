// The tuning chart on its own, fed with the check's results: its scale
// depends on what it shows, never on what it showed before, and the
// markers stay inside the plot.

#include "tuning/tuning_chart.h"

#include <QApplication>
#include <QChart>
#include <QLineSeries>
#include <QGraphicsLayout>
#include <QLegend>
#include <QScatterSeries>
#include <QTest>
#include <QValueAxis>

#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

using In = TuningInput;

// A 10 cm x 1000-turn secondary under a 30 x 7.5 cm toroid, a solenoid
// primary of 30 cm with `turns` turns at 1.2 cm, tapped at its last turn
// unless a tap is given.
TuningInputs CoilInputs(double turns, std::optional<double> tap = std::nullopt,
                        double bankPf = 28571.4285714286) {
    TuningInputs in;
    in.topLoad = TopLoadShape::Toroid;
    in.primary = PrimaryShape::Solenoid;
    in[In::SecondaryDiameter] = 10.0;
    in[In::WindingHeight] = 36.2;
    in[In::SecondaryTurns] = 1000.0;
    in[In::ToroidOuter] = 30.0;
    in[In::ToroidTube] = 7.5;
    in[In::SolenoidDiameter] = 30.0;
    in[In::SolenoidTurns] = turns;
    in[In::SolenoidPitch] = 1.2;
    in[In::PrimaryTap] = tap;
    in[In::BankCapacitance] = bankPf;
    return in;
}
TuningResults Coil(double turns, std::optional<double> tap = std::nullopt,
                   double bankPf = 28571.4285714286) {
    return CheckTuning(CoilInputs(turns, tap, bankPf));
}

struct Range {
    double min, max;
    int ticks;
    bool operator==(const Range&) const = default;
};
void PrintTo(const Range& r, std::ostream* out) {
    *out << r.min << ".." << r.max << " in " << r.ticks << " ticks";
}
Range Of(const QValueAxis* axis) {
    return {axis->min(), axis->max(), axis->tickCount()};
}

class TuningChartTest : public testing::GuiTest {};

// A chart typed into turn by turn ("1", "15", back to "1", then "15") draws
// the same scales as one that is handed the final figures at once, as the
// window does after a design is opened.
TEST_F(TuningChartTest, TheScaleDependsOnlyOnWhatIsShown) {
    for (const std::vector<double>& typed :
         {std::vector<double>{1, 15}, {1, 15, 1, 15}, {150, 15}, {2, 20, 2, 15}, {15, 12, 15}}) {
        TuningChart typedInto(nullptr);
        for (double turns : typed) typedInto.showResults(Coil(turns));
        TuningChart opened(nullptr);
        opened.showResults(Coil(typed.back()));
        std::string history;
        for (double turns : typed) history += std::to_string(turns) + " ";
        EXPECT_EQ(Of(typedInto.turnsAxis()), Of(opened.turnsAxis())) << history;
        EXPECT_EQ(Of(typedInto.frequencyAxis()), Of(opened.frequencyAxis())) << history;
    }
}

// The tap marker at the primary's last turn is drawn whole, at the window's
// sizes and at the report's, for turn counts whose scale ends near them.
TEST_F(TuningChartTest, TheTapMarkerAtTheLastTurnLiesInsideThePlot) {
    for (const QSize size : {QSize(320, 220), QSize(600, 360), QSize(900, 500)}) {
        for (double turns : {5.0, 10.0, 12.0, 15.0, 19.5, 20.0, 40.0, 100.0}) {
            TuningChart chart(nullptr);
            chart.setAttribute(Qt::WA_DontShowOnScreen);
            chart.resize(size);
            chart.show();
            const TuningResults r = Coil(turns);
            ASSERT_TRUE(r.tapTurns && r.primaryKHz) << turns;
            chart.showResults(r);
            chart.chart()->layout()->activate();
            const QScatterSeries* tap = chart.tapSeries();
            ASSERT_EQ(tap->count(), 1);
            EXPECT_DOUBLE_EQ(tap->at(0).x(), turns);
            const QPointF centre =
                chart.chart()->mapToPosition(tap->at(0), const_cast<QScatterSeries*>(tap));
            const double half = tap->markerSize() / 2 + tap->pen().widthF();
            const QRectF marker(centre - QPointF(half, half), centre + QPointF(half, half));
            EXPECT_TRUE(chart.chart()->plotArea().contains(marker))
                << turns << " turns at " << size.width() << " × " << size.height()
                << ": the plot ends at " << chart.chart()->plotArea().right() << ", the marker at "
                << marker.right();
        }
    }
}

int Apart(const QColor& a, const QColor& b) {
    return std::abs(a.red() - b.red()) + std::abs(a.green() - b.green()) + std::abs(a.blue() - b.blue());
}

// Every series the legend can name has a colour of its own, and a tap right
// on the tuning point is drawn over it: the tap's colour at its centre, the
// tuning point's round it.
TEST_F(TuningChartTest, EverySeriesHasItsOwnColourAndTheTapShowsOnTheTuningPoint) {
    TuningChart chart(nullptr);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(600, 360);
    chart.show();
    const std::optional<double> tuningTurns = Coil(15.0).tuningTurns;
    ASSERT_TRUE(tuningTurns);
    TuningInputs in = CoilInputs(15.0, tuningTurns);
    in[In::SparkLength] = 90.0;
    chart.showResults(CheckTuning(in));
    const std::vector<std::pair<const char*, QColor>> colours = {
        {"primary", chart.primarySeries()->pen().color()},
        {"secondary", chart.secondarySeries()->pen().color()},
        {"tuning point", chart.tuningSeries()->color()},
        {"tap", chart.tapSeries()->color()},
        {"running", chart.runningSeries()->color()}};
    for (std::size_t i = 0; i < colours.size(); ++i) {
        for (std::size_t j = i + 1; j < colours.size(); ++j) {
            EXPECT_GT(Apart(colours[i].second, colours[j].second), 120)
                << colours[i].first << " and " << colours[j].first << " look alike";
        }
    }
    // Each of them drawn, the tap where the tuning point is.
    for (const QXYSeries* series : {static_cast<const QXYSeries*>(chart.primarySeries()), static_cast<const QXYSeries*>(chart.secondarySeries()),
                                    static_cast<const QXYSeries*>(chart.tuningSeries()), static_cast<const QXYSeries*>(chart.tapSeries()),
                                    static_cast<const QXYSeries*>(chart.runningSeries())}) {
        EXPECT_GT(series->count(), 0) << series->name().toStdString();
    }
    ASSERT_EQ(chart.tapSeries()->count(), 1);
    ASSERT_EQ(chart.tuningSeries()->count(), 1);
    EXPECT_NEAR(chart.tapSeries()->at(0).x(), chart.tuningSeries()->at(0).x(), 1e-9);
    EXPECT_NEAR(chart.tapSeries()->at(0).y(), chart.tuningSeries()->at(0).y(), 0.02 * chart.tuningSeries()->at(0).y());

    chart.chart()->layout()->activate();
    const QImage picture = chart.grab().toImage();
    auto* tap = const_cast<QScatterSeries*>(chart.tapSeries());
    const QPointF inChart = chart.chart()->mapToPosition(tap->at(0), tap);
    const QPoint centre = chart.mapFromScene(chart.chart()->mapToScene(inChart));
    EXPECT_LT(Apart(picture.pixelColor(centre), tap->color()), 40)
        << "at the tap's centre: " << picture.pixelColor(centre).name().toStdString();
    // Out on the diagonals the tap's diamond ends and the tuning point's
    // disc shows.
    for (const QPoint step : {QPoint(4, 4), QPoint(-4, 4), QPoint(4, -4), QPoint(-4, -4)}) {
        EXPECT_LT(Apart(picture.pixelColor(centre + step), chart.tuningSeries()->color()), 40)
            << "beside the tap: " << picture.pixelColor(centre + step).name().toStdString();
    }
}

}  // namespace
}  // namespace vantrelo
