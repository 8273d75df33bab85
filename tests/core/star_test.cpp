#include <gtest/gtest.h>

#include <array>
#include <string_view>

#include "core/core.h"
#include "core_test_support.h"

namespace zelta {
namespace {

using namespace testing;  // IsFloat, RaisedBy, Figure and the figures k1e300, ...

using Counts = std::array<float, 4>;  // ЛИР, ЛИФ, ЛИВ, ЛИЗ

// The counts as the star page converts them from its selectors.
StarInput Input(const Counts& counts, Extended resistance) {
    StarInput input{};
    for (std::size_t i = 0; i < counts.size(); ++i) {
        input.counts[i] = Extended(counts[i]);
    }
    input.resistance = resistance;
    return input;
}

struct LengthCase {
    std::string_view name;
    Counts counts;
    Figure resistance;  // ohm per km
    std::uint32_t lengthBits;
    std::string_view length;  // metres, as quoted to the user's precision
};

TEST(CalculateStar, FindsTheLongestCable) {
    const LengthCase cases[] = {
        {"one ЛИР, 0.3 A, no stepping", {1, 0, 0, 0}, 10.0, 0x45505555, "3333.33325"},
        {"one ЛИР at 1 ohm/km", {1, 0, 0, 0}, 1.0, 0x47023555, "33333.332"},
        {"one ЛИФ at 1 ohm/km", {0, 1, 0, 0}, 1.0, 0x47434FFF, "49999.996"},
        {"ten ЛИФ draw exactly 2 A: no stepping, 30 V", {0, 10, 0, 0}, 10.0, 0x43FA0000, "500.0"},
        {"seven ЛИР: one step to 11 V, then 30.1 V", {7, 0, 0, 0}, 10.0, 0x43FA1E7B, "500.23813"},
        {"five ЛИВ: three steps to 13 V", {0, 0, 5, 0}, 10.0, 0x43DE4CCE, "444.60004"},
        {"sixteen ЛИЗ: fourteen steps to 24 V", {0, 0, 0, 16}, 10.0, 0x43188001, "152.50002"},
        // 60 W is the limit itself and is accepted; at 30 V the cable may lose only 30.1f - 30 = 0.10000038
        // V.
        {"twenty ЛИР, 60 W", {20, 0, 0, 0}, 10.0, 0x40200028, "2.5000095"},
        {"thirty ЛИФ, 60 W", {0, 30, 0, 0}, 10.0, 0x40200028, "2.5000095"},
        {"twelve ЛИВ, 60 W", {0, 0, 12, 0}, 10.0, 0x40200028, "2.5000095"},
        {"51 W of all four kinds: sixteen steps to 26 V", {3, 4, 5, 3}, 10.0, 0x42D10507, "104.50982"},
        // Just under the overflow: the thousandth of this resistance still rounds to the float maximum.
        {"one ЛИР at 3.4028235e41 ohm/km", {1, 0, 0, 0}, k3_4028235e41, 0x02055556, "9.795787e-38"},
    };
    for (const LengthCase& c : cases) {
        SCOPED_TRACE(c.name);
        const StarResult result = CalculateStar(Input(c.counts, c.resistance));
        EXPECT_EQ(result.verdict, TStarVerdict::srLengthFound);
        EXPECT_TRUE(IsFloat(result.length, c.lengthBits, c.length));
    }
}

struct VerdictCase {
    std::string_view name;
    Counts counts;
    Figure resistance;
    TStarVerdict verdict;
};

TEST(CalculateStar, RefusesWithoutALength) {
    const VerdictCase cases[] = {
        {"twenty ЛИР and one ЛИФ, 62 W", {20, 1, 0, 0}, 10.0, TStarVerdict::srPowerExceeded},
        {"all four kinds at their largest counts", {20, 30, 12, 16}, 10.0, TStarVerdict::srPowerExceeded},
        {"no sensors", {0, 0, 0, 0}, 10.0, TStarVerdict::srNoSensors},
        // The empty selection is found before anything is divided by the resistance.
        {"no sensors, resistance 0", {0, 0, 0, 0}, 0.0, TStarVerdict::srNoSensors},
        {"no sensors, 3.4028235e41 ohm/km still fits",
         {0, 0, 0, 0},
         k3_4028235e41,
         TStarVerdict::srNoSensors},
    };
    for (const VerdictCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(CalculateStar(Input(c.counts, c.resistance)).verdict, c.verdict);
    }
}

struct FaultCase {
    std::string_view name;
    Counts counts;
    Figure resistance;
    std::string_view raised;
};

TEST(CalculateStar, RaisesArithmeticFaults) {
    const FaultCase cases[] = {
        {"one ЛИР, resistance 0", {1, 0, 0, 0}, 0.0, "EZeroDivide: Floating point division by zero"},
        // The first length is worked out before the power test, so the refusal never comes.
        {"62 W, resistance 0", {20, 1, 0, 0}, 0.0, "EZeroDivide: Floating point division by zero"},
        {"twelve ЛИВ, resistance 0", {0, 0, 12, 0}, 0.0, "EZeroDivide: Floating point division by zero"},
        // The resistance is scaled before the selection is looked at.
        {"no sensors, 3.4028236e41 ohm/km",
         {0, 0, 0, 0},
         k3_4028236e41,
         "EOverflow: Floating point overflow"},
        {"one ЛИР, 3.4028236e41 ohm/km", {1, 0, 0, 0}, k3_4028236e41, "EOverflow: Floating point overflow"},
        {"no sensors, 1e300 ohm/km", {0, 0, 0, 0}, k1e300, "EOverflow: Floating point overflow"},
        {"62 W, 1e42 ohm/km", {20, 1, 0, 0}, k1e42, "EOverflow: Floating point overflow"},
    };
    for (const FaultCase& c : cases) {
        SCOPED_TRACE(c.name);
        EXPECT_EQ(RaisedBy([&] { CalculateStar(Input(c.counts, c.resistance)); }), c.raised);
    }
}

struct DetailsCase {
    std::string_view name;
    Counts counts;
    TStarVerdict verdict;
    std::uint32_t powerBits, farEndBits, currentBits;
    std::string_view current;
    int steps;
};

// The figures handed out are those the verdict rests on, and asking for them changes nothing.
TEST(CalculateStar, HandsOutTheFiguresTheVerdictRestsOn) {
    const DetailsCase cases[] = {
        {"one ЛИР: no stepping",
         {1, 0, 0, 0},
         TStarVerdict::srLengthFound,
         0x40400000,
         0x41200000,
         0x3E99999A,
         "0.3",
         0},
        {"ten ЛИФ: exactly 2 A, no stepping",
         {0, 10, 0, 0},
         TStarVerdict::srLengthFound,
         0x41A00000,
         0x41200000,
         0x40000000,
         "2.0",
         0},
        {"seven ЛИР: one step",
         {7, 0, 0, 0},
         TStarVerdict::srLengthFound,
         0x41A80000,
         0x41300000,
         0x3FF45D17,
         "1.9090909",
         1},
        {"sixteen ЛИЗ: fourteen steps",
         {0, 0, 0, 16},
         TStarVerdict::srLengthFound,
         0x42400000,
         0x41C00000,
         0x40000000,
         "2.0",
         14},
        {"twenty ЛИР: twenty steps to 30 V",
         {20, 0, 0, 0},
         TStarVerdict::srLengthFound,
         0x42700000,
         0x41F00000,
         0x40000000,
         "2.0",
         20},
        // Refused at 10 V, before any step.
        {"62 W", {20, 1, 0, 0}, TStarVerdict::srPowerExceeded, 0x42780000, 0x41200000, 0x40C66666, "6.2", 0},
    };
    for (const DetailsCase& c : cases) {
        SCOPED_TRACE(c.name);
        StarDetails details;
        const StarResult result = CalculateStar(Input(c.counts, Extended(10.0)), &details);
        const StarResult bare = CalculateStar(Input(c.counts, Extended(10.0)));
        EXPECT_EQ(result.verdict, c.verdict);
        EXPECT_EQ(bare.verdict, c.verdict);
        EXPECT_EQ(Bits(result.length), Bits(bare.length));
        EXPECT_TRUE(IsFloat(details.power, c.powerBits, ""));
        EXPECT_TRUE(IsFloat(details.farEndVoltage, c.farEndBits, ""));
        EXPECT_TRUE(IsFloat(details.current, c.currentBits, c.current));
        EXPECT_EQ(details.steps, c.steps);
        EXPECT_EQ(Bits(details.length), Bits(bare.length));
    }
}

}  // namespace
}  // namespace zelta
