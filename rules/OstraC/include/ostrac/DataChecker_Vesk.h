// The client edition's check factory of the index file: OstraB's, whose whole run is skipped (no
// check and no log line, not even the missing check master) when the client's pair master
// "conf/Vesk_PAIR.XML" of the product's master folder lists the rule's control name under
// "NoneTarget" (the packs' shared client scope). One missing or unreadable skips nothing.
#pragma once

#include <ostrab/DataChecker.h>
#include <win32/module.h>

namespace mlit_doboku_sekkei_indedvesk_h19_04 {

class RZ_EXPORT DataChecker_Vesk : public mlit_doboku_sekkei_inded_h16_06::DataChecker {
public:
    explicit DataChecker_Vesk(IRule* rule);
    ~DataChecker_Vesk() override;

    bool action() override;
    using mlit_doboku_sekkei_inded_h16_06::DataChecker::action;

    // True when the checks of this rule are to run.
    virtual bool IsValidateVesk();
};

}  // namespace mlit_doboku_sekkei_indedvesk_h19_04
