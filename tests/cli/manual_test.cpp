// The manual pages, English and Russian, beside the tables they document: their options are the options
// table's, in the table's order and with their values in the page's language; a count's entry states the
// counts the star page offers, from the catalogue; every command of the commands table is described and has
// its synopsis. Where they differ, the page is out of date.

#include <gtest/gtest.h>

#include <fstream>
#include <set>
#include <sstream>
#include <string>
#include <string_view>
#include <vector>

#include "cli/commands.h"
#include "cli/options.h"

namespace zelta::cli {
namespace {

std::vector<std::string> Lines(const std::string& path) {
    std::ifstream file(path);
    EXPECT_TRUE(file.is_open()) << path;
    std::vector<std::string> lines;
    for (std::string line; std::getline(file, line);) {
        lines.push_back(line);
    }
    return lines;
}

// The lines of a section, from its ".SH" up to the next.
std::vector<std::string> Section(const std::vector<std::string>& page, std::string_view name) {
    std::vector<std::string> section;
    bool inside = false;
    for (const std::string& line : page) {
        if (line.starts_with(".SH ")) {
            inside = line == ".SH " + std::string(name);
        } else if (inside) {
            section.push_back(line);
        }
    }
    return section;
}

// Each entry of a section: the line after a ".TP", its tag, and the line after that.
struct Entry {
    std::string tag;
    std::string text;
};

std::vector<Entry> Entries(const std::vector<std::string>& section) {
    std::vector<Entry> entries;
    for (std::size_t i = 0; i + 2 < section.size(); ++i) {
        if (section[i] == ".TP") {
            entries.push_back({section[i + 1], section[i + 2]});
        }
    }
    return entries;
}

// A text as the page writes it: a hyphen is a minus sign, "\-", so that it is not broken or changed.
std::string Roff(std::string_view text) {
    std::string roff;
    for (const char c : text) {
        roff += c == '-' ? std::string("\\-") : std::string(1, c);
    }
    return roff;
}

// "\fB\-\-resistance\fP \fIR\fP", "\fB\-\-help\fP, \fB\-h\fP": the name bold, the value italic.
std::string Tag(const Option& option, Language language) {
    std::string tag = "\\fB" + Roff(option.name) + "\\fP";
    tag += option.IsFlag() ? "" : " \\fI" + Roff(option.value.In(language)) + "\\fP";
    tag += option.shortName.empty() ? "" : ", \\fB" + Roff(option.shortName) + "\\fP";
    return tag;
}

// A page, its language and the names of the sections the tests read.
struct Manual {
    const char* path;
    Language language;
    std::string synopsis;
    std::string description;
    std::string options;
};

const Manual kManuals[] = {
    {ZELTA_MANUAL_PAGE, Language::kEnglish, "SYNOPSIS", "DESCRIPTION", "OPTIONS"},
    {ZELTA_RUSSIAN_MANUAL_PAGE, Language::kRussian, "ОБЗОР", "ОПИСАНИЕ", "ПАРАМЕТРЫ"},
};

TEST(Manual, ListsTheOptionsOfTheTableInItsOrder) {
    for (const Manual& manual : kManuals) {
        std::vector<std::string> tags;
        for (const Entry& entry : Entries(Section(Lines(manual.path), manual.options))) {
            tags.push_back(entry.tag);
        }
        std::vector<std::string> table;
        for (const Option& option : Options()) {
            table.push_back(Tag(option, manual.language));
        }
        EXPECT_EQ(tags, table) << manual.path;
    }
}

TEST(Manual, StatesTheCountsTheStarPageOffers) {
    for (const Manual& manual : kManuals) {
        const std::vector<Entry> entries = Entries(Section(Lines(manual.path), manual.options));
        for (const TSensorKind kind : kAllSensorKinds) {
            const Option& option = CountOption(kind);
            std::string text;
            for (const Entry& entry : entries) {
                text = entry.tag == Tag(option, manual.language) ? entry.text : text;
            }
            EXPECT_EQ(text, Roff(HelpOf(option, manual.language)) + ".") << manual.path << " " << option.name;
        }
    }
}

TEST(Manual, DescribesEveryCommandWithItsSynopsis) {
    for (const Manual& manual : kManuals) {
        SCOPED_TRACE(manual.path);
        const std::vector<std::string> page = Lines(manual.path);
        std::vector<std::string> described;
        for (const Entry& entry : Entries(Section(page, manual.description))) {
            described.push_back(entry.tag);
        }
        std::set<std::string> synopses;
        for (const std::string& line : Section(page, manual.synopsis)) {
            if (line.starts_with(".B zelta7-calc ")) {
                synopses.insert(line.substr(std::string_view(".B zelta7-calc ").size()));
            }
        }
        std::vector<std::string> commands;
        for (const Command* command : Commands()) {
            commands.push_back(".B " + std::string(command->name));
            EXPECT_TRUE(synopses.contains(std::string(command->name))) << command->name;
        }
        EXPECT_EQ(described, commands);
        EXPECT_EQ(synopses.size(), Commands().size());
    }
}

}  // namespace
}  // namespace zelta::cli
