#include "tuning/tuning_check.h"

#include <algorithm>
#include <charconv>
#include <cmath>
#include <type_traits>
#include <variant>

#include "numeric/checked.h"
#include "numeric/number_text.h"
#include "primary/coil_shapes.h"
#include "primary/coupling.h"
#include "primary/flat_spiral.h"
#include "primary/primary_solenoid.h"
#include "primary/turns_for_inductance.h"
#include "resonance/resonant_frequency.h"
#include "secondary/current_sheet_inductance.h"
#include "secondary/self_capacitance.h"
#include "secondary/sphere_capacitance.h"
#include "secondary/toroid_capacitance.h"

namespace vantrelo {

bool TuningResults::hasFault(TuningInput input) const {
    return std::any_of(faults.begin(), faults.end(),
                       [input](const InputFault& fault) { return fault.input == input; });
}

namespace {

using In = TuningInput;

constexpr const char* kMustBePositive = "必须大于 0。";
constexpr const char* kMayBeZero = "不能小于 0。";

// Works out the figures one step at a time; a step whose boxes are empty or
// at fault leaves its figure unknown, and the steps that need it too.
class Check {
public:
    Check(const TuningInputs& inputs, TuningResults& results)
        : inputs_(inputs), results_(results) {}

    // The number of a box that must be above zero (or, with zeroAllowed,
    // not below it), noting a fault against the box.
    std::optional<double> size(In input, bool zeroAllowed = false) {
        const std::optional<double> value = inputs_[input];
        if (!value) return std::nullopt;
        const bool fine = std::isfinite(*value) && (zeroAllowed ? *value >= 0.0 : *value > 0.0);
        if (!fine) {
            fault(input, FaultKind::InvalidArgument, zeroAllowed ? kMayBeZero : kMustBePositive);
            return std::nullopt;
        }
        return value;
    }

    std::optional<double> turns(In input) {
        const std::optional<double> value = size(input);
        if (value && *value > kMostPrimaryTurns) {
            fault(input, FaultKind::InvalidArgument, "初级最多按 1000 匝计算。");
            return std::nullopt;
        }
        return value;
    }

    void fault(In input, FaultKind kind, std::string reason = {}) {
        if (!results_.hasFault(input)) results_.faults.push_back({input, kind, std::move(reason)});
    }

    // Runs one step; a calculation fault in it (sizes near the limits of a
    // double, say) is noted against every box it stands on.
    template <class Step>
    auto attempt(const std::vector<In>& blame, Step step) -> std::optional<decltype(step())> {
        try {
            auto value = step();
            if constexpr (std::is_same_v<decltype(value), double>) {
                if (!std::isfinite(value)) throw CalcFault(FaultKind::Overflow);
            }
            return value;
        } catch (const CalcFault& failure) {
            for (In input : blame) fault(input, failure.kind());
            return std::nullopt;
        }
    }

private:
    const TuningInputs& inputs_;
    TuningResults& results_;
};

template <class... T>
bool Known(const std::optional<T>&... values) {
    return (values.has_value() && ...);
}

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

PrimaryCoil WithTurns(PrimaryCoil coil, double turns) {
    std::visit([turns](auto& shape) { shape.turns = turns; }, coil);
    return coil;
}

std::string Percent(double value) {
    return FormatFixed(std::abs(value), 1) + " %";
}

void Advise(TuningResults& r) {
    if (r.detuningPercent) {
        const double detuning = *r.detuningPercent;
        const std::string off =
            (detuning > 0 ? "初级频率偏高 " : "初级频率偏低 ") + Percent(detuning);
        if (std::abs(detuning) <= kInTunePercent) {
            r.advice.push_back({AdviceKind::InTune, "已调谐：初级与次级（带顶端）的频率相差 " +
                                                        FormatFixed(detuning, 1) +
                                                        " %，在 ±3 % 以内。"});
        } else if (r.tuningOutOfReach) {
            r.advice.push_back(
                {AdviceKind::BeyondLastTurn,
                 off + "，绕到 1000 匝也调不下来：请加大初级电容，或加大初级的直径。"});
        } else if (*r.tuningTurns > *r.primaryTurns) {
            r.advice.push_back({AdviceKind::BeyondLastTurn,
                                off + "，调谐点在第 " + FormatFixed(*r.tuningTurns, 2) +
                                    " 匝，超出初级的最后一匝（共 " +
                                    FormatFigure(*r.primaryTurns, 6) +
                                    " 匝）：请给初级多绕几匝，或加大初级电容。"});
        } else {
            const bool more = *r.tuningTurns > *r.tapTurns;
            r.advice.push_back({more ? AdviceKind::MoveTapOut : AdviceKind::MoveTapIn,
                                off + (more ? "：抽头应多接约 " : "：抽头应少接约 ") +
                                    FormatFixed(std::abs(*r.tuningTurns - *r.tapTurns), 1) +
                                    " 匝，从第 " + FormatFigure(*r.tapTurns, 6) + " 匝移到第 " +
                                    FormatFixed(*r.tuningTurns, 2) + " 匝。"});
        }
    }
    if (r.coupling && *r.coupling > kTightestCoupling) {
        r.advice.push_back({AdviceKind::CouplingTooTight,
                            "耦合过紧，火花易沿次级爬电（k = " + FormatFixed(*r.coupling, 3) +
                                "，宜在 0.2 以下）：把次级抬高一些，或加大初级与次级的间距。"});
    }
}

// fp over the primary's turns, on to the tuning point when it lies beyond.
void DrawCurve(TuningResults& r, const PrimaryCoil& primary, double bankPf) {
    double last = *r.primaryTurns;
    if (r.tuningTurns && *r.tuningTurns > last) last = *r.tuningTurns * 1.05;
    last = std::min(last, kMostPrimaryTurns);
    const double first = last / (kCurvePoints - 1);
    r.curve.reserve(kCurvePoints);
    try {
        for (int i = 0; i < kCurvePoints; ++i) {
            const double n = first + (last - first) * i / (kCurvePoints - 1);
            r.curve.push_back({n, PrimaryFrequencyAt(primary, n, bankPf)});
        }
        r.primaryCoil = primary;
        r.bankPf = bankPf;
    } catch (const CalcFault&) {
        r.curve.clear();  // nothing to draw: the figures say why
    }
}

}  // namespace

TuningResults CheckTuning(const TuningInputs& in) {
    TuningResults r;
    Check check(in, r);

    // Secondary.
    const auto diameter = check.size(In::SecondaryDiameter);
    const auto height = check.size(In::WindingHeight);
    const auto turns = check.size(In::SecondaryTurns);
    const double base = in[In::WindingBase].value_or(0.0);
    const bool baseFine = std::isfinite(base);
    if (!baseFine) {
        check.fault(In::WindingBase, FaultKind::InvalidArgument, "请填写一个有限的高度。");
    }
    const std::vector<In> secondary = {In::SecondaryDiameter, In::WindingHeight,
                                       In::SecondaryTurns};
    if (Known(diameter, height, turns)) {
        if (const auto text = check.attempt(
                secondary, [&] { return WheelerAsSecondaryWindow(*diameter, *height, *turns); })) {
            r.lsWheelerText = *text;
            r.lsWheelerUh = ReadNumber(*text);
        }
        r.lsCurrentSheetUh = check.attempt(
            secondary, [&] { return SolenoidInductanceNagaoka(*diameter, *height, *turns); });
    }
    if (Known(diameter, height)) {
        r.selfCapacitancePf = check.attempt({In::SecondaryDiameter, In::WindingHeight}, [&] {
            return SelfCapacitanceMedhurst(*diameter, *height);
        });
    }

    // Top load.
    switch (in.topLoad) {
        case TopLoadShape::None:
            r.topCapacitancePf = 0.0;
            break;
        case TopLoadShape::Sphere:
            if (const auto sphere = check.size(In::SphereDiameter)) {
                r.topCapacitancePf =
                    check.attempt({In::SphereDiameter}, [&] { return SphereCapacitance(*sphere); });
            }
            break;
        case TopLoadShape::Toroid: {
            const auto outer = check.size(In::ToroidOuter);
            auto tube = check.size(In::ToroidTube);
            if (Known(outer, tube) && !(*tube < *outer / 2.0)) {
                check.fault(In::ToroidTube, FaultKind::InvalidArgument, "管径必须小于外径的一半。");
                tube.reset();
            }
            if (Known(outer, tube)) {
                r.topCapacitancePf = check.attempt(
                    {In::ToroidTube}, [&] { return ToroidCapacitance(*outer, *tube); });
            }
            break;
        }
    }

    if (r.lsCurrentSheetUh && r.selfCapacitancePf) {
        r.bareKHz = check.attempt(secondary, [&] {
            return ResonantFrequency(*r.lsCurrentSheetUh, *r.selfCapacitancePf);
        });
        if (r.topCapacitancePf) {
            r.loadedKHz = check.attempt(secondary, [&] {
                return ResonantFrequency(*r.lsCurrentSheetUh,
                                         *r.selfCapacitancePf + *r.topCapacitancePf);
            });
        }
    }

    // Primary: the whole coil, and the part of it up to the tap, which is
    // what rings with the bank.
    std::optional<PrimaryCoil> primary;
    std::vector<In> primaryBoxes;
    if (in.primary == PrimaryShape::Solenoid) {
        primaryBoxes = {In::SolenoidDiameter, In::SolenoidTurns, In::SolenoidPitch};
        const auto d = check.size(In::SolenoidDiameter);
        const auto n = check.turns(In::SolenoidTurns);
        const auto pitch = check.size(In::SolenoidPitch);
        if (Known(d, n, pitch)) primary = SolenoidPrimary{*d, *n, *pitch, 0.0};
    } else {
        primaryBoxes = {In::SpiralInner, In::SpiralTurns, In::SpiralWire, In::SpiralGap};
        const auto inner = check.size(In::SpiralInner, true);
        const auto n = check.turns(In::SpiralTurns);
        const auto wire = check.size(In::SpiralWire);
        const auto gap = check.size(In::SpiralGap, true);
        if (Known(inner, n, wire, gap)) primary = FlatSpiralPrimary{*inner, *n, *wire, *gap, 0.0};
    }
    std::optional<double> tap = check.size(In::PrimaryTap);
    if (primary) {
        r.primaryTurns = std::visit([](const auto& coil) { return coil.turns; }, *primary);
        if (tap && *tap > *r.primaryTurns) {
            check.fault(In::PrimaryTap, FaultKind::InvalidArgument, "抽头不能超出初级的最后一匝。");
        }
        if (!in[In::PrimaryTap]) tap = r.primaryTurns;
    }
    std::optional<PrimaryCoil> tapped;
    if (primary && tap && !r.hasFault(In::PrimaryTap)) {
        tapped = WithTurns(*primary, *tap);
        r.tapTurns = tap;
        std::vector<In> blame(primaryBoxes);
        blame.push_back(In::PrimaryTap);
        r.lpUh = check.attempt(blame, [&] { return WheelerInductance(*tapped); });
        // The text the primary's own window gives for the turns up to the tap.
        if (r.lpUh) {
            r.lpText =
                check
                    .attempt(blame,
                             [&] {
                                 if (const auto* s = std::get_if<SolenoidPrimary>(&*tapped)) {
                                     return PrimarySolenoidInductance(FormatDouble(s->diameterCm),
                                                                      FormatDouble(s->turns),
                                                                      FormatDouble(s->pitchCm));
                                 }
                                 const auto& f = std::get<FlatSpiralPrimary>(*tapped);
                                 return FlatSpiralInductance(FormatDouble(f.turns),
                                                             FormatDouble(f.gapCm),
                                                             FormatDouble(f.wireDiameterCm),
                                                             FormatDouble(f.innerDiameterCm));
                             })
                    .value_or(std::string());
        }
    }
    const auto bank = check.size(In::BankCapacitance);
    if (r.lpUh && bank) {
        r.primaryKHz =
            check.attempt({In::BankCapacitance}, [&] { return ResonantFrequency(*r.lpUh, *bank); });
    }

    // The two together.
    if (tapped && baseFine && Known(diameter, height, turns)) {
        const SecondaryWinding winding{*diameter, *height, *turns, base};
        std::vector<In> blame(primaryBoxes);
        blame.insert(blame.end(), secondary.begin(), secondary.end());
        try {
            r.coupling = CouplingCoefficient(*tapped, winding);
        } catch (const CalcFault& failure) {
            for (In input : blame) check.fault(input, failure.kind());
        }
    }
    if (r.primaryKHz && r.loadedKHz) {
        r.detuningPercent = (*r.primaryKHz - *r.loadedKHz) / *r.loadedKHz * 100.0;
        try {
            const double wanted = InductanceForFrequency(*r.loadedKHz, *bank);
            r.tuningTurns = TurnsForInductance(*primary, wanted);
        } catch (const CalcFault&) {
            // Not even the most turns reach it.
            r.tuningOutOfReach = true;
        }
    }
    Advise(r);
    if (r.primaryKHz) DrawCurve(r, *primary, *bank);
    return r;
}

double PrimaryFrequencyAt(const PrimaryCoil& primary, double turns, double bankPf) {
    return ResonantFrequency(WheelerInductance(WithTurns(primary, turns)), bankPf);
}

bool UsesInput(const TuningInputs& inputs, TuningInput input) {
    switch (input) {
        case In::SphereDiameter:
            return inputs.topLoad == TopLoadShape::Sphere;
        case In::ToroidOuter:
        case In::ToroidTube:
            return inputs.topLoad == TopLoadShape::Toroid;
        case In::SolenoidDiameter:
        case In::SolenoidTurns:
        case In::SolenoidPitch:
            return inputs.primary == PrimaryShape::Solenoid;
        case In::SpiralInner:
        case In::SpiralTurns:
        case In::SpiralWire:
        case In::SpiralGap:
            return inputs.primary == PrimaryShape::FlatSpiral;
        case In::Count:
            return false;
        default:
            return true;
    }
}

std::optional<double> ReadTuningBox(std::string_view text) {
    if (text.find_first_not_of(" \t\xE3\x80\x80") == std::string_view::npos) return std::nullopt;
    return ToNumberStrict(text);
}

std::string FormatFixed(double value, int decimals) {
    char buffer[400];
    const auto result =
        std::to_chars(buffer, buffer + sizeof buffer, value, std::chars_format::fixed, decimals);
    std::string text(buffer, result.ptr);
    if (text.front() == '-' && text.find_first_not_of("-0.") == std::string::npos) text.erase(0, 1);
    return text;
}

std::string FormatFigure(double value, int significant) {
    if (value == 0.0 || !std::isfinite(value)) return "0";
    const int magnitude = static_cast<int>(std::floor(std::log10(std::abs(value))));
    const int decimals = std::max(0, significant - 1 - magnitude);
    std::string text = FormatFixed(value, decimals);
    if (text.find('.') != std::string::npos) {
        while (text.back() == '0') text.pop_back();
        if (text.back() == '.') text.pop_back();
    }
    return text;
}

std::string SingleText(float value) {
    char buffer[64];
    const auto result = std::to_chars(buffer, buffer + sizeof buffer, value);
    return std::string(buffer, result.ptr);
}

}  // namespace vantrelo
