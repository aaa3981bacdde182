// The register operator of a data folder's TESTPIC (kind 5038): it registers the folder under its
// name and gives it its check item only; the photos in it are registered by the data-sheet entries.
#pragma once

#include <pedrela/DataFolderRegisterOperator.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT PicFolderRegisterOperator : public DataFolderRegisterOperator {
public:
    PicFolderRegisterOperator(TreeNode* node, IRule* rule, IMaster* master);
    ~PicFolderRegisterOperator() override;

    int createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
