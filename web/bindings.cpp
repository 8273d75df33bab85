// The web page's door to the rules: the window's design, the typing filters, the count selectors'
// exclusivity, the star page's calculation, the chain list with its rows in and out of files and the
// clipboard, a calculation's details with the chain's design answers and its report, the error display's
// texts and the separators' rule, handed to JavaScript as plain data. The page's script only shows what these
// answer.
//
// No C++ error crosses into JavaScript as such (it would arrive as a bare number): every entry below runs
// through Answer, which hands a caught error over as {error: {message}} with its exact message, for the
// page's own error display. The calculations' own errors are not among them: they come back as outcomes.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <algorithm>
#include <array>
#include <exception>
#include <functional>
#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

#include "core/core.h"
#include "pages/chain_list.h"
#include "pages/design.h"
#include "pages/design_answers.h"
#include "pages/design_questions.h"
#include "pages/details.h"
#include "pages/details_texts.h"
#include "pages/key_filters.h"
#include "pages/outcome.h"
#include "pages/report.h"
#include "pages/rows_file.h"
#include "pages/star_page.h"
#include "pages/texts.h"
#include "platform/number_text.h"
#include "platform/shell_text.h"

namespace zelta::web {

namespace {

using emscripten::val;

val ErrorData(const std::string& message) {
    val error = val::object();
    error.set("message", message);
    val answer = val::object();
    answer.set("error", error);
    return answer;
}

// Runs one entry; its errors come back as data.
template <class Work>
val Answer(Work&& work) {
    try {
        return work();
    } catch (const std::exception& error) {
        return ErrorData(error.what());
    } catch (...) {
        // Not the program's own and not the library's: the shell shows such an error with an empty message.
        return ErrorData({});
    }
}

val Text(std::string_view text) {
    return val(std::string(text));
}

template <class Container, class Convert>
val ArrayOf(const Container& items, Convert convert) {
    val array = val::array();
    for (const auto& item : items) {
        array.call<void>("push", convert(item));
    }
    return array;
}

NumberSeparators Separators(const std::string& decimal, const std::string& thousands) {
    return {decimal, thousands};
}

// Which picture a picture control shows, by the file the page loads it from.
const char* PictureFile(pages::Content content) {
    switch (content) {
        case pages::Content::kStarDiagram:
            return "star.png";
        case pages::Content::kChainDiagram:
            return "chain.png";
        default:
            return "";
    }
}

// A control as the page builds it: its role, by which the page reaches it, and for the per-kind roles the
// sensor kind in catalogue order; its kind; the designer's name, which becomes its element's id.
val ControlData(const pages::ControlDesign& design) {
    val control = val::object();
    control.set("name", Text(design.name));
    control.set("role", Text(pages::RoleName(design.role)));
    if (pages::IsPerKind(design.role)) {
        control.set("sensor", static_cast<int>(design.sensor));
    }
    control.set("kind", Text(pages::ControlKindName(design.kind)));
    control.set("page", design.page);
    control.set("left", design.left);
    control.set("top", design.top);
    control.set("width", design.width);
    control.set("height", design.height);
    control.set("fontHeight", design.fontHeight);
    control.set("text", pages::InitialText(design));
    control.set("items",
                ArrayOf(pages::InitialItems(design), [](const std::string& item) { return val(item); }));
    control.set("picture", std::string(PictureFile(design.content)));
    control.set("tabOrder", design.tabOrder);
    control.set("skippedByTab", design.skippedByTab);
    control.set("labelFor", Text(design.labelFor));
    return control;
}

// The name a view knows a row command by.
const char* RowCommandName(pages::RowCommand command) {
    switch (command) {
        case pages::RowCommand::kOpen:
            return "open";
        case pages::RowCommand::kSaveAs:
            return "saveAs";
        case pages::RowCommand::kCopy:
            return "copy";
        case pages::RowCommand::kPaste:
            return "paste";
    }
    return "";
}

// A command with its chord, Ctrl and a capital Latin letter: its caption, the letter, the chord as the
// window's menus write it beside the caption, and as the page's attributes name keys.
val CommandData(std::string_view caption, char key) {
    val command = val::object();
    command.set("caption", Text(caption));
    command.set("key", std::string(1, key));
    command.set("shortcut", "Ctrl+" + std::string(1, key));
    command.set("keys", "Control+" + std::string(1, key));
    return command;
}

// What the chain page's row commands need besides the list: the commands in the grid menu's order with their
// captions and chords (Ctrl and a letter), the files the file chooser offers, the name and type a saved file
// is offered under, how much of a file is worth reading (one byte beyond what the rules read is enough for
// them to refuse it), and the texts of the paste box and of the button that opens the menu by touch.
val RowsData() {
    constexpr std::string_view kCsvType = "text/csv";
    const std::string extension = "." + std::string(pages::kRowsFileExtension);
    val rows = val::object();
    rows.set("commands", ArrayOf(pages::kRowCommands, [](const pages::RowCommandDesign& command) {
                 val data = CommandData(command.caption, command.key);
                 data.set("command", std::string(RowCommandName(command.command)));
                 return data;
             }));
    rows.set("accept", extension + "," + std::string(kCsvType));
    rows.set("fileName", std::string(pages::kSavedRowsFileStem) + extension);
    rows.set("fileType", Text(kCsvType));
    rows.set("bytesToRead", static_cast<double>(pages::kLargestRowsFile + 1));
    rows.set("menuCaption", Text(pages::kRowsMenuCaption));
    rows.set("pasteCaption", Text(pages::kPasteRowsCaption));
    rows.set("pastePrompt", Text(pages::kPasteRowsPrompt));
    rows.set("cancel", Text(pages::kCancelCaption));
    return rows;
}

// What the details panel and the report's box say of their own, and the commands that show the details and
// make the report, as the window has them.
val DetailsTexts() {
    val texts = val::object();
    texts.set("caption", Text(pages::kDetailsCaption));
    texts.set("noCalculation", Text(pages::kNoCalculationYet));
    texts.set("lowestNote", Text(pages::kLowestVoltageNote));
    texts.set("answersTitle", Text(pages::kAnswersSection));
    texts.set("working", Text(pages::kWorkingText));
    texts.set("cancel", Text(pages::kCancelCaption));
    texts.set("detailsCommand", CommandData(pages::kDetailsCommandCaption, pages::kDetailsCommandKey));
    texts.set("reportCommand", CommandData(pages::kReportCommandCaption, pages::kReportCommandKey));
    val report = val::object();
    report.set("caption", Text(pages::kReportDialogCaption));
    report.set("fields",
               ArrayOf(std::array{pages::kObjectLabel, pages::kLineLabel, pages::kAuthorLabel}, Text));
    report.set("print", Text(pages::kPrintCaption));
    report.set("cancel", Text(pages::kCancelCaption));
    texts.set("report", report);
    return texts;
}

// The whole design as one object: the window, the page control with its pages, the controls in the order
// they are made, the chain grid's construction, the texts of the error boxes, the kind chooser's
// description (it has no label, and the grid column it fills describes it, as on the desktop), and the texts
// of the details and the report.
val Design() {
    return Answer([] {
        const pages::WindowDesign& window = pages::kWindow;
        val windowData = val::object();
        windowData.set("caption", Text(window.caption));
        windowData.set("fontHeight", window.fontHeight);
        windowData.set("clientWidth", window.clientWidth);

        const pages::PageControlDesign& pageControl = pages::kPageControl;
        val pageControlData = val::object();
        pageControlData.set("name", Text(pageControl.name));
        pageControlData.set("left", pageControl.left);
        pageControlData.set("top", pageControl.top);
        pageControlData.set("width", pageControl.width);
        pageControlData.set("height", pageControl.height);
        pageControlData.set("pages", ArrayOf(pageControl.pages, [](const pages::PageDesign& page) {
                                val pageData = val::object();
                                pageData.set("name", Text(page.name));
                                pageData.set("caption", Text(page.caption));
                                return pageData;
                            }));

        const pages::GridDesign& grid = pages::kChainGrid;
        val gridData = val::object();
        gridData.set("columns", grid.columns);
        gridData.set("rows", grid.rows);
        gridData.set("rowHeight", grid.rowHeight);
        gridData.set("headers", ArrayOf(grid.headers, Text));
        gridData.set("columnWidths", ArrayOf(grid.columnWidths, [](int width) { return val(width); }));
        gridData.set("width", pages::GridWidth(grid));
        gridData.set("height", pages::GridHeight(grid));

        val texts = val::object();
        texts.set("inputError", Text(pages::kInputErrorText));
        texts.set("inputErrorCaption", Text(kInputErrorCaption));
        texts.set("errorBoxButton", Text(kErrorBoxButton));
        texts.set("applicationTitle", ApplicationTitle(ZELTA_PROGRAM_NAME));
        texts.set("kindChooserDescription", Text(pages::kKindHeader));

        val design = val::object();
        design.set("window", windowData);
        design.set("pageControl", pageControlData);
        design.set("controls", ArrayOf(pages::kControls, ControlData));
        design.set("grid", gridData);
        design.set("texts", texts);
        design.set("rows", RowsData());
        design.set("details", DetailsTexts());
        return design;
    });
}

val SeparatorsFrom(const std::string& decimalSetting, const std::string& thousandsSetting) {
    return Answer([&] {
        const NumberSeparators separators = zelta::SeparatorsFrom(decimalSetting, thousandsSetting);
        val data = val::object();
        data.set("decimal", separators.decimal);
        data.set("thousands", separators.thousands);
        return data;
    });
}

val ResistanceKeyAccepted(int key) {
    return Answer([&] { return val(pages::ResistanceKeyAccepted(static_cast<char32_t>(key))); });
}

val LengthKeyAccepted(int key, const std::string& fieldText, const std::string& decimalSeparator) {
    return Answer([&] {
        return val(pages::LengthKeyAccepted(static_cast<char32_t>(key), fieldText, decimalSeparator));
    });
}

std::vector<std::string> StringsOf(const val& array) {
    return emscripten::vecFromJSArray<std::string>(array);
}

val SelectorsToReset(int changed, const val& counts) {
    return Answer([&] {
        const std::vector<std::string> texts = StringsOf(counts);
        const auto reset =
            pages::SelectorsToReset(static_cast<std::size_t>(changed), pages::CountTextsOf(texts));
        return ArrayOf(reset, [](bool selector) { return val(selector); });
    });
}

val CauseData(const pages::Cause& cause) {
    val data = val::object();
    data.set("reason", std::string(pages::ReasonName(cause.reason)));
    data.set("field", std::string(pages::FieldName(cause.field)));
    data.set("index", cause.index);
    return data;
}

// A page's outcome with its cause; a refusal carries the colour of its line.
val OutcomeData(const pages::Outcome& outcome) {
    val data = val::object();
    data.set("kind", std::string(pages::OutcomeKindName(outcome.kind)));
    data.set("text", outcome.text);
    data.set("cause", CauseData(outcome.cause));
    if (outcome.kind == pages::OutcomeKind::kRefusal) {
        const pages::Rgb red = pages::kRefusalColour;
        data.set("colour", "rgb(" + std::to_string(red.red) + ", " + std::to_string(red.green) + ", " +
                               std::to_string(red.blue) + ")");
    }
    return data;
}

// A figure line, or a design answer's: what it is and its value.
val LineData(const pages::SheetLine& line) {
    val data = val::object();
    data.set("label", line.label);
    data.set("value", line.value);
    return data;
}

// A calculation's details as the panel shows them: a title, the chain's table with its lowest row marked,
// the figures.
val SheetData(const pages::DetailsSheet& sheet) {
    val data = val::object();
    data.set("title", sheet.title);
    data.set("headers", ArrayOf(sheet.headers, [](const std::string& header) { return val(header); }));
    data.set("rows", ArrayOf(sheet.rows, [](const pages::SheetRow& row) {
                 val rowData = val::object();
                 rowData.set("cells", ArrayOf(row.cells, [](const std::string& cell) { return val(cell); }));
                 rowData.set("lowest", row.lowest);
                 return rowData;
             }));
    data.set("lines", ArrayOf(sheet.lines, LineData));
    return data;
}

pages::ReportFields FieldsOf(const std::string& object, const std::string& line, const std::string& author) {
    return {object, line, author};
}

// The star page's outcome; a length found also carries the bits of the float it was written from.
val StarOutcomeData(const pages::Outcome& outcome, const StarDetails& details) {
    val data = OutcomeData(outcome);
    if (outcome.kind == pages::OutcomeKind::kResult) {
        data.set("lengthBits", pages::FloatBits(details.length));
    }
    return data;
}

// A page's last calculation that came to a verdict, with the separators it was worked out with: what its
// details, its design answers and its report are made from.
template <class Report>
class LastVerdict {
public:
    explicit LastVerdict(std::string_view page) : page_(page) {}

    // Kept when its outcome is a verdict; the outcome's data says whether it was (`detailed`).
    bool Offer(const Report& report, const NumberSeparators& separators, val& data) {
        const bool detailed = pages::HasFigures(report.outcome.kind);
        data.set("detailed", detailed);
        if (detailed) {
            report_ = report;
            separators_ = separators;
        }
        return detailed;
    }
    const Report& Get() const {
        if (!report_) {
            throw std::logic_error(std::string(page_) + " has no calculation with a verdict");
        }
        return *report_;
    }
    const NumberSeparators& Separators() const { return separators_; }

private:
    std::string_view page_;
    std::optional<Report> report_;
    NumberSeparators separators_;
};

// The star page's calculations, the last with a verdict kept for its details and its report.
class StarPage {
public:
    // The star page's outcome; `detailed` when it is a verdict, whose details are kept.
    val Calculate(const val& counts, const std::string& resistance, const std::string& decimal,
                  const std::string& thousands) {
        return Answer([&] {
            const std::vector<std::string> texts = StringsOf(counts);
            const pages::CountTexts countTexts = pages::CountTextsOf(texts);
            const NumberSeparators separators = Separators(decimal, thousands);
            pages::StarReport report;
            report.outcome = pages::CalculateStarPage(countTexts, resistance, separators, &report.details);
            std::copy(countTexts.begin(), countTexts.end(), report.counts.begin());
            report.resistance = resistance;
            val data = StarOutcomeData(report.outcome, report.details);
            last_.Offer(report, separators, data);
            return data;
        });
    }

    // The details of the last calculation with a verdict, as the panel shows them.
    val Details() {
        return Answer([&] {
            const pages::StarReport& star = last_.Get();
            return SheetData(pages::StarSheet(star.details, star.outcome.kind, last_.Separators()));
        });
    }

    // The report of the last calculation with a verdict, as an HTML document.
    val Report(const std::string& object, const std::string& line, const std::string& author,
               const std::string& calculatedAt) {
        return Answer([&] {
            return val(pages::ReportHtml(last_.Get(), FieldsOf(object, line, author), calculatedAt,
                                         last_.Separators()));
        });
    }

private:
    LastVerdict<pages::StarReport> last_{"the star page"};
};

val ChangeData(const pages::ChainChange& change) {
    val data = val::object();
    data.set("inputError", change.Refused());
    data.set("cause", CauseData(change.refusal));
    data.set("changed", change.changed);
    if (change.rowCount) {
        data.set("rowCount", *change.rowCount);
    }
    if (change.cellsRow) {
        data.set("cellsRow", *change.cellsRow);
        data.set("cells", ArrayOf(change.cells, [](const std::string& cell) { return val(cell); }));
    }
    if (change.currentRow) {
        data.set("currentRow", *change.currentRow);
    }
    data.set("segmentLabel", change.segmentLabel);
    return data;
}

// Rows opened or pasted: the changes to make to the grid and label, in order, and what the length field and
// the kind chooser then show; or, when the rows are refused, the text for the input error box (what the
// reader refused, after the file's name for a file) and nothing changed.
val BatchData(const pages::RowsRead& read, const std::optional<std::string>& fileName,
              const std::function<pages::ChainBatch()>& apply) {
    val data = val::object();
    if (read.refusal) {
        data.set("refusal", fileName ? pages::FileRefusalText(*fileName, *read.refusal)
                                     : pages::RowsRefusalText(*read.refusal, pages::Language::kRussian));
        return data;
    }
    const pages::ChainBatch batch = apply();
    if (batch.Refused()) {
        data.set("refusal", Text(pages::kInputErrorText));
        return data;
    }
    data.set("changes", ArrayOf(batch.changes, ChangeData));
    data.set("lengthText", batch.lengthText);
    data.set("kindText", batch.kindText);
    return data;
}

// The design answers a view may seek for a chain, by the names it knows them by, in the details' order.
constexpr std::array<std::string_view, pages::kDesignQuestions.size()> kQuestionNames = {
    "longestSegment", "highestResistance", "mostSensors"};

pages::DesignQuestion QuestionNamed(const std::string& name) {
    for (std::size_t i = 0; i < kQuestionNames.size(); ++i) {
        if (kQuestionNames[i] == name) {
            return pages::kDesignQuestions[i];
        }
    }
    throw std::invalid_argument("no such design answer: " + name);
}

val RowData(const pages::ChainRow& row) {
    val data = val::object();
    data.set("length", row.length);
    data.set("kind", row.kind);
    return data;
}

pages::ChainRow RowOf(const val& data) {
    return {data["length"].as<std::string>(), data["kind"].as<std::string>()};
}

// A question as the details put it: its name, its key and its label; then either the line shown instead of
// a search or the line of its search cancelled.
val QuestionData(std::string_view name, const pages::DesignAsk& ask) {
    val data = val::object();
    data.set("question", Text(name));
    data.set("key", ask.key);
    data.set("label", ask.label);
    if (ask.instead) {
        data.set("shown", *ask.instead);
    } else {
        data.set("cancelled", Text(pages::kCancelledText));
    }
    return data;
}

// The chain page's list, owned by the page for its whole life.
class ChainPage {
public:
    val Add(const std::string& lengthText, const std::string& kindText) {
        return Answer([&] { return ChangeData(list_.Add(lengthText, kindText)); });
    }
    val Remove() {
        return Answer([&] { return ChangeData(list_.Remove()); });
    }
    // The chain page's outcome; a verdict also carries the bits of the supply voltage V0 it rests on and is
    // `detailed`: its details are kept, with the rows it was worked out for, for the design answers and the
    // report.
    val Calculate(const std::string& resistance, const std::string& decimal, const std::string& thousands) {
        return Answer([&] {
            const NumberSeparators separators = Separators(decimal, thousands);
            pages::ChainReport report;
            report.outcome = list_.Calculate(resistance, separators, &report.details);
            report.rows = list_.Rows();
            report.resistance = resistance;
            val data = OutcomeData(report.outcome);
            if (last_.Offer(report, separators, data)) {
                data.set("supplyVoltageBits", pages::FloatBits(report.details.supplyVoltage));
            }
            return data;
        });
    }

    // The details of the last calculation with a verdict, as the panel shows them.
    val Details() {
        return Answer([&] { return SheetData(pages::ChainSheet(last_.Get().details, last_.Separators())); });
    }

    // The design answers for the last calculation's chain as the page stands, as the window asks them: the
    // longest length of the row current in the grid (`currentRow`, from 1), the highest resistance, and the
    // most sensors like the one the length field and the kind chooser describe. Each question comes with its
    // label and a key that changes only when its answer may, and either the line of a search cancelled, or,
    // when it is not to be sought (a row the calculated chain does not have, no length typed), the line shown
    // instead. The inputs are those of the calculation, for designAnswer.
    val Questions(int currentRow, const std::string& lengthText, const std::string& kindText) {
        return Answer([&] {
            const pages::ChainReport& chain = last_.Get();
            const NumberSeparators& separators = last_.Separators();
            const pages::DesignRequest request{
                chain.rows, chain.resistance, separators, currentRow, {lengthText, kindText}};
            val inputs = val::object();
            inputs.set("rows", ArrayOf(chain.rows, RowData));
            inputs.set("row", currentRow);
            inputs.set("sensor", RowData(request.sensor));
            inputs.set("resistance", chain.resistance);
            inputs.set("decimal", separators.decimal);
            inputs.set("thousands", separators.thousands);
            val questions = val::array();
            for (std::size_t i = 0; i < pages::kDesignQuestions.size(); ++i) {
                questions.call<void>("push", QuestionData(kQuestionNames[i],
                                                          pages::AskOf(pages::kDesignQuestions[i], request)));
            }
            val data = val::object();
            data.set("inputs", inputs);
            data.set("questions", questions);
            return data;
        });
    }

    // The report of the last calculation with a verdict, as an HTML document, with the design answers found
    // for it (lines as designAnswer gave them).
    val Report(const std::string& object, const std::string& line, const std::string& author,
               const std::string& calculatedAt, const val& answers) {
        return Answer([&] {
            pages::ChainReport report = last_.Get();
            for (const val& answer : emscripten::vecFromJSArray<val>(answers)) {
                report.designAnswers.push_back(
                    {answer["label"].as<std::string>(), answer["value"].as<std::string>()});
            }
            return val(
                pages::ReportHtml(report, FieldsOf(object, line, author), calculatedAt, last_.Separators()));
        });
    }

    // Open: a file's bytes (as the browser read them, in whatever encoding) replace the rows.
    val Open(const std::string& bytes, const std::string& fileName, const std::string& decimal,
             const std::string& thousands) {
        return Answer([&] {
            const pages::RowsRead read = pages::ReadRows(bytes, Separators(decimal, thousands), MaxChainRows);
            return BatchData(read, fileName, [&] { return list_.Replace(read.rows); });
        });
    }
    // Paste: the clipboard's text is added after the rows.
    val Paste(const std::string& text, const std::string& decimal, const std::string& thousands) {
        return Answer([&] {
            const pages::RowsRead read = pages::ReadRows(text, Separators(decimal, thousands), MaxChainRows,
                                                         static_cast<std::size_t>(list_.RowCount()));
            return BatchData(read, std::nullopt, [&] { return list_.Append(read.rows); });
        });
    }
    // Save: the file's bytes; with no rows, the input error's text, as the window answers.
    val Save(const std::string& decimal, const std::string& thousands) {
        return Answer([&] {
            val data = val::object();
            if (list_.RowCount() == 0) {
                data.set("refusal", Text(pages::kInputErrorText));
                return data;
            }
            const std::string file =
                pages::WriteRows(list_.Rows(), Separators(decimal, thousands), pages::RowsFormat::kFile);
            // A copy the page keeps, in bytes: the memory viewed is gone with `file`.
            data.set("bytes", val::global("Uint8Array")
                                  .new_(emscripten::typed_memory_view(
                                      file.size(), reinterpret_cast<const unsigned char*>(file.data()))));
            return data;
        });
    }
    // Copy: the rows as a spreadsheet takes pasted cells; empty with no rows, when there is nothing to copy.
    val Copy(const std::string& decimal, const std::string& thousands) {
        return Answer([&] {
            if (list_.RowCount() == 0) {
                return val(std::string());
            }
            return val(pages::WriteRows(list_.Rows(), Separators(decimal, thousands),
                                        pages::RowsFormat::kClipboard));
        });
    }

private:
    pages::ChainList list_;
    LastVerdict<pages::ChainReport> last_{"the chain page"};
};

// One design answer, sought with the rules of a module of its own (the page's answers run in a worker):
// `question` one of the names Questions gives, `inputs` as it gives them. `progress`, when a function, is
// told the fraction done now and then and cancels the search by answering false. The answer is its line, and
// whether the search ended by itself (with the answer or with the failure the chain page shows) rather than
// cancelled: only such lines go into a report.
val DesignAnswer(const std::string& question, const val& inputs, const val& progress) {
    return Answer([&] {
        pages::DesignRequest request;
        for (const val& row : emscripten::vecFromJSArray<val>(inputs["rows"])) {
            request.rows.push_back(RowOf(row));
        }
        request.resistance = inputs["resistance"].as<std::string>();
        request.separators =
            Separators(inputs["decimal"].as<std::string>(), inputs["thousands"].as<std::string>());
        request.currentRow = inputs["row"].as<int>();
        request.sensor = RowOf(inputs["sensor"]);
        pages::DesignProgress told;
        if (progress.typeOf().as<std::string>() == "function") {
            told = [&progress](double fractionDone) { return progress(fractionDone).as<bool>(); };
        }
        const pages::DesignLine ended = pages::Seek(QuestionNamed(question), request, told);
        val data = LineData(ended.line);
        data.set("finished", ended.finished);
        return data;
    });
}

// A file the browser could not read, as the window says it: the text, «name», the browser's reason.
val CannotOpenText(const std::string& fileName, const std::string& reason) {
    return Answer([&] { return val(pages::CannotOpenFileText(fileName, reason)); });
}

val ErrorDisplayText(const std::string& message) {
    return Answer([&] { return val(zelta::ErrorDisplayText(message)); });
}

}  // namespace

EMSCRIPTEN_BINDINGS(zelta_pages) {
    emscripten::function("design", &Design);
    emscripten::function("separatorsFrom", &SeparatorsFrom);
    emscripten::function("resistanceKeyAccepted", &ResistanceKeyAccepted);
    emscripten::function("lengthKeyAccepted", &LengthKeyAccepted);
    emscripten::function("selectorsToReset", &SelectorsToReset);
    emscripten::function("errorDisplayText", &ErrorDisplayText);
    emscripten::function("cannotOpenText", &CannotOpenText);
    emscripten::function("designAnswer", &DesignAnswer);
    emscripten::class_<StarPage>("StarPage")
        .constructor<>()
        .function("calculate", &StarPage::Calculate)
        .function("details", &StarPage::Details)
        .function("report", &StarPage::Report);
    emscripten::class_<ChainPage>("ChainPage")
        .constructor<>()
        .function("add", &ChainPage::Add)
        .function("remove", &ChainPage::Remove)
        .function("calculate", &ChainPage::Calculate)
        .function("details", &ChainPage::Details)
        .function("questions", &ChainPage::Questions)
        .function("report", &ChainPage::Report)
        .function("open", &ChainPage::Open)
        .function("paste", &ChainPage::Paste)
        .function("save", &ChainPage::Save)
        .function("copy", &ChainPage::Copy);
}

}  // namespace zelta::web
