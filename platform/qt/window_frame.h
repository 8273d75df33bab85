#pragma once
// The frame a window manager draws around a top-level window. Its size depends on the window manager and
// its theme, and it is known only once the window is on the screen.

#include <QMargins>
#include <QRect>
#include <QWidget>
#include <functional>

namespace zelta::qt {

// Calls place once, with the frame's margins, as soon as the window system reports a frame around window
// (shown or about to be). Where there is none to report (no window manager, a headless platform) place is
// never called and the window stays where it was put.
// The watch is a child of the window by this name until place has run.
void WhenFrameKnown(QWidget* window, std::function<void(const QMargins& frame)> place);
inline constexpr const char* kFrameWatchName = "frameWatch";

// Puts window so that its outer frame, frame included, covers outer.
void PlaceOuterFrame(QWidget* window, const QMargins& frame, const QRect& outer);

}  // namespace zelta::qt
