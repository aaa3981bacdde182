#include <skizzob/CADNamingChecker0300.h>
#include "DrawingMarks.h"

#include <moldo/CharDataChecker.h>
#include <moldo/CheckerSupport.h>

#include <garnox/CADDefMasterOperator.h>
#include <garnox/RorozXmlData.h>

#include <win32/mbstring.h>

#include <memory>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

CADNamingChecker0300::CADNamingChecker0300(IRule* rule, CheckErrReporter* reporter)
    : CADNamingChecker(rule, reporter), m_masters(rule) {}

CADNamingChecker0300::~CADNamingChecker0300() = default;

bool CADNamingChecker0300::check(IRoroz* object) const {
    m_current = object;
    return CADNamingChecker::check(object);
}

bool CADNamingChecker0300::check_DrawingKindNamingRule(const std::string& drawingKind) const {
    const std::string key = getConditionKey();
    if (key.empty()) return true;
    if (getCADDefMasterOperator() == nullptr) return false;
    const std::shared_ptr<const std::vector<std::string>> kinds = m_masters.drawingKinds(key);
    if (kinds->empty()) return true;
    for (const std::string& kind : *kinds) {
        if (rz::mbEqualsNoCase(kind, drawingKind)) return true;
    }
    return false;
}

bool CADNamingChecker0300::checkTargetKoushuNumRange(const std::string& workType) const {
    return CharDataChecker().CheckTypeHalfNum(workType);
}

std::string CADNamingChecker0300::getConditionKey() const {
    RorozXmlData* data = moldo::xmlDataOf(m_current);
    if (data == nullptr || getSchemaMasterOperator() == nullptr) return std::string();
    const std::string element = m_masters.elementName(marks::kDrawingKind, marks::kWorkType);
    if (element.empty()) return std::string();
    const std::string workType = data->getData(element);
    if (workType.empty() || !checkTargetKoushuNumRange(workType)) return std::string();
    return workType;
}

CADDefMasterOperator* CADNamingChecker0300::getCADDefMasterOperator() const { return m_masters.cadDefinitions(); }

SchemaMasterOperator* CADNamingChecker0300::getSchemaMasterOperator() const { return m_masters.schema(); }

}  // namespace mlit_doboku_sekkei_drawing_H16_06
