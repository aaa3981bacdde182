// The image view of the core photographs: the engine's, where the folder BORING, which no record of
// this guideline names, is shown as "地質フォルダ".
#pragma once

#include <moldo/ImageViewCreaterImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

class RZ_EXPORT ImageViewCreater : public ImageViewCreaterImpl {
public:
    explicit ImageViewCreater(IRule* rule);
    ~ImageViewCreater() override;

    bool getRegulationName(const std::string& folderName, std::string& regulation) override;
    using ImageViewCreaterImpl::getRegulationName;
};

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
