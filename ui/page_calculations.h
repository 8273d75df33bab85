#pragma once
// A page's last calculation that came to a verdict: what the window of details and the report are made of.

#include <QString>

#include "pages/report.h"
#include "platform/number_text.h"

namespace zelta::ui {

struct StarCalculation {
    pages::StarReport report;
    NumberSeparators separators;  // those its texts were converted with, and its figures are written with
    QString at;                   // when, as the report writes it
};

struct ChainCalculation {
    pages::ChainReport report;  // its design answers are filled in when the report is made
    NumberSeparators separators;
    QString at;
    int number = 0;  // tells one chain calculation from the next: the design answers are kept for it
};

// The date and time of a calculation made now, as the report writes it.
QString CalculatedNow();

}  // namespace zelta::ui
