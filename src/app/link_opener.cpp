/*
 * Opens web addresses in the user's browser through QDesktopServices; when that fails, it shows a
 * warning box whose address can be copied. CurrentLinkOpener returns the opener given to
 * SetLinkOpener, or a default one when none is set.
 */
#include "app/link_opener.h"

#include <QCoreApplication>
#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

namespace vantrelo {

namespace {
// The texts of this file in the language in use.
struct Texts {
    Q_DECLARE_TR_FUNCTIONS(LinkOpener)
};
}  // namespace

void LinkOpener::open(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) return;
    QMessageBox box(QMessageBox::Warning, Texts::tr("无法打开网页"),
                    Texts::tr("没有找到可以打开网页的浏览器。\n请手动访问：\n%1").arg(url.toString()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // the address can be copied
    box.button(QMessageBox::Ok)->setText(Texts::tr("确定"));
    box.exec();
}

namespace {
// Not owned: the caller keeps it alive while set, and null brings back the default.
LinkOpener* installed = nullptr;
}

LinkOpener& CurrentLinkOpener() {
    static LinkOpener desktop;
    return installed ? *installed : desktop;
}

void SetLinkOpener(LinkOpener* opener) { installed = opener; }

}  // namespace vantrelo
