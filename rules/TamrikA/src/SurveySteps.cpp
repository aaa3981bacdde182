#include <tamrika/SurveySteps.h>
#include <tamrika/SurveyMessages.h>

#include <survey/SurveyRule.h>
#include <survey/SurveyValues.h>

#include <moldo/CharDataChecker.h>
#include <moldo/LeafItem.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>
#include <moldo/RuleCheckerImpl.h>

#include <axiomet/IRuleChecker.h>
#include <brume/IRule.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <moldo/MoldoUtils.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <stdexcept>
#include <vector>

namespace tamrik {

using tamrik::message::kDomFailed;
using tamrik::message::kInitFailed;
using tamrik::message::kErrorPriority;
using tamrik::message::kRegisterFailed;
using tamrik::message::kUnknownFileName;

namespace {

const char* const kFolderFailed = "%sの登録に失敗しました。";
const char* const kRolesFailed = "IRorozに対するRoleの登録に失敗しました。";
const char* const kTopographicData = "SURVEY/CHIKEI/DATA";
const short kElementNode = 1;

unsigned int decimal(const std::string& text) { return static_cast<unsigned int>(std::atoi(text.c_str())); }

unsigned int number(const MasterData& record, const char* key) { return decimal(record.getParam(key).toString()); }

std::string text(const MasterData& record, const char* key) { return record.getParam(key).toString(); }

std::string firstChildText(const Xcs270XmlNode& element) {
    const Xcs270XmlNode child = element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

HierarchyManager& hierarchy() { return brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY); }

void imageReadLog(const std::string& message) {
    MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, message, kErrorPriority, nullptr);
}

// The sibling chain from `node` on, each with its descendants, until an element named `end`.
void walkOrgFiles(Xcs270XmlNode node, const std::string& fileElement, const std::string& end,
                  const std::function<void(Xcs270XmlNode&, const std::string&)>& visit) {
    // siblings in a loop, children by recursion: the depth is the document's, not its length
    for (bool first = true; !node.isNull(); first = false) {
        if (!first && node.getValue() == end) return;
        if (node.getNodeType() == kElementNode && node.getValue() == fileElement) {
            const Xcs270XmlNode child = node.getFirstChild();
            visit(node, child.isNull() ? std::string(kUnknownFileName) : child.getValue());
        }
        const Xcs270XmlNode child = node.getFirstChild();
        if (!child.isNull()) walkOrgFiles(child, fileElement, end, visit);
        node = node.getNextSibling();
    }
}

}  // namespace

ItemChildrenSource::~ItemChildrenSource() = default;
ResultFolderSite::~ResultFolderSite() = default;

// ---- management files ---------------------------------------------------------------------------

void forEachSectionElement(XmlDOMDocument* document, const std::function<unsigned int(const std::string&)>& sectionOf,
                           const std::function<void(unsigned int, Xcs270XmlNode&)>& visit) {
    forEachSectionElementWhile(document, sectionOf, [&visit](unsigned int section, Xcs270XmlNode& element) {
        visit(section, element);
        return true;
    });
}

bool forEachSectionElementWhile(XmlDOMDocument* document, const std::function<unsigned int(const std::string&)>& sectionOf,
                                const std::function<bool(unsigned int, Xcs270XmlNode&)>& visit) {
    if (document == nullptr) return true;
    Xcs270XmlNodeIterator walk(document->getDocument().getDocumentElement(), nullptr,
                               Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        const unsigned int section = sectionOf(element.getValue());
        if (section != 0 && !visit(section, element)) return false;
    }
    return true;
}

std::string childElementText(const Xcs270XmlNode& parent, const std::string& name) {
    for (Xcs270XmlNode child = parent.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() != kElementNode || child.getValue() != name) continue;
        if (!child.getFirstChild().isNull()) return firstChildText(child);
    }
    return std::string();
}

std::string seikaKeyFromPath(const std::string& path) {
    const size_t first = path.find('/');
    if (first == std::string::npos) return std::string();
    const std::string rest = path.substr(first + 1);
    const size_t next = rest.find('/');
    return next == std::string::npos ? rest : rest.substr(0, next);
}

// ---- the structure master ----------------------------------------------------------------------

unsigned int kindOfSection(StructMasterOperator& structure, unsigned int section) {
    for (unsigned int i = 1; i <= structure.getCount(); ++i) {
        const MasterData record = structure.indexOf(i);
        if (number(record, StructMasterOperator::DRT_SCHEMASECTIONID) == section) {
            return number(record, StructMasterOperator::DRT_DENNOID);
        }
    }
    return 0;
}

unsigned int survDependFileRorozID(StructMasterOperator& structure, const std::string& folder,
                                   const std::string& subName, unsigned int roleBit) {
    std::string pattern;
    if (!subName.empty()) {
        const size_t underscore = rz::mbFind(subName, '_');
        pattern = (underscore == std::string::npos ? subName : subName.substr(0, underscore)) + "_?";
    }
    bool folderSeen = false;
    bool patternSeen = subName.empty();
    for (unsigned int i = 1; i <= structure.getCount(); ++i) {
        const MasterData record = structure.indexOf(i);
        const std::string name = text(record, StructMasterOperator::DRT_NAME);
        if (folderSeen && patternSeen && (number(record, StructMasterOperator::DRT_ROLETYPE) & roleBit) != 0) {
            return number(record, StructMasterOperator::DRT_DENNOID);
        }
        if (!subName.empty() && folderSeen && rz::mbEqualsNoCase(name, pattern)) patternSeen = true;
        if (rz::mbEqualsNoCase(name, folder)) folderSeen = true;
    }
    return 0;
}

// ---- numbered result folders --------------------------------------------------------------------

std::string splitFolderPath(const std::string& path, std::string& last, std::string& parent) {
    const size_t slash = path.rfind('/');
    last = slash == std::string::npos ? path : path.substr(slash + 1);
    const size_t underscore = rz::mbReverseFind(last, '_');
    if (underscore == std::string::npos) {
        parent = last;
        last.clear();
        return std::string();
    }
    const std::string above = slash == std::string::npos ? std::string() : path.substr(0, slash);
    const size_t upper = above.rfind('/');
    parent = upper == std::string::npos ? above : above.substr(upper + 1);
    return last.substr(0, underscore) + "_?";
}

bool numberedSuffixRegisters(const std::string& lastName) {
    const size_t underscore = rz::mbFind(lastName, '_');
    if (underscore == std::string::npos) return true;
    const std::string suffix = lastName.substr(underscore + 1);
    return CharDataChecker().CheckTypeHalfNumCharBig(suffix) && !suffix.empty() && suffix[0] != '0';
}

bool registResultFolderPath(ResultFolderSite& site, const std::string& folderPath, const std::string& workDisk) {
    const std::string fullPath = rz::join(workDisk, folderPath);
    std::string last;
    std::string parent;
    const std::string pattern = splitFolderPath(folderPath, last, parent);
    if (!last.empty() && !numberedSuffixRegisters(last)) return true;
    if (pattern.empty()) return true;
    StructMasterOperator* structure = site.folderStructure();
    if (structure == nullptr) return false;
    MasterData found;
    bool known = false;
    bool parentSeen = false;
    for (unsigned int i = 1; i <= structure->getCount() && !known; ++i) {
        const MasterData record = structure->indexOf(i);
        const std::string name = text(record, StructMasterOperator::DRT_NAME);
        if (parentSeen && rz::mbEqualsNoCase(name, pattern)) {
            found = record;
            known = true;
        } else if (rz::mbEqualsNoCase(name, parent)) {
            parentSeen = true;
        }
    }
    const unsigned int kind = known ? number(found, StructMasterOperator::DRT_DENNOID) : 0;
    if (kind == 0) {
        imageReadLog(formatString(kRegisterFailed, pattern.c_str()));
        return true;
    }
    const unsigned int roles = number(found, StructMasterOperator::DRT_ROLETYPE);
    if ((roles & ROLE_FOLDER) == 0) return true;
    unsigned int place =
        decimal(found.getParamAttribute(StructMasterOperator::DRT_DENNOID, StructMasterOperator::DRT_INSERTBEFORE).toString());
    if (place == 0) place = number(found, StructMasterOperator::DRT_PARENTID);
    auto& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    IRoroz* folder = objects.create(ROROZ_TYPE{brume::activeProductID(), kind, roles}, 0);
    if (folder == nullptr || site.hangFolder(folder, place) == nullptr) return false;
    site.keepResultFolder(fullPath);
    if (!site.fillFolderRoles(folder)) {
        imageReadLog(kRolesFailed);
        return false;
    }
    folder->setName(last);
    return site.relateFolder(folder);
}

bool forEachRecordFolder(IRule* rule, const Xcs270XmlNode& record,
                         const std::function<bool(const std::string&)>& regist) {
    std::unique_ptr<SchemaMasterOperator> schema =
        moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(survey::getSurveyIRule(rule), MASTER_SCHEMA));
    if (!schema) {
        CommonFunction::errorLogging(kInitFailed);
        return false;
    }
    const std::string recordPath = schema->getElementName(kSurveyInfoKind, 1074);
    const std::string resultPath = schema->getElementName(kSurveyInfoKind, 1075);
    try {
        for (Xcs270XmlNode child = record.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != kElementNode || child.getFirstChild().isNull()) continue;
            const std::string name = child.getValue();
            if (name != recordPath && name != resultPath) continue;
            if (regist(child.getFirstChild().getValue())) continue;
            const std::string what = survey::getSurveyLabel(rule, survey::LABEL_RECORD) + "または" +
                                     survey::getSurveyLabel(rule, survey::LABEL_RESULT);
            CommonFunction::errorLogging(formatString(kFolderFailed, what.c_str()));
            return false;
        }
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kDomFailed);
        return false;
    }
    return true;
}

bool registRecordFolder(ResultFolderSite& site, WorkAreaManager& workArea, unsigned int medium,
                        const std::string& folderValue, std::string& fullPath) {
    std::string relative;
    // a refused path names no folder of the medium: nothing to register
    if (!survey::acceptFolderPath(folderValue, relative)) return true;
    std::string workDisk;
    try {
        workDisk = workArea.getWorkDiskPath(medium);
    } catch (const GarnoxException&) {
        return false;
    }
    fullPath = rz::join(workDisk, relative);
    return registResultFolderPath(site, relative, workDisk);
}

TreeNode* hangBelowRecord(TreeNode* record, IRoroz* folder, unsigned int kind, bool& placed) {
    IRoroz* recorded = record == nullptr ? nullptr : record->getReference();
    placed = recorded != nullptr && recorded->getType().rorozID == kind;
    if (!placed) return nullptr;
    TreeNode* node = hierarchy().appendChild(folder, record);
    if (node == nullptr) brume::activeManager<ObjectManager>(MANAGER_OBJECT).remove(folder);
    return node;
}

// ---- result records -----------------------------------------------------------------------------

bool resultPlaceOf(SchemaMasterOperator& schema, const Xcs270XmlNode& element, WorkAreaManager& workArea,
                   unsigned int medium, ResultPlace& place) {
    place = ResultPlace();
    const std::string block = schema.getElementName(kResultSection, 1104);
    const std::string level0 = schema.getElementName(kResultSection, 1086);
    const std::string level1 = schema.getElementName(kResultSection, 1087);
    const std::string level2 = schema.getElementName(kResultSection, 1088);
    if (block.empty()) return false;
    try {
        Xcs270XmlNode at = element;
        while (!at.isNull() && !(at.getNodeType() == kElementNode && at.getValue() == block)) at = at.getParentNode();
        if (at.isNull()) return false;
        for (Xcs270XmlNode child = at.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != kElementNode || child.getFirstChild().isNull()) continue;
            const std::string name = child.getValue();
            if (name == level0) place.level0 = firstChildText(child);
            if (name == level1) place.level1 = firstChildText(child);
            if (name == level2) place.level2 = firstChildText(child);
        }
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kDomFailed);
        place = ResultPlace();
        return false;
    }
    place.path = survey::surveyFolderOf(workArea, medium, place.level0, place.level1, place.level2);
    return !place.path.empty();
}

bool forEachOrgFileElement(const Xcs270XmlNode& start, const std::string& fileElement, const std::string& endElement,
                           const std::function<void(Xcs270XmlNode&, const std::string&)>& visit) {
    try {
        walkOrgFiles(start, fileElement, endElement, visit);
    } catch (const std::exception&) {
        CommonFunction::errorLogging(kDomFailed);
        return false;
    }
    return true;
}

// ---- acceptors ----------------------------------------------------------------------------------

std::vector<TreeNode*> mainNodesOfKind(TreeNode* root, unsigned int kind) {
    return RegistTreeIndex::nodesOfKind(hierarchy(), root, kind, true);
}

IRoroz* firstWithValue(TreeNode* root, unsigned int kind, const std::string& element, const std::string& value) {
    for (TreeNode* node : mainNodesOfKind(root, kind)) {
        IRoroz* object = node->getReference();
        auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (data != nullptr && rz::mbEqualsNoCase(data->getData(element), value)) return object;
    }
    return nullptr;
}

IRoroz* resultAcceptor(TreeNode* root, unsigned int kind, const std::string& recordElement,
                       const std::string& resultElement, const std::string& resultFolder,
                       const std::function<bool(const std::string&)>& topographic) {
    const std::string folder = rz::upperPath(rz::normaliseSeparators(resultFolder));
    for (TreeNode* node : mainNodesOfKind(root, kind)) {
        IRoroz* object = node->getReference();
        auto* data = getRole<RorozXmlData>(object, ROLE_XMLDATA);
        if (data == nullptr) continue;
        const std::string record = rz::normaliseSeparators(data->getData(recordElement));
        const std::string result = rz::normaliseSeparators(data->getData(resultElement));
        if (!record.empty() && folder.find(rz::upperPath(record)) != std::string::npos) return object;
        if (result.empty() || folder.find(rz::upperPath(result)) == std::string::npos) continue;
        if (!rz::mbEqualsNoCase(result, kTopographicData) || topographic(record)) return object;
    }
    return nullptr;
}

bool isInNumberedClassFolder(SurveyClassMasterOperator& classes, const std::string& folderPath,
                             const std::string& firstFileName) {
    if (folderPath.empty() || firstFileName.size() < 3 || !CharDataChecker().check83Format(firstFileName)) {
        return false;
    }
    const std::string path = "/" + rz::normaliseSeparators(folderPath);
    std::string name = rz::fileName(path);
    if (rz::mbFind(name, '_') == std::string::npos || name.empty()) return false;
    // the last character, one or two bytes
    size_t lastStart = 0;
    for (size_t at = 0; at < name.size(); at += rz::mbCharLen(name, at)) lastStart = at;
    const std::string lastCharacter = name.substr(lastStart);
    name = name.substr(0, lastStart) + "?";
    const std::string pattern = rz::join(rz::parentPath(path), name);
    for (unsigned int i = 1; i <= classes.getCount(); ++i) {
        const MasterData record = classes.indexOf(i);
        if (!rz::mbEqualsNoCase(text(record, SurveyClassMasterOperator::SVY_PARENTPATH), pattern)) continue;
        const std::string regulation = text(record, SurveyClassMasterOperator::SVY_REGULATION);
        return regulation.size() >= 2 && firstFileName.compare(0, 2, regulation, 0, 2) == 0 &&
               rz::mbEqualsNoCase(firstFileName.substr(2, lastCharacter.size()), lastCharacter);
    }
    return false;
}

// ---- checking inside reading ---------------------------------------------------------------------

bool appendCheckerItem(IRule* rule, IRoroz* object, IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (rule == nullptr || object == nullptr || !workArea.getProperties().getBoolProperty("DataCheck")) return false;
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
    auto* checker = dynamic_cast<RuleCheckerImpl*>(role.get());
    if (checker == nullptr) return false;
    checker->setIRoroz(object);
    role.release();
    children.push_back(new LeafItem<IRuleChecker, IImageReadItem>(parent, checker, kCheckerWeight));
    return true;
}

}  // namespace tamrik
