#include <lithona/BoringDataNodes.h>
#include <lithona/BoringKinds.h>

#include <lithona/BoringDataFileChecker.h>

#include <rulepack/NumberText.h>
#include <rulepack/ValidatedCopy.h>

#include <moldo/CheckMessage.h>
#include <moldo/CheckerCommonFunction.h>
#include <moldo/RoleAccess.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>
#include <unordered_map>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {

using boring::kBoringRecord;
const char* const kTitle = "標題情報";
const char* const kMasterFolder = "BORING-DATA";
const char* const kSchemaFile = "SCHEMAMST.XML";
const char* const kElementThrew = "ボーリング交換用データファイル[%s]の要素[%s]のチェック中に例外が発生しました。%s";

std::string exceptionText(std::exception_ptr thrown) {
    try {
        std::rethrow_exception(thrown);
    } catch (const std::exception& e) {
        return e.what();
    } catch (...) {
        return std::string();
    }
}

}  // namespace

BoringDataFileChecker::BoringDataFileChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataDiskLastChecker(rule, reporter) {}

BoringDataFileChecker::~BoringDataFileChecker() = default;

// ---- the run ------------------------------------------------------------------------------------

bool BoringDataFileChecker::check(IRoroz* target) const {
    if (target != nullptr) const_cast<BoringDataFileChecker*>(this)->setTarget(target);
    if (checkProcessing()) return true;
    const ReturnValue value = const_cast<BoringDataFileChecker*>(this)->getReturnValue();
    if (value == RETURN_NOT_PROCESSED) report(Evaluation::Warning, bedMessage("1"));
    if (value == RETURN_NOT_EXAMINABLE) report(Evaluation::Warning, bedMessage("2"));
    return true;
}

bool BoringDataFileChecker::checkProcessing() const {
    auto* self = const_cast<BoringDataFileChecker*>(this);
    self->setReturnValue(RETURN_NOT_PROCESSED);
    m_boringRecords.clear();
    m_boringRecordsTaken = false;
    m_serials.clear();
    m_lists.clear();
    m_module = getModuleHandle();
    IRoroz* target = m_pTarget;
    if (target == nullptr) return false;
    RorozRealFile* file = getRole<RorozRealFile>(target, ROLE_REALFILE);
    RorozXmlData* data = getRole<RorozXmlData>(target, ROLE_XMLDATA);
    if (file == nullptr || data == nullptr) return false;

    const std::string path = pathToRead(*file);
    if (path.empty()) return false;
    if (path.size() < 3 || !rz::mbEqualsNoCase(path.substr(path.size() - 3), "XML")) return true;
    if (!FileInfoGetter::isExist(path)) {
        self->setReturnValue(RETURN_NOT_IN_MEDIUM);
        return true;
    }

    SchemaMaster* schema = data->getSchemaMaster();
    if (schema == nullptr) return false;
    const std::string masters = rz::join(
        FileInfoGetter::getParentPath(FileInfoGetter::getParentPath(schema->getPath())), kMasterFolder);
    const std::string dtdName = getBoringDataDTDFileName();
    m_pCommonFunction.reset(new CheckerCommonFunction(rz::join(masters, kSchemaFile)));
    if (!m_pCommonFunction->initFunc()) return false;

    rz::pack::ValidatedCopy copy;
    switch (copy.load(path, rz::join(masters, dtdName), dtdName)) {
        case rz::pack::ValidatedCopy::LOADED: break;
        case rz::pack::ValidatedCopy::NOT_VALID: self->setReturnValue(RETURN_NOT_EXAMINABLE); return false;
        default: return false;
    }
    Xcs270XmlNode root = copy.documentElement();
    checkDataFile(root);
    self->setReturnValue(static_cast<ReturnValue>(1));
    return true;
}

// ---- the walk -----------------------------------------------------------------------------------

bool BoringDataFileChecker::checkDataFile(Xcs270XmlNode& node) const {
    return walkDocument(node, BoringVocabulary::july2003().walk);
}

bool BoringDataFileChecker::walkDocument(Xcs270XmlNode& node, const BoringVocabulary::Walk& steps) const {
    bool complete = true;
    bool logged = false;
    const Xcs270XmlNode parentOfStart = node.getParentNode();
    // the parent of `current`, kept by the walk: asking the document for it costs more than the
    // check of a leaf
    Xcs270XmlNode parent = parentOfStart;
    Xcs270XmlNode lastParent;
    std::string lastParentName;
    bool lastUnderTitle = false;
    for (Xcs270XmlNode current = node; !current.isNull();) {
        bool leaf = false;
        if (isElement(current)) {
            const Xcs270XmlNode first = current.getFirstChild();
            leaf = !first.isNull() && first.getNodeType() == Xcs270XmlNode::TEXT_NODE;
            if (leaf || first.isNull()) {
                std::string name;
                try {
                    name = current.getValue();
                    if (parent != lastParent) {
                        lastParent = parent;
                        lastParentName = nameOf(parent);
                        lastUnderTitle = !parent.isNull() && nameOf(parent.getParentNode()) == kTitle;
                    }
                    if (leaf) {
                        checkLeaf(current, name, lastUnderTitle, parent, lastParentName, steps);
                    } else {
                        checkEmpty(current, name, parent, lastParentName, steps);
                    }
                } catch (...) {
                    complete = false;
                    if (!logged) {
                        logged = true;
                        IRoroz* target = m_pTarget;
                        CommonFunction::errorLogging(
                            formatString(kElementThrew, target != nullptr ? target->getName().c_str() : "", name.c_str(),
                                         exceptionText(std::current_exception()).c_str()));
                    }
                }
            }
        }
        // depth first, without recursion: a long run of siblings or a deep file uses no stack
        const Xcs270XmlNode child = leaf ? Xcs270XmlNode() : current.getFirstChild();
        if (!child.isNull()) {
            parent = current;
            current = child;
            continue;
        }
        while (!current.isNull()) {
            const Xcs270XmlNode next = current.getNextSibling();
            if (!next.isNull()) {
                current = next;
                break;
            }
            current = parent == parentOfStart ? Xcs270XmlNode() : parent;
            if (!current.isNull()) parent = current.getParentNode();
        }
    }
    return complete;
}

void BoringDataFileChecker::checkLeaf(Xcs270XmlNode& element, const std::string& name, bool underTitle,
                                      const Xcs270XmlNode& parent, const std::string& parentName,
                                      const BoringVocabulary::Walk& steps) const {
    const LeafScope known(*this, element, name, parent, parentName);
    std::string message;
    std::string evaluation;
    if (!checkIndependData(element, name, message, evaluation)) report(evaluation, message);
    runSteps(steps.afterValue, element, name);
    message.clear();
    if (!checkTopdepthAndBottomDepth(element, name, message)) report(Evaluation::Error, message);
    runSteps(steps.afterDepths, element, name);
    typedef bool (BoringDataFileChecker::*NamedRule)(Xcs270XmlNode&, const std::string&, std::string&) const;
    const std::pair<NamedRule, const char*> named[] = {
        {&BoringDataFileChecker::checkOthersCode, Evaluation::Warning},
        {&BoringDataFileChecker::checkBlowNumber, Evaluation::Error},
        {&BoringDataFileChecker::checkEnteredQuantity, Evaluation::Error},
        {&BoringDataFileChecker::checkSoutaiCode, Evaluation::Error},
    };
    for (const auto& rule : named) {
        message.clear();
        if (!(this->*rule.first)(element, name, message)) report(rule.second, message);
    }
    message.clear();
    if (!checkExaminationNumber(element, message)) report(Evaluation::Error, message);
    message.clear();
    if (!checkConsecutiveNumbers(element, message)) report(Evaluation::Error, message);
    message.clear();
    if (!checkBeforeDepth(element, name, message)) report(Evaluation::Error, message);
    message.clear();
    if (!checkAllDepth(element, name, message)) report(Evaluation::Warning, message);
    // the comparison passes for any element outside the title information
    if (!underTitle) return;
    for (RorozXmlData* record : boringRecords()) {
        message.clear();
        if (!checkBoringXmlCompare(record, element, name, message)) report(Evaluation::Error, message);
    }
}

void BoringDataFileChecker::checkEmpty(Xcs270XmlNode& element, const std::string& name, const Xcs270XmlNode& parent,
                                       const std::string& parentName, const BoringVocabulary::Walk& steps) const {
    const LeafScope known(*this, element, name, parent, parentName);
    std::string message;
    std::string evaluation;
    if (!checkIndependData(element, name, message, evaluation)) report(evaluation, message);
    runSteps(steps.emptyAfterValue, element, name);
    message.clear();
    if (!checkConsecutiveNumbers(element, message)) report(Evaluation::Error, message);
    if (!m_pCommonFunction || m_pCommonFunction->getOrgFileElementReq(name) != 1) return;
    std::list<std::string> required;
    if (!m_pCommonFunction->getReqElementList(parentName, required)) return;
    message.clear();
    if (!checkDependData(element, name, message, required)) report(Evaluation::Error, message);
}

void BoringDataFileChecker::runSteps(const std::vector<BoringVocabulary::Step>& steps, Xcs270XmlNode& element,
                                     const std::string& name) const {
    std::string message;
    for (const BoringVocabulary::Step& step : steps) {
        message.clear();
        if (!(this->*step.check)(element, name, message)) report(step.evaluation, message);
    }
}

const std::vector<RorozXmlData*>& BoringDataFileChecker::boringRecords() const {
    if (m_boringRecordsTaken) return m_boringRecords;
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    m_boringRecordsTaken = true;
    if (hierarchy.getRoot() == nullptr) return m_boringRecords;
    RorozIDFilter filter(kBoringRecord, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    for (TreeNode* found = walk.getNext(); found != nullptr; found = walk.getNext()) {
        if (RorozXmlData* data = getRole<RorozXmlData>(found->getReference(), ROLE_XMLDATA)) {
            m_boringRecords.push_back(data);
        }
    }
    return m_boringRecords;
}

const std::string& BoringDataFileChecker::elementName(const Xcs270XmlNode& element, std::string& storage) const {
    if (isLeaf(element)) return *m_leaf.name;
    storage = nameOf(element);
    return storage;
}

const std::string& BoringDataFileChecker::elementText(const Xcs270XmlNode& element, std::string& storage) const {
    if (!isLeaf(element)) {
        storage = textOf(element);
        return storage;
    }
    if (!m_leaf.textRead) {
        m_leaf.text = textOf(element);
        m_leaf.textRead = true;
    }
    return m_leaf.text;
}

Xcs270XmlNode BoringDataFileChecker::parentOf(const Xcs270XmlNode& element) const {
    return isLeaf(element) ? m_leaf.parent : element.getParentNode();
}

const std::string& BoringDataFileChecker::parentName(const Xcs270XmlNode& element, std::string& storage) const {
    if (isLeaf(element)) return *m_leaf.parentName;
    storage = nameOf(element.getParentNode());
    return storage;
}

long long BoringDataFileChecker::boringSerial(RorozXmlData* record) const {
    const auto known = m_serials.find(record);
    if (known != m_serials.end()) return known->second;
    const long long serial = rz::pack::leadingInt(record->getData("ボーリング連番"));
    m_serials.emplace(record, serial);
    return serial;
}

// ---- one element by itself ----------------------------------------------------------------------

bool BoringDataFileChecker::checkIndependData(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                              std::string& evaluation) const {
    return judgeValue(element, name, message, evaluation, BoringVocabulary::july2003().valueRules);
}

bool BoringDataFileChecker::judgeValue(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                       std::string& evaluation, const BoringVocabulary::ValueRules& rules) const {
    evaluation = Evaluation::Error;
    std::string read;
    const std::string& value = elementText(element, read);
    if (!value.empty()) {
        if (m_pCommonFunction && !m_pCommonFunction->checkFormatData(m_module != nullptr ? m_module : getModuleHandle(), value, name, message)) {
            return false;
        }
        std::string ruleMessage;
        const bool passes = rules.count(name) != 0 ? runValueRule(rules, element, name, value, ruleMessage)
                                                   : checkIndependDataExtention(name, value, ruleMessage);
        if (passes) return true;
        message = CheckMessage::format(ruleMessage, {name, value});
        if (name == "経度_度" || name == "緯度_度") evaluation = Evaluation::Warning;
        return false;
    }
    for (const std::string& required : checkIndependData_getTargetABElment()) {
        if (!rz::mbEqualsNoCase(required, name)) continue;
        message = bedMessage("3", name);
        return false;
    }
    return true;
}

bool BoringDataFileChecker::runValueRule(const BoringVocabulary::ValueRules& rules, Xcs270XmlNode& element,
                                         const std::string& name, const std::string& value,
                                         std::string& message) const {
    const auto found = rules.find(name);
    if (found == rules.end()) return true;
    const BoringVocabulary::ValueRule& rule = found->second;
    if (rule.plain != nullptr) return (this->*rule.plain)(message, value);
    if (rule.named != nullptr) return (this->*rule.named)(message, name, value);
    if (rule.placed != nullptr) return (this->*rule.placed)(element, message, value);
    return true;
}

bool BoringDataFileChecker::checkIndependDataExtention(const std::string&, const std::string&, std::string&) const {
    return true;
}

std::list<std::string> BoringDataFileChecker::checkIndependData_getTargetABElment() const {
    return BoringVocabulary::july2003().required;
}

// ---- files, module, messages --------------------------------------------------------------------

std::string pathToRead(RorozRealFile& file) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.isDataCheck()) return file.getPath();
    WorkAreaManager::WorkAreaObject* object = workArea.getWorkAreaObject(file.getPath());
    return object != nullptr ? object->aliasPath : std::string();
}

bool BoringDataFileChecker::copyFile(const std::string& from, const std::string& to) const {
    return rz::copyFileNoFollow(from, to, false, true);
}

bool BoringDataFileChecker::deleteFile(const std::string& path) const { return DeleteFileA(path.c_str()) != FALSE; }

HMODULE BoringDataFileChecker::getModuleHandle() const { return RzThisModule(); }

std::string BoringDataFileChecker::getBoringDataDTDFileName() const { return BoringVocabulary::july2003().dtdFileName; }

std::string BoringDataFileChecker::getWindowsTempPath() const { return rz::tempFolder(); }

std::string BoringDataFileChecker::getErrCheckMsg(const char* category, const std::string& number) const {
    return CheckMessage::find(category == nullptr ? std::string() : category, number).text;
}

std::string BoringDataFileChecker::bedMessage(const char* number) const {
    return getErrCheckMsg(CheckErrMsgOperator::CDM_BEDFILE, number);
}

std::string BoringDataFileChecker::bedMessage(const char* number, const std::string& name) const {
    return CheckMessage::format(bedMessage(number), {name});
}

std::string BoringDataFileChecker::bedMessage(const char* number, const std::string& name,
                                              const std::string& value) const {
    return CheckMessage::format(bedMessage(number), {name, value});
}

void BoringDataFileChecker::report(const std::string& evaluation, const std::string& message) const {
    m_pReporter->createReport_FileContents(m_pTarget, evaluation, message);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
