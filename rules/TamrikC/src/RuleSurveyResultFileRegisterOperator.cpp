#include "RuleSurveyResultFileRegisterOperator.h"
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>
#include <survey/SurveyValues.h>

#include <moldo/DraftlinkLibrary.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/MasterOperatorCache.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RuleStructure.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozVirtualFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <exception>
#include <vector>

namespace mlit_doboku_sekkei_survey_H20_05 {

using tamrik::message::kDomFailed;
using tamrik::message::kErrorPriority;
using tamrik::message::kInitFailed;
using tamrik::message::kNamesFailed;
using tamrik::message::kNotRegistered;
using tamrik::message::kOrgFailed;
using tamrik::message::kUnknownFileName;

namespace {

const char* const kNoDraftlink = "Draftlinkを読み込めないため、SXF図面の属性ファイルとラスタファイルは登録しません。";
const unsigned int kAttributeFileKind = 6998;
const unsigned int kRasterFileKind = 6999;

void notRegistered(const std::string& name) {
    MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, formatString(kNotRegistered, name.c_str()), kErrorPriority,
                           nullptr);
}

// The ministry's cadastral versions read no drawings' attribute and raster files.
bool exempt(IRule* rule) {
    return survey::isMinistryVersion(dynamic_cast<AbstractIRule*>(rule), survey::Versions::Eight);
}

}  // namespace

RuleSurveyResultFileRegisterOperator* setUpResultOperator(RuleSurveyResultFileRegisterOperator* op, TreeNode* node,
                                                          unsigned int kind, unsigned int orgKind,
                                                          const std::string& parentPath, unsigned int medium,
                                                          ControlXmlFile* controlFile, Xcs270XmlNode& element) {
    op->setSpecNode(node);
    op->setRorozID(kind);
    op->setOrgFileRorozID(orgKind);
    op->setMediaNum(medium);
    op->setControlXmlFile(controlFile);
    op->setXmlNode(element);
    op->setOrgFileParentPath(parentPath);
    return op;
}

RuleSurveyResultFileRegisterOperator::RuleSurveyResultFileRegisterOperator(TreeNode* node, IRule* rule, IMaster*)
    : FileRegisterOperator(node, rule, nullptr) {}

RuleSurveyResultFileRegisterOperator::~RuleSurveyResultFileRegisterOperator() = default;

void RuleSurveyResultFileRegisterOperator::setOrgFileRorozID(unsigned int kind) { m_orgFileRorozID = kind; }

void RuleSurveyResultFileRegisterOperator::setOrgFileParentPath(const std::string& path) { m_orgFileParentPath = path; }

TreeNode* RuleSurveyResultFileRegisterOperator::registFile(unsigned int kind, const std::string& path) {
    unsigned int parentKind = 0;
    unsigned int insertBefore = 0;
    IRoroz* object = createRegistIRoroz(kind, path, parentKind, insertBefore);
    if (object == nullptr) return nullptr;
    // the name is needed for the message once the object is gone
    const std::string name = object->getName();
    TreeNode* node = registFile_Hierarchy(object, parentKind);
    if (node != nullptr && doRelate(object, nullptr)) return node;
    notRegistered(name);
    return nullptr;
}

TreeNode* RuleSurveyResultFileRegisterOperator::getNode(unsigned int kind) {
    return tamrik::originalsFolderNode(m_specNode, kind, m_orgFileParentPath);
}

IRoroz* RuleSurveyResultFileRegisterOperator::getAcceptorIRoroz(IRoroz*, unsigned int kind) {
    return tamrik::recordOfResult(m_rule, m_specNode, kind, m_orgFileParentPath,
                                  [this](const std::string& folder) { return isOrgFileInClassFolder(folder); });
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
    if (!exempt(m_rule)) {
        m_hSxfLibrary.reset(new moldo::DraftlinkLibrary());
        // the originals and the checker are registered all the same; only the drawings' files are not
        if (!m_hSxfLibrary->loaded()) {
            CommonFunction::errorLogging(kNoDraftlink);
            m_hSxfLibrary.reset();
        }
    }
    const bool registered = registOrgFiles(m_xmlNode);
    m_hSxfLibrary.reset();
    if (!registered) {
        MoldoUtils::IM_Log(kOrgFailed, kErrorPriority, nullptr);
        return 0;
    }
    IRoroz* result = m_createNode == nullptr ? nullptr : m_createNode->getReference();
    if (result != nullptr) tamrik::appendCheckerItem(m_rule, result, parent, children);
    return static_cast<int>(children.size());
}

bool RuleSurveyResultFileRegisterOperator::registOrgFiles(Xcs270XmlNode& resultNode) {
    return tamrik::walkResultOriginals(m_rule, resultNode, kOrgFailed,
                                       [this](Xcs270XmlNode& first, const std::string& file, const std::string& end) {
                                           return registOrgFileNode(first, file, end);
                                       });
}

bool RuleSurveyResultFileRegisterOperator::registOrgFileNode(Xcs270XmlNode& node, const std::string& fileElement,
                                                             const std::string& endElement) {
    return tamrik::forEachOrgFileElement(node, fileElement, endElement,
                                         [this](Xcs270XmlNode& element, const std::string& name) {
                                             registOrgFile(element, name);
                                         });
}

bool RuleSurveyResultFileRegisterOperator::splitOrgFileParentPath(std::string& name, std::string& folder) {
    name = FileInfoGetter::getFileName(m_orgFileParentPath);
    const std::string parent = FileInfoGetter::getParentPath(m_orgFileParentPath);
    const size_t survey = parent.find("SURVEY");
    folder = survey == std::string::npos ? std::string() : parent.substr(survey);
    return true;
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
    const std::string path = survey::originalFilePath(*getWorkAreaManager(), m_mediaNum, m_orgFileParentPath, fileName);
    // a refused name is logged and names no file of the medium
    if (path.empty()) return true;
    RuleSurveyResultOrgFileRegisterOperator* op = createOrgFileRegisterOperator();
    op->setRorozID(m_orgFileRorozID);
    op->setMediaNum(m_mediaNum);
    op->setControlXmlFile(m_controlXmlFile);
    Xcs270XmlNode record = fileElement.getParentNode();
    op->setXmlNode(record);
    op->setPath(path);
    m_childItems->push_back(new FileRegisterItem(m_parentItem, op));
    return registSxfLinkFiles(m_childItems, path, m_specNode);
}

bool RuleSurveyResultFileRegisterOperator::registSxfLinkFiles(std::list<IImageReadItem*>* children, std::string path,
                                                              TreeNode* node) {
    try {
        IRule* surveyRule = survey::getSurveyIRule(m_rule);
        if (surveyRule == nullptr) return false;
        if (exempt(surveyRule)) return true;
        const std::string extension = FileInfoGetter::getExt(path);
        if (!rz::mbEqualsNoCase(extension, "P21") && !rz::mbEqualsNoCase(extension, "SFC")) return true;
        if (!FileInfoGetter::isExist(path)) return true;
        const moldo::DraftlinkLibrary::ChkSxfFunc chkSxf = m_hSxfLibrary ? m_hSxfLibrary->chkSxf() : nullptr;
        if (chkSxf == nullptr) return true;
        std::string version;
        std::string attributeFile;
        int32_t rasterCount = 0;
        std::vector<std::string> rasters;
        std::vector<bool> exists;
        std::vector<int> kinds;
        if (chkSxf(path, &version, &attributeFile, &rasterCount, &rasters, &exists, &kinds) != 0) return true;
        // a name from the drawing is used only where it stays on the medium read or its work copy
        WorkAreaManager& workArea = *getWorkAreaManager();
        const auto onMedium = [&workArea](const std::string& linked) {
            if (moldo::reader::isOwnedByReading(workArea, linked)) return true;
            moldo::reader::warnPathOutside(linked);
            return false;
        };
        if (!attributeFile.empty() && onMedium(attributeFile) && FileInfoGetter::isExist(attributeFile)) {
            registSafFile(children, attributeFile, node);
        }
        for (const std::string& raster : rasters) {
            if (onMedium(raster) && FileInfoGetter::isExist(raster)) registRasterFile(children, raster, node);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void RuleSurveyResultFileRegisterOperator::registSafFile(std::list<IImageReadItem*>*, std::string path, TreeNode*) {
    registLinkedFile(kAttributeFileKind, path);
}

void RuleSurveyResultFileRegisterOperator::registRasterFile(std::list<IImageReadItem*>*, std::string path, TreeNode*) {
    registLinkedFile(kRasterFileKind, path);
}

void RuleSurveyResultFileRegisterOperator::registLinkedFile(unsigned int kind, const std::string& path) {
    RuleSurveyResultOrgFileRegisterOperator* op = createOrgFileRegisterOperator();
    op->setSpecNode(m_specNode);
    op->setRorozID(kind);
    op->setMediaNum(m_mediaNum);
    op->setPath(path);
    m_childItems->push_back(new FileRegisterItem(m_parentItem, op));
}

bool RuleSurveyResultFileRegisterOperator::getOrgFileNames(std::list<std::string>& names, Xcs270XmlNode& node,
                                                           const std::string& fileElement,
                                                           const std::string& endElement) {
    return tamrik::forEachOrgFileElement(node, fileElement, endElement,
                                         [&names](Xcs270XmlNode&, const std::string& name) { names.push_back(name); });
}

bool RuleSurveyResultFileRegisterOperator::getOrgFileNameList(std::list<std::string>& names) {
    return tamrik::walkResultOriginals(m_rule, m_xmlNode, kNamesFailed,
                                       [this, &names](Xcs270XmlNode& first, const std::string& file, const std::string& end) {
                                           return getOrgFileNames(names, first, file, end);
                                       });
}

bool RuleSurveyResultFileRegisterOperator::isOrgFileInClassFolder(const std::string& folderValue) {
    if (folderValue.empty()) return false;
    std::list<std::string> names;
    return getOrgFileNameList(names) && tamrik::originalsInClassFolder(m_rule, folderValue, names);
}

// ---- original, attribute and raster files -------------------------------------------------------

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
        notRegistered(object->getName());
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

}  // namespace mlit_doboku_sekkei_survey_H20_05
