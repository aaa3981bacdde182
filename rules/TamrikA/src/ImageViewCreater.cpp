#include <tamrika/ImageViewCreater.h>
#include <tamrika/SurveyCheckSupport.h>


namespace mlit_doboku_sekkei_survey_H15_03 {

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}
ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::isRegistUserFolder(TreeNode* node) {
    return tamrik::isUserFolderShown(node, tamrik::userHidingKinds());
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
