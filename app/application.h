#pragma once
// The program: start-up, the event loop until the window closes, and the application-wide error display.

#include <functional>

namespace zelta::ui {
class TForm1;
}

namespace zelta::app {

// Runs the whole program and returns its exit code, 0. afterShow, when given, runs once the window is up
// (tests drive and close the window from there).
int Run(int argc, char** argv, const std::function<void(ui::TForm1&)>& afterShow = {});

}  // namespace zelta::app
