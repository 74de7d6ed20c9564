/*
 * Attaches an explanation to each figure and input box of the tuning window and gives each tuning
 * input a display name for messages. Every text is marked with QT_TRANSLATE_NOOP in the
 * TuningWindow context so the translation tools collect it, and is translated only when Tip or
 * InputName runs, so the result follows the language installed at that moment. Tip decides where
 * the text goes: a TextBox keeps it as its explanation, while any other widget gets it as its
 * tooltip. Texts passed with givesCm also get the inch note.
 */
#include "tuning/tuning_window_tips.h"

#include <QCoreApplication>
#include <QLineEdit>

#include "tuning/field_chart.h"
#include "tuning/tuning_window.h"

namespace vantrelo {

namespace {

// The text is marked in the context TuningWindow. One that gives lengths in
// cm says, while inches are in use, that they are converted first. An input
// box keeps it as its explanation, below what it says of its own text (a
// fault, where it is carried from): a tooltip set over it would be lost at
// the next keystroke.
void Tip(QWidget* widget, const char* text, bool givesCm = false) {
    // The context passed here must match the one in QT_TRANSLATE_NOOP; otherwise no translation is
    // found and the Chinese source text is shown as it is.
    QString tip = QCoreApplication::translate("TuningWindow", text);
    // The note is added to the text after it is translated, and only for callers that pass givesCm
    // as true.
    if (givesCm) tip = WithInchNote(tip);
    // A TextBox is checked first, so such a box never gets setToolTip from here; any other widget
    // falls through to the tooltip branch.
    if (auto* box = dynamic_cast<TextBox*>(widget)) {
        box->setExplanation(tip);
    } else if (widget->toolTip() != tip) {
        widget->setToolTip(tip);
    }
}

}  // namespace

// Each entry pairs a widget with its source text. The source text is both the lookup key and what
// is shown when no translation exists. Editing it therefore drops the existing translation until
// the translation files are updated.
void SetTuningTips(TuningControls& ui) {
    Tip(ui.ResLsWheeler,
        QT_TRANSLATE_NOOP("TuningWindow", "Wheeler 长螺线管公式，与次级线圈窗口填入 T1 的值相同：\n"
        "L(µH) = N²R² / (9R + 10H)，R 为半径、H 为绕线高度，单位英寸。\n"
        "来源：H. A. Wheeler，1928。绕线高度不小于直径的 0.4 倍时误差约 1 % 以内。"));
    Tip(ui.ResLsSheet,
        QT_TRANSLATE_NOOP("TuningWindow", "电流片电感：L = μ0 N² π r² / ℓ × kN(2r/ℓ)，Nagaoka 系数 kN 由完全椭圆积分算出。\n"
        "来源：L. Lorenz 1879，H. Nagaoka 1909。对单层密绕线圈很准；频率和 k 都用这个值。单位 µH。"));
    // Passed as true because the Medhurst formula in this text takes D and h in cm.
    Tip(ui.ResCself,
        QT_TRANSLATE_NOOP("TuningWindow", "次级自身电容，Medhurst 经验公式：Cself(pF) = D × (0.1126 h/D + 0.08 + 0.27 / √(h/D))，D、h 为 cm。\n"
        "来源：R. G. Medhurst，Wireless Engineer，1947。适用于 h/D 约 1 到 5；不计骨架的介电常数。\n"
        "只用于下面的“孤立值相加估算”；调谐用场解。"), true);
    Tip(ui.ResCtop,
        QT_TRANSLATE_NOOP("TuningWindow", "顶端电极孤立时（远离一切物体）的电容。球：C = 4π ε0 r；环：环形坐标下的精确级数。\n"
        "来源：A. C. M. de Queiroz，“Capacitance calculations”。装到线圈上后增加的不是这个值：\n"
        "在空旷的台面上增加得更少；离地面或防击环很近时可能更多（见“顶端实际增加”）。单位 pF。"));
    Tip(ui.ResTopAdds,
        QT_TRANSLATE_NOOP("TuningWindow", "顶端电极装在线圈上、地面和初级都在时实际增加的电容：场解的等效电容，带顶端减去不带顶端。\n"
        "它挡住了顶部几匝，初级又分走了电力线，所以在空旷的台面上比孤立值小；\n"
        "离地面或防击环很近时，它对地的电容增大，可能比孤立值还大。单位 pF。"));
    // The text says this value is converted and written into T2 of the main window, so any change
    // to that path should also change this text.
    Tip(ui.ResEquivalent,
        QT_TRANSLATE_NOOP("TuningWindow", "次级在原位的等效电容：Ceq = 1 / ((2π fs)² Ls)，fs 为场解的带顶端基频，Ls 为电流片电感。\n"
        "填了实测频率时，这里是按实测修正后的值：使模型的频率与实测相符（见“实测频率”）。\n"
        "“填入主界面”按 T1 的电感换算后填入 T2；运行估算用它作次级电容。单位 pF。"));
    Tip(ui.ResBare,
        QT_TRANSLATE_NOOP("TuningWindow", "不带顶端电极时次级的基频。方法：轴对称边界元静电场解（环形面元，地面用镜像，初级、防击环和房间接地），\n"
        "次级分成 24 段，按分布参数模型求 L·C 的本征值。实测的裸线圈比这里高约 1.5–2 %；\n"
        "墙和天花板会让频率降低约 1–3 %（填了房间就计入），别的线圈也会让它变化，塑料骨架的介电常数会让小线圈的频率偏低。单位 kHz。"));
    Tip(ui.ResLoaded,
        QT_TRANSLATE_NOOP("TuningWindow", "带顶端电极时次级的基频：场解（顶端电极、地面、初级、防击环和房间都在原位），次级按分布参数模型。\n"
        "调谐匝数、失谐、建议和调谐曲线都用这个频率。误差同上，约 ±3 %。单位 kHz。"));
    Tip(ui.ResSum,
        QT_TRANSLATE_NOOP("TuningWindow", "旧的估算：把 Medhurst 自身电容和孤立顶端电容相加，fs = 1 / (2π √(Ls (Cself + Ctop)))。\n"
        "顶端电极在原位实际增加得少，所以这个频率通常低 10–20 %，仅供对比。单位 kHz。"));
    // Passed as true because the Peek fields are given per cm and r is a radius in cm.
    Tip(ui.ResBreakout,
        QT_TRANSLATE_NOOP("TuningWindow", "顶端电极开始起晕（出火花）的顶端电压：Peek 起晕场强 ÷ 场解得到的顶端表面最大场强（每 kV 顶端电压）。\n"
        "球：E = 27.2 (1 + 0.54 / √r) kV/cm；环的管按圆柱：E = 31 (1 + 0.308 / √r) kV/cm，r 为曲率半径（cm），标准空气密度。\n"
        "来源：F. W. Peek，Dielectric Phenomena in High Voltage Engineering，1929。估算，约 ±20 %；\n"
        "尖锐的零件或放电针会让火花在低得多的电压下出现。单位 kV（峰值）。"), true);
    Tip(ui.ResLp,
        QT_TRANSLATE_NOOP("TuningWindow", "初级线圈本身到抽头处的电感，不含引线。Wheeler 公式（英寸）：螺线管 L(µH) = N²R² / (9R + 10H)；\n"
        "蚊香式 L(µH) = N²R² / (30R − 11Di)，R 为平均半径、Di 为内径。来源：H. A. Wheeler，1928。\n"
        "锥形没有 Wheeler 公式：每匝取一个圆环，按 Maxwell 的同轴圆环互感公式逐对相加（自感按导线半径）。\n"
        "螺线管和蚊香式与初级窗口填入 T3 的值相同。螺线管长度不小于直径的 0.4 倍时约 1 % 以内；\n"
        "蚊香式的宽度不小于平均半径的五分之一时约 5 % 以内。单位 µH。"));
    Tip(ui.ResLead,
        QT_TRANSLATE_NOOP("TuningWindow", "从电容组和火花隙到初级的引线的电感，按一根直的圆导线算（高频，电流在表面）：\n"
        "L = (μ0 ℓ / 2π) (ln(2ℓ / r) − 1)，ℓ 为引线总长，r 为导线半径（Rosa 公式）。\n"
        "引线弯曲或来回走线时实际值会不同。它与初级电感串联：初级频率和调谐匝数都计入它。单位 µH。"));
    Tip(ui.ResPrimary,
        QT_TRANSLATE_NOOP("TuningWindow", "初级频率：fp = 1 / (2π √((Lp + L引线) Cp))，Lp 为初级线圈到抽头的电感，\n"
        "L引线为引线电感（没填引线就不计），Cp 为电容组。单位 kHz。"));
    // The ±3.0 % rule is stated against the displayed, rounded number. The text should change if
    // the tuned test in the calculation changes.
    Tip(ui.ResDetuning,
        QT_TRANSLATE_NOOP("TuningWindow", "失谐 = (fp − fs) / fs × 100 %，fp 含引线，fs 为场解的带顶端频率；\n"
        "填了实测频率时 fs 为按实测修正后的频率。显示到 0.1 %；显示的数在 ±3.0 % 以内就算已调谐。"));
    Tip(ui.ResCoupling,
        QT_TRANSLATE_NOOP("TuningWindow", "耦合系数 k = M / √(Lp Ls)：初级（到抽头）和次级每匝取一个圆环，\n"
        "按 Maxwell 的同轴圆环互感公式逐对相加得 M。火花隙线圈一般 k ≈ 0.05–0.2；超过 0.2 火花易沿次级爬电。"));
    Tip(ui.ResTurns,
        QT_TRANSLATE_NOOP("TuningWindow", "调谐所需初级匝数：初级的电感加上引线电感，与电容组在 fs（场解，带顶端；\n"
        "填了实测频率时按实测修正）谐振时的匝数，二分法求到 0.01 匝。抽头应接在这一匝。"));
    Tip(ui.ResModelError,
        QT_TRANSLATE_NOOP("TuningWindow", "模型误差 = (模型频率 − 实测频率) / 实测频率 × 100 %，按所选的“不带顶端”或“带顶端”比较。\n"
        "裸线圈通常在 ±3 % 以内；房间、骨架的介电常数和测量方法都会让它变大。"));
    Tip(ui.ResMeasuredLoaded,
        QT_TRANSLATE_NOOP("TuningWindow", "按实测修正后的次级频率（带顶端）。实测不带顶端时，不带顶端和带顶端的等效电容\n"
        "都乘以 (模型频率 / 实测频率)²；实测带顶端时，带顶端的等效电容按实测换算，这里就等于实测值。\n"
        "失谐、调谐匝数和抽头范围都按这个频率算。单位 kHz。"));
    Tip(ui.MeasuredKHz,
        QT_TRANSLATE_NOOP("TuningWindow", "用信号发生器测出的次级谐振频率，kHz：上面选它是不带顶端还是带顶端测的。\n"
        "填了就按实测修正次级（实测比模型可靠）；留空：只用模型。"));
    Tip(ui.ConAngle,
        QT_TRANSLATE_NOOP("TuningWindow", "锥形初级的倾角：匝沿斜面向外向上绕，斜面与水平面的夹角，0° 到 90°。\n"
        "0° 是蚊香式，90° 是螺线管；常见的倒锥形约 20°–45°。"));
    Tip(ui.ConInner,
        QT_TRANSLATE_NOOP("TuningWindow", "锥形初级第一匝（最里、最低的一匝）中心线的直径，cm。\n"
        "第一匝的中心在“底端高出初级”所定的高度上，以后每匝沿斜面移动一个线径加匝间距。"));
    // Both lead boxes share one text. Because the text is identical, it has a single translation
    // entry.
    for (TextBox* box : {ui.LeadLength, ui.LeadDiameter}) {
        Tip(box,
            QT_TRANSLATE_NOOP("TuningWindow", "从电容组和火花隙到初级的引线：总长和导线直径（cm），按直导线算电感。\n"
            "长度至少要有直径的 10 倍；不计就两个都留空。"));
    }
    // All three room boxes get the same explanation of the cylinder model that replaces the
    // rectangular room.
    for (TextBox* box : {ui.RoomWidth, ui.RoomLength, ui.RoomHeight}) {
        Tip(box,
            QT_TRANSLATE_NOOP("TuningWindow", "线圈所在的房间：宽、长和天花板高度（cm），线圈在房间中央。\n"
            "场解把它当作同样地面面积的接地圆筒形房间（直径 √(4 宽 长 / π)）加接地的天花板。\n"
            "空旷的地面就三个都留空。"));
    }
    // The floor, top-centre, spark and strike-ring texts all give lengths in cm, so each passes
    // true for the inch note.
    Tip(ui.FloorHeight,
        QT_TRANSLATE_NOOP("TuningWindow", "次级绕线底端离地面的高度，cm。地面按接地平面计算（镜像法）。\n"
        "默认 50：典型的工作台。"), true);
    Tip(ui.TopCentre,
        QT_TRANSLATE_NOOP("TuningWindow", "顶端电极中心比绕线顶端高出多少，cm。\n留空：直接搁在绕线上（环的中心平面高出一个管半径，球心高出一个半径）。"), true);
    Tip(ui.SparkLength,
        QT_TRANSLATE_NOOP("TuningWindow", "运行时预计的火花长度，cm。每条流光按每 30 cm 约 1 pF 加在顶端上（pupman 2006/May/msg00742），\n"
        "次级频率随之降低，抽头也要往外移：建议里给出从台上到运行时的抽头范围，图上多一个“运行时”的点。\n"
        "运行估算窗口按 Freau 规则（约 ±50 %）给出这个估计。留空：不算。"), true);
    // The three strike-ring boxes share one text, each with the inch note appended.
    for (TextBox* box : {ui.StrikeDiameter, ui.StrikeTube, ui.StrikeHeight}) {
        Tip(box,
            QT_TRANSLATE_NOOP("TuningWindow", "防击环：套在顶端外面的接地圆环，接住打偏的火花。\n"
            "填外径、管径（cm）和它的中心平面离地的高度（cm）；不装就三个都留空。"), true);
    }
}

// Each case marks its string for extraction, and the lambda translates it at call time in the same
// context as the tips.
QString InputName(TuningInput input) {
    using In = TuningInput;
    const auto name = [](const char* text) { return QCoreApplication::translate("TuningWindow", text); };
    switch (input) {
        case In::SecondaryDiameter: return name(QT_TRANSLATE_NOOP("TuningWindow", "次级直径"));
        case In::WindingHeight: return name(QT_TRANSLATE_NOOP("TuningWindow", "绕线高度"));
        case In::SecondaryTurns: return name(QT_TRANSLATE_NOOP("TuningWindow", "次级匝数"));
        case In::WindingBase: return name(QT_TRANSLATE_NOOP("TuningWindow", "底端高出初级"));
        case In::SphereDiameter: return name(QT_TRANSLATE_NOOP("TuningWindow", "球直径"));
        case In::ToroidOuter: return name(QT_TRANSLATE_NOOP("TuningWindow", "环外径"));
        case In::ToroidTube: return name(QT_TRANSLATE_NOOP("TuningWindow", "环管径"));
        case In::SolenoidDiameter: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级直径"));
        // SolenoidTurns falls through to SpiralTurns, so both primary kinds show the same name.
        case In::SolenoidTurns:
        case In::SpiralTurns: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级匝数"));
        case In::SolenoidPitch: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级匝间距+线径"));
        case In::SpiralInner: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级内径"));
        case In::SpiralWire: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级线径"));
        case In::SpiralGap: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级匝间距"));
        case In::PrimaryTap: return name(QT_TRANSLATE_NOOP("TuningWindow", "抽头"));
        case In::BankCapacitance: return name(QT_TRANSLATE_NOOP("TuningWindow", "电容组"));
        case In::FloorHeight: return name(QT_TRANSLATE_NOOP("TuningWindow", "离地高度"));
        case In::TopCentreAbove: return name(QT_TRANSLATE_NOOP("TuningWindow", "顶端电极中心高度"));
        case In::StrikeDiameter: return name(QT_TRANSLATE_NOOP("TuningWindow", "防击环外径"));
        case In::StrikeTube: return name(QT_TRANSLATE_NOOP("TuningWindow", "防击环管径"));
        case In::StrikeHeight: return name(QT_TRANSLATE_NOOP("TuningWindow", "防击环离地高度"));
        case In::SparkLength: return name(QT_TRANSLATE_NOOP("TuningWindow", "预计火花长度"));
        case In::ConeInner: return name(QT_TRANSLATE_NOOP("TuningWindow", "锥形第一匝直径"));
        // ConeTurns repeats the source text used for the other primary turn counts, so all three
        // share one translation.
        case In::ConeTurns: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级匝数"));
        case In::ConeWire: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级线径"));
        case In::ConeGap: return name(QT_TRANSLATE_NOOP("TuningWindow", "初级匝间距"));
        case In::ConeAngle: return name(QT_TRANSLATE_NOOP("TuningWindow", "锥形倾角"));
        case In::LeadLength: return name(QT_TRANSLATE_NOOP("TuningWindow", "引线总长"));
        case In::LeadDiameter: return name(QT_TRANSLATE_NOOP("TuningWindow", "引线导线直径"));
        case In::RoomWidth: return name(QT_TRANSLATE_NOOP("TuningWindow", "房间宽"));
        case In::RoomLength: return name(QT_TRANSLATE_NOOP("TuningWindow", "房间长"));
        case In::RoomHeight: return name(QT_TRANSLATE_NOOP("TuningWindow", "天花板高"));
        case In::MeasuredKHz: return name(QT_TRANSLATE_NOOP("TuningWindow", "实测频率"));
        // Count only sizes the enum and is not a real input, so it breaks out to the empty result.
        case In::Count: break;
    }
    // Reached for Count and for any value outside the listed enumerators. Callers get an empty
    // name rather than a crash.
    return QString();
}

}  // namespace vantrelo
