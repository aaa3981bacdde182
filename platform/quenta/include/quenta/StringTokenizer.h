// A tab-separated text split into rows and cells: tabs between cells, LF or CRLF between rows.
// A trailing line break adds no row, rows shorter than the longest are padded with empty cells,
// and quotes are text like any other. Rows and columns count from 1.
#pragma once

#include <string>
#include <vector>

class StringTokenizer {
public:
    // Replaces what was held; false (and nothing held) for an empty text.
    bool analysis(const std::string& text);

    long getRowCount() const { return static_cast<long>(rows_.size()); }
    long getColumnCount() const { return columns_; }
    // The cell's text; empty outside the rows and columns held.
    std::string getValue(long row, long column) const;

private:
    std::vector<std::vector<std::string>> rows_;
    long columns_ = 0;
};
