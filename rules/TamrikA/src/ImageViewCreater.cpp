#include <tamrika/ImageViewCreater.h>
#include <tamrika/SurveyCheckSupport.h>

#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/TreeNode.h>

namespace mlit_doboku_sekkei_survey_H15_03 {

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}
ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::isRegistUserFolder(TreeNode* node) {
    if (node == nullptr) return false;
    for (TreeNode* up = node->getParentNode(); up != nullptr; up = up->getParentNode()) {
        IRoroz* object = up->getReference();
        if (object == nullptr) return false;
        const unsigned int kind = object->getType().rorozID;
        if (kind == 0) return true;
        if (object->hasRole(ROLE_REGURATIONFOLDER) && tamrik::isUserHidingKind(kind)) return false;
    }
    return false;
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
