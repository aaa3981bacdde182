// The image view of the index file: the engine's, without user folders.
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT ImageViewCreater : public ImageViewCreaterImpl {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

protected:
    using ImageViewCreaterImpl::setUserFolder;
    bool setUserFolder(IMaster* master) override;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
