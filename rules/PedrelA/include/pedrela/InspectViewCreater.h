// The soil tests' inspection view (role 3): the shared soil-test view over the engine's
// inspection view builder.
#pragma once

#include <pedrela/BrgTestCommonViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

class RZ_EXPORT InspectViewCreater : public BrgTestCommonViewCreater<InspectViewCreaterImpl> {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
