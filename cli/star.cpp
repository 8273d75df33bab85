// The star command: every sensor on the far end of one cable; the star page finds the longest cable.

#include <array>

#include "cli/calc.h"
#include "cli/command_error.h"
#include "cli/commands.h"
#include "cli/json.h"
#include "cli/report.h"
#include "pages/star_page.h"

namespace zelta::cli {

namespace {

// The item of a kind's count selector the option picks, the first ("0") when it is not given.
std::string CountItem(const Request& request, TSensorKind kind) {
    // A value that is not a whole number becomes items.size(), so it fails the same range check as
    // a count that is too large. With 11 items, "--liv 11" and "--liv x" both raise kNotACount,
    // naming the first and last item as the range. A valid count is used directly as the index of
    // the selector item.
    const Option& option = CountOption(kind);
    const std::vector<std::string> items = pages::CountItems(kind);
    const auto text = request.line.Value(option.id);
    if (!text) {
        return items.front();
    }
    const std::size_t count = WholeNumber(*text).value_or(items.size());
    if (count >= items.size()) {
        throw CommandError(Fill(kNotACount, request.language,
                                {option.name, Quoted(*text, request.language), items.front(), items.back()}));
    }
    return items[count];
}

// The count options, as a message names them: "--lir, --lif, --liv or --liz".
std::string CountOptionNames(Language language) {
    // The names follow kAllSensorKinds, joined by Listed with the localized "or" before the last.
    std::vector<std::string> names;
    for (const TSensorKind kind : kAllSensorKinds) {
        names.emplace_back(CountOption(kind).name);
    }
    return Listed(names, Fill(kOr, language));
}

// "verdict" is "length" only for a result outcome, and only then is "length" written. Power,
// far-end voltage, current and steps are written either way, so a power refusal still shows its
// figures.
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
    // The page's outcome line always comes first. The four detail lines follow only with
    // --details, each figure written with the chosen separators.
    std::string text = outcome.text + "\n";
    if (request.line.Has(OptionId::kDetails)) {
        const Language language = request.language;
        text += Fill(kTotalPower, language, {FigureText(details.power, request.separators)}) + "\n";
        text +=
            Fill(kFarEndVoltage, language, {FigureText(details.farEndVoltage, request.separators)}) + "\n";
        text += Fill(kStarCurrent, language, {FigureText(details.current, request.separators)}) + "\n";
        text += Fill(kSteps, language, {std::to_string(details.steps)}) + "\n";
    }
    return text;
}

Answer Star(const Request& request) {
    const CommandLine& line = request.line;
    const Language language = request.language;
    // The star takes no operands, and only the first stray one is named in the message.
    if (!line.operands.empty()) {
        throw CommandError(
            Fill(kTakesNoRows, language, {kStarCommand.name, Quoted(line.operands.front(), language)}));
    }
    // Selector i takes the count option of kAllSensorKinds[i], so the items reach CountTextsOf in
    // the same order as the kinds.
    std::array<std::string, pages::kCountSelectors> items;
    for (std::size_t selector = 0; selector < pages::kCountSelectors; ++selector) {
        items[selector] = CountItem(request, kAllSensorKinds[selector]);
    }
    const pages::CountTexts counts = pages::CountTextsOf(items);
    // Counts that cannot stand together are refused before the resistance is asked for. When both
    // are wrong, the count's message is therefore the one shown.
    if (const auto apart = pages::CountsNeverShownTogether(counts)) {
        throw CommandError(
            Fill(kNeverTogether, language,
                 {CountOption(kAllSensorKinds[apart->first]).name,
                  CountOption(kAllSensorKinds[apart->second]).name, ShortName(TSensorKind::skLiz)}));
    }
    const std::string_view resistance = Required(request, OptionId::kResistance);

    StarDetails details;
    const pages::Outcome outcome = pages::CalculateStarPage(counts, resistance, request.separators, &details);
    // A star with every count at zero gets the command's own message, which names every count
    // option. It is checked before ReportFailure so that this wording is the one the user sees.
    if (outcome.cause.reason == pages::Reason::kNoSensors) {
        throw CommandError(Fill(kNoSensorCounted, language, {CountOptionNames(language)}));
    }
    ReportFailure(outcome, request);
    // The report gets the selector items as chosen, the resistance as written, and the outcome and
    // its details, for a result and for a refusal alike.
    WriteReportIfAsked(request, pages::StarReport{items, std::string(resistance), outcome, details});
    // A refusal over power exits with kExitRefused but still prints its text or JSON.
    const int status = outcome.kind == pages::OutcomeKind::kResult ? kExitAnswered : kExitRefused;
    return {line.Has(OptionId::kJson) ? Json(outcome, details) : Text(outcome, details, request), status};
}

// The second help paragraph names skLiz as the kind that is never counted with another.
std::vector<std::string> Describe(Language language) {
    return {std::string(kStarAbout.In(language)),
            Fill(kStarKindApart, language, {ShortName(TSensorKind::skLiz)})};
}

}  // namespace

// The usage lists each count option as optional, while --resistance must be given.
const Command kStarCommand{CommandId::kStar,
                           "star",
                           {"star [--lir N] [--lif N] [--liv N] [--liz N] --resistance R [OPTIONS]",
                            "star [--lir N] [--lif N] [--liv N] [--liz N] --resistance R [ПАРАМЕТРЫ]"},
                           Describe,
                           Star};

}  // namespace zelta::cli
