#pragma once
// The window's design as data: the window, its page control and pages, every control with its place, size,
// font, initial content and tab order, and the chain grid's construction. The desktop window builds itself
// from these tables, and a web page can be sent them as they stand. Positions and sizes are pixels at 96 dpi,
// relative to the control's page; fonts are character heights in pixels.

#include <array>
#include <string>
#include <string_view>
#include <vector>

#include "core/core.h"
#include "pages/chain_list.h"
#include "pages/texts.h"

namespace zelta::pages {

struct WindowDesign {
    std::string_view name;
    std::string_view caption;
    int left, top;                  // of the outer frame
    int outerWidth, outerHeight;    // frame included
    int clientWidth, clientHeight;  // inside a frame of 8 pixels each side and a 31-pixel caption
    int fontHeight;                 // the base font; the page tabs are written in it
};

inline constexpr WindowDesign kWindow{"Form1", kWindowCaption, 308, 116, 945, 854, 929, 815, 11};

struct PageDesign {
    std::string_view name;
    std::string_view caption;
};

struct PageControlDesign {
    std::string_view name;
    int left, top, width, height;
    std::array<PageDesign, 2> pages;  // the first is shown at start
};

inline constexpr int kStarPage = 0;
inline constexpr int kChainPage = 1;

inline constexpr PageControlDesign kPageControl{
    "TabSheet", 8, 8, 921, 801, {{{"v1", kStarPageCaption}, {"TabSheet2", kChainPageCaption}}}};

// Every control on the pages is written in this font height.
inline constexpr int kControlFontHeight = 16;

enum class ControlKind { kPicture, kLabel, kDropDownList, kEditField, kButton, kTextGrid };

// Where a control's initial text or items come from.
enum class Content {
    kText,          // `text` as it stands (empty for a result line)
    kCountLabel,    // the count label prefix and the short name of `sensor`
    kSegmentLabel,  // the name of the first segment
    kCountItems,    // "0" to the largest count of `sensor`, the first selected
    kKindItems,     // the catalogue's list names, the first selected
    kStarDiagram,
    kChainDiagram,
    kChainGrid,  // built by the grid's construction below
};

inline constexpr int kNoTabStop = -1;

// What a control is for: the handle by which every view reaches it. The designer's names stay the controls'
// names (object names, element ids, what accessibility and the tests know), but no view spells them.
enum class Role {
    // Star page.
    kStarDiagram,
    kCountLabel,     // one per kind: `sensor`
    kCountSelector,  // one per kind: `sensor`
    kStarResistanceLabel,
    kStarResistance,
    kStarResistanceUnitLabel,
    kStarCalculate,
    kStarResult,
    // Chain page.
    kChainDiagram,
    kSegmentLabel,
    kLength,
    kLengthUnitLabel,
    kKindChooser,
    kAdd,
    kChainGrid,
    kRemove,
    kChainResistanceLabel,
    kChainResistance,
    kChainResistanceUnitLabel,
    kChainCalculate,
    kChainResult,
};

// The roles of which there is one control per sensor kind, told apart by its `sensor`.
constexpr bool IsPerKind(Role role) {
    return role == Role::kCountLabel || role == Role::kCountSelector;
}

// The names a front end knows roles and kinds of control by: "starDiagram", "countLabel", ...,
// "chainResult"; "picture", "label", "dropDownList", "editField", "button", "textGrid".
std::string_view RoleName(Role role);
std::string_view ControlKindName(ControlKind kind);

struct ControlDesign {
    std::string_view name;
    Role role;
    ControlKind kind;
    int page;
    int left, top;
    int width, height;  // 0 x 0: sized to its text (labels), or by the grid's construction
    int fontHeight;
    Content content;
    std::string_view text;
    TSensorKind sensor;         // for kCountLabel and kCountItems
    int tabOrder;               // within the page; kNoTabStop for controls that take no focus
    bool skippedByTab;          // takes the focus by mouse only
    std::string_view labelFor;  // the control a label names (keyboard mnemonic, screen readers)
};

namespace design_detail {

constexpr ControlDesign Picture(std::string_view name, Role role, int page, Content diagram) {
    return {name,    role, ControlKind::kPicture, page,       121,   48, 545, 217, kControlFontHeight,
            diagram, {},   TSensorKind::skLir,    kNoTabStop, false, {}};
}
constexpr ControlDesign Label(std::string_view name, Role role, int page, int left, int top, Content content,
                              std::string_view text, TSensorKind sensor, std::string_view labelFor) {
    return {name, role,   ControlKind::kLabel, page,  left,    top, 0, 0, kControlFontHeight, content,
            text, sensor, kNoTabStop,          false, labelFor};
}
constexpr ControlDesign TextLabel(std::string_view name, Role role, int page, int left, int top,
                                  std::string_view text, std::string_view labelFor = {}) {
    return Label(name, role, page, left, top, Content::kText, text, TSensorKind::skLir, labelFor);
}
constexpr ControlDesign Control(std::string_view name, Role role, ControlKind kind, int page, int left,
                                int top, int width, int height, Content content, std::string_view text,
                                int tabOrder, TSensorKind sensor = TSensorKind::skLir,
                                bool skippedByTab = false) {
    return {name,    role, kind,   page,     left,         top, width, height, kControlFontHeight,
            content, text, sensor, tabOrder, skippedByTab, {}};
}
constexpr ControlDesign Counts(std::string_view name, int left, int top, TSensorKind sensor, int tabOrder) {
    return Control(name, Role::kCountSelector, ControlKind::kDropDownList, kStarPage, left, top, 57, 28,
                   Content::kCountItems, {}, tabOrder, sensor);
}
constexpr ControlDesign CountLabel(std::string_view name, int top, TSensorKind sensor,
                                   std::string_view labelFor) {
    return Label(name, Role::kCountLabel, kStarPage, 80, top, Content::kCountLabel, {}, sensor, labelFor);
}

}  // namespace design_detail

// In the order the controls are made: on each page from top to bottom.
inline constexpr auto kControls = [] {
    using namespace design_detail;
    using enum ControlKind;
    using enum TSensorKind;
    using enum Role;
    constexpr int star = kStarPage;
    constexpr int chain = kChainPage;
    return std::to_array<ControlDesign>({
        Picture("Image1", kStarDiagram, star, Content::kStarDiagram),
        CountLabel("Label1", 328, skLir, "ComboBox1"),
        CountLabel("Label2", 368, skLif, "ComboBox2"),
        CountLabel("Label3", 408, skLiv, "ComboBox3"),
        CountLabel("Label4", 448, skLiz, "ComboBox4"),
        Counts("ComboBox1", 280, 328, skLir, 0),
        Counts("ComboBox2", 281, 368, skLif, 1),
        Counts("ComboBox3", 281, 408, skLiv, 2),
        Counts("ComboBox4", 281, 448, skLiz, 3),
        TextLabel("Label5", kStarResistanceLabel, star, 80, 488, kResistanceLabel, "Edit1"),
        Control("Edit1", kStarResistance, kEditField, star, 281, 488, 57, 28, Content::kText,
                kInitialResistance, 4),
        TextLabel("Label6", kStarResistanceUnitLabel, star, 352, 488, kStarResistanceUnit),
        Control("Button1", kStarCalculate, kButton, star, 448, 480, 121, 41, Content::kText,
                kStarCalculateCaption, 5),
        TextLabel("Label7", kStarResult, star, 80, 544, {}),

        Picture("Image2", kChainDiagram, chain, Content::kChainDiagram),
        Label("Label8", kSegmentLabel, chain, 88, 336, Content::kSegmentLabel, {}, skLir, "Edit2"),
        Control("Edit2", kLength, kEditField, chain, 128, 336, 57, 28, Content::kText, {}, 0),
        TextLabel("Label9", kLengthUnitLabel, chain, 192, 336, kLengthUnit),
        Control("ComboBox5", kKindChooser, kDropDownList, chain, 240, 336, 105, 28, Content::kKindItems, {},
                1, skLir, true),
        Control("Button2", kAdd, kButton, chain, 384, 336, 97, 33, Content::kText, kAddCaption, 2),
        Control("StringGrid1", kChainGrid, kTextGrid, chain, 104, 392, 0, 0, Content::kChainGrid, {}, 3),
        Control("Button3", kRemove, kButton, chain, 384, 400, 97, 33, Content::kText, kRemoveCaption, 4),
        TextLabel("Label10", kChainResistanceLabel, chain, 64, 552, kResistanceLabel, "Edit4"),
        Control("Edit4", kChainResistance, kEditField, chain, 256, 552, 49, 28, Content::kText,
                kInitialResistance, 5),
        TextLabel("Label11", kChainResistanceUnitLabel, chain, 312, 552, kChainResistanceUnit),
        Control("Button4", kChainCalculate, kButton, chain, 384, 544, 97, 33, Content::kText,
                kChainCalculateCaption, 6),
        TextLabel("Label12", kChainResult, chain, 64, 592, {}),
    });
}();

// The chain grid: one fixed header row, no fixed column, the rows that exist at start, their height, the
// header texts and column widths. Its construction, in this order: the header cells; the column widths; the
// heights of the rows that exist at start; then the grid's size: the columns' widths alone (no frame, no
// scroll bar, so the third column is cut off) by the rows' heights plus 8. It keeps that size; more rows
// scroll.
struct GridDesign {
    int columns;
    int rows;
    int rowHeight;  // of the rows at start and of every row added later
    std::array<std::string_view, kChainGridColumns> headers;
    std::array<int, kChainGridColumns> columnWidths;
    int heightAllowance;
};

inline constexpr GridDesign kChainGrid{kChainGridColumns,
                                       kInitialGridRows,
                                       25,
                                       {kRowNumberHeader, kLengthHeader, kKindHeader},
                                       {30, 85, 125},
                                       8};

constexpr int GridWidth(const GridDesign& grid) {
    int width = 0;
    for (const int column : grid.columnWidths) {
        width += column;
    }
    return width;
}
constexpr int GridHeight(const GridDesign& grid) {
    return grid.rows * grid.rowHeight + grid.heightAllowance;
}

// The chain page's row commands, in the order of the grid's context menu, each also Ctrl and its key while
// the chain page is in front.
enum class RowCommand { kOpen, kSaveAs, kCopy, kPaste };

struct RowCommandDesign {
    RowCommand command;
    std::string_view caption;
    char key;  // a capital Latin letter
};

inline constexpr std::array<RowCommandDesign, 4> kRowCommands{{
    {RowCommand::kOpen, kOpenRowsCaption, 'O'},
    {RowCommand::kSaveAs, kSaveRowsCaption, 'S'},
    {RowCommand::kCopy, kCopyRowsCaption, 'C'},
    {RowCommand::kPaste, kPasteRowsCaption, 'V'},
}};

// The control's initial text (labels, fields, buttons): empty for lists, pictures and the grid.
std::string InitialText(const ControlDesign& control);

// The control's items (drop-down lists), in order; the first is selected at start.
std::vector<std::string> InitialItems(const ControlDesign& control);

// The control of that name; throws when the design has none (a misspelt name is a programming fault).
const ControlDesign& DesignOf(std::string_view name);

// The control of that role (and, for the count labels and selectors, that kind); throws when the design has
// none, which is a programming fault.
const ControlDesign& ControlWith(Role role, TSensorKind sensor = TSensorKind::skLir);

// The count selectors, in catalogue order.
std::array<const ControlDesign*, kAllSensorKinds.size()> CountSelectorDesigns();

}  // namespace zelta::pages
