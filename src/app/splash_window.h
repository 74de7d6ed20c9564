#pragma once

#include <QCoreApplication>
#include <QUrl>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form5Controls {
    QLabel* Label2 = nullptr;    // welcome
    Image* Image1 = nullptr;
    QLabel* Label1 = nullptr;    // thanks to the testers
    Image* Image2 = nullptr;
    QLabel* Label3 = nullptr;    // designer
    ClickLabel* Label4 = nullptr;  // link to the discussion page
    QLabel* Label5 = nullptr;
    Timer* Timer1 = nullptr;  // the pause before the main window
    Timer* Timer2 = nullptr;  // width growth
    Timer* Timer3 = nullptr;  // height growth
};

// The splash window: grows from a small square, pauses, then hands over to
// the main window and hides itself.
class Form5 : public FormOf<Form5Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form5)

public:
    Form5();
    static QUrl DiscussionUrl();

    void onLoad() override;
    // Closed by the window manager (Alt+F4): start-up is skipped; the
    // timers stop, the main window comes up at once, and the splash stays
    // loaded and hidden as after its pause.
    void closeByTitleBar() override;
    void onTimer1();
    void onTimer2();
    void onTimer3();
    void onLabel4Click();

protected:
    void buildControls(Form5Controls& ui, QWidget* window) override;
    void translateControls(Form5Controls& ui) override;
    // The splash first appears as a small empty square: its texts are
    // measured in their faces after that first paint, or at the first step
    // of its growth if that comes sooner, never before.
    bool fitsTextsOnLoad() const override { return false; }
    // Centred at its full size: it grows from its top-left corner into the
    // middle of the screen.
    void placeOnScreen() override;
};

}  // namespace vantrelo
