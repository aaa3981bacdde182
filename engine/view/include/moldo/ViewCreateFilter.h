// The filter of a folder or "others" folder of a view: objects of one RorozID, optionally with
// a management-XML element of a given value, or (for an "others" folder) with a value that no
// exclusion names.
#pragma once

#include <garnox/Filter.h>

#include <list>
#include <string>

class ViewCreateFilter : public Filter {
public:
    // Takes ownership of `exclusions` (null for a plain folder).
    ViewCreateFilter(unsigned int rorozID, const std::string& elementName, const std::string& baseValue,
                     std::list<std::string>* exclusions);
    ~ViewCreateFilter() override;
    bool isMatch(const TreeNode& node) override;
    unsigned int getRorozID() const;
    // Whether the filter asks nothing beyond the kind (no element, value or exclusion): then every
    // object of its kind passes.
    bool isKindOnly() const;

    // The filter owns its exclusion list.
    ViewCreateFilter(const ViewCreateFilter&) = delete;
    ViewCreateFilter& operator=(const ViewCreateFilter&) = delete;

private:
    unsigned int m_rorozID;
    std::string m_elementName;
    std::string m_baseValue;
    std::list<std::string>* m_exclusions;
};
