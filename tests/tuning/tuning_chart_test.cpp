// The tuning chart on its own, fed with the check's results: its scale
// depends on what it shows, never on what it showed before, and the
// markers stay inside the plot.

#include "tuning/tuning_chart.h"

#include <QApplication>
#include <QChart>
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
TuningResults Coil(double turns, std::optional<double> tap = std::nullopt,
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
    return CheckTuning(in);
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

}  // namespace
}  // namespace vantrelo
