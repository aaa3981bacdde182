// The settings filters' way into the active product's common master 1.
#pragma once

#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <exception>
#include <memory>

namespace tarrow {

// An operator on the common master; null when the master is not loaded, or (editable) when its
// write lock is held elsewhere.
inline std::unique_ptr<CommonMasterOperator> openCommonMaster(bool editable) {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    if (master == nullptr) return nullptr;
    try {
        auto common = std::make_unique<CommonMasterOperator>(master, editable);
        if (!common->initData()) return nullptr;
        return common;
    } catch (const std::exception&) {
        return nullptr;
    }
}

}  // namespace tarrow
