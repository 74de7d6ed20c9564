/*
 * Builds the operation window's display texts: each figure's caption, unit and tooltip through
 * MakeFigureText, and each input's name, unit and caption tooltip. Every string passes through Tr
 * in the OperationWindow context, and literals are marked with QT_TRANSLATE_NOOP so they can be
 * extracted while being translated only at call time. Length units come from CurrentLengthUnit and
 * LengthUnitSymbol, so boxes and figures show the unit in use. Nothing here keeps state: each
 * result depends only on the enum value passed, the current length unit and the installed
 * translator.
 */
#include "operation/operation_window_tips.h"

#include <QCoreApplication>

#include "forms/length_units.h"

namespace vantrelo {

namespace {

// QT_TRANSLATE_NOOP only marks a literal and hands it back unchanged, so the real lookup happens
// here at run time, against whatever translator is installed at that moment.
QString Tr(const char* text) {
    return QCoreApplication::translate("OperationWindow", text);
}

// A figure's unit as the window shows it: a length in the unit in use (the
// secondary's wire in metres, or in feet where lengths are in inches).
QString UnitText(const char* unit) {
    // Only the ASCII units "cm" and "m" are compared; every other unit, including non-ASCII ones
    // such as "µs", falls through to Tr unchanged.
    const QLatin1String latin(unit);
    // A figure given in cm takes LengthUnitSymbol(1), so its unit column and tooltip follow the
    // length unit in use instead of staying centimetres.
    if (latin == QLatin1String("cm")) return LengthUnitSymbol(1);
    // "m" turns into "ft" only when lengths are in inches; in any other unit it reaches Tr and is
    // shown as written, as the secondary wire length is.
    if (latin == QLatin1String("m") && CurrentLengthUnit() == LengthUnit::Inch) return QStringLiteral("ft");
    // An empty unit, as the ratios pass, comes back empty here, and MakeFigureText then writes 无
    // in the tooltip's unit line while the unit column stays blank.
    return Tr(unit);
}

}  // namespace

FigureText MakeFigureText(const char* caption, const char* unit, const char* formula,
                          const char* source, const char* range) {
    // The unit is worked out once, so the returned unit column and the unit line inside the
    // tooltip always agree.
    const QString unitText = UnitText(unit);
    // The multi-argument arg fills %1 to %3 in one pass, so a percent sign inside the formula or
    // source text is not substituted again. For the resonant capacitance this gives "C_res =
    // …\n来源：限流变压器…\n单位：nF".
    QString tip =
        Tr(QT_TRANSLATE_NOOP("OperationWindow", "%1\n来源：%2\n单位：%3"))
            .arg(Tr(formula), Tr(source),
                 unitText.isEmpty() ? Tr(QT_TRANSLATE_NOOP("OperationWindow", "无")) : unitText);
    // The range is optional (nullptr by default) and is added as a fourth line only when given;
    // its own text is translated like the rest.
    if (range) tip += u'\n' + Tr(QT_TRANSLATE_NOOP("OperationWindow", "适用：%1")).arg(Tr(range));
    // TipFor treats a non-empty caption as "this figure was handled", so every caller passes a
    // caption literal.
    return {Tr(caption), unitText, tip};
}

// Each input maps to exactly one name, for use outside its frame in notices and the report.
QString InputName(OperationInput input) {
    using In = OperationInput;
    switch (input) {
        case In::SupplyVolts:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "电源电压"));
        case In::SupplyMilliamps:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "电源电流"));
        case In::SupplyQ:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "电源 Q"));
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
        case In::GapCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "串联间隙数"));
        case In::GapSpacingCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "每段间隙"));
        case In::FiringVolts:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "点火电压"));
        case In::BreaksPerSecond:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "每秒放电次数"));
        case In::FiringPhaseDeg:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "点火相位"));
        case In::PrimaryUh:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "初级电感"));
        case In::LeadLengthCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "引线长度"));
        case In::LeadDiameterCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "引线直径"));
        case In::SecondaryUh:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级电感"));
        case In::SecondaryPf:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级等效电容"));
        case In::Coupling:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "耦合系数"));
        case In::PrimaryOhms:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "初级电阻"));
        case In::SecondaryQ:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级 Q"));
        case In::BreakoutKV:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "顶端起晕电压"));
        case In::ConductorOuterCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "初级导体外径"));
        case In::ConductorWallCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "管壁厚度"));
        case In::ConductorLengthCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "初级导体长度"));
        case In::SecondaryWireCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级线径"));
        case In::SecondaryTurns:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级匝数"));
        case In::SecondaryDiameterCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次级绕线直径"));
        // Count has no name of its own; it falls through to the empty string below, as any value
        // not listed here would.
        case In::Count:
            break;
    }
    return QString();
}

// The eight inputs named in centimetres are the lengths; InputUnit gives them the current length
// unit instead of a fixed one.
bool IsLengthInput(OperationInput input) {
    using In = OperationInput;
    switch (input) {
        case In::GapSpacingCm:
        case In::LeadLengthCm:
        case In::LeadDiameterCm:
        case In::ConductorOuterCm:
        case In::ConductorWallCm:
        case In::ConductorLengthCm:
        case In::SecondaryWireCm:
        case In::SecondaryDiameterCm:
            return true;
        default:
            return false;
    }
}

QString InputUnit(OperationInput input) {
    using In = OperationInput;
    // Lengths are answered first, so the switch below never has to list them, and their unit
    // always follows the unit in use.
    if (IsLengthInput(input)) return LengthUnitSymbol();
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
            // Counts take translated measure words, while physical units such as V, pF and µH are
            // literals that are never translated.
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "个"));
        case In::ParallelCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "串"));
        case In::GapCount:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "段"));
        case In::SecondaryTurns:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "匝"));
        case In::UnitPeakAmps:
            return QStringLiteral("A");
        case In::UnitVoltsPerUs:
            return QStringLiteral("V/µs");
        case In::BreaksPerSecond:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow", "次/秒"));
        case In::FiringPhaseDeg:
            return QStringLiteral("°");
        case In::PrimaryOhms:
            return QStringLiteral("Ω");
        case In::PrimaryUh:
        case In::SecondaryUh:
            return QStringLiteral("µH");
        case In::BreakoutKV:
            return QStringLiteral("kV");
        // SupplyQ, Coupling and SecondaryQ have no unit and get the empty string.
        default:
            return QString();
    }
}

// Only inputs whose caption is not enough get a tip. The defaults quoted in these texts (10, 1,
// 100, 1 Ω) are only words here; this function applies none of them.
QString InputTip(OperationInput input) {
    using In = OperationInput;
    switch (input) {
        case In::SupplyQ:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "默认值 10：电源自身的感抗与电阻之比 X / R，霓虹灯变压器常取 10 左右。"
                "越大损耗越小，谐振升压越高。"));
        case In::GapCount:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "默认值 1：串联的间隙段数。静态火花隙的击穿电压和每个火花隙的电弧都按它算；"
                "旋转火花隙一般是 2 段。"));
        case In::GapSpacingCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow",
                                        "每段间隙的间距：按均匀电场的空气击穿公式算出点火电压。"
                                        "下面的点火电压填了就以它为准。"));
        case In::FiringVolts:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "静态火花隙的点火电压；可以不填：按上面的间距算，间距也不填就按电源峰值。"));
        case In::FiringPhaseDeg:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "同步旋转火花隙每半个市电周期点火时电源电压的相位，0–180°（90° 为电源峰值）。"));
        case In::LeadLengthCm:
        // Lead length and lead diameter share one text, since both feed the same lead inductance.
        case In::LeadDiameterCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow",
                                        "电容组和火花隙到初级的引线，按直导线算电感，加在 Lp 上；"
                                        "由调谐检查窗口填入，可以不填。"));
        case In::SecondaryPf:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "次级在原位的等效电容（自身电容加顶端电极装在线圈上后增加的部分），"
                "由调谐检查窗口填入。"));
        case In::Coupling:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "初级与次级的耦合系数，由调谐检查窗口填入；火花隙线圈一般 0.05–0.2。"));
        case In::PrimaryOhms:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow",
                "可以不填：按初级导体（趋肤效应）加火花隙电弧算出；导体也没填时用 1 Ω。"
                "填了就用你的数（常见的火花隙线圈大致在 0.5–3 Ω）。"));
        case In::SecondaryQ:
            return Tr(
                QT_TRANSLATE_NOOP("OperationWindow",
                                  "默认值 100：带顶端电极的次级在不放电时的品质因数。"
                                  "常见的业余线圈大致在 50–300 之间；下面的导线给出它的上限。"));
        case In::BreakoutKV:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow",
                                        "顶端电极开始起晕、放出火花的电压；可以不填。"));
        case In::ConductorOuterCm:
            return Tr(
                QT_TRANSLATE_NOOP("OperationWindow", "初级铜管或导线的外径；旁边的线规表可以选。"));
        case In::ConductorLengthCm:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow", "从起点到抽头的导体长度，由调谐检查窗口按初级的几何填入。"));
        case In::SecondaryWireCm:
            return Tr(QT_TRANSLATE_NOOP(
                "OperationWindow", "次级漆包线的铜线直径；旁边的线规表可以选（AWG、SWG、公制）。"));
        case In::SecondaryTurns:
        // Turns and winding diameter share one text; the formula in it is the same one the
        // secondary wire length figure uses.
        case In::SecondaryDiameterCm:
            return Tr(QT_TRANSLATE_NOOP("OperationWindow",
                                        "由调谐检查窗口填入；导线长度 = 匝数 × π × 绕线直径。"));
        // Every other input returns an empty tip, meaning its caption says it all.
        default:
            return QString();
    }
}

}  // namespace vantrelo
