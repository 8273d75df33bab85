#pragma once
// zelta7-calc --help, written from the commands' and the options' tables.

#include <string>

#include "cli/language.h"

namespace zelta::cli {

std::string HelpText(Language language);

}  // namespace zelta::cli
