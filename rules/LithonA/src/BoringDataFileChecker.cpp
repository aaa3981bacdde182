#include "BoringDataNodes.h"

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

const unsigned int kBoringRecord = 5005;
const char* const kError = "エラー";
const char* const kCaution = "注意";
const char* const kTitle = "標題情報";
const char* const kMasterFolder = "BORING-DATA";
const char* const kSchemaFile = "SCHEMAMST.XML";
const char* const kElementThrew = "ボーリング交換用データファイル[%s]の要素[%s]のチェック中に例外が発生しました。%s";
const char* const kCopyStays = "ボーリング交換用データファイル[%s]の検査用の複写を削除できませんでした。";

// The value rules that an element name selects.
enum class ValueRule {
    From01To18, AcquisitionMethod, From01To21, From0To4, Zero0r1, One0r2, OneTwoNine, From1To4Or9,
    From01To03Or99, From01To03Tens, ShisuiMachine, From1To3Or9, From0To5Or9, Keido, Ido, IdoKeidoFun,
    IdoKeidoByou, YaguraKind, From0To180, From360To360, From90To90, DansouHasaitai, Kounan, Period,
};

const std::unordered_map<std::string, ValueRule>& valueRules() {
    static const std::unordered_map<std::string, ValueRule> rules = {
        {"調査目的", ValueRule::From01To18},
        {"取得方法コード", ValueRule::AcquisitionMethod},
        {"調査対象", ValueRule::From01To21},
        {"読取精度コード", ValueRule::From0To4},
        {"測地系", ValueRule::Zero0r1},
        {"ルジオン試験_ルジオン値区分", ValueRule::One0r2},
        {"N値記録用具_コード", ValueRule::OneTwoNine},
        {"地下水検層試験_試験方法コード", ValueRule::OneTwoNine},
        {"ルジオン試験_圧力管理方法コード", ValueRule::OneTwoNine},
        {"ハンマー落下用具_コード", ValueRule::From1To4Or9},
        {"孔内水位_掘削状況コード", ValueRule::From1To4Or9},
        {"保孔管_種別コード", ValueRule::From1To4Or9},
        {"孔内水平載荷試験_試験方法コード", ValueRule::From01To03Or99},
        {"透水試験_試験コード", ValueRule::From01To03Tens},
        {"試錐機_方法", ValueRule::ShisuiMachine},
        {"孔径孔壁保護_孔壁保護コード", ValueRule::From1To3Or9},
        {"送水条件_送水種類コード", ValueRule::From1To3Or9},
        {"柱状図様式", ValueRule::From1To3Or9},
        {"相対密度_コード", ValueRule::From0To5Or9},
        {"相対稠度_コード", ValueRule::From0To5Or9},
        {"経度_度", ValueRule::Keido},
        {"緯度_度", ValueRule::Ido},
        {"緯度_分", ValueRule::IdoKeidoFun},
        {"経度_分", ValueRule::IdoKeidoFun},
        {"緯度_秒", ValueRule::IdoKeidoByou},
        {"経度_秒", ValueRule::IdoKeidoByou},
        {"櫓種類コード", ValueRule::YaguraKind},
        {"掘進角度", ValueRule::From0To180},
        {"掘進方位", ValueRule::From360To360},
        {"掘進方向", ValueRule::From360To360},
        {"地盤勾配", ValueRule::From90To90},
        {"断層破砕帯区分_性状コード", ValueRule::DansouHasaitai},
        {"硬軟区分_硬軟区分", ValueRule::Kounan},
        {"調査期間_終了年月日", ValueRule::Period},
    };
    return rules;
}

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
    if (value == RETURN_NOT_PROCESSED) report(kCaution, bedMessage("1"));
    if (value == RETURN_NOT_EXAMINABLE) report(kCaution, bedMessage("2"));
    return true;
}

bool BoringDataFileChecker::checkProcessing() const {
    auto* self = const_cast<BoringDataFileChecker*>(this);
    self->setReturnValue(RETURN_NOT_PROCESSED);
    m_boringRecords.clear();
    m_boringRecordsTaken = false;
    m_serials.clear();
    m_module = getModuleHandle();
    IRoroz* target = m_pTarget;
    if (target == nullptr) return false;
    RorozRealFile* file = getRole<RorozRealFile>(target, ROLE_REALFILE);
    RorozXmlData* data = getRole<RorozXmlData>(target, ROLE_XMLDATA);
    if (file == nullptr || data == nullptr) return false;

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    std::string path;
    if (workArea.isDataCheck()) {
        WorkAreaManager::WorkAreaObject* object = workArea.getWorkAreaObject(file->getPath());
        if (object != nullptr) path = object->aliasPath;
    } else {
        path = file->getPath();
    }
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

    rz::pack::ValidatedCopy copy("bedcheck-");
    switch (copy.load(path, rz::join(masters, dtdName), dtdName)) {
        case rz::pack::ValidatedCopy::LOADED: break;
        case rz::pack::ValidatedCopy::NOT_VALID: self->setReturnValue(RETURN_NOT_EXAMINABLE); return false;
        default: return false;
    }
    Xcs270XmlNode root = copy.documentElement();
    checkDataFile(root);
    // what stays behind is the private folder's own: the findings stand
    if (!copy.clear()) CommonFunction::errorLogging(formatString(kCopyStays, file->getName().c_str()));
    self->setReturnValue(static_cast<ReturnValue>(1));
    return true;
}

// ---- the walk -----------------------------------------------------------------------------------

bool BoringDataFileChecker::checkDataFile(Xcs270XmlNode& node) const {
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
                        checkLeaf(current, name, lastUnderTitle, parent, lastParentName);
                    } else {
                        checkEmpty(current, name, parent, lastParentName);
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
                                      const Xcs270XmlNode& parent, const std::string& parentName) const {
    const LeafScope known(*this, element, name, parent, parentName);
    std::string message;
    std::string evaluation;
    if (!checkIndependData(element, name, message, evaluation)) report(evaluation, message);
    typedef bool (BoringDataFileChecker::*NamedRule)(Xcs270XmlNode&, const std::string&, std::string&) const;
    const std::pair<NamedRule, const char*> named[] = {
        {&BoringDataFileChecker::checkTopdepthAndBottomDepth, kError},
        {&BoringDataFileChecker::checkOthersCode, kCaution},
        {&BoringDataFileChecker::checkBlowNumber, kError},
        {&BoringDataFileChecker::checkEnteredQuantity, kError},
        {&BoringDataFileChecker::checkSoutaiCode, kError},
    };
    for (const auto& rule : named) {
        message.clear();
        if (!(this->*rule.first)(element, name, message)) report(rule.second, message);
    }
    message.clear();
    if (!checkExaminationNumber(element, message)) report(kError, message);
    message.clear();
    if (!checkConsecutiveNumbers(element, message)) report(kError, message);
    message.clear();
    if (!checkBeforeDepth(element, name, message)) report(kError, message);
    message.clear();
    if (!checkAllDepth(element, name, message)) report(kCaution, message);
    // the comparison passes for any element outside the title information
    if (!underTitle) return;
    for (RorozXmlData* record : boringRecords()) {
        message.clear();
        if (!checkBoringXmlCompare(record, element, name, message)) report(kError, message);
    }
}

void BoringDataFileChecker::checkEmpty(Xcs270XmlNode& element, const std::string& name, const Xcs270XmlNode& parent,
                                       const std::string& parentName) const {
    const LeafScope known(*this, element, name, parent, parentName);
    std::string message;
    std::string evaluation;
    if (!checkIndependData(element, name, message, evaluation)) report(evaluation, message);
    message.clear();
    if (!checkConsecutiveNumbers(element, message)) report(kError, message);
    if (!m_pCommonFunction || m_pCommonFunction->getOrgFileElementReq(name) != 1) return;
    std::list<std::string> required;
    if (!m_pCommonFunction->getReqElementList(parentName, required)) return;
    message.clear();
    if (!checkDependData(element, name, message, required)) report(kError, message);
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
    evaluation = kError;
    std::string read;
    const std::string& value = elementText(element, read);
    if (!value.empty()) {
        if (m_pCommonFunction && !m_pCommonFunction->checkFormatData(m_module != nullptr ? m_module : getModuleHandle(), value, name, message)) {
            return false;
        }
        std::string ruleMessage;
        if (runLeafRule(element, name, value, ruleMessage)) return true;
        message = CheckMessage::format(ruleMessage, {name, value});
        if (name == "経度_度" || name == "緯度_度") evaluation = kCaution;
        return false;
    }
    for (const std::string& required : checkIndependData_getTargetABElment()) {
        if (!rz::mbEqualsNoCase(required, name)) continue;
        message = bedMessage("3", name);
        return false;
    }
    return true;
}

bool BoringDataFileChecker::runLeafRule(Xcs270XmlNode& element, const std::string& name, const std::string& value,
                                        std::string& message) const {
    const auto found = valueRules().find(name);
    if (found == valueRules().end()) return checkIndependDataExtention(name, value, message);
    switch (found->second) {
        case ValueRule::From01To18: return checkFrom01To18(message, value);
        case ValueRule::AcquisitionMethod: return checkAcquisitionMethodCode(message, value);
        case ValueRule::From01To21: return checkFrom01To21(message, value);
        case ValueRule::From0To4: return checkFrom0To4(message, value);
        case ValueRule::Zero0r1: return check0or1(message, value);
        case ValueRule::One0r2: return check1or2(message, value);
        case ValueRule::OneTwoNine: return check1or2or9(message, value);
        case ValueRule::From1To4Or9: return checkFrom1To4_Or9(message, value);
        case ValueRule::From01To03Or99: return checkFrom01To03_Or99(message, value);
        case ValueRule::From01To03Tens: return checkFrom01To03_10or20or30or99(message, value);
        case ValueRule::ShisuiMachine: return checShisuiMachineMethod(message, value);
        case ValueRule::From1To3Or9: return checkFrom1To3_Or9(message, name, value);
        case ValueRule::From0To5Or9: return checkFrom0To5_Or9(message, value);
        case ValueRule::Keido: return checkKeido_Do(message, value);
        case ValueRule::Ido: return checkIdo_Do(message, value);
        case ValueRule::IdoKeidoFun: return checkIdoKeido_Fun(message, value);
        case ValueRule::IdoKeidoByou: return checkIdoKeido_Byou(message, value);
        case ValueRule::YaguraKind: return checkYaguraKindCode(message, value);
        case ValueRule::From0To180: return checkFrom0To180(message, value);
        case ValueRule::From360To360: return checkFrom360To360(message, value);
        case ValueRule::From90To90: return checkFrom90To90(message, value);
        case ValueRule::DansouHasaitai: return checkDansouHasaitaiKubun(message, value);
        case ValueRule::Kounan: return checkKounanKubun(message, value);
        case ValueRule::Period: return checkInvestigationPeriod(element, message, value);
    }
    return true;
}

bool BoringDataFileChecker::checkIndependDataExtention(const std::string&, const std::string&, std::string&) const {
    return true;
}

std::list<std::string> BoringDataFileChecker::checkIndependData_getTargetABElment() const {
    return {"調査名", "調査目的", "調査対象", "ボーリング名", "ボーリング総数", "ボーリング連番", "経度_度", "経度_分",
            "経度_秒", "緯度_度", "緯度_分", "緯度_秒", "取得方法コード", "読取精度コード", "測地系", "調査位置住所",
            "コード1次", "コード2次", "コード3次", "発注機関名称", "テクリスコード", "調査期間_開始年月日",
            "調査期間_終了年月日", "調査会社_名称", "調査会社_TEL", "調査会社_主任技師", "調査会社_現場代理人",
            "調査会社_コア鑑定者", "調査会社_ボーリング責任者", "孔口標高", "総掘進長", "柱状図様式", "試錐機_名称",
            "エンジン_名称", "ハンマー落下用具_コード", "ポンプ_名称", "土質岩種区分_下端深度",
            "土質岩種区分_土質岩種区分1", "土質岩種区分_分類コード1"};
}

// ---- files, module, messages --------------------------------------------------------------------

bool BoringDataFileChecker::copyFile(const std::string& from, const std::string& to) const {
    return rz::copyFileNoFollow(from, to, false, true);
}

bool BoringDataFileChecker::deleteFile(const std::string& path) const { return DeleteFileA(path.c_str()) != FALSE; }

HMODULE BoringDataFileChecker::getModuleHandle() const { return RzThisModule(); }

std::string BoringDataFileChecker::getBoringDataDTDFileName() const { return "BED0201.DTD"; }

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

void BoringDataFileChecker::report(const std::string& evaluation, const std::string& message) const {
    m_pReporter->createReport_FileContents(m_pTarget, evaluation, message);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
