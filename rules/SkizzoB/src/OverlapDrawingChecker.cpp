#include <skizzob/OverlapDrawingChecker.h>
#include "DrawingMarks.h"

#include <rulepack/NumberText.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/MasterData.h>
#include <brume/MasterItem.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozXmlData.h>

#include <quenta/Xcs270XmlNode.h>

#include <win32/mbstring.h>

#include <algorithm>
#include <memory>
#include <vector>

namespace mlit_doboku_sekkei_drawing_H16_06 {

OverlapDrawingChecker::OverlapDrawingChecker(IRule* rule, CheckErrReporter* reporter)
    : OverlapChecker(rule, reporter), m_masters(rule) {}

OverlapDrawingChecker::~OverlapDrawingChecker() = default;

unsigned int OverlapDrawingChecker::getElementValue(RorozXmlData* data, const std::string& type,
                                                    const std::string& element, std::list<std::string>& values) const {
    if (type != "R" || data == nullptr || data->getType().rorozID != marks::kManagementKind ||
        !rz::mbEqualsNoCase(element, getTargetTagName(marks::kManagementKind, marks::kWorkType)))
        return OverlapChecker::getElementValue(data, type, element, values);
    ControlXmlFile* file = data->getControlFile();
    const Xcs270XmlNode record = file == nullptr ? Xcs270XmlNode() : file->getDataNode(data->getID());
    if (record.isNull()) return 0;
    const std::string parentName = getTargetTagName(marks::kManagementKind, marks::kCommonInformation);
    for (const Xcs270XmlNode& found : moldo::descendantsNamed(record, element)) {
        const Xcs270XmlNode parent = found.getParentNode();
        const Xcs270XmlNode text = found.getFirstChild();
        if (parent.isNull() || !rz::mbEqualsNoCase(parent.getValue(), parentName)) continue;
        if (text.isNull() || text.getNodeType() != Xcs270XmlNode::TEXT_NODE) continue;
        values.push_back(text.getValue());
    }
    return static_cast<unsigned int>(values.size());
}

bool OverlapDrawingChecker::check_RuleOriginal(std::string type, IRoroz* object, const std::string& value,
                                               const std::string&) const {
    if (type != "DRK") return true;
    if (value.empty()) return false;
    RorozXmlData* data = moldo::xmlDataOf(object);
    CADDefMasterOperator* definitions = m_masters.cadDefinitions();
    if (definitions == nullptr) return false;
    // the checker sees every drawing of a reading: the item's name is asked once
    if (!m_workTypeItemRead) {
        m_workTypeItemRead = true;
        m_workTypeItem = getTargetTagName(marks::kManagementKind, marks::kWorkType);
    }
    const std::string& item = m_workTypeItem;
    const std::string workType = data == nullptr || item.empty() ? std::string() : data->getData(item);
    const int number = rz::pack::leadingInt(workType);
    if (number >= marks::kFirstAddedWorkType || number < 0) return true;
    if (workType.empty()) {
        // an empty work type names no condition: every listed kind is one of it
        std::vector<MasterData> all;
        definitions->getData(all, CADDefMasterOperator::CAD_DRAWING_KIND, std::string());
        for (const MasterData& kind : all) {
            if (kind.getParam(CommonMasterOperator::DRT_DATA).toString() == value) return true;
        }
    } else {
        // the drawings of a work type come in runs
        if (!m_kinds || workType != m_kindsWorkType) {
            m_kinds = m_masters.drawingKinds(workType);
            m_kindsWorkType = workType;
        }
        if (std::find(m_kinds->begin(), m_kinds->end(), value) != m_kinds->end()) return true;
    }
    std::string message;
    if (!moldo::composeMessage(CheckErrMsgOperator::CDM_OVERLAP, "7", {}, message)) return false;
    m_pReporter->createReport_FileComposition(object, Evaluation::Error, message);
    return false;
}

SchemaMasterOperator* OverlapDrawingChecker::getSchemaMasterOperator() const { return m_masters.schema(); }

std::string OverlapDrawingChecker::getTargetTagName(unsigned int kind, unsigned int element) const {
    return getSchemaMasterOperator() == nullptr ? std::string() : m_masters.elementName(kind, element);
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
