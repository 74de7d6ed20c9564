#include "forms/geometry.h"

#include <QFontMetricsF>
#include <QStringList>
#include <algorithm>
#include <cmath>

namespace vantrelo {

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// Installed families for each design family, in order of preference. The
// "SC" families carry Simplified Chinese glyph shapes; without them the
// fallback would pick Japanese ones.
QStringList Families(const QString& family) {
    if (family == QStringLiteral("宋体") || family == QStringLiteral("仿宋_GB2312")) {
        return {QStringLiteral("Noto Serif CJK SC"), QStringLiteral("Noto Sans CJK SC")};
    }
    if (family == QStringLiteral("楷体_GB2312")) {
        return {QStringLiteral("AR PL UKai CN"), QStringLiteral("Noto Serif CJK SC")};
    }
    // 黑体 and the default.
    return {QStringLiteral("Noto Sans CJK SC"), QStringLiteral("Noto Serif CJK SC")};
}

}  // namespace

QFont NamedFont(const QString& family, double points, bool bold) {
    QFont font;
    font.setFamilies(Families(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(QFont::PreferAntialias);
    return font;
}

QFont DefaultFont() { return NamedFont(QString(), 9); }

QSize WrappedTextSize(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      text)
        .size();
}

QFont FittingFont(const QFont& font, const QString& text, const QSize& box) {
    const auto fits = [&](const QFont& candidate) {
        const QSize needed = WrappedTextSize(candidate, text, box.width());
        return needed.width() <= box.width() && needed.height() <= box.height();
    };
    if (box.width() <= 0 || fits(font)) return font;

    // Widths and line heights grow with the point size: from the text's
    // measurements at the design size, the largest size whose lines fit.
    const QFontMetricsF metrics(font);
    const double original = font.pointSizeF();
    const double smallest = original * 0.8;
    const double lineWidth = metrics.horizontalAdvance(text);
    double size = original - 0.25;
    for (; size > smallest; size -= 0.25) {
        const double scale = size / original;
        const double lines = std::max(1.0, std::ceil(lineWidth * scale / box.width()));
        if (lines * metrics.lineSpacing() * scale <= box.height()) break;
    }
    QFont fitted = font;
    fitted.setPointSizeF(std::max(size, smallest));
    // The estimate ignores where lines may break: check it, and go smaller if needed.
    while (!fits(fitted) && fitted.pointSizeF() - 0.25 >= smallest) {
        fitted.setPointSizeF(fitted.pointSizeF() - 0.25);
    }
    return fitted;
}

}  // namespace vantrelo
