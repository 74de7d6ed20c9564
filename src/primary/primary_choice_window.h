#pragma once

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form7Controls {
    CommandButton* Command1 = nullptr;  // 蚊香式: flat spiral
    CommandButton* Command2 = nullptr;  // 螺线管: solenoid
};

// Chooses the kind of primary coil.
class Form7 : public FormOf<Form7Controls> {
public:
    Form7();
    void onCommand1Click();
    void onCommand2Click();

protected:
    void buildControls(Form7Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
