#pragma once
// A chain's or a route's rows as zelta7-calc is given them: arguments LENGTH:KIND or a file of rows as
// spreadsheets save it (read by the rows reader every view shares), each row remembering where it came from
// for the messages, and the chain page's list or a route built from them.

#include <cstddef>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/texts.h"
#include "pages/chain_list.h"
#include "pages/design_answers.h"

namespace zelta::cli {

struct RowText {
    std::string length;  // as written, for the number text rules; a file's decimal comma already made the
                         // decimal separator of the moment
    std::string kind;    // as written, or the list name of a file's kind
    std::string origin;  // "row 2 ('5:xyz')" or "line.csv, line 3" in the user's language: what a message
                         // about the row names
};

// How many rows a command takes, and what holds them as a message says it ("a chain has at most 100").
struct RowLimit {
    std::size_t largest;
    Text holds;  // {1}: largest
};
inline constexpr RowLimit kChainRows{MaxChainRows, kChainHoldsRows};
inline constexpr RowLimit kRouteRows{pages::kLongestRoute, kRouteHoldsRows};

// The rows of a command: its operands, or the file --file names ("-": standard input), not both; at most
// the limit's largest. Raises CommandError for a row without a colon, for no rows or too many, and for a
// file that cannot be read or that the rows reader refuses.
std::vector<RowText> RowsOf(const Request& request, const RowLimit& limit);

// The rows added to the chain page's list as its length field and kind chooser would add them. Raises
// CommandError naming the row for an unknown kind, an empty length and a row past MaxChainRows.
pages::ChainList ListOf(const std::vector<RowText>& rows, Language language);

// The rows of a route, which no list holds: each refused as ListOf refuses it, but for its count.
std::vector<pages::ChainRow> RouteOf(const std::vector<RowText>& rows, Language language);

// Raises CommandError for an outcome that is a negative length of one of the rows, naming the row as it was
// given; any other outcome is left to the caller.
void ReportNegativeLength(const pages::Outcome& outcome, const std::vector<RowText>& rows, Language language);

}  // namespace zelta::cli
