#include "ui/answers_panel.h"

#include <QGridLayout>
#include <QLabel>
#include <QVBoxLayout>

#include "pages/design_answers.h"
#include "pages/details_texts.h"
#include "platform/qt/text_qt.h"
#include "ui/answer_row.h"

namespace zelta::ui {

namespace {

enum Answer { kLongestSegment, kHighestResistance, kMostSensors };

// A search and its line, made on the search's thread.
template <class Search, class Line>
AnswerWork Worked(Search search, Line line, const AnswersPanel::BeforeSearch& before) {
    return [search = std::move(search), line = std::move(line), before](const pages::DesignProgress& progress,
                                                                        std::stop_token cancelled) {
        if (before) {
            before(std::move(cancelled));
        }
        const auto result = search(progress);
        return WorkedAnswer{line(result), result.finish != pages::Finish::kCancelled};
    };
}

// The question an answer is kept for: the calculation and what else it depends on.
std::string Key(int calculation, const std::string& rest = {}) {
    return std::to_string(calculation) + '\n' + rest;
}

}  // namespace

AnswersPanel::AnswersPanel(qt::ErrorDisplay showError, QWidget* parent) : QWidget(parent) {
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    auto* heading = new QLabel(qt::ToQString(pages::kAnswersSection));
    QFont bold = heading->font();
    bold.setBold(true);
    heading->setFont(bold);
    layout->addWidget(heading);
    auto* grid = new QGridLayout();
    grid->setColumnStretch(1, 1);
    layout->addLayout(grid);
    for (const char* name : {"longestSegment", "highestResistance", "mostSensors"}) {
        rows_.push_back(
            new AnswerRow(QString::fromLatin1(name), grid, static_cast<int>(rows_.size()), showError));
    }
}

void AnswersPanel::Ask(const AnswersRequest& request) {
    calculation_ = request.calculation;
    AskLongestSegment(request);
    AskHighestResistance(request);
    AskMostSensors(request);
}

void AnswersPanel::AskLongestSegment(const AnswersRequest& request) {
    AnswerRow* row = rows_[kLongestSegment];
    const int segment = request.currentRow;
    const std::string key = Key(request.calculation, std::to_string(segment));
    if (segment < 1 || segment > static_cast<int>(request.rows.size())) {
        row->Show({pages::LongestSegmentLabel(segment), pages::RowNotInChainText(segment)}, key);
        return;
    }
    row->Search(pages::LongestSegmentLabel(segment), key,
                Worked(
                    [request](const pages::DesignProgress& progress) {
                        return pages::LongestSegment(request.rows, request.currentRow, request.resistance,
                                                     request.separators, progress);
                    },
                    [segment, separators = request.separators](const auto& result) {
                        return pages::LongestSegmentLine(segment, result, separators);
                    },
                    beforeSearch_));
}

void AnswersPanel::AskHighestResistance(const AnswersRequest& request) {
    rows_[kHighestResistance]->Search(
        std::string(pages::kHighestResistanceLabel), Key(request.calculation),
        Worked(
            [rows = request.rows, separators = request.separators](const pages::DesignProgress& progress) {
                return pages::HighestResistance(rows, separators, progress);
            },
            [](const auto& result) { return pages::HighestResistanceLine(result); }, beforeSearch_));
}

void AnswersPanel::AskMostSensors(const AnswersRequest& request) {
    AnswerRow* row = rows_[kMostSensors];
    const pages::ChainRow& sensor = request.sensor;
    const std::string key = Key(request.calculation, sensor.length + '\n' + sensor.kind);
    if (sensor.length.empty()) {
        row->Show({pages::MostSensorsLabel(sensor), std::string(pages::kNoSpacingText)}, key);
        return;
    }
    row->Search(
        pages::MostSensorsLabel(sensor), key,
        Worked(
            [request](const pages::DesignProgress& progress) {
                return pages::MostSensors(request.sensor, request.resistance, request.separators, progress);
            },
            [sensor](const auto& result) { return pages::MostSensorsLine(sensor, result); }, beforeSearch_));
}

void AnswersPanel::Cancel() {
    for (AnswerRow* row : rows_) {
        row->Cancel();
    }
}

std::vector<pages::SheetLine> AnswersPanel::Finished(int calculation) const {
    std::vector<pages::SheetLine> lines;
    if (calculation != calculation_) {
        return lines;
    }
    for (const AnswerRow* row : rows_) {
        if (const auto line = row->Finished()) {
            lines.push_back(*line);
        }
    }
    return lines;
}

}  // namespace zelta::ui
