// The client classes of the H30_04 drawing pack: SkizzoE's templates over SkizzoC's readers and
// SkizzoD's rule checker, and SkizzoE's classes whose base does not change, each as this pack's own
// class. The CAD naming check (102) is the client's adjustment-number rule, then SkizzoD's rule for
// the ninth byte and the free part of a name; the CAD drafting-standard check of this pack is
// SkizzoD's, exported for other code (the rule checker answers 1004 with SkizzoD's own class).
#pragma once

#include <skizzoc/ImageReader.h>
#include <skizzoc/IrregularImageReader.h>
#include <skizzod/CADDrawingStandardChecker0403.h>
#include <skizzod/CADNamingChecker0403.h>
#include <skizzod/RuleChecker.h>
#include <skizzoe/CADNamingChecker_Vesk.h>
#include <skizzoe/ExtensionDrawingChecker.h>
#include <skizzoe/ImageReader_Vesk.h>
#include <skizzoe/InspectViewCreater.h>
#include <skizzoe/IrregularImageReader_Vesk.h>
#include <skizzoe/RuleChecker_Vesk.h>
#include <skizzoe/ZumenNameChecker.h>

#include <win32/module.h>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04 {

namespace client = mlit_doboku_sekkei_drawing_vi_vesk_H19_04;
namespace readers = mlit_doboku_sekkei_drawing_H20_05;
namespace drawing2017 = mlit_doboku_sekkei_drawing_H29_03;

#include <skizzoe/ClientPackClasses.inc>

class RZ_EXPORT CADNamingChecker_Vesk403 : public client::VeskCADNamingChecker<drawing2017::CADNamingChecker0403> {
public:
    CADNamingChecker_Vesk403(IRule* rule, CheckErrReporter* reporter);
    ~CADNamingChecker_Vesk403() override;
};

class RZ_EXPORT CADDrawingStandardCheckerVesk0403 : public drawing2017::CADDrawingStandardChecker0403 {
public:
    using drawing2017::CADDrawingStandardChecker0403::CADDrawingStandardChecker0403;
    ~CADDrawingStandardCheckerVesk0403() override;
};

class RZ_EXPORT RuleChecker_Vesk : public client::VeskRuleChecker<drawing2017::RuleChecker, CADNamingChecker_Vesk403,
                                                                  ZumenNameChecker, ExtensionDrawingChecker> {
public:
    explicit RuleChecker_Vesk(IRule* rule);
    ~RuleChecker_Vesk() override;
};

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H30_04
