// The model of the file search dialog: the search conditions the dialog's controls report (the
// ticked folders, the ticked attribute items, the string search with its target kind and text,
// the three options with their choices) and the two catalogues it offers: the searchable
// folders (one per loaded rule pack with a folder of its own) and the searchable attribute
// items (unique by name, each with the management file that defined it first).
#pragma once

#include <moldo/Reference_String.h>

#include <fennix/Subject.h>

#include <list>
#include <string>
#include <utility>

class ReferenceSubject : public Subject {
public:
    typedef std::list<unsigned int> ID_LIST;
    typedef std::pair<std::string, unsigned int> NAMED_ID;
    typedef std::list<NAMED_ID> NAMED_LIST;

    explicit ReferenceSubject(unsigned int productID);
    ~ReferenceSubject() override;

    void setReferenceString(std::string text);
    std::string getReferenceString() const;
    // Whether the attribute catalogue holds an item of exactly that name.
    bool hasItem(const std::string& name) const;

    ID_LIST& folderIDs() { return m_folderIDs; }
    NAMED_LIST& checkedItems() { return m_checkedItems; }
    Reference_String& referenceString() { return m_referenceString; }
    NAMED_LIST& folderList() { return m_folderList; }
    NAMED_LIST& itemList() { return m_itemList; }

    bool m_inspectedTarget = false;
    bool m_redPenTarget = false;
    bool m_tagTarget = false;
    bool m_inspectedChecked = true;
    bool m_redPenSet = true;
    bool m_tagSet = true;
    bool m_allItemsChecked = false;

protected:
    SubjectFilter* createFilter() override;

private:
    ID_LIST m_folderIDs;
    NAMED_LIST m_checkedItems;
    Reference_String m_referenceString;
    NAMED_LIST m_folderList;
    NAMED_LIST m_itemList;
};
