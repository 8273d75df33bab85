#pragma once
// The calculation core: the sensor catalogue, the electrical constants and the two layouts' calculations.
//
// Arithmetic guarantees (both calculations):
//  - every expression is evaluated in extended precision (Extended: 64-bit mantissa, round to nearest even),
//    with the same bits on every machine;
//  - every working quantity is stored as a 32-bit float, rounded to nearest even; a value beyond the float
//    range raises EOverflow ("Floating point overflow");
//  - a division by zero raises EZeroDivide, 0/0 raises EInvalidOp; underflow and inexact results never raise;
//  - results are bit-identical at every optimisation level.
// Neither calculation keeps state between calls.

#include <array>
#include <optional>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "core/extended.h"

namespace zelta {

enum class TSensorKind { skLir, skLif, skLiv, skLiz };

inline constexpr std::array<TSensorKind, 4> kAllSensorKinds = {TSensorKind::skLir, TSensorKind::skLif,
                                                               TSensorKind::skLiv, TSensorKind::skLiz};

// The catalogue. Names are UTF-8.
std::string_view ListName(TSensorKind kind);   // chain page rows and kind chooser: "ЛИР-С-11", ...
std::string_view ShortName(TSensorKind kind);  // star page labels: "ЛИР", ...
float RatedPower(TSensorKind kind);            // watts drawn by one sensor of the kind
int LargestCount(TSensorKind kind);            // largest count offered on the star page

// The kind whose list name equals listName byte for byte, the kinds tried in catalogue order; none otherwise.
std::optional<TSensorKind> SensorKindByListName(std::string_view listName);

// Electrical constants.
inline constexpr float FarEndVoltage = 10.0f;         // V at the sensors when a calculation starts
inline constexpr float CurrentLimit = 2.0f;           // A; only a current strictly above it is too high
inline constexpr float PowerLimit = 60.0f;            // W; only a star total strictly above it is refused
inline constexpr float NominalSupplyVoltage = 30.0f;  // V; star length unstepped, chain verdict threshold
inline constexpr float SupplyVoltage = 30.1f;         // V; star length once stepped (30.1000003814697265625)
inline constexpr float StarVoltageStep = 1.0f;        // V per star step
inline constexpr double ChainVoltageStep = 0.1;       // V per chain step: the double nearest 0.1
inline constexpr float ConductorFactor = 2.0f;        // out and back

// Ohm per km to ohm per metre: the extended nearest 0.001, 0x8.3126e978d4fdf3bp-13.
inline const Extended ResistanceScale = Extended::FromBits(0x3FF5, 0x83126E978D4FDF3B);

inline constexpr int MaxChainRows = 100;

// Star layout: every sensor on the far end of one cable.
struct StarInput {
    std::array<Extended, 4> counts;  // in catalogue order, as converted; stored as 32-bit floats first
    Extended resistance;             // ohm per km, as converted
};
enum class TStarVerdict { srNoSensors, srPowerExceeded, srLengthFound };
struct StarResult {
    TStarVerdict verdict;
    float length;  // metres; meaningful for srLengthFound only
};
// What the star calculation stored last, for a caller that shows more than the verdict: the values as they
// stood when the verdict was reached. Left untouched when no sensor is counted or an error is raised.
struct StarDetails {
    float power = 0.0f;          // W, the sensors' total
    float farEndVoltage = 0.0f;  // V at the junction, after any stepping
    float current = 0.0f;        // A in the cable at that voltage
    int steps = 0;               // 1 V steps of the far-end voltage
    float length = 0.0f;         // m, the longest cable; 0 for the power refusal
};
// Asking for the details changes neither the arithmetic nor the result.
StarResult CalculateStar(const StarInput& input, StarDetails* details = nullptr);

// Chain layout: sensors strung one after another, row 1 next to the unit.
// The inputs of a chain, given each time the calculation asks (the chain page converts each text once, when
// first asked, and gives the same value again in later passes).
class ChainSource {
public:
    virtual ~ChainSource() = default;
    virtual Extended Resistance() = 0;     // ohm per km, as converted
    virtual Extended Length(int row) = 0;  // metres, as converted; stored by the calculation as a float
    virtual TSensorKind Kind(int row) = 0;
};
enum class TChainVerdict { crAcceptable, crNotAcceptable };
struct ChainResult {
    TChainVerdict verdict;
    float supplyVoltage;  // V0, the voltage the unit would have to supply
};
// What the last pass of a chain calculation stored, row 1 next to the unit.
struct ChainRowDetails {
    float length = 0.0f;          // m, the segment leading to the sensor
    TSensorKind kind{};           // as the source gave it
    float voltage = 0.0f;         // V at the sensor's terminals
    float sensorCurrent = 0.0f;   // A the sensor draws at that voltage
    float segmentCurrent = 0.0f;  // A in the segment leading to it: this sensor's and every one beyond
    float voltageLost = 0.0f;     // V lost on that segment: the voltage at its near end less this sensor's
};
struct ChainDetails {
    std::vector<ChainRowDetails> rows;  // rows[k - 1] for row k
    float farEndVoltage = 0.0f;         // V given to the farthest sensor in the last pass
    float current = 0.0f;               // A drawn from the unit
    float supplyVoltage = 0.0f;         // V0 at the unit
    float margin = 0.0f;        // V, NominalSupplyVoltage - V0: negative when the unit cannot supply V0
    float spareCurrent = 0.0f;  // A, CurrentLimit - current
    int passes = 0;
};
// 1 <= rowCount <= MaxChainRows. In every pass the source is asked for the resistance, then for rows
// rowCount down to 1 the length and then the kind, each just before that row is worked out; an error raised
// by the source ends the calculation at once and passes unchanged. Details, when asked for, are filled in
// every pass and so end as the last pass stored them, the spare and the voltages lost worked out once from
// it; asking for them changes neither the requests nor the result. When an error ends the calculation they
// are incomplete.
ChainResult CalculateChain(int rowCount, ChainSource& source, ChainDetails* details = nullptr);

}  // namespace zelta
