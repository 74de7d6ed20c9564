#pragma once

// A caution on a figure whose formula was used outside the range it was made
// for (a winding too short for Wheeler's formula): an amber frame around the
// figure's box and the reason at the head of its tooltip. The figure itself
// stays; unlike a fault, nothing is wrong with the input.

#include <QString>
#include <string>

class QLineEdit;

namespace vantrelo {

// Shows the note on the box, for the figure it holds now: while the box holds
// another text the note is not shown, and it comes back with that figure.
// The empty note takes it away. For a TextBox, whose tooltip the note joins
// (TextBox::setExplanation), and for a plain read-only QLineEdit alike; on a
// plain box the note goes before the tooltip the box has of its own, the one
// last set on it other than by the note.
void ShowRangeNote(QLineEdit* box, const QString& note);
void ShowRangeNote(QLineEdit* box, const std::string& note);

// The note the box shows now: empty when it has none or holds another figure.
QString RangeNoteShown(const QLineEdit* box);

}  // namespace vantrelo
