#include "capbank/bank_summary_window.h"

#include <QIcon>
#include <QPalette>

#include "capbank/bank_sizing_window.h"
#include "capbank/bank_window_tips.h"
#include "forms/geometry.h"

namespace vantrelo {
namespace {

const QColor kOrange(255, 128, 0);

void SetTextColour(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::WindowText, colour);
    label->setPalette(palette);
}

void SetBackground(QLabel* label, const QColor& colour) {
    QPalette palette = label->palette();
    palette.setColor(QPalette::Window, colour);
    label->setPalette(palette);
    label->setAutoFillBackground(true);
}

}  // namespace

Form6::Form6()
    : FormOf(tr("该特斯拉线圈关于电容组的参数"), FrameStyle::SizeableTool, QSize(5040, 3060)) {}

void Form6::buildControls(Form6Controls& ui, QWidget* w) {
    w->setWindowIcon(QIcon(QStringLiteral(":/summary_icon.svg")));
    // The picture, 504 x 504 pixels, unscaled from the top-left corner and
    // cut off by the window's edges; made first so it lies under the rest.
    ui.Background = new Image(w, TwipRect(0, 0, 7560, 7560), QStringLiteral(":/summary_background.svg"),
                              Image::Fit::Natural);

    // The desktop's colours of inactive title bars and of tooltips. Qt has no
    // palette role for the first, so the usual light grey-blue stands in.
    const QColor inactiveTitle(191, 205, 219);
    const QColor tooltip = w->palette().color(QPalette::ToolTipBase);

    ui.Label5 = MakeLabel(w, TwipRect(2280, 0, 1215, 255), QString());
    ui.Label5->setFont(NamedFont(QStringLiteral("宋体"), 9, true));
    SetTextColour(ui.Label5, Qt::black);
    SetBackground(ui.Label5, inactiveTitle);
    ui.Label9 = MakeLabel(w, TwipRect(120, 240, 2175, 255), QString());
    SetTextColour(ui.Label9, kOrange);
    SetBackground(ui.Label9, tooltip);
    ui.Label8 = MakeLabel(w, TwipRect(2280, 240, 2295, 1455), QString());
    SetTextColour(ui.Label8, Qt::black);
    SetBackground(ui.Label8, inactiveTitle);
    // The count captions stand on the picture itself.
    ui.Label6 = MakeLabel(w, TwipRect(120, 480, 735, 375), QString());
    SetTextColour(ui.Label6, kOrange);
    ui.Text1 = new TextBox(w, TwipRect(960, 480, 1215, 390));
    ui.Label7 = MakeLabel(w, TwipRect(120, 1080, 735, 375), QString());
    SetTextColour(ui.Label7, kOrange);
    ui.Text2 = new TextBox(w, TwipRect(960, 1080, 1215, 390));
    ui.Command3 = new CommandButton(w, TwipRect(1440, 2040, 2295, 495), QString());

    ui.Command3->onClick([this] { onCommand3Click(); });
}

void Form6::translateControls(Form6Controls& ui) {
    setCaption(tr("该特斯拉线圈关于电容组的参数"));
    ui.Label5->setText(tr("电容组"));
    ui.Label9->setText(tr("注：电容数量为只取整数。"));
    ui.Label8->setText(tr("电容组合方式如下所示："));
    ui.Label6->setText(tr("电容串联数量"));
    ui.Label7->setText(tr("电容并联数量"));
    ui.Command3->setText(tr("关闭"));
    SetFigureTips(ui);
}

// Loaded by the sizing window's first "完成", after both counts are known.
void Form6::onLoad() {
    auto& sizing = Forms::get<Form3>();
    ui().Text1->setText(sizing.ui().drzcgs->text());
    ui().Text2->setText(sizing.ui().drzbgs->text());
}

void Form6::onCommand3Click() { hide(); }

}  // namespace vantrelo
