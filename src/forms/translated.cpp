/*
 * Keeps a caption's Chinese source and its translation context as two dynamic Qt properties on the
 * control, so the caption can be shown translated now and translated again later. SetSourceText
 * stores both and shows the translation; SourceText and SourceContext read them back, with
 * SourceText falling back to the caption as shown; RetranslateSourceTexts walks a window's
 * descendants and applies SetSourceText again to each control that carries a source. Captions are
 * read and written only for labels, buttons and group boxes.
 */
#include "forms/translated.h"

#include <QAbstractButton>
#include <QCoreApplication>
#include <QGroupBox>
#include <QLabel>
#include <QVariant>
#include <QWidget>

namespace vantrelo {
namespace {

// Both properties are set together by SetSourceText; a control without the source property has a
// caption that was set otherwise.
constexpr char kSourceProperty[] = "vantreloSourceText";
constexpr char kContextProperty[] = "vantreloSourceContext";

}  // namespace

// Each branch compares first, so an unchanged caption calls no setter; a widget of any other type
// is left as it is.
void SetCaptionOf(QWidget* control, const QString& text) {
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text() != text) label->setText(text);
    } else if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text() != text) button->setText(text);
    } else if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        if (frame->title() != text) frame->setTitle(text);
    }
}

QString TrText::translated() const { return QCoreApplication::translate(context, source); }

QString Translated(const char* context, std::string_view chinese) {
    // The calculations' texts are literals, so their data ends with a zero.
    return QCoreApplication::translate(context, std::string(chinese).c_str());
}

QString FaultNameText(FaultKind kind) { return Translated(kFaultContext, FaultName(kind)); }
QString FaultHintText(FaultKind kind) { return Translated(kFaultContext, FaultHint(kind)); }

void SetSourceText(QWidget* control, const QByteArray& context, const QString& source) {
    control->setProperty(kSourceProperty, source);
    control->setProperty(kContextProperty, context);
    // The translation is looked up with the source encoded as UTF-8.
    SetCaptionOf(control, QCoreApplication::translate(context.constData(), source.toUtf8().constData()));
}

void SetSourceText(QWidget* control, const TrText& text) {
    SetSourceText(control, QByteArray(text.context), QString::fromUtf8(text.source));
}

QString SourceText(const QWidget* control) {
    const QVariant source = control->property(kSourceProperty);
    return source.isValid() ? source.toString() : CaptionOf(control);
}

QByteArray SourceContext(const QWidget* control) {
    return control->property(kContextProperty).toByteArray();
}

QString CaptionOf(const QWidget* control) {
    if (const auto* label = qobject_cast<const QLabel*>(control)) return label->text();
    if (const auto* button = qobject_cast<const QAbstractButton*>(control)) return button->text();
    if (const auto* frame = qobject_cast<const QGroupBox*>(control)) return frame->title();
    return {};
}

void RetranslateSourceTexts(QWidget* window) {
    for (QWidget* control : window->findChildren<QWidget*>()) {
        const QVariant source = control->property(kSourceProperty);
        // Controls never given a source keep their caption as it stands.
        if (!source.isValid()) continue;
        SetSourceText(control, control->property(kContextProperty).toByteArray(), source.toString());
    }
}

}  // namespace vantrelo
