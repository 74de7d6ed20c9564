// How the eleven windows look: every font at the size its window gives it,
// and every text whole inside its control.
#include <QAbstractButton>
#include <QApplication>
#include <QFontInfo>
#include <QFontMetrics>
#include <QImage>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <functional>
#include <vector>

#include "app/main_window.h"
#include "app/splash_window.h"
#include "capbank/bank_choice_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"

namespace vantrelo {
namespace {

// With the program's default font, which the application object carries.
class WindowLookTest : public testing::GuiTest {
protected:
    // GuiTest's own set-up runs first; then DefaultFont becomes the application font, so the
    // windows these tests fetch see DefaultFont rather than whatever font the application carried
    // before.
    void SetUp() override {
        GuiTest::SetUp();
        QApplication::setFont(DefaultFont());
    }
    // The fixture's tear-down runs first; then the application font saved in appFont_ is put back,
    // so a later test starts with the font it had before this one.
    void TearDown() override {
        GuiTest::TearDown();
        QApplication::setFont(appFont_);
    }

private:
    // Initialised when the fixture object is constructed, which is before SetUp runs, so it holds
    // the font that was in force before this test changed it.
    QFont appFont_ = QApplication::font();
};

// Returns the top-level window of the instance Forms::get gives for F; stored as a loader so each
// window is fetched only when a test reaches it in the list.
template <class F>
QWidget* Loaded() {
    return Forms::get<F>().window();
}

// A function-local static, so the list is built on the first call and reused; each name is printed
// first in every failure message about that window.
const std::vector<std::pair<const char*, std::function<QWidget*()>>>& AllWindows() {
    static const std::vector<std::pair<const char*, std::function<QWidget*()>>> windows = {
        {"Form1", Loaded<Form1>},   {"Form2", Loaded<Form2>},   {"Form3", Loaded<Form3>},
        {"Form4", Loaded<Form4>},   {"Form5", Loaded<Form5>},   {"Form6", Loaded<Form6>},
        {"Form7", Loaded<Form7>},   {"Form8", Loaded<Form8>},   {"Form9", Loaded<Form9>},
        {"Form10", Loaded<Form10>}, {"Form11", Loaded<Form11>},
    };
    return windows;
}

// Point sizes are compared with exact equality; 15.75 is 15 + 3/4, a binary fraction held exactly
// in a double. The family comes from QFontInfo, which reports the font actually resolved, so the
// test fails when the named family is not installed even if the font asks for it.
TEST_F(WindowLookTest, FontsKeepTheSizesTheirWindowsGive) {
    const QString song = QStringLiteral("AR PL UMing CN");
    const QString hei = QStringLiteral("WenQuanYi Micro Hei");
    const QString kai = QStringLiteral("AR PL UKai CN");
    struct Case {
        const char* what;
        QWidget* control;
        QString family;
        double points;
    };
    const Case cases[] = {
        {"splash title", Forms::get<Form5>().ui().Label2, hei, 15},
        {"splash thanks", Forms::get<Form5>().ui().Label1, song, 15},
        {"splash link", Forms::get<Form5>().ui().Label4, song, 9},
        {"main ×, 宋体", Forms::get<Form4>().ui().Label6, song, 18},
        {"main ×, 黑体", Forms::get<Form4>().ui().Label3, hei, 18},
        {"main =", Forms::get<Form4>().ui().Label4, hei, 18},
        {"main note", Forms::get<Form4>().ui().Label8, song, 9},
        {"secondary turns", Forms::get<Form1>().ui().NN, song, 18},
        {"secondary button", Forms::get<Form1>().ui().Command1, kai, 12},
        {"solenoid unit", Forms::get<Form8>().ui().Label5, song, 12},
        {"solenoid result", Forms::get<Form8>().ui().Text1, hei, 12},
        {"sizing unit", Forms::get<Form3>().ui().Label6, song, 15},
        {"designer count", Forms::get<Form11>().ui().Text3, song, 15.75},
        {"bank mode", Forms::get<Form10>().ui().Command1, song, 15},
    };
    // Each case is checked twice, for size and for resolved family, and both failures carry the
    // case's label.
    for (const Case& c : cases) {
        EXPECT_EQ(c.control->font().pointSizeF(), c.points) << c.what;
        EXPECT_EQ(QFontInfo(c.control->font()).family(), c.family) << c.what;
    }
}

// Labels wrap inside their boxes; text boxes, buttons and option buttons are
// at least as high as a line of their text, and a button's caption fits.
TEST_F(WindowLookTest, EveryTextFitsItsControl) {
    for (const auto& [name, load] : AllWindows()) {
        QWidget* window = load();
        // Labels with empty text are skipped; the rest must fit both ways when their text is
        // wrapped at the label's own width.
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty()) continue;
            const QSize needed = WrappedTextSize(label->font(), label->text(), label->width());
            EXPECT_LE(needed.height(), label->height())
                << name << " " << label->text().toStdString();
            EXPECT_LE(needed.width(), label->width()) << name << " " << label->text().toStdString();
        }
        // A text box must be at least 4 pixels taller than one line of its font: with a 17-pixel
        // line it needs a height of 21 or more.
        for (QLineEdit* box : window->findChildren<QLineEdit*>()) {
            EXPECT_LE(box->fontMetrics().height() + 4, box->height())
                << name << " " << box->text().toStdString();
        }
        // Option buttons are held only to one line's height; their caption width is not checked.
        for (QRadioButton* option : window->findChildren<QRadioButton*>()) {
            EXPECT_LE(option->fontMetrics().height(), option->height())
                << name << " " << option->text().toStdString();
        }
        // QRadioButton derives from QAbstractButton, so this search returns option buttons as
        // well; the skip keeps them out of the caption-width rule.
        for (QAbstractButton* button : window->findChildren<QAbstractButton*>()) {
            if (qobject_cast<QRadioButton*>(button)) continue;
            const QFontMetrics metrics = button->fontMetrics();
            EXPECT_LE(metrics.height(), button->height())
                << name << " " << button->text().toStdString();
            // The caption's advance width must fit in the button's width less 4 pixels: a
            // 100-pixel button takes at most 96 pixels of caption.
            EXPECT_LE(metrics.horizontalAdvance(button->text()), button->width() - 4)
                << name << " " << button->text().toStdString();
        }
    }
}

// Where a label's text is drawn: the bounds of its painted pixels, without
// its background, in its parent's coordinates.
QRect Ink(QLabel* label) {
    // The image starts fully transparent, so any pixel with nonzero alpha afterwards was painted
    // by the label.
    QImage image(label->size(), QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    // A background fill would paint every pixel and make the ink the whole label, so it is turned
    // off for the render and then set back to its earlier value.
    const bool background = label->autoFillBackground();
    label->setAutoFillBackground(false);
    label->render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    label->setAutoFillBackground(background);
    QRect ink;
    // Each painted pixel is united into ink; if nothing is painted, ink stays a null rectangle,
    // which intersects nothing in the test below.
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (qAlpha(image.pixel(x, y)) != 0) ink |= QRect(x, y, 1, 1);
        }
    }
    // Moving the bounds by the label's position puts them in the parent's coordinates, the same
    // ones the siblings' geometry() uses.
    return ink.translated(label->pos());
}

// Each visible label with text is compared only with the visible siblings that share its parent.
TEST_F(WindowLookTest, NoTextLiesOverAnotherControlsText) {
    for (const auto& [name, load] : AllWindows()) {
        QWidget* window = load();
        for (QLabel* label : window->findChildren<QLabel*>()) {
            if (label->text().isEmpty() || label->isHidden()) continue;
            const QRect text = Ink(label);
            for (QWidget* other : label->parentWidget()->findChildren<QWidget*>(
                     Qt::FindDirectChildrenOnly)) {
                if (other == label || other->isHidden()) continue;
                QRect occupied;
                // Another label counts by its ink, which is compared with ink. A text box or
                // button counts by its geometry, shrunk by one pixel on every side. Any other kind
                // of widget is skipped.
                if (auto* otherLabel = qobject_cast<QLabel*>(other)) {
                    if (otherLabel->text().isEmpty()) continue;
                    occupied = Ink(otherLabel);
                } else if (qobject_cast<QLineEdit*>(other) ||
                           qobject_cast<QAbstractButton*>(other)) {
                    // Text may touch the outer line of a frame (Form8's units
                    // were drawn starting on their boxes' last pixel).
                    occupied = other->geometry().adjusted(1, 1, -1, -1);
                } else {
                    continue;
                }
                EXPECT_FALSE(text.intersects(occupied))
                    << name << ": " << label->text().toStdString() << " over "
                    << other->metaObject()->className() << " at " << other->x() << ","
                    << other->y();
            }
        }
    }
}

}  // namespace
}  // namespace vantrelo
