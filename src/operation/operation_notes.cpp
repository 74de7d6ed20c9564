#include "operation/operation_notes.h"

#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "numeric/tr_mark.h"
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
    return FormatFixed(fraction * 100.0, 0);
}

Sentence Say(const char* pattern, std::vector<std::string> args = {}) {
    return {kOperationContext, pattern, std::move(args)};
}

void Judge(Checked& c, Verdict verdict, const char* word, Sentence sentence) {
    c.verdict = verdict;
    c.word = word;
    c.sentence = std::move(sentence);
    c.text = c.sentence.chinese();
}

}  // namespace

Checked CheckVolts(double volts, std::optional<double> rating) {
    Checked c;
    c.value = volts;
    if (!rating) {
        Judge(c, Verdict::NoRating, VANTRELO_TR("OperationEstimate", "未填耐压"),
              Say(VANTRELO_TR("OperationEstimate", "未填耐压。")));
        return c;
    }
    c.ratio = *rating / volts;
    const std::string times = Figure(*c.ratio);
    if (*c.ratio < 1.0) {
        Judge(c, Verdict::Fails, VANTRELO_TR("OperationEstimate", "会击穿"),
              Say(VANTRELO_TR("OperationEstimate", "会击穿：耐压只有所承受电压的 %1 倍。"), {times}));
    } else if (*c.ratio < kSafeRatingRatio) {
        Judge(c, Verdict::Marginal, VANTRELO_TR("OperationEstimate", "偏低"),
              Say(VANTRELO_TR("OperationEstimate",
                              "偏低：耐压是 %1 倍，火花隙电容组通常要 2 倍以上（放电后会反向振到接近 −Vf）。"),
                  {times}));
    } else {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "足够"),
              Say(VANTRELO_TR("OperationEstimate", "足够：耐压是所承受电压的 %1 倍。"), {times}));
    }
    return c;
}

Checked CheckAgainstRating(double value, std::optional<double> rating) {
    Checked c;
    c.value = value;
    if (!rating) {
        Judge(c, Verdict::NoRating, VANTRELO_TR("OperationEstimate", "未填额定"),
              Say(VANTRELO_TR("OperationEstimate", "未填额定值。")));
        return c;
    }
    c.ratio = value / *rating;
    if (*c.ratio > 1.0) {
        Judge(c, Verdict::Fails, VANTRELO_TR("OperationEstimate", "超出额定"),
              Say(VANTRELO_TR("OperationEstimate", "超出额定：是额定值的 %1 倍。"), {Figure(*c.ratio)}));
    } else if (*c.ratio > kNearRating) {
        Judge(c, Verdict::Marginal, VANTRELO_TR("OperationEstimate", "接近额定"),
              Say(VANTRELO_TR("OperationEstimate", "接近额定：额定值的 %1%。"), {Percent(*c.ratio)}));
    } else {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "在额定之内"),
              Say(VANTRELO_TR("OperationEstimate", "在额定之内：额定值的 %1%。"), {Percent(*c.ratio)}));
    }
    return c;
}

Checked CheckBreakout(double peakKV, double breakoutKV) {
    Checked c;
    c.value = peakKV;
    c.ratio = peakKV / breakoutKV;
    const std::string times = Figure(*c.ratio);
    if (*c.ratio < 1.0) {
        Judge(c, Verdict::Marginal, VANTRELO_TR("OperationEstimate", "不放电"),
              Say(VANTRELO_TR("OperationEstimate",
                              "峰值只有起晕电压的 %1 倍：光滑的顶端电极不会放电，可以加一个放电尖端。"),
                  {times}));
    } else if (*c.ratio < kFarAboveBreakout) {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "从顶端放电"),
              Say(VANTRELO_TR("OperationEstimate", "峰值是起晕电压的 %1 倍：火花从顶端电极放出。"), {times}));
    } else {
        Judge(c, Verdict::Marginal, VANTRELO_TR("OperationEstimate", "到处出流光"),
              Say(VANTRELO_TR("OperationEstimate",
                              "峰值是起晕电压的 %1 倍：远高于它，流光会从各处冒出，可以换更大的顶端电极。"),
                  {times}));
    }
    return c;
}

namespace {

void ResonantRise(OperationResults& r) {
    if (!r.bankRatio || std::abs(*r.bankRatio - 1.0) > kResonantRiseBand) return;
    r.notes.emplace_back(NoteKind::ResonantRise,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "电容组是谐振电容的 %1 倍，在 ±15% 之内：谐振升压会让电压远超变压器额定值。"
                                         "静态火花隙常用“大于谐振值”的电容组，约 %2 nF。"),
                             {Figure(*r.bankRatio), Figure(*r.largerThanResonantPf / 1000.0)}));
}

void SupplyShort(OperationResults& r) {
    if (!r.bangWatts || !r.supplyVA || *r.bangWatts <= *r.supplyVA) return;
    r.notes.emplace_back(NoteKind::SupplyShort,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "每秒的放电要 %1 W，电源只有 %2 VA：火花隙会在更低的电压或更少的次数下点火。"),
                             {Figure(*r.bangWatts), Figure(*r.supplyVA)}));
}

void BankMismatch(const OperationInputs& in, OperationResults& r) {
    for (In input : {In::BankPf, In::SeriesCount, In::ParallelCount, In::UnitPf})
        if (!in[input] || r.hasFault(input)) return;
    const double sum = *in[In::UnitPf] * *in[In::ParallelCount] / *in[In::SeriesCount];
    const double bank = *in[In::BankPf];
    if (std::abs(sum - bank) <= kBankMismatch * bank) return;
    r.notes.emplace_back(NoteKind::BankMismatch,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "单个电容 × 并联数 ÷ 串联数 = %1 pF，与电容组的 %2 pF 不符："
                                         "模拟按电容组计算，每个电容的受力按个数计算。"),
                             {Figure(sum, 4), Figure(bank, 4)}));
}

void CapacitorAtRisk(OperationResults& r) {
    for (const auto* checked : {&r.unitVolts, &r.unitPeakAmps, &r.unitVoltsPerUs}) {
        if (*checked && (*checked)->verdict == Verdict::Fails) {
            r.notes.emplace_back(NoteKind::CapacitorAtRisk,
                                 Say(VANTRELO_TR("OperationEstimate", "有电容的受力超出了额定值：见“每个电容”一栏。")));
            return;
        }
    }
}

void Notch(OperationResults& r) {
    if (!r.bang) return;
    if (!r.bang->hasNotch()) {
        r.notes.emplace_back(NoteKind::NoNotch,
                             Say(VANTRELO_TR("OperationEstimate",
                                             "初级的能量一直没有回落（损耗比耦合快）：没有凹口，火花隙熄灭不了，"
                                             "能量大都耗在电阻里。")));
    } else if (!r.bang->trace.us.empty() && r.bang->firstNotchUs > r.bang->trace.us.back()) {
        r.notes.emplace_back(NoteKind::NotchPastChart,
                             Say(VANTRELO_TR("OperationEstimate", "耦合很松：第一个凹口在 %1 µs，超出了图的范围。"),
                                 {Figure(r.bang->firstNotchUs)}));
    }
}

// A spark length stands beside a top that never breaks out: it is the
// length the bangs' power would give once sparks leave the top.
void NoBreakout(OperationResults& r) {
    if (!r.sparkCm || !r.breakout || !r.breakout->ratio || *r.breakout->ratio >= 1.0) return;
    r.notes.emplace_back(NoteKind::NoBreakout,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "峰值只有起晕电压的 %1 倍，光滑的顶端电极不会放电："
                                         "火花长度 %2 cm 是假定火花能从顶端放出时的估计。"
                                         "在顶端电极上加一个放电尖端，火花就会从那里放出。"),
                             {Figure(*r.breakout->ratio), Figure(*r.sparkCm)}));
}

// The notch and the peak of a bang between loops that ring apart.
void Detuned(OperationResults& r) {
    if (!r.primaryKHz || !r.secondaryKHz) return;
    const double apart = (*r.primaryKHz - *r.secondaryKHz) / *r.secondaryKHz;
    if (std::abs(apart) <= kDetunedFraction) return;
    r.notes.emplace_back(NoteKind::Detuned,
                         Say(apart > 0 ? VANTRELO_TR("OperationEstimate",
                                                     "初级 %1 kHz 比次级 %2 kHz 高 %3%（超过 5%）："
                                                     "凹口、峰值和火花说的是一个没调谐的线圈。"
                                                     "先在调谐检查里把抽头调到次级的频率。")
                                       : VANTRELO_TR("OperationEstimate",
                                                     "初级 %1 kHz 比次级 %2 kHz 低 %3%（超过 5%）："
                                                     "凹口、峰值和火花说的是一个没调谐的线圈。"
                                                     "先在调谐检查里把抽头调到次级的频率。"),
                             // The frequencies as their boxes show them.
                             {Figure(*r.primaryKHz, 5), Figure(*r.secondaryKHz, 5), Percent(std::abs(apart))}));
}

}  // namespace

void AddNotes(const OperationInputs& inputs, OperationResults& results) {
    ResonantRise(results);
    SupplyShort(results);
    BankMismatch(inputs, results);
    CapacitorAtRisk(results);
    Detuned(results);
    Notch(results);
    NoBreakout(results);
}

}  // namespace vantrelo
