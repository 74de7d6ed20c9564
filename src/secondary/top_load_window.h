#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"
#include "secondary/top_load.h"

namespace vantrelo {

struct Form2Controls {
    QLabel* Label1 = nullptr;
    QGroupBox* Frame1 = nullptr;  // the top load's shape
    OptionGroup Option1;          // 0 sphere by diameter, 1 surface area
    TextBox* Text1 = nullptr;     // diameter, cm
    TextBox* Text2 = nullptr;     // surface area, cm2
    CommandButton* Command2 = nullptr;  // 计算
    QLabel* Label2 = nullptr;
    TextBox* Text3 = nullptr;  // the capacitance, pF
    CommandButton* Command1 = nullptr;  // 完成
};

// The top-load window: a sphere's diameter or a surface area gives the
// top load's capacitance, which "完成" hands to the main window's T2.
class Form2 : public FormOf<Form2Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form2)

public:
    Form2();

    // The calculation's values; they outlive hiding and the title-bar close.
    const TopLoad& topLoad() const { return topLoad_; }
    Carried carriedValues() const override;
    void restoreCarriedValues(const Carried& values) override;

    void onOption1Click(int index);
    void onText1Click();
    void onText2Click();
    void onCommand2Click();
    void onCommand1Click();

protected:
    void buildControls(Form2Controls& ui, QWidget* window) override;
    void translateControls(Form2Controls& ui) override;

private:
    TopLoad topLoad_;
};

}  // namespace vantrelo
