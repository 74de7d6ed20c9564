/*
 * Takes and puts back the state of all forms' windows around one user event. take() walks
 * Forms::all() and always keeps each form's carried values. For a loaded window it also keeps the
 * title and one Control per descendant widget: the text and fault mark of a text box, or the
 * caption and checked state of anything else, plus the widget's own disabled and hidden flags.
 * restore() writes back only what differs, with signals blocked or through restoreText(), and
 * skips widgets destroyed since, which their QPointer shows as null.
 */
#include "forms/event_snapshot.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QSignalBlocker>

#include "forms/controls.h"
#include "forms/translated.h"

namespace vantrelo {
namespace {

// Hidden by a handler's own hide(), not merely because its window is.
bool ExplicitlyHidden(const QWidget* widget) {
    // The attribute is set once hide() or show() was called on the widget itself, so a widget
    // hidden only because an ancestor is counts as not hidden.
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
}

}  // namespace

EventSnapshot EventSnapshot::take() {
    EventSnapshot snapshot;
    const std::vector<Form*> forms = Forms::all();
    snapshot.windows_.reserve(forms.size());
    for (Form* form : forms) {
        Window& kept = snapshot.windows_.emplace_back();
        kept.form = form;
        kept.carried = form->carriedValues();
        QWidget* window = form->loadedWindow();
        if (!window) continue;
        kept.window = window;
        kept.title = window->windowTitle();
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        kept.controls.reserve(widgets.size());
        for (QWidget* widget : widgets) {
            Control& c = kept.controls.emplace_back();
            c.widget = widget;
            // WA_ForceDisabled marks a widget disabled through its own setEnabled(false), not one
            // disabled because its parent is, so only direct disabling is kept.
            c.disabled = widget->testAttribute(Qt::WA_ForceDisabled);
            c.hidden = ExplicitlyHidden(widget);
            // Line edits are tested first, so their text is kept raw and never as a translated
            // caption source.
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                c.text = box->text();
                // Only a TextBox carries a fault mark; a plain QLineEdit keeps its text alone.
                if (auto* textBox = dynamic_cast<TextBox*>(box)) c.mark = textBox->faultMark();
            } else {
                c.sourceContext = SourceContext(widget);
                // With a source context the Chinese source is kept, so restoring works even if the
                // language changes during the event; otherwise the caption as shown.
                c.text = c.sourceContext.isEmpty() ? CaptionOf(widget) : SourceText(widget);
                if (auto* button = qobject_cast<QAbstractButton*>(widget)) c.checked = button->isChecked();
            }
        }
    }
    return snapshot;
}

void EventSnapshot::restore() const {
    for (const Window& kept : windows_) {
        // Carried values go back even for forms whose window is not loaded.
        kept.form->restoreCarriedValues(kept.carried);
        // A window closed and loaded again since has new controls; none is
        // put back there.
        if (!kept.window || kept.form->loadedWindow() != kept.window) continue;
        if (kept.window->windowTitle() != kept.title) kept.window->setWindowTitle(kept.title);
        for (const Control& c : kept.controls) {
            QWidget* widget = c.widget;
            if (!widget) continue;
            if (auto* box = qobject_cast<QLineEdit*>(widget)) {
                if (auto* textBox = dynamic_cast<TextBox*>(box)) {
                    // restoreText() writes without a change event, so neither the change handler
                    // nor the change listener runs.
                    if (textBox->text() != c.text) textBox->restoreText(c.text);
                    if (textBox->faultMark() != c.mark) textBox->setFaultMark(c.mark);
                } else if (box->text() != c.text) {
                    const QSignalBlocker blocker(box);
                    box->setText(c.text);
                }
            } else {
                // A caption kept as its Chinese source goes back as one.
                if (!c.sourceContext.isEmpty()) {
                    SetSourceText(widget, c.sourceContext, c.text);
                } else {
                    SetCaptionOf(widget, c.text);
                }
                auto* button = qobject_cast<QAbstractButton*>(widget);
                // Non-checkable buttons keep a checked flag of false that is never applied.
                if (button && button->isCheckable() && button->isChecked() != c.checked) {
                    const QSignalBlocker blocker(button);
                    button->setChecked(c.checked);
                }
            }
            if (widget->testAttribute(Qt::WA_ForceDisabled) != c.disabled) {
                // Only the widget's own flag is toggled, leaving what its parent imposes alone.
                widget->setEnabled(!c.disabled);
            }
            if (ExplicitlyHidden(widget) != c.hidden) widget->setHidden(c.hidden);
        }
    }
}

}  // namespace vantrelo
