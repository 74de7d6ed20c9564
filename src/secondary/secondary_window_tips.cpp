/*
 * Sets the explanation on the result box of the secondary coil window (Text1) and of the top-load
 * window (Text3), each wrapped by WithInchNote and translated in its window's context.
 */
#include "secondary/secondary_window_tips.h"

#include <QCoreApplication>

#include "forms/length_units.h"

namespace vantrelo {

void SetFigureTips(Form1Controls& ui) {
    // The source text is also the translation key, so any change to its wording leaves it
    // untranslated until the translations are updated to match.
    ui.Text1->setExplanation(WithInchNote(QCoreApplication::translate(
        "Form1",
        "次级电感的估算，单层密绕空心线圈的 Wheeler 公式：\n"
        "L(µH) = N²R² / (9R + 10H)，R 为半径、H 为绕线长度，单位英寸。\n"
        "本窗口以 10 英寸为单位计算（直径 ÷ 25.4，高度 × 10 ÷ 254，线径 mm ÷ 254），"
        "单精度，结果再乘 10。\n"
        "填了匝数时 H = 匝数 × 漆包线外径（一匝紧挨一匝）；"
        "匝数空着时，匝数 = 绕线高度 ÷ 漆包线外径。\n"
        "来源：H. A. Wheeler，“Simple Inductance Formulas for Radio Coils”，Proc. IRE，1928。\n"
        "适用：绕线长度不小于直径的 0.4 倍时误差约 1 % 以内\n"
        "（常见的次级比电流片精确值低约 0.6 %）；更短的线圈算得偏小。单位 µH。")));
}

void SetFigureTips(Form2Controls& ui) {
    ui.Text3->setExplanation(WithInchNote(QCoreApplication::translate(
        "Form2",
        "顶端电容，按孤立的金属球：C(pF) = 5 × D × 1.01 ÷ 9，D 为球的直径（cm）。\n"
        "选“直接输入表面积”时用表面积相同的球：D = 2 × √(A ÷ 12.5663704)，A 为表面积（cm²）。\n"
        "来源：孤立导体球 C = 4π ε0 r；1/(4π ε0) 取 9 × 10⁹ 时为 5D/9 pF，\n"
        "本窗口再乘 1.01，比精确值高约 0.9 %。\n"
        "适用：远离一切物体的球。装到线圈上后实际增加得少得多\n"
        "（实测：孤立时 21 pF 的环只增加约 6 pF，pupman 1997/april/msg00049），所以这是上限；\n"
        "环形电极按表面积折成球只是粗估。环的精确值和装在线圈上实际增加的值见调谐检查（Ctrl+T）。\n"
        "单位 pF。")));
}

}  // namespace vantrelo
