/*
 * Answers questions about the window's design table kControls: the string names of roles and
 * control kinds, each control's starting text and list items, and searches by name or by role.
 * InitialText and InitialItems fill a control according to its Content, using the sensor the
 * control belongs to. DesignOf and ControlWith throw Exception when nothing in kControls matches,
 * so a missing control stops the caller instead of yielding a default. CountSelectorDesigns
 * gathers one count selector for each sensor kind, in kAllSensorKinds order.
 */
#include "pages/design.h"

#include <algorithm>

#include "pages/star_page.h"

namespace zelta::pages {

// Each role maps to a fixed camelCase name.
std::string_view RoleName(Role role) {
    switch (role) {
        case Role::kStarDiagram:
            return "starDiagram";
        case Role::kCountLabel:
            return "countLabel";
        case Role::kCountSelector:
            return "countSelector";
        case Role::kStarResistanceLabel:
            return "starResistanceLabel";
        case Role::kStarResistance:
            return "starResistance";
        case Role::kStarResistanceUnitLabel:
            return "starResistanceUnitLabel";
        case Role::kStarCalculate:
            return "starCalculate";
        case Role::kStarResult:
            return "starResult";
        case Role::kChainDiagram:
            return "chainDiagram";
        case Role::kSegmentLabel:
            return "segmentLabel";
        case Role::kLength:
            return "length";
        case Role::kLengthUnitLabel:
            return "lengthUnitLabel";
        case Role::kKindChooser:
            return "kindChooser";
        case Role::kAdd:
            return "add";
        case Role::kChainGrid:
            return "chainGrid";
        case Role::kRemove:
            return "remove";
        case Role::kChainResistanceLabel:
            return "chainResistanceLabel";
        case Role::kChainResistance:
            return "chainResistance";
        case Role::kChainResistanceUnitLabel:
            return "chainResistanceUnitLabel";
        case Role::kChainCalculate:
            return "chainCalculate";
        case Role::kChainResult:
            return "chainResult";
    }
    // Reached only for a value the switch does not name, such as an integer cast to Role; the
    // result is an empty view.
    return {};
}

std::string_view ControlKindName(ControlKind kind) {
    switch (kind) {
        case ControlKind::kPicture:
            return "picture";
        case ControlKind::kLabel:
            return "label";
        case ControlKind::kDropDownList:
            return "dropDownList";
        case ControlKind::kEditField:
            return "editField";
        case ControlKind::kButton:
            return "button";
        case ControlKind::kTextGrid:
            return "textGrid";
    }
    return {};
}

// A count label is the prefix plus its sensor's short name. A segment label starts at
// SegmentLabel(1), as an empty chain list's does.
std::string InitialText(const ControlDesign& control) {
    switch (control.content) {
        case Content::kText:
            return std::string(control.text);
        case Content::kCountLabel:
            return std::string(kCountLabelPrefix) + std::string(ShortName(control.sensor));
        case Content::kSegmentLabel:
            return SegmentLabel(1);
        // Any other content, item lists among them, starts with no text.
        default:
            return {};
    }
}

std::vector<std::string> InitialItems(const ControlDesign& control) {
    // Count items come from CountItems for the control's sensor, and kind items list every kind's
    // list name in kAllSensorKinds order. Any other content gives an empty list.
    if (control.content == Content::kCountItems) {
        return CountItems(control.sensor);
    }
    std::vector<std::string> items;
    if (control.content == Content::kKindItems) {
        for (const TSensorKind kind : kAllSensorKinds) {
            items.emplace_back(ListName(kind));
        }
    }
    return items;
}

const ControlDesign& DesignOf(std::string_view name) {
    // The search is linear, and the first control with that name is returned.
    const auto* found = std::find_if(kControls.begin(), kControls.end(),
                                     [name](const ControlDesign& control) { return control.name == name; });
    if (found == kControls.end()) {
        throw Exception("no control named '" + std::string(name) + "' in the window's design");
    }
    return *found;
}

const ControlDesign& ControlWith(Role role, TSensorKind sensor) {
    const auto* found = std::find_if(kControls.begin(), kControls.end(), [&](const ControlDesign& control) {
        // For a per-kind role the sensor must match as well. For any other role the sensor
        // argument is ignored and the first control of that role is returned.
        return control.role == role && (!IsPerKind(role) || control.sensor == sensor);
    });
    if (found == kControls.end()) {
        // The role is reported by its integer value, not by RoleName.
        throw Exception("no control of role " + std::to_string(static_cast<int>(role)) +
                        " in the window's design");
    }
    return *found;
}

std::array<const ControlDesign*, kAllSensorKinds.size()> CountSelectorDesigns() {
    std::array<const ControlDesign*, kAllSensorKinds.size()> selectors{};
    // Entry i holds the selector for kAllSensorKinds[i]. If any kind has no selector, ControlWith
    // throws and no array comes back.
    for (std::size_t kind = 0; kind < selectors.size(); ++kind) {
        selectors[kind] = &ControlWith(Role::kCountSelector, kAllSensorKinds[kind]);
    }
    return selectors;
}

}  // namespace zelta::pages
