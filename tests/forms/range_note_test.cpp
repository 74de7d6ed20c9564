// What a box says about its figure: the explanation that closes a text
// box's tooltip, and the range note that a TextBox and a plain read-only
// QLineEdit show alike, in amber, for the figure they hold.
#include "forms/range_note.h"

#include <QImage>
#include <QLineEdit>

#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"

namespace vantrelo {
namespace {

struct FigureControls {
    TextBox* Result = nullptr;   // a figure box of the first eleven windows
    QLineEdit* Plain = nullptr;  // a read-only figure of the newer windows
};

class FigureForm : public FormOf<FigureControls> {
public:
    FigureForm() : FormOf(QStringLiteral("Figures"), FrameStyle::SizeableTool, QSize(6000, 2000)) {}

protected:
    void buildControls(FigureControls& c, QWidget* w) override {
        c.Result = new TextBox(w, TwipRect(120, 120, 1695, 495));
        c.Plain = new QLineEdit(w);
        c.Plain->setGeometry(TwipRect(120, 900, 1695, 495));
        c.Plain->setReadOnly(true);
        c.Plain->setToolTip(QStringLiteral("初级频率：fp = 1 / (2π √(Lp Cp))。"));
    }
};

using RangeNoteTest = testing::GuiTest;

FigureControls& Boxes() {
    return Forms::get<FigureForm>().ui();
}

const QString kExplanation = QStringLiteral("Wheeler 公式：L(µH) = N²R² / (9R + 10H)。");
const QString kNote = QStringLiteral("绕线长度只有直径的 0.25 倍：……");

// The colour of the box's left edge, halfway down, as drawn with its children.
QColor EdgeColour(QLineEdit* box) {
    const QImage image = box->grab().toImage();
    return image.pixelColor(1, image.height() / 2);
}

bool IsAmber(const QColor& c) {
    return c.red() > 200 && c.green() > 120 && c.green() < 180 && c.blue() < 60;
}
bool IsRed(const QColor& c) {
    return c.red() > 200 && c.green() < 40 && c.blue() < 40;
}

TEST_F(RangeNoteTest, TheExplanationComesAfterTheFaultsAndHints) {
    TextBox* box = Boxes().Result;
    box->setExplanation(kExplanation);
    EXPECT_EQ(box->toolTip(), kExplanation);
    box->setText(QStringLiteral("12uH"));
    EXPECT_EQ(box->toolTip(), QStringLiteral("按 12 计算\n\n") + kExplanation);
    box->showFault(QStringLiteral("管径必须小于外径的一半。"));
    EXPECT_EQ(box->toolTip(), QStringLiteral("管径必须小于外径的一半。\n\n") + kExplanation);
    box->showFault(QString());
    box->setExplanation(QString());
    EXPECT_EQ(box->toolTip(), QStringLiteral("按 12 计算"));
}

TEST_F(RangeNoteTest, ANoteShowsInAmberWithItsFigureAndGoesWithIt) {
    Forms::get<FigureForm>().show();
    TextBox* box = Boxes().Result;
    box->setExplanation(kExplanation);
    box->setText(QStringLiteral("20.72"));
    const QColor plain = EdgeColour(box);
    EXPECT_FALSE(IsAmber(plain));

    ShowRangeNote(box, kNote);
    EXPECT_EQ(RangeNoteShown(box), kNote);
    EXPECT_EQ(box->toolTip(), kNote + QStringLiteral("\n\n") + kExplanation);
    EXPECT_TRUE(IsAmber(EdgeColour(box))) << EdgeColour(box).name().toStdString();
    EXPECT_EQ(box->text(), "20.72");  // the figure stays

    // Another figure in the box (typed, or a design opened): not this note's.
    box->setText(QStringLiteral("19"));
    EXPECT_EQ(RangeNoteShown(box), "");
    EXPECT_EQ(box->toolTip(), kExplanation);
    EXPECT_EQ(EdgeColour(box), plain);
    box->restoreText(QStringLiteral("20.72"));  // the figure back, as an undo puts it
    EXPECT_EQ(box->toolTip(), kNote + QStringLiteral("\n\n") + kExplanation);
    EXPECT_TRUE(IsAmber(EdgeColour(box)));

    // A fault's red frame wins while it is on; the note stays in the tooltip.
    box->showFault(QStringLiteral("出错了。"));
    EXPECT_TRUE(IsRed(EdgeColour(box))) << EdgeColour(box).name().toStdString();
    EXPECT_EQ(box->toolTip(),
              QStringLiteral("出错了。\n\n") + kNote + QStringLiteral("\n\n") + kExplanation);
    box->showFault(QString());

    ShowRangeNote(box, QString());  // back in range
    EXPECT_EQ(box->toolTip(), kExplanation);
    EXPECT_EQ(EdgeColour(box), plain);
}

TEST_F(RangeNoteTest, APlainFigureBoxPutsTheNoteBeforeItsTooltip) {
    Forms::get<FigureForm>().show();
    QLineEdit* box = Boxes().Plain;
    const QString tip = box->toolTip();
    ShowRangeNote(box, QString());  // no note, nothing made
    EXPECT_EQ(box->toolTip(), tip);

    box->setText(QStringLiteral("186.5"));
    ShowRangeNote(box, kNote.toStdString());
    EXPECT_EQ(box->toolTip(), kNote + QStringLiteral("\n\n") + tip);
    EXPECT_TRUE(IsAmber(EdgeColour(box)));
    box->setText(QStringLiteral("190.1"));
    EXPECT_EQ(box->toolTip(), tip);
    EXPECT_FALSE(IsAmber(EdgeColour(box)));
    box->setText(QString());
    ShowRangeNote(box, kNote);  // no figure, no note
    EXPECT_EQ(box->toolTip(), tip);
}

// A tooltip set anew on the box (in another language) is the one the note
// goes before from then on, and the one left when the note goes.
TEST_F(RangeNoteTest, APlainBoxsNewTooltipTakesTheOldOnesPlace) {
    Forms::get<FigureForm>().show();
    QLineEdit* box = Boxes().Plain;
    box->setText(QStringLiteral("186.5"));
    ShowRangeNote(box, kNote);
    const QString english = QStringLiteral("Primary frequency: fp = 1 / (2π √(Lp Cp)).");
    box->setToolTip(english);
    EXPECT_EQ(box->toolTip(), kNote + QStringLiteral("\n\n") + english);
    ShowRangeNote(box, QStringLiteral("Another note."));
    EXPECT_EQ(box->toolTip(), QStringLiteral("Another note.\n\n") + english);
    box->setText(QStringLiteral("190.1"));
    EXPECT_EQ(box->toolTip(), english);
}

TEST_F(RangeNoteTest, TheFrameFollowsTheBoxAndLetsTheMouseThrough) {
    Forms::get<FigureForm>().show();
    QLineEdit* box = Boxes().Plain;
    box->setText(QStringLiteral("186.5"));
    ShowRangeNote(box, kNote);
    box->resize(box->width() * 2, box->height());
    const QImage image = box->grab().toImage();
    EXPECT_TRUE(IsAmber(image.pixelColor(image.width() - 2, image.height() / 2)));
    EXPECT_EQ(box->childAt(box->rect().center()), nullptr);
}

}  // namespace
}  // namespace vantrelo
