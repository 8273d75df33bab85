#pragma once
// The split of a short route by its definition: every way to cut it into sections, each section's verdict the
// chain page's own. Shared by the design answers' test and their fuzz target.

#include <map>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "pages/chain_list.h"
#include "pages/design_answers.h"
#include "pages/outcome.h"
#include "platform/number_text.h"

namespace zelta::oracle {

inline bool Fed(const pages::Outcome& outcome) {
    return outcome.kind == pages::OutcomeKind::kResult;
}

// Whether each section of a route is fed, worked out by the chain page once per section. The route must
// outlive it.
class Sections {
public:
    Sections(const std::vector<pages::ChainRow>& route, std::string_view resistance,
             const NumberSeparators& separators)
        : route_(route), resistance_(resistance), separators_(separators) {}

    int Rows() const { return static_cast<int>(route_.size()); }

    // Rows first to last, from 1.
    bool Fed(int first, int last) {
        const auto [entry, added] = fed_.try_emplace({first, last}, false);
        if (added) {
            const std::vector<pages::ChainRow> rows(route_.begin() + (first - 1), route_.begin() + last);
            entry->second = oracle::Fed(pages::CalculateRows(rows, resistance_, separators_));
        }
        return entry->second;
    }

private:
    const std::vector<pages::ChainRow>& route_;
    std::string resistance_;
    NumberSeparators separators_;
    std::map<std::pair<int, int>, bool> fed_;
};

// Every split of a short route: the fewest sections all fed, and among those the one whose first section is
// longest, then the second, ...; the sections' lengths, none when no split feeds every row.
inline std::vector<int> BestOfEverySplit(Sections& sections) {
    const int rows = sections.Rows();
    std::vector<int> best;
    for (unsigned cuts = 0; cuts < (1u << (rows - 1)); ++cuts) {  // bit k: a cut after row k + 1
        std::vector<int> lengths;
        bool allFed = true;
        for (int first = 1, last = 1; allFed && last <= rows; ++last) {
            if (last == rows || ((cuts >> (last - 1)) & 1u) != 0) {
                allFed = last - first < pages::kLongestSection && sections.Fed(first, last);
                lengths.push_back(last - first + 1);
                first = last + 1;
            }
        }
        if (allFed && (best.empty() || lengths.size() < best.size() ||
                       (lengths.size() == best.size() && lengths > best))) {
            best = lengths;
        }
    }
    return best;
}

}  // namespace zelta::oracle
