// The second tree of the extension-settings and schema-master dialogs.
#pragma once

#include <mfc/afx.h>

class COutlineTree : public CTreeCtrl {
    DECLARE_DYNAMIC(COutlineTree)
public:
    COutlineTree();
    ~COutlineTree() override;

    // Expands the item and everything below it.
    void expandAll(HTREEITEM item);
    // Selects the first child of the first root item, when there is one.
    void selectFirstItem();
};
