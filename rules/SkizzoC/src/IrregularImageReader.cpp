#include <skizzoc/IrregularImageReader.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

IrregularImageReader::IrregularImageReader(IRule* rule) : mlit_doboku_sekkei_drawing_H16_06::IrregularImageReader(rule) {}

IrregularImageReader::~IrregularImageReader() = default;

bool IrregularImageReader::registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                                            WorkAreaManager::WorkAreaObject* object) {
    unsigned int kind = 0;
    if (isOthrs(object, kind)) createOthrsRegisterOperator(parent, items, object, kind);
    return true;
}

}  // namespace mlit_doboku_sekkei_drawing_H20_05
