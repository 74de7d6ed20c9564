#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form8Controls {};

// The primary solenoid window. Its controls arrive with its calculator.
class Form8 : public FormOf<Form8Controls> {
public:
    Form8();

protected:
    void buildControls(Form8Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
