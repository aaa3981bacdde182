// A rule library of a guideline key (id: rule id, file: the library's file name), or, as the base
// of MasterInfoData, a master file with its master id.
// A plain value: copies are deep.
#pragma once

#include <string>

class IdData {
public:
    IdData();
    IdData(unsigned int id, const std::string& file);
    IdData(const IdData& other);
    IdData& operator=(const IdData& other);
    virtual ~IdData();

    unsigned int m_id;
    std::string m_file;
};
