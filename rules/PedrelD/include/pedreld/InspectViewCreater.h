// The soil tests' inspection view (role 3) of October 2016: December 2008's.
#pragma once

#include <pedrelc/InspectViewCreater.h>

namespace mlit_doboku_kouji_BORING_TEST_H28_10 {

class RZ_EXPORT InspectViewCreater : public mlit_doboku_kouji_BORING_TEST_H20_08::InspectViewCreater {
public:
    explicit InspectViewCreater(IRule* rule);
    ~InspectViewCreater() override;
};

}  // namespace mlit_doboku_kouji_BORING_TEST_H28_10
