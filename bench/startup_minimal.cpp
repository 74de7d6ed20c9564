// The reference: the smallest Qt Widgets program that shows a window.
#include <QApplication>
#include <QLabel>

#include "startup_probe.h"

int main(int argc, char** argv) {
    QApplication app(argc, argv);
    QLabel label(QStringLiteral("Vantrelo"));
    label.resize(400, 267);
    FirstPaintProbe probe(&label);
    label.show();
    return QApplication::exec();
}
