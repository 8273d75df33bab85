/*
 * Lays out rows of cells as text columns: a first pass finds each column's width in characters, a
 * second pads every cell to that width, joins the cells two blanks apart and ends each line with a
 * newline.
 */
#include "cli/output.h"

#include <algorithm>

#include "platform/text.h"

namespace zelta::cli {

std::string Table(const std::vector<std::vector<std::string>>& cells, const std::vector<Align>& columns) {
    std::vector<std::size_t> widths(columns.size());
    for (const auto& row : cells) {
        for (std::size_t column = 0; column < row.size(); ++column) {
            // CharacterCount counts characters, so ЛИВ counts 3 though it takes 6 bytes in UTF-8.
            // A row with fewer cells leaves the later widths to the other rows.
            widths[column] = std::max(widths[column], text::CharacterCount(row[column]));
        }
    }
    std::string table;
    for (const auto& row : cells) {
        std::string line;
        for (std::size_t column = 0; column < row.size(); ++column) {
            const std::string padding(widths[column] - text::CharacterCount(row[column]), ' ');
            line += column == 0 ? "" : "  ";
            line += columns[column] == Align::kRight ? padding + row[column] : row[column] + padding;
        }
        // Strips the padding of a left-aligned last cell, and with it any blanks a cell itself
        // ends with.
        while (!line.empty() && line.back() == ' ') {
            line.pop_back();
        }
        table += line + "\n";
    }
    return table;
}

}  // namespace zelta::cli
