// Lengths in inches at the window edge: what a box typed in inches hands
// its calculation, how a switch of unit converts a box's text, and the
// captions and prompts that name the unit.
#include <QLabel>

#include "forms/controls.h"
#include "forms/geometry.h"
#include "forms/gui_fixture.h"
#include "forms/length_units.h"
#include "numeric/number_text.h"

namespace vantrelo {
namespace {

const LengthKind kWhole{1, LengthReading::Whole, LengthBase::Centimetre};
const LengthKind kLeading{1, LengthReading::Leading, LengthBase::Centimetre};
const LengthKind kMillimetres{1, LengthReading::Leading, LengthBase::Millimetre};
const LengthKind kArea{2, LengthReading::Leading, LengthBase::Centimetre};

QString Q(const char* text) { return QString::fromUtf8(text); }

TEST(LengthUnits, InchesReachTheCalculationAsTheSameMetricNumber) {
    struct Case {
        const char* inches;
        LengthKind kind;
        const char* metric;
    };
    const Case cases[] = {
        {"10", kWhole, "25.4"},
        {"3.5", kWhole, "8.89"},  // 3.5 × 2.54 is 8.890000000000001 in doubles
        {"0.0201", kWhole, "0.051054"},
        {" 2 ", kWhole, "5.08"},
        {"１２", kWhole, "30.48"},  // full-width digits, as a Chinese input method types them
        {"-1", kWhole, "-2.54"},    // the window refuses it in either unit
        {"0.0201", kMillimetres, "0.51054"},
        {"10", kArea, "64.516"},
        {"12abc", kLeading, "30.48"},  // the leading number, as the first windows read it
        // Nothing to convert: the text stays as the window would take it.
        {"", kWhole, ""},
        {"  ", kWhole, "  "},
        {"abc", kWhole, "abc"},
        {"12abc", kWhole, "12abc"},  // refused as a whole, refused still
        {"abc", kLeading, "abc"},    // reads as 0 in either unit
        {"0", kWhole, "0"},
        {"1e999", kWhole, "1e999"},
        // A number that overflows once converted overflows as it is read.
        {"1e308", kWhole, "1E+999"},
        {"-1e308", kLeading, "-1E+999"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(InchesToMetricText(Q(c.inches), c.kind), Q(c.metric)) << c.inches;
    }
    EXPECT_THROW(ReadNumber("1E+999"), CalcFault);
}

TEST(LengthUnits, AMetricNumberInInchesIsTheShortestThatComesBackToIt) {
    struct Case {
        const char* metric;
        LengthKind kind;
        const char* inches;
    };
    const Case cases[] = {
        {"25.4", kWhole, "10"},
        {"8.89", kWhole, "3.5"},
        {"10", kWhole, "3.93700787402"},
        {"50", kWhole, "19.68503937008"},
        {"0.001", kWhole, "0.000393700787402"},
        {"0.51054", kMillimetres, "0.0201"},
        {"64.516", kArea, "10"},
        {"12abc", kLeading, "4.7244094488"},  // the number the window reads, not the rest
        {"abc", kLeading, "abc"},
        {"12abc", kWhole, "12abc"},
        {"", kWhole, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(MetricToInchesText(Q(c.metric), c.kind), Q(c.inches)) << c.metric;
    }
    // There and back: the calculation reads the very number it read before.
    for (const char* metric : {"10", "50", "36.2", "0.5", "1234.5678", "100.000001", "0.0787", "3e-05", "254"}) {
        for (const LengthKind& kind : {kWhole, kMillimetres, kArea}) {
            const QString inches = MetricToInchesText(Q(metric), kind);
            EXPECT_EQ(ReadNumber(InchesToMetricText(inches, kind).toStdString()), ReadNumber(metric))
                << metric << " as " << inches.toStdString();
        }
    }
}

struct LengthControls {
    TextBox* Whole = nullptr;
    TextBox* Wire = nullptr;  // millimetres, the leading number
    TextBox* Diameter = nullptr;  // with a prompt that names the unit
    TextBox* Turns = nullptr;     // no length
    TextBox* Floor = nullptr;     // an initial text, in cm
    QLabel* Unit = nullptr;
};

class LengthForm : public FormOf<LengthControls> {
public:
    LengthForm() : FormOf(QStringLiteral("Lengths"), FrameStyle::SizeableTool, QSize(6000, 3000)) {}
    int changes = 0;

protected:
    void buildControls(LengthControls& c, QWidget* w) override {
        c.Whole = new TextBox(w, TwipRect(120, 120, 2000, 375));
        c.Whole->setLengthPower(1);
        c.Wire = new TextBox(w, TwipRect(120, 600, 2000, 375));
        c.Wire->setLengthPower(1, LengthReading::Leading, LengthBase::Millimetre);
        c.Diameter = new TextBox(w, TwipRect(120, 1080, 2000, 375));
        c.Diameter->setPrompt(VANTRELO_TR_TEXT("Form2", "输入直径(cm)"), VANTRELO_TR_TEXT("Form2", "输入直径(in)"));
        c.Diameter->setLengthPower(1, LengthReading::Leading);
        c.Turns = new TextBox(w, TwipRect(120, 1560, 2000, 375));
        c.Floor = new TextBox(w, TwipRect(120, 2040, 2000, 375), QStringLiteral("50"));
        c.Floor->setLengthPower(1);
        c.Unit = MakeLengthUnitLabel(w);
        for (TextBox* box : {c.Whole, c.Wire, c.Diameter, c.Turns, c.Floor}) box->onChange([this] { ++changes; });
    }
};

using LengthBoxTest = testing::GuiTest;

LengthControls& Boxes() { return Forms::get<LengthForm>().ui(); }

TEST_F(LengthBoxTest, InCentimetresTheCalculationReadsTheTextItself) {
    for (const char* text : {"10", " 3.5 ", "12abc", "abc", "", "1e999", "１２"}) {
        for (TextBox* box : {Boxes().Whole, Boxes().Wire, Boxes().Turns}) {
            box->setText(Q(text));
            EXPECT_EQ(box->calcText(), box->sourceText()) << text;
        }
    }
    EXPECT_EQ(Boxes().Diameter->calcText(), "输入直径(cm)");
    EXPECT_EQ(Boxes().Floor->text(), "50");
}

TEST_F(LengthBoxTest, InInchesLengthBoxesHandOnMetricAndTheRestStays) {
    Boxes();
    UseLengthUnit(LengthUnit::Inch);
    Boxes().Whole->setText(QStringLiteral("10"));
    Boxes().Wire->setText(QStringLiteral("0.0201"));
    Boxes().Turns->setText(QStringLiteral("10"));
    EXPECT_EQ(Boxes().Whole->calcText(), "25.4");
    EXPECT_EQ(Boxes().Wire->calcText(), "0.51054");
    EXPECT_EQ(Boxes().Turns->calcText(), "10");
    // The prompt names inches, and is the prompt to the calculation still.
    EXPECT_EQ(Boxes().Diameter->text(), "输入直径(in)");
    EXPECT_TRUE(Boxes().Diameter->showsPrompt());
    EXPECT_EQ(Boxes().Diameter->sourceText(), "输入直径(cm)");
    EXPECT_EQ(Boxes().Diameter->calcText(), "输入直径(cm)");
    EXPECT_EQ(Boxes().Unit->text(), "in");
}

TEST_F(LengthBoxTest, ASwitchConvertsTheLengthsWithoutAChangeEventAndBackAgain) {
    Boxes().Whole->setText(QStringLiteral("10"));
    Boxes().Wire->setText(QStringLiteral("0.5mm"));
    Boxes().Turns->setText(QStringLiteral("1000"));
    int told = 0;
    SetChangeListener([&told] { ++told; });
    auto& form = Forms::get<LengthForm>();
    form.changes = 0;

    SwitchLengthUnit(LengthUnit::Inch);
    EXPECT_EQ(Boxes().Whole->text(), "3.93700787402");
    EXPECT_EQ(Boxes().Wire->text(), "0.01968503937008");
    EXPECT_EQ(Boxes().Turns->text(), "1000");
    EXPECT_EQ(Boxes().Floor->text(), "19.68503937008");
    EXPECT_EQ(Boxes().Diameter->text(), "输入直径(in)");
    EXPECT_EQ(Boxes().Unit->text(), "in");
    // The calculation reads the same lengths as before the switch.
    EXPECT_EQ(Boxes().Whole->calcText(), "10");
    EXPECT_EQ(Boxes().Wire->calcText(), "0.5");
    EXPECT_EQ(Boxes().Floor->calcText(), "50");
    EXPECT_EQ(form.changes, 0);
    EXPECT_EQ(told, 1);  // the design changed: its texts are in another unit

    SwitchLengthUnit(LengthUnit::Centimetre);
    EXPECT_EQ(Boxes().Whole->text(), "10");
    EXPECT_EQ(Boxes().Wire->text(), "0.5");  // the number the window read; the rest meant nothing
    EXPECT_EQ(Boxes().Floor->text(), "50");
    EXPECT_EQ(Boxes().Diameter->text(), "输入直径(cm)");
    EXPECT_EQ(Boxes().Unit->text(), "cm");
    EXPECT_EQ(form.changes, 0);
    SetChangeListener(nullptr);
}

TEST_F(LengthBoxTest, AWindowLoadedInInchesShowsItsInitialLengthsInInches) {
    UseLengthUnit(LengthUnit::Inch);
    EXPECT_EQ(Boxes().Floor->text(), "19.68503937008");
    EXPECT_EQ(Boxes().Floor->calcText(), "50");
    EXPECT_EQ(Boxes().Diameter->text(), "输入直径(in)");
    // Opening a design in another unit converts nothing: its texts are in it.
    Boxes().Whole->setText(QStringLiteral("10"));
    UseLengthUnit(LengthUnit::Centimetre);
    EXPECT_EQ(Boxes().Whole->text(), "10");
    EXPECT_EQ(Boxes().Diameter->text(), "输入直径(cm)");
}

TEST(LengthUnits, SymbolsAndCodes) {
    UseLengthUnit(LengthUnit::Centimetre);
    EXPECT_EQ(LengthUnitSymbol(), "cm");
    EXPECT_EQ(LengthUnitSymbol(2), "cm²");
    EXPECT_EQ(CmInUnit(5.08), 5.08);
    EXPECT_TRUE(InchConversionNote().isEmpty());
    UseLengthUnit(LengthUnit::Inch);
    EXPECT_EQ(LengthUnitSymbol(), "in");
    EXPECT_EQ(LengthUnitSymbol(2), "in²");
    EXPECT_DOUBLE_EQ(CmInUnit(5.08), 2.0);
    EXPECT_DOUBLE_EQ(CmInUnit(6.4516, 2), 1.0);
    EXPECT_FALSE(InchConversionNote().isEmpty());
    UseLengthUnit(LengthUnit::Centimetre);
    LengthUnit unit = LengthUnit::Centimetre;
    EXPECT_TRUE(LengthUnitFromCode(QStringLiteral("inch"), &unit));
    EXPECT_EQ(unit, LengthUnit::Inch);
    EXPECT_EQ(LengthUnitCode(unit), "inch");
    EXPECT_FALSE(LengthUnitFromCode(QStringLiteral("in"), &unit));
}

}  // namespace
}  // namespace vantrelo
