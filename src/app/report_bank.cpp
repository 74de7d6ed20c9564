// The report's capacitor bank and resonance: the figures a window worked out
// are printed beside what follows from the values printed with them, and a
// result worked out from other values says so.

#include <cmath>

#include "app/bank_picture.h"
#include "app/report_builder.h"
#include "capbank/bank_design.h"
#include "capbank/bank_sizing.h"
#include "forms/translated.h"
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
        return Texts::tr("（无法算出：%1）").arg(FaultNameText(fault.kind()));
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
                 const std::optional<QString>& parallel, const QString& caption) {
    const std::optional<qint64> s = WholeCount(series);
    const std::optional<qint64> p = WholeCount(parallel);
    if (!s || !p) return;
    ReportPicture picture;
    picture.drawing = [s = *s, p = *p](QPainter& painter) { DrawBank(painter, s, p); };
    picture.drawingSize = BankDrawingSize(*s, *p);
    picture.caption = caption;
    b.report.pictures.push_back(std::move(picture));
}

// The voltage each capacitor of a type is used at, as a share of its rating.
QString RatingMethod(int type) {
    static const char* const kFactors[] = {"0.15", "0.25", "0.4", "0.8"};
    if (type >= 1 && type <= 4)
        return Texts::tr("单个电容耐压 × %1").arg(QString::fromLatin1(kFactors[type - 1]));
    if (type == 5) return Texts::tr("单个电容耐压 × 1（自制电容不打折）");
    return Texts::tr("单个电容耐压 × 所选类型的系数");
}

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
    QString capacitance = NotWorkedOut();
    QString voltage = NotWorkedOut();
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
        {Texts::tr("电容组容量（按所得个数）"), capacitance, QStringLiteral("pF"),
         Texts::tr("单个电容容量 × 并联个数 ÷ 串联个数，即 T4")},
        {Texts::tr("电容组耐压（按所得个数）"), voltage, QStringLiteral("V"),
         Texts::tr("串联个数 × 每个电容的使用耐压")},
    };
    if (series && parallel && !SizingAgreesWithInputs(w)) {
        rows.push_back(TextLine(
            Texts::tr("注意：上面的个数是按改动之前的输入算出的，改过输入之后还没有再点“完成”。")));
    }
    return rows;
}

void SizingGroup(Builder& b, const WindowDesign& w) {
    const int type = Builder::Chosen(w, "Option2");
    const bool targetTyped = Builder::Filled(w, "Text5").has_value();
    std::vector<ReportRow> rows = {
        Builder::Row(w, {"Text4", Texts::tr("电源电压"), "V"}),
        Builder::Row(w, {"Text3", Texts::tr("电源电流"), "mA"}),
        Builder::Row(w, {"Text1", Texts::tr("单个电容耐压"), "V"}),
        Builder::Row(w, {"Text2", Texts::tr("单个电容容量"), "pF"}),
        Builder::Row(w, {"Text5", Texts::tr("想要的电容组容量（目标）"), "pF"}),
        Builder::Choice(w, "Option2", Texts::tr("电容类型"),
                        {{1, Texts::tr("高压瓷片电容")},
                         {2, Texts::tr("普通有机薄膜电容 CBB1")},
                         {3, Texts::tr("普通有机薄膜电容 CBB2")},
                         {4, Texts::tr("突波吸收/电磁炉谐振用有机薄膜电容")},
                         {5, Texts::tr("自制电容")}}),
        Builder::Result(w, {"bzny", Texts::tr("每个电容的使用耐压"), "V",
                            QStringLiteral("标准耐压"), RatingMethod(type)}),
        Builder::Result(w, {"drzny", Texts::tr("电容组须承受的电压"), "V",
                            QStringLiteral("电容组耐压"), Texts::tr("即电源电压")}),
        Builder::Result(
            w, {"drzrl", Texts::tr("电容组目标容量"), "pF", QStringLiteral("电容组容量"),
                targetTyped ? Texts::tr("即想要的电容组容量")
                            : Texts::tr("按电源算出：50 Hz 下容抗等于电源阻抗的电容之 3 倍")}),
        Builder::Result(
            w, {"drzcgs", Texts::tr("串联个数"), Texts::tr("个"), QStringLiteral("电容组串联个数"),
                Texts::tr("须承受的电压 ÷ 每个电容的使用耐压，向上取整")}),
        Builder::Result(
            w, {"drzbgs", Texts::tr("并联个数"), Texts::tr("串"), QStringLiteral("电容组并联个数"),
                Texts::tr("目标容量 × 串联个数 ÷ 单个电容容量，向下取整")}),
    };
    for (ReportRow& row : CountedBank(w)) rows.push_back(std::move(row));
    b.group(Texts::tr("电容组（按电源计算）"), std::move(rows));

    static const char* const kTypePictures[] = {":/capacitor_ceramic.svg", ":/capacitor_cbb81.svg",
                                                ":/capacitor_cbb22.svg", ":/capacitor_mkp.svg",
                                                ":/capacitor_bottle.svg"};
    if (type >= 1 && type <= 5) b.picture(kTypePictures[type - 1], Texts::tr("所选电容类型"));
    BankPicture(b, Builder::Filled(w, "drzcgs", QStringLiteral("电容组串联个数")),
                Builder::Filled(w, "drzbgs", QStringLiteral("电容组并联个数")),
                Texts::tr("电容组接法（按电源计算）"));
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
        Builder::Row(w, {"Text1", Texts::tr("单个电容容量"), "pF"}),
        Builder::Row(w, {"Text2", Texts::tr("单个电容耐压"), "V"}),
        Builder::Row(w, {"Text3", Texts::tr("串联数量"), Texts::tr("个")}),
        Builder::Row(w, {"Text4", Texts::tr("并联数量"), Texts::tr("串")}),
        Builder::Result(w, {"Text5",
                            Texts::tr("电容组容量"),
                            "pF",
                            {},
                            Texts::tr("单个电容容量 ÷ 串联数量 × 并联数量")}),
        Builder::Result(
            w, {"Text6", Texts::tr("电容组耐压"), "V", {}, Texts::tr("单个电容耐压 × 串联数量")}),
        Builder::Result(w, {"Text7",
                            Texts::tr("所需电容个数"),
                            Texts::tr("个"),
                            {},
                            Texts::tr("串联数量 × 并联数量")}),
    };
    if (Builder::Filled(w, "Text5") && !DesignAgreesWithInputs(w)) {
        rows.push_back(TextLine(Texts::tr(
            "注意：电容组参数是按改动之前的单个电容数值算出的，改过之后还没有再调整串并联数量。")));
    }
    b.group(Texts::tr("电容组（按串并联个数设计）"), std::move(rows));
    BankPicture(b, Builder::Filled(w, "Text3"), Builder::Filled(w, "Text4"),
                Texts::tr("电容组接法（按串并联个数设计）"));
}

// A box that holds a figure as it stands, with the way it is found.
ReportRow Figure(const WindowDesign& w, const char* control, const QString& label,
                 const QString& unit, const QString& method) {
    return Builder::Row(w, {control, label, unit, {}, method});
}

// The main window's frequency formula for two of its boxes.
QString FrequencyOf(const WindowDesign& w, const char* inductance, const char* capacitance) {
    if (!Builder::Filled(w, inductance) || !Builder::Filled(w, capacitance)) return NotWorkedOut();
    return Worked([&] { return PrimaryFrequency(Utf8(w, inductance), Utf8(w, capacitance)); });
}

}  // namespace

void CapacitorBankGroups(Builder& b) {
    if (const WindowDesign* w = b.window("Form3")) SizingGroup(b, *w);
    if (const WindowDesign* w = b.window("Form6")) {
        b.group(Texts::tr("电容组合方式"),
                {
                    Figure(*w, "Text1", Texts::tr("电容串联数量"), Texts::tr("个"),
                           Texts::tr("电源电压 ÷ 使用耐压，向上取整")),
                    Figure(*w, "Text2", Texts::tr("电容并联数量"), Texts::tr("串"),
                           Texts::tr("目标容量 × 串联个数 ÷ 单个电容容量，向下取整")),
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
        Figure(*w, "T1", Texts::tr("次级电感 Ls"), "µH",
               Texts::tr("次级线圈窗口或手填；空时 = Lp × Cp ÷ Cs")),
        Figure(*w, "T2", Texts::tr("次级顶端电容 Cs"), "pF",
               Texts::tr("顶端电极窗口或手填；空时 = Lp × Cp ÷ Ls")),
        Figure(*w, "T3", Texts::tr("初级线圈电感 Lp"), "µH",
               Texts::tr("初级窗口或手填；空时 = Ls × Cs ÷ Cp")),
        Figure(*w, "T4", Texts::tr("初级电容 Cp"), "pF",
               Texts::tr("电容组窗口或手填；空时 = Ls × Cs ÷ Lp")),
    };
    const QString primary = FrequencyOf(*w, "T3", "T4");
    const QString secondary = FrequencyOf(*w, "T1", "T2");
    rows.push_back({Texts::tr("初级谐振频率"), primary, QStringLiteral("kHz"),
                    Texts::tr("由上面的 Lp、Cp 算：1 ÷ (6.28 √(Lp × Cp))")});
    rows.push_back({Texts::tr("次级谐振频率"), secondary, QStringLiteral("kHz"),
                    Texts::tr("由上面的 Ls、Cs 算：1 ÷ (6.28 √(Ls × Cs))")});
    const double fp = ReadNumber(primary.toStdString());
    const double fs = ReadNumber(secondary.toStdString());
    if (primary != NotWorkedOut() && secondary != NotWorkedOut() && fp > 0 && fs > 0) {
        const QString apart = QString::number(std::abs(fp - fs) / fs * 100, 'g', 3);
        rows.push_back(TextLine(
            primary == secondary ? Texts::tr("初级与次级谐振在同一频率：Lp × Cp = Ls × Cs。")
            : fp > fs ? Texts::tr("初级与次级不在同一频率：初级比次级高 %1 %。").arg(apart)
                      : Texts::tr("初级与次级不在同一频率：初级比次级低 %1 %。").arg(apart)));
    }
    if (const auto shown = Builder::Filled(*w, "Text1")) {
        const bool same = *shown == primary;
        rows.push_back({Texts::tr("主界面显示的谐振频率"), *shown, QStringLiteral("kHz"),
                        same ? Texts::tr("与上面的初级谐振频率相同")
                             : Texts::tr("按另外的 Lp、Cp 算出，与本表不符")});
        if (!same) {
            rows.push_back(
                TextLine(Texts::tr("注意：主界面显示的频率是按改动之前的 Lp、Cp 算出的，T3 或 "
                                   "T4 改过之后还没有再点“计算”。")));
        }
    }
    b.group(Texts::tr("谐振匹配（主界面）"), std::move(rows));
}

}  // namespace vantrelo::report
