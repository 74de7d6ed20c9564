#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form3Controls {
    QLabel* Label1 = nullptr;  // instruction
    QLabel* Label5 = nullptr;
    TextBox* Text4 = nullptr;  // supply voltage, V
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    TextBox* Text3 = nullptr;  // supply current, mA
    QLabel* Label7 = nullptr;
    QLabel* Label2 = nullptr;
    TextBox* Text1 = nullptr;  // voltage rating of one capacitor, V
    QLabel* Label8 = nullptr;
    QLabel* Label3 = nullptr;
    TextBox* Text2 = nullptr;  // capacitance of one capacitor, pF
    QLabel* Label9 = nullptr;
    Line* Line1 = nullptr;
    QLabel* Label12 = nullptr;
    QLabel* Label10 = nullptr;
    TextBox* Text5 = nullptr;  // wanted bank capacitance, pF (optional)
    QLabel* Label11 = nullptr;
    CommandButton* Command1 = nullptr;  // 确定
    CommandButton* Command4 = nullptr;  // 重设
    CommandButton* Command2 = nullptr;  // 完成
    // Hidden working fields: the results of "完成", kept as text.
    TextBox* bzny = nullptr;    // standard rating, V
    TextBox* drzrl = nullptr;   // bank capacitance, pF
    TextBox* drzny = nullptr;   // bank voltage, V
    TextBox* drzcgs = nullptr;  // capacitors in series in one string
    TextBox* drzbgs = nullptr;  // strings in parallel
    Timer* Timer1 = nullptr;    // widening
    Timer* Timer2 = nullptr;    // narrowing
    QGroupBox* Frame1 = nullptr;  // the capacitor types
    Image* Image1 = nullptr;
    Image* Image2 = nullptr;
    Image* Image3 = nullptr;
    Image* Image4 = nullptr;
    Image* Image5 = nullptr;
    OptionGroup Option2;  // capacitor types 1..5
};

// The capacitor bank sizing window: from the supply and one capacitor's
// ratings it works out how many capacitors go in series and in parallel,
// shows the counts in Form6 and hands the bank capacitance to T4.
class Form3 : public FormOf<Form3Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form3)

public:
    Form3();

    // One capacitor's rating times the chosen type's factor (V). Set by the
    // type choice, read by "完成"; it outlives hiding and the title-bar close.
    float standardRating = 0;
    Carried carriedValues() const override;
    void restoreCarriedValues(const Carried& values) override;

    void onLoad() override;
    void onCommand1Click();
    void onTimer1();
    void onOption2Click(int index);
    void onCommand2Click();
    void onCommand4Click();
    void onTimer2();

protected:
    void buildControls(Form3Controls& ui, QWidget* window) override;
    void translateControls(Form3Controls& ui) override;
};

}  // namespace vantrelo
