// The drawing packs' browsing view (role 4): the shared drawing view over the engine's browsing
// builder; sub-folder records named with "_" for "/", every user folder shown, and user-folder
// paths naming drawing sub-folders by their own names.
#pragma once

#include <skizzob/DrawingViewCreater.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT ImageViewCreater : public DrawingViewCreater<ImageViewCreaterImpl> {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    bool isRegistUserFolder(TreeNode* node) override;
    bool getUserFolerParentPath(TreeNode* node, std::string& path) override;
    using ImageViewCreaterImpl::getRegulationName;
    std::string subFolderRecordName(const std::string& folderName) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
