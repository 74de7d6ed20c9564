#include "tuning/tuning_check.h"

#include <algorithm>
#include <cmath>
#include <variant>

#include "numeric/checked.h"
#include "numeric/number_text.h"
#include "operation/one_bang.h"
#include "primary/coupling.h"
#include "primary/flat_spiral.h"
#include "primary/primary_solenoid.h"
#include "primary/turns_for_inductance.h"
#include "resonance/resonant_frequency.h"
#include "secondary/current_sheet_inductance.h"
#include "secondary/self_capacitance.h"
#include "secondary/sphere_capacitance.h"
#include "secondary/toroid_capacitance.h"
#include "tuning/tuning_check_steps.h"

namespace vantrelo {

bool TuningResults::hasFault(TuningInput input) const {
    return std::any_of(faults.begin(), faults.end(),
                       [input](const InputFault& fault) { return fault.input == input; });
}

namespace tuning {

std::optional<double> Check::size(In input, bool zeroAllowed) {
    const std::optional<double> value = inputs_[input];
    if (!value) return std::nullopt;
    const bool fine = std::isfinite(*value) && (zeroAllowed ? *value >= 0.0 : *value > 0.0);
    if (!fine) {
        fault(input, FaultKind::InvalidArgument, zeroAllowed ? kMayBeZero : kMustBePositive);
        return std::nullopt;
    }
    return value;
}

std::optional<double> Check::turns(In input, bool primary) {
    const std::optional<double> value = inputs_[input];
    if (!value) return std::nullopt;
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
    const std::optional<double> value = inputs_[input];
    if (value && !std::isfinite(*value)) {
        fault(input, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "请填写一个有限的高度。"));
        return std::nullopt;
    }
    return value;
}

void Check::fault(In input, FaultKind kind, std::string reason) {
    if (!results_.hasFault(input)) results_.faults.push_back({input, kind, std::move(reason)});
}

void Check::blameExtreme(const std::vector<In>& blame, FaultKind kind, std::string reason) {
    // How far a box's number lies from 1, in decades; a zero is an ordinary
    // value of the boxes that allow it.
    const auto extremeness = [this](In input) {
        const std::optional<double> value = inputs_[input];
        if (!value || *value == 0.0) return -1.0;
        return std::isfinite(*value) ? std::abs(std::log10(std::abs(*value))) : HUGE_VAL;
    };
    double most = -1.0;
    for (In input : blame) most = std::max(most, extremeness(input));
    for (In input : blame) {
        if (extremeness(input) >= most) fault(input, kind, reason);
    }
}

PrimaryCoil WithTurns(PrimaryCoil coil, double turns) {
    std::visit([turns](auto& shape) { shape.turns = turns; }, coil);
    return coil;
}

namespace {

// Wheeler's formula as the secondary window works it: lengths in units of
// ten inches, every value single precision, the result times 10 in uH.
std::string WheelerAsSecondaryWindow(double diameterCm, double heightCm, double turns) {
    const float coilDia = ToSingle(Div(diameterCm, 25.4));
    const float windLen = ToSingle(Div(Mul(heightCm, 10.0), 254.0));
    const float n = ToSingle(turns);
    const float coilRad = ToSingle(Div(coilDia, 2.0));
    const double numerator = Mul(Power(n, 2.0), Power(coilRad, 2.0));
    const double denominator = Add(Mul(9.0, coilRad), Mul(10.0, windLen));
    const float indRaw = ToSingle(Div(numerator, denominator));
    return FormatSingle(ToSingle(Mul(indRaw, 10.0)));
}

// The text the primary's own window gives for the turns up to the tap.
std::string PrimaryWindowText(const PrimaryCoil& tapped) {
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

const std::vector<In> kSecondaryBoxes = {In::SecondaryDiameter, In::WindingHeight, In::SecondaryTurns};

}  // namespace

// Ls by Wheeler (as T1 has it) and as a current sheet; Cself by Medhurst.
void CheckSecondary(Check& check) {
    TuningResults& r = check.results();
    const auto diameter = check.size(In::SecondaryDiameter);
    const auto height = check.size(In::WindingHeight);
    const auto turns = check.turns(In::SecondaryTurns, false);
    if (Known(diameter, height, turns)) {
        if (const auto text = check.attempt(
                kSecondaryBoxes, [&] { return WheelerAsSecondaryWindow(*diameter, *height, *turns); })) {
            r.lsWheelerText = *text;
            r.lsWheelerUh = ReadNumber(*text);
        }
        r.lsCurrentSheetUh =
            check.attempt(kSecondaryBoxes, [&] { return SolenoidInductanceNagaoka(*diameter, *height, *turns); });
    }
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
            if (Known(outer, tube) && !(*tube < *outer / 2.0)) {
                check.fault(In::ToroidTube, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "管径必须小于外径的一半。"));
                tube.reset();
            }
            if (Known(outer, tube)) {
                r.topCapacitancePf = check.attempt({In::ToroidOuter, In::ToroidTube},
                                                   [&] { return ToroidCapacitance(*outer, *tube); });
            }
            break;
        }
    }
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
// the bank, and its frequency.
PrimaryParts CheckPrimary(Check& check) {
    TuningResults& r = check.results();
    PrimaryParts p;
    if (check.inputs().primary == PrimaryShape::Solenoid) {
        p.boxes = {In::SolenoidDiameter, In::SolenoidTurns, In::SolenoidPitch};
        const auto d = check.size(In::SolenoidDiameter);
        const auto n = check.turns(In::SolenoidTurns, true);
        const auto pitch = check.size(In::SolenoidPitch);
        if (Known(d, n, pitch)) p.whole = SolenoidPrimary{*d, *n, *pitch, 0.0};
    } else {
        p.boxes = {In::SpiralInner, In::SpiralTurns, In::SpiralWire, In::SpiralGap};
        const auto inner = check.size(In::SpiralInner, true);
        const auto n = check.turns(In::SpiralTurns, true);
        const auto wire = check.size(In::SpiralWire);
        const auto gap = check.size(In::SpiralGap, true);
        if (Known(inner, n, wire, gap)) p.whole = FlatSpiralPrimary{*inner, *n, *wire, *gap, 0.0};
    }
    std::optional<double> tap = check.turns(In::PrimaryTap, true);
    if (p.whole) {
        r.primaryTurns = std::visit([](const auto& coil) { return coil.turns; }, *p.whole);
        if (tap && *tap > *r.primaryTurns) {
            check.fault(In::PrimaryTap, FaultKind::InvalidArgument, VANTRELO_TR("TuningCheck", "抽头不能超出初级的最后一匝。"));
        }
        if (!check.inputs()[In::PrimaryTap]) tap = r.primaryTurns;
    }
    if (!p.whole || !tap || r.hasFault(In::PrimaryTap)) return p;
    p.tapped = WithTurns(*p.whole, *tap);
    r.tapTurns = tap;
    std::vector<In> blame(p.boxes);
    blame.push_back(In::PrimaryTap);
    r.lpUh = check.attempt(blame, [&] { return PrimaryInductance(*p.tapped); });
    if (r.lpUh) r.lpText = check.attempt(blame, [&] { return PrimaryWindowText(*p.tapped); }).value_or(std::string());
    const auto bank = check.size(In::BankCapacitance);
    if (r.lpUh && bank) {
        blame.push_back(In::BankCapacitance);
        r.primaryKHz = check.attempt(blame, [&] { return ResonantFrequency(*r.lpUh, *bank); });
    }
    return p;
}

// The coupling of the secondary and the primary up to the tap.
void CheckTogether(Check& check, const PrimaryParts& primary) {
    TuningResults& r = check.results();
    const TuningInputs& in = check.inputs();
    const auto base = check.position(In::WindingBase);
    const bool secondaryKnown = !r.lsWheelerText.empty() || r.lsCurrentSheetUh;
    if (!primary.tapped || !secondaryKnown || r.hasFault(In::WindingBase)) return;
    const SecondaryWinding winding{*in[In::SecondaryDiameter], *in[In::WindingHeight], *in[In::SecondaryTurns],
                                   base.value_or(0.0)};
    std::vector<In> blame(primary.boxes);
    blame.insert(blame.end(), kSecondaryBoxes.begin(), kSecondaryBoxes.end());
    blame.push_back(In::WindingBase);
    r.coupling = check.attempt(blame, [&] { return CouplingCoefficient(*primary.tapped, winding); });
}

namespace {

// The turns at which the primary rings with the bank at a frequency; none
// when not even the most turns reach down to it.
std::optional<double> TurnsFor(const PrimaryCoil& primary, double kHz, double bankPf) {
    try {
        return TurnsForInductance(primary, InductanceForFrequency(kHz, bankPf));
    } catch (const CalcFault&) {
        return std::nullopt;
    }
}

}  // namespace

// Where the tap belongs: the turns at which the primary rings with the bank
// at the loaded secondary's frequency, on the bench and, with the sparks
// expected, while running.
void CheckTuningPoint(Check& check, const PrimaryParts& primary) {
    TuningResults& r = check.results();
    const auto spark = check.size(In::SparkLength, true);
    if (!r.primaryKHz || !r.loadedKHz) return;
    const double bank = *check.inputs()[In::BankCapacitance];
    r.detuningPercent = (*r.primaryKHz - *r.loadedKHz) / *r.loadedKHz * 100.0;
    r.tuningTurns = TurnsFor(*primary.whole, *r.loadedKHz, bank);
    r.tuningOutOfReach = !r.tuningTurns;
    if (!spark || !r.field) return;
    r.streamerPf = check.attempt({In::SparkLength}, [&] { return StreamerCapacitancePf(*spark); });
    if (!r.streamerPf) return;
    const double inPlace = r.field->equivalentPf;
    r.runningKHz = *r.loadedKHz * std::sqrt(inPlace / (inPlace + *r.streamerPf));
    r.runningTurns = TurnsFor(*primary.whole, *r.runningKHz, bank);
}

}  // namespace tuning

TuningResults CheckTuning(const TuningInputs& in) {
    TuningResults r;
    tuning::Check check(in, r);
    tuning::CheckSecondary(check);
    tuning::CheckTopLoad(check);
    const tuning::PrimaryParts primary = tuning::CheckPrimary(check);
    tuning::CheckTogether(check, primary);
    tuning::CheckField(check, primary);
    tuning::CheckTuningPoint(check, primary);
    tuning::Advise(r);
    if (r.primaryKHz) tuning::DrawCurve(r, *primary.whole, *in[TuningInput::BankCapacitance]);
    return r;
}

double PrimaryFrequencyAt(const PrimaryCoil& primary, double turns, double bankPf) {
    return ResonantFrequency(PrimaryInductance(tuning::WithTurns(primary, turns)), bankPf);
}

}  // namespace vantrelo
