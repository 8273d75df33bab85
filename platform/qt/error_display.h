#pragma once
// The application-wide error display and the guard every event handler is entered through.
//
// Qt's own frames are built without exception support here: an exception must never leave a handler. Each
// signal is connected to a lambda that runs its handler inside Guarded(), which hands any error to the
// display the window was given; the event loop then goes on.

#include <QString>
#include <exception>
#include <functional>

#include "core/errors.h"

namespace zelta::qt {

// Shows an error that ended a handler.
using ErrorDisplay = std::function<void(const std::exception& error)>;

// The text the display shows for an error: a message of ours with its full stop added when its last
// character's code is above that of the full stop (a letter, a digit, a slash, ...); anything else is shown as
// one of ours with an empty message.
QString ErrorText(const std::exception& error);

// The program's display: a modal stop box for the whole application, titled with the application's title.
ErrorDisplay BoxErrorDisplay(const QString& title);

// Shows an error through the display. Never throws: without a display, or when the display itself fails,
// the message goes to standard error.
void ShowError(const ErrorDisplay& display, const std::exception& error) noexcept;

// Runs handler; an error it raises goes to the display. An error that is not an exception of ours is shown as
// one with an empty message.
template <class Handler>
void Guarded(const ErrorDisplay& display, Handler&& handler) noexcept {
    try {
        handler();
    } catch (const Exception& error) {
        ShowError(display, error);
    } catch (...) {
        ShowError(display, Exception(""));
    }
}

}  // namespace zelta::qt
