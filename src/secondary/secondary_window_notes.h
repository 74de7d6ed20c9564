#pragma once

// The range notes (secondary/formula_ranges.h) as the windows show them, in
// the language in use.

#include <QString>
#include <optional>

#include "secondary/formula_ranges.h"

class QLineEdit;

namespace vantrelo {

// The note's sentence translated, with the ratio written in; empty for none.
QString TranslatedRangeNote(const std::optional<RangeNote>& note);

// The note a result box shows, kept so that a change of language can show it
// again in the new language.
class ShownRangeNote {
public:
    // Shows the note on the box for the figure it holds now; none takes the
    // box's note away.
    void show(QLineEdit* box, const std::optional<RangeNote>& note);
    // The language changed: a note the box still shows, in the new language.
    void retranslate(QLineEdit* box) const;

private:
    std::optional<RangeNote> note_;
};

}  // namespace vantrelo
