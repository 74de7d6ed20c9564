// The notes on the run: how the bank charges and when the gap fires, where
// the gap quenches, what the secondary's wire allows, and where the sparks
// go. The figures in them have the digits the window shows them with.
#include <cmath>
#include <string>
#include <utility>
#include <vector>

#include "numeric/tr_mark.h"
#include "operation/operation_notes.h"
#include "tuning/tuning_check.h"

namespace vantrelo {

namespace {

// Takes volts and shows kilovolts to four significant digits. For example, 14142 V shows as 14.14.
std::string KV(double volts) {
    return FormatFigure(volts / 1e3, 4);
}

std::string Figure(double value, int significant = 4) {
    return FormatFigure(value, significant);
}

void Add(OperationResults& r, NoteKind kind, const char* pattern,
         std::vector<std::string> args = {}) {
    r.notes.emplace_back(kind, Sentence{kOperationContext, pattern, std::move(args)});
}

// Treats the supply figure as RMS, so the peak is √2 times it. An empty box gives 0, which callers
// test before using.
double SupplyPeakVolts(const OperationInputs& in) {
    return std::sqrt(2.0) * in[OperationInput::SupplyVolts].value_or(0.0);
}

// Only for a static gap with a charging run, a gap voltage and no steady firings.
void NeverFires(const OperationInputs& in, OperationResults& r) {
    if (in.gap != GapKind::Static || !r.charging || r.charging->steadyFirings > 0 || !r.gapVolts)
        return;
    const ChargingDetail& d = *r.charging;
    // A finite first firing time means the gap fired once at switch-on and then stopped. An
    // infinite one means it never fired at all.
    if (std::isfinite(d.result.firstFiringMs)) {
        Add(r, NoteKind::NeverFires,
            VANTRELO_TR(
                "OperationEstimate",
                "火花隙只在开机后 %1 ms 点过火：稳定后电容组最高只到 %2 kV，达不到火花隙的 %3 kV。"
                "把间隙调小。"),
            {Figure(d.result.firstFiringMs), KV(d.runningPeakVolts), KV(*r.gapVolts)});
    } else {
        Add(r, NoteKind::NeverFires,
            VANTRELO_TR("OperationEstimate",
                        "火花隙从不点火：电容组最高只到 %1 kV，达不到火花隙的 %2 kV。把间隙调小。"),
            {KV(d.runningPeakVolts), KV(*r.gapVolts)});
    }
}

void PastSupplyPeak(const OperationInputs& in, OperationResults& r) {
    const double peak = SupplyPeakVolts(in);
    // Written as !(peak > 0.0) so that a NaN peak is skipped as well as a zero one.
    if (!r.charging || !(peak > 0.0) || r.charging->runningPeakVolts <= peak) return;
    Add(r, NoteKind::PastSupplyPeak,
        VANTRELO_TR("OperationEstimate",
                    "运行中电容组最高到 %1 kV，是电源峰值 %2 kV 的 %3 "
                    "倍：变压器和电容组承受的电压超过了额定，"
                    "要装安全间隙。"),
        {KV(r.charging->runningPeakVolts), KV(peak),
         FormatFigure(r.charging->runningPeakVolts / peak, 3)});
}

void SupplyShort(const OperationInputs& in, OperationResults& r) {
    // Needs a positive power for the bangs to want. The power they get counts as 0 when absent.
    if (!r.charging || !r.bangsWantWatts || !(*r.bangsWantWatts > 0.0)) return;
    const double got = r.bangWatts.value_or(0.0);
    // Gives no note once the bangs get at least kSupplyShortShare of what they want.
    if (got >= kSupplyShortShare * *r.bangsWantWatts) return;
    const std::string want = Figure(*r.bangsWantWatts), watts = Figure(got);
    const std::string peak = KV(SupplyPeakVolts(in)),
                      firing = r.firingVolts ? KV(*r.firingVolts) : "0";
    const std::string breaks = Figure(r.breaksPerSecond.value_or(0.0));
    switch (in.gap) {
        case GapKind::Static:
            // Returns without a note here, because NeverFires has already explained this case.
            if (!r.gapVolts || r.charging->steadyFirings == 0)
                return;  // the note that it never fires says it
            Add(r, NoteKind::SupplyShort,
                VANTRELO_TR("OperationEstimate",
                            "电源跟不上：火花隙若每半个市电周期在 %1 kV 点火一次要 %2 W，"
                            "电源只能让它每秒点火 %3 次，%4 W。"),
                {KV(*r.gapVolts), want, breaks, watts});
            return;
        case GapKind::AsynchronousRotary:
            Add(r, NoteKind::SupplyShort,
                VANTRELO_TR("OperationEstimate",
                            "电源跟不上：每秒 %1 次、每次充到电源峰值 %2 kV 要 %3 W，"
                            "实际每次点火时电容组平均只有 %4 kV，%5 W。"),
                {breaks, peak, want, firing, watts});
            return;
        case GapKind::SynchronousRotary:
            // The synchronous sentence names the best firing phase, so it is left out when none
            // was found.
            if (!r.bestPhase) return;
            Add(r, NoteKind::SupplyShort,
                VANTRELO_TR("OperationEstimate",
                            "电源跟不上：在这个相位点火时电容组平均只有 %1 kV（电源峰值 %2 "
                            "kV），放电只有 %3 W。"
                            "这个电源和电容组点火电压最高的相位是 %4°（%5 kV）。"),
                {firing, peak, watts, FormatFixed(r.bestPhase->phaseDeg, 1),
                 KV(r.bestPhase->meanFiringVolts)});
            return;
    }
}

// A spark that would strike a grounded part rather than break out: the
// peak, the distance and the breakdown, as the figures show them.
void Strikes(const NoteLengthUnit& unit, OperationResults& r, const std::optional<Clearance>& c,
             NoteKind kind, const char* pattern) {
    // Needs a clearance that strikes. The arguments are the peak, the distance in the unit in use,
    // the breakdown and the unit symbol, in that order. The patterns use %4 straight after %2 to
    // put the unit next to the distance.
    if (!c || !c->strikes()) return;
    Add(r, kind, pattern,
        {Figure(c->peakKV), FormatFigure(c->distanceCm / unit.cm, 3), FormatFigure(c->breakdownKV, 3),
         unit.symbol});
}

}  // namespace

void AddChargingNotes(const OperationInputs& inputs, OperationResults& results) {
    NeverFires(inputs, results);
    PastSupplyPeak(inputs, results);
    SupplyShort(inputs, results);
}

void AddQuenchNotes(const OperationInputs& inputs, OperationResults& r) {
    // Quench notes need a quench result, a bang whose energy falls back, and a chosen notch.
    if (r.quench && r.bang && r.bang->hasNotch() && inputs.quench != QuenchAt::Never) {
        const QuenchResult& q = *r.quench;
        // The notch number shown is the integer value of the QuenchAt choice.
        const std::string notch = std::to_string(static_cast<int>(inputs.quench));
        // If the chosen notch never arrives, the time shown is when the gap stopped conducting.
        // Otherwise a notch without useful transfer shows the secondary's share as a percent.
        if (!q.atNotch) {
            Add(r, NoteKind::NotchNeverComes,
                VANTRELO_TR(
                    "OperationEstimate",
                    "第 %1 个凹口没有出现（损耗比耦合快）：火花隙一直导通到能量耗尽，%2 µs。"),
                {notch, Figure(q.quenchUs)});
        } else if (!q.usefulNotch()) {
            Add(r, NoteKind::NoUsefulNotch,
                VANTRELO_TR("OperationEstimate",
                            "在第 %1 个凹口（%2 µs）次级只有这次放电能量的 %3%，不到一半："
                            "损耗比耦合快，没有有用的凹口。"),
                {notch, Figure(q.notchUs), FormatFigure(q.secondaryShare * 100.0, 3)});
        }
    }
    // Checked whatever the quench result is: a typed secondary Q above the bound from the wire,
    // unless that box is refused.
    const auto q = inputs[OperationInput::SecondaryQ];
    if (r.secondaryLoss && q && !r.hasFault(OperationInput::SecondaryQ) &&
        *q > r.secondaryLoss->qBound) {
        Add(r, NoteKind::QAboveBound,
            VANTRELO_TR("OperationEstimate",
                        "次级 Q 用的是 %1，高于导线趋肤效应给出的上限 %2：实际的 Q 还要低些"
                        "（邻近效应、骨架和辐射），峰值和火花会比这里算的小。"),
            {Figure(*q), Figure(r.secondaryLoss->qBound, 3)});
    }
}

// Lengths in the unit in use; the field along the winding stays in kV/cm,
// the unit its racing-spark threshold is known in.
void AddSparkNotes(const OperationInputs& in, OperationResults& r) {
    // The position along the winding is converted to the unit in use, but the field stays in
    // kV/cm.
    if (r.winding && r.winding->racing()) {
        Add(r, NoteKind::RacingSparks,
            VANTRELO_TR("OperationEstimate",
                        "沿绕线的电场最高 %1 kV/cm（离绕线底端 %2 %3），超过 10 "
                        "kV/cm：沿线圈表面可能出现飞弧。"),
            {FormatFigure(r.winding->highestKVPerCm, 3), FormatFigure(r.winding->highestAtCm / in.noteUnit.cm, 3),
             in.noteUnit.symbol});
    }
    // The strike-ring and primary notes differ only in their clearance, kind and sentence. Both go
    // through Strikes.
    Strikes(in.noteUnit, r, r.strikeRing, NoteKind::StrikesRing,
            VANTRELO_TR("OperationEstimate",
                        "顶端峰值 %1 kV 超过了到防击环 %2 %4 空气间隙的击穿电压（约 %3 kV）："
                        "火花会打到防击环上，而不是向空中放电。"));
    Strikes(in.noteUnit, r, r.primaryClearance, NoteKind::StrikesPrimary,
            VANTRELO_TR("OperationEstimate",
                        "顶端峰值 %1 kV 超过了到初级最近一匝 %2 %4 空气间隙的击穿电压（约 %3 kV）："
                        "火花会打到初级上。"));
}

}  // namespace vantrelo
