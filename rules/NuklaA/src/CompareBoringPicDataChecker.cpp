#include <nuklaa/CompareBoringPicDataChecker.h>

#include <garnox/Evaluation.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

namespace {

const BoringPicComparison::Table& pairs() {
    static const BoringPicComparison::Table table = {
        {"コア下端深度", "掘進長", 5005, BoringPicComparison::RELATED_VALUE, "8", Evaluation::Warning},
        {"ボーリング名", "ボーリング名", 5005, BoringPicComparison::SAME_NAME, "9", Evaluation::Error},
        {"ボーリング連番", "ボーリング連番", 5005, BoringPicComparison::SAME_NUMBER, "10", Evaluation::Error},
        {"コア下端深度", "コア上端深度", 5011, BoringPicComparison::OWN_VALUE, "20", Evaluation::Error},
    };
    return table;
}

}  // namespace

CompareBoringPicDataChecker::CompareBoringPicDataChecker(IRule* rule, CheckErrReporter* reporter)
    : BoringPicCompareChecker(rule, reporter, pairs()) {}

CompareBoringPicDataChecker::~CompareBoringPicDataChecker() = default;

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
