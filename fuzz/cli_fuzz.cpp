// Any command line and any standard input zelta7-calc can be given. Whatever arrives, the program must
// answer with one of its three exit statuses and never crash or hang; its standard output must be UTF-8;
// an error must leave a message on standard error and, without --json, nothing on standard output; with
// --json the output must be exactly one object on one line (--help and --version answer in plain text). Each
// input is run in English and in Russian: the language changes the words, never the status or whether
// anything is answered.
//
// Input: the arguments one per line up to the first empty line; everything after it is standard input
// (read for "--file -"; every file named is standard input, every report written to /dev/null). The
// separators are a comma and a non-breaking blank, as in a Russian locale.

#include <cstddef>
#include <cstdint>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/calc.h"
#include "fuzz/fuzz_check.h"
#include "platform/text.h"

using zelta::fuzz::Check;

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    const std::string_view whole(reinterpret_cast<const char*>(data), size);
    const std::size_t gap = whole.find("\n\n");
    const std::string_view head = whole.substr(0, gap);
    const std::string_view tail = gap == std::string_view::npos ? std::string_view() : whole.substr(gap + 2);

    std::vector<std::string> arguments;
    for (std::size_t start = 0; start <= head.size() && !head.empty();) {
        const std::size_t end = std::min(head.find('\n', start), head.size());
        arguments.emplace_back(head.substr(start, end - start));
        start = end + 1;
    }

    // Files are read from standard input only: a name the fuzzer makes up could be a device that never ends.
    // A report goes nowhere: a made-up name would overwrite whatever file it names.
    for (std::size_t i = 0; i < arguments.size(); ++i) {
        if (arguments[i].starts_with("--file=")) {
            arguments[i] = "--file=-";
        } else if (arguments[i] == "--file" && i + 1 < arguments.size()) {
            arguments[++i] = "-";
        } else if (arguments[i].starts_with("--report=")) {
            arguments[i] = "--report=/dev/null";
        } else if (arguments[i] == "--report" && i + 1 < arguments.size()) {
            arguments[++i] = "/dev/null";
        }
    }

    // What the command line asks of the output: any --json, --help or --version before a "--".
    bool json = false;
    bool plainText = false;
    for (const std::string& argument : arguments) {
        if (argument == "--") {
            break;
        }
        json = json || argument == "--json";
        plainText = plainText || argument == "--help" || argument == "-h" || argument == "--version";
    }

    int englishStatus = -1;
    std::size_t englishAnswer = 0;
    for (const zelta::cli::Language language :
         {zelta::cli::Language::kEnglish, zelta::cli::Language::kRussian}) {
        std::istringstream input{std::string(tail)};
        std::ostringstream out;
        std::ostringstream err;
        const int status =
            zelta::cli::Run(arguments, zelta::NumberSeparators{",", "\u00A0"}, language, input, out, err);
        const std::string answer = out.str();
        const std::string message = err.str();
        const auto describe = [&] {
            return "status " + std::to_string(status) + "\nout: " + answer + "\nerr: " + message;
        };

        Check(status == 0 || status == 1 || status == 2, "an exit status of 0, 1 or 2", describe);
        Check(zelta::text::IsUtf8(answer), "standard output in UTF-8", describe);
        if (status == 2) {
            Check(!message.empty(), "an error leaves a message", describe);
            Check(json || answer.empty(), "nothing on standard output on an error without --json", describe);
        }
        if (json && !plainText && !answer.empty()) {
            const bool oneLine = answer.find('\n') == answer.size() - 1;
            Check(answer.front() == '{' && answer.ends_with("}\n") && oneLine, "one JSON object on one line",
                  describe);
        }
        if (language == zelta::cli::Language::kEnglish) {
            englishStatus = status;
            englishAnswer = answer.size();
        } else {
            Check(status == englishStatus && (answer.empty() == (englishAnswer == 0)),
                  "the same status and answer, or none, in Russian as in English", describe);
        }
    }
    return 0;
}
