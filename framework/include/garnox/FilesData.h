// The master files and rule libraries of one guideline key of a control.
// A plain value: copies are deep.
#pragma once

#include <garnox/IdData.h>
#include <garnox/MasterInfoData.h>

#include <vector>

class FilesData {
public:
    FilesData();
    FilesData(const FilesData& other);
    FilesData& operator=(const FilesData& other);
    virtual ~FilesData();

    std::vector<MasterInfoData> m_masterFiles;
    std::vector<IdData> m_ruleFiles;
};
