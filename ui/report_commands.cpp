// The report of the page in front's last calculation (Отчёт… in the context menus, Ctrl+P): the fields asked
// for, the document built by the rules, then saved as PDF or printed. A chain's report holds the design
// answers the window of details has found for it.

#include <QFileInfo>
#include <QPrintDialog>
#include <QPrinter>
#include <QSaveFile>

#include "pages/details_texts.h"
#include "pages/rows_file.h"
#include "pages/texts.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/text_qt.h"
#include "ui/answers_panel.h"
#include "ui/details_window.h"
#include "ui/file_choice.h"
#include "ui/form1.h"
#include "ui/report_dialog.h"
#include "ui/report_document.h"

namespace zelta::ui {

void TForm1::MakeReport() {
    if (!(ChainInFront() ? chainCalculation_.has_value() : starCalculation_.has_value())) {
        qt::ShowInputError(qt::ToQString(pages::kInputErrorText));  // nothing calculated to report
        return;
    }
    ReportDialog dialog(this);
    const ReportDialog::Choice choice = dialog.Ask();
    if (choice == ReportDialog::Choice::kCancel) {
        return;
    }
    const QString html = qt::ToQString(ReportOfPageInFront(dialog.Fields()));
    if (choice == ReportDialog::Choice::kSavePdf) {
        SaveReportPdf(html);
    } else {
        PrintReport(html);
    }
}

// The page in front has a calculation to report: MakeReport has seen to it, and the modal dialog since kept
// the pages from changing.
std::string TForm1::ReportOfPageInFront(const pages::ReportFields& fields) const {
    if (!ChainInFront()) {
        const StarCalculation& star = starCalculation_.value();
        return pages::ReportHtml(star.report, fields, qt::ToStdString(star.at), star.separators);
    }
    const ChainCalculation& chain = chainCalculation_.value();
    pages::ChainReport report = chain.report;
    if (details_) {
        report.designAnswers = details_->Answers()->Finished(chain.number);
    }
    return pages::ReportHtml(report, fields, qt::ToStdString(chain.at), chain.separators);
}

// Written whole or not at all: a file that could not be finished is never left looking like a report.
void TForm1::SaveReportPdf(const QString& html) {
    const QString path = ChooseFile(this, pages::kSaveReportCaption, QFileDialog::AcceptSave,
                                    qt::ToQString(pages::kPdfFilesFilter), pages::kPdfFileExtension);
    if (path.isEmpty()) {
        return;
    }
    QSaveFile file(path);
    if (!(file.open(QIODevice::WriteOnly) && WriteReportPdf(html, &file) && file.commit())) {
        qt::ShowInputError(qt::ToQString(pages::CannotSaveFileText(
            qt::ToStdString(QFileInfo(path).fileName()), qt::ToStdString(file.errorString()))));
        return;
    }
    RememberFolderOf(path);
}

void TForm1::PrintReport(const QString& html) {
    QPrinter printer(QPrinter::HighResolution);
    printer.setPageSize(QPageSize(QPageSize::A4));
    QPrintDialog dialog(&printer, this);
    if (dialog.exec() == QDialog::Accepted) {
        ui::PrintReport(html, &printer);
    }
}

}  // namespace zelta::ui
