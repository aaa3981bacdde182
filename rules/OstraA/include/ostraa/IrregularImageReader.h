// The index file's reader of what no management file lists: it registers nothing, the index file
// names no delivered file (the default rule's reader takes what lies outside the guidelines).
#pragma once

#include <moldo/IrregularImageReaderImpl.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class RZ_EXPORT IrregularImageReader : public IrregularImageReaderImpl {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

    int createChildren(IImageReadItem* item, std::list<IImageReadItem*>& children) override;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
