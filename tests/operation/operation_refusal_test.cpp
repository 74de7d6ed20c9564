// The operation window's refusals as a user meets them: a box typed, or two
// in an order, the box framed, what the notes and the box's tooltip say in
// both languages, and no figure left from the refused box or out of range.
#include <QLabel>
#include <QLineEdit>

#include "forms/refusal_table.h"
#include "operation/operation_window.h"

namespace vantrelo {
namespace {

using Box = TextBox* OperationControls::*;
using Figure = QLineEdit* OperationControls::*;
using testing::Retype;

class OperationRefusalTest : public testing::GuiTest {
protected:
    void TearDown() override {
        GuiTest::TearDown();
        InstallTranslations(Language::Chinese);
    }
    static OperationWindow& Operation() { return Forms::get<OperationWindow>(); }
    static OperationControls& O() { return Operation().ui(); }
    // A 12 kV, 30 mA supply; a 20 nF bank of 3 x 2 of 30 nF, 10 kV each;
    // 20 uH, 20 mH with 20 pF in place, k 0.105: in tune, nothing to note.
    static void TypeSample() {
        Operation().show();
        using U = OperationControls;
        const std::pair<Box, const char*> boxes[] = {
            {&U::SupplyVolts, "12000"}, {&U::SupplyMilliamps, "30"}, {&U::BankPf, "20000"},
            {&U::SeriesCount, "3"},     {&U::ParallelCount, "2"},    {&U::UnitPf, "30000"},
            {&U::UnitRating, "10000"},  {&U::PrimaryUh, "20"},       {&U::SecondaryUh, "20000"},
            {&U::SecondaryPf, "20"},    {&U::Coupling, "0.105"}};
        for (const auto& [box, text] : boxes) Retype(O().*box, text);
    }
    static QStringList NoteLines() { return O().Notes->text().split(u'\n'); }
};

TEST_F(OperationRefusalTest, ARefusedBoxIsFramedAndNamedWithWhy) {
    using U = OperationControls;
    const std::vector<Figure> fromSupply = {&U::ResResonant, &U::ResRatio, &U::ResLarger,  &U::ResFiring,
                                            &U::ResEnergy,   &U::ResPower, &U::ResSupplyVA, &U::ResPeakKV,
                                            &U::ResSpark,    &U::ResUnitVolts};
    const char* tooLarge = "电源电压：数太大了：由它算出的结果超出了能显示的范围。";
    const char* tooLargeEnglish = "Supply voltage: Too large: the figures worked out from it are beyond what can be shown.";
    const testing::RefusalCase<OperationControls> cases[] = {
        {"supply 1e308", {{&U::SupplyVolts, "1e308"}}, &U::SupplyVolts, tooLarge, tooLargeEnglish, fromSupply},
        {"supply 1e308, then the bank", {{&U::SupplyVolts, "1e308"}, {&U::BankPf, "12500"}}, &U::SupplyVolts,
         tooLarge, tooLargeEnglish, fromSupply},
        {"supply 1e300", {{&U::SupplyVolts, "1e300"}}, &U::SupplyVolts, tooLarge, tooLargeEnglish, fromSupply},
        {"bank 1e-300", {{&U::BankPf, "1e-300"}}, &U::BankPf, "电容组：数太小了：由它算出的结果超出了能显示的范围。",
         "Bank: Too small: the figures worked out from it are beyond what can be shown.",
         {&U::ResRatio, &U::ResEnergy, &U::ResSurge, &U::ResPrimaryKHz, &U::ResPeakKV}},
        {"series count 0", {{&U::SeriesCount, "0"}}, &U::SeriesCount, "串联个数：必须是 1 或更大的整数。",
         "Caps in series: Must be a whole number, 1 or more.", {&U::ResUnitVolts, &U::ResUnitPeak}},
        {"series count no number", {{&U::SeriesCount, "abc"}}, &U::SeriesCount, "串联个数：请输入数字。",
         "Caps in series: Please enter a number.", {&U::ResUnitVolts}},
        {"an overdamped primary", {{&U::PrimaryOhms, "80"}}, &U::PrimaryOhms,
         "初级电阻：初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。",
         "Primary resistance: The primary resistance reaches 2√(Lp/Cp): the primary is overdamped and does not ring.",
         {&U::ResPeakKV, &U::ResNotch}},
        {"overdamped by a tiny Lp typed after", {{&U::PrimaryOhms, "5"}, {&U::PrimaryUh, "0.001"}}, &U::PrimaryUh,
         "初级电感：初级电阻达到了 2√(Lp/Cp)：初级过阻尼，不会振荡。",
         "Primary inductance: The primary resistance reaches 2√(Lp/Cp): the primary is overdamped and does not ring.",
         {&U::ResSurge, &U::ResPrimaryKHz, &U::ResPeakKV}},
        {"k past 1", {{&U::Coupling, "1.2"}}, &U::Coupling, "耦合系数：必须不小于 0、小于 1。",
         "Coupling: Must be at least 0 and below 1.", {&U::ResPeakKV, &U::ResIdeal}},
    };
    for (const auto& c : cases) {
        Forms::reset();
        TypeSample();
        testing::CheckRefusal<OperationInput, kOperationInputCount>(Operation(), c, &OperationControls::Notes);
    }
    EXPECT_TRUE(recorder.faults.empty());
}

// The notes say what a spark length beside a quiet top assumes, and when
// the bang is that of a detuned coil.
TEST_F(OperationRefusalTest, NotesMatchTheFigures) {
    TypeSample();
    auto& u = O();
    EXPECT_EQ(NoteLines().front(), QStringLiteral("没有要提醒的。每个数字的来历见鼠标停在它上面时的提示。"));
    Retype(u.BreakoutKV, "1000");
    ASSERT_EQ(u.VerdictBreakout->text(), "不放电");
    EXPECT_EQ(NoteLines(), QStringList{QStringLiteral("峰值只有起晕电压的 %1 倍，光滑的顶端电极不会放电："
                                                      "火花长度 %2 cm 是假定火花能从顶端放出时的估计。"
                                                      "在顶端电极上加一个放电尖端，火花就会从那里放出。")
                                           .arg(u.ResBreakout->text(), u.ResSpark->text())});
    Retype(u.BreakoutKV, "");
    Retype(u.PrimaryUh, "40");  // fp 29 % below fs
    EXPECT_EQ(NoteLines(), QStringList{QStringLiteral("初级 %1 kHz 比次级 %2 kHz 低 29%（超过 5%）："
                                                  "凹口、峰值和火花说的是一个没调谐的线圈。先在调谐检查里把抽头调到次级的频率。")
                                       .arg(u.ResPrimaryKHz->text(), u.ResSecondaryKHz->text())});
    InstallTranslations(Language::English);
    EXPECT_TRUE(NoteLines().front().contains(QStringLiteral("29% below the secondary"))) << NoteLines().front().toStdString();
}

}  // namespace
}  // namespace vantrelo
