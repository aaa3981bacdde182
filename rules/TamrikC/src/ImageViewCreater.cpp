#include <tamrikc/ImageViewCreater.h>

#include <tamrika/SurveyCheckSupport.h>

namespace mlit_doboku_sekkei_survey_H20_05 {

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}
ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::isRegistUserFolder(TreeNode* node) {
    return tamrik::isUserFolderShown(node, tamrik::userHidingKinds({6209}));
}

}  // namespace mlit_doboku_sekkei_survey_H20_05
