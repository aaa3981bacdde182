// The boring logs' catalogue of the August 2008 structure: the July 2003 catalogue with the soil
// list's kind 5101.
#pragma once

#include <lithona/MokurokuCreater.h>

namespace mlit_doboku_sekkei_BORING_H20_08 {

class RZ_EXPORT MokurokuCreater : public mlit_doboku_sekkei_BORING_H15_07::MokurokuCreater {
public:
    explicit MokurokuCreater(IRule* rule);
    ~MokurokuCreater() override;

protected:
    unsigned int getSoilListRorozID() override;
};

}  // namespace mlit_doboku_sekkei_BORING_H20_08
