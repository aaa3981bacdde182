/*
 * Sets which nodes the views of this pack take, on top of the H15_09 view creators. The image view
 * keeps the inherited behaviour in these definitions, while the inspection view adds a version
 * test for image files that carry the irregular-file ID.
 */
#include <tamrikc/ImageViewCreaterDepend.h>
#include <tamrikc/InspectViewCreaterDepend.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <garnox/IRoroz.h>
#include <garnox/TreeNode.h>

#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

namespace {
const unsigned int kIrregularFile = 999001;
}  // namespace

// Both conditions must hold: a TIF file with any other ID is not meant, nor is an irregular file
// of another extension. A null object gives false.
bool isOutsideImageFile(IRoroz* object) {
    if (object == nullptr || moldo::rorozIDOf(object) != kIrregularFile) return false;
    const std::string extension = FileInfoGetter::getExt(object->getName());
    for (const char* image : {"SAF", "TIF", "JPG"}) {
        if (rz::mbEqualsNoCase(extension, image)) return true;
    }
    return false;
}

ImageViewCreaterDepend::ImageViewCreaterDepend(IRule* rule)
    : maff_doboku_sekkei_survey_depend_H15_09::ImageViewCreaterDepend(rule) {}
ImageViewCreaterDepend::~ImageViewCreaterDepend() = default;

InspectViewCreaterDepend::InspectViewCreaterDepend(IRule* rule)
    : maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend(rule) {}
InspectViewCreaterDepend::~InspectViewCreaterDepend() = default;

bool InspectViewCreaterDepend::checkTargetNode(TreeNode* node, ViewNode* viewNode) {
    // A refusal by the base is final; the test below can only narrow what the base accepts.
    if (!maff_doboku_sekkei_survey_depend_H15_09::InspectViewCreaterDepend::checkTargetNode(node, viewNode)) return false;
    // Nodes other than these image files are accepted here, before the rule is looked up.
    if (node == nullptr || !isOutsideImageFile(node->getReference())) return true;
    // the cadastral versions keep their images
    auto* surveyRule = dynamic_cast<AbstractIRule*>(survey::getSurveyIRule(getIRule()));
    return survey::isMinistryVersion(surveyRule, survey::Versions::Eight);
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
