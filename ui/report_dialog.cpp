/*
 * Builds the report box: three line edits start with the text remembered under their keys, two
 * action buttons each record a Choice and accept, and Cancel rejects. Ask runs the box modally and
 * stores the fields back only when a button accepted it. Fields then reads the edits' current
 * text, so it is read after Ask has returned.
 */
#include "ui/report_dialog.h"

#include <QDialogButtonBox>
#include <QFormLayout>
#include <QLineEdit>
#include <QPushButton>
#include <QVBoxLayout>

#include "pages/details_texts.h"
#include "pages/texts.h"
#include "platform/qt/text_qt.h"
#include "ui/file_choice.h"

namespace zelta::ui {

namespace {

// Settings keys for the three fields, read by Field when the box is built and written by Ask after
// it is accepted.
constexpr auto kObjectKey = "report/object";
constexpr auto kLineKey = "report/line";
constexpr auto kAuthorKey = "report/author";

}  // namespace

ReportDialog::ReportDialog(QWidget* parent) : QDialog(parent) {
    setObjectName(QStringLiteral("ReportDialog"));
    setWindowTitle(qt::ToQString(pages::kReportDialogCaption));
    auto* layout = new QVBoxLayout(this);
    auto* fields = new QFormLayout();
    object_ = Field("ReportObject", kObjectKey);
    line_ = Field("ReportLine", kLineKey);
    author_ = Field("ReportAuthor", kAuthorKey);
    fields->addRow(qt::ToQString(pages::kObjectLabel), object_);
    fields->addRow(qt::ToQString(pages::kLineLabel), line_);
    fields->addRow(qt::ToQString(pages::kAuthorLabel), author_);
    layout->addLayout(fields);

    auto* buttons = new QDialogButtonBox();
    QPushButton* pdf =
        buttons->addButton(qt::ToQString(pages::kSavePdfCaption), QDialogButtonBox::ActionRole);
    pdf->setObjectName(QStringLiteral("ReportSavePdf"));
    // As the default button, Save as PDF is pressed when the user hits Enter in a field.
    pdf->setDefault(true);
    QPushButton* print =
        buttons->addButton(qt::ToQString(pages::kPrintCaption), QDialogButtonBox::ActionRole);
    print->setObjectName(QStringLiteral("ReportPrint"));
    buttons->addButton(qt::ToQString(pages::kCancelCaption), QDialogButtonBox::RejectRole);
    // choice_ is set before accept() so that exec() has already returned Accepted with the choice
    // known by the time Ask reads it.
    const auto choose = [this](Choice choice) {
        choice_ = choice;
        accept();
    };
    connect(pdf, &QPushButton::clicked, this, [choose] { choose(Choice::kSavePdf); });
    connect(print, &QPushButton::clicked, this, [choose] { choose(Choice::kPrint); });
    // Cancel, like Escape or closing the box, goes through reject, so exec() does not return
    // Accepted and Ask answers kCancel.
    connect(buttons, &QDialogButtonBox::rejected, this, &QDialog::reject);
    layout->addWidget(buttons);
    setMinimumWidth(420);
}

QLineEdit* ReportDialog::Field(const char* name, const char* key) {
    auto* field = new QLineEdit(Remembered(key));
    field->setObjectName(QString::fromLatin1(name));
    return field;
}

ReportDialog::Choice ReportDialog::Ask() {
    // Reset on every run, so a choice made in an earlier run of the same box cannot carry over.
    choice_ = Choice::kCancel;
    if (exec() != QDialog::Accepted) {
        return Choice::kCancel;
    }
    // Reached only after an accept, so a cancelled box leaves the remembered texts as they were.
    Remember(kObjectKey, object_->text());
    Remember(kLineKey, line_->text());
    Remember(kAuthorKey, author_->text());
    return choice_;
}

pages::ReportFields ReportDialog::Fields() const {
    return {qt::ToStdString(object_->text()), qt::ToStdString(line_->text()),
            qt::ToStdString(author_->text())};
}

}  // namespace zelta::ui
