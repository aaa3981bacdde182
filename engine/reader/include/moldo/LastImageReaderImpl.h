// The last reader of a rule (role 10), run once after the last medium: under the folder node of
// the rule's management file it adds the items that build the image view (role 4), the inspection
// view (role 3, with "InspectCreate") and the XML preview of the management file (role 9, unless
// the work area has "ModeSystem" or the rule is the default one). Rule packs derive their own.
// Message: "初期化に失敗しました。" when the management file's node holds no object.
#pragma once

#include <axiomet/ILastImageReader.h>

#include <list>

class IImageReadItem;
class LastImageReaderItem;
class TreeNode;

class LastImageReaderImpl : public ILastImageReader {
public:
    explicit LastImageReaderImpl(IRule* rule);
    ~LastImageReaderImpl() override;

    // Nothing to do before the children: true.
    bool action() override;

protected:
    // The items appended to `children` under `parent`; their number, 0 when a wanted builder is
    // missing (the items added before it stay).
    virtual int createChildren(std::list<IImageReadItem*>& children, IImageReadItem* parent);
    // The folder node of the rule's management file; the root when the load map has no record of
    // the rule; null when the tree holds none.
    virtual TreeNode* getSpecNode();

private:
    friend class LastImageReaderItem;
};
