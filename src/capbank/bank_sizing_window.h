#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form3Controls {};

// The capacitor bank sizing window. Its controls arrive with its calculator.
class Form3 : public FormOf<Form3Controls> {
public:
    Form3();

protected:
    void buildControls(Form3Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
