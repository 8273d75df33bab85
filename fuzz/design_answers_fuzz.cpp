// The design answers of any small chain against plain enumeration with the chain page's calculation: the
// longest segment, the highest resistance and the most sensors step by step from 0 up to one past the answer,
// the split against every way to cut the route. Errors must be those the chain page shows for the chain where
// enumeration stops.
//
// Input, one text per line (the decimal separator is chosen by the first byte):
//   line 1        two bytes: the separator (its value modulo 3: a full stop, a comma, U+066B) and the row
//                 whose segment is asked for (modulo the rows)
//   line 2        the resistance field, ohm per km
//   lines 3 on    one row each, nearest the unit first: a kind digit (its value modulo 4: 0 ЛИР-С-11,
//                 1 ЛИФ-С-11, 2 ЛИВ, 3 ЛИЗ), then the length cell's text in metres
// Rows past the sixteenth are ignored; an input without a row line is skipped. The most sensors are asked of
// row 1.
//
// Enumeration runs from 0 up to one past the answer when that is at most kFullEnumeration steps; beyond it,
// over the last steps below the answer and steps spread evenly from 0, which keeps an input well under a
// second.

#include <algorithm>
#include <cstddef>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "fuzz/fuzz_check.h"
#include "pages/chain_list.h"
#include "pages/design_answers.h"
#include "pages/outcome.h"
#include "tests/pages/split_oracle.h"

namespace {

using zelta::ChainDetails;
using zelta::NumberSeparators;
using zelta::fuzz::Check;
using zelta::fuzz::Quote;
using zelta::oracle::Fed;
using zelta::pages::CalculateRows;
using zelta::pages::ChainRow;
using zelta::pages::Finish;
using zelta::pages::FloatBits;
using zelta::pages::Outcome;
using zelta::pages::OutcomeKind;
using Rows = std::vector<ChainRow>;

constexpr std::size_t kMostRows = 16;
constexpr int kFullEnumeration = 1000;
constexpr int kSpread = 150;  // steps spread from 0 to the answer
constexpr int kBelow = 100;   // steps just below the answer

const NumberSeparators kSeparators[] = {{".", ","}, {",", " "}, {"\u066B", "\u066C"}};

struct Input {
    NumberSeparators separators;
    int row = 1;
    std::string resistance;
    Rows rows;
};

std::optional<Input> InputFrom(std::string_view data) {
    std::vector<std::string_view> lines;
    for (std::size_t begin = 0; begin <= data.size();) {
        const std::size_t end = data.find('\n', begin);
        if (end == std::string_view::npos) {
            if (begin < data.size()) {
                lines.push_back(data.substr(begin));
            }
            break;
        }
        lines.push_back(data.substr(begin, end - begin));
        begin = end + 1;
    }
    if (lines.size() < 3) {
        return std::nullopt;
    }
    Input input;
    const auto byte = [&](std::size_t i) {
        return i < lines[0].size() ? static_cast<unsigned char>(lines[0][i]) : 0u;
    };
    input.separators = kSeparators[byte(0) % 3];
    input.resistance = std::string(lines[1]);
    for (std::size_t i = 2; i < lines.size() && input.rows.size() < kMostRows; ++i) {
        const std::string_view line = lines[i];
        const unsigned kind = line.empty() ? 0u : static_cast<unsigned char>(line[0]) % 4;
        input.rows.push_back({std::string(line.empty() ? line : line.substr(1)),
                              std::string(zelta::ListName(zelta::kAllSensorKinds[kind]))});
    }
    input.row = 1 + static_cast<int>(byte(1) % input.rows.size());
    return input;
}

std::string Describe(const Outcome& outcome) {
    return std::string(zelta::pages::OutcomeKindName(outcome.kind)) + " " + Quote(outcome.text) + " " +
           std::string(zelta::pages::ReasonName(outcome.cause.reason)) + " " +
           std::string(zelta::pages::FieldName(outcome.cause.field)) + " " +
           std::to_string(outcome.cause.index);
}

// A stepped answer as enumeration checks it: where the steps stop (none when every one up to the last is
// fed), with the outcome there and the V0 of the step before, or the failure.
struct Stepped {
    Finish finish;
    Outcome failure;
    std::optional<int> firstNotFed;
    float supplyVoltage = 0.0f;  // of the last step fed
};

// Checks that every step from 0 below `stepped.firstNotFed` (or to `last`) is fed and that the step there is
// not, with the outcome the answer gives. chainAt(step, details) works a step out with the page.
template <class ChainAt>
void CheckSteps(const char* question, const Stepped& stepped, int last, ChainAt chainAt) {
    Check(stepped.finish != Finish::kCancelled, question, [] { return std::string("cancelled unasked"); });
    const int stop = stepped.firstNotFed.value_or(last + 1);  // the first step not fed, or one past the last
    std::vector<int> steps;
    if (stop <= kFullEnumeration) {
        for (int step = 0; step < stop; ++step) {
            steps.push_back(step);
        }
    } else {
        for (int i = 0; i < kSpread; ++i) {
            steps.push_back(static_cast<int>(static_cast<long long>(stop - kBelow) * i / kSpread));
        }
        for (int step = stop - kBelow; step < stop; ++step) {
            steps.push_back(step);
        }
    }
    ChainDetails details;
    for (const int step : steps) {
        const Outcome outcome = chainAt(step, details);
        Check(Fed(outcome), question, [&] {
            return "step " + std::to_string(step) + " below the answer's stop " + std::to_string(stop) +
                   " is not fed: " + Describe(outcome);
        });
    }
    if (stepped.finish == Finish::kAnswered && stop > 0) {
        Check(FloatBits(details.supplyVoltage) == FloatBits(stepped.supplyVoltage), question, [&] {
            return "V0 " + FloatBits(stepped.supplyVoltage) + ", enumeration " +
                   FloatBits(details.supplyVoltage);
        });
    }
    if (stop > last) {
        Check(stepped.finish == Finish::kAnswered, question,
              [] { return std::string("every step fed, yet failed"); });
        return;
    }
    const Outcome atStop = chainAt(stop, details);
    if (stepped.finish == Finish::kFailed) {
        Check(atStop == stepped.failure, question, [&] {
            return "failure " + Describe(stepped.failure) + ", enumeration at " + std::to_string(stop) + " " +
                   Describe(atStop);
        });
    } else {
        Check(atStop.kind == OutcomeKind::kRefusal, question, [&] {
            return "step " + std::to_string(stop) + " ends the answer but the page shows " + Describe(atStop);
        });
    }
}

// Where the steps stop for an answer that failed: the failure is that of the first step not fed, which is
// searched for only where that is cheap.
template <class ChainAt>
std::optional<int> FailingStep(int last, ChainAt chainAt) {
    ChainDetails details;
    for (int step = 0; step <= std::min(last, kFullEnumeration); ++step) {
        if (!Fed(chainAt(step, details))) {
            return step;
        }
    }
    return std::nullopt;
}

void CheckLongestSegment(const Input& input) {
    using zelta::pages::LengthAnswer;
    const auto result =
        zelta::pages::LongestSegment(input.rows, input.row, input.resistance, input.separators);
    const auto chainAt = [&](int centimetres, ChainDetails& details) {
        Rows rows = input.rows;
        rows[static_cast<std::size_t>(input.row - 1)].length =
            zelta::pages::CentimetresText(centimetres, input.separators);
        return CalculateRows(rows, input.resistance, input.separators, &details);
    };
    Stepped stepped{result.finish, result.failure, std::nullopt, result.answer.supplyVoltage};
    if (result.finish == Finish::kFailed) {
        stepped.firstNotFed = FailingStep(zelta::pages::kLongestSegmentCentimetres, chainAt);
        if (!stepped.firstNotFed) {
            return;
        }
    } else if (result.answer.kind == LengthAnswer::kNone) {
        stepped.firstNotFed = 0;
    } else if (result.answer.kind == LengthAnswer::kLength) {
        stepped.firstNotFed = result.answer.centimetres + 1;
        Check(result.answer.firstFailingCentimetres == stepped.firstNotFed, "longest segment",
              [] { return std::string("the first failing length is not one past the answer"); });
    }
    CheckSteps("longest segment", stepped, zelta::pages::kLongestSegmentCentimetres, chainAt);
}

void CheckHighestResistance(const Input& input) {
    using zelta::pages::ResistanceAnswer;
    const auto result = zelta::pages::HighestResistance(input.rows, input.separators);
    const auto chainAt = [&](int ohms, ChainDetails& details) {
        return CalculateRows(input.rows, std::to_string(ohms), input.separators, &details);
    };
    Stepped stepped{result.finish, result.failure, std::nullopt, result.answer.supplyVoltage};
    if (result.finish == Finish::kFailed) {
        stepped.firstNotFed = FailingStep(zelta::pages::kHighestResistance, chainAt);
        if (!stepped.firstNotFed) {
            return;
        }
    } else if (result.answer.kind == ResistanceAnswer::kNone) {
        stepped.firstNotFed = 0;
    } else if (result.answer.kind == ResistanceAnswer::kResistance) {
        stepped.firstNotFed = result.answer.ohmsPerKilometre + 1;
        Check(result.answer.firstFailing == stepped.firstNotFed, "highest resistance",
              [] { return std::string("the first failing resistance is not one past the answer"); });
    }
    CheckSteps("highest resistance", stepped, zelta::pages::kHighestResistance, chainAt);
}

// Step m is the chain of m + 1 sensors like row 1.
void CheckMostSensors(const Input& input) {
    const ChainRow& sensor = input.rows.front();
    const auto result = zelta::pages::MostSensors(sensor, input.resistance, input.separators);
    const auto chainAt = [&](int more, ChainDetails& details) {
        return CalculateRows(Rows(static_cast<std::size_t>(more + 1), sensor), input.resistance,
                             input.separators, &details);
    };
    Stepped stepped{result.finish, result.failure, std::nullopt, result.answer.supplyVoltage};
    if (result.finish == Finish::kFailed) {
        stepped.firstNotFed = FailingStep(zelta::pages::kMostSensors - 1, chainAt);
        Check(stepped.firstNotFed.has_value(), "most sensors",
              [] { return std::string("failed, yet every count is fed"); });
    } else if (result.answer.kind == zelta::pages::CountAnswer::kNone) {
        stepped.firstNotFed = 0;
    } else if (result.answer.count < zelta::pages::kMostSensors) {
        stepped.firstNotFed = result.answer.count;
        Check(result.answer.firstFailing == result.answer.count + 1, "most sensors",
              [] { return std::string("the first failing count is not one past the answer"); });
    }
    CheckSteps("most sensors", stepped, zelta::pages::kMostSensors - 1, chainAt);
}

// The split by its definition: the texts read in the chain's order over the route (the resistance, then the
// rows from the last), each section's verdict from the page, every way to cut the route.
void CheckSplit(const Input& input) {
    const auto result = zelta::pages::SplitRoute(input.rows, input.resistance, input.separators);
    const auto expectFailure = [&](const Outcome& failure) {
        Check(result.finish == Finish::kFailed && result.failure == failure, "split", [&] {
            return "expected the failure " + Describe(failure) + ", got " +
                   (result.finish == Finish::kFailed ? Describe(result.failure) : std::string("an answer"));
        });
    };
    // One row of 0 m at the resistance fails only for the resistance's text; a row alone at 0 ohm/km only for
    // its own texts.
    const Outcome resistance = CalculateRows({{"0", input.rows[0].kind}}, input.resistance, input.separators);
    if (resistance.kind == OutcomeKind::kError || resistance.kind == OutcomeKind::kInputError) {
        return expectFailure(resistance);
    }
    const int rows = static_cast<int>(input.rows.size());
    for (int k = rows; k >= 1; --k) {
        Outcome alone = CalculateRows({input.rows[static_cast<std::size_t>(k - 1)]}, "0", input.separators);
        if (alone.kind == OutcomeKind::kError || alone.kind == OutcomeKind::kInputError) {
            if (alone.cause.index != 0) {
                alone.cause.index = k;
            }
            return expectFailure(alone);
        }
    }

    zelta::oracle::Sections sections(input.rows, input.resistance, input.separators);
    const std::vector<int> best = zelta::oracle::BestOfEverySplit(sections);
    if (best.empty()) {
        int farthest = 0;  // the farthest row a split from the start reaches
        std::vector<bool> reached(static_cast<std::size_t>(rows) + 1, false);
        reached[0] = true;
        for (int done = 0; done < rows; ++done) {
            if (reached[static_cast<std::size_t>(done)]) {
                farthest = done;
                for (int last = done + 1; last <= rows; ++last) {
                    reached[static_cast<std::size_t>(last)] =
                        reached[static_cast<std::size_t>(last)] || sections.Fed(done + 1, last);
                }
            }
        }
        const Outcome alone = CalculateRows({input.rows[static_cast<std::size_t>(farthest)]},
                                            input.resistance, input.separators);
        if (alone.kind != OutcomeKind::kRefusal) {
            return expectFailure(alone);
        }
        Check(result.finish == Finish::kAnswered && result.answer.kind == zelta::pages::SplitAnswer::kNone &&
                  result.answer.unfedRow == farthest + 1,
              "split", [&] { return "expected none at row " + std::to_string(farthest + 1); });
        return;
    }
    Check(result.finish == Finish::kAnswered && result.answer.kind == zelta::pages::SplitAnswer::kSections,
          "split", [] { return std::string("a split exists, yet none was given"); });
    std::vector<int> got;
    for (const zelta::pages::Section& section : result.answer.sections) {
        got.push_back(section.lastRow - section.firstRow + 1);
        ChainDetails details;
        const Rows rowsOf(input.rows.begin() + section.firstRow - 1, input.rows.begin() + section.lastRow);
        CalculateRows(rowsOf, input.resistance, input.separators, &details);
        Check(FloatBits(section.supplyVoltage) == FloatBits(details.supplyVoltage) &&
                  FloatBits(section.margin) == FloatBits(details.margin) && section.passes == details.passes,
              "split",
              [&] { return "the figures of section " + std::to_string(section.firstRow) + " differ"; });
    }
    Check(got == best, "split", [&] {
        std::string text = "sections";
        for (const int length : got) {
            text += " " + std::to_string(length);
        }
        text += ", every split gives";
        for (const int length : best) {
            text += " " + std::to_string(length);
        }
        return text;
    });
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::optional<Input> input = InputFrom(std::string_view(reinterpret_cast<const char*>(data), size));
    if (!input) {
        return 0;
    }
    CheckLongestSegment(*input);
    CheckHighestResistance(*input);
    CheckMostSensors(*input);
    CheckSplit(*input);
    return 0;
}
