#include <tamrike/ViewCreaters.h>

#include <win32/mbstring.h>

namespace mlit_doboku_sekkei_survey_chikei_H15_03 {

ImageViewCreaterDepend::ImageViewCreaterDepend(IRule* rule) : ViewCreaterDepend(rule) {}
ImageViewCreaterDepend::~ImageViewCreaterDepend() = default;

bool ImageViewCreaterDepend::checkSeikaFolderName(ViewNode* node) {
    ViewNode* parent = node != nullptr ? node->getParentNode() : nullptr;
    return parent != nullptr && rz::mbEqualsNoCase(parent->getName(), resultLabel());
}

std::string ImageViewCreaterDepend::getSaikubunName(ViewNode* node) { return node->getName(); }

InspectViewCreaterDepend::InspectViewCreaterDepend(IRule* rule) : ViewCreaterDepend(rule) {}
InspectViewCreaterDepend::~InspectViewCreaterDepend() = default;

bool InspectViewCreaterDepend::checkSeikaFolderName(ViewNode* node) {
    return node != nullptr && rz::mbEqualsNoCase(node->getName(), resultLabel());
}

std::string InspectViewCreaterDepend::getSaikubunName(ViewNode* node) {
    ViewNode* parent = node->getParentNode();
    return parent != nullptr ? parent->getName() : std::string();
}

}  // namespace mlit_doboku_sekkei_survey_chikei_H15_03
