/*
 * Turns an optional range note into translated text and keeps the last note each result box was
 * given, so that retranslate can write it again after a language change.
 */
#include "secondary/secondary_window_notes.h"

#include "forms/range_note.h"
#include "forms/translated.h"

namespace vantrelo {

QString TranslatedRangeNote(const std::optional<RangeNote>& note) {
    if (!note) return {};
    return Translated(kRangeNoteContext, note->sentence)
        .arg(QString::fromStdString(note->ratioText()));
}

void ShownRangeNote::show(QLineEdit* box, const std::optional<RangeNote>& note) {
    note_ = note;
    ShowRangeNote(box, TranslatedRangeNote(note));
}

void ShownRangeNote::retranslate(QLineEdit* box) const {
    // A note the box no longer shows is not brought back.
    if (note_ && !RangeNoteShown(box).isEmpty()) ShowRangeNote(box, TranslatedRangeNote(note_));
}

}  // namespace vantrelo
