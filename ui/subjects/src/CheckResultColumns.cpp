// The general edition's check-result columns: the review mark first, then the finding's items.
#include <tarrow/DataCheckResultSubjects.h>

namespace checkresult {

std::vector<Column> pageColumns(uint32_t checkType) {
    switch (checkType) {
    case 0: return {{"済", 45}, {"NO", 65}, {"ファイル名", 165}, {"評価", 115}, {"メッセージ", 500}};
    case 1:
    case 3:
        return {{"済", 45}, {"NO", 65}, {"評価", 115}, {"メディア番号", 115}, {"ファイル名", 150}, {"メッセージ", 500}};
    case 2:
        return {{"済", 45},          {"NO", 65},      {"評価", 115},     {"メディア番号", 115},
                {"ファイル名", 150}, {"項目名", 150}, {"要素内容", 200}, {"メッセージ", 500}};
    default: return {};
    }
}

}  // namespace checkresult
