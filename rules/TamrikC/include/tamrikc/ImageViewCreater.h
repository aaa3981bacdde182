// The image view of the survey guideline of edition H20_05 (role 4): the engine's image view, a
// folder outside the guideline hidden below a regulation folder of the first edition's hiding
// kinds or of 6209.
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

class RZ_EXPORT ImageViewCreater : public ImageViewCreaterImpl {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    // The first edition's walk over the ancestors with this edition's kinds.
    bool isRegistUserFolder(TreeNode* node) override;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
