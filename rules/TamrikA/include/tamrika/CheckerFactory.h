// The one step of the survey check factories: the checker that a table row names for a check id,
// made with the factory's rule and a reporter of its own (which the checker owns from then on),
// or, for an id that no row names, what the factory's named fallback gives. Each survey factory
// keeps its table and its dictated base; later packs feed their own rows and fall back on the
// factory they derive from. The first survey guideline's factory is exported for the rules of
// that guideline's editions, which hand out their own class on it.
#pragma once

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleCheckerImpl.h>

#include <win32/module.h>

#include <cstdint>
#include <memory>
#include <new>
#include <vector>

class CheckErrReporter;
class IDataChecker;
class IDataLastChecker;
class IRule;

namespace tamrik {

template <class Checker>
struct CheckerRow {
    uint32_t id;
    Checker* (*make)(IRule* rule, CheckErrReporter* reporter);
};

template <class Concrete, class Checker>
Checker* makeChecker(IRule* rule, CheckErrReporter* reporter) {
    return new Concrete(rule, reporter);
}

// Null when memory runs out (the reporter then freed here).
template <class Checker, class Fallback>
Checker* checkerFor(const std::vector<CheckerRow<Checker>>& rows, uint32_t id, IRule* rule, Fallback fallback) {
    for (const CheckerRow<Checker>& row : rows) {
        if (row.id != id) continue;
        try {
            std::unique_ptr<CheckErrReporterImpl> reporter(new CheckErrReporterImpl());
            Checker* checker = row.make(rule, reporter.get());
            reporter.release();
            return checker;
        } catch (const std::bad_alloc&) {
            return nullptr;
        }
    }
    return fallback(id);
}

// The first survey guideline's check factory: 5 fixed values, 8 comparison, 9 location entries and
// 104 survey folders per object, 103 survey result files after reading; every other check the
// engine's.
class RZ_EXPORT SurveyTableChecker : public RuleCheckerImpl {
public:
    explicit SurveyTableChecker(IRule* rule);
    ~SurveyTableChecker() override;

protected:
    IDataLastChecker* createLastChecker(uint32_t checkID) override;
    IDataChecker* createCommonDataChecker(uint32_t checkID) override;
};

}  // namespace tamrik
