// The report's capacitor bank and resonance: the figures a window worked out
// are printed beside what follows from the values printed with them, and a
// result worked out from other values says so.

#include <cmath>

#include "app/bank_picture.h"
#include "app/report_builder.h"
#include "capbank/bank_design.h"
#include "capbank/bank_sizing.h"
#include "numeric/calc_fault.h"
#include "numeric/number_text.h"
#include "resonance/resonance.h"

namespace vantrelo::report {
namespace {

// The text of a box as the calculations read it ("" when it has none).
std::string Utf8(const WindowDesign& w, const char* control) {
    const auto it = w.texts.find(QString::fromLatin1(control));
    return it == w.texts.end() ? std::string() : it->second.toStdString();
}

// A figure worked out by `work`, or why it could not be.
template <class Work>
QString Worked(Work work) {
    try {
        return FromUtf8(work());
    } catch (const CalcFault& fault) {
        return QStringLiteral("（无法算出：%1）").arg(FromUtf8(FaultName(fault.kind())));
    }
}

// A count the bank drawing can show: a whole number from 1 up.
std::optional<qint64> WholeCount(const std::optional<QString>& text) {
    if (!text) return std::nullopt;
    const double count = ReadNumber(text->toStdString());
    if (!(count >= 1 && count <= 1e12) || count != std::floor(count)) return std::nullopt;
    return static_cast<qint64>(count);
}

void BankPicture(Builder& b, const std::optional<QString>& series,
                 const std::optional<QString>& parallel, const char* how) {
    const std::optional<qint64> s = WholeCount(series);
    const std::optional<qint64> p = WholeCount(parallel);
    if (!s || !p) return;
    ReportPicture picture;
    picture.drawing = [s = *s, p = *p](QPainter& painter) { DrawBank(painter, s, p); };
    picture.drawingSize = BankDrawingSize(*s, *p);
    picture.caption = QStringLiteral("电容组接法（%1）").arg(FromUtf8(how));
    b.report.pictures.push_back(std::move(picture));
}

// The voltage each capacitor of a type is used at, as a share of its rating.
const char* const kTypeFactors[] = {"0.15", "0.25", "0.4", "0.8", "1（自制电容不打折）"};

// Whether the sizing window's results are what "完成" gives for the inputs
// it holds now; not when an input changed after it.
bool SizingAgreesWithInputs(const WindowDesign& w) {
    const int type = Builder::Chosen(w, "Option2");
    if (type < 1 || type > 5) return false;
    try {
        const BankTexts now =
            SizeCapacitorBank(Utf8(w, "Text4"), Utf8(w, "Text3"), Utf8(w, "Text2"),
                              Utf8(w, "Text5"), ComputeStandardRating(Utf8(w, "Text1"), type));
        return now.bzny == Utf8(w, "bzny") && now.drzrl == Utf8(w, "drzrl") &&
               now.drzny == Utf8(w, "drzny") && now.drzcgs == Utf8(w, "drzcgs") &&
               now.drzbgs == Utf8(w, "drzbgs");
    } catch (const CalcFault&) {
        return false;
    }
}

// The bank as the sizing window counts it: the capacitance and rating of
// the strings it counted, from the values printed above them.
std::vector<ReportRow> CountedBank(const WindowDesign& w) {
    const auto unit = Builder::Filled(w, "Text2");
    const auto series = Builder::Filled(w, "drzcgs", QStringLiteral("电容组串联个数"));
    const auto parallel = Builder::Filled(w, "drzbgs", QStringLiteral("电容组并联个数"));
    const auto rating = Builder::Filled(w, "bzny", QStringLiteral("标准耐压"));
    QString capacitance = kNotWorkedOut;
    QString voltage = kNotWorkedOut;
    if (unit && series && parallel) {
        capacitance = Worked([&] {
            return CountedBankCapacitance(unit->toStdString(), parallel->toStdString(),
                                          series->toStdString());
        });
    }
    if (series && rating) {
        voltage =
            Worked([&] { return CountedBankRating(series->toStdString(), rating->toStdString()); });
    }
    std::vector<ReportRow> rows = {
        {QStringLiteral("电容组容量（按所得个数）"), capacitance, QStringLiteral("pF"),
         QStringLiteral("单个电容容量 × 并联个数 ÷ 串联个数，即 T4")},
        {QStringLiteral("电容组耐压（按所得个数）"), voltage, QStringLiteral("V"),
         QStringLiteral("串联个数 × 每个电容的使用耐压")},
    };
    if (series && parallel && !SizingAgreesWithInputs(w)) {
        rows.push_back(TextLine(QStringLiteral(
            "注意：上面的个数是按改动之前的输入算出的，改过输入之后还没有再点“完成”。")));
    }
    return rows;
}

void SizingGroup(Builder& b, const WindowDesign& w) {
    const int type = Builder::Chosen(w, "Option2");
    const QString factor = type >= 1 && type <= 5 ? FromUtf8(kTypeFactors[type - 1])
                                                  : QStringLiteral("所选类型的系数");
    const bool targetTyped = Builder::Filled(w, "Text5").has_value();
    std::vector<ReportRow> rows = {
        Builder::Row(w, {"Text4", "电源电压", "V"}),
        Builder::Row(w, {"Text3", "电源电流", "mA"}),
        Builder::Row(w, {"Text1", "单个电容耐压", "V"}),
        Builder::Row(w, {"Text2", "单个电容容量", "pF"}),
        Builder::Row(w, {"Text5", "想要的电容组容量（目标）", "pF"}),
        Builder::Choice(w, "Option2", "电容类型",
                        {{1, "高压瓷片电容"},
                         {2, "普通有机薄膜电容 CBB1"},
                         {3, "普通有机薄膜电容 CBB2"},
                         {4, "突波吸收/电磁炉谐振用有机薄膜电容"},
                         {5, "自制电容"}}),
        Builder::Result(w, {"bzny", "每个电容的使用耐压", "V", QStringLiteral("标准耐压"),
                            QStringLiteral("单个电容耐压 × %1").arg(factor)}),
        Builder::Result(w, {"drzny", "电容组须承受的电压", "V", QStringLiteral("电容组耐压"),
                            QStringLiteral("即电源电压")}),
        Builder::Result(
            w, {"drzrl", "电容组目标容量", "pF", QStringLiteral("电容组容量"),
                targetTyped ? QStringLiteral("即想要的电容组容量")
                            : QStringLiteral("按电源算出：50 Hz 下容抗等于电源阻抗的电容之 3 倍")}),
        Builder::Result(w, {"drzcgs", "串联个数", "个", QStringLiteral("电容组串联个数"),
                            "须承受的电压 ÷ 每个电容的使用耐压，向上取整"}),
        Builder::Result(w, {"drzbgs", "并联个数", "串", QStringLiteral("电容组并联个数"),
                            "目标容量 × 串联个数 ÷ 单个电容容量，向下取整"}),
    };
    for (ReportRow& row : CountedBank(w)) rows.push_back(std::move(row));
    b.group("电容组（按电源计算）", std::move(rows));

    static const char* const kTypePictures[] = {":/capacitor_ceramic.svg", ":/capacitor_cbb81.svg",
                                                ":/capacitor_cbb22.svg", ":/capacitor_mkp.svg",
                                                ":/capacitor_bottle.svg"};
    if (type >= 1 && type <= 5) b.picture(kTypePictures[type - 1], "所选电容类型");
    BankPicture(b, Builder::Filled(w, "drzcgs", QStringLiteral("电容组串联个数")),
                Builder::Filled(w, "drzbgs", QStringLiteral("电容组并联个数")), "按电源计算");
}

// Whether the designer's results are what its counts give with the values
// of one capacitor it holds now; they are not worked out again when those
// change.
bool DesignAgreesWithInputs(const WindowDesign& w) {
    try {
        const BankDesign now =
            BankFromCounts(Utf8(w, "Text1"), Utf8(w, "Text2"), Utf8(w, "Text3"), Utf8(w, "Text4"));
        return now.capacitance == Utf8(w, "Text5") && now.voltage == Utf8(w, "Text6") &&
               now.count == Utf8(w, "Text7");
    } catch (const CalcFault&) {
        return false;
    }
}

void DesignerGroup(Builder& b, const WindowDesign& w) {
    std::vector<ReportRow> rows = {
        Builder::Row(w, {"Text1", "单个电容容量", "pF"}),
        Builder::Row(w, {"Text2", "单个电容耐压", "V"}),
        Builder::Row(w, {"Text3", "串联数量", "个"}),
        Builder::Row(w, {"Text4", "并联数量", "串"}),
        Builder::Result(w, {"Text5", "电容组容量", "pF", {}, "单个电容容量 ÷ 串联数量 × 并联数量"}),
        Builder::Result(w, {"Text6", "电容组耐压", "V", {}, "单个电容耐压 × 串联数量"}),
        Builder::Result(w, {"Text7", "所需电容个数", "个", {}, "串联数量 × 并联数量"}),
    };
    if (Builder::Filled(w, "Text5") && !DesignAgreesWithInputs(w)) {
        rows.push_back(TextLine(QStringLiteral(
            "注意：电容组参数是按改动之前的单个电容数值算出的，改过之后还没有再调整串并联数量。")));
    }
    b.group("电容组（按串并联个数设计）", std::move(rows));
    BankPicture(b, Builder::Filled(w, "Text3"), Builder::Filled(w, "Text4"), "按串并联个数设计");
}

// A box that holds a figure as it stands, with the way it is found.
ReportRow Figure(const WindowDesign& w, const char* control, const char* label, const char* unit,
                 const char* method) {
    return Builder::Row(w, {control, label, unit, {}, QString::fromUtf8(method)});
}

// The main window's frequency formula for two of its boxes.
QString FrequencyOf(const WindowDesign& w, const char* inductance, const char* capacitance) {
    if (!Builder::Filled(w, inductance) || !Builder::Filled(w, capacitance)) return kNotWorkedOut;
    return Worked([&] { return PrimaryFrequency(Utf8(w, inductance), Utf8(w, capacitance)); });
}

}  // namespace

void CapacitorBankGroups(Builder& b) {
    if (const WindowDesign* w = b.window("Form3")) SizingGroup(b, *w);
    if (const WindowDesign* w = b.window("Form6")) {
        b.group("电容组合方式",
                {
                    Figure(*w, "Text1", "电容串联数量", "个", "电源电压 ÷ 使用耐压，向上取整"),
                    Figure(*w, "Text2", "电容并联数量", "串",
                           "目标容量 × 串联个数 ÷ 单个电容容量，向下取整"),
                });
    }
    if (const WindowDesign* w = b.window("Form11")) DesignerGroup(b, *w);
}

// T1 to T4 as the main window holds them, and the two frequencies worked out
// from them here; the frequency the main window shows, and whether it was
// worked out from these values.
void ResonanceGroup(Builder& b) {
    const WindowDesign* w = b.window("Form4");
    if (!w) return;
    std::vector<ReportRow> rows = {
        Figure(*w, "T1", "次级电感 Ls", "µH", "次级线圈窗口或手填；空时 = Lp × Cp ÷ Cs"),
        Figure(*w, "T2", "次级顶端电容 Cs", "pF", "顶端电极窗口或手填；空时 = Lp × Cp ÷ Ls"),
        Figure(*w, "T3", "初级线圈电感 Lp", "µH", "初级窗口或手填；空时 = Ls × Cs ÷ Cp"),
        Figure(*w, "T4", "初级电容 Cp", "pF", "电容组窗口或手填；空时 = Ls × Cs ÷ Lp"),
    };
    const QString primary = FrequencyOf(*w, "T3", "T4");
    const QString secondary = FrequencyOf(*w, "T1", "T2");
    rows.push_back({QStringLiteral("初级谐振频率"), primary, QStringLiteral("kHz"),
                    QStringLiteral("由上面的 Lp、Cp 算：1 ÷ (6.28 √(Lp × Cp))")});
    rows.push_back({QStringLiteral("次级谐振频率"), secondary, QStringLiteral("kHz"),
                    QStringLiteral("由上面的 Ls、Cs 算：1 ÷ (6.28 √(Ls × Cs))")});
    const double fp = ReadNumber(primary.toStdString());
    const double fs = ReadNumber(secondary.toStdString());
    if (primary != kNotWorkedOut && secondary != kNotWorkedOut && fp > 0 && fs > 0) {
        const bool same = primary == secondary;
        rows.push_back(
            TextLine(same ? QStringLiteral("初级与次级谐振在同一频率：Lp × Cp = Ls × Cs。")
                          : QStringLiteral("初级与次级不在同一频率：初级比次级%1 %2 %。")
                                .arg(fp > fs ? QStringLiteral("高") : QStringLiteral("低"))
                                .arg(QString::number(std::abs(fp - fs) / fs * 100, 'g', 3))));
    }
    if (const auto shown = Builder::Filled(*w, "Text1")) {
        const bool same = *shown == primary;
        rows.push_back({QStringLiteral("主界面显示的谐振频率"), *shown, QStringLiteral("kHz"),
                        same ? QStringLiteral("与上面的初级谐振频率相同")
                             : QStringLiteral("按另外的 Lp、Cp 算出，与本表不符")});
        if (!same) {
            rows.push_back(
                TextLine(QStringLiteral("注意：主界面显示的频率是按改动之前的 Lp、Cp 算出的，T3 或 "
                                        "T4 改过之后还没有再点“计算”。")));
        }
    }
    b.group("谐振匹配（主界面）", std::move(rows));
}

}  // namespace vantrelo::report
