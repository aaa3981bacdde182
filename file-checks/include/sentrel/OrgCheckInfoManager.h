// The findings of one original-file check: a forbidden character with the page or sheet where it
// stands, in the order they were found.
#pragma once

#include <string>
#include <vector>

class OrgCheckInfo {
public:
    OrgCheckInfo(std::string filePath, std::string position, std::string character, std::string objectName);
    virtual ~OrgCheckInfo();

    std::string filePath;
    std::string position;  // page or sheet number, or "不明"
    std::string character;
    std::string objectName;
};

class OrgCheckInfoManager {
public:
    OrgCheckInfoManager();
    virtual ~OrgCheckInfoManager();

    void add(const std::string& filePath, const std::string& position, const std::string& character,
             const std::string& objectName);
    int getCount() const;
    // An index past the end gives the last finding; null while there is none.
    const OrgCheckInfo* getItem(int index) const;

private:
    std::vector<OrgCheckInfo> m_items;
};
