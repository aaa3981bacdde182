#include <skizzoa/ImageViewCreater.h>

namespace mlit_doboku_sekkei_drawing_H15_07 {

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}

ImageViewCreater::~ImageViewCreater() = default;

bool ImageViewCreater::isRegistUserFolder(TreeNode*) { return true; }

}  // namespace mlit_doboku_sekkei_drawing_H15_07
