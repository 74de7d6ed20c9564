#pragma once

// The tooltips of text boxes: what the program makes of a text that it
// reads only in part, and what went wrong when typing set off a fault.
// text_hints.cpp also keeps TextBox's tooltip and fault mark.

#include <QString>

#include "numeric/calc_fault.h"

namespace vantrelo {

// For a text the program reads only in part ("10nF", "1,5", "12 匝", a
// blank, "abc"): the number it reads, "按 10 计算". Empty for the empty text,
// for the box's prompt and for a text that is a number as a whole; a number
// beyond the range says so.
QString ReadingHint(const QString& text, const QString& prompt);

// The fault a change handler ran into while the user typed, in Chinese,
// with what to check.
QString TypingFaultHint(FaultKind kind);

// Whether the whole text, blanks at both ends aside, is a number.
bool IsWholeNumber(const QString& text);

}  // namespace vantrelo
