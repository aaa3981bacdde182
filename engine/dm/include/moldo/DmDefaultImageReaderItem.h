// The reading item of the default rule's Dm reader, which reads what no ordering-documents
// guideline covers: once it has run it adds one irregular-file reader (role 14) for every loaded
// rule whose folder stands in the ordering-documents tree (manager 15), ordering-documents packs
// first, and one for the first default rule at the root of that tree.
// Logs "%d枚目の整合処理を行っています。" (606, image-read) with the medium number.
#pragma once

#include <moldo/ImageReaderItem.h>

#include <map>
#include <string>

class AbstractIRule;
class TreeNode;

class DmDefaultImageReaderItem : public ImageReaderItem {
public:
    // Takes the reader over.
    DmDefaultImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime);
    ~DmDefaultImageReaderItem() override;

    // BrumeException without the Dm work area (manager 17).
    bool _action() override;

protected:
    // BrumeException without manager 17, 21 or 15.
    int createChildren(std::list<IImageReadItem*>& children) override;
    // The folder node of the rule's management file in the Dm tree, cached by control name; the
    // root when the load map names no file for the rule; null when the tree holds none.
    virtual TreeNode* getSpecNode(AbstractIRule* rule);
    virtual bool createIrregularImageReader(std::list<IImageReadItem*>& children, AbstractIRule* rule,
                                            TreeNode* node);

    std::map<std::string, TreeNode*> m_specNodes;
};
