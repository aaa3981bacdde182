#include <pedrela/NumRangeBoringTestChecker.h>

#include <pedrela/BoringCommonFunction.h>

#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {
const char* const kCoordinates[] = {"緯度", "経度"};
}  // namespace

NumRangeBoringTestChecker::NumRangeBoringTestChecker(IRule* rule, CheckErrReporter* reporter)
    : NumRangeChecker(rule, reporter) {}

NumRangeBoringTestChecker::~NumRangeBoringTestChecker() = default;

void NumRangeBoringTestChecker::getCheckTargValue(IRoroz* object, std::list<std::string>& values) const {
    if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return;
    int index = -1;
    if (!isRuleCheck(m_itemName, index)) {
        NumRangeChecker::getCheckTargValue(object, values);
    } else if (index == 0) {
        makeIdoValue(object, values);
    } else {
        makeKeidoValue(object, values);
    }
}

bool NumRangeBoringTestChecker::isRuleCheck(const std::string& name, int& index) const {
    for (int i = 0; i < 2; ++i) {
        if (rz::mbEqualsNoCase(name, kCoordinates[i])) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

void NumRangeBoringTestChecker::makeIdoValue(IRoroz* object, std::list<std::string>& values) const {
    values.push_back(BoringCommonFunction::getBoringIDO(object));
}

void NumRangeBoringTestChecker::makeKeidoValue(IRoroz* object, std::list<std::string>& values) const {
    values.push_back(BoringCommonFunction::getBoringKEIDO(object));
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
