#pragma once

#include <QFont>
#include <QRect>
#include <QString>

class QWidget;

namespace vantrelo {

// Window and control geometry is designed in twips; 15 twips make a pixel.
inline constexpr double kTwipsPerPixel = 15.0;
int Px(double twips);
QRect TwipRect(int left, int top, int width, int height);

// A font asked for by the family name a window was designed with (宋体,
// 黑体, 楷体_GB2312, 仿宋_GB2312), mapped to installed fonts with Simplified
// Chinese glyph shapes, at the size asked for. An empty family gives the
// program's default font.
QFont NamedFont(const QString& family, double points, bool bold = false);
// The default font of every window: the Song face at 9 points.
QFont DefaultFont();

// The faces the design families map to: Chinese faces only, or for English
// text Latin faces first (DejaVu Sans and Serif Condensed) with the Chinese
// ones behind them. Sizes never change. NamedFont uses the set chosen last.
enum class Faces { Chinese, English };
void UseFaces(Faces faces);
Faces CurrentFaceSet();
// A font made by NamedFont, in the face set in use, at its size and style.
QFont InCurrentFaces(const QFont& font);
// Every font set on `root` or a widget within it, in the face set in use.
void RefaceWidgets(QWidget* root);

// The size a text takes wrapped at a width.
QSize WrappedTextSize(const QFont& font, const QString& text, int width);

}  // namespace vantrelo
