#include "pages/design.h"

#include <algorithm>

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
    std::vector<std::string> items;
    if (control.content == Content::kCountItems) {
        for (int count = 0; count <= LargestCount(control.sensor); ++count) {
            items.push_back(std::to_string(count));
        }
    } else if (control.content == Content::kKindItems) {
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

}  // namespace zelta::pages
