/*
 * Builds the list of windows the walk drives and answers what each of their actions does. Each
 * window entry holds its name, whether it has a title bar, an accessor for its form, and a
 * function that gathers its text boxes, clickables and timers under "<window>.<control>" ids.
 * Action ids take the form "<window>.<control>.click", ".edit", ".tick" or "<window>.close". The
 * lookup functions at the end answer, for an action id, which boxes it writes, whether it ends the
 * program, whether it may fault and which boxes typing fills. The window list and every lookup
 * table are function-local statics, built on first use and shared by every later call.
 */
#include "walk/walk_windows.h"

#include <QMenuBar>
#include <QTabBar>
#include <QTabWidget>
#include <map>
#include <utility>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "operation/operation_window.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo::walk {
namespace {

// Collects one window's controls under "<window>.<control>" names.
class Collector {
public:
    // The window name becomes the prefix of every id this collector records.
    explicit Collector(std::string window) : window_(std::move(window)) {}
    // Records a text box under its prefixed id; the chained return lets one window's controls be
    // listed in a single expression.
    Collector& box(const char* name, TextBox* box) {
        controls_.boxes.push_back({window_ + "." + name, box});
        return *this;
    }
    // Records a text box exactly as box() does, except that the entry's third field is set to
    // true.
    Collector& working(const char* name, TextBox* box) {
        controls_.boxes.push_back({window_ + "." + name, box, true});
        return *this;
    }
    // Records a widget the walk can click, under its prefixed id.
    Collector& click(const char* name, QWidget* widget) {
        controls_.clickables.push_back({window_ + "." + name, widget});
        return *this;
    }
    // The menu entry of the window's menu bar with this object name.
    Collector& menu(const char* name, QWidget* window) {
        // The action is found by object name among all of the window's descendants, and the entry
        // pairs it with the window's menu bar, the widget the click goes through.
        QAction* action = window->findChild<QAction*>(QString::fromLatin1(name));
        controls_.clickables.push_back(
            {window_ + "." + name, window->findChild<QMenuBar*>(), action});
        return *this;
    }
    // Adds one clickable per button from first to last inclusive, each id carrying its index:
    // first 0 and last 7 give "Option1(0)" to "Option1(7)", eight entries; first greater than last
    // adds none.
    Collector& options(const char* name, const OptionGroup& group, int first, int last) {
        for (int i = first; i <= last; ++i) {
            controls_.clickables.push_back(
                {window_ + "." + name + "(" + std::to_string(i) + ")", group.button(i)});
        }
        return *this;
    }
    // The tabs of a tab widget, each brought to the front as a click on its
    // tab does (an action of the tab bar's own, made once).
    Collector& tabs(const char* name, QTabWidget* tabs) {
        // The action's object name is the id without the window prefix, and it is parented to the
        // tab bar, which therefore owns it.
        QTabBar* bar = tabs->tabBar();
        for (int i = 0; i < tabs->count(); ++i) {
            const std::string id = std::string(name) + "(" + std::to_string(i) + ")";
            // An action made by an earlier call is reused, so gathering the controls again adds no
            // second action or connection.
            auto* action = bar->findChild<QAction*>(QString::fromStdString(id));
            if (!action) {
                action = new QAction(bar);
                action->setObjectName(QString::fromStdString(id));
                // The index is captured by value, so each action brings its own tab to the front.
                QObject::connect(action, &QAction::triggered, tabs, [tabs, i] { tabs->setCurrentIndex(i); });
            }
            controls_.clickables.push_back({window_ + "." + id, bar, action});
        }
        return *this;
    }
    Collector& timer(const char* name, Timer* timer, std::function<void()> tick) {
        controls_.timers.push_back({window_ + "." + name, timer, std::move(tick)});
        return *this;
    }
    // Moves the gathered controls out; the collector holds nothing useful after this.
    WindowControls done() { return std::move(controls_); }

private:
    std::string window_;
    WindowControls controls_;
};

// Wraps a window's description: both the form accessor and the controls function fetch the form
// through Forms::get<F>(), and each call of the controls function runs the description again with
// a fresh collector.
template <class F>
WalkWindow Window(const char* name, bool hasTitleBar,
                  std::function<void(F&, Collector&)> describe) {
    return WalkWindow{name, hasTitleBar, []() -> Form& { return Forms::get<F>(); },
                      [name, describe] {
                          Collector c(name);
                          describe(Forms::get<F>(), c);
                          return c.done();
                      }};
}

// The tuning window's inputs by name.
std::vector<std::pair<const char*, TextBox*>> TuningBoxes(TuningControls& u) {
    return {{"SecDiameter", u.SecDiameter}, {"SecHeight", u.SecHeight},
            {"SecTurns", u.SecTurns},       {"SecBase", u.SecBase},
            {"SphereDiameter", u.SphereDiameter}, {"ToroidOuter", u.ToroidOuter},
            {"ToroidTube", u.ToroidTube},   {"ToroidWanted", u.ToroidWanted},
            {"SolDiameter", u.SolDiameter}, {"SolTurns", u.SolTurns},
            {"SolPitch", u.SolPitch},       {"SpiInner", u.SpiInner},
            {"SpiTurns", u.SpiTurns},       {"SpiWire", u.SpiWire},
            {"SpiGap", u.SpiGap},           {"PrimaryTap", u.PrimaryTap},
            {"BankPf", u.BankPf},           {"FloorHeight", u.FloorHeight},
            {"TopCentre", u.TopCentre},     {"StrikeDiameter", u.StrikeDiameter},
            {"StrikeTube", u.StrikeTube},   {"StrikeHeight", u.StrikeHeight},
            {"SparkLength", u.SparkLength}, {"ConInner", u.ConInner},
            {"ConTurns", u.ConTurns},       {"ConWire", u.ConWire},
            {"ConGap", u.ConGap},           {"ConAngle", u.ConAngle},
            {"LeadLength", u.LeadLength},   {"LeadDiameter", u.LeadDiameter},
            {"RoomWidth", u.RoomWidth},     {"RoomLength", u.RoomLength},
            {"RoomHeight", u.RoomHeight},   {"MeasuredKHz", u.MeasuredKHz}};
}

// Windows are registered in this order; Form5, Form7 and Form10 are marked as having no title bar.
std::vector<WalkWindow> MakeWindows() {
    std::vector<WalkWindow> w;
    w.push_back(Window<Form5>("Form5", false, [](Form5& f, Collector& c) {
        auto& u = f.ui();
        // Each timer is given a tick function that calls the form's matching handler directly.
        c.click("Label4", u.Label4)
            .timer("Timer1", u.Timer1, [&f] { f.onTimer1(); })
            .timer("Timer2", u.Timer2, [&f] { f.onTimer2(); })
            .timer("Timer3", u.Timer3, [&f] { f.onTimer3(); });
    }));
    w.push_back(Window<Form4>("Form4", true, [](Form4& f, Collector& c) {
        auto& u = f.ui();
        c.box("T1", u.T1).box("T2", u.T2).box("T3", u.T3).box("T4", u.T4).box("Text1", u.Text1);
        c.click("Command1", u.Command1).click("Command2", u.Command2).click("Command3", u.Command3);
        c.click("Command4", u.Command4).click("Command5", u.Command5).click("Command6", u.Command6);
        c.click("Command7", u.Command7);
        // Menu entries are looked up inside the form's top-level window, whose menu bar carries
        // them.
        c.menu("mnuTuning", f.window()).menu("mnuHelp", f.window()).menu("mnuAbout", f.window());
        c.menu("mnuOperation", f.window());
        // The design file: saving changes no text; New and Open are checked
        // on their own (DesignOnScreen).
        c.menu("mnuNew", f.window()).menu("mnuOpen", f.window());
        c.menu("mnuSave", f.window()).menu("mnuSaveAs", f.window());
        // The language: every window changes its captions, and no box its text.
        c.menu("mnuEnglish", f.window()).menu("mnuChinese", f.window());
        // The unit: every length box converts its text, the length the same.
        c.menu("mnuInches", f.window()).menu("mnuCentimetres", f.window());
    }));
    w.push_back(Window<Form7>("Form7", false, [](Form7& f, Collector& c) {
        c.click("Command1", f.ui().Command1).click("Command2", f.ui().Command2);
    }));
    w.push_back(Window<Form10>("Form10", false, [](Form10& f, Collector& c) {
        c.click("Command1", f.ui().Command1).click("Command2", f.ui().Command2);
    }));
    w.push_back(Window<Form1>("Form1", true, [](Form1& f, Collector& c) {
        auto& u = f.ui();
        c.box("DD", u.DD).box("NN", u.NN).box("HH", u.HH).box("WW", u.WW).box("Text1", u.Text1);
        // Eight buttons, indices 0 to 7, all of which map to the one "Form1.Option1.click" entry
        // of the write table.
        c.options("Option1", u.Option1, 0, 7);
        // WW is registered both as a box and as a clickable, so "Form1.WW.click" is an action of
        // its own.
        c.click("WW", u.WW).click("Command1", u.Command1).click("Command2", u.Command2);
    }));
    w.push_back(Window<Form2>("Form2", true, [](Form2& f, Collector& c) {
        auto& u = f.ui();
        c.box("Text1", u.Text1).box("Text2", u.Text2).box("Text3", u.Text3);
        c.options("Option1", u.Option1, 0, 1);
        // Text1 and Text2 are clickable as well as editable, matching the write table's click
        // entries that clear their hints.
        c.click("Text1", u.Text1).click("Text2", u.Text2);
        c.click("Command2", u.Command2).click("Command1", u.Command1);
    }));
    w.push_back(Window<Form8>("Form8", true, [](Form8& f, Collector& c) {
        auto& u = f.ui();
        c.box("DD", u.DD).box("NN", u.NN).box("WW", u.WW).box("Text1", u.Text1);
        c.click("Command1", u.Command1).click("Command2", u.Command2);
    }));
    w.push_back(Window<Form9>("Form9", true, [](Form9& f, Collector& c) {
        auto& u = f.ui();
        c.box("Text1", u.Text1).box("Text2", u.Text2).box("Text3", u.Text3);
        c.box("Text4", u.Text4).box("Text5", u.Text5);
        c.click("Command2", u.Command2).click("Command1", u.Command1);
    }));
    w.push_back(Window<Form3>("Form3", true, [](Form3& f, Collector& c) {
        auto& u = f.ui();
        c.box("Text4", u.Text4).box("Text3", u.Text3).box("Text1", u.Text1).box("Text2", u.Text2);
        c.box("Text5", u.Text5);
        // The five boxes of this window registered through working() rather than box().
        c.working("bzny", u.bzny).working("drzrl", u.drzrl).working("drzny", u.drzny);
        c.working("drzcgs", u.drzcgs).working("drzbgs", u.drzbgs);
        c.click("Command1", u.Command1).click("Command4", u.Command4).click("Command2", u.Command2);
        // This group's buttons start at index 1, giving five entries, 1 through 5.
        c.options("Option2", u.Option2, 1, 5);
        c.timer("Timer1", u.Timer1, [&f] { f.onTimer1(); });
        c.timer("Timer2", u.Timer2, [&f] { f.onTimer2(); });
    }));
    w.push_back(Window<Form6>("Form6", true, [](Form6& f, Collector& c) {
        auto& u = f.ui();
        c.box("Text1", u.Text1).box("Text2", u.Text2).click("Command3", u.Command3);
    }));
    w.push_back(Window<Form11>("Form11", true, [](Form11& f, Collector& c) {
        auto& u = f.ui();
        c.box("Text1", u.Text1).box("Text2", u.Text2).box("Text3", u.Text3).box("Text4", u.Text4);
        c.box("Text5", u.Text5).box("Text6", u.Text6).box("Text7", u.Text7);
        c.click("Command1", u.Command1).click("Command2", u.Command2);
        c.click("Command3", u.Command3).click("Command4", u.Command4);
        c.click("Command5", u.Command5);
    }));
    w.push_back(Window<TuningWindow>("TuningWindow", true, [](TuningWindow& f, Collector& c) {
        auto& u = f.ui();
        // The tuning inputs are registered in the order TuningBoxes lists them.
        for (const auto& [name, box] : TuningBoxes(u)) c.box(name, box);
        c.options("TopKind", u.TopKind, 0, 2).options("PrimaryKind", u.PrimaryKind, 0, 2);
        c.options("MeasuredKind", u.MeasuredKind, 0, 1);
        c.click("FindOuter", u.FindOuter).click("FillMain", u.FillMain);
    }));
    w.push_back(Window<OperationWindow>("OperationWindow", true, [](OperationWindow& f, Collector& c) {
        // The box ids come from each box's object name; box() copies the name into the id before
        // the temporary string is destroyed.
        for (std::size_t i = 0; i < kOperationInputCount; ++i) {
            TextBox* box = f.box(static_cast<OperationInput>(i));
            c.box(box->objectName().toStdString().c_str(), box);
        }
        // The last index of each group is its choice count minus one, so every choice gets a
        // clickable.
        c.options("Mains", f.ui().Mains, 0, 1).options("Gap", f.ui().Gap, 0, kGapChoices - 1);
        c.options("Quench", f.ui().Quench, 0, kQuenchChoices - 1);
        c.options("Conductor", f.ui().Conductor, 0, kConductorChoices - 1);
        // Each tab of the two tab widgets becomes a clickable, e.g.
        // "OperationWindow.InputTabs(0)".
        c.tabs("InputTabs", f.ui().InputTabs).tabs("FigureTabs", f.ui().FigureTabs);
    }));
    // The help window registers no controls; its description only fetches the form's ui.
    w.push_back(Window<HelpWindow>("HelpWindow", true, [](HelpWindow& f, Collector&) { f.ui(); }));
    w.push_back(Window<AboutWindow>("AboutWindow", true, [](AboutWindow& f, Collector& c) {
        c.click("Discussion", f.ui().Discussion).click("Close", f.ui().Close);
    }));
    return w;
}

// "Form1.Option1(3).click" and "Form1.Option1(7).click" are one action of the
// table: the option group's handler.
std::string TableKey(std::string action) {
    // Only the first parenthesised group is removed: in "Form1.Option1(3).click" the '(' is at 13
    // and the ')' at 15, so three characters go, leaving "Form1.Option1.click". If no ')' follows,
    // the count wraps to a huge value and erase cuts to the end of the string.
    const auto open = action.find('(');
    if (open != std::string::npos) action.erase(open, action.find(')', open) - open + 1);
    return action;
}

// The designer's five boxes, including the two count boxes Text3 and Text4 themselves.
const std::set<BoxId> kDesignerResults = {"Form11.Text3", "Form11.Text4", "Form11.Text5",
                                          "Form11.Text6", "Form11.Text7"};

// Which boxes each action's handlers write, change handlers they set off
// included. An action not listed writes none.
std::map<std::string, std::set<BoxId>> BaseWriteTable() {
    // Keys are in TableKey form, so an option group has one entry for all of its buttons; any
    // action absent here, such as a tab click, maps to no boxes.
    return {
        // Main window: the solver writes the missing field and the frequency;
        // "清空所有" empties the four fields. Their change handler only
        // enables or disables "计算".
        {"Form4.Command5.click", {"Form4.T1", "Form4.T2", "Form4.T3", "Form4.T4", "Form4.Text1"}},
        {"Form4.Command7.click", {"Form4.T1", "Form4.T2", "Form4.T3", "Form4.T4"}},
        // Secondary coil: a wire choice puts the hint back; a click into the
        // hint clears it; turns and height clear each other.
        {"Form1.Option1.click", {"Form1.WW"}},
        {"Form1.WW.click", {"Form1.WW"}},
        {"Form1.HH.edit", {"Form1.NN", "Form1.HH"}},
        {"Form1.NN.edit", {"Form1.HH", "Form1.NN"}},
        {"Form1.Command1.click", {"Form1.Text1"}},
        {"Form1.Command2.click", {"Form4.T1"}},
        // Top load: a shape choice puts both hints back; a click clears one.
        {"Form2.Option1.click", {"Form2.Text1", "Form2.Text2"}},
        {"Form2.Text1.click", {"Form2.Text1"}},
        {"Form2.Text2.click", {"Form2.Text2"}},
        {"Form2.Command2.click", {"Form2.Text3"}},
        {"Form2.Command1.click", {"Form4.T2"}},
        // Primary coils.
        {"Form8.Command1.click", {"Form8.Text1"}},
        {"Form8.Command2.click", {"Form4.T3"}},
        {"Form9.Command2.click", {"Form9.Text5"}},
        {"Form9.Command1.click", {"Form4.T3"}},
        // Bank sizing: "完成" fills the hidden fields, the summary and T4;
        // "重设" empties the capacitor's two fields.
        {"Form3.Command2.click",
         {"Form3.bzny", "Form3.drzrl", "Form3.drzny", "Form3.drzcgs", "Form3.drzbgs", "Form6.Text1",
          "Form6.Text2", "Form4.T4"}},
        {"Form3.Command4.click", {"Form3.Text1", "Form3.Text2"}},
        // Bank designer: a count change recomputes the bank; the arrows step
        // the counts.
        {"Form11.Text3.edit", kDesignerResults},
        {"Form11.Text4.edit", kDesignerResults},
        {"Form11.Command1.click", kDesignerResults},
        {"Form11.Command2.click", kDesignerResults},
        {"Form11.Command3.click", kDesignerResults},
        {"Form11.Command4.click", kDesignerResults},
        {"Form11.Command5.click", {"Form4.T4"}},
        // Tuning: "求外径" the outer diameter; "填入主界面" T1..T3. (The boxes
        // that follow another window may change after any action: the walk
        // checks them against their sources instead.)
        {"TuningWindow.FindOuter.click", {"TuningWindow.ToroidOuter"}},
        {"TuningWindow.FillMain.click", {"Form4.T1", "Form4.T2", "Form4.T3"}},
    };
}

}  // namespace

const std::vector<WalkWindow>& Windows() {
    // Built on the first call; later calls return the same vector, while each window's controls
    // are gathered only when its controls function is called.
    static const std::vector<WalkWindow> windows = MakeWindows();
    return windows;
}

const std::set<BoxId>& BoxesWrittenBy(const std::string& action) {
    // A static empty set, so the reference returned for an unlisted action stays valid.
    static const std::set<BoxId> none;
    static const std::map<std::string, std::set<BoxId>> table = BaseWriteTable();
    // The action is reduced to its table key first, so "Form2.Option1(1).click" finds the
    // "Form2.Option1.click" entry.
    const auto it = table.find(TableKey(action));
    return it == table.end() ? none : it->second;
}

bool EndsProgram(const std::string& action) {
    // Matched exactly, without TableKey: the main window's Command6 click or its close.
    return action == "Form4.Command6.click" || action == "Form4.close";
}

bool MayFault(const std::string& action) {
    static const std::set<std::string> faulting = {
        "Form5.Timer2.tick",     "Form5.Timer3.tick",     "Form4.Command5.click",
        "Form1.Option1.click",   "Form1.Command1.click",  "Form2.Command2.click",
        "Form8.Command1.click",  "Form9.Command2.click",  "Form3.Option2.click",
        "Form3.Command2.click",  "Form3.Timer1.tick",     "Form3.Timer2.tick",
        "Form11.Command1.click", "Form11.Command2.click", "Form11.Command3.click",
        "Form11.Command4.click",
    };
    // Looked up through TableKey, so every button of a listed option group counts, e.g.
    // "Form3.Option2(4).click".
    return faulting.count(TableKey(action)) != 0;
}

const std::vector<BoxId>& ResultsOfTyping(const std::string& action) {
    // The designer's counts: voltage, capacitance, then the count of capacitors.
    static const std::vector<BoxId> designer = {"Form11.Text6", "Form11.Text5", "Form11.Text7"};
    static const std::vector<BoxId> none;
    // Only the designer's two count edits yield results; any other action gets the shared empty
    // list, matched exactly and without TableKey.
    return action == "Form11.Text3.edit" || action == "Form11.Text4.edit" ? designer : none;
}

}  // namespace vantrelo::walk
