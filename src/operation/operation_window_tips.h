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

// An input as the user knows it outside its frame ("电源电压"), and its unit:
// for the design file's notices and the report.
QString InputName(OperationInput input);
QString InputUnit(OperationInput input);

// The tooltip of an input's caption: what it is and, for a default, what
// typical coils show; empty where the caption says it all.
QString InputTip(OperationInput input);

}  // namespace vantrelo
