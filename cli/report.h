#pragma once
// The report to hand in, written by the star and chain commands when --report names a file: the document the
// pages build, with the fields --object, --line and --author and the time of the calculation.

#include "cli/commands.h"
#include "pages/report.h"

namespace zelta::cli {

// Writes the report when the command line asks for one; raises CommandError when the file cannot be written.
// A chain's report carries the design answers that are quick to find for it: the highest resistance and the
// longest length of each segment.
void WriteReportIfAsked(const Request& request, const pages::StarReport& report);
void WriteReportIfAsked(const Request& request, pages::ChainReport report);

}  // namespace zelta::cli
