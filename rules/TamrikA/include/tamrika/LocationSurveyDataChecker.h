// Check id 9 of the first survey guideline: a record must have one complete set of location
// entries. A row's "場所情報チェック対象項目種類" values name kinds, each a key of the row that lists
// its elements; a kind whose elements are all entered passes the row. "場所情報チェック" "1" when
// nothing of any kind was entered, "2" when something was but no kind is complete (Evaluation::Error, the
// row's item name, empty content). A row that does not target the record, or a record without
// XML data, ends the check.
#pragma once

#include <axiomet/IDataChecker.h>
#include <win32/module.h>

#include <string>
#include <vector>

class CheckerItems;
class RorozXmlData;

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT LocationSurveyDataChecker : public IDataChecker {
public:
    LocationSurveyDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~LocationSurveyDataChecker() override;

    bool check(IRoroz* object) const override;

private:
    // Bit 1 a kind complete, else bit 4 something entered, else 2.
    unsigned long checkLocationData(const std::string& kindKey) const;
    // 1 every element entered, 4 some, 2 none (and for no elements).
    unsigned long checkTargetData(const std::vector<std::string>& names) const;

    mutable CheckerItems* m_pCurItems = nullptr;
    mutable RorozXmlData* m_pXmlData = nullptr;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
