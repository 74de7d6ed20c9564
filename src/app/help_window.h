#pragma once

#include <QCoreApplication>

#include "forms/forms.h"

class QTextBrowser;

namespace vantrelo {

struct HelpControls {
    QTextBrowser* Browser = nullptr;
};

// "使用说明" (F1): a short guide to the windows and the tuning window, from
// the guide page in the resources (help.html, help_en.html in English), in
// a window of its own; a change of language shows the other page.
class HelpWindow : public FormOf<HelpControls> {
    Q_DECLARE_TR_FUNCTIONS(HelpWindow)

public:
    HelpWindow();

protected:
    void buildControls(HelpControls& ui, QWidget* window) override;
    void translateControls(HelpControls& ui) override;
};

}  // namespace vantrelo
