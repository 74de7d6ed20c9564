// The list of wire and tube sizes beside a diameter box.

#include <QStandardItemModel>

#include "forms/controls.h"
#include "forms/gauge_list.h"
#include "forms/gui_fixture.h"
#include "numeric/wire_gauge.h"

namespace vantrelo::testing {
namespace {

class GaugeListTest : public GuiTest {};

int IndexOf(const QComboBox& list, const QString& label) {
    return list.findText(QStringLiteral("  ") + label);
}

// Choosing a size puts its diameter into the box as typing would, and the
// list shows its heading again; headings are no sizes.
TEST_F(GaugeListTest, AChosenSizeIsTypedIntoTheBox) {
    QWidget window;
    TextBox box(&window, QRect(0, 0, 100, 20));
    int changes = 0;
    const TextBox* typing = nullptr;
    box.onChange([&] {
        ++changes;
        typing = TextBox::typingInto();
    });
    GaugeList wires(&window, &box, false);
    GaugeList conductors(&window, &box, true);
    EXPECT_EQ(IndexOf(wires, QStringLiteral("6 mm")), -1);  // no tube among wires
    ASSERT_GE(IndexOf(conductors, QStringLiteral("6 mm")), 0);
    struct Case {
        const char* label;
        const char* text;
    };
    for (const Case c : {Case{"AWG 24", "0.05106"}, Case{"AWG 12", "0.2053"}, Case{"SWG 22", "0.07112"}}) {
        const int index = IndexOf(wires, QString::fromLatin1(c.label));
        ASSERT_GE(index, 0) << c.label;
        const int before = changes;
        wires.setCurrentIndex(index);
        emit wires.activated(index);
        EXPECT_EQ(box.text(), QString::fromLatin1(c.text)) << c.label;
        EXPECT_EQ(changes, before + 1);
        EXPECT_EQ(typing, &box);
        EXPECT_EQ(wires.currentIndex(), 0);
    }
    // A group's heading is not enabled: it cannot be chosen.
    auto* model = qobject_cast<QStandardItemModel*>(wires.model());
    ASSERT_NE(model, nullptr);
    int headings = 0;
    for (int i = 1; i < wires.count(); ++i) {
        if (!wires.itemData(i).isValid()) {
            EXPECT_FALSE(model->item(i)->isEnabled()) << wires.itemText(i).toStdString();
            ++headings;
        }
    }
    EXPECT_EQ(headings, 3);
    EXPECT_EQ(wires.count(), 1 + 3 + static_cast<int>(WireSizes(WireGaugeSystem::Awg).size() +
                                                     WireSizes(WireGaugeSystem::Swg).size() +
                                                     WireSizes(WireGaugeSystem::MetricWire).size()));
}

}  // namespace
}  // namespace vantrelo::testing
