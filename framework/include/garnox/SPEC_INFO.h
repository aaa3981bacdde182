// The guideline record of one management file: how the file is identified (name, DTD file and
// version, folder), the guideline that governs it (class path, key, control name, rule id), the
// chosen guideline base name and every base name the entry applies to, and two further members
// that the subsystems using them fill. A default record is empty; copies copy every field.
#pragma once

#include <brume/MasterItem.h>

#include <list>
#include <string>

struct SPEC_INFO {
    SPEC_INFO();
    SPEC_INFO(const SPEC_INFO& other);
    SPEC_INFO& operator=(const SPEC_INFO& other);
    ~SPEC_INFO();

    std::string fileName;
    std::string dtdFileName;
    std::string dtdVersion;
    std::string folderName;
    std::string specClass;
    std::string specKey;
    std::string controlName;
    std::string ruleID;
    std::string baseName;
    std::list<MasterItem> baseNameList;
    std::string otherText;
    std::list<MasterItem> otherList;
};
