// The conditions of the last file search, shown again when the search dialog opens next: the
// ticked folders and attribute items (by their texts), the string search with its text and
// target kind, and the three options with their choices.
#pragma once

#include <list>
#include <string>

class ReferenceCondition {
public:
    typedef std::list<std::string> ITEM_LIST;

    ReferenceCondition();

    // Every field back to its default; the lists emptied.
    void clear();

    int isSaved() const { return m_saved; }
    void setSaved(int saved) { m_saved = saved; }
    ITEM_LIST getStringCheckedItems() const { return m_stringCheckedItems; }
    void setStringCheckedItems(const ITEM_LIST& items) { m_stringCheckedItems = items; }
    int getStringSearch() const { return m_stringSearch; }
    void setStringSearch(int on) { m_stringSearch = on; }
    std::string getSearchText() const { return m_searchText; }
    void setSearchText(const std::string& text) { m_searchText = text; }
    // 0 file name, 1 attribute data, 2 file contents, 3 tag contents.
    int getTargetKind() const { return m_targetKind; }
    void setTargetKind(int kind) { m_targetKind = kind; }
    ITEM_LIST getFileNameCheckedItems() const { return m_fileNameCheckedItems; }
    void setFileNameCheckedItems(const ITEM_LIST& items) { m_fileNameCheckedItems = items; }
    int getInspectedTarget() const { return m_inspectedTarget; }
    void setInspectedTarget(int on) { m_inspectedTarget = on; }
    int getInspectedChecked() const { return m_inspectedChecked; }
    void setInspectedChecked(int checked) { m_inspectedChecked = checked; }
    int getRedPenTarget() const { return m_redPenTarget; }
    void setRedPenTarget(int on) { m_redPenTarget = on; }
    int getRedPenSet() const { return m_redPenSet; }
    void setRedPenSet(int set) { m_redPenSet = set; }
    int getTagTarget() const { return m_tagTarget; }
    void setTagTarget(int on) { m_tagTarget = on; }
    int getTagSet() const { return m_tagSet; }
    void setTagSet(int set) { m_tagSet = set; }

private:
    int m_saved;
    ITEM_LIST m_stringCheckedItems;
    int m_stringSearch;
    std::string m_searchText;
    int m_targetKind;
    ITEM_LIST m_fileNameCheckedItems;
    int m_inspectedTarget;
    int m_inspectedChecked;
    int m_redPenTarget;
    int m_redPenSet;
    int m_tagTarget;
    int m_tagSet;
};
