// Check id 7 of the soil tests: the engine's range check, where the items "緯度" and "経度" stand for
// the data folder's latitude and longitude in decimal degrees, computed from its degrees, minutes
// and seconds (BoringCommonFunction::getBoringIDO, getBoringKEIDO) rather than read as texts.
#pragma once

#include <moldo/NumRangeChecker.h>
#include <win32/module.h>

#include <list>
#include <string>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT NumRangeBoringTestChecker : public NumRangeChecker {
public:
    NumRangeBoringTestChecker(IRule* rule, CheckErrReporter* reporter);
    ~NumRangeBoringTestChecker() override;

protected:
    // Nothing for an object without XML data; the computed coordinate for "緯度" and "経度"; the
    // engine's values of the item otherwise.
    void getCheckTargValue(IRoroz* object, std::list<std::string>& values) const override;
    // The coordinate of the name (letter case ignored): index 0 for "緯度", 1 for "経度"; false
    // with -1 for any other name.
    virtual bool isRuleCheck(const std::string& name, int& index) const;
    void makeIdoValue(IRoroz* object, std::list<std::string>& values) const;
    void makeKeidoValue(IRoroz* object, std::list<std::string>& values) const;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
