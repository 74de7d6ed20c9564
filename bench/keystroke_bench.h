#pragma once

// What the keystroke benchmarks of the windows share: letting the event
// loop finish the repaint a keystroke set off, counting paints, a picture of
// a window, and the figures of many timed keystrokes.

#include <QApplication>
#include <QCoreApplication>
#include <QEvent>
#include <QObject>
#include <QPixmap>
#include <QString>
#include <QTest>
#include <QToolTip>
#include <QWidget>
#include <algorithm>
#include <cstdio>
#include <ctime>
#include <numeric>
#include <vector>

#include "forms/controls.h"

namespace vantrelo::bench {

// Counts the paints of a widget.
class PaintCount : public QObject {
public:
    int paints = 0;

protected:
    bool eventFilter(QObject*, QEvent* event) override {
        if (event->type() == QEvent::Paint) ++paints;
        return false;
    }
};

// Puts a text into a box as the program does: its change handler runs.
inline void Put(TextBox* box, const char* text) {
    box->setText(QString::fromUtf8(text));
}

// Types a text over a box's text, key by key, as the user does: the window
// counts it as the box the user changed last.
inline void TypeOver(TextBox* box, const char* text) {
    box->setFocus();
    box->selectAll();
    QTest::keyClick(box, Qt::Key_Delete);
    QTest::keyClicks(box, QString::fromUtf8(text));
}

// The tooltip of a widget as it shows it under the mouse, pictured on its
// own.
inline bool SaveToolTip(QWidget* widget, const QString& file) {
    QToolTip::showText(widget->mapToGlobal(widget->rect().bottomLeft()), widget->toolTip(), widget);
    QCoreApplication::processEvents();
    for (QWidget* top : QApplication::topLevelWidgets()) {
        if (top->inherits("QTipLabel") && top->isVisible()) {
            const bool saved = top->grab().save(file);
            std::printf("%s: %d x %d pixels\n", qPrintable(file), top->width(), top->height());
            QToolTip::hideText();
            return saved;
        }
    }
    std::fprintf(stderr, "no tooltip shown for %s\n", qPrintable(file));
    return false;
}

// The processor time this process has used, in ms: what the work costs
// however busy the machine is with others'.
inline double CpuMs() {
    timespec now{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
}

inline double Median(std::vector<double> values) {
    std::sort(values.begin(), values.end());
    return values[values.size() / 2];
}

inline void Settle() {
    for (int i = 0; i < 3; ++i) {
        QCoreApplication::sendPostedEvents();
        QCoreApplication::processEvents();
    }
}

inline bool SavePicture(QWidget* window, const QString& file) {
    Settle();
    const QPixmap picture = window->grab();
    if (!picture.save(file)) {
        std::fprintf(stderr, "cannot write %s\n", qPrintable(file));
        return false;
    }
    std::printf("%s: %d x %d pixels\n", qPrintable(file), picture.width(), picture.height());
    return true;
}

// Prints the median, mean, 90th percentile and slowest of the times in ms;
// true when the median is within the 16 ms budget.
inline bool PrintKeystrokeTimes(std::vector<double> ms) {
    std::sort(ms.begin(), ms.end());
    const double mean = std::accumulate(ms.begin(), ms.end(), 0.0) / static_cast<double>(ms.size());
    const auto at = [&ms](double share) {
        return ms[std::min(ms.size() - 1,
                           static_cast<std::size_t>(share * static_cast<double>(ms.size())))];
    };
    std::printf(
        "  median %.2f ms, mean %.2f ms, 90th percentile %.2f ms, slowest %.2f ms "
        "(budget 16 ms)\n",
        at(0.5), mean, at(0.9), ms.back());
    return at(0.5) < 16.0;
}

}  // namespace vantrelo::bench
