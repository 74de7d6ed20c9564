#pragma once

#include <QCoreApplication>
#include <QString>

#include "forms/controls.h"
#include "forms/forms.h"

namespace vantrelo {

struct AboutControls {
    QLabel* Title = nullptr;
    QLabel* Version = nullptr;
    QLabel* Authors = nullptr;
    QLabel* Licence = nullptr;
    ClickLabel* Discussion = nullptr;  // the discussion page, opened on a click
    CommandButton* Close = nullptr;    // 确定
};

// "关于 Vantrelo": version, makers, licence and the discussion page. An
// ordinary window, not a modal box: the program goes on while it is open.
class AboutWindow : public FormOf<AboutControls> {
    Q_DECLARE_TR_FUNCTIONS(AboutWindow)

public:
    AboutWindow();
    // The version the program was built as.
    static QString VersionText();

    void onDiscussionClick();
    void onCloseClick();

protected:
    void buildControls(AboutControls& ui, QWidget* window) override;
    void translateControls(AboutControls& ui) override;
};

}  // namespace vantrelo
