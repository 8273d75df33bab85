#pragma once
// The table of star and chain cases that the native build, the web page's WebAssembly module and zelta7-calc
// must all answer to the bit (tests/data/exact_results.tsv; the browser tests read the same file). One case a
// line, tab-separated: the calculation (star, chain); the decimal separator; the thousands separator
// ("space", "none" or the character); the inputs (star: the four counts in catalogue order, blank-separated;
// chain: the rows from 1 up, "length:kind" separated by ";", "k*length:kind" for k equal rows); the
// resistance text; then what comes of it: the outcome (result, refusal, inputError, error), the bits of the
// 32-bit figure behind it (star: the length, chain: the supply voltage; "-" where there is none) and the text
// (the result line, the box's text, or the error's message).

#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

#include "core/errors.h"
#include "pages/chain_list.h"
#include "pages/star_page.h"

namespace zelta::test {

struct ExactCase {
    std::string calculation, decimal, thousands, inputs, resistance;
};

struct ExactAnswer {
    std::string outcome, bits, text;
    friend bool operator==(const ExactAnswer&, const ExactAnswer&) = default;
};

inline std::vector<std::string> Split(std::string_view text, char separator) {
    std::vector<std::string> parts;
    std::size_t start = 0;
    while (true) {
        const std::size_t end = text.find(separator, start);
        parts.emplace_back(text.substr(start, end - start));
        if (end == std::string_view::npos) {
            return parts;
        }
        start = end + 1;
    }
}

inline NumberSeparators SeparatorsOf(const ExactCase& c) {
    const std::string thousands = c.thousands == "space" ? " " : c.thousands == "none" ? "" : c.thousands;
    return {c.decimal, thousands};
}

// A star case's count texts in catalogue order.
inline std::vector<std::string> StarCounts(const ExactCase& c) {
    return Split(c.inputs, ' ');
}

// A chain case's rows from 1 up, "length:kind" each, equal rows written out one by one.
inline std::vector<std::string> ChainRows(const ExactCase& c) {
    std::vector<std::string> rows;
    for (const std::string& row : Split(c.inputs, ';')) {
        const std::size_t star = row.find('*');
        const int times = star == std::string::npos ? 1 : std::stoi(row.substr(0, star));
        rows.insert(rows.end(), static_cast<std::size_t>(times),
                    star == std::string::npos ? row : row.substr(star + 1));
    }
    return rows;
}

// What this build answers to a case.
inline ExactAnswer Answer(const ExactCase& c) {
    const NumberSeparators separators = SeparatorsOf(c);
    try {
        if (c.calculation == "star") {
            const std::vector<std::string> counts = StarCounts(c);
            const pages::CountTexts texts{counts.at(0), counts.at(1), counts.at(2), counts.at(3)};
            StarDetails details;
            const pages::Outcome outcome =
                pages::CalculateStarPage(texts, c.resistance, separators, &details);
            const bool found = outcome.kind == pages::OutcomeKind::kResult;
            return {std::string(pages::OutcomeKindName(outcome.kind)),
                    found ? pages::FloatBits(details.length) : "-", outcome.text};
        }
        pages::ChainList list;
        for (const std::string& row : ChainRows(c)) {
            const std::size_t colon = row.rfind(':');
            list.Add(row.substr(0, colon), row.substr(colon + 1));
        }
        ChainDetails details;
        const pages::Outcome outcome = list.Calculate(c.resistance, separators, &details);
        const bool answered =
            outcome.kind == pages::OutcomeKind::kResult || outcome.kind == pages::OutcomeKind::kRefusal;
        return {std::string(pages::OutcomeKindName(outcome.kind)),
                answered ? pages::FloatBits(details.supplyVoltage) : "-", outcome.text};
    } catch (const Exception& error) {
        return {"error", "-", error.Message()};
    }
}

// The table's cases with their expected answers; lines starting with "#" and empty lines are skipped.
inline std::vector<std::pair<ExactCase, ExactAnswer>> ParseTable(std::string_view table) {
    std::vector<std::pair<ExactCase, ExactAnswer>> cases;
    for (const std::string& line : Split(table, '\n')) {
        if (line.empty() || line[0] == '#') {
            continue;
        }
        const std::vector<std::string> f = Split(line, '\t');
        if (f.size() != 8) {
            throw std::runtime_error("a table line without its 8 fields: " + line);
        }
        cases.push_back({{f[0], f[1], f[2], f[3], f[4]}, {f[5], f[6], f[7]}});
    }
    return cases;
}

}  // namespace zelta::test
