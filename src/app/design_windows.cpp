#include "app/design_windows.h"

#include <QCoreApplication>
#include <QPoint>
#include <algorithm>
#include <functional>
#include <map>
#include <vector>

#include "app/design_parts.h"
#include "app/main_window.h"
#include "capbank/bank_designer_window.h"
#include "capbank/bank_sizing_window.h"
#include "capbank/bank_summary_window.h"
#include "operation/operation_window.h"
#include "operation/operation_window_tips.h"
#include "primary/flat_spiral_window.h"
#include "primary/primary_choice_window.h"
#include "primary/primary_solenoid_window.h"
#include "secondary/secondary_coil_window.h"
#include "secondary/top_load_window.h"
#include "tuning/tuning_window.h"

namespace vantrelo {
namespace {

struct Texts {
    Q_DECLARE_TR_FUNCTIONS(DesignWindows)
};

// A name marked QT_TRANSLATE_NOOP("DesignWindows", ...), in the language in use.
QString Label(const char* source) { return Texts::tr(source); }

void DescribeForm4(Form4& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("T1", u.T1, QT_TRANSLATE_NOOP("DesignWindows", "次级电感")).box("T2", u.T2, QT_TRANSLATE_NOOP("DesignWindows", "次级顶端电容"));
    p.box("T3", u.T3, QT_TRANSLATE_NOOP("DesignWindows", "初级线圈电感")).box("T4", u.T4, QT_TRANSLATE_NOOP("DesignWindows", "初级电容")).box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "谐振频率"));
    // "计算" becomes "计算..." once all four fields were full; whether it is
    // enabled depends on the fields' history, not only on their texts.
    p.caption("Command5", u.Command5, QT_TRANSLATE_NOOP("DesignWindows", "“计算”按钮的文字")).lockable("Command5", u.Command5);
}

void DescribeForm1(Form1& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("DD", u.DD, QT_TRANSLATE_NOOP("DesignWindows", "次级直径")).box("NN", u.NN, QT_TRANSLATE_NOOP("DesignWindows", "绕的匝数")).box("HH", u.HH, QT_TRANSLATE_NOOP("DesignWindows", "绕的高度"));
    p.box("WW", u.WW, QT_TRANSLATE_NOOP("DesignWindows", "自定义漆包线外径")).box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "估计电感量"));
    p.options("Option1", u.Option1, 0, 7).showable("WW", u.WW);
}

void DescribeForm2(Form2& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "球体直径")).box("Text2", u.Text2, QT_TRANSLATE_NOOP("DesignWindows", "表面积"));
    p.box("Text3", u.Text3, QT_TRANSLATE_NOOP("DesignWindows", "顶端电容"));
    p.options("Option1", u.Option1, 0, 1).showable("Text1", u.Text1).showable("Text2", u.Text2);
}

void DescribeForm8(Form8& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("DD", u.DD, QT_TRANSLATE_NOOP("DesignWindows", "螺线管直径")).box("NN", u.NN, QT_TRANSLATE_NOOP("DesignWindows", "匝数")).box("WW", u.WW, QT_TRANSLATE_NOOP("DesignWindows", "匝间距+线径"));
    p.box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "估计电感量"));
}

void DescribeForm9(Form9& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "匝数")).box("Text2", u.Text2, QT_TRANSLATE_NOOP("DesignWindows", "匝间距")).box("Text3", u.Text3, QT_TRANSLATE_NOOP("DesignWindows", "线径"));
    p.box("Text4", u.Text4, QT_TRANSLATE_NOOP("DesignWindows", "内径")).box("Text5", u.Text5, QT_TRANSLATE_NOOP("DesignWindows", "结果"));
}

// The coil-kind choice has no control to keep, only the kind last chosen,
// which tells the tuning window which primary is in use.
void DescribeForm7(Form7&, DesignParts&) {}

void DescribeForm3(Form3& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("Text4", u.Text4, QT_TRANSLATE_NOOP("DesignWindows", "电源电压")).box("Text3", u.Text3, QT_TRANSLATE_NOOP("DesignWindows", "电源电流"));
    p.box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "单个电容耐压")).box("Text2", u.Text2, QT_TRANSLATE_NOOP("DesignWindows", "单个电容容量"));
    p.box("Text5", u.Text5, QT_TRANSLATE_NOOP("DesignWindows", "电容组容量"));
    p.box("bzny", u.bzny, QT_TRANSLATE_NOOP("DesignWindows", "标准耐压")).box("drzrl", u.drzrl, QT_TRANSLATE_NOOP("DesignWindows", "算出的电容组容量"));
    p.box("drzny", u.drzny, QT_TRANSLATE_NOOP("DesignWindows", "电容组耐压"));
    p.box("drzcgs", u.drzcgs, QT_TRANSLATE_NOOP("DesignWindows", "串联个数")).box("drzbgs", u.drzbgs, QT_TRANSLATE_NOOP("DesignWindows", "并联个数"));
    // "确定" locks the four inputs, asks for a type and widens the window;
    // "重设" undoes all of it.
    p.caption("Label1", u.Label1, QT_TRANSLATE_NOOP("DesignWindows", "说明文字"));
    p.lockable("Text1", u.Text1).lockable("Text2", u.Text2);
    p.lockable("Text3", u.Text3).lockable("Text4", u.Text4);
    p.timer("Timer1", u.Timer1).timer("Timer2", u.Timer2).width(form);
    p.options("Option2", u.Option2, 1, 5)
        .showable("Command2", u.Command2)
        .showable("Frame1", u.Frame1);
}

void DescribeForm6(Form6& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "电容串联数量")).box("Text2", u.Text2, QT_TRANSLATE_NOOP("DesignWindows", "电容并联数量"));
}

void DescribeForm11(Form11& form, DesignParts& p) {
    auto& u = form.ui();
    p.box("Text1", u.Text1, QT_TRANSLATE_NOOP("DesignWindows", "单个电容容量")).box("Text2", u.Text2, QT_TRANSLATE_NOOP("DesignWindows", "单个电容耐压"));
    p.box("Text3", u.Text3, QT_TRANSLATE_NOOP("DesignWindows", "串联数量")).box("Text4", u.Text4, QT_TRANSLATE_NOOP("DesignWindows", "并联数量"));
    p.box("Text5", u.Text5, QT_TRANSLATE_NOOP("DesignWindows", "电容组容量")).box("Text6", u.Text6, QT_TRANSLATE_NOOP("DesignWindows", "电容组耐压"));
    p.box("Text7", u.Text7, QT_TRANSLATE_NOOP("DesignWindows", "所需电容个数"));
}

// The tuning window's boxes as its rows and frames name them.
QString TuningLabel(const QString& box) {
    static const std::map<QString, const char*> labels = {
        {QStringLiteral("SecDiameter"), QT_TRANSLATE_NOOP("DesignWindows", "次级直径")},
        {QStringLiteral("SecHeight"), QT_TRANSLATE_NOOP("DesignWindows", "次级绕线高度")},
        {QStringLiteral("SecTurns"), QT_TRANSLATE_NOOP("DesignWindows", "次级匝数")},
        {QStringLiteral("SecBase"), QT_TRANSLATE_NOOP("DesignWindows", "底端高出初级")},
        {QStringLiteral("SphereDiameter"), QT_TRANSLATE_NOOP("DesignWindows", "球直径")},
        {QStringLiteral("ToroidOuter"), QT_TRANSLATE_NOOP("DesignWindows", "环外径")},
        {QStringLiteral("ToroidTube"), QT_TRANSLATE_NOOP("DesignWindows", "管径")},
        {QStringLiteral("ToroidWanted"), QT_TRANSLATE_NOOP("DesignWindows", "想要的电容")},
        {QStringLiteral("SolDiameter"), QT_TRANSLATE_NOOP("DesignWindows", "螺线管直径")},
        {QStringLiteral("SolTurns"), QT_TRANSLATE_NOOP("DesignWindows", "螺线管匝数")},
        {QStringLiteral("SolPitch"), QT_TRANSLATE_NOOP("DesignWindows", "匝间距+线径")},
        {QStringLiteral("SpiInner"), QT_TRANSLATE_NOOP("DesignWindows", "蚊香式内径")},
        {QStringLiteral("SpiTurns"), QT_TRANSLATE_NOOP("DesignWindows", "蚊香式匝数")},
        {QStringLiteral("SpiWire"), QT_TRANSLATE_NOOP("DesignWindows", "线径")},
        {QStringLiteral("SpiGap"), QT_TRANSLATE_NOOP("DesignWindows", "匝间距")},
        {QStringLiteral("PrimaryTap"), QT_TRANSLATE_NOOP("DesignWindows", "抽头在第几匝")},
        {QStringLiteral("BankPf"), QT_TRANSLATE_NOOP("DesignWindows", "电容组")},
        {QStringLiteral("FloorHeight"), QT_TRANSLATE_NOOP("DesignWindows", "离地高度")},
        {QStringLiteral("TopCentre"), QT_TRANSLATE_NOOP("DesignWindows", "中心高出绕线顶")},
        {QStringLiteral("StrikeDiameter"), QT_TRANSLATE_NOOP("DesignWindows", "防击环外径")},
        {QStringLiteral("StrikeTube"), QT_TRANSLATE_NOOP("DesignWindows", "防击环管径")},
        {QStringLiteral("StrikeHeight"), QT_TRANSLATE_NOOP("DesignWindows", "防击环离地高度")},
        {QStringLiteral("SparkLength"), QT_TRANSLATE_NOOP("DesignWindows", "预计火花长度")},
        {QStringLiteral("ConInner"), QT_TRANSLATE_NOOP("DesignWindows", "锥形第一匝直径")},
        {QStringLiteral("ConTurns"), QT_TRANSLATE_NOOP("DesignWindows", "锥形匝数")},
        {QStringLiteral("ConWire"), QT_TRANSLATE_NOOP("DesignWindows", "锥形线径")},
        {QStringLiteral("ConGap"), QT_TRANSLATE_NOOP("DesignWindows", "锥形匝间距")},
        {QStringLiteral("ConAngle"), QT_TRANSLATE_NOOP("DesignWindows", "锥形倾角")},
        {QStringLiteral("LeadLength"), QT_TRANSLATE_NOOP("DesignWindows", "引线总长")},
        {QStringLiteral("LeadDiameter"), QT_TRANSLATE_NOOP("DesignWindows", "引线导线直径")},
        {QStringLiteral("RoomWidth"), QT_TRANSLATE_NOOP("DesignWindows", "房间宽")},
        {QStringLiteral("RoomLength"), QT_TRANSLATE_NOOP("DesignWindows", "房间长")},
        {QStringLiteral("RoomHeight"), QT_TRANSLATE_NOOP("DesignWindows", "天花板高")},
        {QStringLiteral("MeasuredKHz"), QT_TRANSLATE_NOOP("DesignWindows", "实测频率")},
    };
    const auto it = labels.find(box);
    return it == labels.end() ? box : Label(it->second);
}

// The tuning window keeps no results of its own in a design: its figures,
// advice and chart are worked out again from the inputs put back, as the
// window does on every change. The boxes that followed another window
// follow it again; the others are the user's.
void DescribeTuning(TuningWindow& form, DesignParts& p) {
    auto& u = form.ui();
    std::vector<TextBox*> inputs;
    for (std::size_t i = 0; i < kTuningInputCount; ++i) {
        inputs.push_back(form.box(static_cast<TuningInput>(i)));
    }
    inputs.push_back(u.ToroidWanted);
    for (TextBox* input : inputs) p.box(input->objectName(), input, TuningLabel(input->objectName()));
    p.options("TopKind", u.TopKind, 0, 2).options("PrimaryKind", u.PrimaryKind, 0, 2);
    p.options("MeasuredKind", u.MeasuredKind, 0, 1);
    // The order the boxes were last changed in: a fault two boxes make
    // together goes on the same box when the design opens again.
    p.texts.push_back({QStringLiteral("ChangeOrder"), Label(QT_TRANSLATE_NOOP("DesignWindows", "修改顺序")),
                       [&form] { return form.changeOrder(); },
                       [&form](const QString& order) { form.restoreChangeOrder(order); }});
    // Files from before the cone, the leads, the room and the measured
    // frequency open as they did: without them.
    p.newerParts({"ConInner", "ConTurns", "ConWire", "ConGap", "ConAngle", "LeadLength", "LeadDiameter",
                  "RoomWidth", "RoomLength", "RoomHeight", "MeasuredKHz", "MeasuredKind", "ChangeOrder"});
    p.following([&form] { return form.following(); });
    p.afterwards([&form](const WindowDesign& window) {
        auto& f = form.ui();
        if (f.TopKind.selected() >= 0) form.onTopKindClick(f.TopKind.selected());
        if (f.PrimaryKind.selected() >= 0) form.onPrimaryKindClick(f.PrimaryKind.selected());
        form.restoreInputs(window.following);
    });
}

// The operation window, like the tuning window, keeps only its inputs and
// choices: everything else is worked out again from them.
void DescribeOperation(OperationWindow& form, DesignParts& p) {
    auto& u = form.ui();
    std::vector<TextBox*> inputs;
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<OperationInput>(i);
        TextBox* box = form.box(input);
        inputs.push_back(box);
        p.box(box->objectName(), box, InputName(input));
    }
    p.options("Mains", u.Mains, 0, 1).options("Gap", u.Gap, 0, kGapChoices - 1);
    p.options("Quench", u.Quench, 0, kQuenchChoices - 1).options("Conductor", u.Conductor, 0, kConductorChoices - 1);
    p.following([&form] { return form.following(); });
    p.afterwards([&form](const WindowDesign& window) {
        auto& f = form.ui();
        // A file older than a group leaves it as the window starts it.
        if (f.Gap.selected() >= 0) form.onGapClick(f.Gap.selected());
        if (f.Quench.selected() >= 0) form.onQuenchClick(f.Quench.selected());
        if (f.Conductor.selected() >= 0) form.onConductorClick(f.Conductor.selected());
        if (f.Mains.selected() >= 0) form.onMainsClick(f.Mains.selected());
        form.restoreInputs(window.following);
    });
}

// An option group: its name in the design, the name the user knows it by,
// and the numbers of its first and last button.
struct ChoiceRange {
    const char* name;
    const char* label;
    int first, last;
};

// One window of the table.
struct Window {
    QString name;
    const char* titleSource;  // as the user knows the window, in Chinese
    std::function<bool()> exists;
    std::function<Form&()> form;
    // Only for a loaded window.
    std::function<DesignParts()> parts;
    // The option groups, known without loading the window.
    std::vector<ChoiceRange> choices;

    QString title() const { return Label(titleSource); }
    QString choiceLabel(const QString& group) const {
        for (const ChoiceRange& c : choices) {
            if (group == QLatin1String(c.name)) return Label(c.label);
        }
        return group;
    }
};

template <class F>
Window Entry(const char* name, const char* title, void (*describe)(F&, DesignParts&),
             std::vector<ChoiceRange> choices = {}) {
    return {QString::fromLatin1(name), title, [] { return Forms::exists<F>(); },
            []() -> Form& { return Forms::get<F>(); },
            [describe] {
                DesignParts parts;
                describe(Forms::get<F>(), parts);
                return parts;
            },
            std::move(choices)};
}

// Every window a design keeps, the main window first. The splash, the
// bank-mode choice and the help windows hold nothing of a design.
const std::vector<Window>& Windows() {
    static const std::vector<Window> windows = {
        Entry<Form4>("Form4", QT_TRANSLATE_NOOP("DesignWindows", "主界面"), DescribeForm4),
        Entry<Form1>("Form1", QT_TRANSLATE_NOOP("DesignWindows", "次级计算"), DescribeForm1, {{"Option1", QT_TRANSLATE_NOOP("DesignWindows", "漆包线规格"), 0, 7}}),
        Entry<Form2>("Form2", QT_TRANSLATE_NOOP("DesignWindows", "顶端计算"), DescribeForm2, {{"Option1", QT_TRANSLATE_NOOP("DesignWindows", "顶端形状"), 0, 1}}),
        Entry<Form8>("Form8", QT_TRANSLATE_NOOP("DesignWindows", "初级螺线管式电感线圈"), DescribeForm8),
        Entry<Form9>("Form9", QT_TRANSLATE_NOOP("DesignWindows", "初级蚊香式电感线圈"), DescribeForm9),
        Entry<Form7>("Form7", QT_TRANSLATE_NOOP("DesignWindows", "初级线圈形式"), DescribeForm7),
        Entry<Form3>("Form3", QT_TRANSLATE_NOOP("DesignWindows", "电容组（普通）"), DescribeForm3, {{"Option2", QT_TRANSLATE_NOOP("DesignWindows", "电容类型"), 1, 5}}),
        Entry<Form6>("Form6", QT_TRANSLATE_NOOP("DesignWindows", "电容组参数"), DescribeForm6),
        Entry<Form11>("Form11", QT_TRANSLATE_NOOP("DesignWindows", "电容组（高级）"), DescribeForm11),
        Entry<TuningWindow>("TuningWindow", QT_TRANSLATE_NOOP("DesignWindows", "调谐检查"), DescribeTuning,
                            {{"TopKind", QT_TRANSLATE_NOOP("DesignWindows", "顶端电极"), 0, 2},
                             {"PrimaryKind", QT_TRANSLATE_NOOP("DesignWindows", "初级形式"), 0, 2},
                             {"MeasuredKind", QT_TRANSLATE_NOOP("DesignWindows", "实测时带不带顶端"), 0, 1}}),
        Entry<OperationWindow>("OperationWindow", QT_TRANSLATE_NOOP("DesignWindows", "运行估算"), DescribeOperation,
                               {{"Mains", QT_TRANSLATE_NOOP("DesignWindows", "市电频率"), 0, 1},
                                {"Gap", QT_TRANSLATE_NOOP("DesignWindows", "火花隙"), 0, kGapChoices - 1},
                                {"Quench", QT_TRANSLATE_NOOP("DesignWindows", "在哪里熄灭"), 0, kQuenchChoices - 1},
                                {"Conductor", QT_TRANSLATE_NOOP("DesignWindows", "初级导体"), 0, kConductorChoices - 1}}),
    };
    return windows;
}

bool IsMain(const Window& w) {
    return w.name == QLatin1String("Form4");
}

// The main window as it is designed: every field empty, "计算" as it starts.
WindowDesign DesignedMainWindow() {
    WindowDesign main;
    for (const char* box : {"T1", "T2", "T3", "T4", "Text1"}) main.texts[QString::fromLatin1(box)];
    main.texts[QStringLiteral("Command5")] = QStringLiteral("计算");  // the design's own text
    main.enabled[QStringLiteral("Command5")] = false;
    return main;
}

}  // namespace

Design CaptureDesign() {
    Design design;
    design.units = CurrentLengthUnit() == LengthUnit::Inch ? DesignUnits::Inch : DesignUnits::Centimetre;
    for (const Window& w : Windows()) {
        if (!w.exists()) continue;
        Form& form = w.form();
        WindowDesign& window = design.windows[w.name];
        window.loaded = form.isLoaded();
        window.carried = form.carriedValues();
        if (window.loaded) w.parts().capture(window);
    }
    return design;
}

QString CheckDesignFits(const Design& design) {
    for (const Window& w : Windows()) {
        const auto it = design.windows.find(w.name);
        if (it == design.windows.end()) continue;
        for (const ChoiceRange& range : w.choices) {
            const auto choice = it->second.choices.find(QString::fromLatin1(range.name));
            if (choice == it->second.choices.end() || choice->second == -1) continue;
            if (choice->second < range.first || choice->second > range.last) {
                // The file's own number, beside the numbers the window's options have.
                return Texts::tr("“%1”窗口的“%2”只有 %3 个选项（编号 %4 到 %5），文件里选的却是 %6。")
                    .arg(w.title(), Label(range.label))
                    .arg(range.last - range.first + 1)
                    .arg(range.first)
                    .arg(range.last)
                    .arg(choice->second);
            }
        }
    }
    return {};
}

namespace {

// The windows of a design that this program does not have.
void UnknownWindows(const Design& design, DesignLeftovers& leftovers) {
    for (const auto& [name, window] : design.windows) {
        const bool known = std::any_of(Windows().begin(), Windows().end(),
                                       [&](const Window& w) { return w.name == name; });
        if (!known) leftovers.ignored << Texts::tr("窗口“%1”").arg(name);
    }
}

// Puts one window's design back into its window and notes what it left out.
void PutBack(const Window& w, const WindowDesign& window, DesignLeftovers& leftovers) {
    Form& form = w.form();
    form.restoreCarriedValues(window.carried);
    QStringList ignored, defaulted;
    const Form::Carried known = form.carriedValues();
    for (const auto& [name, value] : window.carried) {
        if (!known.count(name)) ignored << QStringLiteral("“%1”").arg(name);
    }
    if (form.isLoaded()) {
        const DesignParts parts = w.parts();
        parts.apply(window);
        if (window.loaded) {
            parts.compare(window, [&w](const QString& g) { return w.choiceLabel(g); }, ignored,
                          defaulted);
        }
    }
    for (const QString& what : ignored) leftovers.ignored << w.title() + Texts::tr("：") + what;
    for (const QString& what : defaulted) leftovers.defaulted << w.title() + Texts::tr("：") + what;
}

}  // namespace

DesignLeftovers ApplyDesign(const Design& design) {
    DesignLeftovers leftovers;
    UnknownWindows(design, leftovers);
    const WindowDesign designedMain = DesignedMainWindow();
    const auto find = [&](const Window& w) -> const WindowDesign* {
        const auto it = design.windows.find(w.name);
        return it == design.windows.end() ? nullptr : &it->second;
    };

    // Every calculator window starts afresh, in its designed state with its
    // variables reset: what the design does not name is as at start. One
    // that is on screen and loaded in the design comes back where it was.
    struct OnScreen {
        const Window* window;
        QPoint where;
    };
    std::vector<OnScreen> onScreen;
    for (const Window& w : Windows()) {
        if (IsMain(w) || !w.exists()) continue;
        Form& form = w.form();
        const WindowDesign* window = find(w);
        if (form.isVisible() && window && window->loaded)
            onScreen.push_back({&w, form.window()->pos()});
        Forms::drop(form);
    }
    // The design's texts are in its unit, which the windows take on as
    // they load: nothing is converted.
    UseLengthUnit(design.units == DesignUnits::Inch ? LengthUnit::Inch : LengthUnit::Centimetre);
    // Then every window the design has loaded is loaded, all of them before
    // any text is put back: a load handler may read or load another window,
    // and what it writes is overwritten below.
    for (const Window& w : Windows()) {
        const WindowDesign* window = find(w);
        if (IsMain(w) || (window && window->loaded)) w.form().window();
    }
    // A window loaded that way which the design does not have, or has
    // closed, goes again.
    for (const Window& w : Windows()) {
        if (IsMain(w) || !w.exists()) continue;
        const WindowDesign* window = find(w);
        if (!window) {
            Forms::drop(w.form());
        } else if (!window->loaded && w.form().isLoaded()) {
            w.form().closeByTitleBar();
        }
    }
    for (const Window& w : Windows()) {
        const WindowDesign* window = find(w);
        if (IsMain(w)) w.parts().apply(designedMain);
        if (!window) continue;
        PutBack(w, *window, leftovers);
    }
    Forms::get<Form4>().onFieldChange();
    for (const OnScreen& s : onScreen) {
        Form& form = s.window->form();
        form.show();
        form.window()->move(s.where);
    }
    return leftovers;
}

QString DesignWindowTitle(const QString& name) {
    for (const Window& w : Windows()) {
        if (w.name == name) return w.title();
    }
    return name;
}

void ClearDesign() {
    // An empty design in the unit in use.
    Design empty;
    empty.units = CurrentLengthUnit() == LengthUnit::Inch ? DesignUnits::Inch : DesignUnits::Centimetre;
    ApplyDesign(empty);
}

}  // namespace vantrelo
