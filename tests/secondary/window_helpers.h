#pragma once

// Shared steps of the secondary-side window tests: reaching a window from the
// main window, filling a box as a user does, and walking the focus with Tab.

#include <QApplication>
#include <QTest>
#include <vector>

#include "app/main_window.h"
#include "forms/gui_fixture.h"

namespace vantrelo::testing {

class SecondaryWindowTest : public GuiTest {
protected:
    static Form4Controls& Main() { return Forms::get<Form4>().ui(); }

    // Shows the main window and clicks one of its buttons, as a user opens a
    // calculator.
    static void OpenFromMain(CommandButton* Form4Controls::*button) {
        Forms::get<Form4>().show();
        Click(Main().*button);
    }

    // Empties the box, then types the text (if any).
    static void Fill(QLineEdit* box, const QString& text) {
        if (!box->text().isEmpty()) Erase(box);
        if (!text.isEmpty()) Type(box, text);
    }

    // The widgets that get the focus on `count` presses of Tab from `start`.
    static std::vector<QWidget*> TabWalk(QWidget* start, int count) {
        start->activateWindow();
        EXPECT_TRUE(QTest::qWaitForWindowActive(start->window()));
        start->setFocus(Qt::OtherFocusReason);
        std::vector<QWidget*> seen;
        for (int i = 0; i < count; ++i) {
            QTest::keyClick(QApplication::focusWidget(), Qt::Key_Tab);
            seen.push_back(QApplication::focusWidget());
        }
        return seen;
    }
};

}  // namespace vantrelo::testing
