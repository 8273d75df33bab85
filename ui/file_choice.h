#pragma once
// What the window keeps between runs, and the file chooser its commands share: the rows' files and the
// report.

#include <QFileDialog>
#include <QString>
#include <string_view>

namespace zelta::ui {

// A text kept between runs under `key` ("rows/folder"), empty until one is kept.
QString Remembered(const char* key);
void Remember(const char* key, const QString& value);

// Qt's own file dialog, so that it looks and behaves the same on every desktop, starting in the folder the
// last file was chosen from; empty when cancelled. `filters` are the dialog's, separated by ";;"; a name
// typed without an extension gets `extension`.
QString ChooseFile(QWidget* parent, std::string_view caption, QFileDialog::AcceptMode mode,
                   const QString& filters, std::string_view extension);

// The folder of a file opened or saved, where the next dialog starts.
void RememberFolderOf(const QString& file);

}  // namespace zelta::ui
