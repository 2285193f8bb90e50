/*
 * Turns the forms a table can be written in into a uniform list of map rows, then filters them.
 * `allRows` takes a count, a plain list, or a map with `rows` and optionally `columns` and
 * `defaults`; `rowsOf` checks the condition columns against all those rows before it drops any.
 */
#include "engine/assets/Table.h"

#include <algorithm>

#include "engine/assets/Expression.h"
#include "engine/assets/Merge.h"
#include "engine/scene/Text.h"

namespace engine {
namespace {

std::vector<Node> emptyRows(const Node& count) {
    // A computed count such as 0.3 / 0.1 falls just short of its whole number.
    constexpr double kRounding = 1e-6;
    constexpr double kMostCopies = 1e5;
    // Checked before anything is allocated, and it also keeps the cast below in range.
    if (count.asNumber() > kMostCopies) count.fail(concat(count.text(), " copies are too many"));
    // The cast truncates: 2.9999999999999996 becomes 3, but 2.5 becomes 2. A negative count gives
    // no rows.
    return std::vector(static_cast<std::size_t>(std::max(0.0, count.asNumber() + kRounding)),
                       Node::map({}, count.source()));
}

// Cells are matched to columns by position. A short row lacks its last columns, which the defaults
// may then fill.
Node rowFromCells(const std::vector<Node>& columns, const Node& cells) {
    if (cells.items().size() > columns.size())
        cells.fail("this row has more cells than the table has columns");
    std::vector<Node::Entry> entries;
    for (std::size_t i = 0; i < cells.items().size(); ++i)
        entries.push_back({columns[i].text(), cells.items()[i]});
    return Node::map(std::move(entries), cells.source());
}

std::vector<Node> allRows(const Node& table) {
    if (table.isNumber()) return emptyRows(table);
    if (table.isMap()) table.allowOnly({"columns", "defaults", "rows"});
    const Node* columns = table.isMap() ? table.find("columns") : nullptr;
    const Node* defaults = table.isMap() ? table.find("defaults") : nullptr;
    std::vector<Node> rows;
    for (const Node& written : (table.isMap() ? table.at("rows") : table).items()) {
        Node row = written;
        if (!written.isMap()) {
            // Without columns a bare value, even a list, becomes the single column `item`.
            row = columns ? rowFromCells(columns->items(), written)
                          : Node::map({{"item", written}}, written.source());
        }
        // The row's own cells win. A `~` cell removes the default, which leaves the row without
        // that column.
        rows.push_back(defaults ? merge(*defaults, row) : row);
    }
    return rows;
}

// A list of wanted values means any one of them. A row without the column does not meet the
// condition, and a condition with no value is met by no row.
bool meets(const Node& row, const Node::Entry& condition) {
    const Node* cell = row.find(condition.key);
    return cell && std::ranges::any_of(condition.value.oneOrMany(),
                                       [&](const Node& wanted) { return areEqual(*cell, wanted); });
}

}  // namespace

std::vector<Node> rowsOf(const Node& table, const Node& conditions) {
    std::vector<Node> rows = allRows(table);
    for (const auto& [column, wanted] : conditions.entries()) {
        const auto hasColumn = [&](const Node& row) { return row.find(column) != nullptr; };
        // One row with the column is enough, since rows may leave cells out. A table without rows
        // has nothing to check against.
        if (!rows.empty() && std::ranges::none_of(rows, hasColumn))
            wanted.fail(concat("the table has no column \"", column, "\""));
    }
    std::erase_if(rows, [&](const Node& row) {
        return !std::ranges::all_of(conditions.entries(),
                                    [&](const auto& condition) { return meets(row, condition); });
    });
    return rows;
}

}  // namespace engine
