/*
 * Builds the text of translated sentences, refusal lines and name lists, and wraps long text for
 * tooltips. SentenceText fills a sentence's figures into its translated pattern; RefusalLine and
 * NameList add their separators through the "Refusal" context, so a translation can change them.
 */
#include "tuning/tuning_window_sentence.h"

#include <QCoreApplication>
#include <QFontMetricsF>
#include <QTextLayout>
#include <QToolTip>

#include "forms/translated.h"

namespace vantrelo {

QString SentenceText(const Sentence& sentence) {
    QString text = Translated(sentence.context, sentence.pattern);
    // One figure at a time: QString::arg fills the lowest placeholder left,
    // so a translation may put the figures in another order.
    for (const std::string& figure : sentence.args) text = text.arg(QString::fromStdString(figure));
    return text;
}

QString RefusalLine(const QString& box, const Sentence& reason) {
    return QCoreApplication::translate("Refusal", "%1：%2").arg(box, SentenceText(reason));
}

QString NameList(const QStringList& names) {
    return names.join(QCoreApplication::translate("Refusal", "、"));
}

QString WrapForTip(const QString& text) {
    const QFont font = QToolTip::font();
    // The wrap width is thirty times the advance of one full-width character in the tooltip font,
    // so a line holds about thirty such characters.
    const qreal width = 30 * QFontMetricsF(font).horizontalAdvance(QChar(0x4E2D));  // 中
    QTextOption option;
    option.setWrapMode(QTextOption::WrapAtWordBoundaryOrAnywhere);
    QStringList lines;
    for (const QString& paragraph : text.split(u'\n')) {
        QTextLayout layout(paragraph, font);
        layout.setTextOption(option);
        layout.beginLayout();
        bool any = false;
        for (QTextLine line = layout.createLine(); line.isValid(); line = layout.createLine()) {
            line.setLineWidth(width);
            // Each line is taken from the paragraph by its start and length and trimmed, so spaces
            // at a break do not start or end a line.
            lines << paragraph.mid(line.textStart(), line.textLength()).trimmed();
            any = true;
        }
        layout.endLayout();
        // A paragraph with no text makes no line, so an empty line is added to keep blank lines
        // between paragraphs.
        if (!any) lines << QString();
    }
    return lines.join(u'\n');
}

}  // namespace vantrelo
