/*
 * Sets the explanation texts shown for the main window's fields T1 to T4 and for Text1. Each text
 * is translated in the "Form4" context and says where the value comes from, which rearrangement of
 * Lp × Cp = Ls × Cs "计算" uses when that field is the empty one, and where the figure applies.
 */
#include "app/main_window_tips.h"

#include <QCoreApplication>

namespace vantrelo {

void SetFigureTips(Form4Controls& ui) {
    // Using the "Form4" context puts these strings in the same translation set as the window's own
    // tr texts.
    ui.T1->setExplanation(QCoreApplication::translate(
        "Form4",
        "次级电感 Ls（µH）。次级线圈窗口按 Wheeler 公式 L = N²R² / (9R + 10H)（英寸）算出，\n"
        "点“完成”填入；也可以手填。\n"
        "T1 空着、另三个框都有数时，“计算”按谐振条件求出：Ls = Lp × Cp ÷ Cs（T3 × T4 ÷ T2）。\n"
        "来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。"));
    ui.T2->setExplanation(QCoreApplication::translate(
        "Form4",
        "次级顶端电容 Cs（pF）。顶端计算窗口按孤立金属球 C = 5 × D × 1.01 ÷ 9 算出；\n"
        "调谐检查的“填入主界面”填的是次级在原位的等效电容；也可以手填。\n"
        "T2 空着、另三个框都有数时，“计算”按谐振条件求出：Cs = Lp × Cp ÷ Ls（T3 × T4 ÷ T1）。\n"
        "来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。\n"
        "适用：Cs 应是次级在原位的等效电容（自身电容加上顶端电极装上后实际增加的部分），\n"
        "而不是孤立的顶端电容；请用调谐检查（Ctrl+T）核对。"));
    ui.T3->setExplanation(QCoreApplication::translate(
        "Form4",
        "初级线圈电感 Lp（µH）。初级窗口按 Wheeler 公式算出：\n"
        "螺线管 L = N²R² / (9R + 10H)，蚊香式 L = N²R² / (30R − 11Di)（英寸）；也可以手填。\n"
        "T3 空着、另三个框都有数时，“计算”按谐振条件求出：Lp = Ls × Cs ÷ Cp（T1 × T2 ÷ T4）。\n"
        "来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。"));
    ui.T4->setExplanation(QCoreApplication::translate(
        "Form4",
        "初级电容 Cp（pF）。电容组窗口按 单个电容容量 × 并联串数 ÷ 串联个数 算出；"
        "也可以手填。\n"
        "T4 空着、另三个框都有数时，“计算”按谐振条件求出：Cp = Ls × Cs ÷ Lp（T1 × T2 ÷ T3）。\n"
        "来源：初级和次级谐振在同一频率，Lp × Cp = Ls × Cs。"));
    // This text describes only the T3/T4 pair because onCommand5Click passes just T3 and T4 to
    // PrimaryFrequency.
    ui.Text1->setExplanation(QCoreApplication::translate(
        "Form4",
        "谐振频率 f(kHz) = 1 ÷ (6.28 × √(T3 × T4)) × 1000000，T3 为 Lp（µH），T4 为 Cp（pF）。\n"
        "2π 取 6.28，比用精确的 2π 算出的频率高约 0.05 %。\n"
        "来源：LC 回路的谐振频率 f = 1 / (2π √(LC))（W. Thomson，1853）。\n"
        "适用：只用初级这一对：T1、T2 不参与，也不检查 Lp × Cp 是否等于 Ls × Cs。\n"
        "次级在原位实际的频率见调谐检查（Ctrl+T）。"));
}

}  // namespace vantrelo
