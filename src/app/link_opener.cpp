#include "app/link_opener.h"

#include <QApplication>
#include <QDesktopServices>
#include <QMessageBox>
#include <QPushButton>

namespace vantrelo {

void LinkOpener::open(const QUrl& url) {
    if (QDesktopServices::openUrl(url)) return;
    QMessageBox box(QMessageBox::Warning, QStringLiteral("无法打开网页"),
                    QStringLiteral("没有找到可以打开网页的浏览器。\n请手动访问：\n%1").arg(url.toString()),
                    QMessageBox::Ok, QApplication::activeWindow());
    box.setTextInteractionFlags(Qt::TextSelectableByMouse);  // the address can be copied
    box.button(QMessageBox::Ok)->setText(QStringLiteral("确定"));
    box.exec();
}

namespace {
LinkOpener* installed = nullptr;
}

LinkOpener& CurrentLinkOpener() {
    static LinkOpener desktop;
    return installed ? *installed : desktop;
}

void SetLinkOpener(LinkOpener* opener) { installed = opener; }

}  // namespace vantrelo
