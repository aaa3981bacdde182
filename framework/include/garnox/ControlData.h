// One control (management file) of a spec-definition master: its sub-names per rule id, its
// guideline keys in first-occurrence order, the files of each key and the id of the guideline that holds it.
// A plain value: copies are deep.
#pragma once

#include <garnox/FilesData.h>
#include <garnox/KeyData.h>

#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class ControlData {
public:
    ControlData();
    ControlData(const ControlData& other);
    ControlData& operator=(const ControlData& other);
    virtual ~ControlData();

    std::string m_controlName;
    std::list<std::pair<std::string, std::string>> m_subNames;
    std::vector<KeyData> m_keys;
    std::map<std::string, FilesData> m_files;
    unsigned int m_specId;
};
