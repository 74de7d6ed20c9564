// Every window in English: no Chinese left, no caption cut off, and a
// change of language with every window open changes every caption and no
// text the user typed or the program worked out.

#include <QAbstractButton>
#include <QApplication>
#include <QChartView>
#include <QLegend>
#include <QAbstractAxis>
#include <QFontInfo>
#include <QFontMetrics>
#include <QGroupBox>
#include <QLabel>
#include <QLineEdit>
#include <QMenuBar>
#include <QRadioButton>
#include <QStyle>
#include <QStyleOptionButton>
#include <QStackedWidget>
#include <QStyleOptionFrame>
#include <QTabWidget>
#include <map>
#include <set>
#include <vector>

#include "app/language.h"
#include "app/main_window.h"
#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"
#include "language/language_windows.h"

namespace vantrelo::testing {
namespace {

class EnglishWindows : public GuiTest, public ::testing::WithParamInterface<LanguageRow> {
protected:
    void SetUp() override {
        GuiTest::SetUp();
        InstallTranslations(Language::English);
    }
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
};

std::string RowName(const ::testing::TestParamInfo<LanguageRow>& info) { return info.param.name; }

// The texts of a row that are still Chinese, the language menu's own aside.
QStringList ChineseTexts(const LanguageRow& row, QWidget* window) {
    QStringList found;
    for (const auto& [where, text] : UserTexts(window, row.pageOnly)) {
        if (HasChinese(text) && !IsLanguageMenuText(text)) found << where + QStringLiteral(": ") + text;
    }
    return found;
}

TEST_P(EnglishWindows, ShowNoChineseText) {
    const LanguageRow& row = GetParam();
    const QStringList chinese = ChineseTexts(row, row.open().window());
    EXPECT_TRUE(chinese.isEmpty()) << chinese.join(u'\n').toStdString();
}

// Where a control's text does not fit it, a description; else empty.
QString CutOff(QWidget* control);

// The room a label's fitted box took beyond its designed one overlaps no
// other control and stays within its parent.
QString GrownOver(QWidget* control) {
    const QRect designed = DesignedGeometry(control), now = control->geometry();
    if (designed == now || !control->parentWidget()) return {};
    if (!control->parentWidget()->rect().contains(now)) return QStringLiteral("grows out of its window");
    for (QWidget* other : control->parentWidget()->findChildren<QWidget*>(Qt::FindDirectChildrenOnly)) {
        if (other == control || other->isHidden()) continue;
        const bool text = qobject_cast<QLabel*>(other) || qobject_cast<QAbstractButton*>(other) ||
                          qobject_cast<QLineEdit*>(other);
        if (text && other->geometry().intersects(now) && !other->geometry().intersects(designed)) {
            return QStringLiteral("grows over another control");
        }
    }
    return {};
}

QString CutOff(QWidget* control) {
    const auto describe = [](QSize needed, QSize room) {
        return QStringLiteral("needs %1x%2, has %3x%4")
            .arg(needed.width()).arg(needed.height()).arg(room.width()).arg(room.height());
    };
    const QFontMetrics metrics(control->font());
    if (auto* label = qobject_cast<QLabel*>(control)) {
        if (label->text().isEmpty() || label->textFormat() == Qt::RichText) return {};
        const QRect room = label->contentsRect();
        const int flags = (label->wordWrap() ? Qt::TextWordWrap : 0) | Qt::AlignLeft | Qt::AlignTop;
        const QSize needed = metrics.boundingRect(QRect(0, 0, room.width(), 100000), flags, label->text()).size();
        if (needed.width() > room.width() || needed.height() > room.height()) return describe(needed, room.size());
        return GrownOver(label);
    }
    if (auto* button = qobject_cast<QAbstractButton*>(control)) {
        if (button->text().isEmpty()) return {};
        // A caption that wraps needs its height at the button's width.
        if (button->hasHeightForWidth()) {
            const int needed = button->heightForWidth(button->width());
            return needed > button->height() ? describe({button->width(), needed}, button->size()) : QString();
        }
        QStyleOptionButton option;
        option.initFrom(button);
        option.text = button->text();
        const bool option_ = qobject_cast<QRadioButton*>(button) != nullptr;
        const QRect room = button->style()->subElementRect(
            option_ ? QStyle::SE_RadioButtonContents : QStyle::SE_PushButtonContents, &option, button);
        const QSize needed = metrics.size(Qt::TextShowMnemonic, button->text());
        if (needed.width() > room.width() || metrics.height() > button->height()) {
            return describe(needed, room.size());
        }
        return {};
    }
    if (auto* frame = qobject_cast<QGroupBox*>(control)) {
        // The title starts 6 pixels in, with 2 pixels of room at either side.
        const int needed = metrics.horizontalAdvance(frame->title()) + 6 + 4;
        return needed > frame->width() ? describe({needed, 0}, {frame->width(), 0}) : QString();
    }
    if (auto* box = dynamic_cast<TextBox*>(control); box && box->showsPrompt()) {
        QStyleOptionFrame option;
        option.initFrom(box);
        const QRect room = box->style()->subElementRect(QStyle::SE_LineEditContents, &option, box);
        const int needed = metrics.horizontalAdvance(box->text()) + 6;
        return needed > room.width() ? describe({needed, 0}, room.size()) : QString();
    }
    if (auto* bar = qobject_cast<QMenuBar*>(control)) {
        for (QAction* action : bar->actions()) {
            const QRect place = bar->actionGeometry(action);
            if (place.isEmpty() || place.right() >= bar->width()) {
                return QStringLiteral("menu %1 does not fit the bar").arg(action->text());
            }
        }
    }
    return {};
}

// The controls of a window as the user sees them. A window with tabs lays
// out only the page in front: each page of each stack (a tab's, an option's
// pages) is brought to the front in turn, with the pages that hold it, and
// the controls then shown are looked at, each once.
std::vector<QWidget*> ControlsShown(QWidget* window) {
    const QList<QWidget*> all = window->findChildren<QWidget*>();
    if (window->findChildren<QTabWidget*>().isEmpty()) return {all.begin(), all.end()};
    std::vector<QWidget*> shown;
    std::set<QWidget*> seen;
    const auto look = [&] {
        QCoreApplication::sendPostedEvents(nullptr, QEvent::LayoutRequest);
        for (QWidget* control : window->findChildren<QWidget*>()) {
            if (control->isVisibleTo(window) && seen.insert(control).second) shown.push_back(control);
        }
    };
    look();
    for (QStackedWidget* stack : window->findChildren<QStackedWidget*>()) {
        for (int page = 0; page < stack->count(); ++page) {
            stack->setCurrentIndex(page);
            for (QWidget* w = stack; w && w != window; w = w->parentWidget()) {
                if (auto* outer = qobject_cast<QStackedWidget*>(w->parentWidget())) outer->setCurrentWidget(w);
            }
            look();
        }
    }
    return shown;
}

TEST_P(EnglishWindows, FitEveryCaption) {
    const LanguageRow& row = GetParam();
    QWidget* window = row.open().window();
    QStringList cut;
    for (QWidget* control : ControlsShown(window)) {
        const QString why = CutOff(control);
        if (!why.isEmpty()) {
            cut << QStringLiteral("%1 \"%2\": %3")
                       .arg(QString::fromLatin1(control->metaObject()->className()), CaptionOf(control), why);
        }
    }
    EXPECT_TRUE(cut.isEmpty()) << cut.join(u'\n').toStdString();
}

INSTANTIATE_TEST_SUITE_P(EveryWindow, EnglishWindows, ::testing::ValuesIn(LanguageRows()), RowName);

// Every window open, every box typed into, some results worked out.
class LanguageSwitch : public GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }

    struct Seen {
        std::map<QString, QString> boxes;     // "Form4/3": source text
        std::map<QString, QString> captions;  // "Form4/5": caption or title
        std::map<QString, QRect> places;  // windows, and controls as designed
    };

    // The entries of two maps that differ, for a failure message.
    template <class T>
    static std::string Differences(const std::map<QString, T>& a, const std::map<QString, T>& b) {
        std::string out;
        for (const auto& [key, value] : a) {
            const auto it = b.find(key);
            if (it == b.end() || !(it->second == value)) out += key.toStdString() + ' ';
        }
        for (const auto& [key, value] : b) {
            if (!a.count(key)) out += key.toStdString() + ' ';
        }
        return out;
    }

    static Seen Look() {
        Seen seen;
        for (const LanguageRow& row : LanguageRows()) {
            if (row.pageOnly) continue;
            QWidget* window = row.open().window();
            const QString name = QString::fromStdString(row.name);
            seen.captions[name + QStringLiteral("/title")] = window->windowTitle();
            // A laid-out window grows where a language needs more room than the screen leaves it.
            // A menu bar is as high as its texts need in the faces of the language;
            // the window below it is as designed.
            const auto* bar = window->findChild<QMenuBar*>(QString(), Qt::FindDirectChildrenOnly);
            if (!row.laidOut) seen.places[name] = window->geometry().adjusted(0, 0, 0, bar ? -bar->height() : 0);
            const QList<QWidget*> widgets = window->findChildren<QWidget*>();
            for (qsizetype i = 0; i < widgets.size(); ++i) {
                const QString at = name + u'/' + QString::number(i);
                if (auto* box = dynamic_cast<TextBox*>(widgets[i])) {
                    seen.boxes[at] = box->sourceText();
                } else if (!CaptionOf(widgets[i]).isEmpty()) {
                    seen.captions[at] = CaptionOf(widgets[i]);
                }
                const bool control = qobject_cast<QLabel*>(widgets[i]) ||
                                     qobject_cast<QAbstractButton*>(widgets[i]) ||
                                     qobject_cast<QGroupBox*>(widgets[i]) || qobject_cast<QLineEdit*>(widgets[i]);
                // The menu bar's own button for titles that do not fit is not a designed control.
                const bool inMenuBar = qobject_cast<QMenuBar*>(widgets[i]->parentWidget());
                if (control && !inMenuBar && !row.laidOut) seen.places[at] = DesignedGeometry(widgets[i]);
            }
        }
        return seen;
    }
};

// The face each control's text is set in, with its size: "Form4/3".
std::map<QString, QString> Faces() {
    std::map<QString, QString> faces;
    for (const LanguageRow& row : LanguageRows()) {
        if (row.pageOnly) continue;
        QWidget* window = row.open().window();
        const QString name = QString::fromStdString(row.name);
        const QList<QWidget*> widgets = window->findChildren<QWidget*>();
        const auto describe = [](const QFont& font) {
            const QFontInfo face(font);
            return face.family() + QStringLiteral(" %1").arg(face.pointSizeF());
        };
        for (qsizetype i = 0; i < widgets.size(); ++i) {
            faces[name + u'/' + QString::number(i)] = describe(widgets[i]->font());
        }
        // The charts' texts: their axes' and legends'.
        int chart = 0;
        for (const QChartView* view : window->findChildren<QChartView*>()) {
            const QString at = name + QStringLiteral("/chart%1/").arg(chart++);
            faces[at + QStringLiteral("legend")] = describe(view->chart()->legend()->font());
            int axis = 0;
            for (const QAbstractAxis* each : view->chart()->axes()) {
                faces[at + QString::number(axis++)] = describe(each->titleFont()) + u'/' + describe(each->labelsFont());
            }
        }
    }
    return faces;
}

// Windows open when the language changes are set in the faces they would
// have had if the program had started in the new language.
TEST_F(LanguageSwitch, TakesTheFacesOfAStartInTheNewLanguage) {
    // The program's own font, as it starts with it.
    const QFont before = QApplication::font();
    QApplication::setFont(DefaultFont());
    for (const LanguageRow& row : LanguageRows()) row.open();
    InstallTranslations(Language::English);
    const auto switched = Faces();
    Forms::reset();
    const auto started = Faces();
    QStringList differ;
    for (const auto& [at, face] : started) {
        const auto it = switched.find(at);
        if (it != switched.end() && it->second != face) {
            differ << at + u' ' + it->second + QStringLiteral(" (after a start in English: ") + face + u')';
        }
    }
    EXPECT_TRUE(differ.isEmpty()) << differ.size() << " controls in the old faces, such as "
                                  << differ.mid(0, 5).join(QStringLiteral(", ")).toStdString();
    Forms::reset();
    QApplication::setFont(before);
}

TEST_F(LanguageSwitch, ChangesEveryCaptionAndNoText) {
    for (const LanguageRow& row : LanguageRows()) row.open();
    // Typed into every box a user can reach, and results worked out.
    int n = 1;
    for (const LanguageRow& row : LanguageRows()) {
        // TextBox has no meta-object of its own: look among the line edits.
        for (QLineEdit* edit : row.open().window()->findChildren<QLineEdit*>()) {
            auto* box = dynamic_cast<TextBox*>(edit);
            if (box && box->isVisible() && box->isEnabled() && !box->isReadOnly() && !box->showsPrompt()) {
                Type(box, QString::number(n++ * 1.5));
            }
        }
    }
    auto& main = Forms::get<Form4>().ui();
    Erase(main.T4);
    Click(main.Command5);
    ASSERT_FALSE(main.Text1->text().isEmpty());
    const Seen chinese = Look();

    InstallTranslations(Language::English);
    const Seen english = Look();
    // The menu bar has room for its titles in the new faces.
    const auto* bar = Forms::get<Form4>().window()->findChild<QMenuBar*>();
    for (QAction* menu : bar->actions()) {
        EXPECT_TRUE(bar->rect().contains(bar->actionGeometry(menu))) << menu->text().toStdString();
    }
    EXPECT_EQ(Differences(english.boxes, chinese.boxes), "");
    EXPECT_EQ(Differences(english.places, chinese.places), "");
    for (const auto& [at, caption] : chinese.captions) {
        if (!HasChinese(caption) || IsLanguageMenuText(caption)) continue;
        const auto now = english.captions.find(at);
        ASSERT_NE(now, english.captions.end()) << at.toStdString();
        EXPECT_FALSE(HasChinese(now->second)) << at.toStdString() << ": " << now->second.toStdString();
    }

    InstallTranslations(Language::Chinese);
    const Seen back = Look();
    EXPECT_EQ(Differences(back.boxes, chinese.boxes), "");
    EXPECT_EQ(Differences(back.captions, chinese.captions), "");
    EXPECT_EQ(Differences(back.places, chinese.places), "");
    EXPECT_TRUE(recorder.faults.empty());
}

}  // namespace
}  // namespace vantrelo::testing
