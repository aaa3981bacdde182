#include <moldo/CCrc32Static.h>
#include <moldo/CheckerSupport.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/FileRegistCommonFunction.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>
#include <moldo/SchemaChecker.h>

#include <axiomet/AbstractIRule.h>
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/LoggingManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SpecOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlElementIndex.h>
#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

const char* const kInitFailed = "初期化に失敗しました。";
const char* const kLoadFailed = "管理ファイル[%s]を読込むことができませんでした。";
const char* const kParseError = "%d行目：%d文字目 / %s";
const char* const kReadOk = "管理ファイルの読込に成功しました。：%s %s";
const char* const kDetailResult = "%s %s：詳細チェック結果";
const char* const kDtdDiffers = "媒体に含まれる[%s]は公開されているDTDファイルと一致していない可能性があります。";
const char* const kNotShiftJis =
    "媒体に含まれる管理ファイル[%s]は文字コードがShift_JISではないため読込ができません。"
    "管理ファイルの文字コードをShift_JISに変更してください。";
const char* const kNoSpecNode = "スペックノードの検索に失敗しました。%s";
const char* const kCheckResult = "データチェック結果";
const int kErrorPriority = 300;
const int kInfoPriority = 600;
const int kHeadingPriority = 601;

int number(const MasterData& record, const char* key) { return std::atoi(record.getParam(key).toString().c_str()); }

std::string text(const MasterData& record, const char* key) { return record.getParam(key).toString(); }

// Places `added` in `element`: after the last descendant named `predecessor`, else at the end;
// first when there is no predecessor.
void placeIn(Xcs270XmlNode& element, Xcs270XmlNode& added, const std::string& predecessor) {
    if (predecessor.empty()) {
        element.insertBefore(added, element.getFirstChild());
        return;
    }
    Xcs270XmlNode last = moldo::lastDescendantNamed(element, predecessor);
    if (last.isNull()) {
        element.appendChild(added);
        return;
    }
    last.getParentNode().insertBefore(added, last.getNextSibling());
}

}  // namespace

ImageReaderImpl::ImageReaderImpl(IRule* rule)
    : IImageReader(rule),
      m_mediaNum(0),
      m_xmlDom(nullptr),
      m_fileCreateTagList(new std::vector<MasterData>()),
      m_specNode(nullptr),
      m_workAreaManager(nullptr),
      m_controlXmlFile(new ControlXmlFile()),
      m_parentItem(nullptr),
      m_childItems(nullptr),
      m_structMasterOperator(nullptr),
      m_schemaMasterOperator(nullptr),
      m_checkFlg(true),
      m_isReadFlg(false),
      m_rorozID(0),
      m_dmLogs(false),
      m_ownsXmlDom(false),
      m_ownsControlXmlFile(true) {
    CoreMain* core = CoreMain::getInstance();
    m_workAreaManager = dynamic_cast<WorkAreaManager*>(
        core->getManager(MANAGER_TYPE{core->getActiveProductID(), MANAGER_WORKAREA}));
}

ImageReaderImpl::~ImageReaderImpl() {
    delete m_structMasterOperator;
    delete m_schemaMasterOperator;
    delete m_fileCreateTagList;
    for (auto& pending : m_checkReports) delete pending.second;
    if (m_ownsXmlDom) delete m_xmlDom;
    if (m_ownsControlXmlFile) delete m_controlXmlFile;
}

// ---- step 1 ------------------------------------------------------------------------------------------

bool ImageReaderImpl::action() {
    if (!registInitNode()) return false;
    if (getFileCreateTagList()) return true;
    CommonFunction::errorLogging(kInitFailed);
    return false;
}

bool ImageReaderImpl::registInitNode() {
    // without its structure master the reader can place nothing
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return false;
    // a file that cannot be used creates nothing and does not stop the reading
    if (!isLoadXml()) return true;
    startLogging();
    TreeNode* root = getHierarchyManager()->getRoot();
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        if ((number(record, StructMasterOperator::DRT_CREATETYPE) & 0x1) == 0) continue;
        const unsigned int kind = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_DENNOID));
        RorozIDFilter filter(kind, true);
        NodeIterator search(root, true, &filter);
        if (TreeNode* found = root == nullptr ? nullptr : search.getNext()) {
            // made while an earlier medium was read
            IRoroz* object = found->getReference();
            if (object == nullptr) return false;
            if (isFileRegistOk(kind)) m_isReadFlg = true;
            if (object->hasRole(ROLE_CONTROLFILE) && !isPreCompareReadXmlFile(object)) continue;
            if (!isAlreadyRead(object)) return false;
            continue;
        }
        std::unique_ptr<FileRegisterOperator> op(createRegisterOperator());
        TreeNode* node = op == nullptr ? nullptr : op->registFile(kind, std::string());
        if (node == nullptr) return false;
        IRoroz* object = node->getReference();
        const int roles = number(record, StructMasterOperator::DRT_ROLETYPE);
        bool controlFile = false;
        if ((roles & ROLE_CONTROLFILE) != 0) {
            if (!registCtrlFile(object)) return false;
            controlFile = true;
        }
        if (object->hasRole(ROLE_XMLDATA)) {
            op->setControlXmlFile(m_controlXmlFile);
            Xcs270XmlNode top = m_xmlDom->getDocument().getDocumentElement();
            op->setXmlNode(top);
        }
        const std::string path = getPath(kind);
        op->setPath(path);
        op->setMediaNum(m_mediaNum);
        if (!op->setDataToRorozRole(object)) return false;
        if (controlFile) {
            DWORD crc = 0;
            if (CCrc32Static::FileCrc32Assembly(path.c_str(), crc) != 0) crc = 0;
            m_controlXmlFile->setHash(crc);
            int64_t size = 0;
            try {
                size = FileInfoGetter::getFileSize(path);
            } catch (const BrumeException&) {
                size = 0;
            }
            m_controlXmlFile->setSize(size);
            m_controlXmlFile->setPath(path);
        }
        setSpecNode(record, node);
        std::string name;
        if ((roles & ROLE_REGURATIONFOLDER) != 0) {
            name = text(record, StructMasterOperator::DRT_NAME);
        } else if ((roles & ROLE_SCHEMA) != 0) {
            name = text(record, StructMasterOperator::DRT_REGULATION);
        } else if ((roles & ROLE_CONTROLFILE) != 0) {
            name = text(record, StructMasterOperator::DRT_REGULATION);
            getObjectManager()->changeRoles(object, object->getType().roleType | ROLE_MEDIA);
            if (auto* media = getRole<RorozMedia>(object, ROLE_MEDIA)) media->setMediaNum(m_mediaNum);
        }
        object->setName(name);
        if (object->hasRole(ROLE_REALFILE) && object->hasRole(ROLE_SCHEMA)) keepGuidelineStyleSheetOut();
    }
    return true;
}

// The style sheet that the guideline ships is kept out of the medium's file list.
void ImageReaderImpl::keepGuidelineStyleSheetOut() {
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    if (rule == nullptr) return;
    IMaster* loadMap = CommonFunction::getCommonMaster(MASTER_LOADMAP);
    std::unique_ptr<LoadMapMasterOperator> records = moldo::openMasterOperator<LoadMapMasterOperator>(loadMap);
    if (!records) return;
    for (unsigned int i = 1; i <= records->getCount(); ++i) {
        const MasterData record = records->indexOf(i);
        if (text(record, LoadMapMasterOperator::LOADMAP_CTRLNAME) != rule->getControlName() ||
            text(record, LoadMapMasterOperator::LOADMAP_CLASS) != rule->getSpecClass() ||
            text(record, LoadMapMasterOperator::LOADMAP_KEY) != rule->getSpecKey()) {
            continue;
        }
        const std::string styleSheet = text(record, LoadMapMasterOperator::LOADMAP_XSLFILENAME);
        if (!styleSheet.empty()) getWorkAreaManager()->eraseWorkAreaObjListByFileName(styleSheet);
        return;
    }
}

bool ImageReaderImpl::isAlreadyRead(IRoroz* object) {
    WorkAreaManager* workArea = getWorkAreaManager();
    const unsigned int media =
        static_cast<unsigned int>(std::atoi(workArea->getProperties().getProperty("MediaNum").toString().c_str()));
    if (object->hasRole(ROLE_CONTROLFILE)) {
        workArea->setObjectID(object->getID(), media, m_xmlPath);
        auto& controls = brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML);
        ControlXmlFile* earlier = controls.getControlXmlFile(object->getID());
        if (earlier == nullptr) return false;
        m_specNode = searchSpecNode(object->getTreeMainRef());
        isAlreadyRead_ReSetDomData(earlier);
        if (m_ownsControlXmlFile) delete m_controlXmlFile;
        m_controlXmlFile = earlier;
        m_ownsControlXmlFile = false;
        m_checkFlg = false;
    } else if (object->hasRole(ROLE_SCHEMA)) {
        const std::string path = rz::join(FileInfoGetter::getParentPath(m_xmlPath), object->getName());
        workArea->setObjectID(object->getID(), media, path);
        keepGuidelineStyleSheetOut();
    } else if (object->hasRole(ROLE_REGURATIONFOLDER)) {
        // the folder chain above the object, from the medium folder
        TreeNode* main = object->getTreeMainRef();
        const std::string folder =
            moldo::reader::mediumFolderChain(main == nullptr ? nullptr : main->getParentNode(), media);
        const std::string path = workArea->getObjectPath(object->getName(), folder, media);
        if (!path.empty()) workArea->setObjectID(object->getID(), media, path);
    }
    return true;
}

void ImageReaderImpl::isAlreadyRead_ReSetDomData(ControlXmlFile* file) {
    setXmlDom(file->getDomData());
    // the document stays the earlier file's
    m_ownsXmlDom = false;
}

bool ImageReaderImpl::registCtrlFile(IRoroz* object) {
    if (object == nullptr) return false;
    auto& controls = brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML);
    m_controlXmlFile->setDomData(m_xmlDom);
    m_ownsXmlDom = false;
    sendXmlCheckLog(object);
    if (!controls.addControlXmlFile(m_controlXmlFile, object->getID(), m_mediaNum)) return false;
    m_ownsControlXmlFile = false;
    return true;
}

// ---- step 2: one registration per data record ------------------------------------------------------------

int ImageReaderImpl::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    m_parentItem = parent;
    m_childItems = &items;
    if (m_xmlDom == nullptr) return 0;
    Xcs270XmlNode top = m_xmlDom->getDocument().getDocumentElement();
    if (!registFileNode(top)) return 0;
    return static_cast<int>(items.size());
}

bool ImageReaderImpl::registFileNode(Xcs270XmlNode&) {
    return forEachSection([this](unsigned int section, Xcs270XmlNode& element) { return registOrgFile(section, element); });
}

bool ImageReaderImpl::forEachSection(const std::function<bool(unsigned int, Xcs270XmlNode&)>& visit) {
    if (m_xmlDom == nullptr) return false;
    Xcs270XmlNodeIterator walk(m_xmlDom->getDocument().getDocumentElement(), nullptr,
                               Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
        if (element.getFirstChild().isNull()) continue;
        const unsigned int section = getSecByFileCreateName(element.getValue());
        if (section != 0 && !visit(section, element)) return false;
    }
    return true;
}

unsigned int ImageReaderImpl::getSecByFileCreateName(const std::string& name) {
    for (const MasterData& record : *m_fileCreateTagList) {
        if (rz::mbEqualsNoCase(text(record, SchemaMasterOperator::SCM_NAME), name)) {
            return static_cast<unsigned int>(number(record, SchemaMasterOperator::SCM_SECTION));
        }
    }
    return 0;
}

bool ImageReaderImpl::registOrgFile(unsigned int section, Xcs270XmlNode& element) {
    unsigned int kind = 0;
    if (m_childItems == nullptr || !recordKindOfSection(section, kind)) return false;
    if (!isSettingRegisterOperator(kind, element)) return true;
    m_rorozID = kind;
    FileRegisterOperator* op = newRecordOperator(kind, element);
    if (op == nullptr) return false;
    op->setXmlNode(element);
    return appendRecordItem(op);
}

bool ImageReaderImpl::recordKindOfSection(unsigned int section, unsigned int& kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return false;
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        if (static_cast<unsigned int>(number(record, StructMasterOperator::DRT_SCHEMASECTIONID)) == section &&
            (number(record, StructMasterOperator::DRT_ROLETYPE) & ROLE_XMLDATA) != 0) {
            kind = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_DENNOID));
            return true;
        }
    }
    return false;
}

FileRegisterOperator* ImageReaderImpl::newRecordOperator(unsigned int kind, Xcs270XmlNode& element) {
    FileRegisterOperator* op = createRegisterOperator();
    if (op == nullptr) return nullptr;
    if (!isVirtualFile(kind)) op->setPath(getPath(kind, element));
    op->setSpecNode(m_specNode);
    op->setRorozID(kind);
    op->setMediaNum(op->getPath().find('/') != std::string::npos ? m_mediaNum : 0);
    op->setControlXmlFile(m_controlXmlFile);
    return op;
}

bool ImageReaderImpl::appendRecordItem(FileRegisterOperator* op) {
    FileRegisterItem* item = createRegisterItem(op);
    if (item == nullptr) {
        delete op;
        return false;
    }
    m_childItems->push_back(item);
    return registDependenceFile(m_childItems, op->getPath());
}

FileRegisterOperator* ImageReaderImpl::createRegisterOperator() {
    return new FileRegisterOperator(nullptr, getIRule(), nullptr);
}

FileRegisterItem* ImageReaderImpl::createRegisterItem(FileRegisterOperator* op) {
    return new FileRegisterItem(m_parentItem, op);
}

bool ImageReaderImpl::isRegistObject(unsigned int kind) {
    if (m_specNode == nullptr) return false;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(m_specNode, true, &filter);
    return walk.getNext() != nullptr;
}

bool ImageReaderImpl::isRegistObject(const std::string& name) {
    if (name.empty()) return false;
    return getWorkAreaManager()->isExistObject(m_mediaNum, name);
}

bool ImageReaderImpl::isSettingRegisterOperator(unsigned int, Xcs270XmlNode&) { return true; }

bool ImageReaderImpl::isRegistVirtualFile(unsigned int kind) {
    TreeNode* root = getHierarchyManager()->getRoot();
    if (root == nullptr) return false;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(root, true, &filter);
    return walk.getNext() != nullptr;
}

bool ImageReaderImpl::isFileRegistOk(unsigned int) { return true; }

bool ImageReaderImpl::registDependenceFile(std::list<IImageReadItem*>*, std::string) { return true; }

bool ImageReaderImpl::setSpecNode(MasterData record, TreeNode* node) {
    if (number(record, StructMasterOperator::DRT_PARENTID) == 0) m_specNode = node;
    return true;
}

bool ImageReaderImpl::getFileCreateTagList() {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    return schema->getFileCreateTagList(*m_fileCreateTagList) > 0;
}

// ---- masters -----------------------------------------------------------------------------------------------

IMaster* ImageReaderImpl::getStructMaster() { return moldo::ruleMaster(getIRule(), MASTER_STRUCT); }

StructMasterOperator* ImageReaderImpl::getStructMasterOperator() {
    if (m_structMasterOperator == nullptr) {
        m_structMasterOperator = moldo::openMasterOperator<StructMasterOperator>(getStructMaster()).release();
        if (m_structMasterOperator == nullptr) CommonFunction::errorLogging(kInitFailed);
    }
    return m_structMasterOperator;
}

SchemaMasterOperator* ImageReaderImpl::getSchemaMasterOperator() {
    if (m_schemaMasterOperator == nullptr) {
        m_schemaMasterOperator =
            moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(getIRule(), MASTER_SCHEMA)).release();
        if (m_schemaMasterOperator == nullptr) CommonFunction::errorLogging(kInitFailed);
    }
    return m_schemaMasterOperator;
}

std::string ImageReaderImpl::getMasterParentPath() {
    IMaster* schema = moldo::ruleMaster(getIRule(), MASTER_SCHEMA);
    return schema == nullptr ? std::string() : schema->getPath();
}

bool ImageReaderImpl::isVirtualFile(unsigned int kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    return structure != nullptr && (structure->getRoleType(kind) & ROLE_VIRTUALFILE) != 0;
}

TreeNode* ImageReaderImpl::searchSpecNode(TreeNode* node) {
    TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
    if (parent == nullptr) {
        IRule* rule = getIRule();
        throw GarnoxException(formatString(kNoSpecNode, rule == nullptr ? "" : rule->getSpecKeyType().c_str()));
    }
    return parent;
}

// ---- paths -----------------------------------------------------------------------------------------------------


std::string ImageReaderImpl::makeFolderPath(unsigned int kind, StructMasterOperator* structure) {
    std::string path;
    if (structure == nullptr) return path;
    // a master whose parents run in a circle ends after one pass over its records
    for (unsigned int steps = 0; steps <= structure->getCount(); ++steps) {
        const unsigned int parent = structure->getParentID(kind);
        if (parent == 0) break;
        path = rz::join(structure->getName(kind), path);
        kind = parent;
    }
    return path;
}

std::string ImageReaderImpl::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    std::string path;
    if (structure == nullptr) return path;
    unsigned int parent = structure->getParentID(kind);
    for (unsigned int steps = 0; parent != 0 && steps <= structure->getCount(); ++steps) {
        const unsigned int up = structure->getParentID(parent);
        path = rz::join(up == 0 ? garnox::mediumFolderName(m_mediaNum) : structure->getName(parent), path);
        parent = up;
    }
    return path;
}

std::string ImageReaderImpl::getSchemaPath(unsigned int, StructMasterOperator*) {
    // the parser reads the DTD beside the file by its base name only
    return rz::join(FileInfoGetter::getParentPath(m_xmlPath),
                    rz::fileName(rz::normaliseSeparators(m_xmlInfo.dtdFileName)));
}

std::string ImageReaderImpl::getPath(unsigned int kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return std::string();
    const unsigned int roles = structure->getRoleType(kind);
    if ((roles & ROLE_REGURATIONFOLDER) != 0) {
        const std::string relative = makeFolderPath(kind, structure);
        const size_t depth = levelsToMediumFolder(*structure, relative);
        Properties& settings = getWorkAreaManager()->getProperties();
        const std::string work = rz::upperPath(rz::join(rz::join(settings.getProperty("WorkPath").toString(), "WORK"),
                                                        garnox::mediumFolderName(settings.getProperty("MediaNum").toUInt())));
        const std::string image = rz::upperPath(settings.getProperty("ImagePath").toString());
        std::string path = m_xmlPath;
        if (!getWorkAreaManager()->isDataCheck() && path.find(work) == std::string::npos) {
            path = replaceAll(path, image, work);
        }
        for (size_t i = 0; i < depth; ++i) path = FileInfoGetter::getParentPath(path);
        return rz::join(path, relative);
    }
    if ((roles & ROLE_SCHEMA) != 0) return getSchemaPath(kind, structure);
    if ((roles & ROLE_CONTROLFILE) != 0) return m_xmlPath;
    return std::string();
}

size_t ImageReaderImpl::levelsToMediumFolder(StructMasterOperator& structure, const std::string& folder) {
    std::string own;
    for (unsigned int i = 1; i <= structure.getCount() && own.empty(); ++i) {
        const unsigned int other = static_cast<unsigned int>(number(structure.indexOf(i), StructMasterOperator::DRT_DENNOID));
        if ((structure.getRoleType(other) & ROLE_CONTROLFILE) == 0) continue;
        if (rz::mbEqualsNoCase(structure.getName(other), FileInfoGetter::getFileName(m_xmlPath))) {
            own = makeFolderPath(other, &structure);
        }
    }
    const std::string& depth = own.empty() ? folder : own;
    return static_cast<size_t>(std::count(depth.begin(), depth.end(), '/')) + 1;
}

std::string ImageReaderImpl::baseFolder(unsigned int kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    const unsigned int roles = structure == nullptr ? 0 : structure->getRoleType(kind);
    WorkAreaManager* workArea = getWorkAreaManager();
    if ((roles & ROLE_REALFILE) == 0 || (roles & ROLE_SCHEMA) != 0) {
        try {
            return workArea->getWorkDiskPath(m_mediaNum);
        } catch (const GarnoxException&) {
            return std::string();
        }
    }
    return workArea->getProperties().getProperty("ImagePath").toString();
}

// The base folder of the kind, the folder chain below the medium folder and the file name; empty
// when the name would leave the base folder.
std::string ImageReaderImpl::underBase(unsigned int kind, const std::string& folder, const std::string& fileName) {
    const std::string name = rz::normaliseSeparators(fileName);
    const std::vector<std::string> pieces = moldo::reader::splitAtBars(name);
    if (name.empty() || !rz::staysInside(pieces.size() == 2 ? pieces[0] : name)) return std::string();
    const size_t slash = folder.find('/');
    const std::string below = slash == std::string::npos ? std::string() : folder.substr(slash + 1);
    const std::string base = baseFolder(kind);
    if (base.empty()) return std::string();
    return rz::join(rz::join(base, below), name);
}

std::string ImageReaderImpl::getFileName(unsigned int, Xcs270XmlNode& element) {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return std::string();
    // from the element's own schema record (the first of its name) on, the first that names the
    // file; found by name in one pass, where comparing whole records costs far more
    const std::string own = element.getValue();
    const unsigned int count = schema->getCount();
    std::string item;
    bool reached = false;
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = schema->indexOf(i);
        if (!reached) reached = text(record, SchemaMasterOperator::SCM_NAME) == own;
        if (reached && schema->isIncludeSpecial(record, 1)) {
            item = text(record, SchemaMasterOperator::SCM_NAME);
            break;
        }
    }
    if (item.empty()) return std::string();
    const Xcs270XmlNode first = moldo::firstDescendantNamed(element, item);
    if (first.isNull()) return std::string();
    const Xcs270XmlNode child = first.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

std::string ImageReaderImpl::getPath(unsigned int kind, Xcs270XmlNode& element) {
    const std::string name = getFileName(kind, element);
    const std::string folder = makeParentFolderPath(kind, getStructMasterOperator());
    if (folder.empty()) return std::string();
    const std::string full = underBase(kind, folder, name);
    if (full.empty()) return std::string();
    const std::string known = getWorkAreaManager()->getObjectPath(full, 0);
    return known.empty() ? rz::normaliseSeparators(name) : known;
}

std::string ImageReaderImpl::getMediaPath(unsigned int kind, Xcs270XmlNode&, std::string fileName) {
    const std::string folder = makeParentFolderPath(kind, getStructMasterOperator());
    if (folder.empty()) return std::string();
    return rz::upperPath(underBase(kind, folder, fileName));
}

bool ImageReaderImpl::isRegistOrgFile(unsigned int kind, Xcs270XmlNode& element) {
    const std::string name = getFileName(kind, element);
    const std::string folder = makeParentFolderPath(kind, getStructMasterOperator());
    if (folder.empty()) return false;
    WorkAreaManager* workArea = getWorkAreaManager();
    const std::string current = workArea->getObjectPath(name, folder, m_mediaNum);
    if (current.empty()) return isRegistObject(kind);
    const size_t slash = folder.find('/');
    const std::string below = slash == std::string::npos ? std::string() : folder.substr(slash);
    for (unsigned int medium = 1; medium < m_mediaNum; ++medium) {
        std::string earlier = workArea->getObjectPath(name, garnox::mediumFolderName(medium) + below, medium);
        if (earlier.empty()) continue;
        const unsigned int id = workArea->getObjectID(medium, earlier);
        workArea->setObjectID(id, m_mediaNum, current);
        IRoroz* object = getObjectManager()->getIRoroz(id);
        if (workArea->getProperties().getBoolProperty("DataCheck") && object != nullptr &&
            object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_CONTROLFILE) && !object->hasRole(ROLE_SCHEMA)) {
            FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError(name, id, m_mediaNum, "6");
        }
        return true;
    }
    return isRegistTreeNode(current, m_specNode) != nullptr;
}

TreeNode* ImageReaderImpl::isRegistTreeNode(const std::string& path, TreeNode* node) {
    return FileRegistCommonFunction::isRegistTreeNode(path, node);
}

// ---- loading ---------------------------------------------------------------------------------------------------

bool ImageReaderImpl::isLoadXml() {
    if (m_xmlDom == nullptr) {
        if (!checkAndcopyDTDFile()) return false;
        if (isUnicodeXmlFile()) return false;
        // the encoding probe parsed the file as the load does: its document is taken over
        std::unique_ptr<XmlDOMDocument> document(std::move(m_probedDocument));
        if (!document) document.reset(XmlDocumentFactory::createDocument());
        std::list<XMLERROR_TYPE> errors;
        if (!document->isLoaded() && !document->load(m_xmlPath, &errors, true)) {
            MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG,
                                   formatString(kLoadFailed, FileInfoGetter::getFileName(m_xmlPath).c_str()),
                                   kErrorPriority, nullptr);
            loggingXmlCheckError(&errors);
            return false;
        }
        m_xmlDom = document.release();
        m_ownsXmlDom = true;
    } else if (isUnicodeXmlFile()) {
        return false;
    }
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    m_parentElementNames.clear();
    m_requiredElements.clear();
    m_sectionIDs.clear();
    m_rootChildNames.clear();
    std::string rootName;
    for (unsigned int i = 1; i <= schema->getCount(); ++i) {
        const MasterData record = schema->indexOf(i);
        const std::string name = text(record, SchemaMasterOperator::SCM_NAME);
        const std::string parent = text(record, SchemaMasterOperator::SCM_PARENTNAME);
        const int required = number(record, SchemaMasterOperator::SCM_REQUIRED);
        const int section = number(record, SchemaMasterOperator::SCM_SECTION);
        if (number(record, SchemaMasterOperator::SCM_ROOT) == 1) rootName = name;
        if (!parent.empty() &&
            std::find(m_parentElementNames.begin(), m_parentElementNames.end(), parent) == m_parentElementNames.end()) {
            m_parentElementNames.push_back(parent);
        }
        if (parent == rootName && std::find(m_rootChildNames.begin(), m_rootChildNames.end(), name) == m_rootChildNames.end()) {
            m_rootChildNames.push_back(name);
        }
        if (number(record, SchemaMasterOperator::SCM_ATTRIBUTE) != 1 || number(record, SchemaMasterOperator::SCM_ITEMTYPE) != 2) {
            m_requiredElements[name] = required;
        }
        if (section != 0 &&
            std::find(m_sectionIDs.begin(), m_sectionIDs.end(), static_cast<unsigned int>(section)) == m_sectionIDs.end()) {
            m_sectionIDs.push_back(static_cast<unsigned int>(section));
        }
    }
    createSectionXml(0, m_xmlDom);
    loggingXmlCheckInfo();
    loggingXmlRelationCheckInfo();
    return true;
}

bool ImageReaderImpl::findDtdPlace(DtdPlace& place) {
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return false;
    unsigned int section = 0;
    place.kind = 0;
    place.name.clear();
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        const int roles = number(record, StructMasterOperator::DRT_ROLETYPE);
        const unsigned int recordSection = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_SCHEMASECTIONID));
        if ((roles & ROLE_CONTROLFILE) != 0) {
            section = recordSection;
        } else if ((roles & ROLE_SCHEMA) != 0 && recordSection == section) {
            place.kind = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_DENNOID));
            place.name = text(record, StructMasterOperator::DRT_REGULATION);
            break;
        }
    }
    const std::string schemaPath = getMasterParentPath();
    if (schemaPath.empty() || place.name.empty() || !rz::staysInside(place.name)) {
        return false;
    }
    place.published = rz::join(FileInfoGetter::getParentPath(schemaPath), place.name);
    place.folder = makeParentFolderPath(place.kind, structure);
    if (place.folder.empty()) place.folder = garnox::mediumFolderName(getWorkAreaManager()->getProperties().getProperty("MediaNum").toUInt());
    return true;
}

void ImageReaderImpl::checkMediumDtd(const std::string& path, const std::string& dtdName) {
    if (!SchemaChecker(path, moldo::ruleMaster(getIRule(), MASTER_SCHEMA)).check()) loggingDTDCheckError(dtdName);
}

bool ImageReaderImpl::checkAndcopyDTDFile() {
    WorkAreaManager* workArea = getWorkAreaManager();
    Properties& settings = workArea->getProperties();
    const bool inPlace = settings.isExistPropety("ModeSystem");
    DtdPlace place;
    if (!findDtdPlace(place)) return false;
    const std::string& dtdName = place.name;
    const std::string& published = place.published;
    const std::string& folder = place.folder;
    const std::string workPath = settings.getProperty("WorkPath").toString();
    const std::string workFolder = rz::join(workPath, "WORK");
    try {
        std::string target = workArea->getObjectPath(dtdName, folder, m_mediaNum);
        if (!target.empty()) {
            // the medium carries the published DTD
            if (moldo::reader::sameFile(target, published)) return true;
            checkMediumDtd(target, dtdName);
            if (inPlace) {
                target = Local2TempCopyXmlAndDTD(dtdName);
            } else if (rz::liesInside(target, workFolder)) {
                SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(target.c_str());
            } else {
                // the medium's own DTD stays: the published one goes beside the work copy
                target = rz::join(FileInfoGetter::getParentPath(m_xmlPath), dtdName);
            }
        } else {
            target = inPlace ? Local2TempCopyXmlAndDTD(dtdName)
                             : rz::join(FileInfoGetter::getParentPath(m_xmlPath), dtdName);
        }
        if (!rz::liesInside(target, workPath)) return false;
        return garnox::copyIntoOwnedFolder(published, target);
    } catch (const BrumeException&) {
        return false;
    } catch (const Xcs270XmlException&) {
        return false;
    }
}

std::string ImageReaderImpl::Local2TempCopyXmlAndDTD(const std::string& dtdName) {
    m_xmlPath = rz::upperPath(m_xmlPath);
    WorkAreaManager* workArea = getWorkAreaManager();
    Properties& settings = workArea->getProperties();
    const std::string work = moldo::reader::workDiskOf(*workArea, m_mediaNum);
    const std::string image = rz::upperPath(settings.getProperty("ImagePath").toString());
    const std::string copy = replaceAll(m_xmlPath, image, work);
    if (!rz::liesInside(copy, settings.getProperty("WorkPath").toString()) ||
        !garnox::copyIntoOwnedFolder(m_xmlPath, copy)) {
        return std::string();
    }
    WorkAreaManager::WorkAreaObjectList entries;
    workArea->getFileListByMediaNo(&entries, m_mediaNum);
    for (WorkAreaManager::WorkAreaObject* entry : entries) {
        if (entry->kind == 1 && entry->path == m_xmlPath) {
            entry->path = copy;
            workArea->reindexObject(entry);
            break;
        }
    }
    m_xmlPath = copy;
    return rz::join(FileInfoGetter::getParentPath(copy), dtdName);
}

void ImageReaderImpl::loggingDTDCheckError(const std::string& dtdName) {
    const std::string message = formatString(kDtdDiffers, dtdName.c_str());
    std::unique_ptr<Properties> record(new Properties());
    record->setProperty("CheckType", MasterItem(std::string("1")));
    record->setProperty("ファイル名", MasterItem(dtdName));
    record->setProperty("メディア番号", MasterItem(getMediaNum()));
    record->setProperty("評価", MasterItem(std::string("注意")));
    record->setProperty("メッセージ", MasterItem(message));
    imageReadLog(message, kErrorPriority, nullptr);
    checkLog(kCheckResult, kErrorPriority, record.get());
    record.release();
}

bool ImageReaderImpl::createSectionXml(unsigned int section, XmlDOMDocument* document) {
    if (document == nullptr) return false;
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    std::vector<MasterData> records;
    if (schema->getSection(section, records) == 0) return false;
    try {
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        if (root.isNull()) return false;
        insertRequiredElements(root, records);
        registerFileReferences(root, records);
    } catch (const Xcs270XmlException&) {
        return false;
    } catch (const BrumeException&) {
        return false;
    }
    return true;
}

void ImageReaderImpl::insertRequiredElements(Xcs270XmlNode& root, const std::vector<MasterData>& records) {
    const Xcs270XmlDocument document = root.getOwner();
    std::map<std::string, std::string> lastUnder;
    // One walk finds the elements of every name; a name whose elements were inserted since is
    // looked up after a new walk, so each search sees the document as it is.
    Xcs270XmlElementIndex below(root);
    std::set<std::string> inserted;
    const auto current = [&](const std::string& wanted) -> const Xcs270XmlElementIndex& {
        if (inserted.count(wanted) != 0) {
            below.refresh();
            inserted.clear();
        }
        return below;
    };
    for (const MasterData& record : records) {
        if (number(record, SchemaMasterOperator::SCM_ATTRIBUTE) == 1 ||
            number(record, SchemaMasterOperator::SCM_ITEMTYPE) == 2) {
            continue;
        }
        const std::string name = text(record, SchemaMasterOperator::SCM_NAME);
        const std::string parent = text(record, SchemaMasterOperator::SCM_PARENTNAME);
        const auto known = lastUnder.find(parent);
        std::string predecessor = known == lastUnder.end() ? std::string() : known->second;
        if (!parent.empty()) lastUnder[parent] = name;
        const auto required = m_requiredElements.find(name);
        // only a required element is ever inserted
        if (required == m_requiredElements.end() || required->second != 1) continue;
        // the list is taken whole before anything is inserted into the document
        std::vector<Xcs270XmlNode> holders = current(parent).elementsNamed(parent);
        if (!holders.empty()) {
            for (Xcs270XmlNode& holder : holders) {
                if (!holder.firstElementNamed(name).isNull()) continue;
                Xcs270XmlNode added = document.createElement(name);
                placeIn(holder, added, predecessor);
                inserted.insert(name);
            }
        } else if (parent == root.getValue()) {
            // an element of that name anywhere settles it at once; else any node that holds the name
            bool present = current(name).hasElementNamed(name);
            Xcs270XmlNodeIterator walk(root, nullptr, Xcs270XmlNodeIterator::SHOW_ALL);
            for (Xcs270XmlNode node = present ? Xcs270XmlNode() : walk.nextNode(); !node.isNull() && !present;
                 node = walk.nextNode()) {
                present = node.getValue() == name;
            }
            if (present) continue;
            const auto at = std::find(m_rootChildNames.begin(), m_rootChildNames.end(), name);
            predecessor = at == m_rootChildNames.end() || at == m_rootChildNames.begin() ? std::string() : *(at - 1);
            Xcs270XmlNode added = document.createElement(name);
            placeIn(root, added, predecessor);
            inserted.insert(name);
        }
    }
}

void ImageReaderImpl::registerFileReferences(Xcs270XmlNode& root, const std::vector<MasterData>& records) {
    WorkAreaManager* workArea = getWorkAreaManager();
    StructMasterOperator* structure = getStructMasterOperator();
    const Xcs270XmlDocument document = root.getOwner();
    // registration changes the work area only, never the document
    const Xcs270XmlElementIndex elements(document);
    for (const MasterData& record : records) {
        std::list<MasterItem> flags;
        record.getParam(SchemaMasterOperator::SCM_SPECIAL, flags);
        bool fileItem = false;
        for (const MasterItem& flag : flags) fileItem = fileItem || std::atoi(flag.toString().c_str()) == 1;
        if (!fileItem) continue;
        const std::string name = text(record, SchemaMasterOperator::SCM_NAME);
        const unsigned int section = static_cast<unsigned int>(number(record, SchemaMasterOperator::SCM_SECTION));
        // the kind whose records the section holds, as registration finds it
        unsigned int kind = 0;
        for (unsigned int i = 1; structure != nullptr && i <= structure->getCount(); ++i) {
            const MasterData entry = structure->indexOf(i);
            if (static_cast<unsigned int>(number(entry, StructMasterOperator::DRT_SCHEMASECTIONID)) == section &&
                (number(entry, StructMasterOperator::DRT_ROLETYPE) & ROLE_XMLDATA) != 0) {
                kind = static_cast<unsigned int>(number(entry, StructMasterOperator::DRT_DENNOID));
                break;
            }
        }
        for (Xcs270XmlNode& element : elements.elementsNamed(name)) {
            const Xcs270XmlNode child = element.getFirstChild();
            const std::vector<std::string> pieces =
                moldo::reader::splitAtBars(child.isNull() ? std::string() : child.getValue());
            if (pieces.size() != 2) continue;
            const std::string path = rz::upperPath(rz::normaliseSeparators(pieces[1]));
            const std::string mediaPath = getMediaPath(kind, element, pieces[0]);
            if (mediaPath.empty() || !FileInfoGetter::isExist(path)) continue;
            if (!moldo::reader::isOwnedByReading(*workArea, path)) {
                moldo::reader::warnPathOutside(pieces[1]);
                continue;
            }
            WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(path);
            if (workArea->isDataCheck()) {
                if (entry != nullptr) {
                    entry->aliasPath = path;
                    workArea->reindexObject(entry);
                }
            } else if (entry != nullptr) {
                entry->path = path;
                entry->otherName = path;
                workArea->reindexObject(entry);
            } else {
                auto* added = new WorkAreaManager::WorkAreaObject();
                added->mediaNo = static_cast<unsigned int>(
                    std::atoi(workArea->getProperties().getProperty("MediaNum").toString().c_str()));
                added->kind = 3;
                added->path = path;
                added->otherName = mediaPath;
                workArea->appendObject(added);
            }
        }
    }
}

std::unique_ptr<XmlDOMDocument> ImageReaderImpl::takeProbedDocument() { return std::move(m_probedDocument); }

bool ImageReaderImpl::isUnicodeXmlFile() {
    if (m_xmlDom == nullptr) {
        XmlFileInfoReader probe(m_xmlPath);
        if (probe.checkEncode() != 1) {
            if (XmlDOMDocument* parsed = probe.getDomDocument()) {
                probe.setAutoDeleteMode(false);
                m_probedDocument.reset(parsed);
            }
            return false;
        }
    } else {
        const std::string encoding = m_xmlDom->getDocument().getEncodeName();
        if (!rz::mbEqualsNoCase(encoding, "UTF-16")) return false;
    }
    loggingUnicodeXmlFileError();
    return true;
}

void ImageReaderImpl::loggingUnicodeXmlFileError() {
    const std::string message = formatString(kNotShiftJis, FileInfoGetter::getFileName(m_xmlPath).c_str());
    std::unique_ptr<Properties> record(newCheckRecord("エラー", message));
    record->setProperty("メディア番号", MasterItem(m_mediaNum));
    imageReadLog(message, kErrorPriority, nullptr);
    checkLog(kCheckResult, kErrorPriority, record.get());
    record.release();
}

// ---- the reader's log entries ------------------------------------------------------------------------

void ImageReaderImpl::imageReadLog(const std::string& message, int priority, Properties* properties) {
    if (m_dmLogs) {
        MoldoUtils::DM_IM_Log(message, priority, properties);
    } else {
        MoldoUtils::IM_Log(message, priority, properties);
    }
}

void ImageReaderImpl::checkLog(const std::string& message, int priority, Properties* properties) {
    if (m_dmLogs) {
        MoldoUtils::DM_CH_Log(message, priority, properties);
    } else {
        MoldoUtils::CH_Log(message, priority, properties);
    }
}

Properties* ImageReaderImpl::newCheckRecord(const std::string& evaluation, const std::string& message) {
    auto* record = new Properties();
    record->setProperty("CheckType", MasterItem(std::string("1")));
    record->setProperty("ファイル名", MasterItem(FileInfoGetter::getFileName(m_xmlPath)));
    record->setProperty("メディア番号", MasterItem(getMediaNum()));
    record->setProperty("評価", MasterItem(evaluation));
    record->setProperty("メッセージ", MasterItem(message));
    return record;
}

std::pair<std::string, std::string> ImageReaderImpl::specLine() {
    auto* rule = dynamic_cast<AbstractIRule*>(getIRule());
    if (rule == nullptr) return {};
    std::string date;
    try {
        SpecOperator spec;
        if (spec.setClassPath(rule->getSpecClass().c_str())) {
            date = spec.getAnnouncementDate(rule->getControlName(), rule->getSpecKey());
        }
    } catch (const BrumeException&) {
        date.clear();
    }
    return {rule->getControlName(), date};
}

void ImageReaderImpl::startLogging() {
    const auto line = specLine();
    imageReadLog(formatString("%s %s", line.first.c_str(), line.second.c_str()), kHeadingPriority, nullptr);
}

void ImageReaderImpl::loggingXmlCheckError(std::list<XMLERROR_TYPE>* errors) {
    if (errors == nullptr) return;
    for (const XMLERROR_TYPE& error : *errors) {
        std::unique_ptr<Properties> record(
            newCheckRecord("エラー", formatString(kParseError, error.line, error.column, error.message.c_str())));
        checkLog(kCheckResult, kErrorPriority, record.get());
        record.release();
    }
}

void ImageReaderImpl::loggingXmlCheckInfo() {
    const auto line = specLine();
    const std::string message = formatString(getWorkAreaManager()->isDataCheck() ? kDetailResult : kReadOk,
                                             line.first.c_str(), line.second.c_str());
    m_checkReports.emplace_back(kInfoPriority, newCheckRecord("情報", message));
}

void ImageReaderImpl::sendXmlCheckLog(IRoroz* object) {
    while (!m_checkReports.empty()) {
        std::pair<int, Properties*>& pending = m_checkReports.front();
        pending.second->setProperty("ObjectID", MasterItem(object->getID()));
        checkLog(kCheckResult, pending.first, pending.second);
        m_checkReports.pop_front();
    }
}

bool ImageReaderImpl::getXmlFileInfo(XMLFILE_INFO& info) {
    if (m_xmlDom == nullptr) return false;
    try {
        Xcs270XmlDocument& document = m_xmlDom->getDocument();
        const Xcs270XmlNode root = document.getDocumentElement();
        for (const char* attribute : {"DTDバージョン", "DTD_version"}) {
            const std::string version = root.getAttribute(attribute);
            if (!version.empty()) {
                info.dtdVersion = version;
                break;
            }
        }
        info.encodeName = document.getEncodeName();
        info.dtdFileName = trimLeft(trimRight(document.getSchemaName()));
        info.styleSheetName = trimLeft(trimRight(document.getStylesheetName()));
        info.guidelineName.clear();
        const Xcs270XmlNode first = document.getElementsByTagName("適用要領基準").item(0);
        const Xcs270XmlNode child = first.isNull() ? Xcs270XmlNode() : first.getFirstChild();
        if (!child.isNull()) info.guidelineName = trimLeft(trimRight(child.getValue()));
        return true;
    } catch (const Xcs270XmlException&) {
        return false;
    }
}

// ---- plain accessors ---------------------------------------------------------------------------------------

TreeNode* ImageReaderImpl::getSpecNode() { return m_specNode; }
void ImageReaderImpl::setXmlPath(const std::string& path) { m_xmlPath = path; }
void ImageReaderImpl::setMediaNum(unsigned int mediaNum) { m_mediaNum = mediaNum; }
unsigned int ImageReaderImpl::getMediaNum() const { return m_mediaNum; }
void ImageReaderImpl::setXmlInfo(XMLFILE_INFO& info) { m_xmlInfo = info; }
bool ImageReaderImpl::getCheckFlg() { return m_checkFlg; }
bool ImageReaderImpl::getIsReadFlg() { return m_isReadFlg; }
unsigned int ImageReaderImpl::getRorozID() const { return m_rorozID; }

void ImageReaderImpl::setXmlDom(XmlDOMDocument* document) {
    if (m_xmlDom != nullptr && m_xmlDom != document && m_ownsXmlDom) delete m_xmlDom;
    m_xmlDom = document;
    m_ownsXmlDom = document != nullptr;
}

HierarchyManager* ImageReaderImpl::getHierarchyManager() {
    return &brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
}

WorkAreaManager* ImageReaderImpl::getWorkAreaManager() {
    return m_workAreaManager != nullptr ? m_workAreaManager
                                        : &brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
}

ObjectManager* ImageReaderImpl::getObjectManager() { return &brume::activeManager<ObjectManager>(MANAGER_OBJECT); }
