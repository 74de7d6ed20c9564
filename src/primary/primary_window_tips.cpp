/*
 * Attaches an explanation to each primary window's estimate box. The explanation is a translatable
 * text giving the formula, its units, its source and where it holds, and it is passed through
 * WithInchNote before setExplanation.
 */
#include "primary/primary_window_tips.h"

#include <QCoreApplication>

#include "forms/length_units.h"

namespace vantrelo {

void SetFigureTips(Form8Controls& ui) {
    // Translated under the context "Form8", so the text shares that window's translation entries.
    ui.Text1->setExplanation(WithInchNote(QCoreApplication::translate(
        "Form8",
        "初级螺线管的电感，Wheeler 公式：L(µH) = N²R² / (9R + 10H)，\n"
        "R = 直径 ÷ 2，H = 匝数 × (匝间距 + 线径)，单位英寸。\n"
        "本窗口以 10 英寸为单位计算（直径和匝距都 ÷ 25.4），结果再乘 10。\n"
        "来源：H. A. Wheeler，“Simple Inductance Formulas for Radio Coils”，Proc. IRE，1928。\n"
        "适用：绕线长度不小于直径的 0.4 倍时误差约 1 % 以内；\n"
        "螺线管初级常常更短，这时算得偏小（0.2 倍时约低 4 %）。单位 µH。")));
}

void SetFigureTips(Form9Controls& ui) {
    // Uses the "Form9" context for the same reason.
    ui.Text5->setExplanation(WithInchNote(QCoreApplication::translate(
        "Form9",
        "初级蚊香式（平面螺旋）的电感，Wheeler 公式：L(µH) = N²R² / (30R − 11Di)，\n"
        "R = (Di + N × (W + S)) ÷ 2 为平均半径，Di 为内径，单位英寸（厘米 ÷ 2.54）。\n"
        "线圈宽度为 N × (W + S)，公式即 N²R² / (8R + 11 × 宽度)。\n"
        "来源：H. A. Wheeler，“Simple Inductance Formulas for Radio Coils”，Proc. IRE，1928。\n"
        "适用：宽度不小于平均半径的五分之一时误差约 5 % 以内。单位 µH。")));
}

}  // namespace vantrelo
