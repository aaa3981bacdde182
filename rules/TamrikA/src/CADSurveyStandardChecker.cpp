#include <tamrika/CADSurveyStandardChecker.h>

#include <garnox/CADDefMasterOperator.h>

#include <vector>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

namespace {
const char* const kSurveyDrawing = "LC";
const char* const kSurveyWork = "001";
}  // namespace

CADSurveyStandardChecker::CADSurveyStandardChecker(IRule* rule, CheckErrReporter* reporter)
    : CADDrawingStandardChecker(rule, reporter) {}

CADSurveyStandardChecker::~CADSurveyStandardChecker() = default;

std::string CADSurveyStandardChecker::getDrawKind() const { return kSurveyDrawing; }

CADDrawingStandardChecker::RED_SETTING_CREATE_RET CADSurveyStandardChecker::getCommonConstKind(
    std::list<std::string>& kinds) const {
    if (CADDefMasterOperator* definitions = getCADDefMasterOperator()) {
        std::vector<MasterData> records;
        definitions->getData(records, CADDefMasterOperator::CAD_CONST_KIND, std::string());
        for (const MasterData& record : records) {
            if (record.getParam(CommonMasterOperator::DRT_DATA).toString() != kSurveyWork) continue;
            kinds.push_back(record.getParam(CommonMasterOperator::DRT_CONDITION).toString());
        }
    }
    return kinds.empty() ? RED_NOT_MADE : RED_CHECK;
}

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
