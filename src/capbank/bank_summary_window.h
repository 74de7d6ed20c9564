#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form6Controls {};

// The capacitor bank summary window. Its controls arrive with its calculator.
class Form6 : public FormOf<Form6Controls> {
public:
    Form6();

protected:
    void buildControls(Form6Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
