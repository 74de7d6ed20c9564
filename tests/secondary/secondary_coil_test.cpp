#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "numeric/calc_fault.h"
#include "secondary/secondary_coil.h"

namespace vantrelo {
namespace {

const std::string kPrompt(kWirePrompt);
constexpr int kNoOption = -1;
constexpr int kCustom = 7;

// One click of "点我出结果", after an optional click of a wire option.
struct Click {
    int option;  // wire option clicked before the estimate, kNoOption for none
    std::string dd, nn, hh, ww;
    std::string shown;
};

struct Session {
    const char* name;
    std::vector<Click> clicks;  // in order, on one fresh object
};

void ClickOnce(SecondaryCoil& coil, const Click& click) {
    if (click.option != kNoOption) coil.SelectWire(click.option);
    EXPECT_EQ(coil.EstimateInductance(click.dd, click.nn, click.hh, click.ww), click.shown)
        << click.dd << "|" << click.nn << "|" << click.hh << "|" << click.ww;
}

TEST(EstimateInductance, SessionsOnAFreshCoil) {
    const Session sessions[] = {
        {"standard wire and turns", {{4, "10", "1000", "", kPrompt, "24183.09"}}},
        {"other standard wires",
         {{6, "8", "800", "", kPrompt, "8247.742"},
          {0, "5", "500", "", kPrompt, "7237.146"},
          {3, "10", "1000", "", kPrompt, "25432.87"},
          {1, "10", "1000", "", kPrompt, "47779.22"},
          {5, "10", "1000", "", kPrompt, "19528.81"}}},
        // The typed custom diameter is read before the winding length is
        // formed, so the very first click already settles.
        {"custom diameter on a fresh coil",
         {{kCustom, "10", "1000", "", "0.5", "18059.67"},
          {kNoOption, "10", "1000", "", "0.5", "18059.67"},
          {kNoOption, "10", "1000", "", "0.5", "18059.67"}}},
        {"standard wire first, then a custom diameter",
         {{4, "10", "1000", "", kPrompt, "24183.09"},
          {kCustom, "10", "1000", "", "0.5", "18059.67"},
          {kNoOption, "10", "1000", "", "0.5", "18059.67"}}},
        {"height instead of turns",
         {{4, "10", "", "36.2", kPrompt, "24183.09"},
          {2, "6", "", "30", kPrompt, "9583.458"}}},
        // Custom option chosen but the box still holds its hint: no wire has
        // been read, so the winding length is 0.
        {"custom option left at its hint", {{kCustom, "10", "1000", "", kPrompt, "218722.7"}}},
        // Any text other than the exact hint is read as the diameter: the hint
        // with something typed after it, or the cleared box, both read as 0.
        {"wire text that is not the hint reads as a diameter",
         {{4, "10", "1000", "", kPrompt + "0.4", "218722.7"},
          {4, "10", "1000", "", "", "218722.7"},
          {4, "10", "1000", "", " 0.5mm", "18059.67"}}},
        {"empty diameter with turns gives 0", {{4, "", "1000", "", kPrompt, "0"}}},
        {"lenient reading of the boxes", {{4, "10cm", "1000匝", "", kPrompt, "24183.09"}}},
    };
    for (const auto& session : sessions) {
        SCOPED_TRACE(session.name);
        SecondaryCoil coil;
        for (const auto& click : session.clicks) ClickOnce(coil, click);
    }
}

TEST(EstimateInductance, WireDiameterCarriesFromClickToClick) {
    SecondaryCoil coil;
    ClickOnce(coil, {kCustom, "10", "1000", "", "0.5", "18059.67"});
    // Choosing the custom option again puts the hint back; the 0.5 mm read by
    // the last click stays, for turns and for height alike.
    ClickOnce(coil, {kCustom, "10", "1000", "", kPrompt, "18059.67"});
    ClickOnce(coil, {kNoOption, "10", "", "50", kPrompt, "18059.67"});
    EXPECT_EQ(coil.turns(), 1000.0f);
    // A standard wire replaces it, and the next custom click with the hint
    // keeps the standard one.
    ClickOnce(coil, {4, "10", "1000", "", kPrompt, "24183.09"});
    ClickOnce(coil, {kCustom, "10", "1000", "", kPrompt, "24183.09"});
}

TEST(EstimateInductance, StoresEachValueRoundedToSingle) {
    SecondaryCoil coil;
    EXPECT_EQ(coil.coilDia(), 0.0f);
    EXPECT_EQ(coil.turns(), 0.0f);
    EXPECT_EQ(coil.wireDia(), 0.0f);
    EXPECT_EQ(coil.windLen(), 0.0f);
    EXPECT_EQ(coil.coilRad(), 0.0f);
    EXPECT_EQ(coil.indRaw(), 0.0f);

    coil.SelectWire(2);
    coil.EstimateInductance("6", "", "30", kPrompt);
    EXPECT_EQ(coil.coilDia(), static_cast<float>(6 / 25.4));
    EXPECT_EQ(coil.windLen(), static_cast<float>(300 / 254.0));
    EXPECT_EQ(coil.coilRad(), coil.coilDia() / 2);
    EXPECT_NEAR(coil.turns(), 940.44, 0.01);  // derived, shown nowhere
    EXPECT_NEAR(coil.indRaw(), 958.3458, 0.0001);
}

TEST(SelectWire, StandardOptionsSetTheOuterDiameterCustomKeepsIt) {
    const double outerMm[] = {0.125, 0.161, 0.319, 0.342, 0.362, 0.459, 0.566};
    SecondaryCoil coil;
    for (int index = 0; index < 7; ++index) {
        coil.SelectWire(index);
        EXPECT_EQ(coil.wireDia(), static_cast<float>(outerMm[index] / 254)) << index;
        coil.SelectWire(kCustom);
        EXPECT_EQ(coil.wireDia(), static_cast<float>(outerMm[index] / 254)) << index;
    }
}

struct CoilFault {
    const char* name;
    int option;
    std::string dd, nn, hh, ww;
    FaultKind kind;
};

TEST(EstimateInductance, FaultTable) {
    const CoilFault cases[] = {
        {"all empty on a fresh coil: 0/0 for the turns", kNoOption, "", "", "", kPrompt,
         FaultKind::InvalidOperation},
        {"height but no wire yet", kNoOption, "10", "", "30", kPrompt,
         FaultKind::DivisionByZero},
        {"height 0 and no wire yet", kNoOption, "10", "", "0", kPrompt,
         FaultKind::InvalidOperation},
        {"custom text reading 0 replaces the standard wire", 4, "10", "", "30", "abc",
         FaultKind::DivisionByZero},
        {"empty diameter, turns and height", 4, "", "", "", kPrompt,
         FaultKind::InvalidOperation},
        {"empty diameter and 0 turns", 4, "", "0", "", kPrompt, FaultKind::InvalidOperation},
        {"diameter beyond single", 4, "1e40", "1000", "", kPrompt, FaultKind::Overflow},
        {"diameter beyond double", 4, "1e400", "1000", "", kPrompt, FaultKind::Overflow},
        {"turns beyond single", 4, "10", "1e39", "", kPrompt, FaultKind::Overflow},
        {"winding length beyond single", kCustom, "10", "1000", "", "1e40", FaultKind::Overflow},
        {"height beyond single", 4, "10", "", "1e40", kPrompt, FaultKind::Overflow},
        {"inductance beyond single", 4, "1e20", "1e20", "", kPrompt, FaultKind::Overflow},
        {"shown value beyond single", kCustom, "50.8", "3e19", "", "0", FaultKind::Overflow},
    };
    for (const auto& c : cases) {
        SecondaryCoil coil;
        if (c.option != kNoOption) coil.SelectWire(c.option);
        try {
            coil.EstimateInductance(c.dd, c.nn, c.hh, c.ww);
            ADD_FAILURE() << "no fault: " << c.name;
        } catch (const CalcFault& fault) {
            EXPECT_EQ(fault.kind(), c.kind) << c.name;
        }
    }
}

TEST(EstimateInductance, StepsBeforeAFaultStayDone) {
    SecondaryCoil fresh;
    EXPECT_THROW(fresh.EstimateInductance("10", "", "", kPrompt), CalcFault);
    EXPECT_EQ(fresh.coilDia(), static_cast<float>(10 / 25.4));
    EXPECT_EQ(fresh.coilRad(), 0.0f);  // never reached

    // The custom diameter is stored before the winding length overflows.
    SecondaryCoil custom;
    EXPECT_THROW(custom.EstimateInductance("10", "1000", "", "1e40"), CalcFault);
    EXPECT_EQ(custom.wireDia(), static_cast<float>(1e40 / 254));
    EXPECT_EQ(custom.turns(), 1000.0f);

    // Only the last multiplication by 10 overflows: the inductance is stored.
    SecondaryCoil huge;
    EXPECT_THROW(huge.EstimateInductance("50.8", "3e19", "", "0"), CalcFault);
    EXPECT_GT(huge.indRaw(), 1e37f);
}

}  // namespace
}  // namespace vantrelo
