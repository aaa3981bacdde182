#include <ostraa/ImageViewCreater.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

ImageViewCreater::ImageViewCreater(IRule* rule) : ImageViewCreaterImpl(rule) {}

ImageViewCreater::~ImageViewCreater() = default;

// The index file has no user folders.
bool ImageViewCreater::setUserFolder(IMaster*) { return true; }

}  // namespace mlit_doboku_sekkei_inded_h13_08
