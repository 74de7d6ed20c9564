// The estimate's gap and charging steps: the static gap's firing voltage,
// the primary's resistance (typed, from the conductor and the arc, or the
// default), the bank's voltage the chosen quench leaves, and the charging
// run with it, whose firings every later step takes.
#include <algorithm>
#include <cmath>

#include "operation/charging_motion.h"
#include "operation/charging_run.h"
#include "operation/operation_estimate_steps.h"
#include "operation/operation_notes.h"

namespace vantrelo {
namespace operation {

std::vector<In> Estimate::chargingBoxes() const {
    std::vector<In> boxes = {In::SupplyVolts, In::SupplyMilliamps, In::BankPf, In::SupplyQ};
    switch (in_.gap) {
        case GapKind::Static:
            boxes.insert(boxes.end(), {In::FiringVolts, In::GapSpacingCm, In::GapCount});
            break;
        case GapKind::AsynchronousRotary:
            boxes.push_back(In::BreaksPerSecond);
            break;
        case GapKind::SynchronousRotary:
            boxes.push_back(In::FiringPhaseDeg);
            break;
    }
    return boxes;
}

bool Estimate::resistanceFromConductor() const {
    return !in_[In::PrimaryOhms] && !r_.hasFault(In::PrimaryOhms) && in_[In::ConductorOuterCm] &&
           in_[In::ConductorLengthCm];
}

std::vector<In> Estimate::resistanceBoxes() const {
    if (resistanceFromConductor())
        return {In::ConductorLengthCm, In::ConductorOuterCm, In::ConductorWallCm, In::GapCount};
    if (in_[In::PrimaryOhms] || r_.hasFault(In::PrimaryOhms)) return {In::PrimaryOhms};
    return {};
}

std::optional<int> Estimate::gapCount() {
    if (r_.hasFault(In::GapCount)) return std::nullopt;
    if (!in_[In::GapCount]) return kDefaultGapCount;
    const auto gaps = count(In::GapCount);
    return gaps ? std::optional<int>(static_cast<int>(*gaps)) : std::nullopt;
}

// The static gap fires at the voltage typed, else at the breakdown of the
// gaps spaced as typed, else at the supply's peak; the spacing that gives
// it beside.
void Estimate::gapSetting() {
    const auto gaps = gapCount();
    if (in_.gap != GapKind::Static) return;
    const auto typed = size(In::FiringVolts), spacing = size(In::GapSpacingCm);
    const auto volts = size(In::SupplyVolts);
    if (!gaps || r_.hasFault(In::FiringVolts) || r_.hasFault(In::GapSpacingCm)) return;
    const std::vector<In> boxes = {In::FiringVolts, In::GapSpacingCm, In::GapCount};
    if (typed) {
        r_.gapSetting = GapSetting::Typed;
        r_.gapVolts = typed;
        r_.gapSpacingCm = figure(GapSpacingCm(*typed, *gaps), boxes);
    } else if (spacing) {
        r_.gapSetting = GapSetting::Spacing;
        r_.gapVolts = figure(GapBreakdownVolts(*spacing, *gaps), boxes);
        r_.gapSpacingCm = spacing;
    } else if (volts) {
        r_.gapSetting = GapSetting::SupplyPeak;
        r_.gapVolts = figure(std::sqrt(2.0) * *volts, {In::SupplyVolts});
        if (r_.gapVolts)
            r_.gapSpacingCm =
                figure(GapSpacingCm(*r_.gapVolts, *gaps), {In::SupplyVolts, In::GapCount});
    }
}

std::optional<ChargingCircuit> Estimate::chargingCircuit() {
    const auto volts = size(In::SupplyVolts), milliamps = size(In::SupplyMilliamps);
    const auto bank = size(In::BankPf), q = size(In::SupplyQ);
    if (!volts || !milliamps || !bank || !q) return std::nullopt;
    ChargingCircuit c{.supplyVolts = *volts,
                      .supplyMilliamps = *milliamps,
                      .mainsHz = in_.mainsHz,
                      .supplyQ = *q,
                      .bankPf = *bank};
    const Units units = UnitsOf(c);
    const double steps =
        kChargingSeconds / ChargingMotion(units.omega, units.omega0, units.damping).longestStep();
    if (!(steps <= kMostChargingSteps)) {
        blame(
            {In::BankPf, In::SupplyMilliamps, In::SupplyVolts, In::SupplyQ},
            VANTRELO_TR("OperationEstimate",
                        "电容组比谐振电容小了几千倍，或电源 Q 太小：充电过程要算太多步，算不了。"));
        return std::nullopt;
    }
    switch (in_.gap) {
        case GapKind::Static:
            if (!r_.gapVolts) return std::nullopt;
            c.firing = GapFiring::Static;
            c.gapVolts = *r_.gapVolts;
            break;
        case GapKind::AsynchronousRotary: {
            const auto rate = size(In::BreaksPerSecond);
            if (!rate) return std::nullopt;
            c.firing = GapFiring::AsynchronousRotary;
            c.breaksPerSecond = *rate;
            break;
        }
        case GapKind::SynchronousRotary: {
            const auto phase = read(
                In::FiringPhaseDeg, [](double v) { return v >= 0.0 && v <= 180.0; },
                VANTRELO_TR("OperationEstimate", "必须在 0 到 180 之间。"));
            if (!phase) return std::nullopt;
            c.firing = GapFiring::SynchronousRotary;
            c.firingPhaseDeg = *phase;
            break;
        }
    }
    return c;
}

ChargingDetail Estimate::detail(const ChargingCircuit& circuit) {
    return runs_ ? runs_->detail(circuit, kChargingSeconds)
                 : SimulateChargingInDetail(circuit, kChargingSeconds);
}

// The firing voltage of a bang that leaves the bank empty: a static gap's
// own; a rotary's from its charging, which only the arc needs.
std::optional<double> Estimate::cleanFiringVolts(const ChargingCircuit& circuit) {
    if (circuit.firing == GapFiring::Static) return circuit.gapVolts;
    if (!resistanceFromConductor()) return std::nullopt;  // no conductor, or a resistance typed
    const double volts = runs_ ? runs_->meanFiringVolts(circuit, kChargingSeconds)
                               : MeanFiringVolts(circuit, kChargingSeconds);
    return volts > 0.0 ? std::optional<double>(volts) : std::nullopt;
}

// Typed, the user's; else the conductor's with the arc at the peak current
// of a lossless bang (Vf / Z0); else, without a conductor, the default.
void Estimate::primaryResistance(std::optional<double> cleanFiringVolts) {
    if (cleanFiringVolts && r_.surgeOhms) {
        if (const auto gaps = gapCount()) {
            r_.arcOhms = figure(ArcOhms(*cleanFiringVolts / *r_.surgeOhms, *gaps), chargingBoxes());
        }
    }
    const bool conductorRefused = r_.hasFault(In::ConductorOuterCm) ||
                                  r_.hasFault(In::ConductorWallCm) ||
                                  r_.hasFault(In::ConductorLengthCm);
    if (in_[In::PrimaryOhms] || r_.hasFault(In::PrimaryOhms)) {
        r_.primaryOhmsSource = ResistanceSource::Typed;
        r_.primaryOhms = read(
            In::PrimaryOhms, [](double v) { return v >= 0.0; },
            VANTRELO_TR("OperationEstimate", "不能小于 0。"));
    } else if (r_.conductor) {
        r_.primaryOhmsSource = ResistanceSource::Conductor;
        if (r_.arcOhms) r_.primaryOhms = r_.conductor->acOhms + *r_.arcOhms;
    } else if (!conductorRefused) {
        r_.primaryOhmsSource = ResistanceSource::Default;
        r_.primaryOhms = kDefaultPrimaryOhms;
    }
}

// The bank's voltage where the chosen quench leaves it, over the firing
// voltage: the same at any firing voltage, the two loops being linear. A
// coil that cannot ring leaves it at 0 here; the bang's step says why.
double Estimate::bankLeftByTheQuench(double firingVolts) {
    const auto circuit = bangCircuit(firingVolts);
    if (!circuit) return 0.0;
    try {
        return std::clamp(SimulateQuench(*circuit, in_.quench).bankLeft, -1.0, 1.0);
    } catch (const CalcFault&) {
        return 0.0;
    }
}

void Estimate::charging() {
    std::optional<ChargingCircuit> circuit = chargingCircuit();
    const std::optional<double> clean = circuit ? cleanFiringVolts(*circuit) : std::nullopt;
    primaryResistance(clean);
    if (!circuit) return;
    // The two loops are linear: without the arc any firing voltage leaves
    // the same share on the bank.
    circuit->leftAfterBang = bankLeftByTheQuench(clean.value_or(circuit->supplyVolts));
    r_.bankLeft = circuit->leftAfterBang;
    chargingFigures(*circuit);
}

void Estimate::chargingFigures(const ChargingCircuit& c) {
    const std::vector<In> boxes = chargingBoxes();
    const ChargingDetail d = detail(c);
    const ChargingResult& result = d.result;
    for (double shown : {result.supplyWatts, result.bangWatts, result.peakVoltsWithoutGap,
                         d.runningPeakVolts, result.highestFiringVolts}) {
        if (!figure(shown, boxes)) return;
    }
    r_.charging = d;
    r_.supplyWatts = result.supplyWatts;
    if (d.steadyFirings > 0) {
        r_.firingVolts = result.meanFiringVolts;
        r_.breaksPerSecond = result.breaksPerSecond;
        r_.bangJoules = result.joulesPerBang;
        r_.bangWatts = result.bangWatts;
    }
    if (c.firing == GapFiring::SynchronousRotary) {
        const BestPhase best = runs_ ? runs_->bestPhase(c, kChargingSeconds)
                                     : BestSynchronousPhase(c, kChargingSeconds);
        if (figure(best.meanFiringVolts, boxes)) r_.bestPhase = best;
    }
    if (d.runningPeakVolts > 0.0 && result.peakVoltsWithoutGap > 0.0) {
        r_.safetyGap =
            SafetyGapFor(c.supplyVolts, d.runningPeakVolts, result.peakVoltsWithoutGap, 1);
        r_.safetyCheck = verdict(CheckSafetyGap(*r_.safetyGap), boxes);
    }
    // What the bangs would take at the gap's own rate and voltage: a static
    // gap's once every half cycle, a rotary's at the supply's peak.
    const double peak = std::sqrt(2.0) * c.supplyVolts;
    const double volts = c.firing == GapFiring::Static ? c.gapVolts : peak;
    const double rate =
        c.firing == GapFiring::AsynchronousRotary ? c.breaksPerSecond : 2.0 * c.mainsHz;
    const double left = c.leftAfterBang;
    r_.bangsWantWatts =
        figure(BangEnergyJoules(c.bankPf, volts) * (1.0 - left * left) * rate, boxes);
}

}  // namespace operation

namespace {

// Enough for the runs one estimate makes and those of the one before.
constexpr std::size_t kRunsKept = 8;

}  // namespace

const ChargingRuns::Run* ChargingRuns::find(const ChargingCircuit& circuit, double seconds,
                                            Kind kind) const {
    for (const Run& run : runs_) {
        if (run.kind == kind && run.seconds == seconds && run.circuit == circuit)
            return &run;
    }
    return nullptr;
}

void ChargingRuns::keep(Run run) {
    if (runs_.size() >= kRunsKept) runs_.erase(runs_.begin());
    runs_.push_back(std::move(run));
}

ChargingDetail ChargingRuns::detail(const ChargingCircuit& circuit, double seconds) {
    if (const Run* run = find(circuit, seconds, Kind::Detail)) return run->detail;
    ChargingDetail d = SimulateChargingInDetail(circuit, seconds);
    keep({circuit, seconds, Kind::Detail, d, {}});
    return d;
}

BestPhase ChargingRuns::bestPhase(const ChargingCircuit& circuit, double seconds) {
    // The search looks at every phase: the circuit's own does not matter.
    ChargingCircuit any = circuit;
    any.firingPhaseDeg = 90.0;
    if (const Run* run = find(any, seconds, Kind::BestPhase)) return run->phase;
    const BestPhase best = BestSynchronousPhase(any, seconds);
    keep({any, seconds, Kind::BestPhase, {}, best});
    return best;
}

double ChargingRuns::meanFiringVolts(const ChargingCircuit& circuit, double seconds) {
    if (const Run* run = find(circuit, seconds, Kind::MeanFiring))
        return run->detail.result.meanFiringVolts;
    Run run{circuit, seconds, Kind::MeanFiring, {}, {}};
    run.detail.result.meanFiringVolts = MeanFiringVolts(circuit, seconds);
    keep(run);
    return run.detail.result.meanFiringVolts;
}

double MeanFiringVolts(const ChargingCircuit& circuit, double seconds) {
    RequireRunnable(circuit, seconds);
    const Units units = UnitsOf(circuit);
    return MeanFiring(RunCharging(circuit, units, seconds, true, false)) * units.peakVolts;
}

}  // namespace vantrelo
