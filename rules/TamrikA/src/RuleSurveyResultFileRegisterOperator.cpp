#include <tamrika/RuleSurveyResultFileRegisterOperator.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>
#include <survey/SurveyValues.h>

#include <moldo/FileRegisterItem.h>
#include <moldo/MasterOperatorCache.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RuleStructure.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>

namespace mlit_doboku_sekkei_survey_H15_03 {

using tamrik::message::kDomFailed;
using tamrik::message::kErrorPriority;
using tamrik::message::kInitFailed;
using tamrik::message::kNamesFailed;
using tamrik::message::kNotRegistered;
using tamrik::message::kOrgFailed;
using tamrik::message::kUnknownFileName;

namespace {


void notRegistered(IRoroz* object) {
    MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, formatString(kNotRegistered, object->getName().c_str()),
                           kErrorPriority, nullptr);
}

}  // namespace

RuleSurveyResultFileRegisterOperator* setUpResultOperator(RuleSurveyResultFileRegisterOperator* op, TreeNode* node,
                                                          unsigned int kind, unsigned int orgKind,
                                                          const std::string& parentPath, unsigned int medium,
                                                          ControlXmlFile* controlFile, Xcs270XmlNode& element) {
    op->setSpecNode(node);
    op->setRorozID(kind);
    op->setOrgRorozID(orgKind);
    op->setMediaNum(medium);
    op->setControlXmlFile(controlFile);
    op->setXmlNode(element);
    op->setOrgParentPath(parentPath);
    return op;
}

RuleSurveyResultFileRegisterOperator::RuleSurveyResultFileRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : FileRegisterOperator(node, rule, nullptr) {}

RuleSurveyResultFileRegisterOperator::~RuleSurveyResultFileRegisterOperator() = default;

void RuleSurveyResultFileRegisterOperator::setOrgRorozID(unsigned int kind) { m_orgRorozID = kind; }

void RuleSurveyResultFileRegisterOperator::setOrgParentPath(const std::string& path) { m_orgParentPath = path; }

TreeNode* RuleSurveyResultFileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    unsigned int parentKind = 0;
    unsigned int insertBefore = 0;
    IRoroz* object = createRegistIRoroz(kind, path, parentKind, insertBefore);
    if (object == nullptr) return nullptr;
    // the name is needed for the message once the object is gone
    const std::string name = object->getName();
    TreeNode* node = registFile_Hierarchy(object, parentKind);
    if (node != nullptr && doRelate(object, nullptr)) return node;
    MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, formatString(kNotRegistered, name.c_str()), kErrorPriority,
                           nullptr);
    return nullptr;
}

TreeNode* RuleSurveyResultFileRegisterOperator::getNode(unsigned int kind) {
    return tamrik::originalsFolderNode(m_specNode, kind, m_orgParentPath);
}

IRoroz* RuleSurveyResultFileRegisterOperator::getAcceptorIRoroz(IRoroz*, unsigned int kind) {
    return tamrik::recordOfResult(m_rule, m_specNode, kind, m_orgParentPath,
                                  [this](const std::string& folder) { return isMatchTopographicFolder(folder); });
}

bool RuleSurveyResultFileRegisterOperator::setVirtualName(RorozXmlData* data, RorozVirtualFile* file,
                                                          SchemaMasterOperator& schema) {
    const std::string name = data->getData(schema.getElementName(tamrik::kResultSection, 1089));
    if (name.empty()) return FileRegisterOperator::setVirtualName(data, file, schema);
    file->setVirtualName(name);
    return true;
}

int RuleSurveyResultFileRegisterOperator::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    m_parentItem = parent;
    m_childItems = &children;
    if (!registResultFileNode(m_xmlNode)) {
        MoldoUtils::IM_Log(kOrgFailed, kErrorPriority, nullptr);
        return 0;
    }
    IRoroz* result = m_createNode == nullptr ? nullptr : m_createNode->getReference();
    if (result != nullptr) tamrik::appendCheckerItem(m_rule, result, parent, children);
    return static_cast<int>(children.size());
}

bool RuleSurveyResultFileRegisterOperator::registResultFileNode(Xcs270XmlNode& node) {
    return tamrik::walkResultOriginals(m_rule, node, kOrgFailed,
                                       [this](Xcs270XmlNode& first, const std::string& file, const std::string& end) {
                                           return collectOrgFileNodes(first, file, end);
                                       });
}

bool RuleSurveyResultFileRegisterOperator::collectOrgFileNodes(Xcs270XmlNode& node, const std::string& fileElement,
                                                               const std::string& endElement) {
    return tamrik::forEachOrgFileElement(node, fileElement, endElement,
                                         [this](Xcs270XmlNode& element, const std::string& name) {
                                             registOrgFile(element, name);
                                         });
}

RuleSurveyResultOrgFileRegisterOperator* RuleSurveyResultFileRegisterOperator::createOrgFileRegisterOperator() {
    auto* op = new RuleSurveyResultOrgFileRegisterOperator(m_createNode, m_rule, nullptr);
    // the originals of one result ask the same masters: opened once for all of them
    if (!m_originalMasters) m_originalMasters = std::make_shared<moldo::MasterOperatorCache>();
    op->setMasterOperatorCache(m_originalMasters);
    return op;
}

bool RuleSurveyResultFileRegisterOperator::registOrgFile(Xcs270XmlNode& fileElement, const std::string& fileName) {
    if (m_childItems == nullptr) return false;
    if (!m_originalPlaces) {
        m_originalPlaces = std::make_unique<survey::OriginalPlaces>(*getWorkAreaManager(), m_mediaNum, m_orgParentPath);
    }
    // A refused name (one that climbs out of the medium, say) is logged and names no file of the
    // medium: its record still becomes an object of no file, so the checks judge the name and
    // find the file missing, as they do for any other delivered file.
    const std::string path = m_originalPlaces->pathOf(fileName);
    RuleSurveyResultOrgFileRegisterOperator* op = queueOrgFile(m_orgRorozID, path);
    op->setControlXmlFile(m_controlXmlFile);
    Xcs270XmlNode record = orgFileRecord(fileElement);
    op->setXmlNode(record);
    return path.empty() || registOrgFileFollowUp(path);
}

Xcs270XmlNode RuleSurveyResultFileRegisterOperator::orgFileRecord(Xcs270XmlNode& fileElement) { return fileElement; }

bool RuleSurveyResultFileRegisterOperator::registOrgFileFollowUp(const std::string&) { return true; }

RuleSurveyResultOrgFileRegisterOperator* RuleSurveyResultFileRegisterOperator::queueOrgFile(unsigned int kind,
                                                                                             const std::string& path) {
    RuleSurveyResultOrgFileRegisterOperator* op = createOrgFileRegisterOperator();
    op->setRorozID(kind);
    op->setMediaNum(m_mediaNum);
    op->setPath(path);
    m_childItems->push_back(new FileRegisterItem(m_parentItem, op));
    return op;
}

bool RuleSurveyResultFileRegisterOperator::getOrgFileNameAndFolder(std::string& fileName, std::string& folder) {
    fileName = FileInfoGetter::getFileName(m_orgParentPath);
    const std::string parent = FileInfoGetter::getParentPath(m_orgParentPath);
    const size_t survey = parent.find("SURVEY");
    folder = survey == std::string::npos ? std::string() : parent.substr(survey);
    return true;
}

bool RuleSurveyResultFileRegisterOperator::collectOrgFileNames(std::list<std::string>& names, Xcs270XmlNode& node,
                                                               const std::string& fileElement,
                                                               const std::string& endElement) {
    return tamrik::forEachOrgFileElement(node, fileElement, endElement,
                                         [&names](Xcs270XmlNode&, const std::string& name) { names.push_back(name); });
}

bool RuleSurveyResultFileRegisterOperator::getOrgFileNames(std::list<std::string>& names) {
    return tamrik::walkResultOriginals(m_rule, m_xmlNode, kNamesFailed,
                                       [this, &names](Xcs270XmlNode& first, const std::string& file, const std::string& end) {
                                           return collectOrgFileNames(names, first, file, end);
                                       });
}

bool RuleSurveyResultFileRegisterOperator::isMatchTopographicFolder(const std::string& folderPath) {
    if (folderPath.empty()) return false;
    std::list<std::string> names;
    return getOrgFileNames(names) && tamrik::originalsInClassFolder(m_rule, folderPath, names);
}

// ---- original files ------------------------------------------------------------------------------

RuleSurveyResultOrgFileRegisterOperator::RuleSurveyResultOrgFileRegisterOperator(TreeNode* node, IRule* rule,
                                                                                 IMaster* master)
    : RuleSurveyResultFileRegisterOperator(node, rule, master) {}

RuleSurveyResultOrgFileRegisterOperator::~RuleSurveyResultOrgFileRegisterOperator() = default;

TreeNode* RuleSurveyResultOrgFileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    unsigned int parentKind = 0;
    unsigned int insertBefore = 0;
    IRoroz* object = createRegistIRoroz(kind, path, parentKind, insertBefore);
    if (object == nullptr) return nullptr;
    TreeNode* node = registFile_Hierarchy(object, parentKind);
    if (node == nullptr) return nullptr;
    getObjectManager()->changeRoles(object, object->getType().roleType | ROLE_RELATE);
    if (!doRelate(object, nullptr)) {
        notRegistered(object);
        return nullptr;
    }
    if (path.empty()) object->setName(kUnknownFileName);
    return node;
}

IRoroz* RuleSurveyResultOrgFileRegisterOperator::getAcceptorIRoroz(IRoroz* object, unsigned int kind) {
    return FileRegisterOperator::getAcceptorIRoroz(object, kind);
}

TreeNode* RuleSurveyResultOrgFileRegisterOperator::getNode(unsigned int kind) {
    return FileRegisterOperator::getNode(kind);
}

}  // namespace mlit_doboku_sekkei_survey_H15_03
