// The reader of what the drawing management file of May 2008 does not list (role 6): the June
// 2004 pack's other data and rasters of registered drawings; every other unlisted object of the
// DRAWING folder is left to the reader of files outside every guideline.
#pragma once

#include <skizzob/IrregularImageReader.h>

namespace mlit_doboku_sekkei_drawing_H20_05 {

class RZ_EXPORT IrregularImageReader : public mlit_doboku_sekkei_drawing_H16_06::IrregularImageReader {
public:
    explicit IrregularImageReader(IRule* rule);
    ~IrregularImageReader() override;

protected:
    // Other data registered as such; true for every object.
    bool registXmlNotWrittenRegulationData(IImageReadItem* parent, std::list<IImageReadItem*>& items,
                                           WorkAreaManager::WorkAreaObject* object) override;
};

}  // namespace mlit_doboku_sekkei_drawing_H20_05
