#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form11Controls {};

// The capacitor bank designer window. Its controls arrive with its calculator.
class Form11 : public FormOf<Form11Controls> {
public:
    Form11();

protected:
    void buildControls(Form11Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
