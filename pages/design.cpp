#include "pages/design.h"

#include <algorithm>

#include "pages/star_page.h"

namespace zelta::pages {

std::string InitialText(const ControlDesign& control) {
    switch (control.content) {
        case Content::kText:
            return std::string(control.text);
        case Content::kCountLabel:
            return std::string(kCountLabelPrefix) + std::string(ShortName(control.sensor));
        case Content::kSegmentLabel:
            return SegmentLabel(1);
        default:
            return {};
    }
}

std::vector<std::string> InitialItems(const ControlDesign& control) {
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
    const auto* found = std::find_if(kControls.begin(), kControls.end(),
                                     [name](const ControlDesign& control) { return control.name == name; });
    if (found == kControls.end()) {
        throw Exception("no control named '" + std::string(name) + "' in the window's design");
    }
    return *found;
}

const ControlDesign& ControlWith(Role role, TSensorKind sensor) {
    const bool perKind = role == Role::kCountLabel || role == Role::kCountSelector;
    const auto* found = std::find_if(kControls.begin(), kControls.end(), [&](const ControlDesign& control) {
        return control.role == role && (!perKind || control.sensor == sensor);
    });
    if (found == kControls.end()) {
        throw Exception("no control of role " + std::to_string(static_cast<int>(role)) +
                        " in the window's design");
    }
    return *found;
}

std::array<const ControlDesign*, kAllSensorKinds.size()> CountSelectorDesigns() {
    std::array<const ControlDesign*, kAllSensorKinds.size()> selectors{};
    for (std::size_t kind = 0; kind < selectors.size(); ++kind) {
        selectors[kind] = &ControlWith(Role::kCountSelector, kAllSensorKinds[kind]);
    }
    return selectors;
}

}  // namespace zelta::pages
