/*
 * Builds the table of windows that the language tests walk, and the helpers they share to read a
 * window's texts. Each row pairs a name with a function that opens the window in a set state and
 * returns it, along with two flags: pageOnly, to read only a help page's text, and laidOut, for
 * windows sized by Qt's layouts. The tests open rows again after changing the language. So rows
 * that type or click into a window do so only on the first open, and later opens just show the
 * window as it stands. UserTexts gathers (where, text) pairs from a window's labels, buttons,
 * frames, boxes, menus, charts and tabs, for the checks for Chinese left in the texts.
 */
#include "language/language_windows.h"

#include <QAbstractButton>
#include <QChart>
#include <QChartView>
#include <QAbstractAxis>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenu>
#include <QMenuBar>
#include <QRegularExpression>
#include <QTabBar>
#include <QTest>
#include <QTextBrowser>

#include "app/about_window.h"
#include "app/help_window.h"
#include "app/main_window.h"
#include "app/splash_window.h"
#include "forms/gui_fixture.h"
#include "forms/range_note.h"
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
#include "tuning/field_chart.h"
#include "tuning/tuning_window.h"

namespace vantrelo::testing {
namespace {

// fitTexts runs on every open, so captions are fitted again to whichever language is installed at
// the time.
template <class F>
LanguageRow Row(const char* name, bool pageOnly = false) {
    return {name,
            []() -> Form& {
                F& form = Forms::get<F>();
                form.show();
                form.fitTexts();
                return form;
            },
            pageOnly};
}

// A window laid out by Qt's layouts, as the user sees it once it has laid
// itself out for its texts.
template <class F>
F& LaidOut(F& form) {
    // Flushing posted layout requests makes the geometry reflect the current texts before anything
    // is measured.
    form.show();
    QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    return form;
}

template <class F>
LanguageRow LaidOutRow(const char* name) {
    // Fields in order: name, opener, pageOnly false, laidOut true.
    return {name, []() -> Form& { return LaidOut(Forms::get<F>()); }, false, true};
}

// The splash as it stands once it has grown to its full size.
LanguageRow GrownSplash() {
    // The splash's timers are driven by hand, at most 100 steps each, until each switches itself
    // off: Timer2 first, then Timer3.
    return {"Form5", []() -> Form& {
                Form5& splash = Forms::get<Form5>();
                splash.show();
                for (int step = 0; step < 100 && splash.ui().Timer2->isEnabled(); ++step) splash.onTimer2();
                for (int step = 0; step < 100 && splash.ui().Timer3->isEnabled(); ++step) splash.onTimer3();
                return splash;
            }};
}

// Puts a text into a box as assigned text, which the window takes like a
// typed one.
void Put(TextBox* box, const char* text) { box->setText(QString::fromUtf8(text)); }

// Whether a row fills its window now: once a load, so that opening the row
// again (to look at it in another language) changes nothing in it.
bool FillsOnce(QWidget* window, const char* row) {
    // The mark is a dynamic property named by the row, set on the widget passed in. The first call
    // sets it and returns true, and every later call returns false. The rows below use different
    // widgets or different names, so each row fills its window once, independently of the others.
    if (window->property(row).isValid()) return false;
    window->setProperty(row, true);
    return true;
}

// The tuning window with a coil worked out: the figures, advice with a tap
// band, the field picture drawn, and the fault of "求外径" beside its box.
LanguageRow FilledTuning() {
    return {"TuningWindowFilled", []() -> Form& {
                TuningWindow& tuning = Forms::get<TuningWindow>();
                auto& u = tuning.ui();
                // On a second open, the window is returned as the first open left it, in whatever
                // language is now installed.
                if (!FillsOnce(u.SecDiameter, "filled")) return LaidOut(tuning);
                // Top kind 2 is clicked only if it is not already chosen, so the handler does not
                // run again.
                if (u.TopKind.selected() != 2) tuning.onTopKindClick(2);
                // Boxes given "" are emptied by Put.
                const std::pair<TextBox*, const char*> boxes[] = {
                    {u.SecDiameter, "10"},  {u.SecHeight, "36.2"},  {u.SecTurns, "1000"},  {u.SecBase, "0"},
                    {u.FloorHeight, "50"},  {u.ToroidOuter, "30"},  {u.ToroidTube, "7.5"}, {u.TopCentre, ""},
                    {u.StrikeDiameter, ""}, {u.StrikeTube, ""},     {u.StrikeHeight, ""},  {u.SolDiameter, "30"},
                    {u.SolTurns, "14"},     {u.SolPitch, "1.2"},    {u.PrimaryTap, ""},   {u.BankPf, "10000"},
                    {u.SparkLength, "90"},  {u.ToroidWanted, "1"}};
                for (const auto& [box, text] : boxes) Put(box, text);
                tuning.onFindOuterClick();
                // Waits at most 1000 × 10 ms, that is 10 s, for the field picture to be drawn.
                for (int wait = 0; wait < 1000 && !u.Field->isDrawn(); ++wait) QTest::qWait(10);
                return LaidOut(tuning);
            },
            false, true};
}

// The tuning window with a fault whose reason is the check's own: a strike
// ring given only in part.
LanguageRow FaultyTuning() {
    return {"TuningWindowFault", []() -> Form& {
                TuningWindow& tuning = Forms::get<TuningWindow>();
                auto& u = tuning.ui();
                // Only the diameter of the strike ring is given, with the tube and height emptied:
                // the partial ring this row is meant to show.
                if (!FillsOnce(u.StrikeDiameter, "faulty")) return LaidOut(tuning);
                Put(u.StrikeDiameter, "60");
                Put(u.StrikeTube, "");
                Put(u.StrikeHeight, "");
                return LaidOut(tuning);
            },
            false, true};
}

// The operation window with one bang simulated, its notes and its verdicts.
LanguageRow BangOperation() {
    return {"OperationWindowBang", []() -> Form& {
                OperationWindow& operation = Forms::get<OperationWindow>();
                auto& u = operation.ui();
                // Keyed "filled" like the tuning row, but on a widget of the operation window, so
                // the two marks do not meet.
                if (!FillsOnce(u.SupplyVolts, "filled")) return LaidOut(operation);
                const std::pair<TextBox*, const char*> boxes[] = {
                    {u.SupplyVolts, "12000"}, {u.SupplyMilliamps, "30"}, {u.BankPf, "30000"},
                    {u.SeriesCount, "3"},     {u.ParallelCount, "2"},    {u.UnitPf, "33000"},
                    {u.UnitRating, "10000"},  {u.UnitPeakAmps, "50"},    {u.UnitDvDt, "5000"},
                    {u.PrimaryUh, "20"},      {u.SecondaryUh, "20000"},  {u.SecondaryPf, "20"},
                    {u.Coupling, "0.105"},    {u.PrimaryOhms, "1"},      {u.SecondaryQ, "100"},
                    {u.BreakoutKV, "200"},    {u.FiringVolts, "5000"}};
                for (const auto& [box, text] : boxes) Put(box, text);
                return LaidOut(operation);
            },
            false, true};
}

// The calculators in wider states: a range note on a figure, and the bank
// window widened to its capacitor types with one chosen. Opening a row
// again leaves a window that is in its state already as it is.
LanguageRow Form1WithRangeNote() {
    return {"Form1RangeNote", []() -> Form& {
                Form1& form = Forms::get<Form1>();
                form.show();
                auto& f = form.ui();
                // An empty result box stands for a first open. Once the calculation has filled
                // Text1, later opens leave the window as it is.
                if (f.Text1->text().isEmpty()) {
                    f.DD->setText(QStringLiteral("10"));
                    f.NN->setText(QStringLiteral("10"));
                    GuiTest::Click(f.Option1.button(0));
                    GuiTest::Click(f.Command1);
                    EXPECT_FALSE(RangeNoteShown(f.Text1).isEmpty());
                }
                return form;
            }};
}

LanguageRow Form9WithRangeNote() {
    return {"Form9RangeNote", []() -> Form& {
                Form9& form = Forms::get<Form9>();
                form.show();
                auto& f = form.ui();
                // Same guard as Form1's row, on the spiral's result box Text5.
                if (f.Text5->text().isEmpty()) {
                    f.Text1->setText(QStringLiteral("10"));
                    f.Text2->setText(QStringLiteral("0.1"));
                    f.Text3->setText(QStringLiteral("0.1"));
                    f.Text4->setText(QStringLiteral("30"));
                    GuiTest::Click(f.Command2);
                    EXPECT_FALSE(RangeNoteShown(f.Text5).isEmpty());
                }
                return form;
            }};
}

LanguageRow Form3Widened() {
    return {"Form3Wide", []() -> Form& {
                Form3& form = Forms::get<Form3>();
                form.show();
                auto& f = form.ui();
                // The hidden Frame1 marks a window not yet widened. Timer1 is stepped by hand, at
                // most 100 times, and then option 4 is chosen.
                if (!f.Frame1->isVisible()) {
                    GuiTest::Click(f.Command1);
                    for (int step = 0; step < 100 && f.Timer1->isEnabled(); ++step) form.onTimer1();
                    GuiTest::Click(f.Option2.button(4));
                    EXPECT_TRUE(f.Frame1->isVisible() && f.Command2->isVisible());
                }
                // Unlike the two rows above, this one refits its texts on every open.
                form.fitTexts();
                return form;
            }};
}

// The bank designer with a count marked by the fault that typing it ran
// into: the mark's tooltip names the fault.
LanguageRow Form11WithFault() {
    return {"Form11Fault", []() -> Form& {
                Form11& form = Forms::get<Form11>();
                form.show();
                auto& f = form.ui();
                // An empty Text1 means the fault has not been set up yet. On later opens, the mark
                // and its tooltip are what is read.
                if (f.Text1->text().isEmpty()) {
                    f.Text1->setText(QStringLiteral("1e300"));
                    f.Text2->setText(QStringLiteral("1500"));
                    GuiTest::Type(f.Text4, QStringLiteral("0000000000"));  // 1e300 x 1e10 overflows
                    EXPECT_TRUE(f.Text4->faultMark().has_value());
                }
                return form;
            }};
}

}  // namespace

// Built once, on the first call. Tests open the windows in this order. The help window appears
// twice: once whole, and once as "HelpPage", where only its page text is read.
const std::vector<LanguageRow>& LanguageRows() {
    static const std::vector<LanguageRow> rows = {
        Row<Form4>("Form4"),   GrownSplash(),   Row<Form7>("Form7"),
        Row<Form10>("Form10"), Row<AboutWindow>("AboutWindow"),
        Row<HelpWindow>("HelpWindow"), Row<HelpWindow>("HelpPage", true),
        Row<Form1>("Form1"),   Row<Form2>("Form2"),   Row<Form3>("Form3"),
        Row<Form6>("Form6"),   Row<Form8>("Form8"),   Row<Form9>("Form9"),
        Row<Form11>("Form11"), Form1WithRangeNote(), Form9WithRangeNote(), Form3Widened(),
        Form11WithFault(), LaidOutRow<TuningWindow>("TuningWindow"),
        LaidOutRow<OperationWindow>("OperationWindow"), FilledTuning(), FaultyTuning(), BangOperation(),
    };
    return rows;
}


// Besides the ranges the catalogue test uses, this also counts U+FE30 to U+FE4F, the CJK
// compatibility forms.
bool HasChinese(const QString& text) {
    static const QRegularExpression chinese(
        QStringLiteral("[\\x{2E80}-\\x{9FFF}\\x{F900}-\\x{FAFF}\\x{FE30}-\\x{FE4F}\\x{FF00}-\\x{FFEF}]"));
    return chinese.match(text).hasMatch();
}

bool IsLanguageMenuText(const QString& text) {
    // Exact matches only, with the mnemonic ampersand, so the same title written without "&" is
    // not exempt here.
    return text == QStringLiteral("中文") || text == QStringLiteral("语言 / &Language");
}

namespace {

// The path grows by one title per submenu level. A submenu is recorded through its own title by
// the recursive call, not as an action. A tooltip is added only when it is non-empty and differs
// from the action's text, so default tooltips are not counted twice.
void MenuTexts(QMenu* menu, const QString& where, std::vector<std::pair<QString, QString>>& out) {
    const QString here = where + u'/' + menu->title();
    out.emplace_back(here, menu->title());
    for (QAction* action : menu->actions()) {
        if (action->isSeparator()) continue;
        if (action->menu()) {
            MenuTexts(action->menu(), here, out);
            continue;
        }
        out.emplace_back(here + u'/' + action->text(), action->text());
        if (action->toolTip() != action->text() && !action->toolTip().isEmpty()) {
            out.emplace_back(here + u'/' + action->text() + QStringLiteral(" tooltip"), action->toolTip());
        }
    }
}

void ChartTexts(QChartView* view, const QString& where, std::vector<std::pair<QString, QString>>& out) {
    QChart* chart = view->chart();
    // A view with no chart adds nothing.
    if (!chart) return;
    out.emplace_back(where + QStringLiteral(" chart title"), chart->title());
    for (QAbstractAxis* axis : chart->axes()) {
        // Every axis, and below every series, share one key per view, so keys may repeat; the list
        // keeps each entry.
        out.emplace_back(where + QStringLiteral(" axis"), axis->titleText());
    }
    for (QAbstractSeries* series : chart->series()) {
        out.emplace_back(where + QStringLiteral(" series"), series->name());
    }
}

}  // namespace

// Returns a list rather than a map, so repeated keys keep all their texts.
std::vector<std::pair<QString, QString>> UserTexts(QWidget* window, bool pageOnly) {
    std::vector<std::pair<QString, QString>> out;
    QList<QWidget*> widgets = window->findChildren<QWidget*>();
    // For a page-only row, only the plain text of the window's text browsers is returned, with no
    // title, captions or tooltips.
    if (pageOnly) {
        for (QWidget* widget : widgets) {
            if (auto* browser = qobject_cast<QTextBrowser*>(widget)) {
                out.emplace_back(QStringLiteral("page"), browser->toPlainText());
            }
        }
        return out;
    }
    out.emplace_back(QStringLiteral("title"), window->windowTitle());
    for (QWidget* widget : widgets) {
        // Widgets with no object name are keyed by class name, so several unnamed widgets of one
        // class share a key.
        const QString name = widget->objectName().isEmpty() ? QString::fromLatin1(widget->metaObject()->className())
                                                            : widget->objectName();
        // Every widget's tooltip is read, whatever its kind, before its own text.
        if (!widget->toolTip().isEmpty()) out.emplace_back(name + QStringLiteral(" tooltip"), widget->toolTip());
        // The chain is an else-if, so each widget adds only one kind of text: labels first, then
        // buttons, frames and boxes.
        if (auto* label = qobject_cast<QLabel*>(widget)) {
            out.emplace_back(name, label->text());
        } else if (auto* button = qobject_cast<QAbstractButton*>(widget)) {
            out.emplace_back(name, button->text());
        } else if (auto* frame = qobject_cast<QGroupBox*>(widget)) {
            out.emplace_back(name, frame->title());
        } else if (auto* box = qobject_cast<QLineEdit*>(widget)) {
            out.emplace_back(name, box->text());
            // A box gives both its text and its placeholder, even an empty one.
            out.emplace_back(name + QStringLiteral(" placeholder"), box->placeholderText());
        } else if (auto* bar = qobject_cast<QMenuBar*>(widget)) {
            for (QAction* action : bar->actions()) {
                // Menus are keyed from "menu ", giving paths such as "menu /Title/Action".
                if (action->menu()) MenuTexts(action->menu(), QStringLiteral("menu "), out);
            }
        } else if (auto* view = qobject_cast<QChartView*>(widget)) {
            ChartTexts(view, name, out);
        } else if (auto* tabs = qobject_cast<QTabBar*>(widget)) {
            // One entry per tab, all under the same key.
            for (int i = 0; i < tabs->count(); ++i) out.emplace_back(name + QStringLiteral(" tab"), tabs->tabText(i));
        }
    }
    return out;
}

}  // namespace vantrelo::testing
