#pragma once

// What the refusal tables of the tuning and the operation window share: a
// case typed into a window over a sample, the one box it frames, the line
// the advice or the notes and the box's tooltip give in Chinese and
// English, the figures that go, and no figure of runaway digits.

#include <QLabel>
#include <QLineEdit>
#include <QRegularExpression>
#include <QStringList>
#include <utility>
#include <vector>

#include "app/language.h"
#include "forms/controls.h"
#include "forms/gui_fixture.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo::testing {

template <class Controls>
struct RefusalCase {
    const char* what;
    std::vector<std::pair<TextBox* Controls::*, const char*>> typed;  // in the order typed
    TextBox* Controls::* framed;
    const char* chinese;  // the box's line, as the advice or notes and the tooltip give it
    const char* english;
    std::vector<QLineEdit* Controls::*> gone;  // figures worked out from the refused box
};

// Types over a box's text, key by key.
inline void Retype(QLineEdit* box, const char* text) {
    if (!box->text().isEmpty()) GuiTest::Erase(box);
    if (*text) GuiTest::Type(box, QString::fromUtf8(text));
}

// The figures of a window that run to more digits than a plain number has:
// a cut-off text of hundreds of digits.
inline QStringList LongFigures(QWidget* window) {
    static const QRegularExpression longNumber(QStringLiteral("[0-9.]{13}"));
    QStringList found;
    for (QLineEdit* field : window->findChildren<QLineEdit*>()) {
        if (field->isReadOnly() && field->text().contains(longNumber)) found << field->objectName() + ' ' + field->text();
    }
    return found;
}

// Types a case into a window holding its sample (its boxes unframed) and
// checks what it shows; `lines` is the label of the advice or the notes,
// whose first line names the refused box.
template <class Input, std::size_t Count, class Window, class Controls>
void CheckRefusal(Window& window, const RefusalCase<Controls>& c, QLabel* Controls::* lines) {
    Controls& u = window.ui();
    const auto framed = [&window] {
        std::vector<TextBox*> boxes;
        for (std::size_t i = 0; i < Count; ++i) {
            TextBox* box = window.box(static_cast<Input>(i));
            if (!box->fault().isEmpty()) boxes.push_back(box);
        }
        return boxes;
    };
    ASSERT_TRUE(framed().empty()) << c.what;
    for (const auto& [box, text] : c.typed) Retype(u.*box, text);
    TextBox* box = u.*c.framed;
    EXPECT_EQ(framed(), std::vector<TextBox*>{box}) << c.what;
    EXPECT_EQ(box->fault(), WrapForTip(QString::fromUtf8(c.chinese))) << c.what;
    EXPECT_EQ((u.*lines)->text().section(u'\n', 0, 0), QString::fromUtf8(c.chinese)) << c.what;
    EXPECT_FALSE((u.*lines)->text().contains(QStringLiteral("还要填"))) << c.what;  // nothing is empty
    for (QLineEdit* Controls::* figure : c.gone) {
        EXPECT_EQ((u.*figure)->text(), "") << c.what << ' ' << (u.*figure)->objectName().toStdString();
    }
    EXPECT_EQ(LongFigures(window.window()), QStringList()) << c.what;

    InstallTranslations(Language::English);
    EXPECT_EQ(box->fault(), WrapForTip(QString::fromUtf8(c.english))) << c.what;
    EXPECT_EQ((u.*lines)->text().section(u'\n', 0, 0), QString::fromUtf8(c.english)) << c.what;
    InstallTranslations(Language::Chinese);
}

}  // namespace vantrelo::testing
