/*
 * Keeps texts between runs in QSettings and opens Qt's file dialog in the folder last remembered.
 * ChooseFile reads that folder, and RememberFolderOf writes it once a file has been opened or
 * saved.
 */
#include "ui/file_choice.h"

#include <QFileInfo>
#include <QSettings>

#include "platform/qt/text_qt.h"

namespace zelta::ui {

namespace {

constexpr auto kSettingsName = "zelta7-power";
constexpr auto kFolderKey = "rows/folder";

// A new QSettings on each call, with the same name for organisation and application, so what one
// call writes the next one reads.
QSettings Settings() {
    return QSettings(QString::fromLatin1(kSettingsName), QString::fromLatin1(kSettingsName));
}

}  // namespace

QString Remembered(const char* key) {
    return Settings().value(QString::fromLatin1(key)).toString();
}

void Remember(const char* key, const QString& value) {
    Settings().setValue(QString::fromLatin1(key), value);
}

QString ChooseFile(QWidget* parent, std::string_view caption, QFileDialog::AcceptMode mode,
                   const QString& filters, std::string_view extension) {
    QFileDialog dialog(parent, qt::ToQString(caption), Remembered(kFolderKey), filters);
    dialog.setOption(QFileDialog::DontUseNativeDialog);
    dialog.setAcceptMode(mode);
    // Opening accepts only a file that exists; saving accepts any name.
    dialog.setFileMode(mode == QFileDialog::AcceptOpen ? QFileDialog::ExistingFile : QFileDialog::AnyFile);
    dialog.setDefaultSuffix(qt::ToQString(extension));
    // A rejected dialog or an empty selection both give an empty QString, which callers read as
    // cancelled.
    if (dialog.exec() != QDialog::Accepted || dialog.selectedFiles().isEmpty()) {
        return {};
    }
    return dialog.selectedFiles().first();
}

void RememberFolderOf(const QString& file) {
    // absolutePath gives the file's folder, not the file itself.
    Remember(kFolderKey, QFileInfo(file).absolutePath());
}

}  // namespace zelta::ui
