// The check factory of the drawing packs' base: the CAD location check (101) and the CAD naming
// check (102) run by the switches of the location (9) and naming (3) checks; the existence check
// (2) is the drawing one and the CAD drafting-standard check (1004) the file-kind checks'; every
// other check is the engine's. Each checker gets a reporter of its own.
#pragma once

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

#include <memory>
#include <new>

namespace mlit_doboku_sekkei_drawing_H15_07 {

class RZ_EXPORT RuleChecker : public RuleCheckerImpl {
public:
    explicit RuleChecker(IRule* rule);
    ~RuleChecker() override;

protected:
    // BrumeException without a work-area manager.
    bool isExecuteChecker(uint32_t checkID) override;
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;

    // A checker of the class for the factory's rule with a plain reporter of its own, which it
    // owns from then on (freed here when the checker cannot be made); null when memory runs out.
    template <class Checker>
    Checker* withOwnReporter() {
        try {
            std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
            Checker* checker = new Checker(getIRule(), reporter.get());
            reporter.release();
            return checker;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
};

}  // namespace mlit_doboku_sekkei_drawing_H15_07
