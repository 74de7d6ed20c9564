#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"
#include "secondary/secondary_window_notes.h"

namespace vantrelo {

struct Form8Controls {
    Image* Image1 = nullptr;  // the solenoid drawing, under everything else
    QLabel* Label1 = nullptr;
    TextBox* DD = nullptr;  // solenoid diameter, cm
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* NN = nullptr;  // number of turns
    QLabel* Label7 = nullptr;
    QLabel* Label3 = nullptr;
    TextBox* WW = nullptr;  // turn pitch: gap plus wire, cm
    QLabel* Label6 = nullptr;
    CommandButton* Command1 = nullptr;  // 计算
    QLabel* Label4 = nullptr;
    TextBox* Text1 = nullptr;  // the estimate, uH
    CommandButton* Command2 = nullptr;  // 完成
};

// The primary solenoid window: diameter, turns and pitch give the
// inductance estimate, which "完成" hands to the main window's T3.
class Form8 : public FormOf<Form8Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form8)

public:
    Form8();

    void onCommand1Click();
    void onCommand2Click();

protected:
    void buildControls(Form8Controls& ui, QWidget* window) override;
    void translateControls(Form8Controls& ui) override;

private:
    ShownRangeNote wheelerNote_;
};

}  // namespace vantrelo
