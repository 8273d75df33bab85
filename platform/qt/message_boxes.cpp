#include "platform/qt/message_boxes.h"

#include <QGuiApplication>
#include <QLabel>
#include <QMessageBox>
#include <QPushButton>
#include <QScreen>

#include "platform/qt/text_qt.h"
#include "platform/qt/window_frame.h"
#include "platform/shell_text.h"

namespace zelta::qt {

namespace {

// Puts the box's outer frame, frame included, in the middle of the screen's available area.
void CentreOnScreen(QWidget* box, const QMargins& frame) {
    if (const QScreen* shown = box->screen()) {
        QRect outer(QPoint(), box->size().grownBy(frame));
        outer.moveCenter(shown->availableGeometry().center());
        box->move(outer.topLeft());
    }
}

// The box settles its size only as it is shown; it is centred on the screen after that, and again by its
// outer frame once the window system reports the frame.
class ScreenCentredBox : public QMessageBox {
public:
    ScreenCentredBox(Icon icon, const QString& caption, const QString& text)
        : QMessageBox(icon, caption, text, QMessageBox::NoButton) {
        WhenFrameKnown(this, [this](const QMargins& frame) { CentreOnScreen(this, frame); });
    }

protected:
    void showEvent(QShowEvent* event) override {
        QMessageBox::showEvent(event);
        CentreOnScreen(this, QMargins());
    }
};

// Both boxes: one OK button that Enter (default) and Escape (escape button) also press.
void RunErrorBox(const QString& caption, const QString& text) {
    ScreenCentredBox box(QMessageBox::Critical, caption, text);
    box.setWindowModality(Qt::ApplicationModal);
    box.setTextFormat(Qt::PlainText);
    QPushButton* ok = box.addButton(ToQString(kErrorBoxButton), QMessageBox::AcceptRole);
    box.setDefaultButton(ok);
    box.setEscapeButton(ok);

    const QScreen* screen = QGuiApplication::primaryScreen();
    const QRect area = screen ? screen->availableGeometry() : QRect(0, 0, 1024, 768);
    if (auto* label = box.findChild<QLabel*>(QStringLiteral("qt_msgbox_label"))) {
        // Long texts wrap at half the screen's width instead of widening the box past it.
        label->setWordWrap(true);
        label->setMaximumWidth(area.width() / 2);
        // A pasted field of 32 767 characters can wrap into thousands of lines: the box would outgrow the
        // screen and take its OK button off it. The text keeps to two thirds of the screen's height, and
        // when it does not fit it is shown from its start rather than from its middle.
        label->setMaximumHeight(area.height() * 2 / 3);
        if (label->heightForWidth(label->maximumWidth()) > label->maximumHeight()) {
            label->setAlignment(Qt::AlignLeft | Qt::AlignTop);
        }
    }
    box.exec();
}

}  // namespace

void ShowInputError(const QString& text) {
    RunErrorBox(ToQString(kInputErrorCaption), text);
}

void ShowErrorBox(const QString& caption, const QString& text) {
    RunErrorBox(caption, text);
}

}  // namespace zelta::qt
