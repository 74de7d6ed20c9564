#include "forms/text_hints.h"

#include <QCoreApplication>
#include <QEvent>
#include <QPainter>
#include <QPalette>
#include <QStringList>
#include <QStyle>
#include <QStyleOptionFrame>
#include <string>

#include "forms/controls.h"
#include "forms/range_note.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

QString Text(std::string_view text) { return QString::fromUtf8(text.data(), text.size()); }

}  // namespace

QString ReadingHint(const QString& text, const QString& prompt) {
    if (text.isEmpty() || text == prompt) return {};
    const std::string utf8 = text.toStdString();
    try {
        ToNumberStrict(utf8);
        return {};  // a number as a whole: read as it stands
    } catch (const CalcFault&) {
    }
    try {
        return QCoreApplication::translate("TextBox", "按 %1 计算").arg(Text(FormatDouble(ReadNumber(utf8))));
    } catch (const CalcFault& fault) {
        return QCoreApplication::translate("TextBox", "这个数超出了可以计算的范围（%1）").arg(FaultNameText(fault.kind()));
    }
}

QString TypingFaultHint(FaultKind kind) {
    return QCoreApplication::translate("TextBox", "计算出错：%1\n%2").arg(FaultNameText(kind), FaultHintText(kind));
}

bool IsWholeNumber(const QString& text) {
    try {
        ToNumberStrict(text.toStdString());
        return true;
    } catch (const CalcFault&) {
        return false;
    }
}

// The tooltip and the fault marks of TextBox.

int TextBox::markedBoxes_ = 0;

void TextBox::clearFaultMarks(QWidget* window) {
    if (markedBoxes_ == 0) return;
    for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
        if (auto* textBox = dynamic_cast<TextBox*>(box)) textBox->setFaultMark(std::nullopt);
    }
}

void TextBox::setFaultMark(std::optional<FaultKind> kind) {
    if (kind == faultMark_) return;
    markedBoxes_ += (kind ? 1 : 0) - (faultMark_ ? 1 : 0);
    faultMark_ = kind;
    refreshToolTip();
    update();
}

void TextBox::showFault(const QString& description) {
    if (description == fault_) return;
    fault_ = description;
    refreshToolTip();
    update();
}

bool TextBox::textFits() const {
    QStyleOptionFrame option;
    initStyleOption(&option);
    const QRect contents = style()->subElementRect(QStyle::SE_LineEditContents, &option, this);
    const QMargins margins = textMargins();
    // QLineEdit keeps two pixels free at either side of the text.
    const int room = contents.width() - margins.left() - margins.right() - 4;
    return fontMetrics().horizontalAdvance(text()) <= room;
}

void TextBox::setCarriedNote(const QString& note) {
    if (note == carriedNote_) return;
    const bool wasCarried = isCarried();
    carriedNote_ = note;
    if (isCarried() != wasCarried) {
        // A pale blue ground: the number is another window's. Input boxes
        // set no palette of their own, so without the tint they take their
        // window's again.
        QPalette tinted;
        if (isCarried()) tinted.setColor(QPalette::Base, QColor(226, 237, 253));
        setPalette(tinted);
    }
    refreshToolTip();
}

void TextBox::setExplanation(const QString& text) {
    if (text == explanation_) return;
    explanation_ = text;
    refreshToolTip();
}

// The tooltip, part by part with a blank line between: what is wrong (a
// fault, or else the reading hints), a range note on the figure, and what
// the figure is.
void TextBox::refreshToolTip() {
    QStringList parts;
    if (!carriedNote_.isEmpty()) parts << carriedNote_;
    if (faultMark_) {
        parts << TypingFaultHint(*faultMark_);
    } else if (!fault_.isEmpty()) {
        parts << fault_;
    } else {
        QStringList lines;
        if (!text().isEmpty() && !textFits()) lines << text();
        const QString reading = ReadingHint(text(), prompt_);
        if (!reading.isEmpty()) lines << reading;
        if (!lines.isEmpty()) parts << lines.join(u'\n');
    }
    const QString note = RangeNoteShown(this);
    if (!note.isEmpty()) parts << note;
    if (!explanation_.isEmpty()) parts << explanation_;
    const QString tip = parts.join(QStringLiteral("\n\n"));
    if (tip != toolTip()) setToolTip(tip);
}

void TextBox::paintEvent(QPaintEvent* event) {
    QLineEdit::paintEvent(event);
    if (!faultMark_ && fault_.isEmpty()) return;
    QPainter painter(this);
    painter.setPen(QPen(QColor(220, 0, 0), 2));
    painter.setBrush(Qt::NoBrush);
    painter.drawRect(QRectF(rect()).adjusted(1, 1, -1, -1));
}

void TextBox::resizeEvent(QResizeEvent* event) {
    QLineEdit::resizeEvent(event);
    refreshToolTip();
}

void TextBox::changeEvent(QEvent* event) {
    QLineEdit::changeEvent(event);
    if (event->type() == QEvent::LanguageChange) retranslatePrompt();
    if (event->type() == QEvent::FontChange || event->type() == QEvent::StyleChange ||
        event->type() == QEvent::LanguageChange) {
        refreshToolTip();
    }
}

}  // namespace vantrelo
