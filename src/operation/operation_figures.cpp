/*
 * Turns OperationResults into the sentences the operation window shows for each OperationFigure,
 * plus the room and verdicts that go with them. OperationFigureText answers the four supply
 * figures itself, then relies on the enum's grouping to hand every other figure to ChargingText,
 * BangText, LossText or SparkText. Each of these returns an empty Sentence while its figure is not
 * worked out. The worded patterns are defined once and shared with OperationFigureWidest, so the
 * room kept matches the text shown. Verdicts come from the stored checks, and their possible words
 * come from running each check on made-up stresses.
 */
#include "operation/operation_figures.h"

#include <cmath>
#include <optional>
#include <string>
#include <vector>

#include "numeric/tr_mark.h"
#include "operation/operation_notes.h"
#include "tuning/tuning_check.h"
#include "tuning/tuning_figures.h"

namespace vantrelo {
namespace {

using F = OperationFigure;
using Optional = std::optional<double>;

// The words some figures stand in, each written once: for the figure's
// text and for the room the window keeps for its widest form.
constexpr const char* kIdealPair = VANTRELO_TR("OperationEstimate", "%1（%2:%3），%4（%5:%6）");
constexpr const char* kIdealOne = VANTRELO_TR("OperationEstimate", "%1（%2:%3）");
constexpr const char* kByGap = VANTRELO_TR("OperationEstimate", "%1（按间隙）");
constexpr const char* kSupplyPeak = VANTRELO_TR("OperationEstimate", "%1（电源峰值）");
constexpr const char* kSameEachTime = VANTRELO_TR("OperationEstimate", "每次相同");
constexpr const char* kSpread = VANTRELO_TR("OperationEstimate", "%1 – %2");
constexpr const char* kNeverFires = VANTRELO_TR("OperationEstimate", "不点火");
constexpr const char* kBestPhase = VANTRELO_TR("OperationEstimate", "%1°（%2 kV）");
constexpr const char* kOhmsTyped = VANTRELO_TR("OperationEstimate", "%1（你填的）");
constexpr const char* kOhmsWorkedOut = VANTRELO_TR("OperationEstimate", "%1（导体 + 电弧）");
constexpr const char* kOhmsDefault = VANTRELO_TR("OperationEstimate", "%1（默认）");

// A figure to `significant` digits, scaled from the estimate's unit to the window's.
Sentence Figure(const Optional& value, int significant, double scale = 1.0) {
    // An absent value gives an empty text. Otherwise the value is multiplied by `scale` before
    // formatting, so 12345 with a scale of 1e-3 is formatted as 12.345 to `significant` digits.
    return FigureSentence(value ? FormatFigure(*value * scale, significant) : std::string());
}

Sentence Words(const char* pattern, std::vector<std::string> args = {}) {
    return {kOperationContext, pattern, std::move(args)};
}

// A signed percentage to `decimals`, "+" before a positive one.
Sentence SignedPercent(const Optional& fraction, int decimals) {
    if (!fraction) return {};
    std::string text = FormatFixed(*fraction * 100.0, decimals);
    // FormatFixed already writes the minus sign for a negative value, so only a non-negative one
    // gets a "+". A value of 0.25 at 0 decimals is multiplied to 25 and shows "+25".
    return FigureSentence(text.front() == '-' ? text : "+" + text);
}

Optional ValueOf(const std::optional<Checked>& checked) {
    return checked ? Optional(checked->value) : std::nullopt;
}

// Reads a data member through a pointer-to-member, and is empty when the optional is.
template <class T, class M>
Optional Member(const std::optional<T>& of, M T::*member) {
    return of ? Optional((*of).*member) : std::nullopt;
}

// The ideal couplings on either side of k, each with its ratio.
Sentence IdealText(const IdealCouplingsNear& near) {
    // Each coupling that is present adds three strings: the coupling to 4 decimals and its two
    // ratio terms. Six strings mean both neighbours and use the pair pattern. Three mean just one
    // of them, whether below or above, and use the single pattern. None gives an empty text.
    std::vector<std::string> args;
    for (const auto& ideal : {near.below, near.above}) {
        if (!ideal) continue;
        args.push_back(FormatFixed(ideal->coupling, 4));
        args.push_back(std::to_string(ideal->a));
        args.push_back(std::to_string(ideal->b));
    }
    if (args.size() == 6)
        return Words(kIdealPair, args);
    if (args.size() == 3) return Words(kIdealOne, args);
    return {};
}

// The static gap's firing voltage, with where it comes from.
Sentence GapVoltsText(const OperationResults& r) {
    if (!r.gapVolts) return {};
    // Volts become kV to 4 significant figures. The setting decides the suffix, and a typed
    // voltage has none.
    const std::string kv = FormatFigure(*r.gapVolts / 1e3, 4);
    switch (r.gapSetting) {
        case GapSetting::Typed:
            return FigureSentence(kv);
        case GapSetting::Spacing:
            return Words(kByGap, {kv});
        case GapSetting::SupplyPeak:
            return Words(kSupplyPeak, {kv});
    }
    return {};
}

// The lowest and highest firing voltage, where they differ as shown.
Sentence SpreadText(const OperationResults& r) {
    // With no steady firings there is no spread to show.
    if (!r.charging || r.charging->steadyFirings == 0) return {};
    const std::string low = FormatFigure(r.charging->result.lowestFiringVolts / 1e3, 4);
    const std::string high = FormatFigure(r.charging->result.highestFiringVolts / 1e3, 4);
    // The formatted texts are compared rather than the doubles. Firing voltages that differ only
    // beyond 4 significant figures therefore read as the same each time.
    if (low == high) return Words(kSameEachTime);
    return Words(kSpread, {low, high});
}

Sentence FirstFiringText(const OperationResults& r) {
    if (!r.charging) return {};
    const double ms = r.charging->result.firstFiringMs;
    // A non-finite first-firing time is shown as the words for "does not fire" instead of digits.
    if (!std::isfinite(ms)) return Words(kNeverFires);
    return Figure(ms, 4);
}

Sentence BestPhaseText(const OperationResults& r) {
    if (!r.bestPhase) return {};
    return Words(kBestPhase,
                 {FormatFixed(r.bestPhase->phaseDeg, 1),
                  FormatFigure(r.bestPhase->meanFiringVolts / 1e3, 4)});
}

Sentence PrimaryOhmsText(const OperationResults& r) {
    if (!r.primaryOhms) return {};
    // Three significant figures, with a suffix that tells whether the ohms were typed, worked out
    // from the conductor and arc, or a default.
    const std::string ohms = FormatFigure(*r.primaryOhms, 3);
    switch (r.primaryOhmsSource) {
        case ResistanceSource::Typed:
            return Words(kOhmsTyped, {ohms});
        case ResistanceSource::Conductor:
            return Words(kOhmsWorkedOut, {ohms});
        case ResistanceSource::Default:
            return Words(kOhmsDefault, {ohms});
    }
    return {};
}

Optional QuenchShare(const OperationResults& r) {
    // A non-finite share is hidden rather than printed.
    if (!r.quench || !std::isfinite(r.quench->secondaryShare)) return std::nullopt;
    return r.quench->secondaryShare;
}

Optional Safety(const OperationResults& r, double SafetyGap::*member) {
    return Member(r.safetyGap, member);
}

// Lengths here are multiplied by `perCm`, which converts centimetres to the unit in use.
Sentence ChargingText(const OperationResults& r, F figure, double perCm) {
    switch (figure) {
        case F::GapVolts:
            return GapVoltsText(r);
        case F::GapSpacing:
            return Figure(r.gapSpacingCm, 3, perCm);
        case F::Firing:
            return Figure(r.firingVolts, 4, 1e-3);
        case F::FiringSpread:
            return SpreadText(r);
        case F::Breaks:
            return Figure(r.breaksPerSecond, 4);
        case F::Energy:
            return Figure(r.bangJoules, 4);
        case F::Power:
            return Figure(r.bangWatts, 4);
        case F::SupplyWatts:
            return Figure(r.supplyWatts, 4);
        case F::FirstFiring:
            return FirstFiringText(r);
        case F::ResonantRise:
            return Figure(
                r.charging ? Optional(r.charging->result.peakVoltsWithoutGap) : std::nullopt, 4,
                1e-3);
        case F::BestPhase:
            return BestPhaseText(r);
        case F::SafetySetting:
            return Figure(Safety(r, &SafetyGap::settingVolts), 4, 1e-3);
        case F::SafetySpacing:
            return Figure(Safety(r, &SafetyGap::spacingCm), 3, perCm);
        case F::SafetyMargin: {
            const Optional over = Safety(r, &SafetyGap::overRunning);
            // The ratio over the running voltage is shown as a signed percentage above 1. A ratio
            // of 1.25 becomes +25, and one of 0.9 becomes -10.
            return SignedPercent(over ? Optional(*over - 1.0) : std::nullopt, 0);
        }
        default:
            return {};
    }
}

Sentence BangText(const OperationResults& r, F figure) {
    switch (figure) {
        case F::LeadUh:
            return Figure(r.leadUh, 4);
        case F::Surge:
            return Figure(r.surgeOhms, 4);
        case F::PeakAmps:
            return Figure(Member(r.bang, &BangResult::primaryPeakAmps), 4);
        case F::PrimaryKHz:
            return Figure(r.primaryKHz, 5);
        case F::Notch:
            // When a bang exists but has no notch, words are shown. When there is no bang, Member
            // yields nothing and the text is empty.
            if (r.bang && !r.bang->hasNotch())
                return Words(VANTRELO_TR("OperationEstimate", "没有凹口"));
            return Figure(Member(r.bang, &BangResult::firstNotchUs), 4);
        case F::PeakKV:
            return Figure(Member(r.bang, &BangResult::secondaryPeakKV), 4);
        case F::Bound:
            return Figure(Member(r.bang, &BangResult::energyBoundKV), 4);
        case F::Ideal:
            return r.idealCouplings ? IdealText(*r.idealCouplings) : Sentence{};
        case F::QuenchShare:
            // The fraction is multiplied by 100, so 0.42 shows as 42.
            return Figure(QuenchShare(r), 3, 100.0);
        case F::QuenchLeft:
            // The bank's remaining fraction is shown as a signed percentage to 1 decimal.
            return SignedPercent(Member(r.quench, &QuenchResult::bankLeft), 1);
        case F::QuenchUs:
            return Figure(Member(r.quench, &QuenchResult::quenchUs), 4);
        case F::UnitVolts:
            return Figure(ValueOf(r.unitVolts), 4, 1e-3);
        case F::UnitPeak:
            return Figure(ValueOf(r.unitPeakAmps), 4);
        case F::UnitDvDt:
            return Figure(ValueOf(r.unitVoltsPerUs), 4);
        case F::UnitRms:
            return Figure(r.unitRmsAmps, 4);
        default:
            return {};
    }
}

Sentence LossText(const OperationResults& r, F figure, double perCm) {
    // Reads a member of the secondary's wire, and is empty until a secondary loss is worked out.
    const auto wire = [&r](double ConductorResistance::*member) {
        return r.secondaryLoss ? Optional(r.secondaryLoss->wire.*member) : std::nullopt;
    };
    switch (figure) {
        case F::SkinDepth:
            return Figure(Member(r.conductor, &ConductorResistance::skinDepthCm), 3, perCm);
        case F::ConductorDc:
            return Figure(Member(r.conductor, &ConductorResistance::dcOhms), 3);
        case F::ConductorAc:
            return Figure(Member(r.conductor, &ConductorResistance::acOhms), 3);
        case F::Arc:
            return Figure(r.arcOhms, 3);
        case F::PrimaryOhms:
            return PrimaryOhmsText(r);
        case F::WireLength:
            // Metres, or feet where lengths are in inches.
            return Figure(wire(&ConductorResistance::lengthCm), 4, perCm == 1.0 ? 1e-2 : perCm / 12.0);
        case F::WireDc:
            return Figure(wire(&ConductorResistance::dcOhms), 4);
        case F::WireAc:
            return Figure(wire(&ConductorResistance::acOhms), 4);
        case F::QBound:
            return Figure(Member(r.secondaryLoss, &SecondaryLoss::qBound), 3);
        default:
            return {};
    }
}

Sentence SparkText(const OperationResults& r, F figure, double perCm) {
    switch (figure) {
        case F::Spark:
            return Figure(r.sparkCm, 3, perCm);
        case F::SparkSupply:
            return Figure(Member(r.sparks, &SparkLengths::fromSupplyCm), 3, perCm);
        case F::Streamer:
            return Figure(r.streamerPf, 3);
        case F::SecondaryKHz:
            return Figure(r.secondaryKHz, 5);
        case F::RunningKHz:
            return Figure(r.runningKHz, 5);
        case F::Breakout:
            // The breakout ratio is itself optional, so it is empty both with no verdict and with
            // a verdict whose ratio is missing.
            return Figure(r.breakout ? r.breakout->ratio : std::nullopt, 3);
        case F::VoltsPerTurn:
            return Figure(Member(r.winding, &WindingStress::highestVoltsPerTurn), 3);
        case F::FieldAlong:
            return Figure(Member(r.winding, &WindingStress::highestKVPerCm), 3);
        case F::StrikeGap:
            return Figure(Member(r.strikeRing, &Clearance::distanceCm), 3, perCm);
        case F::StrikeBreakdown:
            return Figure(Member(r.strikeRing, &Clearance::breakdownKV), 3);
        case F::PrimaryGap:
            return Figure(Member(r.primaryClearance, &Clearance::distanceCm), 3, perCm);
        case F::PrimaryBreakdown:
            return Figure(Member(r.primaryClearance, &Clearance::breakdownKV), 3);
        default:
            return {};
    }
}

}  // namespace

// A `cmPerLengthUnit` of 2.54 makes perCm about 0.3937, so a 10 cm spark shows as about 3.937.
Sentence OperationFigureText(const OperationResults& r, OperationFigure figure, double cmPerLengthUnit) {
    // A length in the unit in use: so many of it to the centimetre.
    const double perCm = 1.0 / cmPerLengthUnit;
    switch (figure) {
        case F::Resonant:
            return Figure(r.resonantPf, 4, 1e-3);
        case F::Ratio:
            return Figure(r.bankRatio, 3);
        case F::Larger:
            return Figure(r.largerThanResonantPf, 3, 1e-3);
        case F::SupplyVA:
            return Figure(r.supplyVA, 4);
        default:
            break;
    }
    // These range tests rely on the enum's order: up to SafetyMargin is charging, up to UnitRms is
    // the bang, up to QBound is losses, and the rest is sparks. The four supply figures also sort
    // below SafetyMargin, so they must be answered by the switch above. A figure inserted outside
    // its group would reach the wrong function's default and show nothing.
    if (figure <= F::SafetyMargin) return ChargingText(r, figure, perCm);
    if (figure <= F::UnitRms) return BangText(r, figure);
    if (figure <= F::QBound) return LossText(r, figure, perCm);
    return SparkText(r, figure, perCm);
}

std::vector<Sentence> OperationFigureWidest(OperationFigure figure) {
    // The widest digits each place takes: a voltage in kV to four figures,
    // a resistance to three, a coupling to four decimals, a ratio's terms.
    const std::string kv = "888.8", ohms = "8.888", k = "0.8888", term = "88";
    switch (figure) {
        case F::GapVolts:
            return {Words(kByGap, {kv}), Words(kSupplyPeak, {kv})};
        case F::FiringSpread:
            return {Words(kSameEachTime), Words(kSpread, {kv, kv})};
        case F::FirstFiring:
            return {Words(kNeverFires)};
        case F::BestPhase:
            return {Words(kBestPhase, {"180.0", kv})};
        case F::PrimaryOhms:
            return {Words(kOhmsTyped, {ohms}), Words(kOhmsWorkedOut, {ohms}), Words(kOhmsDefault, {ohms})};
        case F::Ideal:
            // Ideal reserves room for the pair form, the longer of its two patterns.
            return {Words(kIdealPair, {k, term, term, k, term, term})};
        default:
            return {};
    }
}

// The words come out in the order of the calls, with no duplicates removed. A figure without a
// verdict gets an empty list. Figures added here must also be added to OperationFigureVerdict.
std::vector<std::string> OperationVerdictWords(OperationFigure figure) {
    // Each verdict made once with a stress that calls for it.
    std::vector<Checked> all;
    switch (figure) {
        case F::UnitVolts:
            all = {CheckVolts(1.0, std::nullopt), CheckVolts(1.0, 0.5), CheckVolts(1.0, 1.5),
                   CheckVolts(1.0, 3.0)};
            break;
        case F::UnitPeak:
        case F::UnitDvDt:
            all = {CheckAgainstRating(1.0, std::nullopt), CheckAgainstRating(1.0, 0.5),
                   CheckAgainstRating(1.0, 1.1), CheckAgainstRating(1.0, 2.0)};
            break;
        case F::Breakout:
            all = {CheckBreakout(0.5, 1.0), CheckBreakout(1.2, 1.0), CheckBreakout(2.0, 1.0)};
            break;
        case F::SafetyMargin:
            all = {CheckSafetyGap(SafetyGapFor(1000.0, 1000.0, 2000.0, 1)),
                   CheckSafetyGap(SafetyGapFor(1000.0, 2000.0, 2000.0, 1))};
            break;
        case F::QBound:
            all = {CheckQBound(2.0, 1.0), CheckQBound(1.0, 2.0)};
            break;
        case F::StrikeBreakdown:
        case F::PrimaryBreakdown:
            all = {CheckClearance(ClearanceOf(3.0, 200.0)),
                   CheckClearance(ClearanceOf(40.0, 200.0)),
                   CheckClearance(ClearanceOf(100.0, 200.0))};
            break;
        default:
            break;
    }
    std::vector<std::string> words;
    // Only each check's word is kept, and its value and ratio are dropped.
    for (const Checked& checked : all) words.push_back(checked.word);
    return words;
}

// Returns the stored check for the same eight figures that OperationVerdictWords covers, and
// nothing for any other.
std::optional<Checked> OperationFigureVerdict(const OperationResults& r, OperationFigure figure) {
    switch (figure) {
        case F::SafetyMargin:
            return r.safetyCheck;
        case F::UnitVolts:
            return r.unitVolts;
        case F::UnitPeak:
            return r.unitPeakAmps;
        case F::UnitDvDt:
            return r.unitVoltsPerUs;
        case F::QBound:
            return r.qCheck;
        case F::Breakout:
            return r.breakout;
        case F::StrikeBreakdown:
            return r.strikeCheck;
        case F::PrimaryBreakdown:
            return r.primaryCheck;
        default:
            return std::nullopt;
    }
}

}  // namespace vantrelo
