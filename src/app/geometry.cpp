#include "app/geometry.h"

#include <QStringList>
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

}  // namespace vantrelo
