#include "app/help_window.h"

#include <QFile>
#include <QScrollBar>
#include <QShortcut>
#include <QTextBlock>
#include <QTextBrowser>
#include <QUrl>
#include <QVBoxLayout>

#include "app/language.h"
#include "app/link_opener.h"
#include "forms/geometry.h"

namespace vantrelo {

HelpWindow::HelpWindow() : FormOf(tr("使用说明"), FrameStyle::Sizeable, QSize(9000, 9750)) {}

namespace {

constexpr char kPageProperty[] = "vantreloPage";
// The part being read, kept as the reader scrolls: a change of language
// sets the new faces, and so moves the text, before the page changes.
constexpr char kPartProperty[] = "vantreloPart";

// The name of the last anchor at or above the top of the view: the part of
// the guide being read.
QString PartInView(QTextBrowser* browser) {
    for (QTextBlock block = browser->cursorForPosition(QPoint(0, 0)).block(); block.isValid();
         block = block.previous()) {
        // An empty anchor is kept in the format of its block.
        QStringList names = block.charFormat().anchorNames();
        for (auto it = block.begin(); !it.atEnd(); ++it)
            names << it.fragment().charFormat().anchorNames();
        if (!names.isEmpty()) return names.back();
    }
    return {};
}

// Shows the guide page at `resource`, unless it is showing already; a page
// shown in place of another opens at the part that was being read, the
// pages having the same anchors, so that a change of language keeps the
// reader's place.
void ShowPage(QTextBrowser* browser, const QString& resource) {
    if (browser->property(kPageProperty).toString() == resource) return;
    QFile page(resource);
    if (!page.open(QIODevice::ReadOnly)) return;
    const QString part = browser->property(kPartProperty).toString();
    browser->setHtml(QString::fromUtf8(page.readAll()));
    browser->setProperty(kPageProperty, resource);
    if (!part.isEmpty()) browser->scrollToAnchor(part);
}

}  // namespace

// The guide is a page of its own in each language.
void HelpWindow::translateControls(HelpControls& ui) {
    setCaption(tr("使用说明"));
    ShowPage(ui.Browser, CurrentLanguage() == Language::English ? QStringLiteral(":/help_en.html")
                                                                : QStringLiteral(":/help.html"));
}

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
    QObject::connect(browser->verticalScrollBar(), &QScrollBar::valueChanged, browser,
                     [browser] { browser->setProperty(kPartProperty, PartInView(browser)); });
    auto* layout = new QVBoxLayout(w);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->addWidget(ui.Browser);
    // Escape puts the guide away, as the close button does; it stays
    // loaded, at the place it was read to.
    QObject::connect(new QShortcut(QKeySequence(Qt::Key_Escape), w), &QShortcut::activated, w,
                     [this] { hide(); });
}

}  // namespace vantrelo
