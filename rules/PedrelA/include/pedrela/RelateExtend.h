// Role 5 of the soil tests: the engine's relation, which also takes part a data folder (kind 5018)
// whatever the structure master says of it.
#pragma once

#include <moldo/RelateImpl.h>
#include <win32/module.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT RelateExtend : public RelateImpl {
public:
    explicit RelateExtend(IRule* rule);
    ~RelateExtend() override;

    using RelateImpl::typeCheck;
    bool typeCheck(const ROROZ_TYPE& senderType, IMaster* master) override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
