// The chain page's rows in and out: opening and saving CSV files, copying and pasting rows as a spreadsheet
// holds them, and files dropped on the window. The rows are read and written by the page rules; the window
// only chooses files, moves bytes and shows what the rules answer.

#include <QApplication>
#include <QClipboard>
#include <QDragEnterEvent>
#include <QDropEvent>
#include <QFile>
#include <QFileDialog>
#include <QFileInfo>
#include <QMenu>
#include <QMimeData>
#include <QSaveFile>
#include <QShortcut>

#include "pages/rows_file.h"
#include "pages/texts.h"
#include "platform/qt/error_display.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/text_qt.h"
#include "ui/file_choice.h"
#include "ui/form1.h"

namespace zelta::ui {

namespace {

QString Filters() {
    return qt::ToQString(pages::kCsvFilesFilter) + QStringLiteral(";;") +
           qt::ToQString(pages::kAllFilesFilter);
}

QString ChooseRowsFile(QWidget* parent, std::string_view caption, QFileDialog::AcceptMode mode) {
    return ChooseFile(parent, caption, mode, Filters(), pages::kRowsFileExtension);
}

std::string NameOf(const QString& file) {
    return qt::ToStdString(QFileInfo(file).fileName());
}

// A local file among what is dragged over the window.
QString DroppedFile(const QMimeData* data) {
    if (data == nullptr || !data->hasUrls()) {
        return {};
    }
    for (const QUrl& url : data->urls()) {
        if (url.isLocalFile()) {
            return url.toLocalFile();
        }
    }
    return {};
}

}  // namespace

void TForm1::SetUpRowCommands() {
    rowsMenu_ = new QMenu(this);
    for (const pages::RowCommandDesign& command : pages::kRowCommands) {
        const Command made = NewCommand(command.caption, static_cast<Qt::Key>(command.key),
                                        [this, row = command.command] { RunRowCommand(row); });
        rowsMenu_->addAction(made.action);
        rowShortcuts_.push_back(made.shortcut);
    }
    StringGrid1->setContextMenuPolicy(Qt::CustomContextMenu);
    connect(StringGrid1, &QWidget::customContextMenuRequested, this,
            [this](const QPoint& at) { rowsMenu_->popup(StringGrid1->viewport()->mapToGlobal(at)); });
    // The chords belong to the rows only while the chain page is in front.
    const auto follow = [this] {
        for (QShortcut* shortcut : rowShortcuts_) {
            shortcut->setEnabled(ChainInFront());
        }
    };
    connect(TabSheet, &QTabWidget::currentChanged, this, follow);
    follow();
    setAcceptDrops(true);
}

void TForm1::RunRowCommand(pages::RowCommand command) {
    switch (command) {
        case pages::RowCommand::kOpen:
            OpenRows();
            break;
        case pages::RowCommand::kSaveAs:
            SaveRowsAs();
            break;
        case pages::RowCommand::kCopy:
            CopyRows();
            break;
        case pages::RowCommand::kPaste:
            PasteRows();
            break;
    }
}

void TForm1::OpenRows() {
    const QString file = ChooseRowsFile(this, pages::kOpenRowsCaption, QFileDialog::AcceptOpen);
    if (!file.isEmpty()) {
        OpenRowsFile(file);
    }
}

void TForm1::OpenRowsFile(const QString& path) {
    QFile file(path);
    if (!file.open(QIODevice::ReadOnly)) {
        qt::ShowInputError(
            qt::ToQString(pages::CannotOpenFileText(NameOf(path), qt::ToStdString(file.errorString()))));
        return;
    }
    RememberFolderOf(path);
    // One byte beyond the largest file the rules read is enough for them to refuse it.
    const QByteArray bytes = file.read(static_cast<qint64>(pages::kLargestRowsFile) + 1);
    const pages::RowsRead read =
        pages::ReadRows(std::string_view(bytes.constData(), bytes.size()), separators_, MaxChainRows);
    if (read.refusal) {
        qt::ShowInputError(qt::ToQString(pages::FileRefusalText(NameOf(path), *read.refusal)));
        return;
    }
    ShowChainBatch(chain_.Replace(read.rows));
}

void TForm1::SaveRowsAs() {
    if (chain_.RowCount() == 0) {
        qt::ShowInputError(qt::ToQString(pages::kInputErrorText));  // nothing to save
        return;
    }
    const QString path = ChooseRowsFile(this, pages::kSaveRowsCaption, QFileDialog::AcceptSave);
    if (path.isEmpty()) {
        return;
    }
    const std::string text = pages::WriteRows(chain_.Rows(), separators_, pages::RowsFormat::kFile);
    // Written whole or not at all: a write that fails leaves the file that was there as it was.
    QSaveFile file(path);
    const bool written =
        file.open(QIODevice::WriteOnly) &&
        file.write(text.data(), static_cast<qint64>(text.size())) == static_cast<qint64>(text.size()) &&
        file.commit();
    if (!written) {
        qt::ShowInputError(
            qt::ToQString(pages::CannotSaveFileText(NameOf(path), qt::ToStdString(file.errorString()))));
        return;
    }
    RememberFolderOf(path);
}

void TForm1::CopyRows() {
    if (chain_.RowCount() > 0) {
        QApplication::clipboard()->setText(
            qt::ToQString(pages::WriteRows(chain_.Rows(), separators_, pages::RowsFormat::kClipboard)));
    }
}

void TForm1::PasteRows() {
    const std::string text = qt::ToStdString(QApplication::clipboard()->text());
    const pages::RowsRead read =
        pages::ReadRows(text, separators_, MaxChainRows, static_cast<std::size_t>(chain_.RowCount()));
    if (read.refusal) {
        qt::ShowInputError(qt::ToQString(pages::RowsRefusalText(*read.refusal, pages::Language::kRussian)));
        return;
    }
    ShowChainBatch(chain_.Append(read.rows));
}

void TForm1::ShowChainBatch(const pages::ChainBatch& batch) {
    if (batch.Refused()) {
        qt::ShowInputError(qt::ToQString(pages::kInputErrorText));
        return;
    }
    for (const pages::ChainChange& change : batch.changes) {
        ShowChainChange(change);
    }
    Edit2->setText(qt::ToQString(batch.lengthText));
    ComboBox5->SetItemIndex(ComboBox5->findText(qt::ToQString(batch.kindText)));
}

void TForm1::dragEnterEvent(QDragEnterEvent* event) {
    if (!DroppedFile(event->mimeData()).isEmpty()) {
        event->acceptProposedAction();
    }
}

void TForm1::dropEvent(QDropEvent* event) {
    const QString file = DroppedFile(event->mimeData());
    if (file.isEmpty()) {
        return;
    }
    event->acceptProposedAction();
    TabSheet->setCurrentWidget(TabSheet2);
    qt::Guarded(services_.showError, [&] { OpenRowsFile(file); });
}

}  // namespace zelta::ui
