// The rules every window lives by: one instance, loading on reference, the
// title-bar close, and the change events of text boxes.
#include <QFontInfo>
#include <QGuiApplication>
#include <QImage>
#include <QPalette>
#include <QScreen>
#include <cstdlib>
#include <utility>

#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

struct ProbeControls {
    TextBox* A = nullptr;
    TextBox* B = nullptr;
};

// A window that counts its loads and records its change events.
class ProbeForm : public FormOf<ProbeControls> {
public:
    ProbeForm() : FormOf(QStringLiteral("Probe"), FrameStyle::SizeableTool, QSize(3000, 2000)) {}
    int loads = 0;
    int kept = 0;  // a window variable
    QStringList events;

    void onLoad() override { ++loads; }

protected:
    void buildControls(ProbeControls& c, QWidget* w) override {
        c.A = new TextBox(w, TwipRect(120, 120, 1200, 300), QStringLiteral("a"));
        c.B = new TextBox(w, TwipRect(120, 600, 1200, 300), QStringLiteral("b"));
        c.A->onChange([this] {
            events << QStringLiteral("A:") + ui().A->text();
            ui().B->setText(ui().A->text().toUpper());  // nested: B's handler runs in here
            events << QStringLiteral("A done");
        });
        c.B->onChange([this] { events << QStringLiteral("B:") + ui().B->text(); });
    }
};

// A window whose load handler narrows it, as the bank sizing window's does.
class NarrowingForm : public ProbeForm {
public:
    void onLoad() override {
        ProbeForm::onLoad();
        setWidthTwips(1620);
    }
};

using FormsTest = testing::GuiTest;

TEST_F(FormsTest, AReferenceLoadsHiddenAndRunsTheLoadHandlerOnce) {
    auto& form = Forms::get<ProbeForm>();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.ui().A->text(), "a");  // reading a text loads the window
    EXPECT_TRUE(form.isLoaded());
    EXPECT_FALSE(form.isVisible());
    form.ui().B->text();
    form.show();
    EXPECT_TRUE(form.isVisible());
    EXPECT_EQ(form.loads, 1);
    EXPECT_TRUE(form.events.isEmpty());  // initial texts raise no change
    EXPECT_EQ(&Forms::get<ProbeForm>(), &form);
}

TEST_F(FormsTest, TitleBarCloseDropsControlsAndKeepsVariables) {
    auto& form = Forms::get<ProbeForm>();
    form.show();
    Type(form.ui().A, QStringLiteral("x"));
    form.kept = 42;
    form.window()->close();
    EXPECT_FALSE(form.isLoaded());
    EXPECT_EQ(form.loads, 1);
    EXPECT_EQ(form.ui().A->text(), "a");  // the next reference loads afresh
    EXPECT_EQ(form.loads, 2);
    EXPECT_EQ(form.kept, 42);
    EXPECT_EQ(ends, 0);
}

TEST_F(FormsTest, HideKeepsTextsAndShowingAVisibleWindowOnlyRaisesIt) {
    auto& form = Forms::get<ProbeForm>();
    form.show();
    QWidget* window = form.window();
    Type(form.ui().A, QStringLiteral("1"));
    form.hide();
    EXPECT_FALSE(form.isVisible());
    form.show();
    form.show();
    EXPECT_EQ(form.window(), window);
    EXPECT_EQ(form.ui().A->text(), "a1");
    EXPECT_EQ(form.loads, 1);
}

TEST_F(FormsTest, ChangeHandlersNestAndSkipTheSameText) {
    auto& form = Forms::get<ProbeForm>();
    form.show();
    Type(form.ui().A, QStringLiteral("q"));  // typed text raises the change
    EXPECT_EQ(form.events, (QStringList{"A:aq", "B:AQ", "A done"}));
    form.events.clear();
    form.ui().A->setText(QStringLiteral("aq"));  // the same text: no change
    form.ui().B->setText(QStringLiteral("AQ"));
    EXPECT_TRUE(form.events.isEmpty());
    form.ui().A->setText(QStringLiteral("z"));  // assigned text raises it at once
    EXPECT_EQ(form.events, (QStringList{"A:z", "B:Z", "A done"}));
}

// One place hears every change of a text or a choice, typed or assigned
// (the design file's unsaved mark); a text put back tells nothing.
TEST_F(FormsTest, TheChangeListenerHearsTypedAndAssignedTextsAndChoices) {
    int heard = 0;
    SetChangeListener([&heard] { ++heard; });
    auto& form = Forms::get<ProbeForm>();
    form.show();
    Type(form.ui().A, QStringLiteral("q"));  // A typed, B assigned by A's handler
    EXPECT_EQ(heard, 2);
    form.ui().B->setText(QStringLiteral("AQ"));  // the same text: no change
    EXPECT_EQ(heard, 2);
    form.ui().A->restoreText(QStringLiteral("put back"));
    EXPECT_EQ(heard, 2);
    OptionGroup group;
    QRadioButton* option = MakeOption(form.window(), TwipRect(120, 1000, 1200, 300), QStringLiteral("o"));
    group.add(0, option);
    option->click();
    EXPECT_EQ(heard, 3);
    SetChangeListener(nullptr);
    Type(form.ui().A, QStringLiteral("r"));
    EXPECT_EQ(heard, 3);
}

// A window may refuse its title-bar close; dropped, it comes back afresh.
class StubbornForm : public ProbeForm {
public:
    bool mayClose() override { return allowed; }
    bool allowed = false;
};

TEST_F(FormsTest, AWindowMayKeepItselfOpenAndADroppedOneStartsAfresh) {
    auto& form = Forms::get<StubbornForm>();
    form.show();
    Type(form.ui().A, QStringLiteral("x"));
    EXPECT_FALSE(form.window()->close());
    EXPECT_TRUE(form.isLoaded() && form.isVisible());
    form.kept = 7;
    Forms::drop(form);
    EXPECT_FALSE(Forms::exists<StubbornForm>());
    auto& fresh = Forms::get<StubbornForm>();
    EXPECT_EQ(fresh.kept, 0);
    EXPECT_EQ(fresh.ui().A->text(), "a");
}

TEST_F(FormsTest, SizesAreOuterSizesInTwips) {
    auto& form = Forms::get<ProbeForm>();
    EXPECT_EQ(form.window()->size(), QSize(200, 133));  // the client area as designed
    EXPECT_EQ(form.widthTwips(), 3000 + 120);           // plus a sizeable frame's borders
    form.setWidthTwips(10111);
    EXPECT_EQ(form.window()->width(), 666);
    EXPECT_EQ(form.widthTwips(), 10111);  // as set, while the window keeps that size
    form.window()->resize(300, 133);       // the user resizes it
    EXPECT_EQ(form.widthTwips(), 4500 + 120);
    form.setWidthTwips(50);                // narrower than its borders
    EXPECT_EQ(form.window()->width(), 0);
}

// Each window first appears centred on the screen at the size it appears
// with, not at the size it was designed with.
TEST_F(FormsTest, WindowsAppearCentredAtTheSizeTheirLoadLeavesThem) {
    const QRect screen = QGuiApplication::primaryScreen()->availableGeometry();
    for (Form* form : {static_cast<Form*>(&Forms::get<ProbeForm>()),
                       static_cast<Form*>(&Forms::get<NarrowingForm>())}) {
        const QRect placed = form->window()->geometry();  // loaded, not yet shown
        EXPECT_LE(std::abs(placed.center().x() - screen.center().x()), 1) << placed.x();
        EXPECT_LE(std::abs(placed.center().y() - screen.center().y()), 1) << placed.y();
        form->show();
        EXPECT_EQ(form->window()->pos(), placed.topLeft());  // the frame's corner
    }
    EXPECT_EQ(Forms::get<NarrowingForm>().window()->width(), 100);  // (1620 - 120) / 15
}

TEST_F(FormsTest, DesignFontsMapToSimplifiedChineseFamilies) {
    // Every family, the fallback included, has Simplified Chinese glyph shapes:
    // Linux's, then Windows' (by their English and their Chinese names).
    const QStringList song = {"AR PL UMing CN", "SimSun", "宋体", "Noto Serif CJK SC"};
    const std::pair<QString, QStringList> map[] = {
        {QStringLiteral("宋体"), song},
        {QStringLiteral("仿宋_GB2312"), song},
        {QString(), song},
        {QStringLiteral("黑体"),
         {"WenQuanYi Micro Hei", "SimHei", "黑体", "Microsoft YaHei", "微软雅黑",
          "Noto Sans CJK SC"}},
        {QStringLiteral("楷体_GB2312"), {"AR PL UKai CN", "KaiTi", "楷体", "Noto Serif CJK SC"}},
    };
    for (const auto& [design, families] : map) {
        const QFont font = NamedFont(design, 15, true);
        EXPECT_EQ(font.families(), families) << design.toStdString();
        EXPECT_EQ(font.pointSizeF(), 15) << design.toStdString();
        EXPECT_TRUE(font.bold());
        // The faces are installed and the first one is the one used.
        EXPECT_EQ(QFontInfo(font).family(), families.front()) << design.toStdString();
    }
    EXPECT_EQ(DefaultFont().families(), map[2].second);
    EXPECT_EQ(DefaultFont().pointSizeF(), 9);
    // At 96 dpi, 9 and 12 points are 12 and 16 pixels, sizes for which the
    // Song face has glyphs drawn pixel by pixel: those are not smoothed.
    const auto smoothed = [](const QFont& font) {
        return !(font.styleStrategy() & QFont::NoAntialias);
    };
    ASSERT_EQ(QGuiApplication::primaryScreen()->logicalDotsPerInchY(), 96);
    EXPECT_FALSE(smoothed(DefaultFont()));
    EXPECT_FALSE(smoothed(NamedFont(QStringLiteral("宋体"), 12)));
    EXPECT_TRUE(smoothed(NamedFont(QStringLiteral("宋体"), 15)));
    EXPECT_TRUE(smoothed(NamedFont(QStringLiteral("黑体"), 9)));
    EXPECT_TRUE(smoothed(NamedFont(QStringLiteral("楷体_GB2312"), 12)));
}

// Painted on a white canvas, a line's pixels run from one end point to the
// other, both included, whichever way it was drawn.
TEST_F(FormsTest, LinesReachBothEndPointsInEveryDirection) {
    struct Case {
        const char* name;
        int x1, y1, x2, y2;  // twips
    };
    const Case cases[] = {
        {"left to right", 150, 300, 600, 300}, {"right to left", 600, 300, 150, 300},
        {"top to bottom", 300, 150, 300, 600}, {"bottom to top", 300, 600, 300, 150},
        {"up and left", 600, 450, 150, 150},   {"down and left", 450, 150, 300, 600},
    };
    for (const Case& c : cases) {
        QWidget canvas;
        canvas.resize(60, 60);
        QPalette palette = canvas.palette();
        palette.setColor(QPalette::Window, Qt::white);
        canvas.setPalette(palette);
        canvas.setAutoFillBackground(true);
        new Line(&canvas, c.x1, c.y1, c.x2, c.y2, Qt::red);
        const QImage image = canvas.grab().toImage();
        const QPoint from(Px(c.x1), Px(c.y1));
        const QPoint to(Px(c.x2), Px(c.y2));
        EXPECT_EQ(image.pixelColor(from).name(), "#ff0000") << c.name;
        EXPECT_EQ(image.pixelColor(to).name(), "#ff0000") << c.name;
        // One pixel for each step along the longer axis, and none beyond the ends.
        int painted = 0;
        for (int y = 0; y < image.height(); ++y) {
            for (int x = 0; x < image.width(); ++x) painted += image.pixelColor(x, y) == Qt::red;
        }
        const QPoint span = to - from;
        EXPECT_EQ(painted, std::max(std::abs(span.x()), std::abs(span.y())) + 1) << c.name;
    }
}

}  // namespace
}  // namespace vantrelo
