#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"
#include "secondary/secondary_coil.h"
#include "secondary/secondary_window_notes.h"

namespace vantrelo {

struct Form1Controls {
    QLabel* Label1 = nullptr;
    TextBox* DD = nullptr;  // coil diameter, cm
    QLabel* Label2 = nullptr;
    TextBox* NN = nullptr;  // number of turns
    QLabel* Label3 = nullptr;
    TextBox* HH = nullptr;  // winding height, cm
    QGroupBox* Frame1 = nullptr;  // the wire sizes
    OptionGroup Option1;          // 0..6 standard wires, 7 custom
    TextBox* WW = nullptr;        // custom wire outer diameter, mm (inside Frame1)
    CommandButton* Command1 = nullptr;  // 点我出结果
    QLabel* Label4 = nullptr;
    TextBox* Text1 = nullptr;  // the estimate, uH
    CommandButton* Command2 = nullptr;  // 完成
    Image* Image1 = nullptr;
};

// The secondary coil window: diameter, turns or height and the wire give
// the inductance estimate, which "完成" hands to the main window's T1.
class Form1 : public FormOf<Form1Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form1)

public:
    Form1();

    // The estimate's values; they outlive hiding and the title-bar close.
    const SecondaryCoil& coil() const { return coil_; }
    Carried carriedValues() const override;
    void restoreCarriedValues(const Carried& values) override;

    void onOption1Click(int index);
    void onWWClick();
    void onHHChange();
    void onNNChange();
    void onCommand1Click();
    void onCommand2Click();

protected:
    void buildControls(Form1Controls& ui, QWidget* window) override;
    void translateControls(Form1Controls& ui) override;

private:
    SecondaryCoil coil_;
    ShownRangeNote wheelerNote_;
};

}  // namespace vantrelo
