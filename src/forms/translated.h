#pragma once

// Texts in the language in use. Chinese is the source language: every text
// the user reads is written in Chinese in the code and shown through Qt's
// translation system (tr() in a window, QCoreApplication::translate()
// elsewhere); the English catalogues are in translations/.
//
// A window sets its fixed texts (title, captions, menus, tooltips) in
// Form::translateTexts(), which runs as it loads and again whenever the
// language changes. A caption that the window's handlers change, and that a
// design file keeps, is set with SetSourceText: the control remembers its
// Chinese source, shows it translated, and is translated again by the forms
// layer when the language changes; design files keep the source.

#include <QByteArray>
#include <QString>
#include <string_view>

#include "numeric/calc_fault.h"

class QWidget;

namespace vantrelo {

// A Chinese text and its translation context, as lupdate finds it:
// VANTRELO_TR_TEXT("Form4", "计算...") (scripts/update-translations passes
// -tr-function-alias QT_TRANSLATE_NOOP+=VANTRELO_TR_TEXT).
struct TrText {
    const char* context;
    const char* source;
    QString translated() const;
};
#define VANTRELO_TR_TEXT(context, source) (::vantrelo::TrText{context, source})

// A Chinese text from the calculations (marked there with VANTRELO_TR), in
// the language in use.
QString Translated(const char* context, std::string_view chinese);
// The name of a calculation fault and what to check, in the language in use.
QString FaultNameText(FaultKind kind);
QString FaultHintText(FaultKind kind);

// Shows a caption (of a label, a button or a frame) from its Chinese source,
// translated, and remembers the source for design files and for the next
// change of language.
void SetSourceText(QWidget* control, const TrText& text);
void SetSourceText(QWidget* control, const QByteArray& context, const QString& source);
// The Chinese source of a caption set with SetSourceText, else the caption
// as it stands.
QString SourceText(const QWidget* control);
// The context of that source, empty for a caption set otherwise.
QByteArray SourceContext(const QWidget* control);
// The caption of a label, a button or a frame as it stands.
QString CaptionOf(const QWidget* control);
// Sets the caption of a label, a button or a frame, where it differs.
void SetCaptionOf(QWidget* control, const QString& text);
// Shows every caption of the window that has a source in the language in use.
void RetranslateSourceTexts(QWidget* window);

}  // namespace vantrelo
