// The drawing packs' image view (role 4): the engine's, with every folder outside the guideline
// shown, also one named "ORG".
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_H15_07 {

class RZ_EXPORT ImageViewCreater : public ImageViewCreaterImpl {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    bool isRegistUserFolder(TreeNode* node) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H15_07
