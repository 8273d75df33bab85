#include "platform/shell_text.h"

#include <algorithm>

#include "platform/text.h"

namespace zelta {

std::string ApplicationTitle(std::string_view executablePath) {
    std::string_view name = executablePath;
    if (const std::size_t slash = name.rfind('/'); slash != std::string_view::npos) {
        name.remove_prefix(slash + 1);
    }
    // Everything from the first full stop on goes, so "zelta7-power.bin.old" is named "zelta7-power".
    if (const std::size_t stop = name.find('.'); stop != std::string_view::npos) {
        name = name.substr(0, stop);
    }
    std::string title(name);
    // The first character stays as it is, however many bytes it takes; only ASCII letters change case after
    // it, so the bytes of any other UTF-8 character stay intact.
    const std::size_t first =
        title.empty() ? 0 : std::max<std::size_t>(1, text::FirstCharacter(title).length);
    return title.substr(0, first) + text::AsciiLower(std::string_view(title).substr(first));
}

std::string ErrorDisplayText(std::string_view message) {
    std::string text(message);
    // Code 46 is the full stop itself; a message already ending in punctuation, a quote mark or a blank keeps
    // its end. Any byte of a multi-byte UTF-8 character is above 127, so a message ending in a Cyrillic
    // letter gets the full stop like one ending in a Latin letter.
    if (!text.empty() && static_cast<unsigned char>(text.back()) > static_cast<unsigned char>('.')) {
        text.push_back('.');
    }
    return text;
}

}  // namespace zelta
