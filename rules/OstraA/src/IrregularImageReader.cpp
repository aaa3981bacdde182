#include <ostraa/IrregularImageReader.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

IrregularImageReader::IrregularImageReader(IRule* rule) : IrregularImageReaderImpl(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

int IrregularImageReader::createChildren(IImageReadItem*, std::list<IImageReadItem*>& children) {
    return static_cast<int>(children.size());
}

}  // namespace mlit_doboku_sekkei_inded_h13_08
