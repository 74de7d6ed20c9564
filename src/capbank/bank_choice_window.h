#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form10Controls {
    CommandButton* Command1 = nullptr;  // 高级: the bank designer
    CommandButton* Command2 = nullptr;  // 普通: the bank sizing
};

// Chooses how the capacitor bank is worked out.
class Form10 : public FormOf<Form10Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form10)

public:
    Form10();
    void onCommand1Click();
    void onCommand2Click();

protected:
    void buildControls(Form10Controls& ui, QWidget* window) override;
    void translateControls(Form10Controls& ui) override;
};

}  // namespace vantrelo
