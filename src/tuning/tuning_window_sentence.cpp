#include "tuning/tuning_window_sentence.h"

#include "forms/translated.h"

namespace vantrelo {

QString SentenceText(const Sentence& sentence) {
    QString text = Translated(sentence.context, sentence.pattern);
    // One figure at a time: QString::arg fills the lowest placeholder left,
    // so a translation may put the figures in another order.
    for (const std::string& figure : sentence.args) text = text.arg(QString::fromStdString(figure));
    return text;
}

}  // namespace vantrelo
