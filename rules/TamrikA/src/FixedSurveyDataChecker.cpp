#include <tamrika/FixedSurveyDataChecker.h>
#include <tamrika/SurveyCheckSupport.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozXmlData.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/mbstring.h>

#include <cstdlib>

namespace mlit_doboku_sekkei_survey_H15_03 {

namespace {

const char* const kGradeType = "等級";
const char* const kDivision = "測量区分";
const char* const kGrade = "等級";
const char* const kGradeBlock = "等級精度";
const char* const kRecord = "測量情報";

std::string firstChildValue(const Xcs270XmlNode& node) {
    const Xcs270XmlNode child = node.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

}  // namespace

FixedSurveyDataChecker::FixedSurveyDataChecker(IRule* rule, CheckErrReporter* reporter)
    : FixedDataChecker(rule, reporter) {}

FixedSurveyDataChecker::~FixedSurveyDataChecker() = default;

bool FixedSurveyDataChecker::check(IRoroz* object) const {
    bool result = true;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        m_pCheckerItems = row;
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        if (object == nullptr || !object->hasRole(ROLE_XMLDATA)) return false;
        m_itemName = row->getValue("項目名");
        const bool passed = rz::mbEqualsNoCase(row->getValue("チェックタイプ"), kGradeType)
                                ? Survey_TFixedDataCheck(object, row->getValue("その他"))
                                : FixedDataChecker::checkSub(object);
        if (!passed) result = false;
    }
    return result;
}

bool FixedSurveyDataChecker::Survey_TFixedDataCheck(IRoroz* object, const std::string& otherValue) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    const std::string division = data->getData(kDivision);
    const std::string grade = data->getData(kGrade);
    if (division.empty() || grade.empty() || division != otherValue || m_pCheckerItems == nullptr) return true;
    if (check_FixedData(object, grade, moldo::toVector(m_pCheckerItems->getValues("固定データ")))) return true;
    m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, grade,
                                          tamrik::messageText(CheckErrMsgOperator::CDM_FIXED, "1"));
    return false;
}

bool FixedSurveyDataChecker::ruleCheckA(IRoroz* object) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    ControlXmlFile* control = data == nullptr ? nullptr : data->getControlFile();
    XmlDOMDocument* document = control == nullptr ? nullptr : control->getDomData();
    if (document == nullptr) return false;
    bool result = true;
    const Xcs270XmlNodeList records = document->getDocument().getElementsByTagName(kRecord);
    const int count = records.getLength();
    for (int i = 0; i < count; ++i) {
        std::string division;
        std::string grade;
        for (Xcs270XmlNode child = records.item(i).getFirstChild(); !child.isNull() && (division.empty() || grade.empty());
             child = child.getNextSibling()) {
            if (rz::mbEqualsNoCase(child.getValue(), kDivision)) {
                division = firstChildValue(child);
            } else if (rz::mbEqualsNoCase(child.getValue(), kGradeBlock)) {
                for (Xcs270XmlNode part = child.getFirstChild(); !part.isNull(); part = part.getNextSibling()) {
                    if (part.getValue() == kGrade) grade = firstChildValue(part);
                }
            }
        }
        if (division.empty() || grade.empty() || ruleCheckASub(object, division, grade)) continue;
        m_pReporter->createReport_XMLContents(object, Evaluation::Error, m_itemName, grade,
                                              tamrik::messageText(CheckErrMsgOperator::CDM_FIXED, "1"));
        result = false;
    }
    return result;
}

bool FixedSurveyDataChecker::ruleCheckASub(IRoroz*, const std::string& division, const std::string& grade) const {
    bool divisionRow = false;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        if (!rz::mbEqualsNoCase(row->getValue("項目名"), kGrade)) continue;
        if (!rz::mbEqualsNoCase(row->getValue("その他"), division)) continue;
        divisionRow = true;
        for (const std::string& fixed : row->getValues("固定データ")) {
            if (std::atoi(fixed.c_str()) == std::atoi(grade.c_str())) return true;
        }
    }
    return !divisionRow;
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
