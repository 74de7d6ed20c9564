/*
 * Builds the about window in two passes: buildControls places the labels, the link and the button
 * at fixed twip positions with empty texts, and translateControls then fills every text in the
 * language in use. The version line comes from VersionText. A click on the discussion link opens
 * Form5's discussion address through the current link opener. "确定" and Escape both only hide the
 * window.
 */
#include "app/about_window.h"

#include <QApplication>
#include <QShortcut>

#include "app/link_opener.h"
#include "app/splash_window.h"
#include "forms/geometry.h"

namespace vantrelo {

#ifndef VANTRELO_VERSION
// With no version given at build time, this stays empty.
#define VANTRELO_VERSION ""
#endif

AboutWindow::AboutWindow()
    : FormOf(tr("关于 Vantrelo"), FrameStyle::FixedTool, QSize(5400, 3840)) {}

QString AboutWindow::VersionText() {
    const QString version = QApplication::applicationVersion();
    // A version set on the application at run time wins over the built-in one; when both are
    // empty, the label reads "版本 " and nothing more.
    return version.isEmpty() ? QStringLiteral(VANTRELO_VERSION) : version;
}

void AboutWindow::buildControls(AboutControls& ui, QWidget* w) {
    w->setFont(DefaultFont());
    // Labels start blank; translateControls gives them their text.
    ui.Title = MakeLabel(w, TwipRect(360, 240, 4680, 450), QString());
    ui.Title->setFont(NamedFont(QStringLiteral("黑体"), 14));
    ui.Version = MakeLabel(w, TwipRect(360, 840, 4680, 270), QString());
    ui.Authors = MakeLabel(w, TwipRect(360, 1200, 4680, 270), QString());
    ui.Licence = MakeLabel(w, TwipRect(360, 1560, 4680, 750), QString());
    ui.Discussion =
        new ClickLabel(w, TwipRect(360, 2400, 4680, 270), Form5::DiscussionUrl().toString());
    ui.Discussion->setFont(DefaultFont());
    ui.Discussion->showAsLink();
    ui.Close = new CommandButton(w, TwipRect(3840, 3120, 1215, 450), QString());

    SetTabOrder({ui.Close});
    ui.Discussion->onClick([this] { onDiscussionClick(); });
    ui.Close->onClick([this] { onCloseClick(); });
    // Escape does what "确定" does.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), w), &QShortcut::activated, w,
                     [this] { onCloseClick(); });
}

void AboutWindow::translateControls(AboutControls& ui) {
    setCaption(tr("关于 Vantrelo"));
    ui.Title->setText(tr("Vantrelo 特斯拉线圈计算器"));
    ui.Version->setText(tr("版本 %1").arg(VersionText()));
    ui.Authors->setText(tr("Vantrelo 开发组"));
    ui.Licence->setText(
        tr("许可证：GNU 通用公共许可证第 3 版或更新版本（GPL-3.0-or-later）。本程序不附带任何担保。"));
    ui.Discussion->setToolTip(tr("讨论和问题反馈"));
    ui.Close->setText(tr("确定"));
}

void AboutWindow::onDiscussionClick() {
    CurrentLinkOpener().open(Form5::DiscussionUrl());
}

void AboutWindow::onCloseClick() {
    // Hiding does not end the program, since quitting on the last closed window is turned off.
    hide();
}

}  // namespace vantrelo
