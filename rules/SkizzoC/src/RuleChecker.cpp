#include <skizzoc/CommonDrawingXmlDataChecker.h>
#include <skizzoc/DrawingDataChecker.h>
#include <skizzoc/ExistDrawingChecker.h>
#include <skizzoc/RuleChecker.h>

#include <memory>
#include <new>

namespace mlit_doboku_sekkei_drawing_H20_05 {

RuleChecker::RuleChecker(IRule* rule) : mlit_doboku_sekkei_drawing_H16_06::RuleChecker(rule) {}

RuleChecker::~RuleChecker() = default;

IDataLastChecker* RuleChecker::createLastChecker(uint32_t checkID) {
    switch (checkID) {
        case 2: return withOwnReporter<ExistDrawingChecker>();
        case 109: return withOwnReporter<DrawingDataChecker>();
        default: return mlit_doboku_sekkei_drawing_H16_06::RuleChecker::createLastChecker(checkID);
    }
}

IDataChecker* RuleChecker::createCommonStandardCheker() {
    try {
        std::unique_ptr<CheckErrReporterImpl> reporter(createCheckErrReporter());
        if (!reporter) return nullptr;
        IDataChecker* checker = new CommonDrawingXmlDataChecker(getIRule(), reporter.get());
        reporter.release();
        return checker;
    } catch (const std::bad_alloc&) {
        return nullptr;
    }
}

}  // namespace mlit_doboku_sekkei_drawing_H20_05
