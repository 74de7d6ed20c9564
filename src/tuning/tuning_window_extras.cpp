// What a coil may have or not, a tab each under the figures: a strike ring,
// the leads from the bank and the gap to the primary, the room around the
// coil and a frequency measured on it. A tab takes no room until it is
// chosen; one whose boxes hold something says so in its colour, one with a
// refused box in red.
#include <QGridLayout>
#include <QLabel>
#include <QLineEdit>
#include <QRadioButton>
#include <QTabBar>
#include <QTabWidget>

#include "tuning/tuning_window.h"
#include "tuning/tuning_window_layout.h"
#include "tuning/tuning_window_sentence.h"

namespace vantrelo {

using namespace tuning_layout;

namespace {

enum Tab { kStrikeTab, kLeadsTab, kRoomTab, kMeasuredTab };

QWidget* Page(QTabWidget* tabs, QGridLayout*& grid) {
    auto* page = new QWidget;
    grid = Grid(page, QMargins(6, 6, 6, 4));
    tabs->addTab(page, QString());
    return page;
}

}  // namespace

QWidget* TuningWindow::buildExtras(TuningControls& ui, QWidget* w) {
    const auto input = [w](TextBox*& member, const char* name) { return Input(w, member, name); };
    ui.Extras = new QTabWidget(w);
    ui.Extras->setObjectName(QStringLiteral("Extras"));
    // Every tab's name shows: no scroll buttons, whose showing would depend
    // on the room the bar was last given.
    ui.Extras->setUsesScrollButtons(false);
    QGridLayout* grid = nullptr;

    Page(ui.Extras, grid);
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "外径"), input(ui.StrikeDiameter, "StrikeDiameter"), lengthUnit());
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "管径"), input(ui.StrikeTube, "StrikeTube"), lengthUnit());
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "离地高度"), input(ui.StrikeHeight, "StrikeHeight"), lengthUnit());
    grid->setRowStretch(grid->rowCount(), 1);

    Page(ui.Extras, grid);
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "引线总长"), input(ui.LeadLength, "LeadLength"), lengthUnit());
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "导线直径"), input(ui.LeadDiameter, "LeadDiameter"), lengthUnit());
    Gauge(w, grid, ui.LeadGauge, ui.LeadDiameter, "LeadGauge");
    grid->setRowStretch(grid->rowCount(), 1);

    Page(ui.Extras, grid);
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "房间宽"), input(ui.RoomWidth, "RoomWidth"), lengthUnit());
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "房间长"), input(ui.RoomLength, "RoomLength"), lengthUnit());
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "天花板高"), input(ui.RoomHeight, "RoomHeight"), lengthUnit());
    ui.RoomEffect = new QLabel;
    ui.RoomEffect->setObjectName(QStringLiteral("RoomEffect"));
    ui.RoomEffect->setWordWrap(true);
    grid->addWidget(ui.RoomEffect, grid->rowCount(), 0, 1, 3);
    grid->setRowStretch(grid->rowCount(), 1);

    Page(ui.Extras, grid);
    auto* kinds = new QHBoxLayout;
    kinds->addWidget(Option(w, ui.MeasuredKind, 0, "MeasuredKind0", VANTRELO_TR_TEXT("TuningWindow", "不带顶端")));
    kinds->addWidget(Option(w, ui.MeasuredKind, 1, "MeasuredKind1", VANTRELO_TR_TEXT("TuningWindow", "带顶端")));
    kinds->addStretch();
    grid->addLayout(kinds, 0, 0, 1, 3);
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "实测频率"), input(ui.MeasuredKHz, "MeasuredKHz"), Unit("kHz"));
    ui.ResModelError = Figure("ResModelError");
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "模型误差"), ui.ResModelError, Unit("%"));
    ui.ResMeasuredLoaded = Figure("ResMeasuredLoaded");
    Row(grid, VANTRELO_TR_TEXT("TuningWindow", "修正后 fs（带顶端）"), ui.ResMeasuredLoaded, Unit("kHz"));
    grid->setRowStretch(grid->rowCount(), 1);
    return ui.Extras;
}

std::vector<TextBox*> TuningWindow::ExtrasBoxes(const TuningControls& u, int tab) {
    switch (tab) {
        case kStrikeTab: return {u.StrikeDiameter, u.StrikeTube, u.StrikeHeight};
        case kLeadsTab: return {u.LeadLength, u.LeadDiameter};
        case kRoomTab: return {u.RoomWidth, u.RoomLength, u.RoomHeight};
        case kMeasuredTab: return {u.MeasuredKHz};
        default: return {};
    }
}

// The tabs' names, what the room does, and which tab holds something.
void TuningWindow::showExtras(TuningControls& u) {
    const QString names[] = {tr("防击环"), tr("引线"), tr("房间"), tr("实测频率")};
    const QString tips[] = {tr("防击环：套在顶端外面的接地圆环。不装就留空。"),
                            tr("从电容组和火花隙到初级的引线：它们的电感和初级串联，算初级频率和调谐匝数时要加上。"
                               "不计就留空。"),
                            tr("线圈所在房间的墙和天花板接地，会使次级频率降低。留空：空旷的地面上。"),
                            tr("用信号发生器实测的次级频率：填了就按实测修正次级，给出抽头建议。")};
    for (int tab = 0; tab < u.Extras->count(); ++tab) {
        bool filled = false;
        bool refused = false;
        for (TextBox* box : ExtrasBoxes(u, tab)) {
            filled = filled || !box->text().trimmed().isEmpty();
            refused = refused || !box->fault().isEmpty();
        }
        if (u.Extras->tabText(tab) != names[tab]) u.Extras->setTabText(tab, names[tab]);
        const QString tip = filled ? tips[tab] + u'\n' + tr("（已填，计入计算）") : tips[tab];
        if (u.Extras->tabToolTip(tab) != tip) u.Extras->setTabToolTip(tab, tip);
        // In use: blue; a refused box in it: rust, as the advice is.
        const QColor colour = refused  ? QColor(170, 60, 0)
                              : filled ? QColor(0, 90, 200)
                                       : u.Extras->palette().color(QPalette::WindowText);
        if (u.Extras->tabBar()->tabTextColor(tab) != colour) u.Extras->tabBar()->setTabTextColor(tab, colour);
    }
    u.RoomEffect->setText(SentenceText(RoomEffectSentence(results_)));
}

}  // namespace vantrelo
