#pragma once

#include "app/controls.h"
#include "app/forms.h"

namespace vantrelo {

struct Form9Controls {};

// The primary flat-spiral window. Its controls arrive with its calculator.
class Form9 : public FormOf<Form9Controls> {
public:
    Form9();

protected:
    void buildControls(Form9Controls& ui, QWidget* window) override;
};

}  // namespace vantrelo
