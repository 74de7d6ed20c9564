/*
 * Builds the printable report from a saved design alone, with one group of rows per window. Each
 * group function asks the builder for its window and adds nothing when it gets none. The rows it
 * lists follow the options chosen in that window. MakeReport runs the groups in a fixed order on
 * one Builder. It then moves the report out, so the tuning and operation results come after every
 * input group.
 */
#include "app/design_report.h"

#include "app/report_builder.h"
#include "forms/controls.h"
#include "secondary/secondary_coil.h"
#include "secondary/top_load.h"

namespace vantrelo {
namespace report {
namespace {

// The secondary coil window always gets diameter, turns and height, the wire choice among eight
// labelled options and the estimated inductance, followed by the solenoid picture.
void SecondaryGroup(Builder& b) {
    const WindowDesign* w = b.window("Form1");
    if (!w) return;
    std::vector<ReportRow> rows = {
        Builder::Row(*w, {"DD", Texts::tr("次级直径 D"), b.length()}),
        Builder::Row(*w, {"NN", Texts::tr("绕的匝数"), Texts::tr("匝")}),
        Builder::Row(*w, {"HH", Texts::tr("绕的高度 H"), b.length()}),
        Builder::Choice(*w, "Option1", Texts::tr("漆包线规格"),
                        {{0, Texts::tr("标称0.1mm")},
                         {1, Texts::tr("标称0.13mm")},
                         {2, Texts::tr("标称0.27mm")},
                         {3, Texts::tr("标称0.29mm")},
                         {4, Texts::tr("标称0.31mm")},
                         {5, Texts::tr("标称0.4mm")},
                         {6, Texts::tr("标称0.5mm")},
                         {7, Texts::tr("自定义")}}),
    };
    // The custom wire diameter is listed only for option 7. It is in millimetres in a centimetre
    // design, but in the design's length unit in an inch design.
    if (Builder::Chosen(*w, "Option1") == 7) {
        rows.push_back(
            Builder::Row(*w, {"WW", Texts::tr("自定义漆包线外径"), b.inches() ? b.length() : QStringLiteral("mm"),
                                  FromUtf8(kWirePrompt)}));
    }
    rows.push_back(Builder::Result(*w, {"Text1",
                                        Texts::tr("估计电感量 Ls"),
                                        "µH",
                                        {},
                                        Texts::tr("Wheeler 公式，即交给 T1 的值")}));
    b.group(Texts::tr("次级线圈"), std::move(rows));
    b.picture(":/solenoid.svg", Texts::tr("次级线圈（单层螺线管）"));
}

void TopLoadGroup(Builder& b) {
    const WindowDesign* w = b.window("Form2");
    if (!w) return;
    std::vector<ReportRow> rows = {
        Builder::Choice(*w, "Option1", Texts::tr("顶端形状"),
                        {{0, Texts::tr("金属球体")}, {1, Texts::tr("直接输入表面积")}})};
    // Only the chosen shape's input is listed. A value of 0 gives the diameter, and 1 gives the
    // area in squared length units through b.length(2). Any other value, such as -1 for none,
    // lists neither, yet the result row still follows with the sphere wording.
    const int shape = Builder::Chosen(*w, "Option1");
    if (shape == 0)
        rows.push_back(
            Builder::Row(*w, {"Text1", Texts::tr("球体直径"), b.length(), FromUtf8(kDiameterPrompt)}));
    if (shape == 1)
        rows.push_back(
            Builder::Row(*w, {"Text2", Texts::tr("表面积"), b.length(2), FromUtf8(kAreaPrompt)}));
    // The window's formula for a sphere of diameter D (cm).
    const QString method = shape == 1 ? Texts::tr("等面积球体，顶端电极窗口的近似公式 5×D×1.01÷9")
                                      : Texts::tr("顶端电极窗口的近似公式 5×D×1.01÷9");
    rows.push_back(Builder::Result(*w, {"Text3", Texts::tr("顶端电容 Cs"), "pF", {}, method}));
    b.group(Texts::tr("顶端电极"), std::move(rows));
}

// The two primary windows are independent. A design holding both Form8 and Form9 gets both groups
// and both pictures, and one holding neither gets nothing here.
void PrimaryGroups(Builder& b) {
    if (const WindowDesign* w = b.window("Form8")) {
        b.group(Texts::tr("初级线圈（螺线管式）"),
                {
                    Builder::Row(*w, {"DD", Texts::tr("螺线管直径 D"), b.length()}),
                    Builder::Row(*w, {"NN", Texts::tr("匝数 N"), Texts::tr("匝")}),
                    Builder::Row(*w, {"WW", Texts::tr("匝间距 + 线径 (W+S)"), b.length()}),
                    Builder::Result(*w, {"Text1",
                                         Texts::tr("估计电感量 Lp"),
                                         "µH",
                                         {},
                                         Texts::tr("Wheeler 螺线管公式（英寸），全部匝数")}),
                });
        b.picture(":/solenoid_primary.svg", Texts::tr("初级线圈（螺线管式）"));
    }
    if (const WindowDesign* w = b.window("Form9")) {
        b.group(Texts::tr("初级线圈（蚊香式）"),
                {
                    Builder::Row(*w, {"Text1", Texts::tr("匝数"), Texts::tr("匝")}),
                    Builder::Row(*w, {"Text2", Texts::tr("匝间距"), b.length()}),
                    Builder::Row(*w, {"Text3", Texts::tr("线径"), b.length()}),
                    Builder::Row(*w, {"Text4", Texts::tr("内径"), b.length()}),
                    Builder::Result(*w, {"Text5",
                                         Texts::tr("电感量 Lp"),
                                         "µH",
                                         {},
                                         Texts::tr("Wheeler 平面螺线公式（英寸），全部匝数")}),
                });
        b.picture(":/flat_spiral.svg", Texts::tr("初级线圈（蚊香式）"));
    }
}

// Returns true as soon as one named control is filled and false for an empty list. It lets a set
// of related boxes print together.
bool AnyFilled(const WindowDesign& w, std::initializer_list<const char*> controls) {
    for (const char* control : controls) {
        if (Builder::Filled(w, control)) return true;
    }
    return false;
}

// The tuning window's inputs; its figures and advice are worked out again
// from them (AddTuningResults). What a coil may have or not (a strike ring,
// a room, leads, a measured frequency) is printed where it is given.
void TuningInputsGroup(Builder& b) {
    const WindowDesign* w = b.window("TuningWindow");
    if (!w) return;
    std::vector<ReportRow> rows = {
        Builder::Row(*w, {"SecDiameter", Texts::tr("次级直径"), b.length()}),
        Builder::Row(*w, {"SecHeight", Texts::tr("绕线高度"), b.length()}),
        Builder::Row(*w, {"SecTurns", Texts::tr("匝数"), Texts::tr("匝")}),
        Builder::Row(*w, {"SecBase", Texts::tr("底端高出初级"), b.length()}),
        Builder::Row(*w, {"FloorHeight", Texts::tr("离地高度"), b.length()}),
        Builder::Choice(*w, "TopKind", Texts::tr("顶端电极"),
                        {{0, Texts::tr("无")}, {1, Texts::tr("球")}, {2, Texts::tr("环")}}),
    };
    // TopKind 1 adds the sphere's diameter and 2 adds the toroid's two sizes. A value of 0 or an
    // unchosen group adds no size, and through the check below no centre row either.
    const int top = Builder::Chosen(*w, "TopKind");
    if (top == 1) rows.push_back(Builder::Row(*w, {"SphereDiameter", Texts::tr("球直径"), b.length()}));
    if (top == 2) {
        rows.push_back(Builder::Row(*w, {"ToroidOuter", Texts::tr("环外径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"ToroidTube", Texts::tr("管径"), b.length()}));
    }
    if (top >= 1) {
        ReportRow centre = Builder::Row(*w, {"TopCentre", Texts::tr("中心高出绕线顶"), b.length()});
        // An empty centre height prints as a note that the electrode sits on the winding. Its unit
        // is dropped so that no length follows the words.
        if (!Builder::Filled(*w, "TopCentre")) {
            centre.value = Texts::tr("搁在绕线上");
            centre.unit.clear();
        }
        rows.push_back(centre);
    }
    // The strike ring prints only when its outer diameter is filled, and its tube and height rows
    // then follow even if empty. The room instead prints all three rows once any one box is
    // filled, so a width alone still brings length and height rows.
    if (Builder::Filled(*w, "StrikeDiameter")) {
        rows.push_back(Builder::Row(*w, {"StrikeDiameter", Texts::tr("防击环外径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"StrikeTube", Texts::tr("防击环管径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"StrikeHeight", Texts::tr("防击环离地高度"), b.length()}));
    }
    if (AnyFilled(*w, {"RoomWidth", "RoomLength", "RoomHeight"})) {
        rows.push_back(Builder::Row(*w, {"RoomWidth", Texts::tr("房间宽"), b.length()}));
        rows.push_back(Builder::Row(*w, {"RoomLength", Texts::tr("房间长"), b.length()}));
        rows.push_back(Builder::Row(*w, {"RoomHeight", Texts::tr("天花板高"), b.length()}));
    }
    rows.push_back(Builder::Choice(*w, "PrimaryKind", Texts::tr("初级"),
                                   {{0, Texts::tr("螺线管")}, {1, Texts::tr("蚊香式")}, {2, Texts::tr("锥形")}}));
    // Kind 1 lists the flat spiral's boxes and 2 the conical one's. Any other value, whether 0 or
    // an unchosen group, falls to the solenoid's three boxes.
    if (Builder::Chosen(*w, "PrimaryKind") == 1) {
        rows.push_back(Builder::Row(*w, {"SpiInner", Texts::tr("内径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"SpiTurns", Texts::tr("匝数"), Texts::tr("匝")}));
        rows.push_back(Builder::Row(*w, {"SpiWire", Texts::tr("线径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"SpiGap", Texts::tr("匝间距"), b.length()}));
    } else if (Builder::Chosen(*w, "PrimaryKind") == 2) {
        rows.push_back(Builder::Row(*w, {"ConInner", Texts::tr("第一匝直径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"ConTurns", Texts::tr("匝数"), Texts::tr("匝")}));
        rows.push_back(Builder::Row(*w, {"ConWire", Texts::tr("线径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"ConGap", Texts::tr("匝间距（沿斜面）"), b.length()}));
        rows.push_back(Builder::Row(*w, {"ConAngle", Texts::tr("倾角（高出水平面）"), "°"}));
    } else {
        rows.push_back(Builder::Row(*w, {"SolDiameter", Texts::tr("直径"), b.length()}));
        rows.push_back(Builder::Row(*w, {"SolTurns", Texts::tr("匝数"), Texts::tr("匝")}));
        rows.push_back(Builder::Row(*w, {"SolPitch", Texts::tr("匝间距+线径"), b.length()}));
    }
    // The turn the tap is on, or the last turn when the box is empty.
    ReportRow tap =
        Builder::Row(*w, {"PrimaryTap", Texts::tr("抽头位置（从起点数）"), Texts::tr("匝")});
    // As with the centre height, an empty tap box reads as the last turn and has no unit.
    if (!Builder::Filled(*w, "PrimaryTap")) {
        tap.value = Texts::tr("最后一匝");
        tap.unit.clear();
    }
    rows.push_back(tap);
    if (AnyFilled(*w, {"LeadLength", "LeadDiameter"})) {
        rows.push_back(Builder::Row(*w, {"LeadLength", Texts::tr("引线总长"), b.length()}));
        rows.push_back(Builder::Row(*w, {"LeadDiameter", Texts::tr("引线导线直径"), b.length()}));
    }
    rows.push_back(Builder::Row(*w, {"BankPf", Texts::tr("电容组"), "pF"}));
    if (Builder::Filled(*w, "SparkLength"))
        rows.push_back(Builder::Row(*w, {"SparkLength", Texts::tr("预计火花长度"), b.length()}));
    // The measured frequency is labelled by MeasuredKind. A value of 1 means with the top
    // electrode, and any other value, including none chosen, means without it.
    if (Builder::Filled(*w, "MeasuredKHz")) {
        rows.push_back(Builder::Row(*w, {"MeasuredKHz", Builder::Chosen(*w, "MeasuredKind") == 1
                                                            ? Texts::tr("实测次级频率（带顶端）")
                                                            : Texts::tr("实测次级频率（不带顶端）"),
                                         "kHz", {}, Texts::tr("信号发生器实测")}));
    }
    b.group(Texts::tr("调谐检查：输入"), std::move(rows));
}

}  // namespace
}  // namespace report

// Only an inch design converts, using the box's length kind. A centimetre design, and one with no
// unit that is read as centimetres, returns the text unchanged.
QString CalcTextOf(const QString& text, const TextBox& box, std::optional<DesignUnits> units) {
    return units == DesignUnits::Inch ? InchesToMetricText(text, box.lengthKind()) : text;
}

// Name, date and unit line are set before any group is added. Groups are appended in call order,
// so reordering these calls reorders the printed report.
Report MakeReport(const Design& design, const QString& name, const QDate& date) {
    report::Builder b(design);
    b.report.name = name;
    b.report.date = date;
    b.report.lengthUnits = b.inches() ? report::Texts::tr("长度单位：英寸 (in)") : report::Texts::tr("长度单位：厘米 (cm)");
    report::SecondaryGroup(b);
    report::TopLoadGroup(b);
    report::PrimaryGroups(b);
    report::CapacitorBankGroups(b);
    report::ResonanceGroup(b);
    report::TuningInputsGroup(b);
    // The report leaves the builder before the tuning and operation results are appended, which
    // puts their groups after every window's inputs.
    Report report = std::move(b.report);
    AddTuningResults(report, design);
    AddOperationResults(report, design);
    return report;
}

}  // namespace vantrelo
