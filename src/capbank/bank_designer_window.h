#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form11Controls {
    QLabel* Label1 = nullptr;
    TextBox* Text1 = nullptr;  // capacitance of one capacitor, pF
    QLabel* Label3 = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* Text2 = nullptr;  // voltage rating of one capacitor, V
    QLabel* Label4 = nullptr;
    Image* Image1 = nullptr;   // the series-parallel schematic
    Line* Line1 = nullptr;
    Line* Line2 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label6 = nullptr;
    QLabel* Label7 = nullptr;
    CommandButton* Command1 = nullptr;  // series count up
    CommandButton* Command2 = nullptr;  // series count down
    TextBox* Text3 = nullptr;           // capacitors in series in one string
    QLabel* Label8 = nullptr;
    CommandButton* Command3 = nullptr;  // parallel count up
    CommandButton* Command4 = nullptr;  // parallel count down
    TextBox* Text4 = nullptr;           // strings in parallel
    QLabel* Label9 = nullptr;
    TextBox* Text5 = nullptr;  // bank capacitance, pF
    QLabel* Label14 = nullptr;
    QLabel* Label10 = nullptr;
    TextBox* Text6 = nullptr;  // bank voltage rating, V
    QLabel* Label13 = nullptr;
    QLabel* Label11 = nullptr;
    TextBox* Text7 = nullptr;  // capacitors in the bank
    QLabel* Label12 = nullptr;
    CommandButton* Command5 = nullptr;  // " 完成"
};

// The capacitor bank designer window: the bank follows the series and
// parallel counts at once, and " 完成" hands its capacitance to T4.
class Form11 : public FormOf<Form11Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form11)

public:
    Form11();

    // The recompute, run on every change of Text3 or Text4.
    void onCountChange();
    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onCommand4Click();
    void onCommand5Click();

protected:
    void buildControls(Form11Controls& ui, QWidget* window) override;
    void translateControls(Form11Controls& ui) override;
};

}  // namespace vantrelo
