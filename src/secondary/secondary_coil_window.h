#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form1Controls {};

// The secondary coil window. Its controls arrive with its calculator.
class Form1 : public FormOf<Form1Controls> {
public:
    Form1();

protected:
    void buildControls(Form1Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
