// The reading item of the default rule's reader, which reads what no guideline covers: when it
// runs it adds one reader of the folders outside the guideline (role 6) for every loaded rule whose
// folder stands in the delivery tree, and one for the default rule at the root of the tree.
// Logs "%d枚目の整合処理を行っています。" (606) with the medium number.
#pragma once

#include <moldo/ImageReaderItem.h>

#include <map>
#include <string>

class AbstractIRule;
class TreeNode;

class DefaultImageReaderItem : public ImageReaderItem {
public:
    // Takes the reader over.
    DefaultImageReaderItem(IImageReadItem* parent, IImageReader* reader, unsigned long expectTime);
    ~DefaultImageReaderItem() override;

    bool _action() override;

protected:
    int createChildren(std::list<IImageReadItem*>& children) override;
    // The folder node of the rule's management file, cached by control name; the root when the load
    // map names no file for the rule; null when the tree holds none.
    virtual TreeNode* getSpecNode(AbstractIRule* rule);
    virtual bool createIrregularImageReader(std::list<IImageReadItem*>& children, AbstractIRule* rule,
                                            TreeNode* node);

    std::map<std::string, TreeNode*> m_specNodes;
};
