#include <moldo/DmHelperFileOperator.h>

#include <moldo/DmImageCreaterImpl.h>
#include <moldo/DmTnxReader.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReadingSteps.h>
#include <moldo/RegistTreeIndex.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleStructure.h>
#include <moldo/RulesFactoryImpl.h>

#include <axiomet/AbstractIRule.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterItem.h>
#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/OperatorRole.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SpecOperator.h>
#include <garnox/TreeNode.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <quenta/XmlDocumentFactory.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmLoggingManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozCancelDrawingFile.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>
#include <tholm/FilePathOperator.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>
#include <vector>

const char* const DmHelperFileOperator::TAG_DATA = "dennodata";
const char* const DmHelperFileOperator::TAG_ITEM = "dennoitem";
const char* const DmHelperFileOperator::TAG_SPECINFO = "specinfo";
const char* const DmHelperFileOperator::TAG_FILE = "dennofile";
const char* const DmHelperFileOperator::ATTRI_VERSION = "version";
const char* const DmHelperFileOperator::ATTRI_PRODUCTID = "productID";
const char* const DmHelperFileOperator::ATTRI_PROP_WORK_PATH = "workpath";
const char* const DmHelperFileOperator::ATTRI_PROP_IMAGE_PATH = "imagepath";
const char* const DmHelperFileOperator::ATTRI_PROP_TEMP_PATH_DISKNUM = "temppathdisk1";
const char* const DmHelperFileOperator::ATTRI_PROP_DMSPEC_CLASS = "dmspecclass";
const char* const DmHelperFileOperator::ATTRI_PROP_DMSPEC_KEY = "dmspeckey";
const char* const DmHelperFileOperator::ATTRI_PROP_DMCTRL_NAME = "dmctrlname";
const char* const DmHelperFileOperator::ATTRI_PROP_MEDIA_MAX = "mediamax";
const char* const DmHelperFileOperator::ATTRI_SI_FILENAME = "filename";
const char* const DmHelperFileOperator::ATTRI_SI_DTDFILE = "dtdfile";
const char* const DmHelperFileOperator::ATTRI_SI_VERSION = "version";
const char* const DmHelperFileOperator::ATTRI_SI_FOLDERNAME = "foldername";
const char* const DmHelperFileOperator::ATTRI_SI_CLASS = "class";
const char* const DmHelperFileOperator::ATTRI_SI_KEY = "key";
const char* const DmHelperFileOperator::ATTRI_SI_CTRLNAME = "ctrlname";
const char* const DmHelperFileOperator::ATTRI_SI_RULEID = "ruleid";
const char* const DmHelperFileOperator::ATTRI_SI_BASENAME = "basename";
const char* const DmHelperFileOperator::ATTRI_DENNOID = "dennoid";
const char* const DmHelperFileOperator::ATTRI_CTRLNAME = "ctrlname";
const char* const DmHelperFileOperator::ATTRI_KEY = "key";
const char* const DmHelperFileOperator::ATTRI_PARENTID = "parentid";
const char* const DmHelperFileOperator::ATTRI_PATH = "path";
const char* const DmHelperFileOperator::ATTRI_NAME = "name";

namespace {

const char* const kVersion = "1.0";
const char* const kNoData = "要領ごとのタグがひとつも見つかりませんでした。";
const char* const kRuleLoadFailed = "要領ライブラリのロードに失敗しました。[SpecClass]%s [KEY]%s";
const char* const kBadWorkPath = "中間ファイルの作業フォルダが不正です。[workpath]%s";
const char* const kBadTempPath = "中間ファイルの一時フォルダが不正です。[temppathdisk1]%s";
const char* const kNoSpecInfo = "中間ファイルに要領の情報がありません。";
const char* const kNoReader = "要領の読込部品がありません。[SpecClass]%s [KEY]%s";
const char* const kNoSpecObject = "管理ファイルのデータが復元できませんでした。[dennoid]%u";
const char* const kNothingRestored = "中間ファイルから復元されたデータがありません。";
const char* const kNoRoot = "作業の最上位が作成できませんでした。[SpecClass]%s";
// Whether the file was ticked in the register (on the work area's save list): "1" or "0"; an entry
// without it, of an older save, leaves the list alone.
const char* const kSaveAttribute = "save";
const char* const kFileOutside = "中間ファイルの登録ファイルが作業フォルダの外を指しています。[path]%s";
// Where a file chosen from outside the work folder is kept with the work, one folder per file.
const char* const kAddedFolder = "ADDED";
const char* const kFileNotKept = "登録ファイルを作業フォルダに保存できませんでした。[path]%s %s";
// a discarded copy of a revised drawing: the place, among the saved files, of the drawing it was
// split from
const char* const kDiscardedOfAttribute = "discardedof";
const char* const kBadFile = "中間ファイルの登録ファイルが不正です。[dennoid]%s [path]%s";
const char* const kNoFileFolder = "登録ファイルの親フォルダが復元されていません。[parentid]%s [path]%s";
const char* const kFileNotMade = "登録ファイルが復元できませんでした。[dennoid]%s [path]%s";
// What the irregular reader makes for what no management file names (folders 999000, files
// 999001) is no part of the ordering documents.
const unsigned int kFirstIrregularKind = 999000;
// The index whose record the second guideline record takes: the delivered data's, or the
// ordering documents' construction index.
bool isIndexKind(unsigned int kind) { return kind == 1001 || kind == 7001; }

void logError(const std::string& message) {
    MoldoUtils::dmgeneralLog(DmLoggingManager::IMAGEREAD_LOG, message, PRIORITY_ERROR, nullptr);
}


// A file registered below a folder of the ordering documents (a drawing, a 特記仕様書): no
// management file, DTD or folder, which their rules' items rebuild.
bool isRegisteredFile(IRoroz* object, TreeNode* node) {
    if (object == nullptr || object->getType().rorozID == 0 || object->getType().rorozID >= kFirstIrregularKind)
        return false;
    if (!object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_CONTROLFILE) || object->hasRole(ROLE_SCHEMA) ||
        object->hasRole(ROLE_FOLDER) || object->getTreeMainRef() != node) {
        return false;
    }
    TreeNode* parent = node->getParentNode();
    IRoroz* folder = parent != nullptr ? parent->getReference() : nullptr;
    return folder != nullptr && folder->hasRole(ROLE_FOLDER) && folder->getType().rorozID < kFirstIrregularKind;
}

// A registered file goes before the first folder of its folder, as a registration puts it.
TreeNode* firstFolderChild(TreeNode* folder) {
    for (TreeNode* child = folder->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        IRoroz* object = child->getReference();
        if (object != nullptr && object->hasRole(ROLE_FOLDER)) return child;
    }
    return nullptr;
}

std::string tempPathKey() { return formatString("TempPathDisk%d", 1); }

// The "specinfo" attributes and the record fields they hold, in the file's order.
struct SpecField {
    const char* attribute;
    std::string SPEC_INFO::*field;
};
const SpecField kSpecFields[] = {
    {DmHelperFileOperator::ATTRI_SI_FILENAME, &SPEC_INFO::fileName},
    {DmHelperFileOperator::ATTRI_SI_DTDFILE, &SPEC_INFO::dtdFileName},
    {DmHelperFileOperator::ATTRI_SI_VERSION, &SPEC_INFO::dtdVersion},
    {DmHelperFileOperator::ATTRI_SI_FOLDERNAME, &SPEC_INFO::folderName},
    {DmHelperFileOperator::ATTRI_SI_CLASS, &SPEC_INFO::specClass},
    {DmHelperFileOperator::ATTRI_SI_KEY, &SPEC_INFO::specKey},
    {DmHelperFileOperator::ATTRI_SI_CTRLNAME, &SPEC_INFO::controlName},
    {DmHelperFileOperator::ATTRI_SI_RULEID, &SPEC_INFO::ruleID},
    {DmHelperFileOperator::ATTRI_SI_BASENAME, &SPEC_INFO::baseName},
};

// The saved work folder must be one of the system's own, directly below "_ROROZ_DM" of the
// medium-information root and no link: the work area writes and deletes there.
bool isOwnWorkFolder(const std::string& work) {
    if (!rz::isAbsolute(work) || !rz::isPlainFileName(rz::fileName(work))) return false;
    const std::string root = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO).getMediaInfoRootPath();
    if (!rz::isAbsolute(root)) return false;
    std::string base;
    std::string parent;
    if (!rz::resolvedPath(rz::join(root, "_ROROZ_DM"), base) || !rz::resolvedPath(rz::parentPath(work), parent) ||
        base != parent) {
        return false;
    }
    if (!rz::pathExists(work)) return true;
    return rz::folderExists(work) && !garnox::isLinkedOwnedFolder(work);
}

// Strictly below the work folder, without "." or ".." on the way. A work folder that exists is
// asked of the disk, so that no link inside it leads out; one that does not exist yet (the work
// area is restored into it) holds nothing, and the path's text alone tells.
bool isBelow(const std::string& path, const std::string& folder) {
    if (rz::folderExists(folder)) return rz::liesInside(path, folder);
    if (path.size() <= folder.size() + 1 || path.compare(0, folder.size(), folder) != 0 || path[folder.size()] != '/') {
        return false;
    }
    std::string rest = path.substr(folder.size() + 1);
    while (!rest.empty()) {
        const std::string::size_type slash = rest.find('/');
        if (!rz::isPlainFileName(rest.substr(0, slash))) return false;
        rest = slash == std::string::npos ? std::string() : rest.substr(slash + 1);
    }
    return true;
}

// The item's fragment: its first element child. The saved file is indented, so the layout
// text before it is no fragment.
Xcs270XmlNode fragmentOf(const Xcs270XmlNode& item) {
    for (Xcs270XmlNode child = item.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == 1) return child;
    }
    return Xcs270XmlNode();
}

// Whether the tree holds an object besides its top.
bool holdsObjects(DmHierarchyManager& tree) {
    TreeNode* root = tree.getRoot();
    if (root == nullptr) return false;
    NodeIterator walk(root, true, nullptr);
    int count = 0;
    for (TreeNode* node = walk.getNext(); node != nullptr && count < 2; node = walk.getNext()) ++count;
    return count > 1;
}

// Empties the Dm tree, objects and work-area record after a read that could not be completed.
void dropRestoredWork(DmWorkAreaManager& workArea) {
    brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).reInitialize();
    brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT).reInitialize();
    workArea.setTNXMode(false);
    workArea.initWorkArea(nullptr);
}

}  // namespace

DmHelperFileOperator::DmHelperFileOperator(SPEC_INFO* specInfo, SPEC_INFO* readSpecInfo)
    : m_document(XmlDocumentFactory::createDocument()),
      m_created(m_document != nullptr),
      m_specInfo(specInfo),
      m_readSpecInfo(readSpecInfo) {}

DmHelperFileOperator::~DmHelperFileOperator() {
    if (m_created) delete m_document;
}

bool DmHelperFileOperator::initRead(const std::string& path) {
    return open(path) && checkHelperFileVersion() && initRorozTypeMaster();
}

bool DmHelperFileOperator::open(const std::string& path) {
    if (m_document == nullptr) return false;
    std::list<XMLERROR_TYPE> errors;
    return m_document->load(path, &errors, false);
}

bool DmHelperFileOperator::checkHelperFileVersion() {
    if (m_document == nullptr || !m_document->isLoaded()) return false;
    Xcs270XmlDocument& dom = m_document->getDocument();
    if (dom.getElementsByTagName(TAG_ITEM).getLength() == 0) return false;
    const Xcs270XmlNode root = dom.getDocumentElement();
    return !root.isNull() && root.hasAttribute(ATTRI_VERSION) && root.getAttribute(ATTRI_VERSION) == kVersion;
}

bool DmHelperFileOperator::initRorozTypeMaster() { return m_document != nullptr; }

bool DmHelperFileOperator::setHelperFilePath(const std::string& path) {
    return MoldoUtils::setStockFilePath("helperfilepath", path);
}

bool DmHelperFileOperator::createHelperFile(const std::string& path) {
    DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    DmHierarchyManager& hierarchy = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
    std::vector<IRoroz*> saved;
    if (TreeNode* root = hierarchy.getRoot()) {
        NodeIterator walk(root, true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            IRoroz* object = node->getReference();
            if (object != nullptr && (object->hasRole(ROLE_CONTROLFILE) || object->hasRole(ROLE_ROOTFOLDER))) {
                saved.push_back(object);
            }
        }
    }
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    if (m_specInfo == nullptr) return false;

    std::unique_ptr<XmlDOMDocument> file(XmlDocumentFactory::createDocument());
    if (!file || !file->createDocument(TAG_DATA)) return false;
    Xcs270XmlDocument& dom = file->getDocument();
    Xcs270XmlNode root = dom.getDocumentElement();
    Properties& properties = workArea.getProperties();
    root.setAttribute(ATTRI_VERSION, kVersion);
    root.setAttribute(ATTRI_PRODUCTID, std::to_string(CoreMain::getInstance()->getActiveProductID()));
    const std::pair<const char*, std::string> settings[] = {
        {ATTRI_PROP_WORK_PATH, "WorkPath"},       {ATTRI_PROP_IMAGE_PATH, "ImagePath"},
        {ATTRI_PROP_TEMP_PATH_DISKNUM, tempPathKey()}, {ATTRI_PROP_DMSPEC_CLASS, "DmSpecClass"},
        {ATTRI_PROP_DMSPEC_KEY, "DmSpecKey"},     {ATTRI_PROP_DMCTRL_NAME, "DmCtrlName"},
        {ATTRI_PROP_MEDIA_MAX, "MediaMaxNum"},
    };
    for (const auto& setting : settings) {
        root.setAttribute(setting.first, properties.getProperty(setting.second).toString());
    }
    Xcs270XmlNode specInfo = root.appendChild(dom.createElement(TAG_SPECINFO));
    for (const SpecField& field : kSpecFields) specInfo.setAttribute(field.attribute, m_specInfo->*field.field);

    for (IRoroz* object : saved) {
        const unsigned int kind = object->getType().rorozID;
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getDmIRuleByRorozID(kind));
        // an item without its rule could never be read back: nothing is written
        if (rule == nullptr) return false;
        Xcs270XmlNode item = root.appendChild(dom.createElement(TAG_ITEM));
        item.setAttribute(ATTRI_DENNOID, std::to_string(kind));
        item.setAttribute(ATTRI_CTRLNAME, rule->getControlName());
        item.setAttribute(ATTRI_KEY, rule->getSpecKey());
        std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_IMAGE_CREATER));
        auto* builder = dynamic_cast<DmImageCreaterImpl*>(role.get());
        if (builder == nullptr) continue;
        builder->setXmlIRoroz(object);
        std::unique_ptr<XmlDOMDocument> scratch(XmlDocumentFactory::createDocument());
        if (!scratch) return false;
        const Xcs270XmlNode fragment = builder->createTNXData(object, scratch.get(), true);
        if (!fragment.isNull()) item.appendChild(dom.importNode(fragment, true));
    }
    if (!writeRegisteredFiles(dom, root)) return false;
    file->setOutputOption(true);
    if (!file->save(path, true)) return false;
    setHelperFilePath(path);
    return true;
}

bool DmHelperFileOperator::writeRegisteredFiles(Xcs270XmlDocument& dom, Xcs270XmlNode& root) {
    TreeNode* top = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY).getRoot();
    if (top == nullptr) return true;
    DmWorkAreaManager& work = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    NodeIterator walk(top, true, nullptr);
    std::vector<std::pair<IRoroz*, Xcs270XmlNode>> written;
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (!isRegisteredFile(object, node)) continue;
        auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
        if (file == nullptr) continue;
        if (!keepInWorkFolder(object, file->getPath())) return false;
        Xcs270XmlNode entry = root.appendChild(dom.createElement(TAG_FILE));
        written.emplace_back(object, entry);
        entry.setAttribute(ATTRI_DENNOID, std::to_string(object->getType().rorozID));
        entry.setAttribute(ATTRI_PARENTID, std::to_string(node->getParentNode()->getReference()->getType().rorozID));
        // the disk's own spelling: the path may be shown to a person when the file is gone
        entry.setAttribute(ATTRI_PATH, rz::diskSpelling(file->getPath()));
        entry.setAttribute(ATTRI_NAME, object->getName());
        entry.setAttribute(kSaveAttribute, work.IsSaveList(object->getID()) ? "1" : "0");
        // the drawing's record: its 図面情報 as the register edited it
        auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
        XmlDOMDocument* record = data != nullptr ? data->getXmlDataDocument() : nullptr;
        if (record == nullptr || !record->isLoaded()) continue;
        const Xcs270XmlNode recordRoot = record->getDocument().getDocumentElement();
        if (!recordRoot.isNull()) entry.appendChild(dom.importNode(recordRoot, true));
    }
    // a discarded copy stays one when the work is taken up again
    for (auto& [object, entry] : written) {
        auto* discarded = getRole<DmRorozCancelDrawingFile>(object, ROLE_DM_CANCELDRAWINGFILE);
        if (discarded == nullptr) continue;
        for (size_t place = 0; place < written.size(); ++place) {
            if (written[place].first == discarded->getMotoRoroz())
                entry.setAttribute(kDiscardedOfAttribute, std::to_string(place));
        }
    }
    return true;
}

bool DmHelperFileOperator::keepInWorkFolder(IRoroz* object, const std::string& path) {
    const std::string workPath = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA)
                                     .getProperties()
                                     .getProperty("WorkPath")
                                     .toString();
    if (!rz::isAbsolute(workPath) || !rz::folderExists(workPath) || isBelow(path, workPath)) return true;
    const std::string source = rz::diskSpelling(path);
    // a file gone since it was chosen is named as such when the work is read again
    if (!rz::fileExists(source)) return true;
    const std::string added = rz::join(workPath, kAddedFolder);
    std::string folder;
    for (int n = 1; folder.empty(); ++n) {
        const std::string candidate = rz::join(added, formatString("%04d", n));
        if (!rz::pathExists(candidate)) folder = candidate;
    }
    const std::string copy = rz::join(folder, rz::fileName(source));
    if (!rz::createFolderTree(folder) || !rz::copyFileNoFollow(source, copy, true, true)) {
        logError(formatString(kFileNotKept, source.c_str(), RzSystemErrorText(GetLastError()).c_str()));
        return false;
    }
    // the work goes on with the copy, which the saved file names; its name stays the person's
    const std::string name = object->getName();
    if (!FilePathOperator().setPath(object, copy)) return false;
    object->setName(name);
    return true;
}

void DmHelperFileOperator::restoreDiscardedCopies(const Xcs270XmlNodeList& files) {
    for (int i = 0; i < files.getLength() && static_cast<size_t>(i) < m_restored.size(); ++i) {
        const std::string of = files.item(i).getAttribute(kDiscardedOfAttribute);
        IRoroz* copy = m_restored[static_cast<size_t>(i)];
        if (of.empty() || copy == nullptr || copy->hasRole(ROLE_DM_CANCELDRAWINGFILE)) continue;
        const size_t place = static_cast<size_t>(std::strtoul(of.c_str(), nullptr, 10));
        IRoroz* original = place < m_restored.size() ? m_restored[place] : nullptr;
        // a copy whose drawing did not come back is an ordinary file
        if (original == nullptr || original == copy) continue;
        const ROROZ_TYPE type = copy->getType();
        auto* role = new DmRorozCancelDrawingFile(ROROZ_TYPE{type.productID, type.rorozID, ROLE_DM_CANCELDRAWINGFILE});
        copy->addRole(role);
        role->setMotoRoroz(original);
    }
}

bool DmHelperFileOperator::restoreRegisteredFile(const Xcs270XmlNode& entry, const std::string& workPath) {
    const std::string id = entry.getAttribute(ATTRI_DENNOID);
    const std::string parentId = entry.getAttribute(ATTRI_PARENTID);
    const std::string path = entry.getAttribute(ATTRI_PATH);
    const std::string name = entry.getAttribute(ATTRI_NAME);
    const unsigned int kind = static_cast<unsigned int>(std::strtoul(id.c_str(), nullptr, 10));
    const unsigned int parentKind = static_cast<unsigned int>(std::strtoul(parentId.c_str(), nullptr, 10));
    if (kind == 0 || kind >= kFirstIrregularKind || parentKind >= kFirstIrregularKind || !rz::isAbsolute(path) ||
        !rz::isPlainFileName(rz::fileName(path))) {
        logError(formatString(kBadFile, id.c_str(), path.c_str()));
        return false;
    }
    // the work folder's copies come back with it (a deleted work folder is warned of as a
    // whole); nothing outside it is read: a save keeps every registered file inside it
    if (!isBelow(path, workPath)) {
        logError(formatString(kFileOutside, path.c_str()));
        m_skipped.push_back(path);
        m_restored.push_back(nullptr);
        return true;
    }
    DmHierarchyManager& tree = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
    DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
    TreeNode* folder = tree.getRoot() != nullptr ? RegistTreeIndex::firstOfKind(tree, tree.getRoot(), parentKind, true)
                                                 : nullptr;
    IRoroz* folderObject = folder != nullptr ? folder->getReference() : nullptr;
    if (folderObject == nullptr || !folderObject->hasRole(ROLE_FOLDER)) {
        logError(formatString(kNoFileFolder, parentId.c_str(), path.c_str()));
        return false;
    }
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    const std::unique_ptr<StructMasterOperator> structure =
        moldo::openStructureMaster(rules.getDmIRuleByRorozID(parentKind));
    const MasterData record = structure ? structure->getRorozType(kind) : MasterData();
    if (record.isNull() || structure->getParentID(kind) != parentKind) {
        logError(formatString(kFileNotMade, id.c_str(), path.c_str()));
        return false;
    }
    objects.setMasterData(record);
    IRoroz* made = objects.create(
        ROROZ_TYPE{CoreMain::getInstance()->getActiveProductID(), kind,
                   record.getParam(StructMasterOperator::DRT_ROLETYPE).toUInt()},
        0);
    if (made == nullptr) {
        logError(formatString(kFileNotMade, id.c_str(), path.c_str()));
        return false;
    }
    TreeNode* before = firstFolderChild(folder);
    if ((before != nullptr ? tree.insertBefore(made, before) : tree.appendChild(made, folder)) == nullptr) {
        objects.remove(made);
        logError(formatString(kFileNotMade, id.c_str(), path.c_str()));
        return false;
    }
    // the saved record replaces the one laid out from the schema
    const Xcs270XmlNode saved = fragmentOf(entry);
    auto* data = getRole<DmRorozXmlData>(made, ROLE_XMLDATA);
    if (data != nullptr && !saved.isNull()) {
        if (data->getXmlDataDocument() == nullptr) data->initData();
        XmlDOMDocument* document = data->getXmlDataDocument();
        if (document == nullptr || !document->isLoaded()) {
            logError(formatString(kFileNotMade, id.c_str(), path.c_str()));
            return false;
        }
        Xcs270XmlDocument& target = document->getDocument();
        const Xcs270XmlNode copy = target.importNode(saved, true);
        const Xcs270XmlNode old = target.getDocumentElement();
        if (!old.isNull()) target.removeChild(old);
        target.appendChild(copy);
    }
    if (!FilePathOperator().setPath(made, path)) {
        logError(formatString(kFileNotMade, id.c_str(), path.c_str()));
        return false;
    }
    if (!name.empty()) made->setName(name);
    if (entry.getAttribute(kSaveAttribute) == "1")
        brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA).pushSaveList(made->getID());
    m_restored.push_back(made);
    return true;
}

bool DmHelperFileOperator::readHelperFile() {
    std::unique_ptr<Properties> record(new Properties);
    DmWorkAreaManager& workArea = brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
    RulesFactoryImpl& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
    if (m_document == nullptr || !m_document->isLoaded() || m_specInfo == nullptr) return false;
    Xcs270XmlDocument& dom = m_document->getDocument();

    const Xcs270XmlNodeList datas = dom.getElementsByTagName(TAG_DATA);
    if (datas.getLength() == 0) {
        logError(kNoData);
        return false;
    }
    const Xcs270XmlNode data = datas.item(0);
    const std::string workPath = data.getAttribute(ATTRI_PROP_WORK_PATH);
    const std::string tempPath = data.getAttribute(ATTRI_PROP_TEMP_PATH_DISKNUM);
    const std::string mediaMax = data.getAttribute(ATTRI_PROP_MEDIA_MAX);

    // Everything is checked before the work area is touched.
    if (!isOwnWorkFolder(workPath)) {
        logError(formatString(kBadWorkPath, workPath.c_str()));
        return false;
    }
    if (!tempPath.empty() && !isBelow(tempPath, workPath)) {
        logError(formatString(kBadTempPath, tempPath.c_str()));
        return false;
    }
    const Xcs270XmlNodeList specInfos = dom.getElementsByTagName(TAG_SPECINFO);
    if (specInfos.getLength() == 0) {
        logError(kNoSpecInfo);
        return false;
    }

    record->setProperty("WorkPath", MasterItem(workPath));
    record->setProperty("ImagePath", MasterItem(data.getAttribute(ATTRI_PROP_IMAGE_PATH)));
    record->setProperty(tempPathKey(), MasterItem(tempPath));
    record->setProperty("DmSpecClass", MasterItem(data.getAttribute(ATTRI_PROP_DMSPEC_CLASS)));
    record->setProperty("DmSpecKey", MasterItem(data.getAttribute(ATTRI_PROP_DMSPEC_KEY)));
    record->setProperty("DmCtrlName", MasterItem(data.getAttribute(ATTRI_PROP_DMCTRL_NAME)));
    record->setProperty("MediaMaxNum",
                        MasterItem(mediaMax.empty() ? std::string("1") : std::to_string(std::atoi(mediaMax.c_str()))));
    if (!workArea.initWorkArea(record.release())) {
        dropRestoredWork(workArea);
        return false;
    }
    workArea.setTNXMode(true);

    bool restored = false;
    try {
        const Xcs270XmlNode specInfo = specInfos.item(0);
        for (const SpecField& field : kSpecFields) m_specInfo->*field.field = specInfo.getAttribute(field.attribute);
        const std::string specClass = m_specInfo->specClass;

        // the saved items hang below the top object that every reading starts with
        DmHierarchyManager& tree = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
        DmObjectManager& objects = brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
        tree.reInitialize();
        objects.reInitialize();
        SpecOperator spec;
        restored = moldo::reader::createRootObject(spec, specClass, objects, tree);
        if (!restored) logError(formatString(kNoRoot, specClass.c_str()));
        bool indexRestored = false;
        const Xcs270XmlNodeList items = dom.getElementsByTagName(TAG_ITEM);
        for (int i = 0; restored && i < items.getLength(); ++i) {
            const Xcs270XmlNode item = items.item(i);
            const std::string id = item.getAttribute(ATTRI_DENNOID);
            const std::string controlName = item.getAttribute(ATTRI_CTRLNAME);
            const std::string key = item.getAttribute(ATTRI_KEY);
            const unsigned int kind = static_cast<unsigned int>(std::atoi(id.c_str()));
            SPEC_INFO scratch;
            scratch.specClass = specClass;
            scratch.specKey = key;
            scratch.controlName = controlName;
            scratch.ruleID = id;
            auto* rule = dynamic_cast<RuleImpl*>(rules.loadRuleDm(specClass, &scratch));
            if (rule == nullptr) {
                logError(formatString(kRuleLoadFailed, specClass.c_str(), key.c_str()));
                restored = false;
                break;
            }
            std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_IMAGE_READER));
            auto* reader = dynamic_cast<DmTnxReader*>(role.get());
            if (reader == nullptr) {
                logError(formatString(kNoReader, specClass.c_str(), key.c_str()));
                restored = false;
                break;
            }
            if (kind != 0) reader->initRorozItem();
            Xcs270XmlNode fragment = fragmentOf(item);
            reader->actionTNX(fragment, kind);
            if (!isIndexKind(kind)) continue;

            DmHierarchyManager& hierarchy = brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
            RorozIDFilter filter(kind, false);
            NodeIterator walk(hierarchy.getRoot(), true, &filter);
            TreeNode* node = hierarchy.getRoot() != nullptr ? walk.getNext() : nullptr;
            auto* xmlData = getRole<DmRorozXmlData>(node != nullptr ? node->getReference() : nullptr, ROLE_XMLDATA);
            SchemaMaster* schema = xmlData != nullptr ? xmlData->getSchemaMaster() : nullptr;
            if (schema == nullptr) {
                logError(formatString(kNoSpecObject, kind));
                restored = false;
                break;
            }
            indexRestored = true;
            if (m_readSpecInfo != nullptr) {
                m_readSpecInfo->specClass = specClass;
                m_readSpecInfo->controlName = controlName;
                m_readSpecInfo->specKey = key;
                m_readSpecInfo->fileName = schema->getXMLName();
                m_readSpecInfo->dtdFileName = schema->getSchemaName();
                m_readSpecInfo->dtdVersion = schema->getVerData();
            }
        }
        m_skipped.clear();
        m_restored.clear();
        const Xcs270XmlNodeList files = dom.getElementsByTagName(TAG_FILE);
        for (int i = 0; restored && i < files.getLength(); ++i) restored = restoreRegisteredFile(files.item(i), workPath);
        if (restored) restoreDiscardedCopies(files);
        m_restored.clear();
        // items that rebuilt nothing below the top are a failed read, never an empty success
        if (restored && !indexRestored && !holdsObjects(tree)) {
            logError(kNothingRestored);
            restored = false;
        }
    } catch (...) {
        // never a half-restored work area
        dropRestoredWork(workArea);
        throw;
    }
    if (!restored) {
        dropRestoredWork(workArea);
        return false;
    }
    setHelperFilePath(m_document->getPath());
    workArea.getProperties().setProperty("DmReadCompleted", MasterItem("1"));
    return true;
}
