// The inspection list's filter of the index packs: the engine's, for the index file (kind 1001) only.
#pragma once

#include <moldo/InspectListFilter.h>

namespace mlit_doboku_sekkei_inded_h13_08 {

class InspectListEx : public InspectListFilter {
public:
    explicit InspectListEx(Properties* options);
    ~InspectListEx() override;
    bool isMatch(const TreeNode& node) override;
};

}  // namespace mlit_doboku_sekkei_inded_h13_08
