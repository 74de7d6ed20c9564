/*
 * Sets the explanations and tooltips that tell how the capacitor bank windows' figures are worked
 * out, with one overload for each window's controls. Form6's translateControls calls its overload
 * after setting its labels, so the explanations are written again whenever the window is
 * translated. Each text is translated under its window's class name as context, the same context
 * that window's Q_DECLARE_TR_FUNCTIONS gives its own tr calls.
 */
#include "capbank/bank_window_tips.h"

#include <QCoreApplication>

namespace vantrelo {

void SetFigureTips(Form3Controls& ui) {
    ui.Text5->setExplanation(QCoreApplication::translate(
        "Form3",
        "电容组的目标容量（pF），可以不填；第一次打开本窗口时取主界面 T4 的值。\n"
        "不填时自动取 3 × 10⁶ ÷ (Z × 6.2832 × 50) nF，"
        "Z = 电源电压 ÷ 电源电流（V ÷ mA，即 kΩ）：\n"
        "50 Hz 下容抗等于电源阻抗的电容的 3 倍。\n"
        "来源：本窗口的规则。静态火花隙常用约 1.6 倍的谐振电容，\n"
        "接近 1 倍会谐振升压（见运行估算，Ctrl+R）；\n"
        "市电为 60 Hz 时，这个值比按 60 Hz 算的大 20 %。"));
    // The four discounted types share one tooltip text. Each entry pairs an Option2 button index
    // with its factor, kept as text so it appears exactly as written: button 2 shows "0.25" in
    // both places.
    struct Type {
        int index;
        const char* factor;
    };
    for (const Type& type : {Type{1, "0.15"}, Type{2, "0.25"}, Type{3, "0.4"}, Type{4, "0.8"}}) {
        ui.Option2.button(type.index)
            ->setToolTip(
                QCoreApplication::translate("Form3",
                                            "每个电容按额定耐压的 %1 倍使用（本程序的折扣）："
                                            "串联个数 = 电源电压 ÷ (耐压 × %1)，向上取整。")
                    .arg(QString::fromLatin1(type.factor)));
    }
    // Type 5 is used at its full rating, with no discount, so it has its own text and is left out
    // of the table.
    ui.Option2.button(5)->setToolTip(QCoreApplication::translate(
        "Form3", "自制电容按额定耐压使用，不打折：串联个数 = 电源电压 ÷ 耐压，向上取整。"));
}

void SetFigureTips(Form6Controls& ui) {
    ui.Text1->setExplanation(QCoreApplication::translate(
        "Form6",
        "串联个数 = 电源电压 ÷ 每个电容的使用耐压，向上取整，一串电容才承受得住电源电压。\n"
        "使用耐压 = 单个电容的额定耐压 × 所选类型的系数\n"
        "（瓷片 0.15、CBB81 0.25、CBB22 0.4、突波吸收/电磁炉用 0.8、自制 1）。\n"
        "算出的并联串数不足 1 时改成一串：个数 = 单个电容容量 ÷ 目标容量，"
        "向下取整，至少 1 个。\n"
        "来源：串联电容的电压相加；系数是本程序的折扣。\n"
        "适用：按填的电源电压（有效值）计算。火花隙电容组承受的是峰值（√2 倍）并会反向振荡，\n"
        "每个电容实际分到的电压见运行估算（Ctrl+R）。"));
    // This text describes the bank capacitance that comes out of the counts, which is usually a
    // little below the target.
    ui.Text2->setExplanation(QCoreApplication::translate(
        "Form6",
        "并联串数 = 目标容量 × 串联个数 ÷ 单个电容容量，向下取整，至少 1 串。\n"
        "目标容量：电容组窗口填了“电容组容量”就用它，"
        "没填就用 50 Hz 下容抗等于电源阻抗的电容的 3 倍。\n"
        "按所得个数，电容组容量 = 单个电容容量 × 并联串数 ÷ 串联个数，\n"
        "这就是填入主界面 T4 的值，一般比目标略小。\n"
        "来源：n 个相同电容串联为 C ÷ n，并联的相加。"));
}

// The explanations for Form11's three results: bank capacitance, bank rating and the number of
// capacitors.
void SetFigureTips(Form11Controls& ui) {
    ui.Text5->setExplanation(
        QCoreApplication::translate("Form11",
                                    "电容组容量 = 单个电容容量 ÷ 串联数量 × 并联数量，单位 pF。\n"
                                    "来源：n 个相同电容串联为 C ÷ n，并联的相加。\n"
                                    "适用：各个电容的容量相同；实际容量还随各个电容的误差变化。"));
    ui.Text6->setExplanation(
        QCoreApplication::translate("Form11",
                                    "电容组耐压 = 单个电容耐压 × 串联数量，单位 V。\n"
                                    "来源：串联电容的电压相加；容量相同时每个电容分到的电压相同。\n"
                                    "适用：直流耐压。火花隙电容组放电后会反向振到接近 −Vf，\n"
                                    "通常要留 2 倍以上的余量（见运行估算，Ctrl+R）。"));
    ui.Text7->setExplanation(
        QCoreApplication::translate("Form11", "所需电容个数 = 串联数量 × 并联数量。"));
}

}  // namespace vantrelo
