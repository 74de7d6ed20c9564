#pragma once

#include <QCoreApplication>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct Form6Controls {
    Image* Background = nullptr;  // the window's picture, under every control
    QLabel* Label5 = nullptr;
    QLabel* Label9 = nullptr;
    QLabel* Label8 = nullptr;
    QLabel* Label6 = nullptr;
    TextBox* Text1 = nullptr;  // capacitors in series in one string
    QLabel* Label7 = nullptr;
    TextBox* Text2 = nullptr;  // strings in parallel
    CommandButton* Command3 = nullptr;  // 关闭
};

// The capacitor bank summary window: shows the two counts of the sizing
// window's last "完成".
class Form6 : public FormOf<Form6Controls> {
    Q_DECLARE_TR_FUNCTIONS(Form6)

public:
    Form6();

    void onLoad() override;
    void onCommand3Click();

protected:
    void buildControls(Form6Controls& ui, QWidget* window) override;
    void translateControls(Form6Controls& ui) override;
};

}  // namespace vantrelo
