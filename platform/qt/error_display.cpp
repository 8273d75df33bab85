#include "platform/qt/error_display.h"

#include <cstdio>

#include "platform/qt/message_boxes.h"
#include "platform/qt/text_qt.h"
#include "platform/shell_text.h"

namespace zelta::qt {

QString ErrorText(const std::exception& error) {
    const auto* ours = dynamic_cast<const Exception*>(&error);
    return ToQString(ErrorDisplayText(ours ? ours->Message() : std::string()));
}

ErrorDisplay BoxErrorDisplay(const QString& title) {
    return [title](const std::exception& error) { ShowErrorBox(title, ErrorText(error)); };
}

void ShowError(const ErrorDisplay& display, const std::exception& error) noexcept {
    try {
        if (display) {
            display(error);
            return;
        }
    } catch (...) {
        // A display that fails must not take the event loop down with it; fall back to standard error.
    }
    std::fprintf(stderr, "%s\n", error.what());
}

}  // namespace zelta::qt
