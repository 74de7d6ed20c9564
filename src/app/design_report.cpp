#include "app/design_report.h"

#include <initializer_list>

#include "secondary/secondary_coil.h"
#include "secondary/top_load.h"

namespace vantrelo {
namespace {

QString Text(std::string_view text) {
    return QString::fromUtf8(text.data(), text.size());
}

// One value of a window: its control, what it is, its unit, and the text the
// box holds while it has no value (its prompt or placeholder).
struct Value {
    const char* control;
    const char* label;
    const char* unit;
    QString placeholder = {};
};

class Builder {
public:
    explicit Builder(const Design& design) : design_(design) {}

    // The window as the design holds it, or nullptr when it holds no
    // controls of it.
    const WindowDesign* window(const char* name) const {
        const auto it = design_.windows.find(QString::fromLatin1(name));
        return it != design_.windows.end() && it->second.loaded ? &it->second : nullptr;
    }

    static ReportRow Row(const WindowDesign& w, const Value& v) {
        const auto it = w.texts.find(QString::fromLatin1(v.control));
        const QString text = it == w.texts.end() ? QString() : it->second;
        QString shown = text;
        if (text.isEmpty()) {
            shown = QStringLiteral("（空）");
        } else if (!v.placeholder.isEmpty() && text == v.placeholder) {
            shown = QStringLiteral("（未填写）");
        }
        return {QString::fromUtf8(v.label), shown, QString::fromUtf8(v.unit)};
    }

    static ReportRow Choice(const WindowDesign& w, const char* group, const char* label,
                            std::initializer_list<std::pair<int, const char*>> captions) {
        const auto it = w.choices.find(QString::fromLatin1(group));
        QString shown = QStringLiteral("（未选择）");
        if (it != w.choices.end()) {
            for (const auto& [index, caption] : captions) {
                if (index == it->second) shown = QString::fromUtf8(caption);
            }
        }
        return {QString::fromUtf8(label), shown, QString()};
    }

    static int Chosen(const WindowDesign& w, const char* group) {
        const auto it = w.choices.find(QString::fromLatin1(group));
        return it == w.choices.end() ? -1 : it->second;
    }

    void group(const char* heading, std::vector<ReportRow> rows) {
        report.groups.push_back({QString::fromUtf8(heading), std::move(rows)});
    }
    void picture(const char* resource, const char* caption) {
        report.pictures.push_back(
            {QString::fromLatin1(resource), QImage(), QString::fromUtf8(caption), false});
    }

    Report report;

private:
    const Design& design_;
};

void SecondaryGroup(Builder& b) {
    if (const WindowDesign* w = b.window("Form1")) {
        std::vector<ReportRow> rows = {
            Builder::Row(*w, {"DD", "次级直径 D", "cm"}),
            Builder::Row(*w, {"NN", "绕的匝数", "匝"}),
            Builder::Row(*w, {"HH", "绕的高度 H", "cm"}),
            Builder::Choice(*w, "Option1", "漆包线规格",
                            {{0, "标称0.1mm"},
                             {1, "标称0.13mm"},
                             {2, "标称0.27mm"},
                             {3, "标称0.29mm"},
                             {4, "标称0.31mm"},
                             {5, "标称0.4mm"},
                             {6, "标称0.5mm"},
                             {7, "自定义"}}),
        };
        if (Builder::Chosen(*w, "Option1") == 7) {
            rows.push_back(Builder::Row(*w, {"WW", "自定义漆包线外径", "mm", Text(kWirePrompt)}));
        }
        rows.push_back(Builder::Row(*w, {"Text1", "估计电感量 Ls", "µH"}));
        b.group("次级线圈", std::move(rows));
        b.picture(":/solenoid.svg", "次级线圈（单层螺线管）");
    }
}

void TopLoadGroup(Builder& b) {
    if (const WindowDesign* w = b.window("Form2")) {
        std::vector<ReportRow> rows = {
            Builder::Choice(*w, "Option1", "顶端形状", {{0, "金属球体"}, {1, "直接输入表面积"}})};
        const int shape = Builder::Chosen(*w, "Option1");
        if (shape == 0)
            rows.push_back(Builder::Row(*w, {"Text1", "球体直径", "cm", Text(kDiameterPrompt)}));
        if (shape == 1)
            rows.push_back(Builder::Row(*w, {"Text2", "表面积", "cm²", Text(kAreaPrompt)}));
        rows.push_back(Builder::Row(*w, {"Text3", "顶端电容 Cs", "pF"}));
        b.group("顶端电极", std::move(rows));
    }
}

void PrimaryGroups(Builder& b) {
    if (const WindowDesign* w = b.window("Form8")) {
        b.group("初级线圈（螺线管式）", {
                                            Builder::Row(*w, {"DD", "螺线管直径 D", "cm"}),
                                            Builder::Row(*w, {"NN", "匝数 N", "匝"}),
                                            Builder::Row(*w, {"WW", "匝间距 + 线径 (W+S)", "cm"}),
                                            Builder::Row(*w, {"Text1", "估计电感量 Lp", "µH"}),
                                        });
        b.picture(":/solenoid_primary.svg", "初级线圈（螺线管式）");
    }
    if (const WindowDesign* w = b.window("Form9")) {
        b.group("初级线圈（蚊香式）", {
                                          Builder::Row(*w, {"Text1", "匝数", "匝"}),
                                          Builder::Row(*w, {"Text2", "匝间距", "cm"}),
                                          Builder::Row(*w, {"Text3", "线径", "cm"}),
                                          Builder::Row(*w, {"Text4", "内径", "cm"}),
                                          Builder::Row(*w, {"Text5", "电感量 Lp", "µH"}),
                                      });
        b.picture(":/flat_spiral.svg", "初级线圈（蚊香式）");
    }
}

void CapacitorBankGroups(Builder& b) {
    if (const WindowDesign* w = b.window("Form3")) {
        b.group(
            "电容组（按电源计算）",
            {
                Builder::Row(*w, {"Text4", "电源电压", "V"}),
                Builder::Row(*w, {"Text3", "电源电流", "mA"}),
                Builder::Row(*w, {"Text1", "单个电容耐压", "V"}),
                Builder::Row(*w, {"Text2", "单个电容容量", "pF"}),
                Builder::Row(*w, {"Text5", "想要的电容组容量", "pF"}),
                Builder::Choice(*w, "Option2", "电容类型",
                                {{1, "高压瓷片电容"},
                                 {2, "普通有机薄膜电容 CBB1"},
                                 {3, "普通有机薄膜电容 CBB2"},
                                 {4, "突波吸收/电磁炉谐振用有机薄膜电容"},
                                 {5, "自制电容"}}),
                Builder::Row(*w, {"bzny", "标准耐压", "V", QStringLiteral("标准耐压")}),
                Builder::Row(*w, {"drzrl", "电容组容量", "pF", QStringLiteral("电容组容量")}),
                Builder::Row(*w, {"drzny", "电容组耐压", "V", QStringLiteral("电容组耐压")}),
                Builder::Row(*w, {"drzcgs", "串联个数", "个", QStringLiteral("电容组串联个数")}),
                Builder::Row(*w, {"drzbgs", "并联个数", "串", QStringLiteral("电容组并联个数")}),
            });
        static const char* const kTypePictures[] = {
            ":/capacitor_ceramic.svg", ":/capacitor_cbb81.svg", ":/capacitor_cbb22.svg",
            ":/capacitor_mkp.svg", ":/capacitor_bottle.svg"};
        const int type = Builder::Chosen(*w, "Option2");
        if (type >= 1 && type <= 5) b.picture(kTypePictures[type - 1], "所选电容类型");
    }
    if (const WindowDesign* w = b.window("Form6")) {
        b.group("电容组合方式", {
                                    Builder::Row(*w, {"Text1", "电容串联数量", "个"}),
                                    Builder::Row(*w, {"Text2", "电容并联数量", "串"}),
                                });
    }
    if (const WindowDesign* w = b.window("Form11")) {
        b.group("电容组（按串并联个数设计）", {
                                                  Builder::Row(*w, {"Text1", "单个电容容量", "pF"}),
                                                  Builder::Row(*w, {"Text2", "单个电容耐压", "V"}),
                                                  Builder::Row(*w, {"Text3", "串联数量", "个"}),
                                                  Builder::Row(*w, {"Text4", "并联数量", "串"}),
                                                  Builder::Row(*w, {"Text5", "电容组容量", "pF"}),
                                                  Builder::Row(*w, {"Text6", "电容组耐压", "V"}),
                                                  Builder::Row(*w, {"Text7", "所需电容个数", "个"}),
                                              });
        b.picture(":/bank_schematic.svg", "电容组的串并联接法");
    }
}

void ResonanceGroup(Builder& b) {
    if (const WindowDesign* w = b.window("Form4")) {
        b.group("谐振匹配（Cp × Lp = Cs × Ls）",
                {
                    Builder::Row(*w, {"T1", "次级电感 Ls", "µH"}),
                    Builder::Row(*w, {"T2", "次级顶端电容 Cs", "pF"}),
                    Builder::Row(*w, {"T3", "初级线圈电感 Lp", "µH"}),
                    Builder::Row(*w, {"T4", "初级电容 Cp", "pF"}),
                    Builder::Row(*w, {"Text1", "谐振频率", "kHz"}),
                });
    }
}

// The tuning window's inputs; its figures and advice are read from the
// window itself (AddTuningResults).
void TuningInputsGroup(Builder& b) {
    const WindowDesign* w = b.window("TuningWindow");
    if (!w) return;
    std::vector<ReportRow> rows = {
        Builder::Row(*w, {"SecDiameter", "次级直径", "cm"}),
        Builder::Row(*w, {"SecHeight", "绕线高度", "cm"}),
        Builder::Row(*w, {"SecTurns", "匝数", "匝"}),
        Builder::Row(*w, {"SecBase", "底端高出初级", "cm"}),
        Builder::Choice(*w, "TopKind", "顶端电极", {{0, "无"}, {1, "球"}, {2, "环"}}),
    };
    const int top = Builder::Chosen(*w, "TopKind");
    if (top == 1) rows.push_back(Builder::Row(*w, {"SphereDiameter", "球直径", "cm"}));
    if (top == 2) {
        rows.push_back(Builder::Row(*w, {"ToroidOuter", "环外径", "cm"}));
        rows.push_back(Builder::Row(*w, {"ToroidTube", "管径", "cm"}));
    }
    rows.push_back(Builder::Choice(*w, "PrimaryKind", "初级", {{0, "螺线管"}, {1, "蚊香式"}}));
    if (Builder::Chosen(*w, "PrimaryKind") == 1) {
        rows.push_back(Builder::Row(*w, {"SpiInner", "内径", "cm"}));
        rows.push_back(Builder::Row(*w, {"SpiTurns", "匝数", "匝"}));
        rows.push_back(Builder::Row(*w, {"SpiWire", "线径", "cm"}));
        rows.push_back(Builder::Row(*w, {"SpiGap", "匝间距", "cm"}));
    } else {
        rows.push_back(Builder::Row(*w, {"SolDiameter", "直径", "cm"}));
        rows.push_back(Builder::Row(*w, {"SolTurns", "匝数", "匝"}));
        rows.push_back(Builder::Row(*w, {"SolPitch", "匝间距+线径", "cm"}));
    }
    ReportRow tap = Builder::Row(*w, {"PrimaryTap", "抽头在第", "匝"});
    if (tap.value == QStringLiteral("（空）")) tap.value = QStringLiteral("最后一匝");
    rows.push_back(tap);
    rows.push_back(Builder::Row(*w, {"BankPf", "电容组", "pF"}));
    b.group("调谐检查：输入", std::move(rows));
}

}  // namespace

Report MakeReport(const Design& design, const QString& name, const QDate& date) {
    Builder b(design);
    b.report.name = name;
    b.report.date = date;
    SecondaryGroup(b);
    TopLoadGroup(b);
    PrimaryGroups(b);
    CapacitorBankGroups(b);
    ResonanceGroup(b);
    TuningInputsGroup(b);
    return std::move(b.report);
}

}  // namespace vantrelo
