// Last check 11 of both check factories of edition H20_05: the first survey pack's extension check,
// with the survey information records of kind 6212 too. Under such a record the allowed extensions
// are those of the class named by the parent record's result name (6010, 1089); under another
// record they are the sub-class's when the parent's rule is the ministry's under a later cadastral
// version; otherwise those of the data code and folder path.
#pragma once

#include <tamrika/ExtensionSurveyChecker.h>

#include <win32/module.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H20_05 {

class ResultNameElement;

class RZ_EXPORT ExtensionSurveyChecker : public mlit_doboku_sekkei_survey_H15_03::ExtensionSurveyChecker {
public:
    ExtensionSurveyChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExtensionSurveyChecker() override;

protected:
    // Fails also when the rule's schema master does not read for a file under a 6212 record.
    // BrumeException without rules factory.
    bool checkFileExt(IRoroz* file) const override;

private:
    // The result name's element in the rule's schema master, read once.
    mutable std::shared_ptr<ResultNameElement> m_resultName;
};

}  // namespace mlit_doboku_sekkei_survey_H20_05
