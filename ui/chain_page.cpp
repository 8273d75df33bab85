// The chain page's handlers: each hands its event to the chain list and shows the answer.

#include "pages/key_filters.h"
#include "pages/texts.h"
#include "platform/qt/message_boxes.h"
#include "platform/qt/text_qt.h"
#include "ui/form1.h"

namespace zelta::ui {

void TForm1::Edit2KeyPress(QChar& key) {
    // A refused key is replaced by a null QChar; the length rule sees the text already typed and
    // the decimal separator in use.
    if (!pages::LengthKeyAccepted(key.unicode(), qt::ToStdString(Edit2->Text()), separators_.decimal)) {
        key = QChar();
    }
}

void TForm1::Edit4KeyPress(QChar& key) {
    if (!pages::ResistanceKeyAccepted(key.unicode())) {
        key = QChar();
    }
}

void TForm1::Button2Click() {
    ShowChainChange(chain_.Add(qt::ToStdString(Edit2->Text()), qt::ToStdString(ComboBox5->Text())));
}

void TForm1::Button3Click() {
    ShowChainChange(chain_.Remove());
}

void TForm1::Button4Click() {
    ChainCalculation calculation;
    // The separators are kept with the record so its texts can be read as they were converted.
    calculation.separators = separators_;
    calculation.at = CalculatedNow();
    pages::ChainReport& report = calculation.report;
    report.rows = chain_.Rows();
    report.resistance = qt::ToStdString(Edit4->Text());
    // Calculate fills the details; the record is remembered whatever the outcome.
    report.outcome = chain_.Calculate(report.resistance, separators_, &report.details);
    ShowOutcome(Label12, report.outcome);
    Remember(std::move(calculation));
}

void TForm1::ShowChainChange(const pages::ChainChange& change) {
    // The error box comes before the changed check, so a refused change that still has changed set
    // also updates the grid.
    if (change.Refused()) {
        qt::ShowInputError(qt::ToQString(pages::kInputErrorText));
    }
    if (!change.changed) {
        return;
    }
    if (change.rowCount) {
        StringGrid1->SetRowCount(*change.rowCount);
    }
    if (change.cellsRow) {
        // cells.at throws if the change holds fewer than kChainGridColumns cells.
        for (int column = 0; column < pages::kChainGridColumns; ++column) {
            StringGrid1->SetCell(column, *change.cellsRow,
                                 qt::ToQString(change.cells.at(static_cast<std::size_t>(column))));
        }
    }
    if (change.currentRow) {
        StringGrid1->SetRow(*change.currentRow);
    }
    // The segment caption is set on every change.
    Label8->SetCaption(qt::ToQString(change.segmentLabel));
}

}  // namespace zelta::ui
