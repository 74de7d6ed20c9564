#pragma once

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form10Controls {
    CommandButton* Command1 = nullptr;  // 高级: the bank designer
    CommandButton* Command2 = nullptr;  // 普通: the bank sizing
};

// Chooses how the capacitor bank is worked out.
class Form10 : public FormOf<Form10Controls> {
public:
    Form10();
    void onCommand1Click();
    void onCommand2Click();

protected:
    void buildControls(Form10Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
