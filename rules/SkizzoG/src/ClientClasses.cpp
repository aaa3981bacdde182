#include <skizzog/ClientClasses.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04 {

CADNamingChecker_Vesk403::CADNamingChecker_Vesk403(IRule* rule, CheckErrReporter* reporter)
    : VeskCADNamingChecker(rule, reporter) {}
CADNamingChecker_Vesk403::~CADNamingChecker_Vesk403() = default;
CADDrawingStandardCheckerVesk0403::~CADDrawingStandardCheckerVesk0403() = default;
ZumenNameChecker::~ZumenNameChecker() = default;
ExtensionDrawingChecker::~ExtensionDrawingChecker() = default;
InspectViewCreater::~InspectViewCreater() = default;

ImageReader_Vesk::ImageReader_Vesk(IRule* rule) : VeskImageReader(rule) {}
ImageReader_Vesk::~ImageReader_Vesk() = default;

IrregularImageReader_Vesk::IrregularImageReader_Vesk(IRule* rule) : VeskOtherDataIrregularImageReader(rule) {}
IrregularImageReader_Vesk::~IrregularImageReader_Vesk() = default;

RuleChecker_Vesk::RuleChecker_Vesk(IRule* rule) : VeskRuleChecker(rule) {}
RuleChecker_Vesk::~RuleChecker_Vesk() = default;

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04
