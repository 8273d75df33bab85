#pragma once
// The report's box: the fields the user writes on the report (object, line, author), kept between runs, and
// whether the report is saved as PDF or printed.

#include <QDialog>

#include "pages/report.h"

class QLineEdit;

namespace zelta::ui {

class ReportDialog : public QDialog {
public:
    enum class Choice { kCancel, kSavePdf, kPrint };

    explicit ReportDialog(QWidget* parent);

    // Runs the box; the fields are kept when the user goes on.
    Choice Ask();
    pages::ReportFields Fields() const;

private:
    QLineEdit* Field(const char* name, const char* key);

    QLineEdit* object_;
    QLineEdit* line_;
    QLineEdit* author_;
    Choice choice_ = Choice::kCancel;
};

}  // namespace zelta::ui
