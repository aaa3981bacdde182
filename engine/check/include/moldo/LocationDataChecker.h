// Check id 9: at least one row's set of elements ("チェック対象", element names) must all be filled
// in the record; otherwise one report with the fixed text "場所情報のデータが未記入です。" (empty item
// name and content, evaluation Evaluation::Error). A row without elements is filled.
#pragma once

#include <moldo/CheckerSupport.h>

#include <axiomet/IDataChecker.h>

#include <string>
#include <vector>

class CheckerItems;

class LocationDataChecker : public IDataChecker {
public:
    LocationDataChecker(IRule* rule, CheckErrReporter* reporter);
    ~LocationDataChecker() override;

    // False without XML data; true otherwise, reported or not.
    bool check(IRoroz* object) const override;
    bool isItemGroupFilled(const std::vector<std::string>& elements) const;

private:
    mutable moldo::RecordData m_data;
    mutable CheckerItems* m_pCheckerItems = nullptr;
};
