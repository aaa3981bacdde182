// Check id 9: at least one row's set of elements ("チェック対象", element names) must all be filled
// in the record; otherwise one report with the fixed text "場所情報のデータが未記入です。" (empty item
// name and content, evaluation "エラー"). A row without elements is filled.
#pragma once

#include <axiomet/IDataChecker.h>

#include <string>
#include <vector>

class CheckerItems;
class RorozXmlData;

class LocationDataChecker : public IDataChecker {
public:
    LocationDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~LocationDataChecker() override;

    // False without XML data; true otherwise, reported or not.
    bool check(IRoroz* object) const override;
    bool isItemGroupFilled(const std::vector<std::string>& elements) const;

private:
    mutable RorozXmlData* m_pXmlData = nullptr;
    mutable CheckerItems* m_pCheckerItems = nullptr;
};
