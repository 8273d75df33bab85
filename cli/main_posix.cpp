// zelta7-calc on Linux and other POSIX systems: wires the process to the command line's entry. The user's
// numeric locale and language are read here and nowhere else; the calculations never see global locale state.

#include <iconv.h>
#include <langinfo.h>
#include <unistd.h>

#include <clocale>
#include <cstdlib>
#include <iostream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc.h"

namespace {

// The character set the numeric locale's settings are written in: that of its character classes.
std::string NumericCodeset() {
    const std::string numeric = std::setlocale(LC_NUMERIC, nullptr);
    const std::string ctype = std::setlocale(LC_CTYPE, nullptr);
    std::string codeset;
    if (std::setlocale(LC_CTYPE, numeric.c_str()) != nullptr) {
        codeset = nl_langinfo(CODESET);
    }
    std::setlocale(LC_CTYPE, ctype.c_str());
    return codeset;
}

// A setting of the numeric locale as UTF-8. The program's texts are UTF-8 whatever the locale's character
// set, so a separator such as the no-break space of ru_RU.ISO-8859-5 (byte 0xA0) is converted rather than
// written as a byte of another character set among them. A setting that cannot be converted counts as unset.
std::string Utf8Setting(const char* setting, const std::string& codeset) {
    std::string text(setting);
    bool ascii = true;
    for (const char c : text) {
        ascii = ascii && static_cast<unsigned char>(c) < 0x80;
    }
    if (ascii || codeset == "UTF-8") {
        return text;
    }
    const iconv_t convert = iconv_open("UTF-8", codeset.c_str());
    if (convert == reinterpret_cast<iconv_t>(-1)) {
        return "";
    }
    std::string utf8(text.size() * 4, '\0');
    char* in = text.data();
    std::size_t inLeft = text.size();
    char* out = utf8.data();
    std::size_t outLeft = utf8.size();
    const bool converted = iconv(convert, &in, &inLeft, &out, &outLeft) != static_cast<std::size_t>(-1);
    iconv_close(convert);
    if (!converted) {
        return "";
    }
    utf8.resize(utf8.size() - outLeft);
    return utf8;
}

// An environment variable's value; unset reads as empty, as the C library's catalogues take it.
std::string_view Setting(const char* name) {
    const char* value = std::getenv(name);
    return value == nullptr ? std::string_view() : std::string_view(value);
}

}  // namespace

int main(int argc, char** argv) {
    std::setlocale(LC_NUMERIC, "");
    const std::string codeset = NumericCodeset();  // before localeconv: setlocale may overwrite its answer
    const std::lconv* numeric = std::localeconv();
    const zelta::NumberSeparators separators = zelta::SeparatorsFrom(
        Utf8Setting(numeric->decimal_point, codeset), Utf8Setting(numeric->thousands_sep, codeset));
    const zelta::cli::Language language =
        zelta::cli::LanguageOfSettings(Setting("LC_ALL"), Setting("LC_MESSAGES"), Setting("LANG"));
    const std::vector<std::string> arguments(argv + 1, argv + argc);
    // Long work shows its progress only to a person watching standard error, not into a file or a pipe.
    const zelta::cli::ProgressShown progress{.errIsTerminal = isatty(STDERR_FILENO) == 1};
    return zelta::cli::Run(arguments, separators, language, std::cin, std::cout, std::cerr, progress);
}
