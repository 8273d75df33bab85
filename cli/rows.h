#pragma once
// A chain's rows as zelta7-calc is given them: arguments LENGTH:KIND or a file of rows as spreadsheets save
// it (read by the rows reader every view shares), each row remembering where it came from for the messages,
// and the chain page's list built from them.

#include <cstddef>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "pages/chain_list.h"

namespace zelta::cli {

struct RowText {
    std::string length;  // as written, for the number text rules; a file's decimal comma already made the
                         // decimal separator of the moment
    std::string kind;    // as written, or the list name of a file's kind
    std::string origin;  // "row 2 ('5:xyz')" or "line.csv, line 3" in the user's language: what a message
                         // about the row names
};

// The rows of a command: its operands, or the file --file names ("-": standard input), not both; at most
// largestCount of them, the command's own limit. Raises CommandError for a row without a colon, for no rows
// or more than largestCount, and for a file that cannot be read or that the rows reader refuses.
std::vector<RowText> RowsOf(const Request& request, std::size_t largestCount);

// The rows added to the chain page's list as its length field and kind chooser would add them. Raises
// CommandError naming the row for an unknown kind, an empty length and a row past MaxChainRows.
pages::ChainList ListOf(const std::vector<RowText>& rows, Language language);

}  // namespace zelta::cli
