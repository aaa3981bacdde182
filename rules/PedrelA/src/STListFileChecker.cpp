#include <pedrela/STListFileChecker.h>

#include <pedrela/BoringCommonFunction.h>
#include <pedrela/SoilKinds.h>

#include <rulepack/NumberText.h>
#include <rulepack/PackPaths.h>
#include <rulepack/ValidatedCopy.h>

#include <moldo/RoleAccess.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/CheckErrReporter.h>
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/DataCheckMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/XmlElementWalk.h>
#include <moldo/CheckMessage.h>

#include <quenta/Xcs270XmlNode.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdio>
#include <initializer_list>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const char* const kSoilFolder = "BORING-TEST-SOIL";
const char* const kSchemaFile = "SCHEMAMST.XML";

const char* const kHeaderRequired[] = {"調査名", "整理年月日", "整理担当者", "調査業者名", "発注機関名称"};
const char* const kEntryRequired[] = {"地点名",   "フォルダ名",     "経度_度",        "経度_分",  "経度_秒", "緯度_度",
                                      "緯度_分",  "緯度_秒",        "経緯度取得方法", "経緯度読取精度", "測地系", "標高",
                                      "試料番号", "試料連番",       "試料採取情報",   "上端深度", "下端深度"};

template <size_t N>
bool isOneOf(const std::string& name, const char* const (&names)[N]) {
    for (const char* candidate : names) {
        if (name == candidate) return true;
    }
    return false;
}

// The rule's message text, for the caller to fill with the element's name and value.
bool failed(std::string& templ, const char* number) {
    templ = BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_STLIST, number);
    return false;
}

bool isExactly(const std::string& value, std::initializer_list<const char*> allowed) {
    for (const char* candidate : allowed) {
        if (value == candidate) return true;
    }
    return false;
}

bool leadingIntIn(const std::string& value, int low, int high) {
    const int number = rz::pack::leadingInt(value);
    return number >= low && number <= high;
}

}  // namespace

STListFileChecker::STListFileChecker(IRule* rule, CheckErrReporter* reporter) : IDataDiskLastChecker(rule, reporter) {}

bool STListFileChecker::isText(const Xcs270XmlNode& node) {
    return !node.isNull() && (node.getNodeType() == Xcs270XmlNode::TEXT_NODE ||
                              node.getNodeType() == Xcs270XmlNode::CDATA_SECTION_NODE);
}

std::string STListFileChecker::fill(const std::string& text, std::initializer_list<std::string> values) {
    std::vector<std::string> v(values);
    switch (v.size()) {
        case 0: return text;
        case 1: return CheckMessage::format(text, {v[0]});
        default: return CheckMessage::format(text, {v[0], v[1]});
    }
}

std::string STListFileChecker::listMessage(const char* number, std::initializer_list<std::string> values) {
    return fill(BoringCommonFunction::getErrCheckMsg(CheckErrMsgOperator::CDM_STLIST, number), values);
}

STListFileChecker::~STListFileChecker() = default;

bool STListFileChecker::check(IRoroz*) const {
    auto* self = const_cast<STListFileChecker*>(this);
    if (self->checkProcessing()) return true;
    if (m_returnValue == RETURN_NOT_PROCESSED) {
        self->report(Evaluation::Warning, listMessage("1"));
    } else if (m_returnValue == RETURN_NOT_EXAMINABLE) {
        self->report(Evaluation::Warning, listMessage("2"));
    }
    return true;
}

void STListFileChecker::report(const std::string& evaluation, const std::string& text) {
    m_pReporter->createReport_FileContents(m_pTarget, evaluation, text);
}

HMODULE STListFileChecker::getModuleHandle() { return RzThisModule(); }

std::string STListFileChecker::getSTListDTDName() { return "ST0200.DTD"; }

bool STListFileChecker::checkProcessing() {
    setReturnValue(RETURN_NOT_PROCESSED);
    m_foldersFound = false;
    m_folders.clear();
    m_codeMasterRead = false;
    m_module = getModuleHandle();
    if (m_pTarget == nullptr || !m_pTarget->hasRole(ROLE_REALFILE)) return false;
    m_listPath = rz::pack::pathToCheck(m_pTarget);
    if (m_listPath.empty()) return false;
    if (m_listPath.size() < 3 || !rz::mbEqualsNoCase(m_listPath.substr(m_listPath.size() - 3), "XML")) return true;
    if (!FileInfoGetter::isExist(m_listPath)) {
        setReturnValue(RETURN_NOT_IN_MEDIUM);
        return true;
    }
    auto* rule = dynamic_cast<AbstractIRule*>(m_pRule);
    IMaster* schema = rule == nullptr ? nullptr : rule->getMaster(101);
    if (schema == nullptr || schema->getPath().empty()) return false;
    const std::string masters = rz::pack::masterFolderBeside(schema->getPath(), kSoilFolder);
    m_pCommonFunction.reset(new CheckerCommonFunction(rz::join(masters, kSchemaFile)));
    if (!m_pCommonFunction->initFunc()) return false;

    const std::string dtdName = getSTListDTDName();
    rz::pack::ValidatedCopy copy;
    switch (copy.load(m_listPath, rz::join(masters, dtdName), dtdName)) {
        case rz::pack::ValidatedCopy::LOADED: break;
        case rz::pack::ValidatedCopy::NOT_VALID: setReturnValue(RETURN_NOT_EXAMINABLE); return false;
        default: return false;
    }
    Xcs270XmlNode root = copy.documentElement();
    checkDataFile(root);
    setReturnValue(static_cast<ReturnValue>(1));
    return true;
}

const std::string& STListFileChecker::valueOf(const Xcs270XmlNode& element) {
    // every rule of an element reads its value: it is converted once
    if (element != m_valueOf) {
        m_valueOf = element;
        const Xcs270XmlNode first = element.getFirstChild();
        m_value = isText(first) ? first.getValue() : std::string();
    }
    return m_value;
}

void STListFileChecker::forgetValue() { m_valueOf = Xcs270XmlNode(); }

bool STListFileChecker::checkDataFile(Xcs270XmlNode& root) {
    forgetValue();
    try {
        for (const Xcs270XmlNode& header : garnox::descendantsNamed(root, "標題情報")) {
            std::vector<Xcs270XmlNode> elements = {header};
            header.forEachElement([&](const Xcs270XmlNode& element) {
                elements.push_back(element);
                return true;
            });
            for (Xcs270XmlNode& element : elements) {
                std::string text;
                if (!checkHyodai(element, text)) report(Evaluation::Error, text);
                const Xcs270XmlNode first = element.getFirstChild();
                if (first.isNull()) continue;
                text.clear();
                const std::string firstValue = isText(first) ? valueOf(element) : first.getValue();
                if (!m_pCommonFunction->checkFormatData(m_module, firstValue, element.getValue(), text)) {
                    report(Evaluation::Error, text);
                }
            }
        }
        for (const Xcs270XmlNode& entry : garnox::descendantsNamed(root, "試験情報")) {
            m_pFolderRecord = nullptr;
            m_pSheetRecord = nullptr;
            m_pFolderNode = nullptr;
            Xcs270XmlNode first = entry.getFirstChild();
            if (first.isNull()) continue;
            std::string text;
            Xcs270XmlNode folder = garnox::firstDescendantNamed(first, "フォルダ名");
            if (!folder.isNull() && !folder.getFirstChild().isNull() && !checkSameFolder(folder, text)) report(Evaluation::Error, text);
            Xcs270XmlNode serial = garnox::firstDescendantNamed(first, "試料連番");
            text.clear();
            if (!serial.isNull() && !serial.getFirstChild().isNull() && m_pFolderRecord != nullptr &&
                !checkSamePDF(serial, text)) {
                report(Evaluation::Error, text);
            }
            checkTestInfoData(first);
        }
    } catch (...) {
        forgetValue();
        return false;
    }
    forgetValue();
    return true;
}

bool STListFileChecker::checkTestInfoData(Xcs270XmlNode& node) {
    // the elements of the node's subtree and of its following siblings' subtrees, in document
    // order, walked in a loop so that no depth or width of the list runs out of stack
    try {
        for (Xcs270XmlNode current = node; !current.isNull(); current = current.getNextSibling()) {
            if (current.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
                checkTextNode(current, current.getValue());
                current.forEachElement([&](const Xcs270XmlNode& element) {
                    Xcs270XmlNode below = element;
                    checkTextNode(below, below.getValue());
                    return true;
                });
            }
        }
    } catch (...) {
        return false;
    }
    return true;
}

bool STListFileChecker::checkTextNode(Xcs270XmlNode& element, const std::string& name) {
    std::string text;
    if (!checkMust(element, name, text)) report(Evaluation::Error, text);
    const Xcs270XmlNode first = element.getFirstChild();
    if (!first.isNull()) {
        text.clear();
        const bool textChild = isText(first);
        if (!m_pCommonFunction->checkFormatData(m_module, textChild ? valueOf(element) : first.getValue(), name, text)) {
            report(Evaluation::Error, text);
        } else {
            std::string evaluation;
            text.clear();
            if (!checkDataRange(element, name, text, evaluation)) report(evaluation, text);
        }
        if (textChild) checkEachElement(name, valueOf(element));
    }
    text.clear();
    if (m_pFolderRecord != nullptr && m_pSheetRecord != nullptr && !checkSameTag(element, name, text)) {
        report(Evaluation::Error, text);
    }
    return true;
}

bool STListFileChecker::checkHyodai(Xcs270XmlNode& element, std::string& text) {
    const Xcs270XmlNode first = element.getFirstChild();
    if (!first.isNull() && !isText(first)) return true;
    if (!valueOf(element).empty()) return true;
    const std::string name = element.getValue();
    if (!isOneOf(name, kHeaderRequired)) return true;
    text = listMessage("3", {name});
    return false;
}

bool STListFileChecker::checkMust(Xcs270XmlNode& element, const std::string& name, std::string& text) {
    const Xcs270XmlNode first = element.getFirstChild();
    if (!first.isNull() && !isText(first)) return true;
    if (!valueOf(element).empty()) return true;
    if (!isOneOf(name, kEntryRequired)) return true;
    text = listMessage("3", {name});
    return false;
}

bool STListFileChecker::checkDataRange(Xcs270XmlNode& element, const std::string& name, std::string& text,
                                       std::string& evaluation) {
    evaluation = Evaluation::Error;
    const std::string& value = valueOf(element);
    if (value.empty()) return true;
    std::string templ;
    bool passed = true;
    if (name == "経緯度取得方法") {
        passed = IdoKeidoAcquisitionMethod(templ, value);
    } else if (name == "経緯度読取精度") {
        passed = checkFrom0To4(templ, value);
    } else if (name == "測地系") {
        passed = check0or1(templ, value);
    } else if (name == "経度_度") {
        passed = checkKeido_Do(templ, value);
        evaluation = Evaluation::Warning;
    } else if (name == "緯度_度") {
        passed = checkIdo_Do(templ, value);
        evaluation = Evaluation::Warning;
    } else if (name == "緯度_分" || name == "経度_分") {
        passed = checkIdoKeido_Fun(templ, value);
    } else if (name == "緯度_秒" || name == "経度_秒") {
        passed = checkIdoKeido_Byou(templ, value);
    } else if (name == "試料の状態") {
        passed = checkFrom1To8(templ, value);
    } else if (name == "フォルダ名") {
        passed = checkFolderExist(templ, value);
    } else {
        passed = checkDataRangeExtention(name, templ, value);
    }
    if (!passed) text = fill(templ, {name, value});
    return passed;
}

bool STListFileChecker::checkDataRangeExtention(const std::string&, std::string&, const std::string&) { return true; }

bool STListFileChecker::IdoKeidoAcquisitionMethod(std::string& templ, const std::string& value) {
    return checkFrom01To03(templ, value);
}

bool STListFileChecker::checkFrom01To03(std::string& templ, const std::string& value) {
    return isExactly(value, {"01", "02", "03"}) || failed(templ, "7");
}

bool STListFileChecker::checkFrom0To4(std::string& templ, const std::string& value) {
    return checkRange("0", "4", value) || failed(templ, "8");
}

bool STListFileChecker::check0or1(std::string& templ, const std::string& value) {
    return isExactly(value, {"0", "1"}) || failed(templ, "9");
}

bool STListFileChecker::checkFrom1To8(std::string& templ, const std::string& value) {
    return checkRange("1", "8", value) || failed(templ, "10");
}

bool STListFileChecker::checkKeido_Do(std::string& templ, const std::string& value) {
    return (value.size() == 3 && leadingIntIn(value, 122, 153)) || failed(templ, "11");
}

bool STListFileChecker::checkIdo_Do(std::string& templ, const std::string& value) {
    return leadingIntIn(value, 20, 45) || failed(templ, "12");
}

bool STListFileChecker::checkIdoKeido_Fun(std::string& templ, const std::string& value) {
    return leadingIntIn(value, 0, 59) || failed(templ, "13");
}

bool STListFileChecker::checkIdoKeido_Byou(std::string& templ, const std::string& value) {
    return rz::pack::decimalInRange(value, 0.0, 59.9999) || failed(templ, "14");
}

bool STListFileChecker::checkRange(const std::string& lowest, const std::string& highest, const std::string& value) {
    return rz::pack::sameWidthInRange(lowest, highest, value);
}

bool STListFileChecker::checkFolderExist(std::string& templ, const std::string& value) {
    if (m_pTarget == nullptr || !m_pTarget->hasRole(ROLE_MEDIA) || !m_pTarget->hasRole(ROLE_REALFILE)) return true;
    // only a plain name is joined: "..", separators and drive forms name no folder beside the list
    if (!rz::isPlainFileName(value)) return failed(templ, "15");
    const std::string folder = rz::join(FileInfoGetter::getParentPath(m_listPath), value);
    return FileInfoGetter::isExist(folder) || failed(templ, "15");
}

bool STListFileChecker::checkEachElement(const std::string& name, const std::string& value) {
    if (name != "せん断試験条件コード" && name != "圧密試験方法コード") return true;
    if (!checkBoringRuleCode(value)) report(Evaluation::Error, listMessage("17", {name, value}));
    return true;
}

bool STListFileChecker::checkBoringRuleCode(const std::string& value) {
    // the check master and the code master's place are read once per check, not once per code
    if (!m_codeMasterRead) {
        m_codeMasterRead = true;
        m_codeMaster.clear();
        auto* rule = dynamic_cast<AbstractIRule*>(m_pRule);
        IMaster* master = rule == nullptr ? nullptr : rule->getMaster(103);
        try {
            DataCheckMasterOperator checks(master);
            if (checks.initData()) m_codeMaster = BoringCommonFunction::getBoringTestCodeCsvMstPath(checks);
        } catch (const BrumeException&) {
            m_codeMaster.clear();
        }
        if (!m_codeMaster.empty() && !FileInfoGetter::isExist(m_codeMaster)) m_codeMaster.clear();
    }
    if (m_codeMaster.empty()) return true;
    return BoringCommonFunction::searchItemFromMasterEx({value}, m_codeMaster);
}

TreeNode* STListFileChecker::findRootNode() {
    auto* rule = dynamic_cast<AbstractIRule*>(m_pRule);
    IMaster* master = rule == nullptr ? nullptr : rule->getMaster(102);
    unsigned int kind = 0;
    try {
        StructMasterOperator structure(master, false);
        if (!structure.initData()) return nullptr;
        for (unsigned int i = 1; i <= structure.getCount(); ++i) {
            const MasterData record = structure.indexOf(i);
            const int role = rz::pack::leadingInt(record.getParam(StructMasterOperator::DRT_ROLETYPE));
            const int create = rz::pack::leadingInt(record.getParam(StructMasterOperator::DRT_CREATETYPE));
            if ((role & 0x100) != 0 && (create & 1) != 0) {
                kind = static_cast<unsigned int>(rz::pack::leadingInt(record.getParam(StructMasterOperator::DRT_DENNOID)));
                break;
            }
        }
    } catch (const BrumeException&) {
        return nullptr;
    }
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return nullptr;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    return walk.getNext();
}

const std::unordered_map<std::string, STListFileChecker::DataFolder>& STListFileChecker::dataFolders() {
    if (m_foldersFound) return m_folders;
    m_foldersFound = true;
    TreeNode* root = findRootNode();
    if (root == nullptr) return m_folders;
    RorozIDFilter filter(soil::kDataFolder, true);
    NodeIterator walk(root, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        RorozXmlData* record = getRole<RorozXmlData>(node->getReference(), ROLE_XMLDATA);
        if (record == nullptr) continue;
        m_folders.emplace(record->getData("フォルダ名"), DataFolder{node, record});
    }
    return m_folders;
}

bool STListFileChecker::matchDataFolder(const std::string& name, const char* missing, std::string& text) {
    const auto& folders = dataFolders();
    const auto found = folders.find(name);
    if (found != folders.end()) {
        m_pFolderRecord = found->second.record;
        m_pFolderNode = found->second.node;
        return true;
    }
    text = listMessage(missing, {name});
    return false;
}

bool STListFileChecker::checkSameFolder(Xcs270XmlNode& element, std::string& text) {
    return matchDataFolder(valueOf(element), "4", text);
}

bool STListFileChecker::checkSamePDF(Xcs270XmlNode& element, std::string& text) {
    const std::string serial = valueOf(element);
    RorozIDFilter filter(soil::kDataSheet, true);
    for (TreeNode* child = m_pFolderNode == nullptr ? nullptr : m_pFolderNode->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        if (!filter.isMatch(*child)) continue;
        RorozXmlData* record = getRole<RorozXmlData>(child->getReference(), ROLE_XMLDATA);
        if (record == nullptr) continue;
        const std::string file = record->getData("電子データシートファイル名");
        if (file.size() < 3) continue;
        char number[16];
        std::snprintf(number, sizeof(number), "%d", rz::pack::leadingInt(file.substr(2, 3)));
        if (serial == number) {
            m_pSheetRecord = record;
            return true;
        }
    }
    text = listMessage("5", {serial});
    return false;
}

bool STListFileChecker::compareWithFolder(Xcs270XmlNode& element, const std::string& name, std::string& text,
                                          bool& compared) {
    compared = true;
    if (name == "地点名" || name == "フォルダ名") {
        return checkCompareString(m_pFolderRecord->getData(name), element, name, text);
    }
    if (name == "経度_度" || name == "経度_分" || name == "経度_秒" || name == "緯度_度" || name == "緯度_分" ||
        name == "緯度_秒" || name == "測地系") {
        return checkCompareNumber(m_pFolderRecord->getData(name), element, name, text);
    }
    if (name == "標高") return checkCompareNumberMinus(m_pFolderRecord->getData(name), element, name, text);
    compared = false;
    return true;
}

bool STListFileChecker::checkSameTag(Xcs270XmlNode& element, const std::string& name, std::string& text) {
    if (!isText(element.getFirstChild())) return true;
    bool compared = false;
    const bool same = compareWithFolder(element, name, text, compared);
    if (compared) return same;
    if (name == "試料番号") return checkCompareString(m_pSheetRecord->getData(name), element, name, text);
    if (name == "試料採取情報") {
        return checkCompareNumber(checkSameTag_ShiryouSaishuInfo(m_pSheetRecord->getData(name)), element, name, text);
    }
    if (name == "上端深度") return checkCompareNumber(m_pSheetRecord->getData("試験上端深度"), element, name, text);
    if (name == "下端深度") return checkCompareNumber(m_pSheetRecord->getData("試験下端深度"), element, name, text);
    return true;
}

std::string STListFileChecker::checkSameTag_ShiryouSaishuInfo(const std::string& text) {
    if (text == "乱さない試料") return "0";
    if (text == "乱した試料") return "1";
    return "9999";
}

bool STListFileChecker::checkCompareString(const std::string& recorded, Xcs270XmlNode& element,
                                           const std::string& name, std::string& text) {
    if (valueOf(element) == recorded) return true;
    text = listMessage("6", {name});
    return false;
}

bool STListFileChecker::checkCompareNumber(const std::string& recorded, Xcs270XmlNode& element,
                                           const std::string& name, std::string& text) {
    return compareNumber(recorded, element, name, text, "1234567890.");
}

bool STListFileChecker::checkCompareNumberMinus(const std::string& recorded, Xcs270XmlNode& element,
                                                const std::string& name, std::string& text) {
    return compareNumber(recorded, element, name, text, "-1234567890.");
}

bool STListFileChecker::compareNumber(const std::string& recorded, const Xcs270XmlNode& element, const std::string& name,
                                      std::string& text, const char* characters) {
    if (onlyOf(element, characters) && valueOf(element) == recorded) return true;
    text = listMessage("6", {name});
    return false;
}

bool STListFileChecker::onlyOf(const Xcs270XmlNode& element, const char* characters) {
    return rz::pack::onlyOf(valueOf(element), characters);
}

STListFileFunction::STListFileFunction(std::string path) : CheckerCommonFunction(path) {}

STListFileFunction::~STListFileFunction() = default;

bool STListFileFunction::initFunc() { return CheckerCommonFunction::initFunc(); }

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
