#pragma once

#include <QString>

#include "operation/operation_estimate.h"
#include "operation/operation_figures.h"

namespace vantrelo {

// The operation window's figures: each one's caption, unit and tooltip
// (the formula in one line, where it comes from, its unit).
using FigureTip = OperationFigure;

struct FigureText {
    QString caption;
    QString unit;
    QString tip;
};

FigureText TipFor(FigureTip figure);

// A figure's texts from its parts, each marked in the context
// OperationWindow: "formula\n来源：source\n单位：unit", with the range the
// figure holds in after it where one is given.
FigureText MakeFigureText(const char* caption, const char* unit, const char* formula,
                          const char* source, const char* range = nullptr);

// An input as the user knows it outside its frame ("电源电压"), and its unit:
// for the design file's notices and the report.
QString InputName(OperationInput input);
QString InputUnit(OperationInput input);
// Whether an input is a length (its box marked so, its unit the length unit in use).
bool IsLengthInput(OperationInput input);

// The tooltip of an input's caption: what it is and, for a default, what
// typical coils show; empty where the caption says it all.
QString InputTip(OperationInput input);

}  // namespace vantrelo
