#include "operation/operation_notes.h"

#include <cmath>
#include <string>

#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

using In = OperationInput;

// A bank differs from its capacitors' sum when they disagree by more than this.
constexpr double kBankMismatch = 0.01;
// A stress past this share of its rating is near it.
constexpr double kNearRating = 0.8;

std::string Figure(double value, int significant = 3) {
    return FormatFigure(value, significant);
}

std::string Percent(double fraction) {
    return FormatFixed(fraction * 100.0, 0) + "%";
}

}  // namespace

Checked CheckVolts(double volts, std::optional<double> rating) {
    Checked c{volts, std::nullopt, Verdict::NoRating, "未填耐压", "未填耐压。"};
    if (!rating) return c;
    c.ratio = *rating / volts;
    const std::string times = Figure(*c.ratio) + " 倍";
    if (*c.ratio < 1.0) {
        c.verdict = Verdict::Fails;
        c.word = "会击穿";
        c.text = "会击穿：耐压只有所承受电压的 " + times + "。";
    } else if (*c.ratio < kSafeRatingRatio) {
        c.verdict = Verdict::Marginal;
        c.word = "偏低";
        c.text = "偏低：耐压是 " + times + "，火花隙电容组通常要 2 倍以上（放电后会反向振到接近 −Vf）。";
    } else {
        c.verdict = Verdict::Fine;
        c.word = "足够";
        c.text = "足够：耐压是所承受电压的 " + times + "。";
    }
    return c;
}

Checked CheckAgainstRating(double value, std::optional<double> rating) {
    Checked c{value, std::nullopt, Verdict::NoRating, "未填额定", "未填额定值。"};
    if (!rating) return c;
    c.ratio = value / *rating;
    if (*c.ratio > 1.0) {
        c.verdict = Verdict::Fails;
        c.word = "超出额定";
        c.text = "超出额定：是额定值的 " + Figure(*c.ratio) + " 倍。";
    } else if (*c.ratio > kNearRating) {
        c.verdict = Verdict::Marginal;
        c.word = "接近额定";
        c.text = "接近额定：额定值的 " + Percent(*c.ratio) + "。";
    } else {
        c.verdict = Verdict::Fine;
        c.word = "在额定之内";
        c.text = "在额定之内：额定值的 " + Percent(*c.ratio) + "。";
    }
    return c;
}

Checked CheckBreakout(double peakKV, double breakoutKV) {
    Checked c{peakKV, peakKV / breakoutKV, Verdict::Fine, "从顶端放电", {}};
    const std::string times = Figure(*c.ratio) + " 倍";
    if (*c.ratio < 1.0) {
        c.verdict = Verdict::Marginal;
        c.word = "不放电";
        c.text = "峰值只有起晕电压的 " + times + "：光滑的顶端电极不会放电，可以加一个放电尖端。";
    } else if (*c.ratio < kFarAboveBreakout) {
        c.text = "峰值是起晕电压的 " + times + "：火花从顶端电极放出。";
    } else {
        c.verdict = Verdict::Marginal;
        c.word = "到处出流光";
        c.text = "峰值是起晕电压的 " + times + "：远高于它，流光会从各处冒出，可以换更大的顶端电极。";
    }
    return c;
}

namespace {

void ResonantRise(OperationResults& r) {
    if (!r.bankRatio || std::abs(*r.bankRatio - 1.0) > kResonantRiseBand) return;
    r.notes.push_back(
        {NoteKind::ResonantRise,
         "电容组是谐振电容的 " + Figure(*r.bankRatio) +
             " 倍，在 ±15% 之内：谐振升压会让电压远超变压器额定值。静态火花隙常用“大于谐振值”的电容组，约 " +
             Figure(*r.largerThanResonantPf / 1000.0) + " nF。"});
}

void SupplyShort(OperationResults& r) {
    if (!r.bangWatts || !r.supplyVA || *r.bangWatts <= *r.supplyVA) return;
    r.notes.push_back({NoteKind::SupplyShort,
                       "每秒的放电要 " + Figure(*r.bangWatts) + " W，电源只有 " +
                           Figure(*r.supplyVA) +
                           " VA：火花隙会在更低的电压或更少的次数下点火。"});
}

void BankMismatch(const OperationInputs& in, OperationResults& r) {
    for (In input : {In::BankPf, In::SeriesCount, In::ParallelCount, In::UnitPf})
        if (!in[input] || r.hasFault(input)) return;
    const double sum = *in[In::UnitPf] * *in[In::ParallelCount] / *in[In::SeriesCount];
    const double bank = *in[In::BankPf];
    if (std::abs(sum - bank) <= kBankMismatch * bank) return;
    r.notes.push_back({NoteKind::BankMismatch,
                       "单个电容 × 并联数 ÷ 串联数 = " + Figure(sum, 4) + " pF，与电容组的 " +
                           Figure(bank, 4) + " pF 不符：模拟按电容组计算，每个电容的受力按个数计算。"});
}

void CapacitorAtRisk(OperationResults& r) {
    for (const auto* checked : {&r.unitVolts, &r.unitPeakAmps, &r.unitVoltsPerUs}) {
        if (*checked && (*checked)->verdict == Verdict::Fails) {
            r.notes.push_back({NoteKind::CapacitorAtRisk,
                               "有电容的受力超出了额定值：见“每个电容”一栏。"});
            return;
        }
    }
}

void Notch(OperationResults& r) {
    if (!r.bang) return;
    if (!r.bang->hasNotch()) {
        r.notes.push_back({NoteKind::NoNotch,
                           "初级的能量一直没有回落（损耗比耦合快）：没有凹口，火花隙熄灭不了，"
                           "能量大都耗在电阻里。"});
    } else if (!r.bang->trace.us.empty() && r.bang->firstNotchUs > r.bang->trace.us.back()) {
        r.notes.push_back({NoteKind::NotchPastChart,
                           "耦合很松：第一个凹口在 " + Figure(r.bang->firstNotchUs) +
                               " µs，超出了图的范围。"});
    }
}

}  // namespace

void AddNotes(const OperationInputs& inputs, OperationResults& results) {
    ResonantRise(results);
    SupplyShort(results);
    BankMismatch(inputs, results);
    CapacitorAtRisk(results);
    Notch(results);
}

}  // namespace vantrelo
