// The client classes of the H21_04 drawing pack: SkizzoE's templates over SkizzoC's readers and
// rule checker, and SkizzoE's classes whose base does not change, each as this pack's own class.
// Unlisted files: other data first, then the client's IMAGE and VIEW folders, then the rasters that
// the management file names (3013); SkizzoE's overlap check is used as it is.
#pragma once

#include <skizzoc/ImageReader.h>
#include <skizzoc/IrregularImageReader.h>
#include <skizzoc/RuleChecker.h>
#include <skizzoe/CADNamingChecker_Vesk.h>
#include <skizzoe/ExtensionDrawingChecker.h>
#include <skizzoe/ImageReader_Vesk.h>
#include <skizzoe/InspectViewCreater.h>
#include <skizzoe/IrregularImageReader_Vesk.h>
#include <skizzoe/RuleChecker_Vesk.h>
#include <skizzoe/ZumenNameChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H21_04 {

namespace client = mlit_doboku_sekkei_drawing_vi_vesk_H19_04;
namespace readers = mlit_doboku_sekkei_drawing_H20_05;

#include <skizzoe/ClientPackClasses.inc>

class RZ_EXPORT CADNamingChecker_Vesk : public client::CADNamingChecker_Vesk {
public:
    using client::CADNamingChecker_Vesk::CADNamingChecker_Vesk;
    ~CADNamingChecker_Vesk() override;
};

class RZ_EXPORT RuleChecker_Vesk : public client::VeskRuleChecker<readers::RuleChecker, CADNamingChecker_Vesk,
                                                                  ZumenNameChecker, ExtensionDrawingChecker> {
public:
    explicit RuleChecker_Vesk(IRule* rule);
    ~RuleChecker_Vesk() override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H21_04
