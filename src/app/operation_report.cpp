// The operation window in the report: its inputs as the design holds them,
// every figure worked out again from them with the window's own estimate,
// the verdicts and notes, and one bang drawn afresh; the window itself is
// not read. A number another window gave says which one.

#include <QCoreApplication>

#include "app/design_report.h"
#include "app/report_builder.h"
#include "forms/length_units.h"
#include "operation/operation_chart.h"
#include "operation/operation_figures.h"
#include "operation/operation_window.h"
#include "operation/operation_window_tips.h"
#include "tuning/tuning_check.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo {
namespace {

// The report's own texts (report_builder.h).
struct Texts {
    // Gives Texts::tr the "Report" context, which these strings share with the report's other
    // texts.
    Q_DECLARE_TR_FUNCTIONS(Report)
};

// An empty text is shown as the placeholder `missing`.
QString ValueOr(const QString& text, const QString& missing) {
    return text.isEmpty() ? missing : text;
}

// The box is looked up under the control name of the input; a design without that entry reads as
// empty text.
QString TextOf(const WindowDesign& window, OperationInput input) {
    const auto it = window.texts.find(QString::fromLatin1(OperationInputControl(input)));
    return it == window.texts.end() ? QString() : it->second;
}

// -1 stands for a group with no stored choice and is passed to OperationChoicesOf unchanged.
int Chosen(const WindowDesign& window, const char* group) {
    const auto it = window.choices.find(QString::fromLatin1(group));
    return it == window.choices.end() ? -1 : it->second;
}

OperationChoices ChoicesOf(const WindowDesign& window) {
    return OperationChoicesOf(Chosen(window, "Mains"), Chosen(window, "Gap"), Chosen(window, "Quench"),
                              Chosen(window, "Conductor"));
}

// The choices as the window's buttons name them.
std::vector<ReportRow> ChoiceRows(const OperationChoices& c) {
    // Any gap other than Static or AsynchronousRotary is named 同步旋转.
    const QString gap = c.gap == GapKind::Static               ? Texts::tr("静态")
                        : c.gap == GapKind::AsynchronousRotary ? Texts::tr("异步旋转")
                                                               : Texts::tr("同步旋转");
    // The notch number is the enum's integer value, so a value of 2 reads "第 2 个凹口".
    const QString quench = c.quench == QuenchAt::Never ? Texts::tr("不熄灭（振荡到能量耗尽）")
                                                       : Texts::tr("第 %1 个凹口").arg(static_cast<int>(c.quench));
    // With 'g' and 3 significant digits, 50 prints as "50" and 60 as "60".
    return {{Texts::tr("市电频率"), QString::number(c.mainsHz, 'g', 3), QStringLiteral("Hz")},
            {Texts::tr("火花隙"), gap, QString()},
            {Texts::tr("在哪里熄灭"), quench, QString()},
            {Texts::tr("初级导体"), c.conductor == PrimaryConductor::Tube ? Texts::tr("铜管") : Texts::tr("导线"),
             QString()}};
}

ReportGroup Inputs(const WindowDesign& window, const OperationInputs& in) {
    ReportGroup group{Texts::tr("运行估算：输入"), ChoiceRows(in)};
    for (std::size_t i = 0; i < kOperationInputCount; ++i) {
        const auto input = static_cast<OperationInput>(i);
        // Inputs that the current choices do not use are left out; each listed row also notes the
        // window its value was carried from.
        if (!UsesInput(in, input)) continue;
        group.rows.push_back({InputName(input), ValueOr(TextOf(window, input), Texts::tr("（未填写）")),
                              InputUnit(input), report::Builder::CarriedFrom(window, OperationInputControl(input))});
    }
    // What the tuning window's coil gives beside the boxes.
    group.rows.push_back({in.context.voltageProfile.empty()
                              ? Texts::tr("调谐检查没有算出线圈的电场：没有沿绕线的电压和到顶端电极的间距。")
                              : Texts::tr("沿绕线的电压分布和到顶端电极的间距来自调谐检查的场解和线圈几何。"),
                          QString(), QString()});
    return group;
}

// The lengths in units of `cmPerLengthUnit` centimetres, the design's.
ReportGroup Figures(const OperationResults& r, double cmPerLengthUnit) {
    ReportGroup group{Texts::tr("运行估算：结果"), {}};
    // Every figure gets a row, reading "（未算出）" when it has no text. A verdict is added in
    // parentheses, and the note column holds the tip's first line, taken by section(u'\n', 0, 0).
    for (const OperationFigure figure : kOperationFigures) {
        const FigureText text = TipFor(figure);
        QString value =
            ValueOr(SentenceText(OperationFigureText(r, figure, cmPerLengthUnit)), Texts::tr("（未算出）"));
        if (const std::optional<Checked> verdict = OperationFigureVerdict(r, figure)) {
            value = Texts::tr("%1（%2）").arg(value, Translated(kOperationContext, verdict->word));
        }
        group.rows.push_back({text.caption, value, text.unit, text.tip.section(u'\n', 0, 0)});
    }
    return group;
}

// One bang, laid out at a page's proportions but never on screen.
QImage BangImage(const std::optional<BangResult>& bang) {
    // The chart has no parent and belongs to this function. WA_DontShowOnScreen together with
    // show() lays it out at 600 × 320 without a visible window, and the image is taken before the
    // chart is destroyed on return.
    BangChart chart(nullptr);
    chart.setAttribute(Qt::WA_DontShowOnScreen);
    chart.resize(600, 320);
    chart.show();
    chart.showBang(bang);
    return ChartPageImage(chart);
}

}  // namespace

OperationInputs OperationInputsOf(const Design& design) {
    const auto it = design.windows.find(QStringLiteral("OperationWindow"));
    // A missing window gives an empty WindowDesign, so every text reads empty and every choice
    // reads -1.
    const WindowDesign window = it == design.windows.end() ? WindowDesign{} : it->second;
    const std::optional<DesignUnits> units = design.units;
    OperationInputs in = ReadOperationInputs(ChoicesOf(window), [&window, units](OperationInput input) {
        // Designs that are not in inches pass each text unchanged. Inch designs get it converted
        // to metric text, with LengthKind 1 for length inputs and 0 for the others.
        if (units != DesignUnits::Inch) return TextOf(window, input).toStdString();
        return InchesToMetricText(TextOf(window, input), LengthKind{IsLengthInput(input) ? 1 : 0}).toStdString();
    });
    // Records inches, at 2.54 cm each, as the unit for the notes' lengths.
    if (units == DesignUnits::Inch) in.noteUnit = {"in", 2.54};
    // The tuning window's coil, worked out again as the window does.
    const auto tuning = design.windows.find(QStringLiteral("TuningWindow"));
    // Only a tuning window that was loaded supplies the coil. Otherwise the context stays default
    // with an empty voltage profile, and Inputs prints the line saying no field was worked out.
    if (tuning != design.windows.end() && tuning->second.loaded) {
        in.context = OperationContextFrom(CheckTuning(TuningInputsOf(tuning->second, units)));
    }
    return in;
}

void AddOperationResults(Report& report, const Design& design) {
    const auto it = design.windows.find(QStringLiteral("OperationWindow"));
    // Nothing is added for an absent or unloaded operation window.
    if (it == design.windows.end() || !it->second.loaded) return;
    const WindowDesign& window = it->second;
    const OperationInputs inputs = OperationInputsOf(design);
    const OperationResults results = EstimateOperation(inputs);
    report.groups.push_back(Inputs(window, inputs));
    // Lengths are given in centimetres per design unit: 2.54 for inch designs, 1 otherwise.
    report.groups.push_back(Figures(results, design.units == DesignUnits::Inch ? 2.54 : 1.0));
    ReportGroup notes{Texts::tr("运行估算：提示"), {}};
    for (const QString& line : OperationWindow::NoteLines(results, inputs, false)) notes.rows.push_back({line, QString(), QString()});
    report.groups.push_back(std::move(notes));
    // The picture is added only when the estimate produced a bang.
    if (!results.bang) return;
    ReportPicture picture;
    picture.image = BangImage(results.bang);
    picture.caption = Texts::tr("一次放电：电容组电压与顶端电压（kV）随时间（µs），竖线为第一个凹口");
    picture.wide = true;
    report.pictures.push_back(std::move(picture));
}

}  // namespace vantrelo
