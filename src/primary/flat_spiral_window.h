#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"
#include "secondary/secondary_window_notes.h"

namespace vantrelo {

struct Form9Controls {
    Image* Image1 = nullptr;  // the spiral drawing, under everything else
    Image* Image2 = nullptr;  // the cross-section
    Line* Line10 = nullptr;   // from the Di mark down ...
    Line* Line11 = nullptr;   // ... and left to Text4
    Line* Line12 = nullptr;   // from the S mark to Label2
    Line* Line13 = nullptr;   // from the W mark towards Text3
    Line* Line14 = nullptr;   // the wire bracket's leader, down to Text3
    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;  // turns
    TextBox* Text2 = nullptr;  // gap between turns, cm
    QLabel* Label2 = nullptr;
    TextBox* Text3 = nullptr;  // wire diameter, cm
    QLabel* Label3 = nullptr;
    CommandButton* Command2 = nullptr;  // 计算
    TextBox* Text4 = nullptr;  // inner diameter, cm
    QLabel* Label5 = nullptr;
    CommandButton* Command1 = nullptr;  // 完成
    QLabel* Label4 = nullptr;
    TextBox* Text5 = nullptr;  // the estimate, uH
};

// The primary flat-spiral window: turns, gap, wire and inner diameter give
// the inductance estimate, which "完成" hands to the main window's T3.
class Form9 : public FormOf<Form9Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form9)

public:
    Form9();

    void onCommand1Click();
    void onCommand2Click();

protected:
    void buildControls(Form9Controls& ui, QWidget* window) override;
    void translateControls(Form9Controls& ui) override;

private:
    ShownRangeNote wheelerNote_;
};

}  // namespace vantrelo
