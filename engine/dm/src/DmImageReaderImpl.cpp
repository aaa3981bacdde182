/*
 * Turns one management file into objects of the Dm hierarchy and into register items for the files
 * it names. isLoadXml loads the document, or setDomNode lends one. registInitNode makes the start
 * objects and fills their XML data, and createChildren makes the items from the document or,
 * without one, from the work area's list. Values are copied by updateDomNode, which clears the old
 * ones and then drives walkTransfer; checkEnd moves the node and m_walkTop bounds the walk.
 * TransferMemo keeps element counts for the length of one transfer.
 */
#include <moldo/DmFileRegistCommonFunction.h>
#include <moldo/DmFileRegisterItem.h>
#include <moldo/DmFileRegisterOperator.h>
#include <moldo/DmImageOperator.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmTransferSchema.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RecordFields.h>
#include <moldo/RegistTreeIndex.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/NodeIterator.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/XmlElementWalk.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <map>
#include <unordered_map>
#include <unordered_set>
#include <cstdlib>
#include <memory>
#include <new>

namespace {

const char kInitFailed[] = "初期化に失敗しました。";
const char kLoadFailed[] = "管理ファイル[%s]を読込むことができませんでした。";
const char kReadOk[] = "管理ファイルの読込に成功しました。：%s %s";
const char kProcessing[] = "を処理中です。";
const char kGuideline[] = "適用要領基準";
const char kDrawingFileName[] = "図面ファイル名";
const unsigned int kWorkAreaFileKind = 2003;
const short kTextNode = 3;

using moldo::reader::number;
using moldo::reader::text;

// An empty text counts as blank too, since find_first_not_of finds nothing in it.
bool isBlankText(const Xcs270XmlNode& node) {
    if (node.getNodeType() != kTextNode) return false;
    const std::string value = node.getValue();
    return value.find_first_not_of(" \t\r\n") == std::string::npos;
}

// Children and siblings without the layout white space of an unvalidated document or comments.
bool skipped(const Xcs270XmlNode& node) {
    // Node type 8 is a DOM comment. Blank text is passed over only while something follows it, so
    // an element whose sole content is a space keeps that text as its child and its value.
    return !node.isNull() && (node.getNodeType() == 8 || (isBlankText(node) && !node.getNextSibling().isNull()));
}

// Returns a null node at the end of the siblings, also when only layout text is left, so callers
// can take a null node as the end of the list.
Xcs270XmlNode nextSibling(const Xcs270XmlNode& node) {
    Xcs270XmlNode next = node.getNextSibling();
    while (skipped(next)) next = next.getNextSibling();
    // a trailing layout text is no item either
    if (!next.isNull() && isBlankText(next)) return Xcs270XmlNode();
    return next;
}

// Unlike nextSibling this may return a blank text, namely the last child; walkTransfer then treats
// the element as a value and not as a group.
Xcs270XmlNode firstChild(const Xcs270XmlNode& node) {
    Xcs270XmlNode child = node.getFirstChild();
    while (skipped(child)) child = child.getNextSibling();
    return child;
}

std::string nameOfNode(const Xcs270XmlNode& node) { return node.isNull() ? std::string() : node.getValue(); }

// Walks the tree on every call, which is why the transfer goes through countNamed. An empty name,
// as for an item without a parent group, gives 0.
int countBelowRoot(DmRorozXmlData* data, const std::string& name) {
    if (name.empty()) return 0;
    Xcs270XmlNode root = data->getXmlDocument().getDocument().getDocumentElement();
    if (root.isNull()) return 0;
    int count = 0;
    garnox::walkElements(root, [&](const Xcs270XmlNode& element) {
        // "*" stands for every element, as in the DOM's own search
        if (name == "*" || element.getValue() == name) ++count;
        return true;
    });
    return count;
}

}  // namespace

// A walk over a file of many records asks the same few names again and again: the schema's word
// on each item (kept by the transfer's schema operator) and the number of groups in the XML
// data. The walk changes the XML data only through setData (elements of the item's name) and
// new groups, so the counts are forgotten there.
struct DmImageReaderImpl::TransferMemo {
    TransferMemo(DmImageReaderImpl& reader, DmTransferSchema& schema, DmRorozXmlData* data)
        : reader(reader),
          schema(schema),
          data(data),
          outer(reader.m_memo) {
        // Registers itself with the reader for its own lifetime. The memo open before is kept in
        // outer and put back by the destructor, so transfers can nest as long as the memos end in
        // reverse order.
        reader.m_memo = this;
    }
    ~TransferMemo() { reader.m_memo = outer; }
    TransferMemo(const TransferMemo&) = delete;
    TransferMemo& operator=(const TransferMemo&) = delete;

    DmImageReaderImpl& reader;
    DmTransferSchema& schema;
    DmRorozXmlData* data;
    TransferMemo* outer;
    std::unordered_map<std::string, int> counts;
};

int DmImageReaderImpl::countNamed(DmRorozXmlData* data, const std::string& name) {
    // The counts hold for one XML data object only; a question about another one, or outside a
    // transfer, is answered by a fresh walk.
    if (m_memo == nullptr || m_memo->data != data) return countBelowRoot(data, name);
    const auto known = m_memo->counts.find(name);
    if (known != m_memo->counts.end()) return known->second;
    // A count of 0 is kept as well, so anything that adds elements must remove the entry before
    // the next question.
    return m_memo->counts[name] = countBelowRoot(data, name);
}

DmImageReaderImpl::DmImageReaderImpl(IRule* rule) : ImageReaderImpl(rule), m_parent(nullptr) {
    m_dmLogs = true;
    // Called in this constructor's body, getWorkAreaManager resolves to this class's version, so
    // the member points to the Dm work area.
    m_workAreaManager = getWorkAreaManager();
}

// The cache is shared with the record operators, so letting go of the pointer would not empty it
// while one of them still lives; hence the explicit clear.
DmImageReaderImpl::~DmImageReaderImpl() {
    // record operators that outlive the reader open their masters again themselves
    if (m_masterCache) m_masterCache->clear();
}

// ---- reading one management file ---------------------------------------------------------------------

bool DmImageReaderImpl::action() {
    // Each run starts with a fresh cache, so masters opened during an earlier run are not taken
    // over. Operators of that run still hold the old cache.
    m_masterCache = std::make_shared<moldo::MasterOperatorCache>();
    return ImageReaderImpl::action();
}

// The steps for each start record build on one another: create the object, transfer the content,
// set path and medium, write the roles, then settle the node. The first failure ends the record
// with false.
bool DmImageReaderImpl::registInitNode() {
    const bool registered = registStartObjects(true, [this](const MasterData& record, unsigned int kind) {
        // the Dm tree keeps its paths upper-cased, as the work area does
        const std::string path = rz::upperPath(getPath(kind));
        std::unique_ptr<FileRegisterOperator> op;
        TreeNode* node = nullptr;
        IRoroz* object = createStartObject(kind, op, node);
        // Without a document the transfer is skipped and the object is still made. With one, a
        // failed transfer fails the record.
        if (object == nullptr ||
            (m_xmlDom != nullptr && !transferStart(record, object, m_xmlDom->getDocument().getDocumentElement()))) {
            return false;
        }
        op->setPath(path);
        op->setMediaNum(m_mediaNum);
        if (!op->setDataToRorozRole(object)) return false;
        const std::string name = settleStartObject(record, node, object, true);
        if (!name.empty()) {
            // Only a reader whose parent is the driver shows progress; for any other parent, or
            // none, the cast gives null.
            if (auto* driver = dynamic_cast<DmImageOperator*>(m_parent)) driver->setProgressMsg(name + kProcessing);
        }
        // An object that is both a real file and a schema is the DTD. The style sheet of the same
        // name is taken off the work area list, so it is not registered as a file of its own.
        if (object->hasRole(ROLE_REALFILE) && object->hasRole(ROLE_SCHEMA)) keepStyleSheetOut(name);
        // the pending records name the management file's object, which exists from now on
        if (object->hasRole(ROLE_CONTROLFILE)) sendXmlCheckLog(object);
        return true;
    });
    // Registration can succeed without giving this reader a guideline node. createChildren hands
    // m_specNode to the register operators, so it is looked up in the existing tree.
    if (registered && m_specNode == nullptr) bindSharedTop();
    return registered;
}

// The top the construction index's reading made before is this reader's guideline node too: the
// ordering drawings hang their records below its folders.
void DmImageReaderImpl::bindSharedTop() {
    StructMasterOperator* structure = getStructMasterOperator();
    TreeNode* root = getHierarchyManager()->getRoot();
    if (structure == nullptr || root == nullptr) return;
    // The structure records are counted from 1, so the last index is getCount itself.
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        // Only records without a parent can describe the top. The first one whose kind already has
        // a node in the tree is taken; if none has, m_specNode stays null.
        if (number(record, StructMasterOperator::DRT_PARENTID) != 0) continue;
        const auto kind = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_DENNOID));
        if (TreeNode* top = RegistTreeIndex::firstOfKind(*getHierarchyManager(), root, kind, true)) {
            setSpecNode(record, top);
            return;
        }
    }
}

bool DmImageReaderImpl::transferStart(const MasterData& record, IRoroz* object, Xcs270XmlNode content) {
    const unsigned int roles = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_ROLETYPE));
    // True also means that there was nothing to transfer: the record is no control file or the
    // object holds no XML data. False comes only from a failed updateDomNode.
    return (roles & ROLE_CONTROLFILE) == 0 || !object->hasRole(ROLE_XMLDATA) || updateDomNode(object, content);
}

void DmImageReaderImpl::keepStyleSheetOut(const std::string& dtdName) {
    const size_t dot = dtdName.rfind('.');
    // Cuts at the last dot: A.B.DTD gives A.B.XSL. A name without a dot keeps its full length and
    // gets the extension appended.
    getWorkAreaManager()->eraseWorkAreaObjListByFileName((dot == std::string::npos ? dtdName : dtdName.substr(0, dot)) +
                                                         ".XSL");
}

int DmImageReaderImpl::createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) {
    // Kept for the calls below this one: createRegisterItem needs the parent item, and
    // registOrgFile refuses to work without the list. The pointer refers to the caller's list,
    // which must outlive its use here.
    m_parentItem = parent;
    m_childItems = &items;
    bool done = false;
    if (m_xmlDom != nullptr) {
        Xcs270XmlNode top = m_xmlDom->getDocument().getDocumentElement();
        done = registFileNode(top);
    } else {
        done = registFileWorkArea();
    }
    // 0 stands for a failure and equally for a file that yields no item. After a failure the list
    // may still hold the items added before it.
    return done ? static_cast<int>(items.size()) : 0;
}

bool DmImageReaderImpl::registFileWorkArea() {
    WorkAreaManager::WorkAreaObjectList objects;
    // The list is always that of medium 1, whatever medium the reader was given, and the operators
    // below are set to medium 1 to match.
    getWorkAreaManager()->getFileListByMediaNo(&objects, 1);
    // the construction index's reader registered a folder's drawings before when no register
    // names them: each file is one drawing, never a second one
    std::unordered_set<std::string> registered;
    if (TreeNode* root = getHierarchyManager()->getRoot()) {
        NodeIterator walk(root, true, nullptr);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            auto* file = getRole<RorozRealFile>(node->getReference(), ROLE_REALFILE);
            // Paths are upper-cased on both sides of the comparison, so a difference in case alone
            // does not make a file look new.
            if (file != nullptr && !file->getPath().empty()) registered.insert(rz::upperPath(file->getPath()));
        }
    }
    for (WorkAreaManager::WorkAreaObject* entry : objects) {
        if (entry->kind != 3) continue;
        if (registered.count(rz::upperPath(entry->path)) != 0) continue;
        // the delivery's management files, DTDs and style sheets lie in the work area too: they
        // are no drawings (an ordering medium's DRAWINGS.XML lies beside its drawings)
        const std::string extension = rz::extension(entry->path);
        if (rz::mbEqualsNoCase(extension, "DTD") || rz::mbEqualsNoCase(extension, "XSL") ||
            rz::mbEqualsNoCase(extension, "XML"))
            continue;
        FileRegisterOperator* op = createRegisterOperator();
        if (op == nullptr) return false;
        op->setPath(entry->path);
        op->setSpecNode(m_specNode);
        // No record describes these files, so the kind cannot be derived and is the same for each.
        op->setRorozID(kWorkAreaFileKind);
        op->setMediaNum(1);
        if (!appendItem(op)) return false;
    }
    return true;
}

// True means that the record is dealt with, also when it is left out on purpose. False means that
// it could not be used: no list to fill, no kind for the section, no usable file name or no
// operator.
bool DmImageReaderImpl::registOrgFile(unsigned int section, Xcs270XmlNode& element) {
    unsigned int kind = 0;
    if (m_childItems == nullptr || !recordKindOfSection(section, kind)) return false;
    if (!isSettingRegisterOperator(kind, element)) return true;
    std::string name;
    // The name is not used afterwards. The check comes before the operator is made, so a record
    // without a usable file name never removes an object registered earlier.
    if (!hasFileNameInDrawingInfo(name, element)) return false;
    FileRegisterOperator* op = newRecordOperator(kind, element);
    if (op == nullptr) return false;
    // a file the construction index's reading registered from the work area already is that
    // object: it takes its record here instead of a second object of the same file
    // the construction index's reading registered the work area's files before, without their
    // records: this record's own object takes the place of that one
    if (TreeNode* known = registeredRecordNode(kind, op->getPath())) {
        // The object is fetched while its node still exists; the node leaves the tree first and
        // the object goes after it, so the tree never refers to a removed object.
        IRoroz* earlier = known->getReference();
        getHierarchyManager()->remove(known);
        getObjectManager()->remove(earlier);
    }
    op->setXmlNode(element);
    return appendRecordItem(op);
}

// Finds the earlier object only when it is of the same kind and can hold XML data; a node of
// another kind at that path is left as it is. The search runs below the guideline node, so without
// one there is no result.
TreeNode* DmImageReaderImpl::registeredRecordNode(unsigned int kind, const std::string& path) {
    if (path.empty() || m_specNode == nullptr) return nullptr;
    TreeNode* node = DmFileRegistCommonFunction::isRegistTreeNode(path, m_specNode);
    IRoroz* object = node == nullptr ? nullptr : node->getReference();
    if (object == nullptr || object->getType().rorozID != kind || !object->hasRole(ROLE_XMLDATA)) return nullptr;
    return node;
}

bool DmImageReaderImpl::hasFileNameInDrawingInfo(std::string& name, Xcs270XmlNode& element) const {
    // The name is already filled when the second check refuses it, so callers must go by the
    // return value and not by whether the text is empty.
    if (!hasTagNameInDrawingInfo(name, kDrawingFileName, element)) return false;
    return rz::isPlainFileName(name) && FileInfoGetter::isValidCharTypeForFileName(name);
}

bool DmImageReaderImpl::hasTagNameInDrawingInfo(std::string& value, const std::string& tag,
                                                Xcs270XmlNode& element) const {
    // Only the first element of that name is looked at. If it is missing or has no content, the
    // result is false and value keeps what it held.
    const Xcs270XmlNode first = element.firstElementNamed(tag);
    if (first.isNull()) return false;
    const Xcs270XmlNode child = first.getFirstChild();
    if (child.isNull()) return false;
    value = child.getValue();
    return true;
}

// The cache is borrowed. It takes precedence over the reader's own in updateDomNode, so it must
// outlive the transfers or be reset with null.
void DmImageReaderImpl::useReadingMasters(moldo::MasterOperatorCache* cache) { m_readingMasters = cache; }

FileRegisterOperator* DmImageReaderImpl::createRegisterOperator() {
    // An operator may be asked for before action has made a cache, so one is made on demand.
    // Handing on the shared pointer lets operators outlive the reader.
    if (!m_masterCache) m_masterCache = std::make_shared<moldo::MasterOperatorCache>();
    auto* op = new DmFileRegisterOperator(m_specNode, getIRule(), nullptr);
    op->setMasterOperatorCache(m_masterCache);
    return op;
}

FileRegisterItem* DmImageReaderImpl::createRegisterItem(FileRegisterOperator* op) {
    auto* own = dynamic_cast<DmFileRegisterOperator*>(op);
    // Only operators of the Dm kind, such as createRegisterOperator makes, can become an item
    // here; another kind gives null.
    return own == nullptr ? nullptr : new DmFileRegisterItem(m_parentItem, own);
}

// There is nothing to register for the management file at this point; the call only confirms that
// its object exists.
bool DmImageReaderImpl::registCtrlFile(IRoroz* object) { return object != nullptr; }

std::string DmImageReaderImpl::baseFolder(unsigned int kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    const unsigned int roles = structure == nullptr ? 0 : structure->getRoleType(kind);
    // Schemas, folders and unknown kinds follow the base class. The lookup below is only for real
    // files that are no schema.
    if ((roles & ROLE_REALFILE) == 0 || (roles & ROLE_SCHEMA) != 0) return ImageReaderImpl::baseFolder(kind);
    Properties& settings = getWorkAreaManager()->getProperties();
    const MasterItem* work = settings.findProperty("WorkPath");
    if (work != nullptr && !work->toString().empty()) {
        const std::string copy = moldo::reader::workDiskOf(*getWorkAreaManager(), m_mediaNum);
        // The copy on the work disk comes first, provided that WorkPath is set and the medium's
        // folder exists. Otherwise the medium is used, and with no image path either the result is
        // empty.
        if (FileInfoGetter::isExist(copy)) return copy;
    }
    const MasterItem* image = settings.findProperty("ImagePath");
    if (image == nullptr || image->toString().empty()) return std::string();
    auto* workArea = dynamic_cast<DmWorkAreaManager*>(getWorkAreaManager());
    return DmImageOperator::mediumFolderOf(image->toString(),
                                           workArea == nullptr ? std::string() : workArea->getReadDrawFolder());
}

std::string DmImageReaderImpl::getPath(unsigned int kind) {
    return startObjectPath(kind, [this](StructMasterOperator& structure, const std::string& folder) {
        // the management file may lie in a folder of its own (the register in ORDER)
        const size_t levels = levelsToMediumFolder(structure, folder);
        std::string path = m_xmlPath;
        // The walk starts at the file itself, so the first step only removes the file name. From
        // W/ORDER/REG.XML two steps lead to W, and joining DRAWINGS gives W/DRAWINGS.
        for (size_t i = 0; i < levels; ++i) path = FileInfoGetter::getParentPath(path);
        return CommonFunction::getJoinPath(path, folder);
    });
}

TreeNode* DmImageReaderImpl::isRegistTreeNode(const std::string& path, TreeNode* node) {
    return DmFileRegistCommonFunction::isRegistTreeNode(path, node);
}

// This and the two getters below direct the reader's work to the Dm managers, so the ordering
// documents get a tree, work area and object store of their own.
HierarchyManager* DmImageReaderImpl::getHierarchyManager() {
    return &brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY);
}

WorkAreaManager* DmImageReaderImpl::getWorkAreaManager() {
    return &brume::activeManager<DmWorkAreaManager>(MANAGER_DM_WORKAREA);
}

ObjectManager* DmImageReaderImpl::getObjectManager() {
    return &brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT);
}

// ---- read checks -----------------------------------------------------------------------------------------

bool DmImageReaderImpl::isLoadXml() {
    // A missing file is no error: the reader goes on without loading anything, and createChildren
    // then uses a lent document or the work area.
    if (!FileInfoGetter::isExist(m_xmlPath)) return true;
    // The DTD has to be in place before the document is parsed, so a failed copy ends the loading.
    if (!checkAndcopyDTDFile()) return false;
    // only a document that this probe parses is taken over
    takeProbedDocument();
    if (isUnicodeXmlFile()) return false;
    std::unique_ptr<XmlDOMDocument> document = loadManagementFile();
    if (!document) {
        // the reader holds no document from now on
        if (m_xmlDom != nullptr) setXmlDom(nullptr);
        return false;
    }
    // Ownership passes to setXmlDom here, in contrast to setDomNode, which only borrows.
    setXmlDom(document.release());
    loggingXmlCheckInfo();
    return true;
}

void DmImageReaderImpl::loggingXmlCheckInfo() { queueGuidelineInfo(kReadOk); }

bool DmImageReaderImpl::isFileRegistOk(unsigned int kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    const unsigned int roles = structure == nullptr ? 0 : structure->getRoleType(kind);
    // The control file bit alone is not enough: a kind that also carries the schema or folder bit
    // is refused. Without structure data the roles are 0 and the answer is false.
    return (roles & ROLE_CONTROLFILE) != 0 && (roles & (ROLE_SCHEMA | ROLE_REGURATIONFOLDER)) == 0;
}

bool DmImageReaderImpl::isAlreadyRead(IRoroz* object) {
    WorkAreaManager* workArea = getWorkAreaManager();
    // The medium number comes from the work area's properties. An existing object is tied to that
    // medium instead of being made again.
    const unsigned int media = decimalNumber(workArea->getProperties().getProperty("MediaNum").toString());
    // The order decides for objects with several roles: a control file is handled as such even if
    // it is a schema too. An object with none of the three needs nothing, and the result is true
    // in every case.
    if (object->hasRole(ROLE_CONTROLFILE)) {
        workArea->setObjectID(object->getID(), media, m_xmlPath);
    } else if (object->hasRole(ROLE_SCHEMA)) {
        rebindSchema(object, media);
        keepStyleSheetOut(object->getName());
    } else if (object->hasRole(ROLE_REGURATIONFOLDER)) {
        rebindFolder(object, media);
    }
    return true;
}

// The copy of medium 1 is the earlier one; the comparison itself is the engine's.
bool DmImageReaderImpl::isCompareReadXmlFile(IRoroz* object) {
    WorkAreaManager::WorkAreaObjectList objects;
    getWorkAreaManager()->getFileListByMediaNo(&objects, 1);
    for (WorkAreaManager::WorkAreaObject* entry : objects) {
        // The entry is found by object ID, not by name. If medium 1 has no entry for the object,
        // there is nothing to compare and the result is true.
        if (entry->objectID == object->getID()) return isCompareReadXmlFile(entry->path);
    }
    return true;
}

// ---- transfer of the content -------------------------------------------------------------------------------

bool DmImageReaderImpl::updateDomNode(IRoroz* object, Xcs270XmlNode node) {
    auto* data = getRole<DmRorozXmlData>(object, ROLE_XMLDATA);
    if (data == nullptr) return false;
    // the reading's masters when there is a reading, else an operator for this transfer alone
    moldo::MasterOperatorRef<DmTransferSchema> schema(
        m_readingMasters != nullptr ? m_readingMasters : m_masterCache.get(), data->getIMaster());
    if (!schema) return false;
    // Old values go first, so an item absent from the new content does not keep an earlier value.
    // The memo is opened only afterwards, because clearData writes to the data directly, without
    // forgetting any counts.
    if (!clearData(*schema, data)) return false;
    TransferMemo memo(*this, *schema, data);
    // checkEnd and getNextNode compare against this node to stay inside the subtree, so it must be
    // set before the walk starts.
    m_walkTop = node;
    // the schema answers the same names again and again in a file of many records
    auto isComposite = [&](const std::string& name) { return schema->isComposite(*data, name); };
    // The names of the groups met so far, in document order. Nothing is removed from it, since a
    // group's position is worked out by counting the names again.
    std::list<std::string> trail;
    auto value = [&](Xcs270XmlNode& at, const Xcs270XmlNode&) { return setNodeData(*schema, data, at, trail); };
    return walkTransfer(node, value, [&](const Xcs270XmlNode& group) {
        const std::string name = group.getValue();
        const std::string parentName = nameOfNode(group.getParentNode());
        if (isComposite(name)) {
            trail.push_back(name);
            int index = -1;
            int count = 0;
            for (const std::string& entry : trail) {
                // Each occurrence of the parent starts a new count. For the trail P, G, P, G, G
                // with parent P and group G, index ends at 1, the second P, and count at 2, the
                // second G inside it. The size test only spares the costlier comparison.
                if (entry.size() == parentName.size() && rz::mbEqualsNoCase(entry, parentName)) {
                    ++index;
                    count = 0;
                } else if (entry.size() == name.size() && rz::mbEqualsNoCase(entry, name)) {
                    ++count;
                }
            }
            // The first group under a parent never creates one; a further one does so only when
            // the data holds fewer groups of that name than counted. Index -1 means that the
            // parent is not in the trail.
            if (count > 1 && countNamed(data, name) < count) {
                data->createCompositeElement(name, index);
                // All counts go, not just that of the group, since a new group can bring elements
                // of other names with it.
                memo.counts.clear();
            }
        } else if (!parentName.empty() && isComposite(parentName)) {
            // A plain group inside a composite one is noted too, so that composite groups below it
            // find their parent in the trail.
            trail.push_back(name);
        }
    });
}

// Visits the subtree in document order. An element with child elements goes to atGroup and is
// entered, one with text goes to atValue, an empty one is passed. In an A holding B with text and
// an empty C, A is a group, B a value, and the walk ends after C. A null node is an empty walk and
// succeeds.
template <class AtValue, class AtGroup>
bool DmImageReaderImpl::walkTransfer(Xcs270XmlNode node, AtValue atValue, AtGroup atGroup) {
    while (!node.isNull()) {
        const Xcs270XmlNode child = firstChild(node);
        if (!child.isNull() && child.getNodeType() != kTextNode) {
            atGroup(node);
            node = child;
            continue;
        }
        // atValue gets the node itself and may move it: setNodeData leaves it on the last element
        // of a repeated run, and checkEnd goes on from there. A false result ends the whole walk
        // as a failure.
        if (!child.isNull() && !atValue(node, child)) return false;
        if (checkEnd(node)) break;
    }
    return true;
}

bool DmImageReaderImpl::clearDomNode(IRoroz*, DmRorozXmlData* data) {
    if (data == nullptr) return false;
    // Opens an operator for this call alone, so the method works outside a transfer. The object is
    // not needed, only its data.
    std::unique_ptr<SchemaMasterOperator> schema = moldo::openMasterOperator<SchemaMasterOperator>(data->getIMaster());
    return schema && clearData(*schema, data);
}

bool DmImageReaderImpl::clearData(SchemaMasterOperator& schema, DmRorozXmlData* data) {
    // The bound of the walk is shared by all walks, so the caller's value is kept and put back
    // after this one over the object's own document.
    const Xcs270XmlNode outerTop = m_walkTop;
    Xcs270XmlNode node = data->getXmlDocument().getDocument().getDocumentElement();
    m_walkTop = node;
    const bool cleared = walkTransfer(
        node,
        [&](const Xcs270XmlNode& at, const Xcs270XmlNode& child) {
            const std::string name = at.getValue();
            // Returning true without writing leaves the item as it is: already empty, the
            // guideline item, or one of schema item type 2. Otherwise the result of setData
            // decides whether the clearing goes on.
            return child.getValue().empty() || name == kGuideline ||
                   number(schema.getElement(name), SchemaMasterOperator::SCM_ITEMTYPE) == 2 ||
                   data->setData(name, std::string());
        },
        [](const Xcs270XmlNode&) {});
    m_walkTop = outerTop;
    return cleared;
}

bool DmImageReaderImpl::setNodeData(SchemaMasterOperator& schema, DmRorozXmlData* data, Xcs270XmlNode& node,
                                    std::list<std::string>&) {
    DmTransferSchema::Item asked;
    // The memo may belong to a transfer with another schema operator. Its kept items are used only
    // when both are the same object; otherwise the four values are asked from the given schema.
    const bool memoOpen = m_memo != nullptr && static_cast<SchemaMasterOperator*>(&m_memo->schema) == &schema;
    if (!memoOpen) {
        const MasterData record = schema.getElement(node.getValue());
        if (!record.isNull()) {
            asked.known = true;
            asked.dataType = number(record, SchemaMasterOperator::SCM_DATATYPE);
            asked.appearance = number(record, SchemaMasterOperator::SCM_APPEARANCE);
            asked.parent = text(record, SchemaMasterOperator::SCM_PARENTNAME);
        }
    }
    const DmTransferSchema::Item& item = memoOpen ? m_memo->schema.item(node.getValue()) : asked;
    // An element unknown to the schema is skipped and the walk goes on, whereas a known item with
    // data type 0 makes the whole transfer fail.
    if (!item.known) return true;
    if (item.dataType == 0) return false;
    const bool repeat = isRepeatData(item.appearance);
    const std::string& parent = item.parent;
    // Points to the last parent group present: with three such groups the index is 2. Without a
    // parent, or with none in the data, it is -1, and the value is set by item name alone.
    const int index = countNamed(data, parent) - 1;
    const Xcs270XmlNode first = node;
    const std::string firstName = first.getValue();
    Xcs270XmlNode last = node;
    std::list<std::string> values;
    while (true) {
        if (node.isNull()) {
            if (repeat) {
                setData(data, firstName, values, parent, index);
                // The siblings ran out, so the node is null; it is put back on the last element
                // read because checkEnd needs a real node to go on from.
                node = last;
            }
            return true;
        }
        const Xcs270XmlNode child = firstChild(node);
        // An empty element ends the run. The values gathered before it are written, and the node
        // stays on it, so the walk continues behind it.
        if (child.isNull()) {
            if (!values.empty()) setData(data, firstName, values, parent, index);
            return true;
        }
        // Elements of a repeated item are gathered into one list. For A=1, A=2, B=3 the values are
        // 1 and 2, the loop ends at B, and the node goes back to the second A, so the walk meets B
        // next. An item that does not repeat leaves in the first round.
        if (!repeat || node.getValue() != firstName) break;
        values.push_back(child.getValue());
        last = node;
        node = nextSibling(node);
    }
    if (!repeat) {
        setData(data, firstName, firstChild(first).getValue(), parent, index);
    } else {
        setData(data, firstName, values, parent, index);
        node = last;
    }
    return true;
}

void DmImageReaderImpl::setData(DmRorozXmlData* data, const std::string& item, const std::list<std::string>& values,
                                const std::string& parent, int index) {
    if (values.empty()) return;
    // Writing a list can add elements of this name, so only its own count is forgotten; the others
    // stay valid.
    if (m_memo != nullptr && m_memo->data == data) m_memo->counts.erase(item);
    if (index == -1) {
        data->setData(item, values);
    } else {
        data->setData(parent, static_cast<unsigned int>(index), item, values);
    }
}

void DmImageReaderImpl::setData(DmRorozXmlData* data, const std::string& item, const std::string& value,
                                const std::string& parent, int index) {
    // The guideline item keeps the value it has; clearData leaves it alone for the same reason.
    if (item == kGuideline) return;
    const std::string current =
        index == -1 ? data->getData(item) : data->getData(parent, static_cast<unsigned int>(index), item);
    // An equal value is not written again, and the kept count remains valid because nothing
    // changed.
    if (current == value) return;
    if (m_memo != nullptr && m_memo->data == data) m_memo->counts.erase(item);
    if (index == -1) {
        data->setData(item, value);
    } else {
        data->setData(parent, static_cast<unsigned int>(index), item, value);
    }
}

// Moves the node to the next one to visit and returns true when the walk is over. When it returns
// true the node may not have moved, so callers must not go on from it.
bool DmImageReaderImpl::checkEnd(Xcs270XmlNode& node) {
    const std::string ruleTag = getRuleTag();
    const std::string itemTag = getRorozItemTag();
    if (!ruleTag.empty() && node.getValue() == ruleTag) return true;
    Xcs270XmlNode next = nextSibling(node);
    if (next.isNull() || node == m_walkTop) {
        try {
            // At the top itself there is no next node, even if it has siblings: they lie outside
            // the given subtree.
            next = node == m_walkTop ? Xcs270XmlNode() : getNextNode(node);
        } catch (const Xcs270XmlException&) {
            // An XML error while looking for the next node counts as the end of the walk, not as a
            // failed transfer.
            return true;
        }
        if (next.isNull()) return true;
    }
    node = next;
    // without tags the walk ends only where no node follows
    if (ruleTag.empty() && itemTag.empty()) return false;
    // With tags in use the walk also ends before the next item, or on reaching a direct child of
    // the rule element.
    return (!itemTag.empty() && node.getValue() == itemTag) ||
           (!ruleTag.empty() && nameOfNode(node.getParentNode()) == ruleTag);
}

// Called when the node has no next sibling. It climbs until an ancestor has one: from the last
// child C of B it returns D when D follows B. The node passed in moves upwards with the climb.
Xcs270XmlNode DmImageReaderImpl::getNextNode(Xcs270XmlNode& node) {
    const std::string ruleTag = getRuleTag();
    // the walk never climbs out of the subtree it was given
    while (true) {
        Xcs270XmlNode parent = node.getParentNode();
        if (parent.isNull()) return nextSibling(node);
        // Reaching the top of the walk, or a parent that is no element (type 1), such as the
        // document node, means that nothing is left to visit.
        if (parent == m_walkTop || parent.getNodeType() != 1) return Xcs270XmlNode();
        const Xcs270XmlNode after = nextSibling(parent);
        if (!after.isNull()) return after;
        node = parent;
        if (!ruleTag.empty() && parent.getValue() == ruleTag) return nextSibling(parent);
    }
}

// An empty tag, here and in getRorozItemTag, switches off the tag tests in checkEnd, so the walk
// covers its whole subtree.
std::string DmImageReaderImpl::getRuleTag() { return std::string(); }

std::string DmImageReaderImpl::getRorozItemTag() { return std::string(); }

bool DmImageReaderImpl::isRepeatData(int appearance) {
    // The sign is tested before the cast: -1 would otherwise turn into a very large unsigned
    // value.
    return appearance >= 0 && SchemaMasterOperator::isRepeatAppearance(static_cast<unsigned int>(appearance));
}

bool DmImageReaderImpl::actionTNX(Xcs270XmlNode& node, unsigned int) {
    // The packs of one work share their top folders: an object of the kind that an earlier item
    // made is taken again, and only its data takes this item's fragment. No path, medium or
    // progress is set.
    return forEachStartRecord([this, &node](const MasterData& record, unsigned int kind) {
        TreeNode* root = getHierarchyManager()->getRoot();
        if (TreeNode* earlier = root == nullptr ? nullptr : RegistTreeIndex::firstOfKind(*getHierarchyManager(), root, kind, true)) {
            IRoroz* object = earlier->getReference();
            // A null fragment leaves the earlier object's data untouched. Any other goes through
            // transferStart, which clears the old values first, so the object then holds this
            // item's content only.
            if (object == nullptr || (!node.isNull() && !transferStart(record, object, node))) return false;
            setSpecNode(record, earlier);
            return true;
        }
        std::unique_ptr<FileRegisterOperator> op;
        TreeNode* created = nullptr;
        IRoroz* object = createStartObject(kind, op, created);
        // The content is transferred before setDataToRorozRole, in the same order as in
        // registInitNode.
        if (object == nullptr || !transferStart(record, object, node) || !op->setDataToRorozRole(object)) return false;
        settleStartObject(record, created, object, false);
        return true;
    });
}

bool DmImageReaderImpl::initRorozItem() { return loadFileCreateTags(); }

// ---- what the driver hands over ------------------------------------------------------------------------------

void DmImageReaderImpl::setParent(IImageReadItem* parent) { m_parent = parent; }

IImageReadItem* DmImageReaderImpl::getParent() const { return m_parent; }

void DmImageReaderImpl::setDomNode(XmlDOMDocument* document) {
    // the driver keeps the document: it is only borrowed
    setXmlDom(nullptr);
    m_xmlDom = document;
}

XmlDOMDocument* DmImageReaderImpl::getDomNode() const { return m_xmlDom; }

bool DmImageReaderImpl::lastAction() { return true; }

// The first entry with the key wins. setListData appends without looking for an equal key, so a
// second node under the same key is stored but not returned here.
TreeNode* DmImageReaderImpl::getListData(uint32_t key) const {
    for (const auto& entry : m_listData) {
        if (entry.first == key) return entry.second;
    }
    return nullptr;
}

bool DmImageReaderImpl::setListData(uint32_t key, TreeNode* node) {
    try {
        m_listData.emplace_back(key, node);
        return true;
    } catch (const std::bad_alloc&) {
        // Only lack of memory is turned into false; the list is then as it was before the call.
        return false;
    }
}
