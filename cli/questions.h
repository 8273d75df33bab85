#pragma once
// What the commands of the design questions share: a failure reported as the chain command reports the same
// failure of a chain.

#include <stdexcept>
#include <string>
#include <vector>

#include "cli/commands.h"
#include "cli/rows.h"
#include "pages/design_answers.h"

namespace zelta::cli {

// The answer of a design question. Its failure raises CommandError as the chain command reports the same
// failure of a chain: a negative length named by the row among `rows` it was given in, the rest as
// ReportFailure reports it. The work is never cancelled here.
template <class Answer>
const Answer& Answered(const pages::DesignResult<Answer>& result, const Request& request,
                       const std::vector<RowText>& rows) {
    if (result.finish == pages::Finish::kFailed) {
        ReportNegativeLength(result.failure, rows, request.language);
        ReportFailure(result.failure, request);
    }
    if (result.finish != pages::Finish::kAnswered) {
        throw std::logic_error("a design question ended without an answer or a failure to report");
    }
    return result.answer;
}

}  // namespace zelta::cli
