// zelta7-calc: wires the process to the command line's entry. The user's numeric locale is read here and
// nowhere else; the calculations never see global locale state.

#include <clocale>
#include <iostream>
#include <string>
#include <vector>

#include "cli/calc.h"

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "");
    const std::lconv* numeric = std::localeconv();
    const zelta::NumberSeparators separators =
        zelta::SeparatorsFrom(numeric->decimal_point, numeric->thousands_sep);
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    return zelta::cli::Run(arguments, separators, std::cin, std::cout, std::cerr);
}
