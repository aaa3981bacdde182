#include <skizzof/ClientClasses.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H21_04 {

CADNamingChecker_Vesk::~CADNamingChecker_Vesk() = default;
ZumenNameChecker::~ZumenNameChecker() = default;
ExtensionDrawingChecker::~ExtensionDrawingChecker() = default;
InspectViewCreater::~InspectViewCreater() = default;

ImageReader_Vesk::ImageReader_Vesk(IRule* rule) : VeskImageReader(rule) {}
ImageReader_Vesk::~ImageReader_Vesk() = default;

IrregularImageReader_Vesk::IrregularImageReader_Vesk(IRule* rule) : VeskOtherDataIrregularImageReader(rule) {}
IrregularImageReader_Vesk::~IrregularImageReader_Vesk() = default;

RuleChecker_Vesk::RuleChecker_Vesk(IRule* rule) : VeskRuleChecker(rule) {}
RuleChecker_Vesk::~RuleChecker_Vesk() = default;

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H21_04
