#include <moldo/MoldoUtils.h>
#include <moldo/OrgfileUtils.h>
#include <moldo/RoleAccess.h>
#include <moldo/SearchOperator.h>
#include <moldo/WorkerRun.h>
#include <moldo/SearchTargetFilter.h>
#include <moldo/FileConvertManager.h>
#include <moldo/RuleMaster.h>

#include <axiomet/RulesFactory.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/IThread.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>
#include <garnox/WorkAreaManager.h>

#include <brume/BrumeException.h>
#include <brume/ManagerAccess.h>

#include <win32/mbstring.h>
#include <win32/text.h>
#include <win32/wingdi.h>

#include <algorithm>
#include <cstring>
#include <memory>
#include <set>

namespace {

const char* const kMetaOpenFailed = "メタファイルのオープンに失敗しました。[%s]";
const char* const kMetaSearchFailed = "メタファイル内の検索に失敗した可能性があります。[%s]";
const char* const kConvertFailed = "変換処理の初期化に失敗したため、イメージ変換を開始することが出来ません。";

std::string withPath(const char* format, const std::string& path) {
    std::string text = format;
    text.replace(text.find("%s"), 2, path);
    return text;
}

bool contains(const std::list<unsigned int>& ids, unsigned int id) {
    return std::find(ids.begin(), ids.end(), id) != ids.end();
}

IRoroz* objectOf(ObjectManager& objects, unsigned int id) { return objects.getIRoroz(id); }

// One page's search: the word and whether a text record held it. The text of every
// EMR_EXTTEXTOUTW record must lie inside the record.
struct PageSearch {
    const std::string* word;
    bool found;
};

int textRecord(HDC, HANDLETABLE*, const ENHMETARECORD* record, int, LPARAM data) {
    auto* search = reinterpret_cast<PageSearch*>(data);
    if (record->iType != EMR_EXTTEXTOUTW) return 1;
    const auto* bytes = reinterpret_cast<const unsigned char*>(record);
    const size_t size = record->nSize;
    const size_t countAt = 44;
    const size_t offsetAt = 48;
    if (size < offsetAt + 4) return 0;
    uint32_t count = 0;
    uint32_t offset = 0;
    std::memcpy(&count, bytes + countAt, 4);
    std::memcpy(&offset, bytes + offsetAt, 4);
    if (offset > size || count > (size - offset) / 2) return 0;
    std::u16string text(count, u'\0');
    std::memcpy(&text[0], bytes + offset, size_t(count) * 2);
    if (SearchOperator::FindKeyWordByUpper(rz::fromUtf16(text), *search->word)) search->found = true;
    return 1;
}

// Owns an open metafile.
struct Metafile {
    explicit Metafile(const std::string& path) : handle(GetEnhMetaFileA(path.c_str())) {}
    ~Metafile() {
        if (handle != nullptr) DeleteEnhMetaFile(handle);
    }
    Metafile(const Metafile&) = delete;
    Metafile& operator=(const Metafile&) = delete;
    HENHMETAFILE handle;
};

}  // namespace

SearchOperator::SearchOperator()
    : m_listMode(0),
      m_thread(nullptr),
      m_inspectOpt(false),
      m_redOpt(false),
      m_tagOpt(false),
      m_inspectOptChk(false),
      m_redOptChk(false),
      m_tagOptChk(false) {}

SearchOperator::~SearchOperator() = default;

void SearchOperator::SetObjectIDs(std::list<unsigned int> ids) { m_targetIDs = std::move(ids); }
void SearchOperator::setCharSw(bool on) { m_keyWord.m_enabled = on; }
void SearchOperator::setCharTarg(unsigned int target) { m_keyWord.m_target = target; }
void SearchOperator::setChar(std::string text) { m_keyWord.m_text = std::move(text); }
void SearchOperator::setInspectOpt(bool on) { m_inspectOpt = on; }
void SearchOperator::setRedOpt(bool on) { m_redOpt = on; }
void SearchOperator::setTagOpt(bool on) { m_tagOpt = on; }
void SearchOperator::setInspectOptChk(bool value) { m_inspectOptChk = value; }
void SearchOperator::setRedOptChk(bool value) { m_redOptChk = value; }
void SearchOperator::setTagOptChk(bool value) { m_tagOptChk = value; }
std::list<unsigned int> SearchOperator::getResultObjIDs() { return m_resultIDs; }

void SearchOperator::cancel() { m_cancel = true; }

bool SearchOperator::isCancelled() const { return m_cancel; }

int SearchOperator::action(IThread* thread) {
    m_thread = thread;
    bool done = false;
    try {
        done = action();
    } catch (...) {
        done = false;
    }
    return moldo::endWorkerRun(m_thread, done);
}

int SearchOperator::tokenizer(const std::string& text, const std::string& delimiters,
                              std::vector<std::string>& tokens) {
    tokens.clear();
    if (text.empty()) return 0;
    if (delimiters.empty()) {
        tokens.push_back(text);
        return 1;
    }
    size_t start = 0;
    for (size_t i = 0; i <= text.size(); ++i) {
        if (i == text.size() || delimiters.find(text[i]) != std::string::npos) {
            tokens.push_back(text.substr(start, i - start));
            start = i + 1;
        }
    }
    return static_cast<int>(tokens.size());
}

int SearchOperator::keydivisionOR() { return tokenizer(m_keyWord.m_text, "+", m_orKeys); }

int SearchOperator::keydivisionAND(const std::string& alternative, std::vector<std::string>& words) {
    return tokenizer(alternative, " ", words);
}

bool SearchOperator::FindKeyWordByUpper(std::string text, std::string key) {
    if (key.empty()) return true;
    _mbsupr(&text[0]);
    _mbsupr(&key[0]);
    return _mbsstr(text.c_str(), key.c_str()) != nullptr;
}

bool SearchOperator::matchesKeyWords(IRoroz* object) {
    keydivisionOR();
    for (const std::string& alternative : m_orKeys) {
        if (alternative.empty()) continue;
        keydivisionAND(alternative, m_andKeys);
        bool all = true;
        for (const std::string& word : m_andKeys) {
            if (word.empty()) continue;
            if (!checkOption_CharInfo(object, static_cast<CHR_OPT>(m_keyWord.m_target), word)) {
                all = false;
                break;
            }
        }
        if (all) return true;
    }
    return false;
}

void SearchOperator::appendResultObjID(unsigned int id) { m_resultIDs.push_back(id); }

bool SearchOperator::IsExist(unsigned int id) { return contains(m_resultIDs, id); }

bool SearchOperator::checkOption_Inspect(IRoroz* object) {
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    return info != nullptr && info->isInspectionFlag() == m_inspectOptChk;
}

bool SearchOperator::checkOption_RedInfo(IRoroz* object) {
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    return info != nullptr && object->hasRole(ROLE_REALFILE) && info->isExistRedInfo() == m_redOptChk;
}

bool SearchOperator::checkOption_TagInfo(IRoroz* object) {
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    return info != nullptr && !info->getLabelInfo().empty() == m_tagOptChk;
}

bool SearchOperator::checkOption_CharInfo(IRoroz* object, CHR_OPT target, const std::string& word) {
    switch (target) {
    case Reference_String::CHR_FILENAME: return ReferencebyFileName(object, word);
    case Reference_String::CHR_XMLDATA: return ReferencebyXmlData(object, word);
    case Reference_String::CHR_FILEINFO: return ReferencebyFileInfo(object, word);
    case Reference_String::CHR_TAGINFO: return ReferencebyTagInfo(object, word);
    default: return false;
    }
}

bool SearchOperator::ReferencebyFileName(IRoroz* object, const std::string& word) {
    if (object == nullptr || object->hasRole(ROLE_SCHEMA)) return false;
    if (!object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_VIRTUALFILE) && !object->hasRole(ROLE_PAPERFILE)) {
        return false;
    }
    const std::string& name = object->getName();
    return !name.empty() && FindKeyWordByUpper(name, word);
}

bool SearchOperator::ReferencebyXmlData(IRoroz* object, const std::string& word) {
    if (object == nullptr || object->hasRole(ROLE_USERFILE)) return false;
    auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr) return false;
    try {
        SchemaMaster* schema = xml->getSchemaMaster();
        if (schema == nullptr) return false;
        SchemaMasterOperator op(schema, false);
        std::vector<MasterData> section;
        if (!op.initData() || op.getSection(xml->getSectionType(), section) == 0) return false;
    } catch (const BrumeException&) {
        return false;
    }
    for (const std::string& name : makeSchemaTargets(object)) {
        if (!much(name)) continue;
        std::list<std::string> values;
        xml->getData(name, values);
        for (const std::string& value : values) {
            if (FindKeyWordByUpper(value, word)) return true;
        }
        if (values.empty() && FindKeyWordByUpper(xml->getData(name), word)) return true;
    }
    return false;
}

bool SearchOperator::ReferencebyFileInfo(IRoroz* object, const std::string& word) {
    if (object == nullptr || object->hasRole(ROLE_SCHEMA)) return false;
    auto* file = getRole<RorozRealFile>(object, ROLE_REALFILE);
    if (file == nullptr) return false;
    const long pages = file->getMaxPage();
    for (long page = 1; page <= pages; ++page) {
        const std::string path = OrgfileUtils::getMetaPath(object, page);
        Metafile metafile(path);
        if (metafile.handle == nullptr) {
            CommonFunction::generalLogging(withPath(kMetaOpenFailed, path), PRIORITY_WARNING, nullptr);
            return false;
        }
        PageSearch search{&word, false};
        if (!EnumEnhMetaFile(nullptr, metafile.handle, &textRecord, &search, nullptr)) {
            CommonFunction::generalLogging(withPath(kMetaSearchFailed, path), PRIORITY_WARNING, nullptr);
        }
        if (search.found) return true;
    }
    return false;
}

bool SearchOperator::ReferencebyTagInfo(IRoroz* object, const std::string& word) {
    auto* info = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO);
    if (info == nullptr) return false;
    const std::string label = info->getLabelInfo();
    return !label.empty() && FindKeyWordByUpper(label, word);
}

bool SearchOperator::much(std::string name) {
    for (const auto& element : m_xmlElements) {
        if (element.first == name) return true;
    }
    return false;
}

std::vector<std::string> SearchOperator::makeSchemaTargets(IRoroz* object) {
    std::vector<std::string> names;
    auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    if (xml == nullptr) return names;
    std::vector<MasterData> records;
    const unsigned int section = xml->getSectionType();
    try {
        SchemaMaster* schema = xml->getSchemaMaster();
        if (schema == nullptr) return names;
        SchemaMasterOperator op(schema, false);
        if (!op.initData() || op.getSection(section, records) == 0) return names;
    } catch (const BrumeException&) {
        return names;
    }
    for (MasterData& record : records) {
        if (!isVariableElement(section, record)) continue;
        const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        if (SchemaMasterOperator::isRepeatElement(record)) {
            std::list<std::string> values;
            xml->getData(name, values);
            if (values.empty()) continue;
        }
        names.push_back(name);
    }
    return names;
}

bool SearchOperator::isVariableElement(unsigned int section, MasterData& record) {
    return record.getParam(SchemaMasterOperator::SCM_SECTION).toUInt() == section &&
           record.getParam(SchemaMasterOperator::SCM_DATATYPE).toUInt() != 0 &&
           (record.getParam(SchemaMasterOperator::SCM_ITEMTYPE).toUInt() == 1 ||
            record.getParam(SchemaMasterOperator::SCM_INPUTFORM).toUInt() != 2);
}

MasterData SearchOperator::getMasterData(std::vector<MasterData> records, const std::string& name) {
    for (const MasterData& record : records) {
        const std::string own = record.getParam(SchemaMasterOperator::SCM_NAME).toString();
        if (rz::mbEqualsNoCase(own, name)) return record;
    }
    return MasterData();
}

void SearchOperator::step(unsigned long) {
    if (m_thread != nullptr) m_thread->stepProgress();
}

void SearchOperator::resize(int maximum) {
    if (m_thread != nullptr) m_thread->setProgress(m_thread->getPos(), maximum, 1, nullptr);
}

int SearchOperator::calcMaxValue() {
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    int total = 0;
    for (unsigned int id : m_targetIDs) {
        IRoroz* target = objectOf(objects, id);
        TreeNode* start = target == nullptr ? nullptr : target->getTreeMainRef();
        if (start == nullptr) continue;
        SearchTargetFilter filter;
        NodeIterator walk(start, true, &filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) ++total;
    }
    return total;
}

bool SearchOperator::action() {
    const int n = calcMaxValue();
    const int share = n / 100;
    resize(n + 3 * share);
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    int count = 0;
    for (unsigned int id : m_targetIDs) {
        IRoroz* target = objectOf(objects, id);
        TreeNode* start = target == nullptr ? nullptr : target->getTreeMainRef();
        if (start == nullptr) continue;
        IMaster* structure = ruleMaster(rules.getIRuleByRorozID(target->getType().rorozID), MASTER_STRUCT);
        if (structure == nullptr) continue;
        std::set<unsigned int> kinds;
        try {
            StructMasterOperator op(structure, false);
            if (!op.initData()) continue;
            for (unsigned int i = 1; i <= op.getCount(); ++i) {
                kinds.insert(op.indexOf(i).getParam(StructMasterOperator::DRT_DENNOID).toUInt());
            }
        } catch (const BrumeException&) {
            continue;
        }
        SearchTargetFilter filter;
        NodeIterator walk(start, true, &filter);
        for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
            if (isCancelled()) {
                m_resultIDs.clear();
                return false;
            }
            ++count;
            step(count);
            IRoroz* d = node->getReference();
            if (d == nullptr || d->getTreeMainRef() != node || kinds.count(d->getType().rorozID) == 0 ||
                d->hasRole(ROLE_SCHEMA)) {
                continue;
            }
            if ((m_inspectOpt && !checkOption_Inspect(d)) || (m_redOpt && !checkOption_RedInfo(d)) ||
                (m_tagOpt && !checkOption_TagInfo(d))) {
                continue;
            }
            if (m_listMode != 0) {
                if (contains(m_listIDs, d->getID()) && matchesKeyWords(d) && !IsExist(d->getID())) {
                    m_resultIDs.push_back(d->getID());
                }
            } else if (m_keyWord.m_enabled) {
                if (matchesKeyWords(d) && !IsExist(d->getID())) m_resultIDs.push_back(d->getID());
            } else {
                m_resultIDs.push_back(d->getID());
            }
        }
    }
    if (isCancelled()) {
        m_resultIDs.clear();
        return false;
    }
    if (m_resultIDs.empty()) {
        resize(count);
        return true;
    }
    createSearchView(count, share);
    insertFileConvert();
    return true;
}

bool SearchOperator::createSearchView(int done, int share) {
    try {
        ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
        ViewHierarchy* source = views.getView(ViewHierarchy::INSPECTION_VIEW);
        ViewHierarchy* target = views.getView(ViewHierarchy::SEARCH_VIEW);
        if (source == nullptr || !source->isCreate() || target == nullptr) return false;
        if (target->isCreate() && !target->removeAll()) return false;
        ViewNode* top =
            target->appendChild(target, target->createViewNode(1, ViewNode::KIND_FOLDER, "検索結果", nullptr));
        m_nodeMap.clear();
        if (!copyNode(source, target, top)) return false;
        auto advance = [&] {
            for (int i = 0; i < share; ++i) step(static_cast<unsigned long>(++done));
        };
        addSearchItem(target, top);
        advance();
        // every copied top-level node is screened, each with its own subtree
        for (ViewNode* child = top->getFirstChild(); child != nullptr;) {
            ViewNode* next = child->getNextSibling();
            screenViewNode(target, child);
            child = next;
        }
        advance();
        deleteFolder(target, top->getFirstChild());
        advance();
        return true;
    } catch (...) {
        return false;
    }
}

bool SearchOperator::copyNode(ViewHierarchy* source, ViewHierarchy* target, ViewNode* top) {
    std::unique_ptr<ViewNodeIterator> walk;
    try {
        walk.reset(source->createNodeIterator(source->getRoot(), nullptr));
        ViewNode* last = nullptr;
        for (ViewNode* node = walk->getNext(); !walk->isDone(); node = walk->getNext()) {
            if (node == nullptr || node->getName().empty()) continue;
            ViewNode* parentCopy = searchMap(node->getParentNode());
            if (parentCopy == nullptr) {
                parentCopy = last == nullptr ? top : last;
                m_nodeMap[node->getParentNode()] = parentCopy;
            }
            ViewNode* copy =
                target->createViewNode(node->getNodeID(), node->getNodeKind(), node->getName(), node->getReference());
            if (copy == nullptr) return false;
            target->appendChild(parentCopy, copy);
            last = copy;
        }
        return true;
    } catch (...) {
        return false;
    }
}

ViewNode* SearchOperator::searchMap(ViewNode* sourceParent) {
    if (sourceParent == nullptr) return nullptr;
    const auto found = m_nodeMap.find(sourceParent);
    return found == m_nodeMap.end() ? nullptr : found->second;
}

bool SearchOperator::addSearchItem(ViewHierarchy* target, ViewNode* top) {
    if (target == nullptr || top == nullptr || m_resultIDs.empty()) return false;
    try {
        ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
        for (unsigned int id : m_resultIDs) {
            ViewNode* node = target->createFileViewNode(objectOf(objects, id), ViewNode::KIND_FILE);
            if (node != nullptr) target->appendChild(top, node);
        }
        return true;
    } catch (const BrumeException&) {
        return false;
    }
}

bool SearchOperator::screenViewNode(ViewHierarchy* target, ViewNode*& first) {
    if (first == nullptr) return false;
    try {
        ViewNodeKindFilter filter(
            std::set<ViewNode::NodeKind>{ViewNode::KIND_FILE, ViewNode::KIND_GROUP, ViewNode::KIND_RELATED}, true);
        ViewNode* const root = first;
        // the node after `node` in a pre-order walk of root's subtree, optionally skipping node's own
        auto following = [root](ViewNode* node, bool descend) -> ViewNode* {
            if (descend && node->getFirstChild() != nullptr) return node->getFirstChild();
            for (; node != nullptr && node != root; node = node->getParentNode()) {
                if (node->getNextSibling() != nullptr) return node->getNextSibling();
            }
            return nullptr;
        };
        for (ViewNode* node = root; node != nullptr;) {
            if (!filter.isMatch(*node)) {
                node = following(node, true);
                continue;
            }
            bool stays = false;
            IRoroz* object = node->getReference();
            if (node->getNodeKind() == ViewNode::KIND_RELATED ||
                (object != nullptr && object->hasRole(ROLE_VIRTUALFILE))) {
                IRoroz* file = getReferFile(object);
                stays = file != nullptr ? checkAreference(file) : checkAreference(node);
            } else {
                stays = checkAreference(node);
            }
            if (stays) {
                node = following(node, true);
                continue;
            }
            ViewNode* next = node == root ? nullptr : following(node, false);
            if (node == root) first = nullptr;
            target->remove(node);
            node = next;
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool SearchOperator::checkAreference(ViewNode*& node) { return node != nullptr && IsExist(node->getReferenceID()); }

bool SearchOperator::checkAreference(IRoroz* object) {
    try {
        return object != nullptr && IsExist(object->getID());
    } catch (...) {
        return false;
    }
}

IRoroz* SearchOperator::getReferFile(IRoroz* object) {
    if (object == nullptr) return nullptr;
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    IMaster* structure = ruleMaster(rules.getIRuleByRorozID(object->getType().rorozID), MASTER_STRUCT);
    if (structure == nullptr) return nullptr;
    std::unique_ptr<RelateMasterOperator> op;
    try {
        op = std::make_unique<RelateMasterOperator>(structure);
        if (!op->initData()) return nullptr;
    } catch (const BrumeException&) {
        return nullptr;
    }
    auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) return nullptr;
    const std::list<IRoroz*> related = relate->getRelateList();
    std::list<IRoroz*> waiting;
    for (IRoroz* other : related) {
        if (other == nullptr) continue;
        if (other->hasRole(ROLE_REALFILE)) return other;
        if (op->isOwnerOrSub(object->getType().rorozID, other->getType().rorozID) == RelateMasterOperator::RELATE_SUB) {
            waiting.push_back(other);
        }
    }
    for (IRoroz* other : waiting) {
        if (IRoroz* file = getReferFile(other)) return file;
    }
    return nullptr;
}

int SearchOperator::getReferFile(IRoroz* object, std::list<IRoroz*>& related) {
    auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) return 0;
    RulesFactory& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    IMaster* structure = ruleMaster(rules.getIRuleByRorozID(object->getType().rorozID), MASTER_STRUCT);
    try {
        if (structure == nullptr || !RelateMasterOperator(structure).initData()) return 0;
    } catch (const BrumeException&) {
        return 0;
    }
    related = relate->getRelateList();
    return static_cast<int>(related.size());
}

bool SearchOperator::deleteFolder(ViewHierarchy* target, ViewNode* node) {
    if (target == nullptr || node == nullptr) return false;
    while (node != nullptr) {
        ViewNode* next = node->getNextSibling();
        if (node->getFirstChild() != nullptr) deleteFolder(target, node->getFirstChild());
        const uint32_t kind = node->getNodeKind();
        switch (kind) {
        case ViewNode::KIND_NONE:
        case ViewNode::KIND_XML:
        case ViewNode::KIND_FILE:
        case ViewNode::KIND_GROUP: break;
        case ViewNode::KIND_FOLDER:
        case ViewNode::KIND_OTHERS: {
            ViewNode* child = node->getFirstChild();
            const bool empty =
                child == nullptr || (child->getNodeKind() == ViewNode::KIND_XML &&
                                     (child->getNextSibling() == nullptr ||
                                      child->getNextSibling()->getNodeKind() == ViewNode::KIND_USERFOLDER));
            if (empty) target->remove(node);
            break;
        }
        case ViewNode::KIND_USERFOLDER:
            if (node->getFirstChild() == nullptr) target->remove(node);
            break;
        default: return true;
        }
        node = next;
    }
    return true;
}

ViewNode* SearchOperator::getFolder(ViewNode* node) {
    for (; node != nullptr; node = node->getNextSibling()) {
        const uint32_t kind = node->getNodeKind();
        if (kind == ViewNode::KIND_FOLDER || kind == ViewNode::KIND_OTHERS || kind == ViewNode::KIND_USERFOLDER ||
            kind == ViewNode::KIND_RELATED) {
            return node;
        }
    }
    return nullptr;
}

void SearchOperator::insertFileConvert() {
    FileConvertManager& convert = brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    std::vector<WorkAreaManager::WorkAreaObject*> entries;
    for (unsigned int id : m_resultIDs) {
        auto* file = getRole<RorozRealFile>(objectOf(objects, id), ROLE_REALFILE);
        if (file == nullptr || !file->getThumbnailPath().empty()) continue;
        if (WorkAreaManager::WorkAreaObject* entry = workArea.getWorkAreaObject(id)) entries.push_back(entry);
    }
    if (entries.empty()) return;
    if (convert.createOutfileThumbnailList(entries) != 0 && !convert.insert()) {
        MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, kConvertFailed, PRIORITY_ERROR, nullptr);
    }
}
