#pragma once
// zelta7-calc --help, written from the commands' and the options' tables.

#include <string>

namespace zelta::cli {

std::string HelpText();

}  // namespace zelta::cli
