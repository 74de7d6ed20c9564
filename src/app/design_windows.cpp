#include "app/design_windows.h"

#include <QAbstractButton>
#include <QLabel>
#include <QPoint>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

// Hidden by a handler's own hide(), not merely because its window is.
bool ExplicitlyHidden(const QWidget* widget) {
    return widget->testAttribute(Qt::WA_WState_ExplicitShowHide) && widget->isHidden();
}

// How to read and write each part of one loaded window that a design keeps,
// by control name.
class Parts {
public:
    struct Text {
        QString name;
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
    // mark from typing goes with the text it was about.
    Parts& box(const char* name, TextBox* textBox) {
        return box(QString::fromLatin1(name), textBox);
    }
    Parts& box(const QString& name, TextBox* textBox) {
        texts.push_back({name, [textBox] { return textBox->text(); },
                         [textBox](const QString& text) {
                             if (textBox->text() != text) textBox->restoreText(text);
                             textBox->setFaultMark(std::nullopt);
                         }});
        return *this;
    }
    // A caption that the window's handlers change.
    Parts& caption(const char* name, QLabel* label) {
        texts.push_back({QString::fromLatin1(name), [label] { return label->text(); },
                         [label](const QString& text) { label->setText(text); }});
        return *this;
    }
    Parts& caption(const char* name, QAbstractButton* button) {
        texts.push_back({QString::fromLatin1(name), [button] { return button->text(); },
                         [button](const QString& text) { button->setText(text); }});
        return *this;
    }
    // An option group whose buttons are numbered first..last.
    Parts& options(const char* name, const OptionGroup& group, int first, int last) {
        choices.push_back({QString::fromLatin1(name), &group, first, last});
        return *this;
    }
    // A control that the handlers disable and enable.
    Parts& lockable(const char* name, QWidget* widget) {
        enabled.push_back({QString::fromLatin1(name),
                           [widget] { return !widget->testAttribute(Qt::WA_ForceDisabled); },
                           [widget](bool on) { widget->setEnabled(on); }});
        return *this;
    }
    // A timer: running or not.
    Parts& timer(const char* name, Timer* timer) {
        enabled.push_back({QString::fromLatin1(name), [timer] { return timer->isEnabled(); },
                           [timer](bool on) { timer->setEnabled(on); }});
        return *this;
    }
    // A control that the handlers hide and show.
    Parts& showable(const char* name, QWidget* widget) {
        shown.push_back({QString::fromLatin1(name), [widget] { return !ExplicitlyHidden(widget); },
                         [widget](bool on) { widget->setHidden(!on); }});
        return *this;
    }
    // The window's width, which its handlers change.
    Parts& width(Form& form) {
        width_ = &form;
        return *this;
    }
    // What the window does once everything is back.
    Parts& afterwards(std::function<void(const WindowDesign&)> then) {
        then_ = std::move(then);
        return *this;
    }

    void capture(WindowDesign& window) const {
        for (const Text& t : texts) window.texts[t.name] = t.get();
        for (const Choice& c : choices) window.choices[c.name] = c.group->selected();
        for (const Flag& f : enabled) window.enabled[f.name] = f.get();
        for (const Flag& f : shown) window.shown[f.name] = f.get();
        if (width_) window.width = width_->widthTwips();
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

    std::vector<Text> texts;
    std::vector<Choice> choices;
    std::vector<Flag> enabled;
    std::vector<Flag> shown;

private:
    Form* width_ = nullptr;
    std::function<void(const WindowDesign&)> then_;
};

void DescribeForm4(Form4& form, Parts& p) {
    auto& u = form.ui();
    p.box("T1", u.T1).box("T2", u.T2).box("T3", u.T3).box("T4", u.T4).box("Text1", u.Text1);
    // "计算" becomes "计算..." once all four fields were full; whether it is
    // enabled depends on the fields' history, not only on their texts.
    p.caption("Command5", u.Command5).lockable("Command5", u.Command5);
}

void DescribeForm1(Form1& form, Parts& p) {
    auto& u = form.ui();
    p.box("DD", u.DD).box("NN", u.NN).box("HH", u.HH).box("WW", u.WW).box("Text1", u.Text1);
    p.options("Option1", u.Option1, 0, 7).showable("WW", u.WW);
}

void DescribeForm2(Form2& form, Parts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1).box("Text2", u.Text2).box("Text3", u.Text3);
    p.options("Option1", u.Option1, 0, 1).showable("Text1", u.Text1).showable("Text2", u.Text2);
}

void DescribeForm8(Form8& form, Parts& p) {
    auto& u = form.ui();
    p.box("DD", u.DD).box("NN", u.NN).box("WW", u.WW).box("Text1", u.Text1);
}

void DescribeForm9(Form9& form, Parts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1).box("Text2", u.Text2).box("Text3", u.Text3).box("Text4", u.Text4);
    p.box("Text5", u.Text5);
}

// The coil-kind choice has no control to keep, only the kind last chosen,
// which tells the tuning window which primary is in use.
void DescribeForm7(Form7&, Parts&) {}

void DescribeForm3(Form3& form, Parts& p) {
    auto& u = form.ui();
    p.box("Text4", u.Text4).box("Text3", u.Text3).box("Text1", u.Text1).box("Text2", u.Text2);
    p.box("Text5", u.Text5);
    p.box("bzny", u.bzny).box("drzrl", u.drzrl).box("drzny", u.drzny);
    p.box("drzcgs", u.drzcgs).box("drzbgs", u.drzbgs);
    // "确定" locks the four inputs, asks for a type and widens the window;
    // "重设" undoes all of it.
    p.caption("Label1", u.Label1);
    p.lockable("Text1", u.Text1).lockable("Text2", u.Text2);
    p.lockable("Text3", u.Text3).lockable("Text4", u.Text4);
    p.timer("Timer1", u.Timer1).timer("Timer2", u.Timer2).width(form);
    p.options("Option2", u.Option2, 1, 5)
        .showable("Command2", u.Command2)
        .showable("Frame1", u.Frame1);
}

void DescribeForm6(Form6& form, Parts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1).box("Text2", u.Text2);
}

void DescribeForm11(Form11& form, Parts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1).box("Text2", u.Text2).box("Text3", u.Text3).box("Text4", u.Text4);
    p.box("Text5", u.Text5).box("Text6", u.Text6).box("Text7", u.Text7);
}

// The tuning window keeps no results of its own in a design: its figures,
// advice and chart are worked out again from the inputs put back, as the
// window does on every change. Every input put back counts as the user's,
// so that opening the window later fills none of them in from elsewhere.
void DescribeTuning(TuningWindow& form, Parts& p) {
    auto& u = form.ui();
    std::vector<TextBox*> inputs;
    for (std::size_t i = 0; i < kTuningInputCount; ++i) {
        inputs.push_back(form.box(static_cast<TuningInput>(i)));
    }
    inputs.push_back(u.ToroidWanted);
    for (TextBox* input : inputs) p.box(input->objectName(), input);
    p.options("TopKind", u.TopKind, 0, 2).options("PrimaryKind", u.PrimaryKind, 0, 1);
    p.afterwards([&form, inputs](const WindowDesign&) {
        auto& f = form.ui();
        if (f.TopKind.selected() >= 0) form.onTopKindClick(f.TopKind.selected());
        if (f.PrimaryKind.selected() >= 0) form.onPrimaryKindClick(f.PrimaryKind.selected());
        for (TextBox* input : inputs) form.onInputChange(input);
    });
}

struct ChoiceRange {
    const char* name;
    int first, last;
};

// One window of the table.
struct Window {
    QString name;
    std::function<bool()> exists;
    std::function<Form&()> form;
    // Only for a loaded window.
    std::function<Parts()> parts;
    // The option groups, known without loading the window.
    std::vector<ChoiceRange> choices;
};

template <class F>
Window Entry(const char* name, void (*describe)(F&, Parts&),
             std::vector<ChoiceRange> choices = {}) {
    return {QString::fromLatin1(name), [] { return Forms::exists<F>(); },
            []() -> Form& { return Forms::get<F>(); },
            [describe] {
                Parts parts;
                describe(Forms::get<F>(), parts);
                return parts;
            },
            std::move(choices)};
}

// Every window a design keeps, the main window first. The splash, the
// bank-mode choice and the help windows hold nothing of a design.
const std::vector<Window>& Windows() {
    static const std::vector<Window> windows = {
        Entry<Form4>("Form4", DescribeForm4),
        Entry<Form1>("Form1", DescribeForm1, {{"Option1", 0, 7}}),
        Entry<Form2>("Form2", DescribeForm2, {{"Option1", 0, 1}}),
        Entry<Form8>("Form8", DescribeForm8),
        Entry<Form9>("Form9", DescribeForm9),
        Entry<Form7>("Form7", DescribeForm7),
        Entry<Form3>("Form3", DescribeForm3, {{"Option2", 1, 5}}),
        Entry<Form6>("Form6", DescribeForm6),
        Entry<Form11>("Form11", DescribeForm11),
        Entry<TuningWindow>("TuningWindow", DescribeTuning,
                            {{"TopKind", 0, 2}, {"PrimaryKind", 0, 1}}),
    };
    return windows;
}

bool IsMain(const Window& w) {
    return w.name == QLatin1String("Form4");
}

// The main window as it is designed: every field empty, "计算" as it starts.
WindowDesign DesignedMainWindow() {
    WindowDesign main;
    for (const char* box : {"T1", "T2", "T3", "T4", "Text1"}) main.texts[QString::fromLatin1(box)];
    main.texts[QStringLiteral("Command5")] = QStringLiteral("计算");
    main.enabled[QStringLiteral("Command5")] = false;
    return main;
}

}  // namespace

Design CaptureDesign() {
    Design design;
    for (const Window& w : Windows()) {
        if (!w.exists()) continue;
        Form& form = w.form();
        WindowDesign& window = design.windows[w.name];
        window.loaded = form.isLoaded();
        window.carried = form.carriedValues();
        if (window.loaded) w.parts().capture(window);
    }
    return design;
}

QString CheckDesignFits(const Design& design) {
    for (const Window& w : Windows()) {
        const auto it = design.windows.find(w.name);
        if (it == design.windows.end()) continue;
        for (const ChoiceRange& range : w.choices) {
            const auto choice = it->second.choices.find(QString::fromLatin1(range.name));
            if (choice == it->second.choices.end() || choice->second == -1) continue;
            if (choice->second < range.first || choice->second > range.last) {
                return QStringLiteral("窗口 %1 的选项 %2 没有第 %3 项（只有 %4 到 %5）。")
                    .arg(w.name, QLatin1String(range.name))
                    .arg(choice->second)
                    .arg(range.first)
                    .arg(range.last);
            }
        }
    }
    return {};
}

void ApplyDesign(const Design& design) {
    const WindowDesign designedMain = DesignedMainWindow();
    const auto find = [&](const Window& w) -> const WindowDesign* {
        const auto it = design.windows.find(w.name);
        return it == design.windows.end() ? nullptr : &it->second;
    };

    // Every calculator window starts afresh, in its designed state with its
    // variables reset: what the design does not name is as at start. One
    // that is on screen and loaded in the design comes back where it was.
    struct OnScreen {
        const Window* window;
        QPoint where;
    };
    std::vector<OnScreen> onScreen;
    for (const Window& w : Windows()) {
        if (IsMain(w) || !w.exists()) continue;
        Form& form = w.form();
        const WindowDesign* window = find(w);
        if (form.isVisible() && window && window->loaded)
            onScreen.push_back({&w, form.window()->pos()});
        Forms::drop(form);
    }
    // Then every window the design has loaded is loaded, all of them before
    // any text is put back: a load handler may read or load another window,
    // and what it writes is overwritten below.
    for (const Window& w : Windows()) {
        const WindowDesign* window = find(w);
        if (IsMain(w) || (window && window->loaded)) w.form().window();
    }
    // A window loaded that way which the design does not have, or has
    // closed, goes again.
    for (const Window& w : Windows()) {
        if (IsMain(w) || !w.exists()) continue;
        const WindowDesign* window = find(w);
        if (!window) {
            Forms::drop(w.form());
        } else if (!window->loaded && w.form().isLoaded()) {
            w.form().closeByTitleBar();
        }
    }
    for (const Window& w : Windows()) {
        const WindowDesign* window = find(w);
        if (IsMain(w)) w.parts().apply(designedMain);
        if (!window) continue;
        Form& form = w.form();
        form.restoreCarriedValues(window->carried);
        if (form.isLoaded()) w.parts().apply(*window);
    }
    Forms::get<Form4>().onFieldChange();
    for (const OnScreen& s : onScreen) {
        Form& form = s.window->form();
        form.show();
        form.window()->move(s.where);
    }
}

void ClearDesign() {
    ApplyDesign(Design{});
}

}  // namespace vantrelo
