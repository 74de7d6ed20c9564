#pragma once

#include <QString>
#include <QStringList>

#include "tuning/sentence.h"

namespace vantrelo {

// A sentence of the calculations (advice, a note, a verdict) in the
// language in use, its figures as they were worked out.
QString SentenceText(const Sentence& sentence);

// A refused box as the tuning and operation windows name it, in the advice,
// the notes, the field picture and the box's own tooltip: "初级直径：初级碰到次级绕线。"
QString RefusalLine(const QString& box, const Sentence& reason);

// Names in a running list: "次级直径、电容组" / "secondary diameter, bank".
QString NameList(const QStringList& names);

// A text broken into lines no wider than a tooltip is comfortable to read
// (about 30 Chinese characters), at the places the language allows; its own
// line breaks stay.
QString WrapForTip(const QString& text);

}  // namespace vantrelo
