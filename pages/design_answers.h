#pragma once
// Design answers: the questions a designer asks around the chain page's verdict. How long may one segment be?
// How thin a cable (how many ohms per kilometre) still works? How many sensors of one kind can one unit feed
// at a given spacing? Where do the units of a long route go, and how few will do?
//
// Every answer is defined by the chain calculation itself, over texts converted exactly as the chain page
// converts them, and reads "from 0 upwards": it is one step before the first step at which the chain can no
// longer be fed. The verdict is not monotone in a length or in the resistance (raising the far-end voltage in
// 0.1 V steps can lower the voltages near the unit), so a chain refused at one length may be fed again at a
// longer one; the answers never look past the first refusal. Each answer is the one plain enumeration with
// the chain calculation gives, bit for bit; how it is found faster is told in design_answers.cpp.
//
// Errors are those of the chain page: a text that does not convert names its field or row, a negative
// resistance or length is the input error naming it, an arithmetic fault is reported as such
// (pages/outcome.h). Where an answer steps through chains, the first chain of the steps that ends in an error
// gives the failure.
//
// Long work reports its progress and can be cancelled, so that a view may run it off its own thread; the
// functions keep no state and share nothing, so several may run at once. The step an answer ends on is worked
// out again by the chain page; should the two ever disagree, which would be a fault here, std::logic_error is
// raised rather than a wrong answer given.

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "pages/chain_list.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::pages {

inline constexpr int kLongestSegmentCentimetres = 10'000'000;  // 100 km
inline constexpr int kHighestResistance = 1'000'000;           // ohm per km
inline constexpr int kMostSensors = MaxChainRows;
inline constexpr int kLongestRoute = 10'000;          // rows
inline constexpr int kLongestSection = MaxChainRows;  // rows one unit feeds

// Called now and then during the work with the fraction done so far, from 0 to 1 (it may jump to the end when
// the answer is found early). Returning false cancels the work, which then ends as kCancelled.
using DesignProgress = std::function<bool(double fractionDone)>;

enum class Finish {
    kAnswered,   // `answer` holds the answer
    kFailed,     // `failure` holds what the chain page shows for the chain that failed
    kCancelled,  // the progress callback asked to stop
};

template <class Answer>
struct DesignResult {
    Finish finish = Finish::kAnswered;
    Answer answer{};
    Outcome failure{};
};

// The text of a length of whole centimetres in metres with two decimals, as a designer would type it:
// "1234.56", "0.05", with the decimal separator given.
std::string CentimetresText(int centimetres, const NumberSeparators& separators);

// Longest segment: the longest length of segment `row`, in whole centimetres, such that the chain can be fed
// with that segment at every whole centimetre from 0 m up to it. Each length is CentimetresText converted
// with the separators; the row's own length text is not used.
enum class LengthAnswer {
    kLength,  // fed from 0 up to `centimetres`, refused one centimetre more
    kNone,    // refused even with the segment at 0 m
    kAny,     // fed at every whole centimetre up to kLongestSegmentCentimetres
};
struct LongestSegmentAnswer {
    LengthAnswer kind = LengthAnswer::kNone;
    int centimetres = 0;                         // kLength: the answer; kAny: kLongestSegmentCentimetres
    std::optional<int> firstFailingCentimetres;  // kLength: centimetres + 1
    float length = 0.0f;         // kLength, kAny: m, the answer's length as the calculation stores it
    float supplyVoltage = 0.0f;  // kLength, kAny: V0 with the segment at the answer
};
// 1 <= row <= rows.size() <= MaxChainRows, else std::out_of_range; no rows is the chain page's input error.
DesignResult<LongestSegmentAnswer> LongestSegment(const std::vector<ChainRow>& rows, int row,
                                                  std::string_view resistanceText,
                                                  const NumberSeparators& separators,
                                                  const DesignProgress& progress = {});

// Highest resistance, the thinnest cable: the largest whole number of ohms per kilometre such that the chain
// can be fed at every whole number from 0 up to it. Each resistance R is the text of R, converted.
enum class ResistanceAnswer {
    kResistance,  // fed from 0 up to `ohmsPerKilometre`, refused at one more
    kNone,        // refused even at 0
    kAny,         // fed at every whole number up to kHighestResistance
};
struct HighestResistanceAnswer {
    ResistanceAnswer kind = ResistanceAnswer::kNone;
    int ohmsPerKilometre = 0;         // kResistance: the answer; kAny: kHighestResistance
    std::optional<int> firstFailing;  // kResistance: ohmsPerKilometre + 1
    float supplyVoltage = 0.0f;       // kResistance, kAny: V0 at the answer
};
// rows.size() <= MaxChainRows, else std::out_of_range; no rows is the chain page's input error.
DesignResult<HighestResistanceAnswer> HighestResistance(const std::vector<ChainRow>& rows,
                                                        const NumberSeparators& separators,
                                                        const DesignProgress& progress = {});

// Most sensors: the largest n, at most kMostSensors, such that a chain of m rows each like `sensor` (its
// length text and kind) can be fed for every m from 1 to n.
enum class CountAnswer {
    kCount,  // fed for every m from 1 to `count`
    kNone,   // one sensor cannot be fed
};
struct MostSensorsAnswer {
    CountAnswer kind = CountAnswer::kNone;
    int count = 0;
    std::optional<int> firstFailing;  // kCount: count + 1, none when count is kMostSensors
    float supplyVoltage = 0.0f;       // kCount: V0 of the chain of `count` rows
};
DesignResult<MostSensorsAnswer> MostSensors(const ChainRow& sensor, std::string_view resistanceText,
                                            const NumberSeparators& separators,
                                            const DesignProgress& progress = {});

// Split: a route of rows from the first unit outwards, cut into consecutive sections of 1 to kLongestSection
// rows, each fed by a unit of its own standing where the section begins (at the last sensor of the section
// before it); each section is a chain of its rows exactly as given. The answer is the fewest sections such
// that every section can be fed; among splits of that many sections, the one whose first section is longest,
// then whose second is, and so on.
//
// The texts are read first, in the order the chain calculation would ask for them over the whole route (the
// resistance, then the rows from the last to the first, each length and then its kind), and the first that
// fails is the failure. A section whose calculation would overflow holds a segment that alone loses more than
// 30 V and so is never fed.
enum class SplitAnswer {
    kSections,  // `sections` from the route's start
    kNone,      // no split feeds every row; `unfedRow` names the first row no split from the start reaches
};
struct Section {
    int firstRow = 0;  // route rows, from 1
    int lastRow = 0;
    float supplyVoltage = 0.0f;  // V0 at its unit
    float margin = 0.0f;         // NominalSupplyVoltage - V0, in the calculation's arithmetic
    int passes = 0;
};
struct RouteSplit {
    SplitAnswer kind = SplitAnswer::kNone;
    std::vector<Section> sections;
    // kNone: the row past the farthest point the splits from the start reach. That row cannot be fed even
    // alone (when worked out alone it ends in an arithmetic fault, that is the failure); when every row that
    // cannot be fed alone is also in no section that can (which is usual), it is the first such row.
    int unfedRow = 0;
};
// route.size() <= kLongestRoute, else std::out_of_range; no rows is the chain page's input error.
DesignResult<RouteSplit> SplitRoute(const std::vector<ChainRow>& route, std::string_view resistanceText,
                                    const NumberSeparators& separators, const DesignProgress& progress = {});

}  // namespace zelta::pages
