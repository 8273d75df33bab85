#include "platform/qt/window_frame.h"

#include <QEvent>
#include <QWindow>
#include <utility>

namespace zelta::qt {

namespace {

// Watches the window's own events until the frame is reported. The window system reports it as it maps
// the window into the manager's frame, which reaches the window as a move or a resize.
class FrameWatch : public QObject {
public:
    FrameWatch(QWidget* window, std::function<void(const QMargins&)> place)
        : QObject(window), window_(window), place_(std::move(place)) {
        setObjectName(QString::fromLatin1(kFrameWatchName));
        window->installEventFilter(this);
    }

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watched == window_ && !done_ && Reports(event->type())) {
            const QWindow* handle = window_->windowHandle();
            const QMargins frame = handle ? handle->frameMargins() : QMargins();
            if (!frame.isNull()) {
                // Placed once the event is through: a window being shown settles its own size first.
                done_ = true;
                window_->removeEventFilter(this);
                QMetaObject::invokeMethod(
                    this,
                    [this] {
                        place_(window_->windowHandle()->frameMargins());
                        deleteLater();
                    },
                    Qt::QueuedConnection);
            }
        }
        return false;
    }

private:
    static bool Reports(QEvent::Type type) {
        return type == QEvent::Move || type == QEvent::Resize || type == QEvent::Show ||
               type == QEvent::WindowActivate || type == QEvent::UpdateRequest;
    }

    QWidget* window_;
    std::function<void(const QMargins&)> place_;
    bool done_ = false;
};

}  // namespace

void WhenFrameKnown(QWidget* window, std::function<void(const QMargins& frame)> place) {
    new FrameWatch(window, std::move(place));
}

void PlaceOuterFrame(QWidget* window, const QMargins& frame, const QRect& outer) {
    // For a top-level window, move() places the frame's corner; resize() sizes the area inside the frame.
    window->resize(outer.size().shrunkBy(frame));
    window->move(outer.topLeft());
}

}  // namespace zelta::qt
