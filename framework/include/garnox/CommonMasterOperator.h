// Reads masters of the common record layout: "masteritem" records with a target ("対象"), any
// number of conditions ("条件"), a datum ("データ") and a display text ("表示"), and selects
// records by target and condition, both compared byte for byte.
#pragma once

#include <brume/IMasterOperator.h>

#include <string>
#include <vector>

class IMaster;

class CommonMasterOperator : public IMasterOperator {
public:
    static const char* const DRT_TARGET;
    static const char* const DRT_CONDITION;
    static const char* const DRT_DATA;
    static const char* const DRT_DISP;

    // Serves the master's own master number; BrumeException for a null or unloaded master, or
    // when `editable` and another operator holds the master's write lock.
    CommonMasterOperator(IMaster* master, bool editable);
    CommonMasterOperator(const CommonMasterOperator& other);
    ~CommonMasterOperator() override;

    // Appends (without clearing) every record, in record order, whose target is `target` and,
    // when `condition` is not empty, one of whose conditions is `condition`; answers how many
    // this call appended.
    unsigned int getData(std::vector<MasterData>& out, const std::string& target, const std::string& condition);
};
