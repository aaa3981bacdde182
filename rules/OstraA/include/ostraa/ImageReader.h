// The reader of the index file: the engine's reader, which makes no items of its own (the index
// file names no delivered file), whose guideline node is the node of role 0x2000, and which takes the
// copies of further media for the same file when only "メディア番号" differs.
// GarnoxException "スペックノードの検索に失敗しました。<guideline key type>" when no node has role 0x2000.
#pragma once

#include <moldo/ImageReaderImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT ImageReader : public ImageReaderImpl {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;

protected:
    TreeNode* searchSpecNode(TreeNode* node) override;
    bool setSpecNode(MasterData record, TreeNode* node) override;
    std::list<std::string> isCompareReadXmlFile_getCheckAttr() override;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
