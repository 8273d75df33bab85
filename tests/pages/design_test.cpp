/*
 * Checks the static window design held in kWindow, kPageControl, kControls and kChainGrid, and the
 * lookups built over it. DesignOf finds a control by name and throws Exception for an unknown one.
 * ControlWith finds one by role and sensor kind, and RoleName gives each role its name. Together
 * the tests pin unique names, labels on their target's page, one control per role, the Tab
 * sequence of each page, the initial texts and list items, and the grid's size and headers.
 */
#include "pages/design.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <map>
#include <set>

namespace zelta::pages {
namespace {

TEST(Design, NamesAreUniqueAndLabelsNameControlsOfTheirOwnPage) {
    // The set is seeded with the window and page-control names, so a page or control that reuses
    // either is caught too; insert's second is false on any repeat.
    std::set<std::string_view> names{kWindow.name, kPageControl.name};
    for (const PageDesign& page : kPageControl.pages) {
        EXPECT_TRUE(names.insert(page.name).second) << page.name;
    }
    for (const ControlDesign& control : kControls) {
        EXPECT_TRUE(names.insert(control.name).second) << control.name;
        // Every control must carry the one shared font height, not just those with text.
        EXPECT_EQ(control.fontHeight, kControlFontHeight) << control.name;
        if (!control.labelFor.empty()) {
            EXPECT_EQ(control.kind, ControlKind::kLabel) << control.name;
            // DesignOf throws for a name it does not know, so a labelFor naming no control ends
            // the test with an exception rather than a failed check.
            EXPECT_EQ(DesignOf(control.labelFor).page, control.page) << control.name;
        }
    }
    // No designed control is named "Edit3", so the lookup must throw rather than hand back some
    // other control.
    EXPECT_THROW(DesignOf("Edit3"), Exception);
}

// Views reach controls by role alone, so no two controls may share one (the count labels and selectors one
// per kind), and the roles that matter to the page rules belong to the designed controls.
TEST(Design, EveryControlHasARoleOfItsOwn) {
    for (const ControlDesign& control : kControls) {
        // Each control must come back from its own role and sensor; if two controls shared both,
        // one of them would get the other's name here.
        EXPECT_EQ(ControlWith(control.role, control.sensor).name, control.name);
    }
    EXPECT_EQ(ControlWith(Role::kStarResult).name, "Label7");
    EXPECT_EQ(ControlWith(Role::kChainResult).name, "Label12");
    EXPECT_EQ(ControlWith(Role::kCountSelector, TSensorKind::skLiz).name, "ComboBox4");
    const auto selectors = CountSelectorDesigns();
    // Selectors are listed index for index in the order of kAllSensorKinds.
    for (std::size_t kind = 0; kind < selectors.size(); ++kind) {
        EXPECT_EQ(selectors[kind]->sensor, kAllSensorKinds[kind]);
    }
}

// Each page's focusable controls are numbered 0, 1, 2, ... in the order Tab walks them.
TEST(Design, TabOrderIsTheDesignedSequenceOnEachPage) {
    std::map<int, std::vector<std::string_view>> order;
    for (const ControlDesign& control : kControls) {
        // Controls without a tab stop take no slot.
        if (control.tabOrder != kNoTabStop) {
            auto& page = order[control.page];
            // The page's list grows to the highest tab number seen so far. A slot already holding
            // a name means two controls share a number. A number never used stays an empty name
            // and breaks the comparison below.
            page.resize(std::max<std::size_t>(page.size(), static_cast<std::size_t>(control.tabOrder) + 1));
            EXPECT_TRUE(page[static_cast<std::size_t>(control.tabOrder)].empty()) << control.name;
            page[static_cast<std::size_t>(control.tabOrder)] = control.name;
        }
    }
    EXPECT_EQ(order[kStarPage], (std::vector<std::string_view>{"ComboBox1", "ComboBox2", "ComboBox3",
                                                               "ComboBox4", "Edit1", "Button1"}));
    EXPECT_EQ(order[kChainPage],
              (std::vector<std::string_view>{"Edit2", "ComboBox5", "Button2", "StringGrid1", "Button3",
                                             "Edit4", "Button4"}));
    // ComboBox5 has tab number 1 on the chain page yet is marked to be skipped by Tab.
    EXPECT_TRUE(DesignOf("ComboBox5").skippedByTab);
}

TEST(Design, InitialContents) {
    struct Case {
        const char* name;
        const char* text;
    } const texts[] = {
        {"Label1", "Кол-во датчиков ЛИР"},
        {"Label2", "Кол-во датчиков ЛИФ"},
        {"Label3", "Кол-во датчиков ЛИВ"},
        {"Label4", "Кол-во датчиков ЛИЗ"},
        {"Label5", "Сопротивление кабеля"},
        {"Edit1", "10"},
        {"Label6", "Ом/км"},
        {"Button1", "Рассчитать"},
        {"Label7", ""},
        {"Label8", "L1="},
        {"Edit2", ""},
        {"Label9", ", м"},
        {"Button2", "Добавить"},
        {"Button3", "Удалить"},
        {"Label10", "Сопротивление кабеля"},
        {"Edit4", "10"},
        {"Label11", ", Ом/км"},
        {"Button4", "Расcчитать"},
        {"Label12", ""},
    };
    for (const Case& c : texts) {
        EXPECT_EQ(InitialText(DesignOf(c.name)), c.text) << c.name;
    }
    EXPECT_NE(InitialText(DesignOf("Button1")),
              InitialText(DesignOf("Button4")));  // a Latin "c" in the second

    // counts(n) yields "0" to "n", n + 1 items; counts(12) gives 13.
    const auto counts = [](int largest) {
        std::vector<std::string> items;
        for (int count = 0; count <= largest; ++count) {
            items.push_back(std::to_string(count));
        }
        return items;
    };
    // ComboBox1 to ComboBox4 offer upper counts of 20, 30, 12 and 16.
    EXPECT_EQ(InitialItems(DesignOf("ComboBox1")), counts(20));
    EXPECT_EQ(InitialItems(DesignOf("ComboBox2")), counts(30));
    EXPECT_EQ(InitialItems(DesignOf("ComboBox3")), counts(12));
    EXPECT_EQ(InitialItems(DesignOf("ComboBox4")), counts(16));
    EXPECT_EQ(InitialItems(DesignOf("ComboBox5")),
              (std::vector<std::string>{"ЛИР-С-11", "ЛИФ-С-11", "ЛИВ", "ЛИЗ"}));
    // An edit has no item list.
    EXPECT_TRUE(InitialItems(DesignOf("Edit1")).empty());
}

// Every view reaches a control by its role (and sensor kind, for the per-kind roles), and the web page knows
// the role by its name: each role leads to one control, and no two roles share a name.
TEST(Design, EachRoleLeadsToOneControlUnderANameOfItsOwn) {
    using enum Role;
    using enum TSensorKind;
    struct Case {
        Role role;
        TSensorKind sensor;
        const char* name;
        const char* control;
    } const cases[] = {
        {kStarDiagram, skLir, "starDiagram", "Image1"},
        {kCountLabel, skLif, "countLabel", "Label2"},
        {kCountSelector, skLir, "countSelector", "ComboBox1"},
        {kCountSelector, skLiz, "countSelector", "ComboBox4"},
        {kStarResistanceLabel, skLir, "starResistanceLabel", "Label5"},
        {kStarResistance, skLir, "starResistance", "Edit1"},
        {kStarResistanceUnitLabel, skLir, "starResistanceUnitLabel", "Label6"},
        {kStarCalculate, skLir, "starCalculate", "Button1"},
        {kStarResult, skLir, "starResult", "Label7"},
        {kChainDiagram, skLir, "chainDiagram", "Image2"},
        {kSegmentLabel, skLir, "segmentLabel", "Label8"},
        {kLength, skLir, "length", "Edit2"},
        {kLengthUnitLabel, skLir, "lengthUnitLabel", "Label9"},
        {kKindChooser, skLir, "kindChooser", "ComboBox5"},
        {kAdd, skLir, "add", "Button2"},
        {kChainGrid, skLir, "chainGrid", "StringGrid1"},
        {kRemove, skLir, "remove", "Button3"},
        {kChainResistanceLabel, skLir, "chainResistanceLabel", "Label10"},
        {kChainResistance, skLiz, "chainResistance", "Edit4"},  // the kind matters to the per-kind roles only
        {kChainResistanceUnitLabel, skLir, "chainResistanceUnitLabel", "Label11"},
        {kChainCalculate, skLir, "chainCalculate", "Button4"},
        {kChainResult, skLir, "chainResult", "Label12"},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(RoleName(c.role), c.name);
        EXPECT_EQ(ControlWith(c.role, c.sensor).name, c.control) << c.name;
    }
    std::map<std::string_view, Role> roles;
    for (const ControlDesign& control : kControls) {
        // Comparing addresses requires ControlWith to return the entry in kControls itself.
        EXPECT_EQ(&ControlWith(control.role, control.sensor), &control) << control.name;
        // emplace keeps the first role stored under a name. A later control whose different role
        // has the same name finds that entry and fails the check. Controls that share a role meet
        // the same entry harmlessly.
        const auto named = roles.emplace(RoleName(control.role), control.role).first;
        EXPECT_EQ(named->second, control.role) << control.name;
        EXPECT_FALSE(named->first.empty()) << control.name;
    }
}

TEST(Design, TheGridCoversItsColumnsAndFourRows) {
    // GridWidth and GridHeight are evaluated at compile time, so a change to the grid's columns or
    // row count stops the build.
    static_assert(GridWidth(kChainGrid) == 240);
    static_assert(GridHeight(kChainGrid) == 108);
    // Header texts, left to right.
    EXPECT_EQ(kChainGrid.headers, (std::array<std::string_view, 3>{"№", "Длина", "Тип датчика"}));
}

}  // namespace
}  // namespace zelta::pages
