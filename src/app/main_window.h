#pragma once

#include <QCoreApplication>
#include <QPointer>

#include "forms/controls.h"
#include "forms/forms.h"
#include "forms/hand_off.h"

namespace vantrelo {

struct Form4Controls {
    CommandButton* Command1 = nullptr;  // secondary coil
    CommandButton* Command3 = nullptr;  // top load
    CommandButton* Command2 = nullptr;  // capacitor bank
    CommandButton* Command4 = nullptr;  // primary coil
    QLabel* Label8 = nullptr;
    TextBox* T4 = nullptr;  // primary capacitance Cp, pF
    TextBox* T3 = nullptr;  // primary inductance Lp, uH
    TextBox* T2 = nullptr;  // top-load capacitance Cs, pF
    TextBox* T1 = nullptr;  // secondary inductance Ls, uH
    QLabel* Label6 = nullptr;
    QLabel* Label4 = nullptr;
    QLabel* Label3 = nullptr;
    QLabel* Label7 = nullptr;
    QLabel* Label5 = nullptr;
    QLabel* Label2 = nullptr;
    QLabel* Label1 = nullptr;
    Line* Line1 = nullptr;
    QLabel* Label9 = nullptr;
    TextBox* Text1 = nullptr;  // resonant frequency, kHz
    QLabel* Label10 = nullptr;
    CommandButton* Command5 = nullptr;  // 计算
    CommandButton* Command7 = nullptr;  // 清空所有
    CommandButton* Command6 = nullptr;  // 退出
};

// The main window: the four hand-off fields of the resonance equation
// Cp x Lp = Cs x Ls, the frequency, and the way to every calculator.
class Form4 : public FormOf<Form4Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form4)

public:
    Form4();
    bool mayClose() override;
    void closeByTitleBar() override;

    void onCommand1Click();
    void onCommand2Click();
    void onCommand3Click();
    void onCommand4Click();
    void onCommand5Click();
    void onCommand6Click();
    void onCommand7Click();
    // The enable rule of "计算", run on every change of T1..T4.
    void onFieldChange();

    // One of the four fields by name.
    TextBox* field(MainField name);

protected:
    void buildControls(Form4Controls& ui, QWidget* window) override;
    bool hasMenuBar() const override { return true; }
    void buildMenuBar(QMenuBar* bar) override;
    void translateControls(Form4Controls& ui) override;

private:
    void translateMenus();

    QPointer<QMenuBar> menuBar_;
};

// Registers the main window as the receiver of the calculators' hand-offs.
void InstallMainWindowHandOff();

}  // namespace vantrelo
