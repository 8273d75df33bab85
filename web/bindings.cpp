// The web page's door to the rules: the window's design, the typing filters, the count selectors'
// exclusivity, the star page's calculation, the chain list with its rows in and out of files and the
// clipboard, the error display's texts and the separators' rule, handed to JavaScript as plain data. The
// page's script only shows what these answer.
//
// No C++ error crosses into JavaScript as such (it would arrive as a bare number): every entry below runs
// through Answer, which hands a caught error over as {error: {message}} with its exact message, for the
// page's own error display. The calculations' own errors are not among them: they come back as outcomes.

#include <emscripten/bind.h>
#include <emscripten/val.h>

#include <exception>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "pages/chain_list.h"
#include "pages/design.h"
#include "pages/key_filters.h"
#include "pages/outcome.h"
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

// What the chain page's row commands need besides the list: the commands in the grid menu's order with their
// captions and chords (Ctrl and a letter), the files the file chooser offers, the name and type a saved file
// is offered under, how much of a file is worth reading (one byte beyond what the rules read is enough for
// them to refuse it), and the texts of the paste box and of the button that opens the menu by touch.
val RowsData() {
    constexpr std::string_view kCsvType = "text/csv";
    const std::string extension = "." + std::string(pages::kRowsFileExtension);
    val rows = val::object();
    rows.set("commands", ArrayOf(pages::kRowCommands, [](const pages::RowCommandDesign& command) {
                 val data = val::object();
                 data.set("command", std::string(RowCommandName(command.command)));
                 data.set("caption", Text(command.caption));
                 data.set("key", std::string(1, command.key));
                 // As the window's menu writes it beside the caption.
                 data.set("shortcut", "Ctrl+" + std::string(1, command.key));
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

// The whole design as one object: the window, the page control with its pages, the controls in the order
// they are made, the chain grid's construction, the texts of the error boxes, and the kind chooser's
// description: it has no label, and the grid column it fills describes it, as on the desktop.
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

// The star page's outcome; a length found also carries the bits of the float it was written from.
val CalculateStarPage(const val& counts, const std::string& resistance, const std::string& decimal,
                      const std::string& thousands) {
    return Answer([&] {
        const std::vector<std::string> texts = StringsOf(counts);
        StarDetails details;
        const pages::Outcome outcome = pages::CalculateStarPage(pages::CountTextsOf(texts), resistance,
                                                                Separators(decimal, thousands), &details);
        val data = OutcomeData(outcome);
        if (outcome.kind == pages::OutcomeKind::kResult) {
            data.set("lengthBits", pages::FloatBits(details.length));
        }
        return data;
    });
}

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

// The chain page's list, owned by the page for its whole life.
class ChainPage {
public:
    val Add(const std::string& lengthText, const std::string& kindText) {
        return Answer([&] { return ChangeData(list_.Add(lengthText, kindText)); });
    }
    val Remove() {
        return Answer([&] { return ChangeData(list_.Remove()); });
    }
    // The chain page's outcome; a verdict also carries the bits of the supply voltage V0 it rests on.
    val Calculate(const std::string& resistance, const std::string& decimal, const std::string& thousands) {
        return Answer([&] {
            ChainDetails details;
            const pages::Outcome outcome =
                list_.Calculate(resistance, Separators(decimal, thousands), &details);
            val data = OutcomeData(outcome);
            if (outcome.kind == pages::OutcomeKind::kResult || outcome.kind == pages::OutcomeKind::kRefusal) {
                data.set("supplyVoltageBits", pages::FloatBits(details.supplyVoltage));
            }
            return data;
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
};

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
    emscripten::function("calculateStarPage", &CalculateStarPage);
    emscripten::function("errorDisplayText", &ErrorDisplayText);
    emscripten::function("cannotOpenText", &CannotOpenText);
    emscripten::class_<ChainPage>("ChainPage")
        .constructor<>()
        .function("add", &ChainPage::Add)
        .function("remove", &ChainPage::Remove)
        .function("calculate", &ChainPage::Calculate)
        .function("open", &ChainPage::Open)
        .function("paste", &ChainPage::Paste)
        .function("save", &ChainPage::Save)
        .function("copy", &ChainPage::Copy);
}

}  // namespace zelta::web
