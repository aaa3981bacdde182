// The filter of a folder listing several kinds of object under several element criteria, all
// of which must hold; a criterion may accept an alternative value beside its own. A builder may
// clear one and fill it again for its next folder, keeping what it has allocated.
#pragma once

#include <garnox/Filter.h>

#include <brume/MasterItem.h>

#include <list>
#include <string>
#include <vector>

class ViewCreateFilterEx : public Filter {
public:
    struct BaseInfo {
        std::string elementName;
        std::string value;
        std::string alternative;  // empty when there is none
    };

    ViewCreateFilterEx(std::list<MasterItem> rorozIDs, std::list<BaseInfo> criteria);
    ~ViewCreateFilterEx() override;
    bool isMatch(const TreeNode& node) override;
    // The kinds listed, as numbers: an object of another kind never matches.
    const std::vector<unsigned int>& getRorozIDs() const { return m_ids; }

    // No kind and no criterion, as a filter made of empty lists.
    void clear();
    void addRorozID(const MasterItem& rorozID);
    void addRorozID(unsigned int rorozID);
    void addCriterion(std::string elementName, std::string value, std::string alternative);

protected:
    // Qualifies a folder named "その他" with what it collects; always true.
    bool renameFolderName(const std::string& elementName, std::string& folderName);

private:
    std::vector<unsigned int> m_ids;  // the kinds' numbers, read once
    std::vector<BaseInfo> m_criteria;
};
