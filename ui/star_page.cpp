// The star page's handlers: each hands its event to the page rules and shows the answer.

#include "pages/star_page.h"
#include "pages/key_filters.h"
#include "platform/qt/text_qt.h"
#include "ui/form1.h"

namespace zelta::ui {

// Each handler passes its selector's index in CountSelectors' order, from 0 for ComboBox1 to 3 for
// ComboBox4.
void TForm1::ComboBox1Change() {
    ResetCountsAfterChangeOf(0);
}
void TForm1::ComboBox2Change() {
    ResetCountsAfterChangeOf(1);
}
void TForm1::ComboBox3Change() {
    ResetCountsAfterChangeOf(2);
}
void TForm1::ComboBox4Change() {
    ResetCountsAfterChangeOf(3);
}

// The key arrives by reference: one the resistance rule refuses is replaced with a null QChar in
// place.
void TForm1::Edit1KeyPress(QChar& key) {
    if (!pages::ResistanceKeyAccepted(key.unicode())) {
        key = QChar();
    }
}

// The separators and the time are captured alongside the texts before the calculation, so the kept
// calculation is reported with the same separators its texts were converted with. The calculation
// is moved into Remember last, after its outcome is shown in Label7.
void TForm1::Button1Click() {
    StarCalculation calculation;
    calculation.separators = separators_;
    calculation.at = CalculatedNow();
    pages::StarReport& report = calculation.report;
    report.counts = CountTexts();
    report.resistance = qt::ToStdString(Edit1->Text());
    report.outcome = pages::CalculateStarPage(pages::CountTextsOf(report.counts), report.resistance,
                                              separators_, &report.details);
    ShowOutcome(Label7, report.outcome);
    Remember(std::move(calculation));
}

// This order fixes the selector indices used by CountTexts, the change handlers and the resets.
std::array<qt::TComboBox*, pages::kCountSelectors> TForm1::CountSelectors() const {
    return {ComboBox1, ComboBox2, ComboBox3, ComboBox4};
}

std::array<std::string, pages::kCountSelectors> TForm1::CountTexts() const {
    std::array<std::string, pages::kCountSelectors> texts;
    const auto selectors = CountSelectors();
    for (std::size_t selector = 0; selector < selectors.size(); ++selector) {
        texts[selector] = qt::ToStdString(selectors[selector]->Text());
    }
    return texts;
}

// The rules decide from the changed index and all four current texts; each selector they flag goes
// back to its first item, index 0.
void TForm1::ResetCountsAfterChangeOf(std::size_t changed) {
    const auto texts = CountTexts();
    const auto reset = pages::SelectorsToReset(changed, pages::CountTextsOf(texts));
    const auto selectors = CountSelectors();
    for (std::size_t selector = 0; selector < selectors.size(); ++selector) {
        if (reset[selector]) {
            selectors[selector]->SetItemIndex(0);
        }
    }
}

}  // namespace zelta::ui
