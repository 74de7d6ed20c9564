#include "operation/operation_window_tips.h"

#include <QCoreApplication>

#include "forms/length_units.h"

namespace vantrelo {

namespace {

QString Tr(const char* text) {
    return QCoreApplication::translate("OperationWindow", text);
}

// Every text marked in the context OperationWindow (a unit in Latin letters
// needs no mark: it reads the same in every language).
FigureText Text(const char* caption, const QString& unitText, const char* formula, const char* source) {
    const QString tip =
        Tr(QT_TRANSLATE_NOOP("OperationWindow", "%1\n来源：%2\n单位：%3"))
            .arg(Tr(formula), Tr(source),
                 unitText.isEmpty() ? Tr(QT_TRANSLATE_NOOP("OperationWindow", "无")) : unitText);
    return {Tr(caption), unitText, tip};
}

FigureText Text(const char* caption, const char* unit, const char* formula, const char* source) {
    return Text(caption, Tr(unit), formula, source);
}

}  // namespace

FigureText TipFor(FigureTip figure) {
    switch (figure) {
        case FigureTip::Resonant:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "谐振电容 C_res"), "nF",
                QT_TRANSLATE_NOOP("OperationWindow", "C_res = 1 / (2π f Z)，Z = 电压 / 电流"),
                QT_TRANSLATE_NOOP("OperationWindow", "限流变压器的阻抗与电容在市电频率下谐振"));
        case FigureTip::Ratio:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "电容组 / 谐振电容"), "",
                QT_TRANSLATE_NOOP("OperationWindow", "Cp / C_res；在 0.85–1.15 之间会谐振升压"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "谐振升压：电容组接近 C_res 时电压远超变压器额定值"));
        case FigureTip::Larger:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "大于谐振值的电容组"), "nF",
                        QT_TRANSLATE_NOOP("OperationWindow", "约 1.6 × C_res"),
                        QT_TRANSLATE_NOOP("OperationWindow", "静态火花隙线圈常用的电容组大小"));
        case FigureTip::Firing:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "点火电压 Vf"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "静态：√2 × 电源电压；旋转：键入的点火电压"),
                QT_TRANSLATE_NOOP("OperationWindow", "静态火花隙在电源电压的峰值点火"));
        case FigureTip::Breaks:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "每秒放电次数"),
                QT_TRANSLATE_NOOP("OperationWindow", "次/秒"),
                QT_TRANSLATE_NOOP("OperationWindow", "静态：2 × 市电频率；旋转：键入的次数"),
                QT_TRANSLATE_NOOP("OperationWindow", "静态火花隙每半个市电周期点火一次"));
        case FigureTip::Energy:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "每次放电能量 E"), "J", "E = ½ Cp Vf²",
                        QT_TRANSLATE_NOOP("OperationWindow", "电容储能"));
        case FigureTip::Power:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "放电功率 P"), "W",
                        QT_TRANSLATE_NOOP("OperationWindow", "P = E × 每秒放电次数"),
                        QT_TRANSLATE_NOOP("OperationWindow", "每秒放电的总能量"));
        case FigureTip::SupplyVA:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "电源容量"), "VA",
                QT_TRANSLATE_NOOP("OperationWindow", "电压 × 电流（有效值）"),
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "放电功率超过它时，火花隙只能在更低电压或更少次数下点火"));
        case FigureTip::Surge:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "浪涌阻抗 Z0"), "Ω", "Z0 = √(Lp / Cp)",
                        QT_TRANSLATE_NOOP("OperationWindow", "LC 回路"));
        case FigureTip::PeakAmps:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "初级峰值电流"), "A",
                QT_TRANSLATE_NOOP("OperationWindow", "一次放电的模拟（无损耗时约为 Vf / Z0）"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解"));
        case FigureTip::PrimaryKHz:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "初级频率 fp"), "kHz",
                        "fp = 1 / (2π √(Lp Cp))", QT_TRANSLATE_NOOP("OperationWindow", "LC 谐振"));
        case FigureTip::Notch:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "第一个凹口"), "µs",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "初级能量包络的第一个极小：能量大都到了次级，火花隙应在此熄灭"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解（本征模态）"));
        case FigureTip::PeakKV:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "次级峰值（模拟）"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "第一个凹口前（含）顶端电压的最大值"),
                QT_TRANSLATE_NOOP("OperationWindow", "两个耦合回路的精确解，计入初级电阻和次级 Q"));
        case FigureTip::Bound:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "能量上限"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow", "Vf × √(Cp / Cs)：能量全部转到次级、没有损耗"),
                QT_TRANSLATE_NOOP("OperationWindow", "能量守恒"));
        case FigureTip::Ideal:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "附近的理想耦合"), "",
                        QT_TRANSLATE_NOOP(
                            "OperationWindow",
                            "k = (b² − a²) / (b² + a²)，b = a + 1：在第一个凹口能量全部转到次级"),
                        QT_TRANSLATE_NOOP("OperationWindow",
                                          "A. C. M. de Queiroz（两模态频率之比为相邻整数）"));
        case FigureTip::UnitVolts:
            return Text(
                QT_TRANSLATE_NOOP("OperationWindow", "分到的电压"), "kV",
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "Vf / 串联个数，对比单个耐压（火花隙电容组常留 2 倍以上）"),
                QT_TRANSLATE_NOOP("OperationWindow", "放电后电容组会反向振到接近 −Vf"));
        case FigureTip::UnitPeak:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "峰值电流"), "A",
                        QT_TRANSLATE_NOOP("OperationWindow", "初级峰值电流 / 并联串数"),
                        QT_TRANSLATE_NOOP("OperationWindow", "一次放电的模拟"));
        case FigureTip::UnitDvDt:
            return Text("dv/dt", "V/µs",
                        QT_TRANSLATE_NOOP("OperationWindow",
                                          "峰值电流 / (并联串数 × 单个电容) = 2π fp Vf / 串联个数"),
                        "i = C dv/dt");
        case FigureTip::UnitRms:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "有效值电流"), "A",
                        QT_TRANSLATE_NOOP("OperationWindow",
                                          "√(每秒放电次数 × ∫i² dt) / 并联串数，∫ 取到第一个凹口"),
                        QT_TRANSLATE_NOOP("OperationWindow", "一次放电的模拟；火花隙在凹口熄灭"));
        case FigureTip::Spark:
            // In the unit in use, and the rule with it.
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "火花长度（±50%）"), LengthUnitSymbol(),
                        CurrentLengthUnit() == LengthUnit::Inch
                            ? QT_TRANSLATE_NOOP("OperationWindow",
                                                "L ≈ 1.7 √P 英寸（4.32 cm × √瓦），P 不超过电源容量")
                            : QT_TRANSLATE_NOOP("OperationWindow",
                                                "L ≈ 4.32 √P（1.7 英寸 × √瓦），P 不超过电源容量"),
                        QT_TRANSLATE_NOOP("OperationWindow", "J. Freau 的经验公式"));
        case FigureTip::Streamer:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "流光电容"), "pF",
                        QT_TRANSLATE_NOOP("OperationWindow",
                                          "每 30 cm 流光约 1 pF（T. Fritz 的模型约少五分之一）"),
                        QT_TRANSLATE_NOOP("OperationWindow", "实测运行中线圈的经验值"));
        case FigureTip::SecondaryKHz:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "次级频率（静置）"), "kHz",
                        "fs = 1 / (2π √(Ls Cs))", QT_TRANSLATE_NOOP("OperationWindow", "LC 谐振"));
        case FigureTip::RunningKHz:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "运行时频率"), "kHz",
                        QT_TRANSLATE_NOOP("OperationWindow", "f = 1 / (2π √(Ls (Cs + 流光电容)))"),
                        QT_TRANSLATE_NOOP("OperationWindow",
                                          "流光加在顶端的电容使频率降低，抽头要相应外移"));
        case FigureTip::Breakout:
            return Text(QT_TRANSLATE_NOOP("OperationWindow", "峰值 / 起晕电压"), "",
                        QT_TRANSLATE_NOOP(
                            "OperationWindow",
                            "次级峰值 / 顶端起晕电压：低于 1 光滑电极不放电，远高于 1 到处出流光"),
                        QT_TRANSLATE_NOOP("OperationWindow", "Peek 定律（起晕场强）"));
    }
    return {};
}

QString InputName(OperationInput input) {
    using In = OperationInput;
    switch (input) {
        case In::SupplyVolts:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "电源电压"));
        case In::SupplyMilliamps:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "电源电流"));
        case In::BankPf:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "电容组"));
        case In::SeriesCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "串联个数"));
        case In::ParallelCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "并联串数"));
        case In::UnitPf:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "单个电容"));
        case In::UnitRatingVolts:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "单个耐压"));
        case In::UnitPeakAmps:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "峰值电流额定"));
        case In::UnitVoltsPerUs:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "dv/dt 额定"));
        case In::BreaksPerSecond:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "每秒放电次数"));
        case In::FiringVolts:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "点火电压"));
        case In::PrimaryOhms:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "初级电阻"));
        case In::SecondaryQ:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级 Q"));
        case In::PrimaryUh:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "初级电感"));
        case In::SecondaryUh:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级电感"));
        case In::SecondaryPf:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级等效电容"));
        case In::Coupling:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "耦合系数"));
        case In::BreakoutKV:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "顶端起晕电压"));
        case In::Count:
            break;
    }
    return QString();
}

QString InputUnit(OperationInput input) {
    using In = OperationInput;
    switch (input) {
        case In::SupplyVolts:
        case In::UnitRatingVolts:
        case In::FiringVolts:
            return QStringLiteral("V");
        case In::SupplyMilliamps:
            return QStringLiteral("mA");
        case In::BankPf:
        case In::UnitPf:
        case In::SecondaryPf:
            return QStringLiteral("pF");
        case In::SeriesCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "个"));
        case In::ParallelCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "串"));
        case In::UnitPeakAmps:
            return QStringLiteral("A");
        case In::UnitVoltsPerUs:
            return QStringLiteral("V/µs");
        case In::BreaksPerSecond:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次/秒"));
        case In::PrimaryOhms:
            return QStringLiteral("Ω");
        case In::PrimaryUh:
        case In::SecondaryUh:
            return QStringLiteral("µH");
        case In::BreakoutKV:
            return QStringLiteral("kV");
        default:
            return QString();
    }
}

QString InputTip(OperationInput input) {
    switch (input) {
        case OperationInput::SecondaryPf:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "次级在原位的等效电容（自身电容加顶端电极装在线圈上后增加的部分），"
                "由调谐检查窗口填入。"));
        case OperationInput::Coupling:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "初级与次级的耦合系数，由调谐检查窗口填入；火花隙线圈一般 0.05–0.2。"));
        case OperationInput::PrimaryOhms:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "默认值 1 Ω：火花隙电弧加引线的等效电阻。"
                "常见的火花隙线圈大致在 0.5–3 Ω，火花隙越长、越多段，电阻越大。"));
        case OperationInput::SecondaryQ:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow",
                                        "默认值 100：带顶端电极的次级在不放电时的品质因数。"
                                        "常见的业余线圈大致在 50–300 之间。"));
        case OperationInput::BreakoutKV:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow",
                                        "顶端电极开始起晕、放出火花的电压；可以不填。"));
        default:
            return QString();
    }
}

}  // namespace vantrelo
