// The operation window's estimate against the calculations it is made of:
// the charging with the bank the chosen quench leaves, one bang at the
// charging's mean firing voltage, each capacitor up to the quench, the
// conductors, the leads, the sparks and what the tuning window's coil adds.
#include "operation/operation_estimate.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <numbers>

#include "estimate_fixture.h"
#include "primary/lead_inductance.h"
#include "resonance/resonant_frequency.h"

namespace vantrelo::testing {
namespace {

// The charging and the bang as the estimate should work them out, from the
// core's own calls: the quench's bank left (the same at any firing voltage)
// into the charging, the bang at the charging's mean firing voltage.
struct Expected {
    ChargingDetail charging;
    BangResult bang;
    QuenchResult quench;
};
Expected ExpectedRun(ChargingCircuit c, BangCircuit bang, QuenchAt at, double cleanFiringVolts) {
    bang.firingVolts = cleanFiringVolts;
    c.leftAfterBang = SimulateQuench(bang, at).bankLeft;
    Expected e;
    e.charging = SimulateChargingInDetail(c, kChargingSeconds);
    bang.firingVolts = e.charging.result.meanFiringVolts;
    e.bang = SimulateBang(bang);
    e.quench = SimulateQuench(bang, at);
    return e;
}

TEST(EstimateOperation, AStaticGapOnAnLtrBankIsTheCoreCalculationsInTurn) {
    const OperationResults r = EstimateOperation(Ltr());
    ASSERT_TRUE(r.faults.empty());
    const Expected e =
        ExpectedRun(LtrCharging(), LtrBang(kDefaultPrimaryOhms), QuenchAt::FirstNotch, kNeonGap);
    ASSERT_TRUE(r.charging && r.bang && r.quench);
    EXPECT_EQ(r.gapSetting, GapSetting::Typed);
    EXPECT_EQ(*r.gapVolts, kNeonGap);
    EXPECT_DOUBLE_EQ(*r.gapSpacingCm, GapSpacingCm(kNeonGap, 1));
    EXPECT_EQ(r.bankLeft,
              SimulateQuench(LtrBang(kDefaultPrimaryOhms), QuenchAt::FirstNotch).bankLeft);
    EXPECT_EQ(*r.firingVolts, e.charging.result.meanFiringVolts);
    EXPECT_EQ(*r.breaksPerSecond, e.charging.result.breaksPerSecond);
    EXPECT_EQ(*r.bangJoules, e.charging.result.joulesPerBang);
    EXPECT_EQ(*r.bangWatts, e.charging.result.bangWatts);
    EXPECT_EQ(*r.supplyWatts, e.charging.result.supplyWatts);
    // The worked figures of a bank 1.6 x resonant: about 83 firings a second
    // after a clean quench; with the 2 % the first notch leaves, 80.
    EXPECT_NEAR(r.bankLeft, 0.021, 0.001);
    EXPECT_EQ(*r.breaksPerSecond, 80.0);
    EXPECT_EQ(r.bang->secondaryPeakKV, e.bang.secondaryPeakKV);
    EXPECT_EQ(r.bang->firstNotchUs, e.bang.firstNotchUs);
    EXPECT_EQ(r.quench->quenchUs, e.quench.quenchUs);
    EXPECT_EQ(r.quench->secondaryShare, e.quench.secondaryShare);
    EXPECT_EQ(*r.primaryOhms, kDefaultPrimaryOhms);
    EXPECT_EQ(r.primaryOhmsSource, ResistanceSource::Default);

    const CapacitorStress s =
        PerCapacitorStress(4, 1, kLtrUnitPf, e.charging.runningPeakVolts, e.quench.primaryPeakAmps,
                           e.quench.primaryChargeSquared, e.charging.result.breaksPerSecond);
    EXPECT_EQ(r.unitVolts->value, s.volts);
    EXPECT_EQ(r.unitPeakAmps->value, s.peakAmps);
    EXPECT_EQ(r.unitVoltsPerUs->value, s.voltsPerUs);
    EXPECT_EQ(*r.unitRmsAmps, s.rmsAmps);

    const SafetyGap safety = SafetyGapFor(15000.0, e.charging.runningPeakVolts,
                                          e.charging.result.peakVoltsWithoutGap, 1);
    EXPECT_EQ(r.safetyGap->settingVolts, safety.settingVolts);
    EXPECT_EQ(r.safetyGap->overRunning, safety.overRunning);
    EXPECT_EQ(r.safetyCheck->verdict, Verdict::Fine);
    EXPECT_EQ(r.sparks->fromBangsCm, FreauSparkLengthCm(*r.bangWatts));
    EXPECT_EQ(r.sparks->fromSupplyCm, FreauSparkLengthCm(900.0));
    EXPECT_FALSE(r.bestPhase);
}

// Each gap fires the charging as the core runs it: the static gap at the
// voltage typed, by its spacing, or at the supply's peak; the rotaries at
// their rate or phase; a synchronous one with its best phase beside.
TEST(EstimateOperation, EachGapFiresTheChargingItsWay) {
    struct Case {
        const char* name;
        GapKind gap;
        void (*set)(OperationInputs&);
        GapFiring firing;
        double value;  // the gap's voltage, rate or phase as the charging takes it
        GapSetting setting = GapSetting::Typed;
    };
    const double peak = std::sqrt(2.0) * 15000.0;
    const Case cases[] = {
        {"static, 3 gaps of 2 mm", GapKind::Static,
         [](OperationInputs& in) {
             in[In::FiringVolts].reset();
             in[In::GapSpacingCm] = 0.2;
             in[In::GapCount] = 3.0;
         },
         GapFiring::Static, GapBreakdownVolts(0.2, 3), GapSetting::Spacing},
        {"static, nothing set", GapKind::Static,
         [](OperationInputs& in) { in[In::FiringVolts].reset(); }, GapFiring::Static, peak,
         GapSetting::SupplyPeak},
        {"asynchronous at 200", GapKind::AsynchronousRotary,
         [](OperationInputs& in) { in[In::BreaksPerSecond] = 200.0; },
         GapFiring::AsynchronousRotary, 200.0},
        {"synchronous at 75 degrees", GapKind::SynchronousRotary,
         [](OperationInputs& in) { in[In::FiringPhaseDeg] = 75.0; }, GapFiring::SynchronousRotary,
         75.0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        OperationInputs in = Ltr();
        in.gap = c.gap;
        c.set(in);
        const OperationResults r = EstimateOperation(in);
        ASSERT_TRUE(r.faults.empty());
        ChargingCircuit circuit = LtrCharging();
        circuit.firing = c.firing;
        circuit.gapVolts = c.firing == GapFiring::Static ? c.value : 0.0;
        circuit.breaksPerSecond = c.firing == GapFiring::AsynchronousRotary ? c.value : 0.0;
        circuit.firingPhaseDeg = c.firing == GapFiring::SynchronousRotary ? c.value : 90.0;
        const double clean = c.firing == GapFiring::Static
                                 ? c.value
                                 : SimulateCharging(circuit, kChargingSeconds).meanFiringVolts;
        const Expected e =
            ExpectedRun(circuit, LtrBang(kDefaultPrimaryOhms), QuenchAt::FirstNotch, clean);
        ASSERT_TRUE(r.firingVolts);
        EXPECT_EQ(*r.firingVolts, e.charging.result.meanFiringVolts);
        EXPECT_EQ(*r.breaksPerSecond, e.charging.result.breaksPerSecond);
        EXPECT_EQ(r.charging->result.peakVoltsWithoutGap, e.charging.result.peakVoltsWithoutGap);
        EXPECT_EQ(r.bang->secondaryPeakKV, e.bang.secondaryPeakKV);
        EXPECT_EQ(r.gapVolts.has_value(), c.gap == GapKind::Static);
        if (r.gapVolts) {
            EXPECT_DOUBLE_EQ(*r.gapVolts, c.value);
            EXPECT_EQ(r.gapSetting, c.setting);
        }
        EXPECT_EQ(r.bestPhase.has_value(), c.gap == GapKind::SynchronousRotary);
        if (r.bestPhase) {
            circuit.leftAfterBang = r.bankLeft;
            EXPECT_EQ(r.bestPhase->phaseDeg,
                      BestSynchronousPhase(circuit, kChargingSeconds).phaseDeg);
        }
    }
}

// The quench chosen sets the bank left, the bang's duration and every
// stress of each capacitor; the RMS current grows as the gap rings on.
TEST(EstimateOperation, TheQuenchChosenSetsTheBankLeftAndTheStresses) {
    double rmsBefore = 0.0;
    for (QuenchAt at :
         {QuenchAt::FirstNotch, QuenchAt::SecondNotch, QuenchAt::ThirdNotch, QuenchAt::Never}) {
        SCOPED_TRACE(static_cast<int>(at));
        OperationInputs in = Ltr();
        in.quench = at;
        const OperationResults r = EstimateOperation(in);
        ASSERT_TRUE(r.faults.empty() && r.quench);
        const Expected e = ExpectedRun(LtrCharging(), LtrBang(kDefaultPrimaryOhms), at, kNeonGap);
        EXPECT_EQ(r.quench->bankLeft, e.quench.bankLeft);
        EXPECT_EQ(r.quench->quenchUs, e.quench.quenchUs);
        EXPECT_EQ(r.quench->atNotch, at != QuenchAt::Never);
        EXPECT_EQ(*r.firingVolts, e.charging.result.meanFiringVolts);
        const CapacitorStress s = PerCapacitorStress(
            4, 1, kLtrUnitPf, e.charging.runningPeakVolts, e.quench.primaryPeakAmps,
            e.quench.primaryChargeSquared, e.charging.result.breaksPerSecond);
        EXPECT_EQ(*r.unitRmsAmps, s.rmsAmps);
        EXPECT_GT(*r.unitRmsAmps, rmsBefore);
        rmsBefore = *r.unitRmsAmps;
    }
}

// The primary's resistance: the conductor at fp with the arc at the peak
// current of a lossless bang, over the default; the user's typed over both.
TEST(EstimateOperation, ThePrimaryResistanceFromItsConductorAndTheArc) {
    OperationInputs in = Ltr();
    in[In::ConductorOuterCm] = 0.635;
    in[In::ConductorWallCm] = 0.08;
    in[In::ConductorLengthCm] = 900.0;
    in[In::GapCount] = 4.0;
    const OperationResults tube = EstimateOperation(in);
    ASSERT_TRUE(tube.faults.empty() && tube.conductor && tube.arcOhms);
    const ConductorResistance c = TubeResistance(0.635, 0.08, 900.0, *tube.primaryKHz);
    EXPECT_EQ(tube.conductor->acOhms, c.acOhms);
    EXPECT_EQ(tube.conductor->dcOhms, c.dcOhms);
    EXPECT_DOUBLE_EQ(*tube.arcOhms, ArcOhms(kNeonGap / *tube.surgeOhms, 4));
    EXPECT_DOUBLE_EQ(*tube.primaryOhms, c.acOhms + *tube.arcOhms);
    EXPECT_EQ(tube.primaryOhmsSource, ResistanceSource::Conductor);
    const Expected e =
        ExpectedRun(LtrCharging(), LtrBang(*tube.primaryOhms), QuenchAt::FirstNotch, kNeonGap);
    EXPECT_EQ(tube.bang->secondaryPeakKV, e.bang.secondaryPeakKV);

    in.conductor = PrimaryConductor::Wire;  // the wall is not read
    const OperationResults wire = EstimateOperation(in);
    EXPECT_EQ(wire.conductor->acOhms, RoundWireResistance(0.635, 900.0, *wire.primaryKHz).acOhms);

    in[In::PrimaryOhms] = 2.5;
    const OperationResults typed = EstimateOperation(in);
    EXPECT_EQ(*typed.primaryOhms, 2.5);
    EXPECT_EQ(typed.primaryOhmsSource, ResistanceSource::Typed);
    EXPECT_TRUE(typed.conductor);  // still shown beside it
}

// The secondary's wire gives a Q bound; the leads add to Lp for fp and the bang.
TEST(EstimateOperation, TheSecondaryWireAndTheLeads) {
    OperationInputs in = Ltr();
    in[In::SecondaryWireCm] = 0.0511;
    in[In::SecondaryTurns] = 1000.0;
    in[In::SecondaryDiameterCm] = 10.0;
    in[In::LeadLengthCm] = 76.2;
    in[In::LeadDiameterCm] = 0.508;
    const OperationResults r = EstimateOperation(in);
    ASSERT_TRUE(r.faults.empty());
    const SecondaryLoss loss = SecondaryLossOf(0.0511, 1000.0, 10.0, *r.secondaryKHz, 20000.0);
    EXPECT_EQ(r.secondaryLoss->qBound, loss.qBound);
    EXPECT_EQ(r.secondaryLoss->wire.lengthCm, 1000.0 * std::numbers::pi * 10.0);
    EXPECT_EQ(r.qCheck->verdict, loss.qBound < 100.0 ? Verdict::Marginal : Verdict::Fine);
    EXPECT_NEAR(*r.leadUh, 0.8225, 1e-4);
    EXPECT_EQ(*r.leadUh, LeadInductanceUh(76.2, 0.508));
    EXPECT_EQ(*r.primaryKHz, ResonantFrequency(kLtrPrimaryUh + *r.leadUh, kLtrBankPf));
    BangCircuit withLeads = LtrBang(kDefaultPrimaryOhms);
    withLeads.primaryUh += *r.leadUh;
    EXPECT_EQ(
        r.bang->secondaryPeakKV,
        ExpectedRun(LtrCharging(), withLeads, QuenchAt::FirstNotch, kNeonGap).bang.secondaryPeakKV);
}

// With the tuning window's coil: the winding's stress from its profile at
// the simulated peak, and the clearances against it.
TEST(EstimateOperation, TheWindingAndTheClearancesAtTheSimulatedPeak) {
    OperationInputs in = Ltr();
    in.context.voltageProfile = {0.0, 0.1, 0.3, 0.6, 1.0};
    in.context.windingHeightCm = 40.0;
    in.context.windingTurns = 1000.0;
    in.context.strikeRingCm = 3.0;
    in.context.primaryCm = 150.0;
    const OperationResults r = EstimateOperation(in);
    ASSERT_TRUE(r.faults.empty() && r.bang);
    const double peak = r.bang->secondaryPeakKV;
    const WindingStress w = WindingStressOf(in.context.voltageProfile, peak, 40.0, 1000.0);
    EXPECT_EQ(r.winding->highestKVPerCm, w.highestKVPerCm);
    EXPECT_EQ(r.winding->highestVoltsPerTurn, w.highestVoltsPerTurn);
    EXPECT_EQ(r.strikeRing->breakdownKV, ClearanceBreakdownKV(3.0));
    EXPECT_TRUE(r.strikeRing->strikes());
    EXPECT_EQ(r.strikeCheck->verdict, Verdict::Fails);
    EXPECT_FALSE(r.primaryClearance->strikes());
    EXPECT_EQ(r.primaryCheck->verdict, Verdict::Fine);
    // Without the tuning window's coil none of it.
    const OperationResults bare = EstimateOperation(Ltr());
    EXPECT_FALSE(bare.winding || bare.strikeRing || bare.primaryClearance);
}

// The runs kept between estimates give the very figures of runs made afresh.
TEST(EstimateOperation, KeptChargingRunsGiveTheSameFigures) {
    ChargingRuns runs;
    for (GapKind gap : {GapKind::Static, GapKind::AsynchronousRotary, GapKind::SynchronousRotary}) {
        OperationInputs in = Ltr();
        in.gap = gap;
        in[In::BreaksPerSecond] = 150.0;
        in[In::FiringPhaseDeg] = 80.0;
        for (double k : {0.15, 0.12, 0.15}) {
            in[In::Coupling] = k;
            const OperationResults kept = EstimateOperation(in, &runs),
                                   afresh = EstimateOperation(in);
            EXPECT_EQ(*kept.firingVolts, *afresh.firingVolts);
            EXPECT_EQ(*kept.breaksPerSecond, *afresh.breaksPerSecond);
            EXPECT_EQ(kept.bang->secondaryPeakKV, afresh.bang->secondaryPeakKV);
            EXPECT_EQ(kept.bestPhase.has_value(), afresh.bestPhase.has_value());
        }
    }
}

TEST(OperationChoices, TheButtonsAndTheBoxesTheyRead) {
    const OperationChoices old = OperationChoicesOf(-1, -1, -1, -1);
    EXPECT_EQ(old.mainsHz, 50.0);
    EXPECT_EQ(old.gap, GapKind::Static);
    EXPECT_EQ(old.quench, QuenchAt::FirstNotch);
    EXPECT_EQ(old.conductor, PrimaryConductor::Tube);
    // A design's rotary of before (button 1) is an asynchronous one at its rate.
    const OperationChoices rotary = OperationChoicesOf(1, 1, 3, 1);
    EXPECT_EQ(rotary.mainsHz, 60.0);
    EXPECT_EQ(rotary.gap, GapKind::AsynchronousRotary);
    EXPECT_EQ(rotary.quench, QuenchAt::Never);
    EXPECT_EQ(rotary.conductor, PrimaryConductor::Wire);
    EXPECT_TRUE(UsesInput(rotary, In::BreaksPerSecond));
    EXPECT_FALSE(UsesInput(rotary, In::FiringVolts) || UsesInput(rotary, In::GapSpacingCm) ||
                 UsesInput(rotary, In::FiringPhaseDeg) || UsesInput(rotary, In::ConductorWallCm));
    EXPECT_EQ(OperationChoicesOf(0, 2, 1, 0).gap, GapKind::SynchronousRotary);
    EXPECT_EQ(OperationChoicesOf(0, 2, 1, 0).quench, QuenchAt::SecondNotch);
    EXPECT_TRUE(UsesInput(OperationChoicesOf(0, 2, 1, 0), In::FiringPhaseDeg));
}

}  // namespace
}  // namespace vantrelo::testing
