// The star command: every sensor on the far end of one cable; the star page finds the longest cable.

#include <array>
#include <charconv>

#include "cli/calc.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/output.h"
#include "pages/star_page.h"

namespace zelta::cli {

namespace {

// The item of a kind's count selector the option picks, the first ("0") when it is not given. The value is
// decimal digits alone, read as an unsigned number: no sign, no blanks, and a count too large for the type
// is no item either.
std::string CountItem(const CommandLine& line, TSensorKind kind) {
    const Option& option = CountOption(kind);
    const std::vector<std::string> items = pages::CountItems(kind);
    const auto text = line.Value(option.id);
    if (!text) {
        return items.front();
    }
    const char* const end = text->data() + text->size();
    std::size_t count = items.size();
    const auto [stop, error] = std::from_chars(text->data(), end, count);
    if (error != std::errc() || stop != end || count >= items.size()) {
        throw CommandError("option " + std::string(option.name) + ": " + Quoted(*text) +
                           " is not a count the star page offers, a whole number from " + items.front() +
                           " to " + items.back());
    }
    return items[count];
}

// The count options, as a message names them: "--lir, --lif, --liv or --liz".
std::string CountOptionNames() {
    std::vector<std::string> names;
    for (const TSensorKind kind : kAllSensorKinds) {
        names.emplace_back(CountOption(kind).name);
    }
    return Listed(names, "or");
}

std::string Json(const pages::Outcome& outcome, const StarDetails& details) {
    const bool found = outcome.kind == pages::OutcomeKind::kResult;
    JsonObject json;
    json.Add("layout", "star").Add("verdict", found ? "length" : "power");
    if (found) {
        json.Add("length", details.length);
    }
    json.Add("power", details.power).Add("farEndVoltage", details.farEndVoltage);
    json.Add("current", details.current).Add("steps", details.steps);
    return json.Line();
}

std::string Text(const pages::Outcome& outcome, const StarDetails& details, const Request& request) {
    std::string text = outcome.text + "\n";
    if (request.line.Has(OptionId::kDetails)) {
        text += "total power: " + Figure(details.power, request.separators) + " W\n";
        text += "far-end voltage: " + Figure(details.farEndVoltage, request.separators) + " V\n";
        text += "current: " + Figure(details.current, request.separators) + " A\n";
        text += "1 V steps: " + std::to_string(details.steps) + "\n";
    }
    return text;
}

Answer Star(const Request& request) {
    const CommandLine& line = request.line;
    if (!line.operands.empty()) {
        throw CommandError("star takes no rows: unexpected argument " + Quoted(line.operands.front()));
    }
    std::array<std::string, pages::kCountSelectors> items;
    pages::CountTexts counts;
    for (std::size_t selector = 0; selector < pages::kCountSelectors; ++selector) {
        items[selector] = CountItem(line, kAllSensorKinds[selector]);
        counts[selector] = items[selector];
    }
    if (const auto apart = pages::CountsNeverShownTogether(counts)) {
        throw CommandError("options " + std::string(CountOption(kAllSensorKinds[apart->first]).name) +
                           " and " + std::string(CountOption(kAllSensorKinds[apart->second]).name) +
                           " cannot be counted together: " + std::string(ShortName(TSensorKind::skLiz)) +
                           " sensors are never counted with another kind");
    }
    const std::string_view resistance = Required(line, OptionId::kResistance);

    StarDetails details;
    const pages::Outcome outcome = pages::CalculateStarPage(counts, resistance, request.separators, &details);
    if (outcome.cause.reason == pages::Reason::kNoSensors) {
        throw CommandError("no sensor counted: give " + CountOptionNames() + " a count of 1 or more");
    }
    ReportFailure(outcome, line);
    const int status = outcome.kind == pages::OutcomeKind::kResult ? kExitAnswered : kExitRefused;
    return {line.Has(OptionId::kJson) ? Json(outcome, details) : Text(outcome, details, request), status};
}

std::vector<std::string> Describe() {
    return {"every sensor on the far end of one cable: the longest cable, in metres.",
            std::string(ShortName(TSensorKind::skLiz)) + " is never counted together with another kind."};
}

}  // namespace

const Command kStarCommand{CommandId::kStar, "star",
                           "star [--lir N] [--lif N] [--liv N] [--liz N] --resistance R [OPTIONS]", Describe,
                           Star};

}  // namespace zelta::cli
