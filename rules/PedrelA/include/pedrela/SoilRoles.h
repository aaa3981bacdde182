// The role table the soil-test packs share: the pack's reader, check factory and reader of unlisted
// files, the relation of this pack, and the engine's for the rest. The version packs hand out their
// own classes in the same table.
#pragma once

#include <pedrela/RelateExtend.h>

#include <axiomet/CheckErrReporter.h>
#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <memory>
#include <new>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

// The checker of the class with a reporter of its own, which it then owns; null when either
// cannot be made.
template <class Checker>
Checker* newSoilChecker(IRule* rule) {
    std::unique_ptr<CheckErrReporterImpl> reporter(new (std::nothrow) CheckErrReporterImpl());
    if (!reporter) return nullptr;
    Checker* checker = new (std::nothrow) Checker(rule, reporter.get());
    if (checker != nullptr) reporter.release();
    return checker;
}

// Role `kind` of a soil-test rule; null when the object cannot be made.
template <class Reader, class Checks, class Irregular>
IRuleOperator* soilRoleOperator(RuleImpl* rule, unsigned int kind) {
    try {
        switch (kind) {
            case 1: return new Reader(rule);
            case 2: return new Checks(rule);
            case 5: return new RelateExtend(rule);
            case 6: return new Irregular(rule);
            default: return rule->RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
