// A compact copy of the elements below a node: each element's name, the text of its first text
// child, its attributes and the extent of its subtree, in document order. It answers the searches
// by name that a node answers (firstElementNamed, elementsNamed) and outlives the document, at a
// small part of the document's memory. A snapshot: later changes to the document do not show.
#pragma once

#include <quenta/Xcs270XmlNode.h>

#include <cstddef>
#include <cstdint>
#include <string>
#include <utility>
#include <vector>

class Xcs270XmlElementTable {
public:
    // No row: an element that is not there.
    static constexpr uint32_t npos = 0xFFFFFFFFu;
    // The row that stands for the top node itself (a search from it covers every row).
    static constexpr uint32_t top = 0xFFFFFFFEu;

    Xcs270XmlElementTable() = default;

    // Copies the elements strictly below `from` (a document or an element). `wanted[i]` gets its
    // row in `rows[i]`: `top` for `from` itself, npos for a node that is no element below it.
    void build(const Xcs270XmlNode& from, const std::vector<Xcs270XmlNode>& wanted, std::vector<uint32_t>& rows);

    bool empty() const { return rows_.empty(); }
    size_t size() const { return rows_.size(); }
    // The first row named `name` below `row`, in document order; npos when there is none.
    uint32_t firstNamed(uint32_t row, const std::string& name) const;
    // Every row named `name` below `row`, in document order.
    std::vector<uint32_t> allNamed(uint32_t row, const std::string& name) const;
    // The text of the row's first text child; empty when it has none.
    std::string firstText(uint32_t row) const;
    // Whether the row's element has the attribute, and its value.
    bool attribute(uint32_t row, const std::string& name, std::string& value) const;
    // The bytes the table holds.
    size_t bytes() const;

private:
    // The texts lie in row order, so a row's text ends where the next row's begins.
    struct Row {
        uint32_t name;
        uint32_t end;  // the row after the element's subtree
        uint32_t text;
    };
    // Few elements carry attributes: they are kept apart, by row.
    struct Attribute {
        uint32_t row;
        uint32_t name;
        uint32_t value;
        uint32_t valueLength;
    };

    // The range of rows below `row`.
    std::pair<uint32_t, uint32_t> below(uint32_t row) const;
    // The id of the name, npos when no row carries it.
    uint32_t nameId(const std::string& name) const;
    uint32_t textEnd(uint32_t row) const;

    std::vector<Row> rows_;
    std::vector<Attribute> attributes_;
    std::vector<std::string> names_;
    std::string texts_;           // the rows' texts
    std::string attributeTexts_;  // the attributes' values
};
