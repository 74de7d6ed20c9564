// The operation window shows what its estimate works out, on a table of
// coils a user types: a static gap on an LTR bank, a synchronous rotary on
// a pole transformer, an asynchronous rotary, each quench, the conductors
// and the leads; and with the tuning window's coil, the stress along the
// winding and the clearances, following that window's edits.
#include <QStackedWidget>

#include "forms/length_units.h"
#include "operation/charging_cycle.h"
#include "operation_window_fixture.h"
#include "tuning/tuning_check.h"

namespace vantrelo::testing {
namespace {

using F = OperationFigure;
using In = OperationInput;

struct Case {
    const char* name;
    int gap, quench, conductor;                     // the buttons chosen
    std::vector<std::pair<In, const char*>> boxes;  // typed over the LTR coil
};

TEST_F(OperationWindowTest, ShowsWhatItsEstimateWorksOut) {
    const Case cases[] = {
        {"a static gap on an LTR bank", 0, 0, 0, {}},
        {"a static gap of three 2 mm gaps",
         0,
         0,
         0,
         {{In::FiringVolts, ""}, {In::GapSpacingCm, "0.2"}, {In::GapCount, "3"}}},
        {"a synchronous rotary on a pole transformer",
         2,
         0,
         0,
         {{In::SupplyVolts, "14400"},
          {In::SupplyMilliamps, "5000"},
          {In::SupplyQ, "20"},
          {In::BankPf, "100000"},
          {In::UnitPf, "400000"},
          {In::FiringPhaseDeg, "90"},
          {In::PrimaryUh, "4"}}},
        {"an asynchronous rotary at 200",
         1,
         0,
         0,
         {{In::BreaksPerSecond, "200"}, {In::GapCount, "2"}}},
        {"the third notch", 0, 2, 0, {}},
        {"no quench", 0, 3, 0, {}},
        {"a copper tube and the secondary's wire",
         0,
         0,
         0,
         {{In::ConductorOuterCm, "0.635"},
          {In::ConductorWallCm, "0.08"},
          {In::ConductorLengthCm, "900"},
          {In::SecondaryWireCm, "0.0511"},
          {In::SecondaryTurns, "1000"},
          {In::SecondaryDiameterCm, "10"}}},
        {"a wire with the leads",
         0,
         0,
         1,
         {{In::ConductorOuterCm, "0.2"},
          {In::ConductorLengthCm, "900"},
          {In::LeadLengthCm, "76.2"},
          {In::LeadDiameterCm, "0.508"}}},
    };
    for (const Case& c : cases) {
        Forms::reset();
        Forms::get<Form4>().show();
        OpenFromMenu();
        TypeLtr();
        Choose(O().Gap, c.gap);
        Choose(O().Quench, c.quench);
        Choose(O().Conductor, c.conductor);
        for (const auto& [input, text] : c.boxes) Retype(input, text);
        ASSERT_TRUE(Operation().results().faults.empty())
            << c.name << ": " << O().Notes->text().toStdString();
        ASSERT_TRUE(Operation().results().bang) << c.name;
        ExpectShowsTheEstimate(c.name);
    }
    EXPECT_TRUE(recorder.faults.empty());
}

// physics.md's pole transformer, 14.4 kV / 5 A, Q 20, on 100 nF fired at
// 90 degrees: the bank holds about 4.66 kV at the firings after a clean
// quench; the phase that charges it highest is shown beside, as the model
// finds it.
TEST_F(OperationWindowTest, APoleTransformerOnASynchronousRotary) {
    OpenFromMenu();
    TypeLtr();
    Choose(O().Gap, 2);
    for (const auto& [input, text] : {std::pair{In::SupplyVolts, "14400"},
                                      {In::SupplyMilliamps, "5000"},
                                      {In::SupplyQ, "20"},
                                      {In::BankPf, "100000"},
                                      {In::UnitPf, "400000"},
                                      {In::FiringPhaseDeg, "90"},
                                      {In::PrimaryUh, "4"}}) {
        Retype(input, text);
    }
    const OperationResults& r = Operation().results();
    ASSERT_TRUE(r.firingVolts && r.bestPhase);
    // 4.66 kV after a clean quench; the first notch leaves the bank at
    // -9.5 % of it, and the bank charges from there to 4.33 kV.
    ChargingCircuit pole{.supplyVolts = 14400.0,
                         .supplyMilliamps = 5000.0,
                         .mainsHz = 60.0,
                         .supplyQ = 20.0,
                         .bankPf = 100000.0,
                         .firing = GapFiring::SynchronousRotary,
                         .firingPhaseDeg = 90.0};
    EXPECT_NEAR(SimulateCharging(pole, kChargingSeconds).meanFiringVolts, 4660.0, 10.0);
    pole.leftAfterBang = r.bankLeft;
    EXPECT_NEAR(r.bankLeft, -0.095, 0.001);
    EXPECT_EQ(*r.firingVolts, SimulateCharging(pole, kChargingSeconds).meanFiringVolts);
    EXPECT_NEAR(*r.firingVolts, 4335.0, 1.0);
    EXPECT_NEAR(r.bestPhase->phaseDeg, 90.0, 0.5);
    EXPECT_EQ(Shown(F::Breaks), "120");
    EXPECT_EQ(
        Shown(F::BestPhase),
        QStringLiteral("%1°（%2 kV）")
            .arg(QString::fromStdString(FormatFixed(r.bestPhase->phaseDeg, 1)),
                 QString::fromStdString(FormatFigure(r.bestPhase->meanFiringVolts / 1e3, 4))));
    EXPECT_TRUE(
        Notes("电源跟不上：在这个相位点火时电容组平均只有 " + Shown(F::Firing).toUtf8() + " kV"));
    // 1 A at 60 degrees pumps the bank to some three times the supply's peak.
    Retype(In::SupplyMilliamps, "1000");
    Retype(In::FiringPhaseDeg, "60");
    EXPECT_GT(*Operation().results().firingVolts, 3.0 * std::sqrt(2.0) * 14400.0);
    EXPECT_TRUE(Notes("是电源峰值 20.36 kV 的"));
    EXPECT_TRUE(recorder.faults.empty());
}

// The tuning window's coil with a strike ring 3 cm from its toroid: the
// spark would strike the ring, and the window says so; moved out to 133 cm,
// it no longer does. The winding's stress comes from that window's field.
TEST_F(OperationWindowTest, TheClearancesOfTheTuningWindowsCoil) {
    TuningWindow& tuning = Forms::get<TuningWindow>();
    tuning.open();
    auto& t = tuning.ui();
    for (const auto& [box, text] : {std::pair{t.SecDiameter, "10"},
                                    {t.SecHeight, "36.2"},
                                    {t.SecTurns, "1000"},
                                    {t.FloorHeight, "30"}}) {
        Retype(box, QString::fromUtf8(text));
    }
    Click(t.TopKind.button(2));
    for (const auto& [box, text] : {std::pair{t.ToroidOuter, "30"},
                                    {t.ToroidTube, "7.5"},
                                    {t.SolDiameter, "25"},
                                    {t.SolTurns, "12"},
                                    {t.SolPitch, "1"},
                                    {t.BankPf, "16977"},
                                    // In the toroid's plane, 3 cm out from it.
                                    {t.StrikeDiameter, "40"},
                                    {t.StrikeTube, "2"},
                                    {t.StrikeHeight, "69.95"}}) {
        Retype(box, QString::fromUtf8(text));
    }
    ASSERT_TRUE(tuning.results().field);
    OpenFromMenu();
    TypeLtr();
    ASSERT_TRUE(Operation().results().bang) << O().Notes->text().toStdString();
    EXPECT_EQ(Shown(F::StrikeGap), "3");
    EXPECT_EQ(Shown(F::StrikeBreakdown), "45");
    EXPECT_EQ(Operation().verdict(F::StrikeBreakdown)->text(), "会打到");
    EXPECT_TRUE(Notes("火花会打到防击环上"));
    EXPECT_FALSE(Shown(F::FieldAlong).isEmpty());
    EXPECT_FALSE(Shown(F::PrimaryGap).isEmpty());
    ExpectShowsTheEstimate("strike ring 3 cm out");
    // In inches the figure and the note give the same gap in inches.
    SwitchLengthUnit(LengthUnit::Inch);
    EXPECT_EQ(Shown(F::StrikeGap), "1.18");
    EXPECT_TRUE(Notes("到防击环 1.18 in 空气间隙的击穿电压（约 45 kV）")) << O().Notes->text().toStdString();
    SwitchLengthUnit(LengthUnit::Centimetre);
    EXPECT_TRUE(Notes("到防击环 3 cm 空气间隙的击穿电压（约 45 kV）")) << O().Notes->text().toStdString();

    // The ring moved out in the tuning window: the operation window follows.
    Operation().hide();
    Retype(t.StrikeDiameter, QStringLiteral("300"));
    QCoreApplication::processEvents();
    Operation().show();
    EXPECT_EQ(Shown(F::StrikeGap), "133");
    EXPECT_EQ(Operation().verdict(F::StrikeBreakdown)->text(), "够远");
    EXPECT_FALSE(Notes("火花会打到防击环上"));
    ExpectShowsTheEstimate("strike ring 133 cm out");
    EXPECT_TRUE(recorder.faults.empty());
}

}  // namespace
}  // namespace vantrelo::testing
