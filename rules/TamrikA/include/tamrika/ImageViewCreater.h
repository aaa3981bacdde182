// The image view of the survey guideline (role 4): the engine's image view, a folder outside the
// guideline hidden when some regulation folder above it is of a kind that hides user folders.
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT ImageViewCreater : public ImageViewCreaterImpl {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    // Walks the ancestors only (the folder's own object is not examined): false at the first
    // regulation folder of a hiding kind, true on reaching the top of the delivery tree (kind 0);
    // false for a null node or when the walk ends without reaching it.
    bool isRegistUserFolder(TreeNode* node) override;
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
