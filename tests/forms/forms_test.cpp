// The rules every window lives by: one instance, loading on reference, the
// title-bar close, and the change events of text boxes.
#include <QFontInfo>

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

TEST_F(FormsTest, DesignFontsMapToSimplifiedChineseFamilies) {
    EXPECT_EQ(NamedFont(QStringLiteral("宋体"), 9).families().front(), "Noto Serif CJK SC");
    EXPECT_EQ(NamedFont(QStringLiteral("仿宋_GB2312"), 9).families().front(), "Noto Serif CJK SC");
    EXPECT_EQ(NamedFont(QStringLiteral("黑体"), 9).families().front(), "Noto Sans CJK SC");
    EXPECT_EQ(NamedFont(QStringLiteral("楷体_GB2312"), 9).families().front(), "AR PL UKai CN");
    // The installed fonts resolve to the Simplified Chinese faces.
    EXPECT_EQ(QFontInfo(NamedFont(QStringLiteral("黑体"), 12)).family(), "Noto Sans CJK SC");
    EXPECT_EQ(QFontInfo(NamedFont(QStringLiteral("宋体"), 12)).family(), "Noto Serif CJK SC");
    EXPECT_EQ(QFontInfo(NamedFont(QStringLiteral("楷体_GB2312"), 12)).family(), "AR PL UKai CN");
}

}  // namespace
}  // namespace vantrelo
