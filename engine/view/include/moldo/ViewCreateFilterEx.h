// The filter of a folder listing several kinds of object under several element criteria, all
// of which must hold; a criterion may accept an alternative value beside its own.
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

protected:
    // Qualifies a folder named "その他" with what it collects; always true.
    bool renameFolderName(const std::string& elementName, std::string& folderName);

private:
    std::list<MasterItem> m_rorozIDs;
    std::vector<unsigned int> m_ids;  // m_rorozIDs read once
    std::list<BaseInfo> m_criteria;
};
