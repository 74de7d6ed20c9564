/*
 * Works out the tuning check from a window's inputs: the secondary, the top load, the primary up
 * to the tap with leads and bank, the coupling and where the tap belongs. The steps share one
 * Check, which reads boxes, treats refused ones as empty and records at most one fault per box;
 * later steps read figures earlier ones left in the results. CheckTuning reruns whole passes
 * whenever a step refuses a new box, with that box refused from the start. Only a pass that
 * refuses nothing gets advice and a curve.
 */
#include "tuning/tuning_check.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "numeric/checked.h"
#include "numeric/number_text.h"
#include "secondary/streamer.h"
#include "primary/coupling.h"
#include "primary/flat_spiral.h"
#include "primary/primary_rings.h"
#include "primary/primary_solenoid.h"
#include "primary/turns_for_inductance.h"
#include "resonance/resonant_frequency.h"
#include "secondary/current_sheet_inductance.h"
#include "secondary/self_capacitance.h"
#include "secondary/sphere_capacitance.h"
#include "secondary/toroid_capacitance.h"
#include "tuning/tuning_check_steps.h"

namespace vantrelo {

// Each box holds at most one fault, because Check::fault adds none for a box already refused.
bool TuningResults::hasFault(TuningInput input) const {
    return std::any_of(faults.begin(), faults.end(),
                       [input](const InputFault& fault) { return fault.input == input; });
}

namespace tuning {

// A box refused earlier, in this pass or a previous one, reads as empty, so no step works with its
// number.
std::optional<double> Check::value(In input) const {
    return results_.hasFault(input) ? std::nullopt : inputs_[input];
}

std::optional<double> Check::size(In input, bool zeroAllowed) {
    const std::optional<double> value = this->value(input);
    if (!value) return std::nullopt;
    // NaN fails isfinite and is refused like an infinity; an empty box is passed over without a
    // fault.
    const bool fine = std::isfinite(*value) && (zeroAllowed ? *value >= 0.0 : *value > 0.0);
    if (!fine) {
        fault(input, FaultKind::InvalidArgument, zeroAllowed ? kMayBeZero : kMustBePositive);
        return std::nullopt;
    }
    return value;
}

std::optional<double> Check::turns(In input, bool primary) {
    const std::optional<double> value = this->value(input);
    if (!value) return std::nullopt;
    // Turns need not be whole: 12.5 passes.
    if (!(std::isfinite(*value) && *value > 0.0)) {
        fault(input, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "匝数必须大于 0。"));
        return std::nullopt;
    }
    if (primary && *value > kMostPrimaryTurns) {
        fault(input, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "初级最多按 1000 匝计算。"));
        return std::nullopt;
    }
    return value;
}

std::optional<double> Check::position(In input) {
    const std::optional<double> value = this->value(input);
    // Any finite height stands, negative or zero included; an empty box stays empty without a
    // fault.
    if (value && !std::isfinite(*value)) {
        fault(input, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "请填写一个有限的高度。"));
        return std::nullopt;
    }
    return value;
}

void Check::fault(In input, FaultKind kind, const char* reason) {
    fault(input, kind, Sentence{kTuningCheckContext, reason, {}});
}

void Check::fault(In input, FaultKind kind, Sentence reason) {
    // The first reason a box gets is the one kept.
    if (!results_.hasFault(input)) results_.faults.push_back({input, kind, std::move(reason)});
}

void Check::blame(const std::vector<In>& boxes, FaultKind kind, const char* reason) {
    // The order of boxes matters: where the user changed none of the farthest-out numbers, the
    // first listed is blamed.
    fault(CulpritAmong(inputs_, boxes), kind, reason);
}

void Check::outOfRange(const std::vector<In>& boxes, FaultKind kind) {
    const In culprit = CulpritAmong(inputs_, boxes);
    // The reason is chosen from the blamed box's own number, not from the figure that failed.
    fault(culprit, kind, OutOfRangeReason(inputs_[culprit], kind));
}

PrimaryCoil WithTurns(PrimaryCoil coil, double turns) {
    // Every shape the variant may hold needs a turns member, or this does not compile.
    std::visit([turns](auto& shape) { shape.turns = turns; }, coil);
    return coil;
}

namespace {

// Wheeler's formula as the secondary window works it: lengths in units of
// ten inches, every value single precision, the result times 10 in uH.
std::string WheelerAsSecondaryWindow(double diameterCm, double heightCm, double turns) {
    // Example: 25.4 cm across, 25.4 cm high, 100 turns gives radius 0.5 and length 1 in these
    // units; 100²·0.25/(4.5+10) is about 172.41, and times 10 that is about 1724.1 uH.
    const float coilDia = ToSingle(Div(diameterCm, 25.4));
    const float windLen = ToSingle(Div(Mul(heightCm, 10.0), 254.0));
    const float n = ToSingle(turns);
    const float coilRad = ToSingle(Div(coilDia, 2.0));
    const double numerator = Mul(Power(n, 2.0), Power(coilRad, 2.0));
    const double denominator = Add(Mul(9.0, coilRad), Mul(10.0, windLen));
    const float indRaw = ToSingle(Div(numerator, denominator));
    // Each intermediate is narrowed to float, so the text follows the secondary window's
    // arithmetic step by step.
    return FormatSingle(ToSingle(Mul(indRaw, 10.0)));
}

// The text the primary's own window gives for the turns up to the tap.
std::string PrimaryWindowText(const PrimaryCoil& tapped) {
    // The solenoid and the flat spiral go through their windows' functions, which take texts, so
    // their dimensions are formatted first.
    if (const auto* s = std::get_if<SolenoidPrimary>(&tapped)) {
        return PrimarySolenoidInductance(FormatDouble(s->diameterCm), FormatDouble(s->turns),
                                         FormatDouble(s->pitchCm));
    }
    if (const auto* c = std::get_if<ConicalPrimary>(&tapped)) {
        return FormatDouble(PrimaryRingInductance(*c));  // a cone has no window of its own
    }
    const auto& f = std::get<FlatSpiralPrimary>(tapped);
    return FlatSpiralInductance(FormatDouble(f.turns), FormatDouble(f.gapCm), FormatDouble(f.wireDiameterCm),
                                FormatDouble(f.innerDiameterCm));
}

// Listed in the order Culprit falls back on when the user changed none of them.
const std::vector<In> kSecondaryBoxes = {In::SecondaryDiameter, In::WindingHeight, In::SecondaryTurns};

}  // namespace

// Ls by Wheeler (as T1 has it) and as a current sheet; Cself by Medhurst.
void CheckSecondary(Check& check) {
    TuningResults& r = check.results();
    const auto diameter = check.size(In::SecondaryDiameter);
    const auto height = check.size(In::WindingHeight);
    const auto turns = check.turns(In::SecondaryTurns, false);
    // Both inductances need all three boxes, so either one being set tells CheckTogether that all
    // three were read.
    if (Known(diameter, height, turns)) {
        if (const auto text = check.attempt(kSecondaryBoxes, [&] {
                std::string wheeler = WheelerAsSecondaryWindow(*diameter, *height, *turns);
                // An unshowable Wheeler figure becomes an overflow thrown inside the attempt, so
                // it fails over the secondary's boxes like any other step.
                if (!Showable(ReadNumber(wheeler))) throw CalcFault(FaultKind::Overflow);
                return wheeler;
            })) {
            r.lsWheelerText = *text;
            r.lsWheelerUh = ReadNumber(*text);
        }
        r.lsCurrentSheetUh =
            check.attempt(kSecondaryBoxes, [&] { return SolenoidInductanceNagaoka(*diameter, *height, *turns); });
    }
    // Cself needs no turns, so it is worked out even when the turns box is refused.
    if (Known(diameter, height)) {
        r.selfCapacitancePf = check.attempt({In::SecondaryDiameter, In::WindingHeight},
                                            [&] { return SelfCapacitanceMedhurst(*diameter, *height); });
    }
}

// The isolated top load, and the old estimate that adds it to Cself.
void CheckTopLoad(Check& check) {
    TuningResults& r = check.results();
    switch (check.inputs().topLoad) {
        case TopLoadShape::None:
            // No top load counts as 0 pF, so the loaded sum equals the bare one.
            r.topCapacitancePf = 0.0;
            break;
        case TopLoadShape::Sphere:
            if (const auto sphere = check.size(In::SphereDiameter)) {
                r.topCapacitancePf = check.attempt({In::SphereDiameter}, [&] { return SphereCapacitance(*sphere); });
            }
            break;
        case TopLoadShape::Toroid: {
            const auto outer = check.size(In::ToroidOuter);
            auto tube = check.size(In::ToroidTube);
            // Example: outer 60, tube 30: 30 < 30 fails and one of the two is refused, the tube
            // when neither was changed.
            if (Known(outer, tube) && !(*tube < *outer / 2.0)) {
                check.blame({In::ToroidTube, In::ToroidOuter}, FaultKind::InvalidArgument, kTubeTooThick);
            }
            // Either box may have been blamed above, so both are tested before the capacitance is
            // worked out.
            if (Known(outer, tube) && !r.hasFault(In::ToroidTube) && !r.hasFault(In::ToroidOuter)) {
                r.topCapacitancePf = check.attempt({In::ToroidOuter, In::ToroidTube},
                                                   [&] { return ToroidCapacitance(*outer, *tube); });
            }
            break;
        }
    }
    // The old sum uses the current-sheet Ls, not Wheeler's, and blames only the secondary's boxes,
    // even for the top load's part.
    if (r.lsCurrentSheetUh && r.selfCapacitancePf) {
        r.sumBareKHz = check.attempt(kSecondaryBoxes,
                                     [&] { return ResonantFrequency(*r.lsCurrentSheetUh, *r.selfCapacitancePf); });
        if (r.topCapacitancePf) {
            r.sumLoadedKHz = check.attempt(kSecondaryBoxes, [&] {
                return ResonantFrequency(*r.lsCurrentSheetUh, *r.selfCapacitancePf + *r.topCapacitancePf);
            });
        }
    }
}

// The whole primary, the part of it up to the tap, which is what rings with
// the bank, and its frequency with the leads.
PrimaryParts CheckPrimary(Check& check) {
    TuningResults& r = check.results();
    const PrimaryShape shape = check.inputs().primary;
    PrimaryParts p;
    p.boxes = PrimaryBoxes(shape);
    p.whole = ReadPrimary(check);
    // The tap is held to kMostPrimaryTurns, like the primary's own turns.
    std::optional<double> tap = check.turns(In::PrimaryTap, true);
    if (p.whole) {
        if (tap && *tap > TurnsOf(*p.whole)) {
            const In turnsBox = PrimaryTurnsBox(shape);
            check.blame({In::PrimaryTap, turnsBox}, FaultKind::InvalidArgument,
                        VANTRELO_TR("TuningCheck", "抽头不能超出初级的最后一匝。"));
            // Where the tap was blamed instead, the whole primary stays and its turns are
            // reported, but the return below stops before the tap is used.
            if (r.hasFault(turnsBox)) p.whole.reset();
        }
    }
    if (p.whole) {
        r.primaryTurns = TurnsOf(*p.whole);
        // An empty tap box puts the tap at the last turn. A tap box refused in an earlier pass
        // still holds a number here, so tap stays empty.
        if (!check.inputs()[In::PrimaryTap]) tap = r.primaryTurns;
    }
    // Leads are read even without a primary, so their faults surface in any case.
    const std::optional<double> leads = CheckLeads(check);
    const bool leadsRefused = r.hasFault(In::LeadLength) || r.hasFault(In::LeadDiameter);
    if (!p.whole || !tap || r.hasFault(In::PrimaryTap)) return p;
    p.tapped = WithTurns(*p.whole, *tap);
    r.tapTurns = tap;
    std::vector<In> blame(p.boxes);
    blame.push_back(In::PrimaryTap);
    r.lpUh = check.attempt(blame, [&] { return PrimaryInductance(*p.tapped); });
    // If the window text fails, lpUh stands and lpText is left empty.
    if (r.lpUh) r.lpText = check.attempt(blame, [&] { return PrimaryWindowText(*p.tapped); }).value_or(std::string());
    const auto bank = check.size(In::BankCapacitance);
    // Refused leads hold back the frequency instead of letting it be worked out without them.
    if (r.lpUh && bank && !leadsRefused) {
        blame.push_back(In::BankCapacitance);
        // The lead boxes are blamed only when the leads gave an inductance; without one, the
        // frequency is that of Lp alone.
        if (leads) blame.insert(blame.end(), kLeadBoxes.begin(), kLeadBoxes.end());
        r.primaryKHz = check.attempt(blame, [&] { return ResonantFrequency(*r.lpUh + leads.value_or(0.0), *bank); });
    }
    return p;
}

// The coupling of the secondary and the primary up to the tap.
void CheckTogether(Check& check, const PrimaryParts& primary) {
    TuningResults& r = check.results();
    const TuningInputs& in = check.inputs();
    // Read before the early return, so a non-finite height is refused whatever else is missing.
    const auto base = check.position(In::WindingBase);
    const bool secondaryKnown = !r.lsWheelerText.empty() || r.lsCurrentSheetUh;
    // Either secondary inductance is set only where all three secondary boxes were read, which is
    // why the dereferences below find numbers.
    if (!primary.tapped || !secondaryKnown || r.hasFault(In::WindingBase)) return;
    const SecondaryWinding winding{*in[In::SecondaryDiameter], *in[In::WindingHeight], *in[In::SecondaryTurns],
                                   base.value_or(0.0)};
    std::vector<In> blame(primary.boxes);
    blame.insert(blame.end(), kSecondaryBoxes.begin(), kSecondaryBoxes.end());
    blame.push_back(In::WindingBase);
    r.coupling = check.attempt(blame, [&] { return CouplingCoefficient(*primary.tapped, winding); });
}

namespace {

// The turns at which the primary, with the leads, rings with the bank at a
// frequency; none when not even the most turns reach down to it, or the
// leads alone have more inductance than it wants.
std::optional<double> TurnsFor(const PrimaryCoil& primary, double kHz, double bankPf, double leadUh) {
    try {
        // Any CalcFault from either step reads as no tuning point.
        return TurnsForInductance(primary, InductanceForFrequency(kHz, bankPf) - leadUh);
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

}  // namespace

// Where the tap belongs: the turns at which the primary rings with the bank
// at the loaded secondary's frequency (the measured coil's where there is a
// measurement), on the bench and, with the sparks expected, while running.
void CheckTuningPoint(Check& check, const PrimaryParts& primary) {
    TuningResults& r = check.results();
    // Read first, so the spark box is checked even where no tuning point follows.
    const auto spark = check.size(In::SparkLength, true);
    if (!r.primaryKHz || !r.tuningKHz) return;
    // primaryKHz is set only where the bank box was read, so this holds a number.
    const double bank = *check.inputs()[In::BankCapacitance];
    const double leads = r.leadUh.value_or(0.0);
    std::vector<In> both(primary.boxes);
    both.insert(both.end(), {In::PrimaryTap, In::BankCapacitance});
    both.insert(both.end(), kSecondaryBoxes.begin(), kSecondaryBoxes.end());
    if (r.measuredLoadedKHz) both.push_back(In::MeasuredKHz);
    // Example: fp of 210 kHz against 200 kHz gives +5 %, the primary high.
    r.detuningPercent = check.attempt(both, [&] { return (*r.primaryKHz - *r.tuningKHz) / *r.tuningKHz * 100.0; });
    if (!r.detuningPercent) return;
    // The tuning point is sought on the whole primary, not on the tapped part, since it is the
    // tap's place that is being found.
    r.tuningTurns = TurnsFor(*primary.whole, *r.tuningKHz, bank, leads);
    r.tuningOutOfReach = !r.tuningTurns;
    // Set where the leads alone reach the inductance the frequency calls for.
    r.leadsBeyondTuning = leads > 0.0 && leads >= InductanceForFrequency(*r.tuningKHz, bank);
    if (!spark || !r.field) return;
    r.streamerPf = check.attempt({In::SparkLength}, [&] { return StreamerCapacitancePf(*spark); });
    if (!r.streamerPf) return;
    // A measured equivalent capacitance, where present, is used in place of the field's.
    const double inPlace = r.measuredEquivalentPf.value_or(r.field->equivalentPf);
    r.runningKHz = check.attempt({In::SparkLength},
                                 [&] { return *r.tuningKHz * std::sqrt(inPlace / (inPlace + *r.streamerPf)); });
    if (!r.runningKHz) return;
    r.runningTurns = TurnsFor(*primary.whole, *r.runningKHz, bank, leads);
}

}  // namespace tuning

namespace {

// One pass of the check, the boxes refused so far taken as refused from the
// start. It stops as soon as a step refuses another box, and the check runs
// again without that box: nothing worked out from a box refused later on
// stays (k from a primary that, the field step finds, touches the winding).
bool CheckOnce(const TuningInputs& in, TuningResults& r, tuning::PrimaryParts& primary) {
    tuning::Check check(in, r);
    tuning::CheckSecondary(check);
    tuning::CheckTopLoad(check);
    // Each step reads figures that earlier ones left in r, so the order is fixed; stopping at once
    // keeps later steps from building on a box just refused.
    if (check.refusedMore()) return false;
    primary = tuning::CheckPrimary(check);
    if (check.refusedMore()) return false;
    tuning::CheckTogether(check, primary);
    if (check.refusedMore()) return false;
    tuning::CheckField(check, primary);
    if (check.refusedMore()) return false;
    tuning::CheckMeasured(check);
    if (check.refusedMore()) return false;
    tuning::CheckTuningPoint(check, primary);
    return !check.refusedMore();
}

}  // namespace

TuningResults CheckTuning(const TuningInputs& in) {
    // Boxes whose text could not be read start every pass already refused.
    std::vector<InputFault> refused = in.refused;
    for (;;) {
        TuningResults r;
        r.faults = refused;
        tuning::PrimaryParts primary;
        if (CheckOnce(in, r, primary)) {
            // Advice and the curve come only from a pass that refused nothing new.
            tuning::Advise(r);
            if (r.primaryKHz) {
                tuning::DrawCurve(r, *primary.whole, *in[TuningInput::BankCapacitance], r.leadUh.value_or(0.0));
            }
            return r;
        }
        // The next pass starts from the faults found so far. Each failed pass adds a box not yet
        // refused, and a box is refused only once, so the passes end before the boxes run out.
        refused = std::move(r.faults);
    }
}

double PrimaryFrequencyAt(const PrimaryCoil& primary, double turns, double bankPf, double leadUh) {
    // Callers catch CalcFault from this: DrawCurve clears the curve, and TuningChart::primaryAt
    // gives no read-out.
    return ResonantFrequency(PrimaryInductance(tuning::WithTurns(primary, turns)) + leadUh, bankPf);
}

}  // namespace vantrelo
