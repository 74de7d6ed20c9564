#pragma once

// The windows the language tests open, one row each, and the rows whose
// English is still to come. A row is a window, or a part of one that
// another area translates (the guide's page in its window).

#include <QString>
#include <QWidget>
#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include "forms/forms.h"

namespace vantrelo::testing {

struct LanguageRow {
    std::string name;  // "Form4", "HelpPage"
    // Loads the window and shows it as a user first sees it.
    std::function<Form&()> open;
    // Whether the row's texts are those of the guide's page only.
    bool pageOnly = false;
    // Whether the window is laid out by Qt's layouts (the tuning and
    // operation windows): its controls move as their captions change length
    // from one language to another; the window keeps its size.
    bool laidOut = false;
};

inline void PrintTo(const LanguageRow& row, std::ostream* out) { *out << row.name; }

// Every window: the first eleven, the splash among them, the tuning and
// operation windows, the guide and About.
const std::vector<LanguageRow>& LanguageRows();

// Whether a text holds a Chinese character or punctuation mark.
bool HasChinese(const QString& text);

// Every text of a loaded window that the user may read, each with where it
// is ("Label8", "Form4.menu 文件(&F)/新建(&N)", "WW tooltip"): titles,
// captions, prompts and texts of boxes, tooltips, menus and their entries,
// chart titles. `pageOnly` gives the guide page's text only, else
// everything but a text browser's page.
std::vector<std::pair<QString, QString>> UserTexts(QWidget* window, bool pageOnly);

// The texts the language menu shows in every language: its title and the
// entry "中文".
bool IsLanguageMenuText(const QString& text);

}  // namespace vantrelo::testing
