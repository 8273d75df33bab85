#pragma once
// A command line, an argument or a CSV line the calculator cannot work with: what() names the option, the
// argument or the line at fault in plain words, shown as it stands.

#include <stdexcept>
#include <string>

namespace zelta::cli {

class UsageError : public std::runtime_error {
public:
    explicit UsageError(const std::string& message) : std::runtime_error(message) {}
};

}  // namespace zelta::cli
