/*
 * Turns each checked stress into a verdict, a short word and a sentence, and adds the notes that
 * sit under the figures. The Check functions share one pattern: they store the value and a ratio
 * on a Checked, compare the ratio with thresholds, and let Judge fill in the verdict and the
 * words. AddNotes calls the file-local note builders and the charging, quench and spark notes in a
 * fixed order. Each builder appends to results.notes, so that order is the order in which the
 * notes are listed.
 */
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

// Three significant digits here by default, one fewer than the run notes use.
std::string Figure(double value, int significant = 3) {
    return FormatFigure(value, significant);
}

// Turns a fraction into a whole percent, so 0.87 shows as 87.
std::string Percent(double fraction) {
    return FormatFixed(fraction * 100.0, 0);
}

// Every sentence is built in the operation context, so the window can translate it with the same
// catalogue.
Sentence Say(const char* pattern, std::vector<std::string> args = {}) {
    return {kOperationContext, pattern, std::move(args)};
}

// Keeps the word as its untranslated source text, while text holds the sentence already rendered
// in Chinese.
void Judge(Checked& c, Verdict verdict, const char* word, Sentence sentence) {
    c.verdict = verdict;
    c.word = word;
    c.sentence = std::move(sentence);
    c.text = c.sentence.chinese();
}

}  // namespace

// The ratio is rating over stress, so a larger ratio means more headroom. For example, a 12000 V
// rating on 10000 V gives 1.2: at least 1 but below kSafeRatingRatio, so it is Marginal. With no
// rating, no ratio is set.
Checked CheckVolts(double volts, std::optional<double> rating) {
    Checked c;
    c.value = volts;
    if (!rating) {
        Judge(c, Verdict::NoRating, VANTRELO_TR("OperationEstimate", "未填耐压"),
              Say(VANTRELO_TR("OperationEstimate", "未填耐压。")));
        return c;
    }
    // Dividing by volts assumes the stress is non-zero.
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

// The ratio here is value over rating, the other way round from CheckVolts. For example, 90 A on a
// 100 A rating gives 0.9, which is above kNearRating (0.8), so the result is Marginal and the
// sentence shows 90%.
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

// A peak below the breakout voltage is only Marginal, never Fails. Being far above it is also
// Marginal, so only the middle band counts as Fine.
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

// The ratio is the setting over the highest bank voltage in normal running. For example, an
// overRunning of 1.25 shows as 25% above it.
Checked CheckSafetyGap(const SafetyGap& gap) {
    Checked c;
    c.value = gap.settingVolts;
    c.ratio = gap.overRunning;
    // Both strings are formatted before the branch, but only the two Fine sentences use them. The
    // resonant rise is shown in kV with four digits.
    const std::string above = Percent(gap.overRunning - 1.0), rise = Figure(gap.resonantRiseVolts / 1e3, 4);
    // Running quiet is tested first: a gap that fires in normal running fails, whatever it does
    // during a resonant rise.
    if (!gap.quietInRunning()) {
        Judge(c, Verdict::Fails, VANTRELO_TR("OperationEstimate", "运行中会放电"),
              Say(VANTRELO_TR("OperationEstimate",
                              "设定只有运行中电容组最高电压的 %1 倍：正常运行时它也会放电。"),
                  {Figure(gap.overRunning)}));
    } else if (gap.firesBeforeRise()) {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "运行中不放电"),
              Say(VANTRELO_TR("OperationEstimate",
                              "设定比运行中电容组的最高电压高 %1%，正常运行时不放电；"
                              "火花隙不点火时谐振升压会到 %2 kV，它会先放电。"),
                  {above, rise}));
    } else {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "运行中不放电"),
              Say(VANTRELO_TR("OperationEstimate",
                              "设定比运行中电容组的最高电压高 %1%，正常运行时不放电；"
                              "火花隙不点火时谐振升压也只到 %2 kV，到不了它。"),
                  {above, rise}));
    }
    return c;
}

// The value is the breakdown voltage, not the peak. The strikes test comes from Clearance itself,
// and only the ratio is compared with kNearRating.
Checked CheckClearance(const Clearance& clearance) {
    Checked c;
    c.value = clearance.breakdownKV;
    c.ratio = clearance.peakOverBreakdown();
    // The peak gets four digits and the breakdown three, because the breakdown is given only as
    // "about".
    const std::string peak = Figure(clearance.peakKV, 4), breakdown = Figure(clearance.breakdownKV);
    if (clearance.strikes()) {
        Judge(c, Verdict::Fails, VANTRELO_TR("OperationEstimate", "会打到"),
              Say(VANTRELO_TR("OperationEstimate", "峰值 %1 kV 超过了约 %2 kV 的击穿电压：火花会打到这里。"),
                  {peak, breakdown}));
    } else if (*c.ratio > kNearRating) {
        Judge(c, Verdict::Marginal, VANTRELO_TR("OperationEstimate", "很近"),
              Say(VANTRELO_TR("OperationEstimate", "峰值 %1 kV 已是约 %2 kV 击穿电压的 %3%：余量很小。"),
                  {peak, breakdown, Percent(*c.ratio)}));
    } else {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "够远"),
              Say(VANTRELO_TR("OperationEstimate", "峰值 %1 kV 只有约 %2 kV 击穿电压的 %3%。"),
                  {peak, breakdown, Percent(*c.ratio)}));
    }
    return c;
}

// A Q above the bound is only Marginal. The sentence says the real Q will be lower, not that the
// design fails.
Checked CheckQBound(double q, double bound) {
    Checked c;
    c.value = bound;
    c.ratio = q / bound;
    if (q > bound) {
        Judge(c, Verdict::Marginal, VANTRELO_TR("OperationEstimate", "所用 Q 偏高"),
              Say(VANTRELO_TR("OperationEstimate", "所用的 Q %1 高于这个上限：实际的 Q 更低。"), {Figure(q, 4)}));
    } else {
        Judge(c, Verdict::Fine, VANTRELO_TR("OperationEstimate", "在上限之内"),
              Say(VANTRELO_TR("OperationEstimate",
                              "所用的 Q %1 在这个上限之内（实测次级的损耗电阻常是趋肤效应的 2–3 倍）。"),
                  {Figure(q, 4)}));
    }
    return c;
}

namespace {

// Notes only a bank within kResonantRiseBand of the resonant value, either side. The
// larger-than-resonant bank is stored in pF and shown in nF.
void ResonantRise(OperationResults& r) {
    if (!r.bankRatio || std::abs(*r.bankRatio - 1.0) > kResonantRiseBand) return;
    r.notes.emplace_back(NoteKind::ResonantRise,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "电容组是谐振电容的 %1 倍，在 ±15% 之内：谐振升压会让电压远超变压器额定值。"
                                         "静态火花隙常用“大于谐振值”的电容组，约 %2 nF。"),
                             {Figure(*r.bankRatio), Figure(*r.largerThanResonantPf / 1000.0)}));
}

// Skips the check if any of the four inputs is empty or already refused, so the note never repeats
// a fault.
void BankMismatch(const OperationInputs& in, OperationResults& r) {
    for (In input : {In::BankPf, In::SeriesCount, In::ParallelCount, In::UnitPf})
        if (!in[input] || r.hasFault(input)) return;
    // Series capacitors divide the capacitance and parallel strings multiply it. For example,
    // 30000 pF × 2 ÷ 6 = 10000 pF.
    const double sum = *in[In::UnitPf] * *in[In::ParallelCount] / *in[In::SeriesCount];
    const double bank = *in[In::BankPf];
    // The tolerance is relative to the bank. With a 10200 pF bank the allowed gap is 102 pF, so
    // the 200 pF difference from 10000 pF gets a note.
    if (std::abs(sum - bank) <= kBankMismatch * bank) return;
    r.notes.emplace_back(NoteKind::BankMismatch,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "单个电容 × 并联数 ÷ 串联数 = %1 pF，与电容组的 %2 pF 不符："
                                         "模拟按电容组计算，每个电容的受力按个数计算。"),
                             {Figure(sum, 4), Figure(bank, 4)}));
}

// Gives one note at most, even when several of the capacitor's stresses fail; the sentence points
// to the per-capacitor column.
void CapacitorAtRisk(OperationResults& r) {
    for (const auto* checked : {&r.unitVolts, &r.unitPeakAmps, &r.unitVoltsPerUs}) {
        if (*checked && (*checked)->verdict == Verdict::Fails) {
            r.notes.emplace_back(NoteKind::CapacitorAtRisk,
                                 Say(VANTRELO_TR("OperationEstimate", "有电容的受力超出了额定值：见“每个电容”一栏。")));
            return;
        }
    }
}

// Without a bang there is nothing to say about a notch.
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
void NoBreakout(const OperationInputs& in, OperationResults& r) {
    // Needs a spark length and a breakout ratio below 1. Ratios of 1 or more are covered by the
    // breakout verdict.
    if (!r.sparkCm || !r.breakout || !r.breakout->ratio || *r.breakout->ratio >= 1.0) return;
    r.notes.emplace_back(NoteKind::NoBreakout,
                         Say(VANTRELO_TR("OperationEstimate",
                                         "峰值只有起晕电压的 %1 倍，光滑的顶端电极不会放电："
                                         "火花长度 %2 %3 是假定火花能从顶端放出时的估计。"
                                         "在顶端电极上加一个放电尖端，火花就会从那里放出。"),
                             {Figure(*r.breakout->ratio), Figure(*r.sparkCm / in.noteUnit.cm), in.noteUnit.symbol}));
}

// The notch and the peak of a bang between loops that ring apart.
void Detuned(OperationResults& r) {
    if (!r.primaryKHz || !r.secondaryKHz) return;
    // The difference is taken relative to the secondary. For example, 105 kHz against 100 kHz
    // gives +0.05. Its sign picks the "higher" or "lower" sentence, and the percent shown is its
    // absolute value.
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

// The order here is the order of the notes on screen: resonant rise and charging first, then the
// bank, capacitors, tuning and quench, then the sparks.
void AddNotes(const OperationInputs& inputs, OperationResults& results) {
    ResonantRise(results);
    AddChargingNotes(inputs, results);
    BankMismatch(inputs, results);
    CapacitorAtRisk(results);
    Detuned(results);
    Notch(results);
    AddQuenchNotes(inputs, results);
    NoBreakout(inputs, results);
    AddSparkNotes(inputs, results);
}

}  // namespace vantrelo
