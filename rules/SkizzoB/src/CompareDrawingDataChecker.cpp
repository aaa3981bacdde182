#include <skizzob/CompareDrawingDataChecker.h>
#include "CommonInformation.h"
#include "DrawingMarks.h"

#include <rulepack/NumberText.h>

#include <moldo/CharDataChecker.h>
#include <moldo/CheckMessage.h>
#include <moldo/CheckerSupport.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CheckerParam.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>

#include <win32/mbstring.h>

#include <algorithm>

namespace mlit_doboku_sekkei_drawing_H16_06 {

namespace {

// texts rather than literals: every record compares its rows' items with them
struct Rule {
    std::string itemA;
    std::string itemB;
};
// By index: the added work types, a drawing's work type, a drawing's sub-folder.
const Rule kRules[] = {
    {"追加対象工種-数値", "対象工種-数値"},
    {"対象工種-数値", "対象工種-数値"},
    {"格納サブフォルダ", "追加サブフォルダ名称"},
};
const int kAddedWorkTypes = 0;
const int kDrawingWorkType = 1;
const int kDrawingSubFolder = 2;

bool contains(const std::list<std::string>& values, const std::string& value) {
    return std::find(values.begin(), values.end(), value) != values.end();
}

}  // namespace

CompareDrawingDataChecker::CompareDrawingDataChecker(IRule* rule, CheckErrReporter* reporter)
    : CompareDataChecker(rule, reporter), m_masters(rule) {}

CompareDrawingDataChecker::~CompareDrawingDataChecker() = default;

bool CompareDrawingDataChecker::isRuleCheck(const std::string& itemA, const std::string& itemB, int& index) const {
    for (int i = 0; i < static_cast<int>(sizeof kRules / sizeof kRules[0]); ++i) {
        if (rz::mbEqualsNoCase(itemA, kRules[i].itemA) && rz::mbEqualsNoCase(itemB, kRules[i].itemB)) {
            index = i;
            return true;
        }
    }
    index = -1;
    return false;
}

bool CompareDrawingDataChecker::checkCompareDataCheck(IRoroz* object, const std::string& itemA,
                                                      const std::string& itemB, const std::string& method) const {
    int index = -1;
    if (!rz::mbEqualsNoCase(method, "ER") || !isRuleCheck(itemA, itemB, index))
        return CompareDataChecker::checkCompareDataCheck(object, itemA, itemB, method);
    if (index != kAddedWorkTypes) return false;
    std::list<std::string> missing, extra;
    if (checkCompareData_ConditonRange(object, itemA, itemB, missing, extra)) return true;
    const auto report = [&](const char* number, const std::string& item, const std::list<std::string>& values) {
        if (values.empty()) return;
        const CheckMessage::Text text = CheckMessage::find(CheckErrMsgOperator::CDM_COMPARE, number);
        if (!text.masterReadable()) return;
        for (const std::string& value : values) m_pReporter->createReport_XMLContents(object, Evaluation::Error, item, value, text.text);
    };
    report("11", itemB, missing);
    report("14", itemA, extra);
    return false;
}

bool CompareDrawingDataChecker::checkCompareData_ConditonRange(IRoroz* object, const std::string& itemA,
                                                               const std::string& itemB, std::list<std::string>& missing,
                                                               std::list<std::string>& extra) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    std::string upper, lower;
    for (CheckerItems* row : moldo::rowsOf(m_pParam)) {
        if (!isCheckTarget(moldo::rorozIDOf(object), moldo::targetsOf(*row))) continue;
        if (!rz::mbEqualsNoCase(row->getValue("チェック対象項目名"), itemA) ||
            !rz::mbEqualsNoCase(row->getValue("比較対象項目名"), itemB))
            continue;
        upper = row->getValue("数値上限");
        lower = row->getValue("数値下限");
        break;
    }
    if (upper.empty() || lower.empty()) return false;
    const unsigned int top = static_cast<unsigned int>(rz::pack::leadingInt(upper));
    const unsigned int bottom = static_cast<unsigned int>(rz::pack::leadingInt(lower));
    ControlXmlFile* file = data->getControlFile();
    XmlDOMDocument* document = file == nullptr ? nullptr : file->getDomData();
    if (document == nullptr) return false;
    const Xcs270XmlNode root = document->getDocument().getDocumentElement();
    m_rootFile = file;
    m_rootNode = root.domNode();
    std::list<std::string> declared;
    if (!getCommonInfoTargetKoushuList(root, declared)) return false;
    getTargetKoushu(declared, top, bottom);
    std::list<std::string> used;
    data->getData(itemA, used);
    getTargetKoushu(used, top, bottom);
    for (const std::string& value : declared) {
        if (!contains(used, value)) missing.push_back(value);
    }
    if (missing.empty()) {
        for (const std::string& value : used) {
            if (!contains(declared, value)) extra.push_back(value);
        }
    }
    return missing.empty() && extra.empty();
}

bool CompareDrawingDataChecker::getTargetKoushu(std::list<std::string>& values, unsigned int upper,
                                                unsigned int lower) const {
    const CharDataChecker characters;
    values.remove_if([&](const std::string& value) {
        if (!characters.CheckTypeHalfNum(value)) return true;
        const unsigned int number = static_cast<unsigned int>(rz::pack::leadingInt(value));
        return number < lower || number > upper;
    });
    return true;
}

bool CompareDrawingDataChecker::isExistAinB(IRoroz* object, const std::string& itemA, const std::string& itemB) const {
    int index = -1;
    if (!isRuleCheck(itemA, itemB, index)) return CompareDataChecker::isExistAinB(object, itemA, itemB);
    std::list<std::string> values;
    bool passed = true;
    if (index == kDrawingWorkType) passed = checkKoushuNum(object, itemA, itemB, values);
    if (index == kDrawingSubFolder) passed = checkSubFolderName(object, itemA, itemB, values);
    if (!passed && !values.empty()) createCompareErrMsg_isExistAinB(object, itemA, itemB, values);
    // the rules report for themselves: nothing more for the engine to say
    return true;
}

bool CompareDrawingDataChecker::checkKoushuNum(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                               std::list<std::string>& values) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    const std::string value = data->getData(itemA);
    Xcs270XmlNode root;
    if (!managementRoot(root)) return false;
    std::list<std::string> declared;
    getCommonInfoTargetKoushuListEx(root, itemB, declared);
    if (contains(declared, value)) return true;
    values.push_back(value);
    return false;
}

bool CompareDrawingDataChecker::checkSubFolderName(IRoroz* object, const std::string& itemA, const std::string& itemB,
                                                   std::list<std::string>& values) const {
    RorozXmlData* data = moldo::xmlDataOf(object);
    if (data == nullptr) return false;
    const std::string value = data->getData(itemA);
    if (value.empty()) return true;
    Xcs270XmlNode root;
    if (!managementRoot(root)) return false;
    if (const CommonInformation* common = commonInformation(root)) {
        if (common->hasFirstText(itemB, value)) return true;
    }
    values.push_back(value);
    return false;
}

void CompareDrawingDataChecker::createCompareErrMsg_isExistAinB(IRoroz* object, const std::string& itemA,
                                                                const std::string& itemB,
                                                                const std::list<std::string>& values) const {
    const CheckMessage::Text text = CheckMessage::find(CheckErrMsgOperator::CDM_COMPARE, "6");
    const std::string message = text.masterReadable() ? CheckMessage::format(text.text, {itemB}) : std::string();
    for (const std::string& value : values) m_pReporter->createReport_XMLContents(object, Evaluation::Error, itemA, value, message);
}

bool CompareDrawingDataChecker::getCommonInfoTargetKoushuList(const Xcs270XmlNode& node,
                                                              std::list<std::string>& values) const {
    const CommonInformation* common = commonInformation(node);
    if (common == nullptr) return false;
    common->leadingTexts(getTargetTagName(marks::kManagementKind, marks::kWorkType), false, values);
    return true;
}

bool CompareDrawingDataChecker::getCommonInfoTargetKoushuListEx(const Xcs270XmlNode& node, const std::string& name,
                                                                std::list<std::string>& values) const {
    if (const CommonInformation* common = commonInformation(node)) common->leadingTexts(name, true, values);
    return true;
}

const CommonInformation* CompareDrawingDataChecker::commonInformation(const Xcs270XmlNode& node) const {
    if (m_commonRead && m_commonNode == node.domNode()) return m_common.get();
    m_commonRead = true;
    m_commonNode = node.domNode();
    const auto drawing = [this] { return getTargetTagName(marks::kDrawingKind, marks::kDrawingRecord); };
    if (m_rootFile != nullptr && !node.isNull() && node.domNode() == m_rootNode) {
        m_common = CommonInformation::ofFile(m_pRule, *m_rootFile, node, drawing);
    } else {
        m_common = CommonInformation::walk(node, drawing());
    }
    return m_common.get();
}

bool CompareDrawingDataChecker::managementRoot(Xcs270XmlNode& root) const {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (!m_managementLooked) {
        m_managementLooked = true;
        RorozIDFilter filter(marks::kManagementKind, true);
        NodeIterator walk(hierarchy.getRoot(), true, &filter);
        TreeNode* found = hierarchy.getRoot() == nullptr ? nullptr : walk.getNext();
        m_management = found == nullptr ? nullptr : found->getReference();
    }
    RorozXmlData* data = moldo::xmlDataOf(m_management);
    ControlXmlFile* file = data == nullptr ? nullptr : data->getControlFile();
    XmlDOMDocument* document = file == nullptr ? nullptr : file->getDomData();
    if (document == nullptr) return false;
    root = document->getDocument().getDocumentElement();
    m_rootFile = file;
    m_rootNode = root.domNode();
    return !root.isNull();
}

SchemaMasterOperator* CompareDrawingDataChecker::getSchemaMasterOperator() const { return m_masters.schema(); }

std::string CompareDrawingDataChecker::getTargetTagName(unsigned int section, unsigned int element) const {
    return getSchemaMasterOperator() == nullptr ? std::string() : m_masters.elementName(section, element);
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
