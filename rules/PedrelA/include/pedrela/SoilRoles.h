// The role table the soil-test packs share: the pack's reader, check factory, views and reader of
// unlisted files, the relation and inspection list of this pack, and the engine's for the rest. The
// version packs hand out their own classes in the same table.
#pragma once

#include <pedrela/ImageViewCreater.h>
#include <pedrela/InspectListCreater.h>
#include <pedrela/InspectViewCreater.h>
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

// Stands for the engine's role object in the table.
struct EngineRole {};

template <class Role>
IRuleOperator* newSoilRole(RuleImpl* rule, unsigned int) {
    return new Role(rule);
}

template <>
inline IRuleOperator* newSoilRole<EngineRole>(RuleImpl* rule, unsigned int kind) {
    return rule->RuleImpl::getOperator(kind);
}

// Role `kind` of a soil-test rule; null when the object cannot be made.
template <class Reader, class Checks, class Irregular, class InspectView = InspectViewCreater,
          class ImageView = ImageViewCreater>
IRuleOperator* soilRoleOperator(RuleImpl* rule, unsigned int kind) {
    try {
        switch (kind) {
            case 1: return newSoilRole<Reader>(rule, kind);
            case 2: return newSoilRole<Checks>(rule, kind);
            case 3: return newSoilRole<InspectView>(rule, kind);
            case 4: return newSoilRole<ImageView>(rule, kind);
            case 5: return new RelateExtend(rule);
            case 6: return newSoilRole<Irregular>(rule, kind);
            case 7: return new InspectListCreater(rule);
            default: return rule->RuleImpl::getOperator(kind);
        }
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
