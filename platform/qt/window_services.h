#pragma once
// What the window asks of its surroundings, handed to it when it is made: where errors that end a handler
// are shown, and where the regional settings' separators are read. The program gives it the system's; a test
// gives it its own.

#include <QString>
#include <functional>

#include "platform/number_text.h"
#include "platform/qt/error_display.h"
#include "platform/qt/separators_qt.h"

namespace zelta::qt {

struct WindowServices {
    ErrorDisplay showError;
    std::function<NumberSeparators()> readSeparators;
};

// The program's: the modal stop box titled with the application's title, the system's separators.
inline WindowServices SystemServices(const QString& title) {
    return {BoxErrorDisplay(title), ReadSystemSeparators};
}

}  // namespace zelta::qt
