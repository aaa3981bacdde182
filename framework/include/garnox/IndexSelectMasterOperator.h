// The index-selection table, of the common record layout: which data the table gives for a
// target and two conditions (the record's first and second "条件", compared byte for byte).
#pragma once

#include <garnox/CommonMasterOperator.h>

#include <string>

class IMaster;

class IndexSelectMasterOperator : public CommonMasterOperator {
public:
    // The two index management files.
    static const std::string INS_INDEX_D;
    static const std::string INS_INDEX_C;

    IndexSelectMasterOperator(IMaster* master, bool editable);
    ~IndexSelectMasterOperator() override;

    // "データ" of the first record whose target, first and second conditions equal the
    // arguments; empty when none does.
    virtual std::string getSpecSelection(const std::string& target, const std::string& condition1,
                                         const std::string& condition2);
};
