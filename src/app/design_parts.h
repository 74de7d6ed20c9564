#pragma once

// How the design of one loaded window is taken from it and put back: its
// parts by control name, each with the name the user knows it by.

#include <QAbstractButton>
#include <QCoreApplication>
#include <QLabel>
#include <QStringList>
#include <functional>
#include <vector>

#include "app/design_file.h"
#include "forms/controls.h"
#include "forms/forms.h"
#include "forms/translated.h"

namespace vantrelo {

// Hidden by a handler's own hide(), not merely because its window is.
inline bool ExplicitlyHidden(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
}

// How to read and write each part of one loaded window that a design keeps,
// by control name.
class DesignParts {
public:
    struct Text {
        QString name;
        QString label;  // as the user knows the box
        std::function<QString()> get;
        std::function<void(const QString&)> set;
    };
    struct Choice {
        QString name;
        const OptionGroup* group;
        int first, last;
    };
    struct Flag {
        QString name;
        std::function<bool()> get;
        std::function<void(bool)> set;
    };

    // A text box: its text, put back without its change handler; a fault
    // mark from typing goes with the text it was about. A prompt is kept as
    // its Chinese source, whatever the language. `label` is marked
    // QT_TRANSLATE_NOOP("DesignWindows", ...).
    DesignParts& box(const char* name, TextBox* textBox, const char* label) {
        return box(QString::fromLatin1(name), textBox,
                   QCoreApplication::translate("DesignWindows", label));
    }
    DesignParts& box(const QString& name, TextBox* textBox, const QString& label) {
        texts.push_back({name, label, [textBox] { return textBox->sourceText(); },
                         [textBox](const QString& text) {
                             if (textBox->text() != text) textBox->restoreText(text);
                             textBox->setFaultMark(std::nullopt);
                         }});
        return *this;
    }
    // A caption that the window's handlers change (a label or a button). One
    // set with SetSourceText is kept as its Chinese source, whatever the
    // language, and shown translated when it comes back.
    DesignParts& caption(const char* name, QWidget* control, const char* what) {
        texts.push_back({QString::fromLatin1(name), QCoreApplication::translate("DesignWindows", what),
                         [control] { return SourceText(control); },
                         [control](const QString& text) {
                             const QByteArray context = SourceContext(control);
                             if (context.isEmpty()) {
                                 SetCaptionOf(control, text);
                             } else {
                                 SetSourceText(control, context, text);
                             }
                         }});
        return *this;
    }
    // An option group whose buttons are numbered first..last.
    DesignParts& options(const char* name, const OptionGroup& group, int first, int last) {
        choices.push_back({QString::fromLatin1(name), &group, first, last});
        return *this;
    }
    // A control that the handlers disable and enable.
    DesignParts& lockable(const char* name, QWidget* widget) {
        enabled.push_back({QString::fromLatin1(name),
                           [widget] { return !widget->testAttribute(Qt::WA_ForceDisabled); },
                           [widget](bool on) { widget->setEnabled(on); }});
        return *this;
    }
    // A timer: running or not.
    DesignParts& timer(const char* name, Timer* timer) {
        enabled.push_back({QString::fromLatin1(name), [timer] { return timer->isEnabled(); },
                           [timer](bool on) { timer->setEnabled(on); }});
        return *this;
    }
    // A control that the handlers hide and show.
    DesignParts& showable(const char* name, QWidget* widget) {
        shown.push_back({QString::fromLatin1(name), [widget] { return !ExplicitlyHidden(widget); },
                         [widget](bool on) { widget->setHidden(!on); }});
        return *this;
    }
    // The window's width, which its handlers change.
    DesignParts& width(Form& form) {
        width_ = &form;
        return *this;
    }
    // The boxes that follow another window's number, by name.
    DesignParts& following(std::function<std::map<QString, QString>()> get) {
        following_ = std::move(get);
        return *this;
    }
    // Parts a window gained after files were first written without them
    // (texts or option groups, by name): a file that does not name one
    // leaves it as the window starts, without a word in the notice.
    DesignParts& newerParts(std::initializer_list<const char*> names) {
        for (const char* name : names) newer_ << QString::fromLatin1(name);
        return *this;
    }
    // What the window does once everything is back.
    DesignParts& afterwards(std::function<void(const WindowDesign&)> then) {
        then_ = std::move(then);
        return *this;
    }

    void capture(WindowDesign& window) const {
        for (const Text& t : texts) window.texts[t.name] = t.get();
        for (const Choice& c : choices) window.choices[c.name] = c.group->selected();
        for (const Flag& f : enabled) window.enabled[f.name] = f.get();
        for (const Flag& f : shown) window.shown[f.name] = f.get();
        if (width_) window.width = width_->widthTwips();
        if (following_) window.following = following_();
    }

    // What the design does not name stays as it is: as designed, for a
    // window that starts afresh.
    void apply(const WindowDesign& window) const {
        for (const Text& t : texts) {
            if (const auto it = window.texts.find(t.name); it != window.texts.end())
                t.set(it->second);
        }
        for (const Choice& c : choices) {
            const auto it = window.choices.find(c.name);
            if (it == window.choices.end()) continue;
            for (int i = c.first; i <= c.last; ++i) {
                QRadioButton* button = c.group->button(i);
                if (button && button->isChecked() != (i == it->second)) {
                    button->setChecked(i == it->second);
                }
            }
        }
        for (const Flag& f : enabled) {
            if (const auto it = window.enabled.find(f.name); it != window.enabled.end())
                f.set(it->second);
        }
        for (const Flag& f : shown) {
            if (const auto it = window.shown.find(f.name); it != window.shown.end())
                f.set(it->second);
        }
        if (width_ && window.width) width_->setWidthTwips(*window.width);
        if (then_) then_(window);
    }

    // What a design of this window holds that the window does not have, by
    // the design's names, into `ignored`; the texts and option groups that a
    // loaded window's design does not name, by the user's names, into
    // `defaulted`. `choiceLabel` names an option group.
    void compare(const WindowDesign& window, const std::function<QString(const QString&)>& choiceLabel,
                 QStringList& ignored, QStringList& defaulted) const;

    std::vector<Text> texts;
    std::vector<Choice> choices;
    std::vector<Flag> enabled;
    std::vector<Flag> shown;

private:
    QStringList newer_;
    Form* width_ = nullptr;
    std::function<std::map<QString, QString>()> following_;
    std::function<void(const WindowDesign&)> then_;
};

}  // namespace vantrelo
