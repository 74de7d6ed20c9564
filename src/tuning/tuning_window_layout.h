#pragma once

// The pieces the tuning window is laid out from: captions, rows of a grid,
// frames and figures, for its main layout and for its tabs of what a coil
// may have or not.

#include <QMargins>

#include "forms/translated.h"

#include <QString>

class QGridLayout;
class QGroupBox;
class QLabel;
class QLineEdit;
class QRadioButton;
class QWidget;

namespace vantrelo {
class GaugeList;
class OptionGroup;
class TextBox;
}  // namespace vantrelo

namespace vantrelo::tuning_layout {

// A caption shown in the language in use; a text without a context (a unit
// such as "pF") is the same in every language.
QLabel* Caption(const TrText& text);
// A unit caption that is the same in every language.
QLabel* Unit(const char* unit);

// A grid row: what the box holds, the box, and its unit where it has one.
void Row(QGridLayout* grid, const TrText& caption, QWidget* field, QLabel* unit = nullptr);

QGroupBox* Frame(QWidget* window, const TrText& title);

// Inside a frame, room is left for its caption.
inline const QMargins kFrameMargins(8, 16, 8, 8);
QGridLayout* Grid(QWidget* parent, const QMargins& margins = kFrameMargins);
// A page of a stack or of a tab: a grid without the frame's room for a caption.
QGridLayout* PageGrid(QWidget* page);

// An input box of the window, named as design files know it.
TextBox* Input(QWidget* window, TextBox*& member, const char* name, const QString& initial = {});
// An option button of a group, named as design files know it.
QRadioButton* Option(QWidget* window, OptionGroup& group, int index, const char* name, const TrText& caption);
// A list of wire and tube sizes under a wire's box, on the next row of its grid.
void Gauge(QWidget* window, QGridLayout* grid, GaugeList*& member, TextBox* box, const char* name);

// A read-only figure.
QLineEdit* Figure(const char* name);

}  // namespace vantrelo::tuning_layout
