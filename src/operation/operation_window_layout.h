#pragma once

// The pieces the operation window is laid out with: captions, frames and
// their grids, shared by its inputs (operation_window_layout.cpp) and its
// figures (operation_window_panels.cpp).

#include <QMargins>
#include <QString>

#include "forms/translated.h"
#include "operation/operation_figures.h"

class QGridLayout;
class QGroupBox;
class QLabel;
class QWidget;

namespace vantrelo::operation_layout {

inline const QMargins kFrameMargins(8, 16, 8, 8);

QLabel* Caption(const QString& text = {});
// A caption shown in the language in use.
QLabel* Caption(const TrText& text);
QGroupBox* Frame(QWidget* w, const TrText& title);
// A grid of rows: caption, field, unit (and what stands beside them); the
// field's column takes what the grid grows by.
QGridLayout* Grid(QWidget* parent, const QMargins& margins = kFrameMargins);

// The least width of a figure's box in the window's own units: wider for a
// figure with words beside its number. The window widens a box further
// where the figure's widest text needs it in the language in use.
int FigureBoxWidth(OperationFigure figure);

}  // namespace vantrelo::operation_layout
