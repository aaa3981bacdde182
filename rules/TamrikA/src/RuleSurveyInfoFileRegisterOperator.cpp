#include "RuleSurveyResultFileRegisterOperator.h"
#include <tamrika/SurveyInfoFileRegisterItem.h>
#include "SurveyRusultFolderRegister.h"
#include "SurveyMessages.h"

#include <survey/SurveyRule.h>

#include <moldo/MoldoUtils.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlNodeList.h>

#include <win32/mbstring.h>

#include <memory>
#include <vector>

namespace mlit_doboku_sekkei_survey_H15_03 {

using tamrik::message::kDomFailed;
using tamrik::message::kErrorPriority;
using tamrik::message::kInitFailed;
using tamrik::message::kNoKind;
using tamrik::message::kNotRegistered;
using tamrik::message::kResultDetail;

namespace {

const char* const kNoSurveyRule = "Survey.xmlのIRule取得に失敗しました。";
const char* const kUnknownSubdivision = "不明な細区分";

std::unique_ptr<SchemaMasterOperator> surveySchema(IRule* rule) {
    return moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(survey::getSurveyIRule(rule), MASTER_SCHEMA));
}

}  // namespace

RuleSurveyInfoFileRegisterOperator::RuleSurveyInfoFileRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : FileRegisterOperator(node, rule, nullptr) {}

RuleSurveyInfoFileRegisterOperator::~RuleSurveyInfoFileRegisterOperator() = default;

bool RuleSurveyInfoFileRegisterOperator::setIRule(IRule* rule) {
    m_rule = rule;
    if (m_specNode == nullptr) m_specNode = getHierarchyManager()->getRoot();
    if (m_master == nullptr) m_master = moldo::ruleMaster(rule, MASTER_STRUCT);
    if (m_rorozID != 0) return true;
    std::unique_ptr<StructMasterOperator> structure = moldo::openMasterOperator<StructMasterOperator>(m_master);
    if (!structure) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    m_rorozID = tamrik::kindOfSection(*structure, tamrik::kSurveyInfoKind);
    return true;
}

void RuleSurveyInfoFileRegisterOperator::setDependXmlNode(Xcs270XmlNode& node) { m_dependXmlNode = node; }

void RuleSurveyInfoFileRegisterOperator::setListOrgParentPath(const std::string& path) {
    m_listOrgParentPath.push_back(path);
}

bool RuleSurveyInfoFileRegisterOperator::isRegistSurveyInfoFile(unsigned int kind) {
    if (m_mediaNum == 1) return false;
    HierarchyManager* hierarchy = getHierarchyManager();
    TreeNode* node = RegistTreeIndex::firstOfKind(*hierarchy, hierarchy->getRoot(), kind, true);
    return node != nullptr && node->getFirstChild() != nullptr;
}

TreeNode* RuleSurveyInfoFileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    if (isRegistSurveyInfoFile(kind)) return nullptr;
    IRule* surveyRule = survey::getSurveyIRule(m_rule);
    if (surveyRule == nullptr) {
        MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, kNoSurveyRule, kErrorPriority, nullptr);
        return nullptr;
    }
    unsigned int parentKind = 0;
    unsigned int insertBefore = 0;
    IRoroz* object = createRegistIRoroz(kind, path, parentKind, insertBefore);
    if (object == nullptr) return nullptr;
    TreeNode* node = placeRegistered(object, kind, parentKind, insertBefore);
    if (node == nullptr) return nullptr;
    if (!doRelate(object, moldo::ruleMaster(surveyRule, MASTER_STRUCT))) {
        MoldoUtils::IM_Log(formatString(kNotRegistered, object->getName().c_str()), kErrorPriority, nullptr);
        // a record that cannot be related leaves the tree again
        getHierarchyManager()->remove(node);
        getObjectManager()->remove(object);
        return nullptr;
    }
    // the record's folders go below it
    m_createNode = node;
    SurveyRusultFolderRegister folders(m_specNode, m_rule, m_master, this);
    if (!folders.registResultFolders()) return nullptr;
    return node;
}

IRoroz* RuleSurveyInfoFileRegisterOperator::getAcceptorIRoroz(IRoroz* object, unsigned int kind) {
    if (kind == 0) return nullptr;
    if (kind == tamrik::kAreaKind) return getAcceptorKuikiIRoroz(object, kind);
    return getLastRegByID(kind);
}

IRoroz* RuleSurveyInfoFileRegisterOperator::getAcceptorKuikiIRoroz(IRoroz*, unsigned int kind) {
    std::unique_ptr<SchemaMasterOperator> schema = surveySchema(m_rule);
    if (!schema) return nullptr;
    std::string area;
    try {
        area = tamrik::childElementText(m_xmlNode, schema->getElementName(tamrik::kSurveyInfoKind, 1076));
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kDomFailed);
    }
    return tamrik::firstWithValue(m_specNode, kind, schema->getElementName(tamrik::kAreaKind, 1071), area);
}

bool RuleSurveyInfoFileRegisterOperator::setShemaMaster(RorozXmlData* data) {
    auto* surveyRule = dynamic_cast<AbstractIRule*>(survey::getSurveyIRule(m_rule));
    if (surveyRule == nullptr || data == nullptr) return true;
    if (auto* schema = dynamic_cast<SchemaMaster*>(surveyRule->getMaster(MASTER_SCHEMA))) {
        data->setSchemaMaster(schema, surveyRule->getSpecKeyType());
    }
    return true;
}

bool RuleSurveyInfoFileRegisterOperator::setVirtualName(RorozXmlData* data, RorozVirtualFile* file,
                                                        SchemaMasterOperator& schema) {
    const std::string name = data->getData(schema.getElementName(tamrik::kSurveyInfoKind, 1073));
    file->setVirtualName(name.empty() ? std::string(kUnknownSubdivision) : name);
    return true;
}

int RuleSurveyInfoFileRegisterOperator::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    m_parentItem = parent;
    m_childItems = &children;
    registFileNode();
    IRoroz* record = m_createNode == nullptr ? nullptr : m_createNode->getReference();
    if (record != nullptr) tamrik::appendCheckerItem(survey::getSurveyIRule(m_rule), record, parent, children);
    return static_cast<int>(children.size());
}

bool RuleSurveyInfoFileRegisterOperator::registFileNode() {
    if (m_dependXmlNode.isNull() || m_listOrgParentPath.empty()) return true;
    if (!m_resultPlaces) m_resultPlaces = std::make_shared<ResultRecordPlaces>();
    std::lock_guard<std::mutex> lock(m_resultPlaces->guard);
    if (!m_resultPlaces->found) {
        m_resultPlaces->found = true;
        const std::string resultInfo = survey::getSurveyLabel(m_rule, survey::LABEL_RESULT_INFO);
        // the result records of the document, the node itself first, found by the parser's own walk
        std::vector<Xcs270XmlNode> elements;
        if (m_dependXmlNode.getValue() == resultInfo) elements.push_back(m_dependXmlNode);
        const Xcs270XmlNodeList below = m_dependXmlNode.getElementsByTagName(resultInfo);
        // a live list counts its elements again at every length asked for
        const int count = below.getLength();
        for (int i = 0; i < count; ++i) elements.push_back(below.item(i));
        for (Xcs270XmlNode& element : elements) {
            if (element.getFirstChild().isNull()) continue;
            ResultRecordPlaces::Record record;
            record.path = getOrgFileParentPath(element, record.folder, record.subName);
            if (record.path.empty()) continue;
            record.element = element;
            m_resultPlaces->records.push_back(std::move(record));
        }
    }
    for (ResultRecordPlaces::Record& record : m_resultPlaces->records) {
        for (const std::string& registered : m_listOrgParentPath) {
            if (!rz::mbEqualsNoCase(registered, record.path)) continue;
            registDependFile(record.element, getSurvDependFileRorozID(record.folder, record.subName, ROLE_VIRTUALFILE),
                             getSurvDependFileRorozID(record.folder, record.subName, ROLE_REALFILE), record.path);
            break;
        }
    }
    return true;
}

void RuleSurveyInfoFileRegisterOperator::setResultRecordPlaces(std::shared_ptr<ResultRecordPlaces> places) {
    m_resultPlaces = std::move(places);
}

const std::string RuleSurveyInfoFileRegisterOperator::getOrgFileParentPath(Xcs270XmlNode& element, std::string& folder,
                                                                           std::string& subName) {
    // opened once for the records of this survey information record
    if (!m_surveySchema) m_surveySchema = surveySchema(m_rule);
    SchemaMasterOperator* schema = m_surveySchema.get();
    if (schema == nullptr) return std::string();
    tamrik::ResultPlace place;
    tamrik::resultPlaceOf(*schema, element, *getWorkAreaManager(), m_mediaNum, place);
    folder = place.level1;
    subName = place.level2;
    return place.path;
}

unsigned int RuleSurveyInfoFileRegisterOperator::getSurvDependFileRorozID(const std::string& folder,
                                                                          const std::string& subName,
                                                                          unsigned int roleBit) {
    if (!m_structure) m_structure = moldo::openMasterOperator<StructMasterOperator>(m_master);
    return m_structure ? tamrik::survDependFileRorozID(*m_structure, folder, subName, roleBit) : 0;
}

bool RuleSurveyInfoFileRegisterOperator::registDependFile(Xcs270XmlNode& element, unsigned int kind,
                                                          unsigned int orgKind, const std::string& parentPath) {
    if (kind == 0 || orgKind == 0) {
        CommonFunction::errorLogging(formatString(kNoKind, kResultDetail));
        return false;
    }
    if (m_childItems == nullptr) return false;
    RuleSurveyResultFileRegisterOperator* op = createSurveyResultFileRegisterOperator();
    op->setSpecNode(m_specNode);
    op->setRorozID(kind);
    op->setOrgRorozID(orgKind);
    op->setMediaNum(m_mediaNum);
    op->setControlXmlFile(m_controlXmlFile);
    op->setXmlNode(element);
    op->setOrgParentPath(parentPath);
    m_childItems->push_back(new SurveyInfoFileRegisterItem(m_parentItem, op));
    return true;
}

RuleSurveyResultFileRegisterOperator* RuleSurveyInfoFileRegisterOperator::createSurveyResultFileRegisterOperator() {
    return new RuleSurveyResultFileRegisterOperator(nullptr, m_rule, nullptr);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
