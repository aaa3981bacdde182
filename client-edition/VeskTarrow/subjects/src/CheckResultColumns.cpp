// The client edition's check-result headings: four rows of seven, one row a page (its check
// type), the evaluation first; an empty heading leaves its column out. The client's findings carry
// no review mark.
#include <tarrow/DataCheckResultSubjects.h>

namespace checkresult {

namespace {

const int kHeadingCount = 7;

// Filled as the library loads and never changed.
const char* const kHeadings[PAGE_COUNT][kHeadingCount] = {
    {"評価", "NO", "ファイル名", "メッセージ", "", "", ""},
    {"評価", "NO", "メディア番号", "ファイル名", "メッセージ", "", ""},
    {"評価", "NO", "メディア番号", "ファイル名", "項目名", "要素内容", "メッセージ"},
    {"評価", "NO", "メディア番号", "ファイル名", "メッセージ", "", ""},
};

int widthOf(const std::string& heading, uint32_t checkType) {
    if (heading == "評価" || heading == "メディア番号") return 115;
    if (heading == "NO") return 65;
    if (heading == "ファイル名") return checkType == 0 ? 165 : 150;
    if (heading == "項目名") return 150;
    if (heading == "要素内容") return 200;
    if (heading == "メッセージ") return 500;
    return 0;
}

}  // namespace

std::vector<Column> pageColumns(uint32_t checkType) {
    if (checkType >= PAGE_COUNT) return {};
    std::vector<Column> columns;
    for (const char* heading : kHeadings[checkType]) columns.push_back(Column{heading, widthOf(heading, checkType)});
    return columns;
}

}  // namespace checkresult
