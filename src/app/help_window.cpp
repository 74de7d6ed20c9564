#include "app/help_window.h"

#include <QFile>
#include <QShortcut>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/link_opener.h"
#include "forms/geometry.h"

namespace vantrelo {

HelpWindow::HelpWindow()
    : FormOf(tr("使用说明"), FrameStyle::Sizeable, QSize(9000, 9750)) {}

void HelpWindow::translateControls(HelpControls&) { setCaption(tr("使用说明")); }

void HelpWindow::buildControls(HelpControls& ui, QWidget* w) {
    w->setFont(DefaultFont());
    ui.Browser = new QTextBrowser(w);
    ui.Browser->setObjectName(QStringLiteral("Browser"));
    ui.Browser->setFont(DefaultFont());
    // Anchors within the guide scroll to their place; a web address goes to
    // the user's browser through the program's link opener.
    ui.Browser->setOpenLinks(false);
    QTextBrowser* browser = ui.Browser;
    QObject::connect(browser, &QTextBrowser::anchorClicked, browser, [browser](const QUrl& url) {
        if (url.scheme() == QLatin1String("http") || url.scheme() == QLatin1String("https")) {
            CurrentLinkOpener().open(url);
        } else if (url.hasFragment()) {
            browser->scrollToAnchor(url.fragment());
        }
    });
    QFile page(QStringLiteral(":/help.html"));
    if (page.open(QIODevice::ReadOnly)) ui.Browser->setHtml(QString::fromUtf8(page.readAll()));
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui.Browser);
    // Escape puts the guide away, as the close button does; it stays
    // loaded, at the place it was read to.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), w), &QShortcut::activated, w,
                     [this] { hide(); });
}

}  // namespace vantrelo
