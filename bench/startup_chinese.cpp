// The fair reference for the splash: the smallest Qt Widgets program that
// shows Chinese text in the two faces the splash window's text is set in
// (WenQuanYi Micro Hei and AR PL UMing CN, 15 points), at the splash's size.
#include <QApplication>
#include <QFont>
#include <QLabel>
#include <QVBoxLayout>
#include <QWidget>

#include "startup_probe.h"

namespace {

QLabel* Text(QWidget* parent, const QString& text, const QString& family) {
    auto* label = new QLabel(text, parent);
    QFont font(family);
    font.setPointSizeF(15);
    label->setFont(font);
    return label;
}

}  // namespace

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QWidget window;
    auto* layout = new QVBoxLayout(&window);
    layout->addWidget(Text(&window, QStringLiteral("欢迎使用Vantrelo"),
                           QStringLiteral("WenQuanYi Micro Hei")));
    layout->addWidget(Text(&window, QStringLiteral("感谢所有参与测试的爱好者"),
                           QStringLiteral("AR PL UMing CN")));
    window.resize(400, 267);
    FirstPaintProbe probe(&window);
    window.show();
    return QApplication::exec();
}
