#include "forms/geometry.h"

#include <QFontDatabase>
#include <QFontMetrics>
#include <QGuiApplication>
#include <QScreen>
#include <QStringList>
#include <QWidget>
#include <cmath>

namespace vantrelo {

int Px(double twips) { return static_cast<int>(std::lround(twips / kTwipsPerPixel)); }

QRect TwipRect(int left, int top, int width, int height) {
    return QRect(Px(left), Px(top), Px(width), Px(height));
}

namespace {

// Installed families for each design family, in order of preference, all
// with Simplified Chinese glyph shapes (without them the fallback would pick
// Japanese ones); the first one installed is used. The windows were laid out
// for faces whose line is about one em high, 12 pixels at 9 points; the faces
// chosen come closest to that, so that texts fit their boxes at their own
// sizes. Linux's come first, then the faces Windows has (each by its English
// and its Chinese name): SimSun, SimHei, then Microsoft YaHei, whose lines
// are a third higher, and KaiTi. The Noto faces, whose lines are nearly half
// as high again, only stand in when these are missing.
const QString kSong = QStringLiteral("AR PL UMing CN");
const QString kHei = QStringLiteral("WenQuanYi Micro Hei");
const QString kKai = QStringLiteral("AR PL UKai CN");

// In English the Latin text is set in DejaVu's condensed faces
// (fonts-dejavu-extra), whose letters come closest to the width of the
// Chinese text the windows were laid out for; their lines are 14 pixels at
// 9 points. The Chinese faces stay behind them for any Chinese text.
const QString kLatinSans = QStringLiteral("DejaVu Sans Condensed");
const QString kLatinSerif = QStringLiteral("DejaVu Serif Condensed");

Faces& CurrentFaces() {
    static Faces faces = Faces::Chinese;
    return faces;
}

QStringList ChineseFamilies(const QString& family) {
    if (family == QStringLiteral("黑体")) {
        return {kHei,
                QStringLiteral("SimHei"),
                QStringLiteral("黑体"),
                QStringLiteral("Microsoft YaHei"),
                QStringLiteral("微软雅黑"),
                QStringLiteral("Noto Sans CJK SC")};
    }
    if (family == QStringLiteral("楷体_GB2312")) {
        return {kKai, QStringLiteral("KaiTi"), QStringLiteral("楷体"),
                QStringLiteral("Noto Serif CJK SC")};
    }
    // 宋体, 仿宋_GB2312 and the default font of the windows.
    return {kSong, QStringLiteral("SimSun"), QStringLiteral("宋体"),
            QStringLiteral("Noto Serif CJK SC")};
}

QStringList Families(const QString& family) {
    QStringList families = ChineseFamilies(family);
    if (CurrentFaces() == Faces::English) {
        // 仿宋 shares the Song faces in Chinese, and their Latin face here.
        const bool serif = family == QStringLiteral("楷体_GB2312");
        families.prepend(serif ? QStringLiteral("DejaVu Serif") : QStringLiteral("DejaVu Sans"));
        families.prepend(serif ? kLatinSerif : kLatinSans);
    }
    return families;
}

// The design family a font was made for by NamedFont, from its families.
QString DesignFamily(const QFont& font) {
    const QStringList families = font.families();
    for (const char* design : {"黑体", "楷体_GB2312"}) {
        const QString name = QString::fromUtf8(design);
        if (families.contains(ChineseFamilies(name).first())) return name;
    }
    return QString();  // the Song faces
}

// The Song face carries glyphs drawn pixel by pixel for 12, 14 and 16
// pixels, sharper than its thin outlines smoothed; they are drawn as they
// are, without smoothing, as the classic Song faces are on screen.
bool HasPixelGlyphs(const QString& family, double points) {
    if (CurrentFaces() == Faces::English) return false;
    if (family == QStringLiteral("黑体") || family == QStringLiteral("楷体_GB2312")) return false;
    const QScreen* screen = QGuiApplication::primaryScreen();
    if (!screen || !QFontDatabase::hasFamily(kSong)) return false;
    const double pixels =
        points * screen->logicalDotsPerInchY() / 72.0 * screen->devicePixelRatio();
    return std::abs(pixels - 12) < 0.01 || std::abs(pixels - 14) < 0.01 ||
           std::abs(pixels - 16) < 0.01;
}

}  // namespace

QFont NamedFont(const QString& family, double points, bool bold) {
    QFont font;
    font.setFamilies(Families(family));
    font.setPointSizeF(points);
    font.setBold(bold);
    font.setStyleStrategy(HasPixelGlyphs(family, points) ? QFont::NoAntialias
                                                         : QFont::PreferAntialias);
    return font;
}

QFont DefaultFont() { return NamedFont(QString(), 9); }

void UseFaces(Faces faces) { CurrentFaces() = faces; }

Faces CurrentFaceSet() { return CurrentFaces(); }

QFont InCurrentFaces(const QFont& font) {
    const QString design = DesignFamily(font);
    QFont mapped = font;
    mapped.setFamilies(Families(design));
    mapped.setStyleStrategy(HasPixelGlyphs(design, font.pointSizeF()) ? QFont::NoAntialias
                                                                      : QFont::PreferAntialias);
    return mapped;
}

void RefaceWidgets(QWidget* root) {
    QList<QWidget*> widgets = root->findChildren<QWidget*>();
    widgets.prepend(root);
    for (QWidget* widget : widgets) {
        // A font set on the widget itself is mapped; the others follow their
        // parent's, the window the application's. Those are told to take it
        // again (parents come before their children here): a widget that took
        // its parent's font when the application's font changed, before the
        // parent's was mapped, would otherwise keep the old faces, and a
        // window hears of the application's font only once the event loop
        // has started.
        if (widget->testAttribute(Qt::WA_SetFont)) {
            widget->setFont(InCurrentFaces(widget->font()));
        } else {
            widget->setFont(QFont());
        }
    }
}

QSize WrappedTextSize(const QFont& font, const QString& text, int width) {
    return QFontMetrics(font)
        .boundingRect(QRect(0, 0, width, 100000), Qt::TextWordWrap | Qt::AlignLeft | Qt::AlignTop,
                      text)
        .size();
}

}  // namespace vantrelo
