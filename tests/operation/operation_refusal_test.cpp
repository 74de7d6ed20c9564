// The operation window's refusals as a user meets them: a box typed, or two
// in an order, the box framed, what the notes and the box's tooltip say in
// both languages, and no figure left from the refused box or out of range.
#include <QLabel>
#include <QLineEdit>

#include "forms/refusal_table.h"
#include "operation_window_fixture.h"

namespace vantrelo::testing {
namespace {

using Box = TextBox* OperationControls::*;
using F = OperationFigure;

class OperationRefusalTest : public OperationWindowTest {
protected:
    void TearDown() override {
        OperationWindowTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    static QStringList NoteLines() { return O().Notes->text().split(u'\n'); }
};

// A case, and the figures worked out from the box it refuses.
struct Refusal {
    RefusalCase<OperationControls> shown;
    std::vector<F> gone;
};

TEST_F(OperationRefusalTest, ARefusedBoxIsFramedAndNamedWithWhy) {
    using U = OperationControls;
    const std::vector<F> fromSupply = {F::Resonant, F::Ratio,     F::Larger,      F::Firing,
                                       F::Energy,   F::Power,     F::SupplyVA,    F::PeakKV,
                                       F::Spark,    F::UnitVolts, F::SupplyWatts, F::SafetySetting};
    const char* tooLarge = "电源电压：数太大了：由它算出的结果超出了能显示的范围。";
    const char* tooLargeEnglish =
        "Supply voltage: Too large: the figures worked out from it are beyond what can be shown.";
    const Refusal cases[] = {
        {{"supply 1e308",
          {{&U::SupplyVolts, "1e308"}},
          &U::SupplyVolts,
          tooLarge,
          tooLargeEnglish,
          {}},
         fromSupply},
        {{"supply 1e308, then the bank",
          {{&U::SupplyVolts, "1e308"}, {&U::BankPf, "12500"}},
          &U::SupplyVolts,
          tooLarge,
          tooLargeEnglish,
          {}},
         fromSupply},
        {{"bank 1e-300",
          {{&U::BankPf, "1e-300"}},
          &U::BankPf,
          "电容组：数太小了：由它算出的结果超出了能显示的范围。",
          "Bank: Too small: the figures worked out from it are beyond what can be shown.",
          {}},
         {F::Ratio, F::Energy, F::Surge, F::PrimaryKHz, F::PeakKV}},
        {{"series count 0",
          {{&U::SeriesCount, "0"}},
          &U::SeriesCount,
          "串联个数：必须是 1 或更大的整数。",
          "Caps in series: Must be a whole number, 1 or more.",
          {}},
         {F::UnitVolts, F::UnitPeak}},
        {{"series count no number",
          {{&U::SeriesCount, "abc"}},
          &U::SeriesCount,
          "串联个数：请输入数字。",
          "Caps in series: Please enter a number.",
          {}},
         {F::UnitVolts}},
        {{"an overdamped primary",
          {{&U::PrimaryOhms, "80"}},
          &U::PrimaryOhms,
          "初级电阻：初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。",
          "Primary resistance: The primary resistance reaches 2√(Lp/Cp): the primary is overdamped "
          "and does not ring.",
          {}},
         {F::PeakKV, F::Notch, F::PrimaryOhms, F::QuenchShare}},
        {{"overdamped by a tiny Lp typed after",
          {{&U::PrimaryOhms, "5"}, {&U::PrimaryUh, "0.001"}},
          &U::PrimaryUh,
          "初级电感：初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。",
          "Primary inductance: The primary resistance reaches 2√(Lp/Cp): the primary is overdamped "
          "and does not ring.",
          {}},
         {F::Surge, F::PrimaryKHz, F::PeakKV}},
        {{"k past 1",
          {{&U::Coupling, "1.2"}},
          &U::Coupling,
          "耦合系数：必须不小于 0、小于 1。",
          "Coupling: Must be at least 0 and below 1.",
          {}},
         {F::PeakKV, F::Ideal}},
        {{"a supply Q of 0",
          {{&U::SupplyQ, "0"}},
          &U::SupplyQ,
          "电源 Q：必须大于 0。",
          "Supply Q: Must be above 0.",
          {}},
         {F::Firing, F::Breaks, F::ResonantRise, F::SafetySetting}},
        {{"a lead shorter than ten diameters",
          {{&U::LeadLength, "3"}, {&U::LeadDiameter, "0.5"}},
          &U::LeadDiameter,
          "引线直径：引线必须至少是导体直径的十倍长。",
          "Lead diameter: A lead must be at least ten times as long as its conductor is thick.",
          {}},
         {F::LeadUh, F::PrimaryKHz, F::Surge, F::PeakKV}},
        {{"a wall past the tube's radius",
          {{&U::ConductorLength, "900"},
           {&U::ConductorDiameter, "0.5"},
           {&U::ConductorWall, "0.3"}},
          &U::ConductorWall,
          "管壁厚度：管壁不能超过外径的一半。",
          "Tube wall: The wall cannot be more than half the outer diameter.",
          {}},
         {F::ConductorAc, F::PrimaryOhms, F::PeakKV}},
        {{"a spacing of no number",
          {{&U::FiringVolts, ""}, {&U::GapSpacing, "0,2"}},
          &U::GapSpacing,
          "每段间隙：请输入数字。",
          "Gap spacing: Please enter a number.",
          {}},
         {F::GapVolts, F::Firing, F::Breaks}},
    };
    for (const auto& c : cases) {
        Forms::reset();
        Operation().show();
        TypeLtr();
        CheckRefusal<OperationInput, kOperationInputCount>(Operation(), c.shown,
                                                           &OperationControls::Notes);
        for (F figure : c.gone)
            EXPECT_EQ(Shown(figure), "") << c.shown.what << ' ' << static_cast<int>(figure);
    }
    EXPECT_TRUE(recorder.faults.empty());
}

// The notes say what a spark length beside a quiet top assumes, and when
// the bang is that of a detuned coil.
TEST_F(OperationRefusalTest, NotesMatchTheFigures) {
    Operation().show();
    TypeLtr();
    Retype(OperationInput::BreakoutKV, "5000");
    ASSERT_EQ(Operation().verdict(F::Breakout)->text(), "不放电");
    EXPECT_TRUE(
        NoteLines().contains(QStringLiteral("峰值只有起晕电压的 %1 倍，光滑的顶端电极不会放电："
                                            "火花长度 %2 cm 是假定火花能从顶端放出时的估计。"
                                            "在顶端电极上加一个放电尖端，火花就会从那里放出。")
                                 .arg(Shown(F::Breakout), Shown(F::Spark))))
        << O().Notes->text().toStdString();
    Retype(OperationInput::BreakoutKV, "");
    Retype(OperationInput::PrimaryUh, "47.12");  // fp 29 % below fs
    EXPECT_TRUE(NoteLines().contains(
        QStringLiteral(
            "初级 %1 kHz 比次级 %2 kHz 低 29%（超过 5%）："
            "凹口、峰值和火花说的是一个没调谐的线圈。先在调谐检查里把抽头调到次级的频率。")
            .arg(Shown(F::PrimaryKHz), Shown(F::SecondaryKHz))))
        << O().Notes->text().toStdString();
    InstallTranslations(Language::English);
    EXPECT_TRUE(O().Notes->text().contains(QStringLiteral("29% below the secondary")))
        << O().Notes->text().toStdString();
}

}  // namespace
}  // namespace vantrelo::testing
