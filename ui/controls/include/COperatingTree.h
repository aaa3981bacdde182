// The tree of the extension-settings and schema-master dialogs: a tree control with an image list
// of its own, which its owner makes and fills.
#pragma once

#include <mfc/afx.h>

class COperatingTree : public CTreeCtrl {
    DECLARE_DYNAMIC(COperatingTree)
public:
    COperatingTree();
    ~COperatingTree() override;

    // Expands the item and everything below it.
    void expandAll(HTREEITEM item);
    // Selects the first child of the first child of the first root item, when there is one.
    void selectFirstItem();

    CImageList m_imageList;
};
