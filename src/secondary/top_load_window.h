#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form2Controls {};

// The top-load window. Its controls arrive with its calculator.
class Form2 : public FormOf<Form2Controls> {
public:
    Form2();

protected:
    void buildControls(Form2Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
