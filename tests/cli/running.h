#pragma once
// zelta7-calc's entry run in-process, as the tests of the command line run it: arguments, separators,
// standard input and the language in, the exit status and both outputs back.

#include <sstream>
#include <string>
#include <vector>

#include "cli/calc.h"
#include "platform/number_text.h"

namespace zelta::cli {

using Arguments = std::vector<std::string>;

inline const NumberSeparators kFullStop{".", ""};  // the C locale: no grouping
inline const NumberSeparators kCommaBlank{",", " "};
inline const NumberSeparators kFullStopComma{".", ","};

struct Ran {
    int status;
    std::string out;
    std::string err;
};

inline Ran RunWith(const Arguments& arguments, const NumberSeparators& separators = kFullStop,
                   const std::string& input = "", Language language = Language::kEnglish,
                   const ProgressShown& progress = {}) {
    std::istringstream in(input);
    std::ostringstream out;
    std::ostringstream err;
    const int status = Run(arguments, separators, language, in, out, err, progress);
    return {status, out.str(), err.str()};
}

}  // namespace zelta::cli
