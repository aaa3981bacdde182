#include <nuklaa/ImageViewCreater.h>

#include <win32/mbstring.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}

ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::getRegulationName(const std::string& folderName, std::string& regulation) {
    // a record of the folder without a display name gives none
    if (ImageViewCreaterImpl::getRegulationName(folderName, regulation) && !regulation.empty()) return true;
    if (!rz::mbEqualsNoCase(folderName, "BORING")) return false;
    regulation = "地質フォルダ";
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
