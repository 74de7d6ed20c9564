#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form7Controls {
    CommandButton* Command1 = nullptr;  // 蚊香式: flat spiral
    CommandButton* Command2 = nullptr;  // 螺线管: solenoid
};

// Chooses the kind of primary coil.
class Form7 : public FormOf<Form7Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form7)

public:
    // The kind last chosen here: the primary the user is working on.
    enum class Choice { None, FlatSpiral, Solenoid };

    Form7();
    void onCommand1Click();
    void onCommand2Click();
    Choice lastChoice() const { return lastChoice_; }
    // The kind last chosen, as "lastChoice": "none", "flatSpiral" or "solenoid".
    Carried carriedValues() const override;
    void restoreCarriedValues(const Carried& values) override;

protected:
    void buildControls(Form7Controls& ui, QWidget* window) override;
    void translateControls(Form7Controls& ui) override;

private:
    Choice lastChoice_ = Choice::None;
};

}  // namespace vantrelo
