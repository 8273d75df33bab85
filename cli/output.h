#pragma once
// zelta7-calc's plain-text tables beyond the result line: a chain's rows with --details and split's sections.

#include <string>
#include <vector>

#include "platform/number_text.h"

namespace zelta::cli {

enum class Align { kLeft, kRight };

// Columns two blanks apart, each as wide as its widest cell in characters (the kind names are Cyrillic, so
// not in bytes), a cell aligned as its column says; no blanks at a line's end.
std::string Table(const std::vector<std::vector<std::string>>& cells, const std::vector<Align>& columns);

}  // namespace zelta::cli
