// The operation estimate: each box read and checked, then the figures in
// the order they build on each other (supply, gap, tank, conductors,
// charging, one bang and its quench, each capacitor, sparks, the winding).
// The notes and verdicts are worded in operation_notes.
#include "operation/operation_estimate.h"

#include <algorithm>
#include <cmath>
#include <utility>

#include "operation/operation_estimate_steps.h"
#include "operation/operation_notes.h"
#include "primary/lead_inductance.h"
#include "resonance/resonant_frequency.h"

namespace vantrelo {
namespace operation {

// Each stage is listed with the boxes to blame when it throws; the order matters because later
// stages read what earlier ones stored in r_ (oneBang needs the firing voltage and primary
// resistance, capacitors needs the charging figures and the quench). Notes are added only after
// every stage has passed.
bool Estimate::run() {
    const std::vector<In> charging = chargingBoxes();
    std::vector<In> capacitors = {In::UnitPf, In::SeriesCount, In::ParallelCount};
    capacitors.insert(capacitors.end(), charging.begin(), charging.end());
    std::vector<In> sparks = charging;
    sparks.insert(sparks.end(), {In::SecondaryUh, In::SecondaryPf, In::BreakoutKV});
    const std::pair<void (Estimate::*)(), std::vector<In>> stages[] = {
        {&Estimate::supply, {In::SupplyVolts, In::SupplyMilliamps, In::BankPf}},
        {&Estimate::gapSetting, charging},
        {&Estimate::tank,
         {In::PrimaryUh, In::LeadLengthCm, In::LeadDiameterCm, In::BankPf, In::SecondaryUh,
          In::SecondaryPf}},
        {&Estimate::conductors,
         {In::ConductorLengthCm, In::ConductorOuterCm, In::ConductorWallCm, In::SecondaryWireCm,
          In::SecondaryTurns, In::SecondaryDiameterCm, In::PrimaryUh, In::BankPf, In::SecondaryUh,
          In::SecondaryPf}},
        {&Estimate::charging, charging},
        {&Estimate::oneBang, bangBoxes()},
        {&Estimate::capacitors, capacitors},
        {&Estimate::sparks, sparks},
        {&Estimate::alongTheWinding, bangBoxes()},
    };
    for (const auto& [step, boxes] : stages) {
        stage(step, boxes);
        // Stops at the first stage that recorded a fault beyond those counted in refusedBefore_,
        // so the caller can run the estimate again with that box refused.
        if (r_.faults.size() > refusedBefore_) return false;
    }
    AddNotes(in_, r_);
    return true;
}

// Only CalcFault is caught here; any other exception passes through run to the caller.
void Estimate::stage(void (Estimate::*step)(), const std::vector<In>& boxes) {
    try {
        (this->*step)();
    } catch (const CalcFault& failure) {
        outOfRange(boxes, failure.kind());
    }
}

// A box keeps only its first fault, so a later stage cannot overwrite the reason already given for
// it.
void Estimate::fault(In input, FaultKind kind, Sentence reason) {
    if (!r_.hasFault(input)) r_.faults.push_back({input, kind, std::move(reason)});
}

// Takes the list by value because it is pruned. Boxes that UsesInput reports as unused are
// dropped. If none remain, the first box is blamed, which is why callers put the likeliest culprit
// first. The list must not be empty.
In Estimate::culprit(std::vector<In> boxes) const {
    const In first = boxes.front();
    std::erase_if(boxes, [this](In box) { return !UsesInput(in_, box); });
    return boxes.empty() ? first : CulpritAmong(in_, boxes);
}

void Estimate::outOfRange(const std::vector<In>& boxes, FaultKind kind) {
    const In blamed = culprit(boxes);
    fault(blamed, kind, OutOfRangeReason(in_[blamed], kind));
}

// A figure that Showable rejects becomes an Overflow fault on the blamed box. Callers treat
// nullopt as the signal to stop that stage.
std::optional<double> Estimate::figure(double value, const std::vector<In>& boxes) {
    if (Showable(value)) return value;
    outOfRange(boxes, FaultKind::Overflow);
    return std::nullopt;
}

// Only the ratio is checked for showability; a Checked with no ratio always passes.
std::optional<Checked> Estimate::verdict(Checked checked, const std::vector<In>& boxes) {
    if (checked.ratio && !figure(*checked.ratio, boxes)) return std::nullopt;
    return checked;
}

// Accepts whole numbers from 1 up to below a billion: 3 passes, while 2.5 and 0 are refused. The
// upper bound keeps the int cast in capacitors in range.
std::optional<double> Estimate::count(In input) {
    return read(
        input, [](double v) { return v >= 1.0 && v == std::floor(v) && v < 1e9; },
        VANTRELO_TR("OperationEstimate", "必须是 1 或更大的整数。"));
}

std::vector<In> Estimate::bangBoxes() const {
    // The likeliest culprit of a failed simulation (a damped mode) first.
    std::vector<In> boxes = resistanceBoxes();
    // SecondaryQ goes right after the first resistance box, or first if there is none. For
    // example, resistance boxes {A, B} give {A, SecondaryQ, B, Coupling, ...}.
    boxes.insert(boxes.begin() + (boxes.empty() ? 0 : 1), In::SecondaryQ);
    boxes.insert(boxes.end(), {In::Coupling, In::PrimaryUh, In::LeadLengthCm, In::LeadDiameterCm,
                               In::BankPf, In::SecondaryUh, In::SecondaryPf});
    const std::vector<In> charging = chargingBoxes();
    boxes.insert(boxes.end(), charging.begin(), charging.end());
    return boxes;
}

// The bank is optional here: it only adds the ratio. Example: 10000 V at 60 mA is 600 VA and Z =
// 166667 Ohm. At 50 Hz that gives about 19099 pF resonant, and 1.6 times that is about 30558 pF.
void Estimate::supply() {
    const auto volts = size(In::SupplyVolts), milliamps = size(In::SupplyMilliamps);
    const auto bank = size(In::BankPf);
    if (!volts || !milliamps) return;
    const std::vector<In> boxes = {In::SupplyVolts, In::SupplyMilliamps};
    r_.resonantPf = figure(ResonantCapacitancePf(*volts, *milliamps, in_.mainsHz), boxes);
    r_.supplyVA = figure(*volts * *milliamps * 1e-3, boxes);
    if (!r_.resonantPf) return;
    r_.largerThanResonantPf = figure(kLargerThanResonant * *r_.resonantPf, boxes);
    // The ratio blames the bank first, ahead of the supply boxes it also depends on.
    if (bank)
        r_.bankRatio =
            figure(*bank / *r_.resonantPf, {In::BankPf, In::SupplyVolts, In::SupplyMilliamps});
}

// With no leads typed, leadUh is empty and the bare primary is used.
std::optional<double> Estimate::primaryWithLeads() {
    const auto lp = size(In::PrimaryUh);
    // Leads typed but refused: nothing is worked out from them.
    if (!lp || r_.hasFault(In::LeadLengthCm) || r_.hasFault(In::LeadDiameterCm))
        return std::nullopt;
    return *lp + r_.leadUh.value_or(0.0);
}

void Estimate::tank() {
    const auto length = size(In::LeadLengthCm), diameter = size(In::LeadDiameterCm);
    if (length && diameter) {
        const std::vector<In> leads = {In::LeadLengthCm, In::LeadDiameterCm};
        // Leads shorter than ten diameters are refused before LeadInductanceUh is called.
        // Returning here also skips both resonant frequencies.
        if (*length < 10.0 * *diameter) {
            blame(leads, VANTRELO_TR("OperationEstimate", "引线必须至少是导体直径的十倍长。"));
            return;
        }
        r_.leadUh = figure(LeadInductanceUh(*length, *diameter), leads);
    }
    const auto lp = primaryWithLeads(), cp = size(In::BankPf);
    const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
    const std::vector<In> primary = {In::PrimaryUh, In::BankPf, In::LeadLengthCm,
                                     In::LeadDiameterCm};
    if (lp && cp) {
        // The surge impedance sqrt(Lp / Cp) in Ohm, after converting uH and pF. For example, 50 uH
        // with 10000 pF gives sqrt(5000), about 70.7 Ohm.
        r_.surgeOhms = figure(std::sqrt(*lp * 1e-6) / std::sqrt(*cp * 1e-12), primary);
        r_.primaryKHz = figure(ResonantFrequency(*lp, *cp), primary);
    }
    if (ls && cs)
        r_.secondaryKHz = figure(ResonantFrequency(*ls, *cs), {In::SecondaryUh, In::SecondaryPf});
}

std::optional<double> Estimate::secondaryQ() {
    return read(
        In::SecondaryQ, [](double v) { return v > 0.5; },
        VANTRELO_TR("OperationEstimate", "必须大于 0.5：再小次级就不振荡了。"));
}

std::optional<BangCircuit> Estimate::bangCircuit(double firingVolts) {
    // Q and k are read before anything can return, so bad values in those boxes are reported even
    // when the circuit is incomplete. The ideal couplings follow whenever k is valid.
    const auto q = secondaryQ();
    const auto k = read(
        In::Coupling, [](double v) { return v >= 0.0 && v < 1.0; },
        VANTRELO_TR("OperationEstimate", "必须不小于 0、小于 1。"));
    if (k) r_.idealCouplings = IdealCouplingsAround(*k);
    const auto lp = primaryWithLeads(), cp = size(In::BankPf);
    const auto ls = size(In::SecondaryUh), cs = size(In::SecondaryPf);
    // This is the same critical-damping rule SimulateBang applies, checked here so the resistance
    // boxes are blamed first. With a surge impedance of 70.7 Ohm, any primary resistance of 141.4
    // Ohm or more is refused.
    if (r_.primaryOhms && r_.surgeOhms && *r_.primaryOhms >= 2.0 * *r_.surgeOhms) {
        std::vector<In> boxes = resistanceBoxes();
        boxes.insert(boxes.end(),
                     {In::PrimaryUh, In::BankPf, In::LeadLengthCm, In::LeadDiameterCm});
        blame(boxes,
              VANTRELO_TR("OperationEstimate", "初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。"));
        return std::nullopt;
    }
    if (!lp || !cp || !ls || !cs || !k || !q || !r_.primaryOhms) return std::nullopt;
    return BangCircuit{*lp, *cp, *r_.primaryOhms, *ls, *cs, *q, *k, firingVolts};
}

void Estimate::oneBang() {
    if (!r_.firingVolts) {
        // The result is dropped; the call runs only for its side effects of reading boxes and
        // storing the ideal couplings.
        bangCircuit(1.0);  // the coil's boxes read, and k's ideal couplings, all the same
        return;
    }
    const auto circuit = bangCircuit(*r_.firingVolts);
    if (!circuit) return;
    BangResult bang;
    QuenchResult quench;
    try {
        bang = SimulateBang(*circuit);
        quench = SimulateQuench(*circuit, in_.quench);
    } catch (const CalcFault& failure) {
        // Only InvalidArgument means a damped mode. Other kinds, such as overflow, are rethrown to
        // stage, which blames this stage's boxes.
        if (failure.kind() != FaultKind::InvalidArgument) throw;
        blame(bangBoxes(), VANTRELO_TR("OperationEstimate",
                                       "耦合后有一个振荡模式被阻尼掉了：减小电阻或提高 Q。"));
        return;
    }
    // With no notch, NaN is replaced by 0 so a notch-free bang is not refused. The results are
    // stored only after every figure is showable.
    for (double shown : {bang.primaryPeakAmps, bang.secondaryPeakKV, bang.energyBoundKV,
                         bang.hasNotch() ? bang.firstNotchUs : 0.0, quench.quenchUs,
                         quench.primaryPeakAmps, quench.bankVoltsPerUs}) {
        if (!figure(shown, bangBoxes())) return;
    }
    r_.bang = std::move(bang);
    r_.quench = quench;
}

// The ratings are optional; without one the verdicts below carry no rating. The counts, the unit
// capacitance and the charging figures are required.
void Estimate::capacitors() {
    const auto series = count(In::SeriesCount), parallel = count(In::ParallelCount);
    const auto unit = size(In::UnitPf), rating = size(In::UnitRatingVolts);
    const auto peakRating = size(In::UnitPeakAmps), slopeRating = size(In::UnitVoltsPerUs);
    if (!series || !parallel || !unit || !r_.charging) return;
    const int s = static_cast<int>(*series), p = static_cast<int>(*parallel);
    // Each capacitor takes its share of the highest the bank reaches in
    // running, and the current of the bang up to the quench.
    const double peak = r_.quench ? r_.quench->primaryPeakAmps : 0.0;
    const double charge = r_.quench ? r_.quench->primaryChargeSquared : 0.0;
    const CapacitorStress stress = PerCapacitorStress(s, p, *unit, r_.charging->runningPeakVolts,
                                                      peak, charge, r_.breaksPerSecond.value_or(0));
    std::vector<In> boxes = {In::UnitPf, In::SeriesCount, In::ParallelCount};
    const std::vector<In> charging = chargingBoxes();
    boxes.insert(boxes.end(), charging.begin(), charging.end());
    for (double shown : {stress.volts, stress.peakAmps, stress.voltsPerUs, stress.rmsAmps}) {
        if (!figure(shown, boxes)) return;
    }
    r_.unitVolts = verdict(CheckVolts(stress.volts, rating), {In::UnitRatingVolts});
    if (!r_.quench) return;
    r_.unitPeakAmps = verdict(CheckAgainstRating(stress.peakAmps, peakRating), {In::UnitPeakAmps});
    r_.unitVoltsPerUs =
        verdict(CheckAgainstRating(stress.voltsPerUs, slopeRating), {In::UnitVoltsPerUs});
    // The RMS current is stored only when the break rate is known; otherwise it would have been
    // worked out from a rate of 0.
    if (r_.breaksPerSecond) r_.unitRmsAmps = stress.rmsAmps;
}

}  // namespace operation

bool OperationResults::hasFault(OperationInput input) const {
    return std::any_of(faults.begin(), faults.end(),
                       [input](const OperationFault& f) { return f.input == input; });
}

// The estimate runs again whenever a step refuses a box, with that box
// refused from the start: nothing worked out from it stays.
OperationResults EstimateOperation(const OperationInputs& inputs, ChargingRuns* runs) {
    // The faults of a failed run, the earlier refusals among them, become the refusals the next
    // run starts from.
    std::vector<OperationFault> refused = inputs.refused;
    for (;;) {
        operation::Estimate estimate(inputs, refused, runs);
        if (estimate.run()) return estimate.take();
        refused = estimate.take().faults;
    }
}

}  // namespace vantrelo
