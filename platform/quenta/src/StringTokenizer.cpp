#include <quenta/StringTokenizer.h>

#include <algorithm>

bool StringTokenizer::analysis(const std::string& text) {
    rows_.clear();
    columns_ = 0;
    if (text.empty()) return false;
    std::vector<std::string> row(1);
    auto endRow = [&] {
        columns_ = std::max(columns_, static_cast<long>(row.size()));
        rows_.push_back(std::move(row));
        row.assign(1, std::string());
    };
    // tabs and line feeds are single-byte in CP932 and never a second byte, so a byte scan is safe
    for (size_t i = 0; i < text.size(); ++i) {
        const char c = text[i];
        if (c == '\t') {
            row.emplace_back();
        } else if (c == '\n' || (c == '\r' && i + 1 < text.size() && text[i + 1] == '\n')) {
            if (c == '\r') ++i;
            endRow();
        } else {
            row.back() += c;
        }
    }
    if (row.size() > 1 || !row.front().empty()) endRow();
    for (auto& each : rows_) each.resize(static_cast<size_t>(columns_));
    return true;
}

std::string StringTokenizer::getValue(long row, long column) const {
    if (row < 1 || row > getRowCount() || column < 1 || column > columns_) return std::string();
    return rows_[static_cast<size_t>(row - 1)][static_cast<size_t>(column - 1)];
}
