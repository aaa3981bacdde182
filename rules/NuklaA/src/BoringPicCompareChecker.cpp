#include <nuklaa/BoringPicCompareChecker.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

BoringPicCompareChecker::BoringPicCompareChecker(IRule* rule, CheckErrReporter* reporter,
                                                 const BoringPicComparison::Table& pairs)
    : CompareDataChecker(rule, reporter), m_pairs(pairs) {}

BoringPicCompareChecker::~BoringPicCompareChecker() = default;

bool BoringPicCompareChecker::check(IRoroz* object) const { return BoringPicComparison::run(*this, object, m_pairs); }

unsigned int BoringPicCompareChecker::isRuleCheck(const std::string& checkItem, const std::string& comparedItem) const {
    return BoringPicComparison::ruleValue(m_pairs, checkItem, comparedItem);
}

bool BoringPicCompareChecker::ruleCheck(IRoroz* object, const std::string& checkItem, const std::string& comparedItem,
                                        const std::string& method, unsigned int ruleValue) const {
    return BoringPicComparison::relatedValueHolds(
        object, checkItem, comparedItem, method, ruleValue,
        [this](const std::string& a, const std::string& b, const std::string& m) { return check_CompareData(a, b, m); });
}

bool BoringPicCompareChecker::checkBoringName(IRoroz* object) const {
    return BoringPicComparison::sameAsBoring(object, "ボーリング名", false);
}

bool BoringPicCompareChecker::chekuBoringConsecutiveNumbers(IRoroz* object) const {
    return BoringPicComparison::sameAsBoring(object, "ボーリング連番", true);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
