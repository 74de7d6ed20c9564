#pragma once

// What the operation window's tests share: the window, its boxes typed as a
// user types them, and the figures a fresh estimate of its boxes gives.

#include <QAction>
#include <QLabel>
#include <QLineEdit>
#include <QTabWidget>
#include <utility>
#include <vector>

#include "app/main_window.h"
#include "forms/gui_fixture.h"
#include "forms/translated.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "tuning/tuning_window.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo::testing {

class OperationWindowTest : public GuiTest {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        Forms::get<Form4>().show();
    }
    static Form4Controls& Main() { return Forms::get<Form4>().ui(); }
    static OperationWindow& Operation() { return Forms::get<OperationWindow>(); }
    static OperationControls& O() { return Operation().ui(); }
    static QLineEdit* Figure(OperationFigure figure) { return Operation().figure(figure); }
    static QString Shown(OperationFigure figure) { return Figure(figure)->text(); }

    // The main window's "工具 → 运行估算…", as Ctrl+R or the menu runs it.
    static void OpenFromMenu() {
        QAction* action =
            Forms::get<Form4>().window()->findChild<QAction*>(QStringLiteral("mnuOperation"));
        ASSERT_TRUE(action);
        action->trigger();
        ASSERT_TRUE(Operation().isVisible());
    }
    // The tab that holds a control brought to the front, as a user does
    // before typing into it or clicking it.
    static void Front(QWidget* control) {
        for (QTabWidget* tabs : {O().InputTabs, O().FigureTabs}) {
            for (QWidget* w = control; w; w = w->parentWidget()) {
                if (const int i = tabs->indexOf(w); i >= 0) tabs->setCurrentIndex(i);
            }
        }
        // Laid out as the tab comes to the front, before the click lands.
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
    }
    static void Retype(QLineEdit* box, const QString& text) {
        Front(box);
        if (!box->text().isEmpty()) Erase(box);
        if (!text.isEmpty()) Type(box, text);
    }
    static void Choose(OptionGroup& group, int index) {
        Front(group.button(index));
        Click(group.button(index));
        ASSERT_EQ(group.selected(), index);
    }
    static void Retype(OperationInput input, const char* text) {
        Retype(Operation().box(input), QString::fromUtf8(text));
    }
    // physics.md's neon supply, 15 kV, 60 mA at 60 Hz, on a bank 1.6 times
    // resonant of four in series, the static gap at 20.15 kV (95 % of the
    // supply's peak); a 20 mH, 20 pF secondary with the primary tuned to it, k 0.15.
    static void TypeLtr() {
        using In = OperationInput;
        Choose(O().Mains, 1);
        const std::pair<In, const char*> boxes[] = {
            {In::SupplyVolts, "15000"},     {In::SupplyMilliamps, "60"}, {In::BankPf, "16977"},
            {In::SeriesCount, "4"},         {In::ParallelCount, "1"},    {In::UnitPf, "67908"},
            {In::UnitRatingVolts, "10000"}, {In::FiringVolts, "20150"},  {In::PrimaryUh, "23.56"},
            {In::SecondaryUh, "20000"},     {In::SecondaryPf, "20"},     {In::Coupling, "0.15"}};
        for (const auto& [input, text] : boxes) Retype(input, text);
    }
    static bool Notes(const char* part) {
        return O().Notes->text().contains(QString::fromUtf8(part));
    }

    // The estimate of the window's boxes as they read now, afresh, with
    // the tuning window's coil where it is loaded.
    static OperationResults Fresh() {
        OperationInputs in = ReadOperationInputs(Operation().choices(), [](OperationInput input) {
            return Operation().box(input)->calcUtf8();
        });
        if (Forms::exists<TuningWindow>() && Forms::get<TuningWindow>().isLoaded()) {
            in.context = OperationContextFrom(Forms::get<TuningWindow>().results());
        }
        return EstimateOperation(in);
    }
    // Every figure and verdict the window shows is the fresh estimate's.
    static void ExpectShowsTheEstimate(const char* what) {
        const OperationResults fresh = Fresh();
        for (const OperationFigure figure : kOperationFigures) {
            EXPECT_EQ(Shown(figure), SentenceText(OperationFigureText(fresh, figure)))
                << what << ": " << Figure(figure)->objectName().toStdString();
            const QLabel* verdict = Operation().verdict(figure);
            const std::optional<Checked> checked = OperationFigureVerdict(fresh, figure);
            if (verdict) {
                EXPECT_EQ(verdict->text(),
                          checked ? Translated(kOperationContext, checked->word) : QString())
                    << what << ": " << verdict->objectName().toStdString();
            }
        }
    }
};

}  // namespace vantrelo::testing
