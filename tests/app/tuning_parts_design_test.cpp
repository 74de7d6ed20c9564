// A cone in a room with its leads and a measured frequency, through design
// files and the report: saved and opened again as it was, an older file
// without any of it opens as before, and the report prints the inputs and
// the window's figures, the model's beside the measured ones.

#include <QStackedWidget>
#include <QTabWidget>

#include "app/design_report.h"
#include "app/design_windows.h"
#include "design_fixture.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

// Helpers shared by these tests: Tuning() reaches the window, TypeConeInARoom() fills it,
// Figures() snapshots what it shows, and Row() looks up a report row, so that each test can
// compare a window or report before and after a save.
class TuningPartsDesignTest : public testing::DesignTest {
protected:
    static TuningWindow& Tuning() { return Forms::get<TuningWindow>(); }
    // The tuning window typed in: the issue's coil on a 30-degree cone, its
    // leads, a room 3 m x 3 m under a 2.5 m ceiling, the secondary measured
    // bare at 95 % of the model's frequency.
    static void TypeConeInARoom() {
        TuningWindow& tuning = Tuning();
        // The window must be opened before its ui() boxes are typed into.
        tuning.open();
        auto& u = tuning.ui();
        // Option 2 of both groups; the first test checks that PrimaryKind 2 and its page index 2
        // come back after a save.
        Click(u.TopKind.button(2));
        Click(u.PrimaryKind.button(2));
        const std::pair<TextBox*, const char*> boxes[] = {
            {u.SecDiameter, "10"},  {u.SecHeight, "36.2"},   {u.SecTurns, "1000"},    {u.ToroidOuter, "30"},
            {u.ToroidTube, "7.5"},  {u.ConInner, "16.2"},    {u.ConTurns, "12"},      {u.ConWire, "0.6"},
            {u.ConGap, "0.6"},      {u.ConAngle, "30"},      {u.BankPf, "20000"},     {u.LeadLength, "76.2"},
            {u.LeadDiameter, "0.508"}, {u.RoomWidth, "300"}, {u.RoomLength, "300"},   {u.RoomHeight, "250"}};
        // Each box is typed as a user would, so every change runs the window's own handling in the
        // listed order.
        for (const auto& [box, text] : boxes) Type(box, QString::fromUtf8(text));
        Click(u.MeasuredKind.button(0));
        // Read only after every box is typed, since the bare frequency depends on all of them; it
        // is dereferenced unchecked, so the model must have produced it.
        const double bare = *tuning.results().bareKHz;
        // The measurement is 95 % of the model's figure: a model of 200 kHz gives 190 typed, which
        // makes the model's error against the measurement non-zero.
        Type(u.MeasuredKHz, QString::fromStdString(FormatFigure(0.95 * bare, 5)));
        // These ASSERTs end only this helper on failure; the calling test still runs, but gtest
        // already records the test as failed.
        ASSERT_TRUE(tuning.results().faults.empty());
        ASSERT_TRUE(tuning.results().measuredLoadedKHz && tuning.results().leadUh && tuning.results().roomPercent);
    }
    // Every figure of the window, as shown.
    static std::map<QString, QString> Figures() {
        std::map<QString, QString> shown;
        // Only read-only line edits are collected, the window's results rather than its inputs,
        // keyed by object name.
        for (QLineEdit* field : Tuning().window()->findChildren<QLineEdit*>()) {
            if (field->isReadOnly()) shown[field->objectName()] = field->text();
        }
        // RoomEffect is added by name so that its text is compared as well.
        shown[QStringLiteral("RoomEffect")] = Tuning().ui().RoomEffect->text();
        return shown;
    }
    // Returns the first row under that heading with that label, or null when there is none; the
    // pointer is into `report`, which must outlive it.
    static const ReportRow* Row(const Report& report, const char* heading, const QString& label) {
        for (const ReportGroup& group : report.groups) {
            if (group.heading != QString::fromUtf8(heading)) continue;
            for (const ReportRow& row : group.rows) {
                if (row.label == label) return &row;
            }
        }
        return nullptr;
    }
};

TEST_F(TuningPartsDesignTest, ADesignKeepsTheConeTheLeadsTheRoomAndTheMeasurement) {
    TypeConeInARoom();
    const std::map<QString, QString> figures = Figures();
    // Both snapshots are taken before saving, so that what the reopened file gives can be compared
    // with them.
    const std::map<QString, QString> following = Tuning().following();
    ASSERT_TRUE(saveAs(QStringLiteral("cone.vantrelo")));
    // The scripted answer lets newDesign() drop the unsaved design without a prompt stopping the
    // test.
    dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
    session().newDesign();
    // An empty room box proves newDesign() cleared the window, so whatever matches after opening
    // came from the file.
    EXPECT_TRUE(Tuning().ui().RoomWidth->text().isEmpty());
    ASSERT_TRUE(session().openFile(path(QStringLiteral("cone.vantrelo"))));
    EXPECT_TRUE(dialogs.problems.empty());
    EXPECT_TRUE(dialogs.notices.empty());
    auto& u = Tuning().ui();
    EXPECT_EQ(u.PrimaryKind.selected(), 2);
    EXPECT_EQ(u.PrimaryPages->currentIndex(), 2);
    EXPECT_EQ(u.MeasuredKind.selected(), 0);
    EXPECT_EQ(u.ConAngle->text(), "30");
    EXPECT_EQ(u.LeadDiameter->text(), "0.508");
    EXPECT_EQ(u.RoomHeight->text(), "250");
    // The whole map must match: a figure missing, added or changed after the round trip fails
    // here.
    EXPECT_EQ(Figures(), figures);
    EXPECT_EQ(Tuning().following(), following);
}

// A fault two boxes make together is put on the box changed last, when the
// design is opened again as before it was saved: the report says the same.
TEST_F(TuningPartsDesignTest, ARefusalStaysOnTheBoxChangedLast) {
    TypeConeInARoom();
    auto& u = Tuning().ui();
    // Page 0 of Extras holds the strike ring's boxes.
    u.Extras->setCurrentIndex(0);
    Type(u.StrikeTube, QStringLiteral("2"));
    Type(u.StrikeHeight, QStringLiteral("80"));
    // Diameter is typed after tube and height, so the clash between height and diameter is
    // reported on the diameter, the box changed last.
    Type(u.StrikeDiameter, QStringLiteral("10"));  // through the winding
    ASSERT_FALSE(u.StrikeDiameter->fault().isEmpty());
    ASSERT_TRUE(u.StrikeHeight->fault().isEmpty());
    // The report is made before saving, so that it can be compared with the one made from the
    // reopened design.
    const Report before = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    ASSERT_TRUE(saveAs(QStringLiteral("refused.vantrelo")));
    dialogs.answer = testing::ScriptedDialogs::Answer::Discard;
    session().newDesign();
    ASSERT_TRUE(session().openFile(path(QStringLiteral("refused.vantrelo"))));
    EXPECT_FALSE(Tuning().ui().StrikeDiameter->fault().isEmpty());
    EXPECT_TRUE(Tuning().ui().StrikeHeight->fault().isEmpty());
    const Report after = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    ASSERT_EQ(before.groups.back().heading, "调谐建议");
    // The last group's first row carries the refusal; its label must name the same box before and
    // after.
    EXPECT_EQ(after.groups.back().rows.front().label, before.groups.back().rows.front().label);
    EXPECT_TRUE(after.groups.back().rows.front().label.startsWith(QStringLiteral("防击环外径：")));
}

// A file from before the cone: its tuning window opens as it did, with no
// word about the boxes it could not have had.
TEST_F(TuningPartsDesignTest, AnOlderFileOpensAsBefore) {
    // A version 2 file whose tuning texts hold none of the cone, lead, room or measurement boxes.
    Write(path(QStringLiteral("old.vantrelo")), R"({
        "format": "vantrelo-design", "version": 2,
        "windows": {
            "TuningWindow": {"loaded": true,
                "texts": {"SecDiameter": "10", "SecHeight": "36.2", "SecTurns": "1000", "SecBase": "0",
                          "FloorHeight": "50", "SphereDiameter": "", "ToroidOuter": "30", "ToroidTube": "7.5",
                          "ToroidWanted": "", "TopCentre": "", "StrikeDiameter": "", "StrikeTube": "",
                          "StrikeHeight": "", "SolDiameter": "", "SolTurns": "", "SolPitch": "",
                          "SpiInner": "15", "SpiTurns": "12", "SpiWire": "0.6", "SpiGap": "0.6",
                          "PrimaryTap": "", "BankPf": "28571", "SparkLength": ""},
                "choices": {"TopKind": 2, "PrimaryKind": 1}, "enabled": {}, "shown": {}, "carried": {}}
        }})");
    ASSERT_TRUE(session().openFile(path(QStringLiteral("old.vantrelo"))));
    EXPECT_TRUE(dialogs.problems.empty());
    // The first notice is printed, so that a failure shows what the program complained about.
    EXPECT_TRUE(dialogs.notices.empty()) << (dialogs.notices.empty() ? "" : dialogs.notices[0].toStdString());
    auto& u = Tuning().ui();
    EXPECT_EQ(u.PrimaryKind.selected(), 1);
    EXPECT_EQ(u.MeasuredKind.selected(), 0);
    // Boxes the older file could not hold must open empty rather than with any default.
    for (TextBox* box : {u.ConInner, u.ConAngle, u.LeadLength, u.LeadDiameter, u.RoomWidth, u.RoomHeight,
                         u.MeasuredKHz}) {
        EXPECT_TRUE(box->text().isEmpty()) << box->objectName().toStdString();
    }
    const TuningResults& r = Tuning().results();
    EXPECT_TRUE(r.faults.empty());
    // None of the figures that need those boxes may be worked out.
    EXPECT_FALSE(r.leadUh || r.roomPercent || r.modelErrorPercent);
    EXPECT_FALSE(r.fieldCoil->room);
    // The rest of the tuning still works: the turns needed are shown.
    EXPECT_FALSE(u.ResTurns->text().isEmpty());
}

TEST_F(TuningPartsDesignTest, TheReportPrintsThemAndBothTheModelAndTheMeasurement) {
    TypeConeInARoom();
    auto& u = Tuning().ui();
    const Report report = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    struct Expect {
        const char* heading;
        QString label;
        QString value;
        const char* unit;
    };
    // Each row the report must print, with its group heading, label, expected value and unit; the
    // results take their values from the window's boxes, so the report must print them exactly as
    // shown.
    const Expect expected[] = {
        {"调谐检查：输入", "初级", "锥形", ""},
        {"调谐检查：输入", "第一匝直径", "16.2", "cm"},
        {"调谐检查：输入", "倾角（高出水平面）", "30", "°"},
        {"调谐检查：输入", "引线总长", "76.2", "cm"},
        {"调谐检查：输入", "引线导线直径", "0.508", "cm"},
        {"调谐检查：输入", "房间宽", "300", "cm"},
        {"调谐检查：输入", "天花板高", "250", "cm"},
        {"调谐检查：输入", "实测次级频率（不带顶端）", u.MeasuredKHz->text(), "kHz"},
        {"调谐检查：结果", "次级频率（带顶端）", u.ResLoaded->text(), "kHz"},
        {"调谐检查：结果", "次级频率（按实测修正，带顶端）", u.ResMeasuredLoaded->text(), "kHz"},
        {"调谐检查：结果", "模型误差（比实测）", u.ResModelError->text(), "%"},
        {"调谐检查：结果", "次级等效电容（原位）", u.ResEquivalent->text(), "pF"},
        {"调谐检查：结果", "引线电感", u.ResLead->text(), "µH"},
        {"调谐检查：结果", "初级电感 Lp（线圈，到抽头）", u.ResLp->text(), "µH"},
        {"调谐检查：结果", "调谐所需初级匝数", u.ResTurns->text(), "匝"},
        {"调谐检查：结果", "房间对次级频率的影响", QString::fromStdString(TuningFigureDigits(
                                                     Tuning().results(), TuningFigure::RoomEffect)), "%"},
    };
    for (const Expect& e : expected) {
        const ReportRow* row = Row(report, e.heading, e.label);
        // A missing row stops the loop here, before it is dereferenced below.
        ASSERT_NE(row, nullptr) << e.heading << " / " << e.label.toStdString();
        EXPECT_FALSE(row->value.isEmpty()) << e.label.toStdString();
        EXPECT_EQ(row->value, e.value) << e.label.toStdString();
        EXPECT_EQ(row->unit, QString::fromUtf8(e.unit)) << e.label.toStdString();
    }
    // The room effect's text must quote the frequency over open ground that the report prints.
    EXPECT_TRUE(u.RoomEffect->text().contains(Row(report, "调谐检查：结果", "次级频率（空旷地面上）")->value));
    // The in-place capacitance's method must say it rests on the measurement.
    EXPECT_TRUE(Row(report, "调谐检查：结果", "次级等效电容（原位）")->method.contains(QStringLiteral("实测")));
    // Without them the report has none of their rows.
    for (TextBox* box : {u.LeadLength, u.LeadDiameter, u.RoomWidth, u.RoomLength, u.RoomHeight, u.MeasuredKHz}) {
        // Erasing the lead, room and measured boxes should remove every row that depends on them.
        Erase(box);
    }
    const Report plain = MakeReport(CaptureDesign(), QStringLiteral("x"), QDate(2024, 5, 1));
    // Each label is checked absent under both headings, since any of them could have stayed in
    // either group.
    for (const char* label : {"引线总长", "房间宽", "引线电感", "模型误差（比实测）", "房间对次级频率的影响"}) {
        EXPECT_EQ(Row(plain, "调谐检查：输入", QString::fromUtf8(label)), nullptr) << label;
        EXPECT_EQ(Row(plain, "调谐检查：结果", QString::fromUtf8(label)), nullptr) << label;
    }
}

}  // namespace
}  // namespace vantrelo
