// Each figure of the operation window: its caption, its unit and its
// tooltip (the formula in one line, where it comes from, its unit, and
// where it holds).
#include <QCoreApplication>

#include "operation/operation_window_tips.h"

namespace vantrelo {

namespace {

using T = FigureTip;

// Each group function answers only its own figures and returns a default FigureText, whose caption
// is empty, for every other figure; TipFor relies on that empty caption to move on to the next
// group.
FigureText SupplyTip(T figure) {
    switch (figure) {
        case T::Resonant:
            // Worked example: 12000 V at 30 mA gives Z = 400 kΩ, and at 50 Hz mains C_res = 1 /
            // (2π × 50 × 400000) ≈ 7.96 nF.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "谐振电容 C_res"), "nF",
                QT_TRANSLATE_NOOP("OperationWindow", "C_res = 1 / (2π f Z)，Z = 电压 / 电流"),
                QT_TRANSLATE_NOOP("OperationWindow", "限流变压器的阻抗与电容在市电频率下谐振"));
        case T::Ratio:
            // The unit is empty, so the tooltip's unit line reads 无. A 10 nF bank against C_res
            // 7.96 nF gives 1.26, which lies outside the 0.85–1.15 band.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "电容组 / 谐振电容"), "",
                QT_TRANSLATE_NOOP("OperationWindow", "Cp / C_res；在 0.85–1.15 之间会谐振升压"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "谐振升压：电容组接近 C_res 时电压远超变压器额定值"));
        case T::Larger:
            // With the example above, 1.6 × 7.96 nF ≈ 12.7 nF.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "大于谐振值的电容组"), "nF",
                QT_TRANSLATE_NOOP("OperationWindow", "约 1.6 × C_res"),
                QT_TRANSLATE_NOOP("OperationWindow", "静态火花隙线圈常用的电容组大小"));
        case T::SupplyVA:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "电源容量"), "VA",
                QT_TRANSLATE_NOOP("OperationWindow", "电压 × 电流（有效值）"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "限流电源的额定值；实际有功功率见“电源输出功率”"));
        case T::GapVolts:
            // Worked example: one gap of d = 0.5 cm gives 24.22 × 0.5 + 6.08 × √0.5 ≈ 12.11 + 4.30
            // = 16.41 kV.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "静态火花隙点火电压"), "kV",
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "键入的点火电压；或 n × (24.22 d + 6.08 √d) kV，d 为每段间隙（cm）；"
                    "都不填按电源峰值 √2 × 电压"),
                QT_TRANSLATE_NOOP("OperationWindow", "均匀电场空气击穿公式（20 °C，1013 hPa）"),
                QT_TRANSLATE_NOOP("OperationWindow", "间距小于电极半径的球隙或管隙，约 ±10%"));
        case T::GapSpacing:
            // This inverts the gap-voltage formula: 16.41 kV over one gap solves back to d = 0.5
            // cm. The "cm" unit goes through UnitText and so follows the length unit in use, while
            // the formula text still states cm.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "每段间隙"), "cm",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "由点火电压反解 24.22 d + 6.08 √d = 点火电压 / n（kV）"),
                QT_TRANSLATE_NOOP("OperationWindow", "均匀电场空气击穿公式（20 °C，1013 hPa）"),
                QT_TRANSLATE_NOOP("OperationWindow", "间距小于电极半径的球隙或管隙，约 ±10%"));
        default:
            return {};
    }
}

// The figures of the charging run; several of them quote the same source text, "充电过程的精确解".
FigureText ChargingTip(T figure) {
    switch (figure) {
        case T::Firing:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "平均点火电压 Vf"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "稳定后各次点火时电容组电压的平均；一次放电按此电压模拟"),
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "充电过程的精确解：理想电源串联电源自身的电感和电阻（X / Q）给电容组充电"),
                QT_TRANSLATE_NOOP("OperationWindow", "取 2 秒中的后 1 秒"));
        case T::FiringSpread:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "点火电压范围"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "稳定后各次点火时电容组电压的最低 – 最高"),
                QT_TRANSLATE_NOOP("OperationWindow", "充电过程的精确解"));
        case T::Breaks:
            // The unit here is a marked literal rather than a symbol, so UnitText's Tr call
            // translates it along with everything else.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "每秒放电次数"),
                QT_TRANSLATE_NOOP("OperationWindow", "次/秒"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "稳定后一秒内的点火次数：静态在电容组电压达到点火电压时，"
                                  "异步旋转按它的转速，同步旋转每半个市电周期一次"),
                QT_TRANSLATE_NOOP("OperationWindow", "充电过程的精确解"),
                QT_TRANSLATE_NOOP("OperationWindow", "取 2 秒中的后 1 秒"));
        case T::Energy:
            // Worked example: Cp = 10 nF charged to Vf = 15 kV with no voltage left after the
            // discharge gives E = ½ × 1e-8 × 15000² = 1.125 J.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "每次放电能量 E"), "J",
                QT_TRANSLATE_NOOP("OperationWindow", "E = ½ Cp (Vf² − V剩²)，各次平均"),
                QT_TRANSLATE_NOOP("OperationWindow", "电容储能；V剩 为熄灭时电容组剩下的电压"));
        case T::Power:
            // With the energy above at 120 breaks per second, P ≈ 1.125 × 120 = 135 W.
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "放电功率 P"), "W",
                                  QT_TRANSLATE_NOOP("OperationWindow", "P = 每秒放电取走的总能量"),
                                  QT_TRANSLATE_NOOP("OperationWindow", "充电过程的精确解"));
        case T::SupplyWatts:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "电源输出功率"), "W",
                QT_TRANSLATE_NOOP("OperationWindow", "理想电源给出的有功功率 ∫ e i dt / 时间"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "充电过程的精确解；放电之外的部分耗在电源自身的电阻（X / Q）上"));
        case T::FirstFiring:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "开机到第一次点火"), "ms",
                QT_TRANSLATE_NOOP("OperationWindow", "从电源电压上升过零时开机，电容组为空"),
                QT_TRANSLATE_NOOP("OperationWindow", "充电过程的精确解"));
        case T::ResonantRise:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "谐振升压（不点火时）"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "火花隙不点火时 2 秒内电容组电压的最大值"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "充电过程的精确解；电容组接近 C_res 时远超电源峰值"));
        case T::BestPhase:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "点火电压最高的相位"), "",
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "同步旋转火花隙在 0–180° 中稳定后点火电压最高的相位（括号里是该电压）"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "稳定状态的闭式解；电感性电源的最佳相位不一定是电源峰值 90°"));
        case T::SafetySetting:
            // Worked example: a 12000 V supply gives 1.1 × √2 × 12000 ≈ 18.67 kV.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "安全间隙设定"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "1.1 × √2 × 电源电压：比电源峰值高一成"),
                QT_TRANSLATE_NOOP("OperationWindow", "市电偏高时的电源峰值"));
        case T::SafetySpacing:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "安全间隙间距（一段）"), "cm",
                QT_TRANSLATE_NOOP("OperationWindow", "由设定电压反解击穿公式"),
                QT_TRANSLATE_NOOP("OperationWindow", "均匀电场空气击穿公式（20 °C，1013 hPa）"),
                QT_TRANSLATE_NOOP("OperationWindow", "约 ±10%"));
        case T::SafetyMargin:
            // Worked example: a setting of 18.67 kV over a highest running voltage of 16 kV gives
            // 18.67 / 16 − 1 ≈ 16.7%.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "高出运行中的最高电压"), "%",
                QT_TRANSLATE_NOOP("OperationWindow", "设定 / 运行中电容组的最高电压 − 1"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "充电过程的精确解（旋转火花隙的电容组电压可以高过点火电压）"));
        default:
            return {};
    }
}

// The figures of a single discharge through the two coupled circuits.
FigureText BangTip(T figure) {
    switch (figure) {
        case T::LeadUh:
            // "µH" is neither "cm" nor "m", so UnitText passes it to Tr, which reads the source
            // text as UTF-8, so the µ sign is kept.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "引线电感"), "µH",
                QT_TRANSLATE_NOOP("OperationWindow", "L = (μ0 ℓ / 2π)(ln(2ℓ / r) − 1)，加在 Lp 上"),
                QT_TRANSLATE_NOOP("OperationWindow", "Rosa 的直导线公式（高频，电流在表面）"),
                QT_TRANSLATE_NOOP("OperationWindow", "引线至少是导体直径的十倍长"));
        case T::Surge:
            // Worked example: Lp plus lead = 20 µH against Cp = 10 nF gives Z0 = √(2e-5 / 1e-8) ≈
            // 44.7 Ω, so the lossless peak current is about 15 kV / 44.7 Ω ≈ 335 A.
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "浪涌阻抗 Z0"), "Ω",
                                  QT_TRANSLATE_NOOP("OperationWindow", "Z0 = √((Lp + 引线) / Cp)"),
                                  QT_TRANSLATE_NOOP("OperationWindow", "LC 回路"));
        case T::PeakAmps:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "初级峰值电流"), "A",
                QT_TRANSLATE_NOOP("OperationWindow", "一次放电的模拟（无损耗时约为 Vf / Z0）"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解"));
        case T::PrimaryKHz:
            // With the same 20 µH and 10 nF, fp = 1 / (2π √2e-13) ≈ 356 kHz.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "初级频率 fp"), "kHz",
                QT_TRANSLATE_NOOP("OperationWindow", "fp = 1 / (2π √((Lp + 引线) Cp))"),
                QT_TRANSLATE_NOOP("OperationWindow", "LC 谐振"));
        case T::Notch:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "第一个凹口"), "µs",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "初级能量包络的第一个极小：能量大都到了次级，火花隙应在此熄灭"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解（本征模态）"));
        case T::PeakKV:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "次级峰值（模拟）"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "第一个凹口前（含）顶端电压的最大值"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解，计入初级电阻和次级 Q"));
        case T::Bound:
            // Worked example: Vf = 15 kV with Cp = 10000 pF and Cs = 20 pF gives 15 × √500 ≈ 335
            // kV.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "能量上限"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "Vf × √(Cp / Cs)：能量全部转到次级、没有损耗"),
                QT_TRANSLATE_NOOP("OperationWindow", "能量守恒"));
        case T::Ideal:
            // Worked examples: a = 1, b = 2 gives k = 3/5 = 0.6; a = 2, b = 3 gives 5/13 ≈ 0.385;
            // a = 5, b = 6 gives 11/61 ≈ 0.18. The unit is empty, so the tooltip shows 无.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "附近的理想耦合"), "",
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "k = (b² − a²) / (b² + a²)，b = a + 1：在第一个凹口能量全部转到次级"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "A. C. M. de Queiroz（两模态频率之比为相邻整数）"));
        case T::QuenchShare:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "熄灭时次级的能量"), "%",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "(½ Ls i2² + ½ q2²/Cs) / (½ Cp Vf²)，在所选凹口旁初级电流过零处；"
                                  "不熄灭时为次级电阻耗掉的份额"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解"),
                QT_TRANSLATE_NOOP("OperationWindow", "低于 50% 没有有用的凹口"));
        case T::QuenchLeft:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "电容组剩下的电压"), "%",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "熄灭时电容组电压 / Vf（带符号），充电过程从它接着充"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解"));
        case T::QuenchUs:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "放电持续时间"), "µs",
                QT_TRANSLATE_NOOP("OperationWindow", "从点火到熄灭；不熄灭时到能量只剩百万分之一"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解"));
        default:
            return {};
    }
}

// The figures for a single capacitor in a bank of series strings connected in parallel.
FigureText CapacitorTip(T figure) {
    switch (figure) {
        case T::UnitVolts:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "分到的电压"), "kV",
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "运行中电容组的最高电压 / 串联个数，对比单个耐压（火花隙电容组常留 2 倍以上）"),
                QT_TRANSLATE_NOOP("OperationWindow", "放电后电容组会反向振到接近 −Vf"));
        case T::UnitPeak:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "峰值电流"), "A",
                QT_TRANSLATE_NOOP("OperationWindow", "初级峰值电流 / 并联串数，到熄灭为止"),
                QT_TRANSLATE_NOOP("OperationWindow", "一次放电的模拟"));
        case T::UnitDvDt:
            // The caption "dv/dt" and the source "i = C dv/dt" are not marked for translation, but
            // they still pass through Tr and so appear as written. Worked example: fp = 356 kHz,
            // Vf = 15 kV and 4 in series give 2π × 356e3 × 15e3 / 4 ≈ 8390 V/µs.
            return MakeFigureText(
                "dv/dt", "V/µs",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "峰值电流 / (并联串数 × 单个电容) = 2π fp Vf / 串联个数"),
                "i = C dv/dt");
        case T::UnitRms:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "有效值电流"), "A",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "√(每秒放电次数 × ∫i² dt) / 并联串数，∫ 取到熄灭"),
                QT_TRANSLATE_NOOP("OperationWindow", "一次放电的模拟；火花隙在所选的凹口熄灭"));
        default:
            return {};
    }
}

// The resistance and loss figures for the primary conductor, the arc and the secondary wire.
FigureText LossTip(T figure) {
    switch (figure) {
        case T::SkinDepth:
            // Worked example: at 356 kHz, δ = √(1.72e-8 / (π × 356e3 × 4π·1e-7)) ≈ 1.1e-4 m, about
            // 0.011 cm.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "趋肤深度（fp）"), "cm",
                QT_TRANSLATE_NOOP("OperationWindow", "δ = √(ρ / (π f μ0))，铜 ρ = 1.72e-8 Ω·m"),
                QT_TRANSLATE_NOOP("OperationWindow", "20 °C 的铜"));
        case T::ConductorDc:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "初级导体直流电阻"), "Ω",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "导线 ρℓ / (π d²/4)；铜管 ρℓ / (π w (d − w))；ℓ 到抽头"),
                QT_TRANSLATE_NOOP("OperationWindow", "20 °C 的铜"));
        case T::ConductorAc:
            // Worked example: a 0.4 cm wire with δ = 0.011 cm passes d > 2δ, so R_ac = R_dc × (0.4
            // / 0.044 + 0.25) ≈ 9.3 × R_dc.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "初级导体交流电阻（fp）"), "Ω",
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "导线 d > 2δ 时 R_dc (d / 4δ + 1/4)；铜管 w > 2δ 时 ρℓ / (π d δ)；否则 R_dc"),
                QT_TRANSLATE_NOOP("OperationWindow", "只计趋肤效应（相邻匝的邻近效应使它更大）"));
        case T::Arc:
            // Worked example: one gap with Ipk = 335 A gives 4 × 50 × 1 / (π × 335) ≈ 0.19 Ω.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "火花隙电弧（估计）"), "Ω",
                QT_TRANSLATE_NOOP("OperationWindow", "4 × 50 V × 段数 / (π Ipk)，Ipk ≈ Vf / Z0"),
                QT_TRANSLATE_NOOP("OperationWindow", "电弧近似恒定压降，每段约 50 V（估计）"));
        case T::PrimaryOhms:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "初级电阻（用于模拟）"), "Ω",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "键入的；否则导体交流电阻 + 电弧；两者都没有时默认 1 Ω"),
                QT_TRANSLATE_NOOP("OperationWindow", "一次放电模拟用的初级电阻"));
        case T::WireLength:
            // The "m" unit becomes "ft" when lengths are in inches. Worked example: 1000 turns on
            // a 10 cm diameter give 1000 × π × 0.1 ≈ 314 m.
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "次级导线长度"), "m",
                                  QT_TRANSLATE_NOOP("OperationWindow", "匝数 × π × 绕线直径"),
                                  QT_TRANSLATE_NOOP("OperationWindow", "几何"));
        case T::WireDc:
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "次级直流电阻"), "Ω",
                                  QT_TRANSLATE_NOOP("OperationWindow", "ρℓ / (π d²/4)"),
                                  QT_TRANSLATE_NOOP("OperationWindow", "20 °C 的铜"));
        case T::WireAc:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "次级交流电阻（fs）"), "Ω",
                QT_TRANSLATE_NOOP("OperationWindow", "d > 2δ 时 R_dc (d / 4δ + 1/4)，否则 R_dc"),
                QT_TRANSLATE_NOOP("OperationWindow", "只计趋肤效应"));
        case T::QBound:
            // The unit is empty (Q is a ratio), so the tooltip shows 无.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "次级 Q 上限"), "",
                QT_TRANSLATE_NOOP("OperationWindow", "2π fs Ls / R_ac：只计趋肤效应，是上限"),
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "邻近效应、骨架和辐射使实际 Q 更低；实测次级的损耗电阻常是它的 2–3 倍"));
        default:
            return {};
    }
}

// The spark, streamer and breakout figures.
FigureText SparkTip(T figure) {
    switch (figure) {
        case T::Spark:
            // Worked example: P = 135 W gives 4.32 × √135 ≈ 50 cm. The cm unit follows the length
            // unit in use.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "火花长度（上限）"), "cm",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "L ≈ 4.32 √P（1.7 英寸 × √瓦），P 为放电实际取用的功率"),
                QT_TRANSLATE_NOOP("OperationWindow", "J. Freau 的经验公式"),
                QT_TRANSLATE_NOOP("OperationWindow", "实测线圈达到它的 0.3–1.0"));
        case T::SparkSupply:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "按电源容量"), "cm",
                QT_TRANSLATE_NOOP("OperationWindow", "L ≈ 4.32 √(电压 × 电流)，仅供对比"),
                QT_TRANSLATE_NOOP("OperationWindow", "J. Freau 的经验公式"));
        case T::Streamer:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "流光电容"), "pF",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "每 30 cm 流光约 1 pF（T. Fritz 的模型约少五分之一）"),
                QT_TRANSLATE_NOOP("OperationWindow", "实测运行中线圈的经验值"));
        case T::SecondaryKHz:
            // The formula is an unmarked literal, so it is shown as written.
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "次级频率（静置）"), "kHz",
                                  "fs = 1 / (2π √(Ls Cs))",
                                  QT_TRANSLATE_NOOP("OperationWindow", "LC 谐振"));
        case T::RunningKHz:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "运行时频率"), "kHz",
                QT_TRANSLATE_NOOP("OperationWindow", "f = 1 / (2π √(Ls (Cs + 流光电容)))"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "流光加在顶端的电容使频率降低，抽头要相应外移"));
        case T::Breakout:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "峰值 / 起晕电压"), "",
                QT_TRANSLATE_NOOP(
                    "OperationWindow",
                    "次级峰值 / 顶端起晕电压：低于 1 光滑电极不放电，远高于 1 到处出流光"),
                QT_TRANSLATE_NOOP("OperationWindow", "Peek 定律（起晕场强）"));
        default:
            return {};
    }
}

// The figures for field and clearance along the winding, from the tuning window's field solve.
FigureText WindingTip(T figure) {
    switch (figure) {
        case T::VoltsPerTurn:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "最大匝间电压"), "V",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "V峰 × Δv / ΔN，v 为绕线上的电压分布（底 0，顶 1）"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "调谐检查的场解（绕线电压分布）× 模拟的次级峰值"));
        case T::FieldAlong:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "沿绕线的最大电场"), "kV/cm",
                QT_TRANSLATE_NOOP("OperationWindow", "V峰 × Δv / Δz"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "调谐检查的场解（绕线电压分布）× 模拟的次级峰值"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "超过 10 kV/cm 可能沿表面飞弧（余量，不是实测的极限）"));
        case T::StrikeGap:
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "防击环到顶端电极"), "cm",
                                  QT_TRANSLATE_NOOP("OperationWindow", "两者表面之间的最短距离"),
                                  QT_TRANSLATE_NOOP("OperationWindow", "调谐检查的线圈几何"));
        case T::StrikeBreakdown:
            // Worked example: d = 20 cm gives about 30 + 5 × 20 = 130 kV, to compare against the
            // simulated secondary peak.
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "防击环间隙击穿"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "约 30 + 5 d kV（d 以 cm 计），对比次级峰值"),
                QT_TRANSLATE_NOOP("OperationWindow", "棒-板空气间隙的冲击击穿，±25%"),
                QT_TRANSLATE_NOOP("OperationWindow", "d 在 5–200 cm 之间"));
        case T::PrimaryGap:
            return MakeFigureText(QT_TRANSLATE_NOOP("OperationWindow", "初级到顶端电极"), "cm",
                                  QT_TRANSLATE_NOOP("OperationWindow", "两者表面之间的最短距离"),
                                  QT_TRANSLATE_NOOP("OperationWindow", "调谐检查的线圈几何"));
        case T::PrimaryBreakdown:
            return MakeFigureText(
                QT_TRANSLATE_NOOP("OperationWindow", "初级间隙击穿"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "约 30 + 5 d kV（d 以 cm 计），对比次级峰值"),
                QT_TRANSLATE_NOOP("OperationWindow", "棒-板空气间隙的冲击击穿，±25%"),
                QT_TRANSLATE_NOOP("OperationWindow", "d 在 5–200 cm 之间"));
        default:
            return {};
    }
}

}  // namespace

// The groups are tried in order and the first non-empty caption wins. A figure that no group
// handles gets an empty FigureText; a figure listed in two groups would take the earlier group's
// text.
FigureText TipFor(FigureTip figure) {
    for (FigureText (*part)(T) :
         {SupplyTip, ChargingTip, BangTip, CapacitorTip, LossTip, SparkTip, WindingTip}) {
        FigureText text = part(figure);
        // A non-empty caption is the only sign that a group handled the figure, so every case
        // above has to pass a caption.
        if (!text.caption.isEmpty()) return text;
    }
    return {};
}

}  // namespace vantrelo
