// One row of the keep-common master: an item of the medium information that the user keeps,
// how its grid cell is edited, where its initial value comes from and where it is saved. Every
// value is the master's text as written.
#pragma once

#include <brume/MasterItem.h>

#include <list>
#include <string>

struct KEEP_INFO {
    KEEP_INFO();
    KEEP_INFO(const KEEP_INFO& other);
    KEEP_INFO& operator=(const KEEP_INFO& other);
    ~KEEP_INFO();

    std::string target;
    std::string dispName;
    std::string xmlDesignInitGetName;
    std::string xmlConstInitGetName;
    std::string initData;
    std::string xmlSaveName;
    std::string save;
    std::string cellType;
    std::string cellWidth;
    std::string inputFilter;
    std::string requiredCheck;
    std::string designInput;
    std::string constInput;
    std::list<MasterItem> designCombo;
    std::list<MasterItem> constCombo;
};
