#include "pages/design_answers.h"

#include <algorithm>
#include <array>
#include <bitset>
#include <cstddef>
#include <limits>
#include <stdexcept>
#include <utility>

#include "core/chain_pass.h"
#include "pages/number.h"
#include "pages/row_source.h"

// How the answers are found, and why they are the answers plain enumeration gives.
//
// Enumeration works out one chain per step (per centimetre, per ohm, per row count) with the chain
// calculation and stops at the first that is not fed. The sensor count needs at most 100 steps and is
// answered so. A length has 10 000 001 steps and a resistance 1 000 001, each a calculation of up to 2 401
// passes, so those two decide whole ranges of steps at once; the split decides every section of a route in
// one sweep per last row. All three rest on the steps of core/chain_pass.h, the ones the calculation itself
// uses, and on three facts about them.
//
// 1. Monotone steps. With no operand negative, each stored result of a pass is monotone in each operand (the
//    exact result is, and rounding to nearest, in extended precision and then to a float, keeps the order).
//    A sensor's current falls as its voltage rises; everything else rises with what it is made of.
// 2. Bounds. Hence a pass worked out on bounds - for each stored quantity a low and a high float, a sensor's
//    low current from the high voltage and the other way round, everything else low from low and high from
//    high - bounds every stored value of that pass for every chain whose inputs lie within the inputs'
//    bounds. The lengths converted from CentimetresText rise with the centimetres (the conversion is
//    correctly rounded; see LengthTextsAscend), and the scaled resistance rises with the ohms, so the bounds
//    of a range of steps are the values at its two ends. When low and high agree the bounded pass is the pass
//    itself, bit for bit, since every step is the calculation's own.
// 3. The far end. Every node's voltage is at least the far-end voltage U (each segment adds a loss that is
//    not negative), so V0 >= U. A chain whose passes go on past U > 30 V is refused, unless some later pass
//    ends in an arithmetic fault first, which enumeration would report; CannotOverflow rules that out.
//
// The ranges. The chains of a range of steps start with the same U and work out passes on the same U as long
// as they all go on. A pass on bounds decides the whole range when the bounds agree on every member: all go
// on (the low current at the unit exceeds 2 A), or all end here (the high current does not) and then all are
// fed (the high V0 is at most 30 V) or all are refused (the low V0 exceeds it). Otherwise the range is cut in
// halves, each going on from this pass and this U, down to single steps, where the pass on bounds is the
// calculation. The ranges are taken in ascending order and the search ends at the first refused member, which
// is where enumeration ends; nothing assumes that the verdict keeps to one side of a length once it has
// turned. A pass on bounds that overflows decides nothing about a range, which is then cut; at a single step
// it is the calculation's own overflow. The step found is then worked out again with the chain page's own
// calculation, which gives its figures or its error exactly as enumeration would.
//
// The split. A section's pass is worked out from its far end inwards, so the nodes of the sections that end
// at the same row are the same up to each section's first row: one sweep inwards from that row on the far-end
// voltage U gives, for every first row at once, the current at its unit and its V0 (the unit is the next node
// inwards without a sensor). A section ends its passes at the first U at which its current is at most 2 A, so
// sweeping on U = 10, 10.1, ... decides every section ending at that row; once U exceeds 30 V the sections
// still going on are refused (fact 3; no section swept can overflow, see kHopelessOhms). Sections that cannot
// be fed are left out before they are swept, where that is proved: one holding a segment whose resistance
// times length is at least kHopelessOhms, and one whose current at the unit would exceed 2 A even with every
// node at 30 V: a fed section ends on a pass with every node at most its V0 <= 30 V, where by fact 1 its
// current is at least that. The fewest sections then come from the end of the route backwards, and the
// longest first sections from its start.

namespace zelta::pages {

namespace {

// ---- Bounds ----

// The low and high bound of a stored quantity over a range of chains.
struct Bounds {
    float low = 0.0f;
    float high = 0.0f;

    Bounds() = default;
    Bounds(float value) : low(value), high(value) {}  // implicit: a float is its own bounds
    Bounds(float lowest, float highest) : low(lowest), high(highest) {}
};

// The steps of core/chain_pass.h on bounds, found by argument-dependent lookup from its templates. Each takes
// every operand at the end that bounds its result.
Bounds SensorCurrent(float power, const Bounds& voltage) {
    return {chain::SensorCurrent(power, voltage.high), chain::SensorCurrent(power, voltage.low)};
}
Bounds JoinedCurrent(const Bounds& line, const Bounds& sensor) {
    return {chain::JoinedCurrent(line.low, sensor.low), chain::JoinedCurrent(line.high, sensor.high)};
}
Bounds NearEndVoltage(const Bounds& ohmPerMetre, const Bounds& segment, const Bounds& current,
                      const Bounds& farEnd) {
    return {chain::NearEndVoltage(ohmPerMetre.low, segment.low, current.low, farEnd.low),
            chain::NearEndVoltage(ohmPerMetre.high, segment.high, current.high, farEnd.high)};
}

// A chain's inputs as the calculation stores them, one of them possibly a range.
struct BoundedChain {
    Bounds ohmPerMetre;
    std::vector<Bounds> segments;  // row k at k - 1
    std::vector<float> powers;     // row k at k - 1
};

// One pass on bounds with the far end at farEnd: the bounds of the current at the unit and of V0.
chain::UnitEnd<Bounds> PassOn(const BoundedChain& chain, const Bounds& farEnd) {
    const std::size_t rows = chain.powers.size();
    chain::Node<Bounds> node = chain::FarthestNode(farEnd, chain.powers[rows - 1]);
    for (std::size_t k = rows - 1; k >= 1; --k) {
        node = chain::NextNodeInward(node, chain.ohmPerMetre, chain.segments[k], chain.powers[k - 1]);
    }
    return chain::AtUnit(node, chain.ohmPerMetre, chain.segments[0]);
}

// Passes of any chain of at most MaxChainRows rows have the far end below this. Every node is at least U, so
// a sensor draws at most 5 W / U; once U reaches 1000 V a hundred sensors draw at most 0.5 A together (a few
// hundred roundings add less than a millionth to that) and the passes end. Below 1000 V each 0.1 V step
// raises U by more than 0.09 V (a float there is exact to 2^-14), so no pass starts above 1000.1 V.
constexpr float kHighestFarEnd = 1024.0f;

// Whether no pass of any chain within the bounds can overflow: a pass on bounds with the far end anywhere
// from its start to kHighestFarEnd bounds every value any pass of any of them stores, and it stays finite.
bool CannotOverflow(const BoundedChain& chain) {
    try {
        PassOn(chain, Bounds(FarEndVoltage, kHighestFarEnd));
    } catch (const EMathError&) {
        return false;
    }
    return true;
}

// ---- The search over ranges of steps ----

// Sets the bounds of the input that changes from step to step to its values at the steps low and high, the
// low step's value being the lower (where the steps' values are known to rise). May raise the error the
// conversion or the store of a single step's input raises.
using SetRange = std::function<void(BoundedChain&, int low, int high)>;

struct Range {
    int low, high;  // steps
    float farEnd;   // V at which every member's next pass works
};

enum class Decision { kAllFed, kAllRefused, kCut };

struct Search {
    BoundedChain& chain;
    const SetRange& setRange;
    bool rangesBounded;  // the input rises with the step, so a range's ends bound it
    bool cannotOverflow;
    const DesignProgress& progress;
};

// Works out passes of the range from its far-end voltage on until they decide it, leaving in range.farEnd the
// voltage of the pass that could not (for its halves to go on from).
Decision Decide(const Search& search, Range& range) {
    const bool single = range.low == range.high;
    if (!single && !search.rangesBounded) {
        return Decision::kCut;
    }
    // A single step whose input or pass raises an error is where enumeration stops; the chain page's
    // calculation, worked out again on it, tells the error.
    try {
        search.setRange(search.chain, range.low, range.high);
    } catch (const Exception&) {
        return single ? Decision::kAllRefused : Decision::kCut;
    }
    for (;;) {
        if (search.cannotOverflow && chain::SupplyTooHigh(range.farEnd)) {
            // Every member ends on a pass with V0 at least this far-end voltage, and no fault comes first.
            return Decision::kAllRefused;
        }
        chain::UnitEnd<Bounds> unit;
        try {
            unit = PassOn(search.chain, range.farEnd);
        } catch (const EMathError&) {
            return single ? Decision::kAllRefused : Decision::kCut;
        }
        if (chain::CurrentTooHigh(unit.current.low)) {
            const float raised = chain::RaisedFarEnd(range.farEnd);
            if (raised == range.farEnd) {
                return Decision::kAllRefused;  // as the calculation refuses a far end that no longer rises
            }
            range.farEnd = raised;
            continue;
        }
        if (chain::CurrentTooHigh(unit.current.high)) {
            return Decision::kCut;  // some members end on this pass, others go on
        }
        if (!chain::SupplyTooHigh(unit.supplyVoltage.high)) {
            return Decision::kAllFed;
        }
        if (chain::SupplyTooHigh(unit.supplyVoltage.low)) {
            return Decision::kAllRefused;
        }
        return Decision::kCut;
    }
}

struct Found {
    bool cancelled = false;
    std::optional<int> firstRefused;  // none: every step from first to last is fed
};

// The first step from first to last whose chain is not fed (refused, or ended by an error), taking ranges in
// ascending order.
Found FirstRefused(const Search& search, int first, int last) {
    std::vector<Range> pending{{first, last, FarEndVoltage}};
    const double steps = static_cast<double>(last) - first + 1;
    while (!pending.empty()) {
        Range range = pending.back();
        pending.pop_back();
        if (search.progress && !search.progress((range.low - first) / steps)) {
            return {true, std::nullopt};
        }
        switch (Decide(search, range)) {
            case Decision::kAllFed:
                break;
            case Decision::kAllRefused:
                return {false, range.low};
            case Decision::kCut: {
                const int middle = range.low + (range.high - range.low) / 2;
                pending.push_back({middle + 1, range.high, range.farEnd});
                pending.push_back({range.low, middle, range.farEnd});
                break;
            }
        }
    }
    return {};
}

// ---- Reading the chain page's inputs ----

// The inputs the chain calculation stored from a source that has answered a whole pass: asking again gives
// the values it gave then, so nothing can fail.
BoundedChain StoredFrom(RowSource& source, int rows) {
    BoundedChain chain;
    chain.ohmPerMetre = chain::OhmPerMetre(source.Resistance());
    for (int k = 1; k <= rows; ++k) {
        chain.segments.emplace_back(chain::SegmentLength(source.Length(k)));
        chain.powers.push_back(RatedPower(source.Kind(k)));
    }
    return chain;
}

// A chain worked out with the chain page's own calculation; with `stored`, also the inputs it stored.
struct Worked {
    std::optional<Outcome> failure;
    bool fed = false;
    ChainDetails details;
};
Worked WorkOut(const std::vector<ChainRow>& rows, std::string_view resistanceText,
               const NumberSeparators& separators, BoundedChain* stored = nullptr) {
    RowSource source(rows, resistanceText, separators);
    const int rowCount = static_cast<int>(rows.size());
    Worked worked;
    worked.failure = FailureOf(source, [&] {
        worked.fed = CalculateChain(rowCount, source, &worked.details).verdict == TChainVerdict::crAcceptable;
    });
    if (stored != nullptr && !worked.failure) {
        *stored = StoredFrom(source, rowCount);
    }
    return worked;
}

template <class Answer>
DesignResult<Answer> Answered(Answer answer) {
    return {Finish::kAnswered, std::move(answer), {}};
}
template <class Answer>
DesignResult<Answer> Failed(Outcome failure) {
    return {Finish::kFailed, {}, std::move(failure)};
}
template <class Answer>
DesignResult<Answer> Cancelled() {
    return {Finish::kCancelled, {}, {}};
}

// The step a search found is worked out again by the chain page; it must be refused or fail, and the step
// before it fed. Anything else is a fault of the search, not an answer.
[[noreturn]] void Disagrees() {
    throw std::logic_error("a design answer disagrees with the chain calculation");
}

// Every length text converts to the decimal value it spells, correctly rounded, when the separator is read as
// one: after the integer's digits the conversion looks for the whole separator before anything else, and a
// separator without a digit cannot be taken for part of the integer. The lengths then rise with the
// centimetres. A separator that is empty or holds a digit reads the texts as other numbers; those are
// worked out one centimetre at a time.
bool LengthTextsAscend(const NumberSeparators& separators) {
    return !separators.decimal.empty() && separators.decimal.find_first_of("0123456789") == std::string::npos;
}

// What stepping a question from 0 upwards comes to.
struct Steps {
    Finish finish = Finish::kAnswered;
    Outcome failure;                  // kFailed
    bool fedAtZero = false;           // else the answer is none
    std::optional<int> firstRefused;  // none when every step up to the last is fed
    int lastFed = 0;
    ChainDetails atLastFed;
};

// Steps 0 to last of a question whose chains workOutAt works out with the chain page's calculation (storing
// the inputs of step 0 where asked), setRange bounding the input that changes, with ranges of steps decided
// at once where the input rises with the step.
Steps StepUp(int last, const std::function<Worked(int step, BoundedChain* stored)>& workOutAt,
             const SetRange& setRange, bool inputRises, const DesignProgress& progress) {
    Steps steps;
    BoundedChain chain;
    const Worked atZero = workOutAt(0, &chain);
    if (atZero.failure) {
        steps.finish = Finish::kFailed;
        steps.failure = *atZero.failure;
        return steps;
    }
    if (!atZero.fed) {
        return steps;
    }
    steps.fedAtZero = true;
    bool cannotOverflow = false;
    if (inputRises) {
        setRange(chain, 0, last);
        cannotOverflow = CannotOverflow(chain);
    }
    const Found found = FirstRefused({chain, setRange, inputRises, cannotOverflow, progress}, 1, last);
    if (found.cancelled) {
        steps.finish = Finish::kCancelled;
        return steps;
    }
    steps.lastFed = last;
    if (found.firstRefused) {
        const Worked refused = workOutAt(*found.firstRefused, nullptr);
        if (refused.failure) {
            steps.finish = Finish::kFailed;
            steps.failure = *refused.failure;
            return steps;
        }
        if (refused.fed) {
            Disagrees();
        }
        steps.firstRefused = found.firstRefused;
        steps.lastFed = *found.firstRefused - 1;
    }
    const Worked atAnswer = steps.lastFed == 0 ? atZero : workOutAt(steps.lastFed, nullptr);
    if (atAnswer.failure || !atAnswer.fed) {
        Disagrees();
    }
    steps.atLastFed = atAnswer.details;
    if (progress) {
        progress(1.0);
    }
    return steps;
}

}  // namespace

std::string CentimetresText(int centimetres, const NumberSeparators& separators) {
    const int cents = centimetres % 100;
    return std::to_string(centimetres / 100) + separators.decimal + static_cast<char>('0' + cents / 10) +
           static_cast<char>('0' + cents % 10);
}

DesignResult<LongestSegmentAnswer> LongestSegment(const std::vector<ChainRow>& rows, int row,
                                                  std::string_view resistanceText,
                                                  const NumberSeparators& separators,
                                                  const DesignProgress& progress) {
    if (rows.empty()) {
        return Failed<LongestSegmentAnswer>(InputError({Reason::kNoRows}));
    }
    const int rowCount = static_cast<int>(rows.size());
    if (rowCount > MaxChainRows || row < 1 || row > rowCount) {
        throw std::out_of_range("longest segment: row or row count out of range");
    }
    const auto index = static_cast<std::size_t>(row - 1);
    const auto workOutAt = [&](int centimetres, BoundedChain* stored) {
        std::vector<ChainRow> at = rows;
        at[index].length = CentimetresText(centimetres, separators);
        return WorkOut(at, resistanceText, separators, stored);
    };
    const auto lengthAt = [&](int centimetres) {
        return chain::SegmentLength(ToNumber(CentimetresText(centimetres, separators), separators));
    };
    const SetRange setRange = [&](BoundedChain& chain, int low, int high) {
        chain.segments[index] = Bounds(lengthAt(low), lengthAt(high));
    };
    const Steps steps =
        StepUp(kLongestSegmentCentimetres, workOutAt, setRange, LengthTextsAscend(separators), progress);
    if (steps.finish != Finish::kAnswered) {
        return {steps.finish, {}, steps.failure};
    }
    LongestSegmentAnswer answer;
    if (steps.fedAtZero) {
        answer.kind = steps.firstRefused ? LengthAnswer::kLength : LengthAnswer::kAny;
        answer.centimetres = steps.lastFed;
        answer.firstFailingCentimetres = steps.firstRefused;
        answer.length = steps.atLastFed.rows[index].length;
        answer.supplyVoltage = steps.atLastFed.supplyVoltage;
    }
    return Answered(answer);
}

DesignResult<HighestResistanceAnswer> HighestResistance(const std::vector<ChainRow>& rows,
                                                        const NumberSeparators& separators,
                                                        const DesignProgress& progress) {
    if (rows.empty()) {
        return Failed<HighestResistanceAnswer>(InputError({Reason::kNoRows}));
    }
    if (rows.size() > static_cast<std::size_t>(MaxChainRows)) {
        throw std::out_of_range("highest resistance: row count out of range");
    }
    const auto workOutAt = [&](int ohms, BoundedChain* stored) {
        return WorkOut(rows, std::to_string(ohms), separators, stored);
    };
    // The text of R holds no separator and converts to R exactly; scaled and stored, it rises with R.
    const auto ohmPerMetreAt = [&](int ohms) {
        return chain::OhmPerMetre(ToNumber(std::to_string(ohms), separators));
    };
    const SetRange setRange = [&](BoundedChain& chain, int low, int high) {
        chain.ohmPerMetre = Bounds(ohmPerMetreAt(low), ohmPerMetreAt(high));
    };
    const Steps steps = StepUp(kHighestResistance, workOutAt, setRange, true, progress);
    if (steps.finish != Finish::kAnswered) {
        return {steps.finish, {}, steps.failure};
    }
    HighestResistanceAnswer answer;
    if (steps.fedAtZero) {
        answer.kind = steps.firstRefused ? ResistanceAnswer::kResistance : ResistanceAnswer::kAny;
        answer.ohmsPerKilometre = steps.lastFed;
        answer.firstFailing = steps.firstRefused;
        answer.supplyVoltage = steps.atLastFed.supplyVoltage;
    }
    return Answered(answer);
}

DesignResult<MostSensorsAnswer> MostSensors(const ChainRow& sensor, std::string_view resistanceText,
                                            const NumberSeparators& separators,
                                            const DesignProgress& progress) {
    // A fed chain ends on a pass with every node at most 30 V, where each sensor draws at least 2/30 A, so
    // no more than about thirty are ever fed: the counts are simply worked out in turn.
    MostSensorsAnswer answer;
    std::vector<ChainRow> rows;
    for (int count = 1; count <= kMostSensors; ++count) {
        if (progress && !progress(static_cast<double>(count - 1) / kMostSensors)) {
            return Cancelled<MostSensorsAnswer>();
        }
        rows.push_back(sensor);
        const Worked worked = WorkOut(rows, resistanceText, separators);
        if (worked.failure) {
            return Failed<MostSensorsAnswer>(*worked.failure);
        }
        if (!worked.fed) {
            if (count > 1) {
                answer.firstFailing = count;
            }
            break;
        }
        answer.kind = CountAnswer::kCount;
        answer.count = count;
        answer.supplyVoltage = worked.details.supplyVoltage;
    }
    if (progress) {
        progress(1.0);
    }
    return Answered(answer);
}

namespace {

// ---- The split ----

// A segment whose resistance times length is at least this many ohms is in no section that can be fed. Its
// current is at least what its own sensor draws, and a fed section ends on a pass with every node at most
// 30 V, so that current is at least 2/30 A (every kind draws at least 2 W); across the segment the voltage
// then rises by at least 2 * 300 * 2/30 = 40 V (less a few roundings of a millionth), above 30 V. Segments
// below it cannot make a section's pass overflow: with U at most kHighestFarEnd and the current at most
// 50 A (500 W at 10 V), a hundred of them add less than 3.1 million volts.
const Extended kHopelessOhms(300);

bool LosesTooMuch(float ohmPerMetre, float segment) {
    return Extended(ohmPerMetre) * Extended(segment) >= kHopelessOhms;  // exact: two floats' product
}

// The inputs of a route as the chain calculation stores them, row k at k - 1.
struct Route {
    float ohmPerMetre = 0.0f;
    std::vector<float> segments;
    std::vector<float> powers;
};

// Which sections ending at one row can be fed: bit `last - first` of the row's set.
using Fed = std::bitset<kLongestSection>;

// Every section ending at row `last` (from 1) that can be fed, decided by sweeping inwards from it on each
// far-end voltage in turn.
Fed FedSectionsEndingAt(const Route& route, int last) {
    const auto at = [](int row) { return static_cast<std::size_t>(row - 1); };
    Fed fed;
    // The sections worth sweeping: first rows from `last` inwards, stopping before a segment that loses too
    // much, before the hundred-and-first row, and where the least current exceeds 2 A. The least current is
    // that of a pass with every node at 30 V (no resistance, the far end at 30 V); it only grows inwards.
    int innermost = last + 1;
    chain::Node<float> atThirtyVolts = chain::FarthestNode(NominalSupplyVoltage, route.powers[at(last)]);
    for (int first = last; first >= 1 && last - first < kLongestSection; --first) {
        if (first < last) {
            atThirtyVolts = chain::NextNodeInward(atThirtyVolts, 0.0f, 0.0f, route.powers[at(first)]);
        }
        if (LosesTooMuch(route.ohmPerMetre, route.segments[at(first)]) ||
            chain::CurrentTooHigh(chain::SegmentCurrent(atThirtyVolts))) {
            break;
        }
        innermost = first;
    }
    // undecided[last - first] while the section's passes go on.
    std::bitset<kLongestSection> undecided;
    for (int first = innermost; first <= last; ++first) {
        undecided.set(static_cast<std::size_t>(last - first));
    }
    float farEnd = FarEndVoltage;
    while (undecided.any()) {
        if (chain::SupplyTooHigh(farEnd)) {
            return fed;  // every section still going on ends with V0 above 30 V; none can overflow
        }
        int deepest = innermost;
        while (!undecided.test(static_cast<std::size_t>(last - deepest))) {
            ++deepest;
        }
        chain::Node<float> node = chain::FarthestNode(farEnd, route.powers[at(last)]);
        for (int first = last;; --first) {
            const std::size_t bit = static_cast<std::size_t>(last - first);
            if (undecided.test(bit)) {
                const chain::UnitEnd<float> unit =
                    chain::AtUnit(node, route.ohmPerMetre, route.segments[at(first)]);
                if (!chain::CurrentTooHigh(unit.current)) {
                    undecided.reset(bit);
                    fed.set(bit, !chain::SupplyTooHigh(unit.supplyVoltage));
                }
            }
            if (first == deepest) {
                break;
            }
            node = chain::NextNodeInward(node, route.ohmPerMetre, route.segments[at(first)],
                                         route.powers[at(first - 1)]);
        }
        const float raised = chain::RaisedFarEnd(farEnd);
        if (raised == farEnd) {
            return fed;  // as the calculation refuses a far end that no longer rises
        }
        farEnd = raised;
    }
    return fed;
}

}  // namespace

DesignResult<RouteSplit> SplitRoute(const std::vector<ChainRow>& routeRows, std::string_view resistanceText,
                                    const NumberSeparators& separators, const DesignProgress& progress) {
    if (routeRows.empty()) {
        return Failed<RouteSplit>(InputError({Reason::kNoRows}));
    }
    if (routeRows.size() > static_cast<std::size_t>(kLongestRoute)) {
        throw std::out_of_range("split: route longer than its limit");
    }
    const int rows = static_cast<int>(routeRows.size());

    Route route;
    route.segments.resize(routeRows.size());
    route.powers.resize(routeRows.size());
    RowSource source(routeRows, resistanceText, separators);
    const std::optional<Outcome> unread = FailureOf(source, [&] {
        route.ohmPerMetre = chain::OhmPerMetre(source.Resistance());
        for (int k = rows; k >= 1; --k) {
            const auto i = static_cast<std::size_t>(k - 1);
            route.segments[i] = chain::SegmentLength(source.Length(k));
            route.powers[i] = RatedPower(source.Kind(k));
        }
    });
    if (unread) {
        return Failed<RouteSplit>(*unread);
    }

    // fedEndingAt[last - 1]: the sections ending at that row that can be fed.
    std::vector<Fed> fedEndingAt(routeRows.size());
    for (int last = 1; last <= rows; ++last) {
        if (progress && !progress(static_cast<double>(last - 1) / rows)) {
            return Cancelled<RouteSplit>();
        }
        fedEndingAt[static_cast<std::size_t>(last - 1)] = FedSectionsEndingAt(route, last);
    }
    const auto canFeed = [&](int first, int last) {
        return fedEndingAt[static_cast<std::size_t>(last - 1)].test(static_cast<std::size_t>(last - first));
    };
    const auto lastRows = [&](int first) { return std::min(rows, first + kLongestSection - 1); };

    // fewest[i]: the fewest sections that feed the rows after the first i; none where no split does.
    constexpr int kNoSplit = std::numeric_limits<int>::max();
    std::vector<int> fewest(routeRows.size() + 1, kNoSplit);
    fewest[routeRows.size()] = 0;
    for (int done = rows - 1; done >= 0; --done) {
        int& best = fewest[static_cast<std::size_t>(done)];
        for (int last = done + 1; last <= lastRows(done + 1); ++last) {
            const int after = fewest[static_cast<std::size_t>(last)];
            if (after != kNoSplit && canFeed(done + 1, last)) {
                best = std::min(best, after + 1);
            }
        }
    }

    RouteSplit split;
    if (fewest[0] == kNoSplit) {
        // The farthest row a split from the start reaches: the row after it cannot be fed alone, or that
        // section would reach further.
        std::vector<bool> reached(routeRows.size() + 1, false);
        reached[0] = true;
        int farthest = 0;
        for (int done = 0; done < rows; ++done) {
            if (!reached[static_cast<std::size_t>(done)]) {
                continue;
            }
            farthest = done;
            for (int last = done + 1; last <= lastRows(done + 1); ++last) {
                if (canFeed(done + 1, last)) {
                    reached[static_cast<std::size_t>(last)] = true;
                }
            }
        }
        const Worked alone =
            WorkOut({routeRows[static_cast<std::size_t>(farthest)]}, resistanceText, separators);
        if (alone.failure) {
            return Failed<RouteSplit>(*alone.failure);
        }
        if (alone.fed) {
            Disagrees();
        }
        split.unfedRow = farthest + 1;
    } else {
        split.kind = SplitAnswer::kSections;
        for (int done = 0; done < rows;) {
            const int first = done + 1;
            int last = lastRows(first);
            // The longest first section that leaves the fewest for the rest; the fewest were found through
            // one, so there is one.
            const int rest = fewest[static_cast<std::size_t>(done)] - 1;
            while (!canFeed(first, last) || fewest[static_cast<std::size_t>(last)] != rest) {
                --last;
            }
            // Its texts all read above, so the chain page works it out to a verdict: anything but fed
            // contradicts the sweep.
            const std::vector<ChainRow> rowsOf(routeRows.begin() + (first - 1), routeRows.begin() + last);
            ChainDetails details;
            if (CalculateRows(rowsOf, resistanceText, separators, &details).kind != OutcomeKind::kResult) {
                Disagrees();
            }
            split.sections.push_back({first, last, details.supplyVoltage, details.margin, details.passes});
            done = last;
        }
    }
    if (progress) {
        progress(1.0);
    }
    return Answered(std::move(split));
}

}  // namespace zelta::pages
