// The check factory of the boring logs: the naming check of the boring data files and columnar
// sections (check id 3) and the check of the boring exchange data files (disk-last id 1001); every
// other check is the engine's.
#pragma once

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleCheckerImpl.h>
#include <win32/module.h>

#include <memory>

namespace mlit_doboku_sekkei_BORING_H15_07 {

class RZ_EXPORT DataChecker : public RuleCheckerImpl {
public:
    explicit DataChecker(IRule* rule);
    ~DataChecker() override;

protected:
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
    IDataDiskLastChecker* createDiskLastChecker(uint32_t checkID) override;
};

// A checker of the class with a reporter of its own, which it owns.
template <class Checker>
Checker* newCheckerWithReporter(IRule* rule) {
    std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
    Checker* checker = new Checker(rule, reporter.get());
    reporter.release();
    return checker;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
