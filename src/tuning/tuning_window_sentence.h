#pragma once

#include <QString>

#include "tuning/sentence.h"

namespace vantrelo {

// A sentence of the calculations (advice, a note, a verdict) in the
// language in use, its figures as they were worked out.
QString SentenceText(const Sentence& sentence);

}  // namespace vantrelo
