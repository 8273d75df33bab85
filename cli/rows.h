#pragma once
// A chain's rows as zelta7-calc is given them: arguments LENGTH:KIND or a CSV file, each row remembering
// where it came from for the messages, and the chain page's list built from them.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "core/core.h"
#include "pages/chain_list.h"

namespace zelta::cli {

struct RowText {
    std::string length;  // as written, for the number text rules
    std::string kind;    // as written
    std::string origin;  // "row 2 ('5:xyz')" or "line.csv, line 3": what a message about the row names
};

// The rows of a command: its operands, or the CSV file that --file names ("-": standard input), not both.
// Raises CommandError for a row without a colon, for no rows and for a file that cannot be read or is no CSV
// of rows.
std::vector<RowText> RowsOf(const Request& request);

// A list name of the catalogue exactly, or a kind's Latin name ("lir", for a Latin keyboard) in either case.
std::optional<TSensorKind> KindNamed(std::string_view name);

// Every name KindNamed takes, for the help and the messages: "ЛИР-С-11, ЛИФ-С-11, ЛИВ, ЛИЗ, lir, lif, liv,
// liz".
std::string KnownKinds();

// The rows added to the chain page's list as its length field and kind chooser would add them. Raises
// CommandError naming the row for an unknown kind, an empty length and a row past MaxChainRows.
pages::ChainList ListOf(const std::vector<RowText>& rows);

}  // namespace zelta::cli
