#include <nuklaa/Rule.h>

#include <nuklaa/DataChecker.h>
#include <nuklaa/ImageReader.h>
#include <nuklaa/ImageViewCreater.h>
#include <nuklaa/IrregularImageReader.h>

#include <new>

namespace mlit_doboku_kouji_BORING_PIC_H15_07 {

IRuleOperator* createCorePhotoRole(IRule* rule, unsigned int kind) {
    switch (kind) {
        case 1: return new ImageReader(rule);
        case 4: return new ImageViewCreater(rule);
        case 6: return new IrregularImageReader(rule);
        default: return nullptr;
    }
}

IRuleOperator* Rule::getOperator(unsigned int kind) {
    return corePhotoOperator<DataChecker>(this, kind);
}

}  // namespace mlit_doboku_kouji_BORING_PIC_H15_07
