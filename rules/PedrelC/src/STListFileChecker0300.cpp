#include <pedrelc/STListFileChecker0300.h>

#include <pedrelc/Edition.h>

#include <pedrela/SoilKinds.h>

#include <rulepack/NumberText.h>

#include <moldo/RoleAccess.h>

#include <garnox/Evaluation.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/TreeNode.h>
#include <garnox/XmlElementWalk.h>

#include <win32/mbstring.h>

#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H20_08 {

namespace {


const char* const kTitleRequired[] = {"調査名",   "整理年月日", "整理担当者", "調査業者名", "発注機関名称", "地点名",
                                      "フォルダ名", "経度_度",    "経度_分",    "経度_秒",    "緯度_度",      "緯度_分",
                                      "緯度_秒",  "経緯度取得方法_コード", "経緯度読取精度", "測地系", "標高"};

// The element and every element below it, in document order.
std::vector<Xcs270XmlNode> elementsOf(const Xcs270XmlNode& record) {
    std::vector<Xcs270XmlNode> elements = {record};
    record.forEachElement([&](const Xcs270XmlNode& element) {
        elements.push_back(element);
        return true;
    });
    return elements;
}

// The value of the first child of the first element of that name below `node`; empty without one.
std::string firstValueBelow(const Xcs270XmlNode& node, const char* name) {
    const Xcs270XmlNode element = garnox::firstDescendantNamed(node, name);
    if (element.isNull()) return std::string();
    const Xcs270XmlNode child = element.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

}  // namespace

STListFileChecker0300::STListFileChecker0300(IRule* rule, CheckErrReporter* reporter)
    : STListFileChecker0210(rule, reporter) {}

STListFileChecker0300::~STListFileChecker0300() = default;

std::string STListFileChecker0300::getSTListDTDName() { return kEdition.listDtd; }

bool STListFileChecker0300::checkDataFile(Xcs270XmlNode& root) {
    forgetValue();
    m_pFolderRecord = nullptr;
    m_pFolderNode = nullptr;
    try {
        for (const Xcs270XmlNode& title : garnox::descendantsNamed(root, "標題情報")) {
            const std::vector<Xcs270XmlNode> elements = elementsOf(title);
            for (Xcs270XmlNode element : elements) {
                std::string text;
                if (element.getValue() == "フォルダ名" && !element.getFirstChild().isNull() &&
                    !checkSameFolder(element, text)) {
                    report(Evaluation::Error, text);
                }
            }
            for (Xcs270XmlNode element : elements) {
                std::string text;
                if (!checkHyodai(element, text)) report(Evaluation::Error, text);
                const Xcs270XmlNode first = element.getFirstChild();
                if (!first.isNull()) {
                    text.clear();
                    const std::string value = isText(first) ? valueOf(element) : first.getValue();
                    if (!m_pCommonFunction->checkFormatData(m_module, value, element.getValue(), text)) report(Evaluation::Error, text);
                }
                text.clear();
                std::string evaluation;
                if (!checkHyodaiDataRange(element, text, evaluation)) report(evaluation, text);
                checkHyoudaiInfoData(element);
            }
        }
        for (const Xcs270XmlNode& entry : garnox::descendantsNamed(root, "試験情報")) {
            Xcs270XmlNode first = entry.getFirstChild();
            if (first.isNull()) continue;
            Xcs270XmlNode serial = garnox::firstDescendantNamed(first, "試料連番");
            std::string text;
            if (!serial.isNull() && !serial.getFirstChild().isNull() && m_pFolderRecord != nullptr &&
                !checkSamePDF(serial, text)) {
                report(Evaluation::Error, text);
            }
            checkTestInfoData(first);
            Xcs270XmlNode record = entry;
            checkTosuiCodeAndMoji(record);
        }
    } catch (...) {
        forgetValue();
        return false;
    }
    forgetValue();
    return true;
}

bool STListFileChecker0300::checkHyodai(Xcs270XmlNode& element, std::string& text) {
    const Xcs270XmlNode first = element.getFirstChild();
    if (!first.isNull() && !isText(first)) return true;
    if (!valueOf(element).empty()) return true;
    const std::string name = element.getValue();
    for (const char* required : kTitleRequired) {
        if (name == required) {
            text = listMessage("3", {name});
            return false;
        }
    }
    return true;
}

bool STListFileChecker0300::checkSameFolder(Xcs270XmlNode& element, std::string& text) {
    const Xcs270XmlNode first = element.getFirstChild();
    return matchDataFolder(first.isNull() ? std::string() : first.getValue(), "20", text);
}

bool STListFileChecker0300::checkSamePDF(Xcs270XmlNode& element, std::string& text) {
    const Xcs270XmlNode first = element.getFirstChild();
    return matchSheet(first.isNull() ? std::string() : first.getValue(), false, text);
}

bool STListFileChecker0300::matchSheet(const std::string& serial, bool numeric, std::string& text) {
    const auto number = [](const std::string& value) { return std::to_string(rz::pack::leadingInt(value)); };
    std::string compared = serial;
    RorozIDFilter filter(mlit_doboku_kouji_BORING_TEST_H15_07::soil::kDataSheet, true);
    for (TreeNode* child = m_pFolderNode == nullptr ? nullptr : m_pFolderNode->getFirstChild(); child != nullptr;
         child = child->getNextSibling()) {
        if (!filter.isMatch(*child)) continue;
        RorozXmlData* record = getRole<RorozXmlData>(child->getReference(), ROLE_XMLDATA);
        if (record == nullptr) continue;
        const std::string file = record->getData("電子データシートファイル名");
        std::string part = file.size() > 2 ? file.substr(2, 3) : std::string();
        if (part.empty()) continue;
        if (numeric) {
            part = number(part);
            compared = number(serial);
        }
        if (part == compared) {
            m_pSheetRecord = record;
            return true;
        }
    }
    text = listMessage("21", {compared});
    return false;
}

bool STListFileChecker0300::compared(bool passed, const std::string& name, std::string& text) {
    if (!passed) text = listMessage("22", {name});
    return passed;
}

bool STListFileChecker0300::checkCompareString(const std::string& recorded, Xcs270XmlNode& element,
                                               const std::string& name, std::string& text) {
    return compared(recorded.empty() || valueOf(element) == recorded, name, text);
}

bool STListFileChecker0300::checkCompareNumber(const std::string& recorded, Xcs270XmlNode& element,
                                               const std::string& name, std::string& text) {
    return compared(recorded.empty() || (onlyOf(element, "1234567890.") && valueOf(element) == recorded), name, text);
}

bool STListFileChecker0300::checkCompareNumberMinus(const std::string& recorded, Xcs270XmlNode& element,
                                                    const std::string& name, std::string& text) {
    return compared(recorded.empty() || (onlyOf(element, "-1234567890.") && valueOf(element) == recorded), name, text);
}

bool STListFileChecker0300::checkDataRange(Xcs270XmlNode& element, const std::string& name, std::string& text,
                                           std::string& evaluation) {
    evaluation += Evaluation::Error;
    const std::string& value = valueOf(element);
    if (value.empty()) return true;
    std::string templ;
    const bool passed = name == "試料の状態" ? checkFrom1To8(templ, value) : checkDataRangeExtention(name, templ, value);
    if (!passed) text = fill(templ, {name, value});
    return passed;
}

bool STListFileChecker0300::checkHyodaiDataRange(Xcs270XmlNode& element, std::string& text, std::string& evaluation) {
    const std::string& value = valueOf(element);
    if (value.empty()) return true;
    const std::string name = element.getValue();
    std::string templ;
    bool passed = true;
    if (name == "経緯度取得方法_コード") {
        passed = checkFrom01To03(templ, value);
        evaluation += Evaluation::Error;
    } else if (name == "経緯度読取精度") {
        passed = checkFrom0To4(templ, value);
        evaluation += Evaluation::Error;
    } else if (name == "測地系") {
        passed = check0or1(templ, value);
        evaluation += Evaluation::Error;
    } else if (name == "経度_度") {
        passed = checkKeido_Do(templ, value);
        evaluation += Evaluation::Warning;
    } else if (name == "緯度_度") {
        passed = checkIdo_Do(templ, value);
        evaluation += Evaluation::Warning;
    } else if (name == "緯度_分" || name == "経度_分") {
        passed = checkIdoKeido_Fun(templ, value);
        evaluation += Evaluation::Error;
    } else if (name == "緯度_秒" || name == "経度_秒") {
        passed = checkIdoKeido_Byou(templ, value);
        evaluation += Evaluation::Error;
    } else if (name == "フォルダ名") {
        passed = checkFolderExist(templ, value);
        evaluation += Evaluation::Error;
    }
    if (!passed) text = fill(templ, {name, value});
    return passed;
}

bool STListFileChecker0300::checkHyoudaiInfoData(Xcs270XmlNode& element) {
    try {
        if (element.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) checkTextNode2(element, element.getValue());
    } catch (...) {
        return false;
    }
    return true;
}

bool STListFileChecker0300::checkTextNode2(Xcs270XmlNode& element, const std::string& name) {
    std::string text;
    if (m_pFolderRecord != nullptr && !checkSameHyoudaiTag(element, name, text)) report(Evaluation::Error, text);
    return true;
}

bool STListFileChecker0300::checkSameHyoudaiTag(Xcs270XmlNode& element, const std::string& name, std::string& text) {
    if (!isText(element.getFirstChild())) return true;
    bool compared = false;
    return compareWithFolder(element, name, text, compared);
}

bool STListFileChecker0300::checkEachElement(const std::string& name, const std::string& value) {
    if (name != "せん断試験条件コード" && name != "圧密試験方法コード" && name != "透水試験方法コード") return true;
    if (!checkBoringRuleCode(value)) report(Evaluation::Error, listMessage("17", {name, value}));
    if (rz::mbEqualsNoCase(name, "透水試験方法コード")) m_bTosuiCode = true;
    return true;
}

bool STListFileChecker0300::checkTosuiCodeAndMoji(Xcs270XmlNode& testInfo) {
    for (const Xcs270XmlNode& permeability : garnox::descendantsNamed(testInfo, "透水")) {
        const std::string code = firstValueBelow(permeability, "透水試験方法コード");
        const std::string method = firstValueBelow(permeability, "透水試験方法");
        const std::string coefficient = firstValueBelow(permeability, "透水係数");
        if (rz::mbEqualsNoCase(code, "99999") && method.empty()) report(Evaluation::Error, listMessage("18", {"透水試験方法"}));
        if (m_bTosuiCode && coefficient.empty()) report(Evaluation::Error, listMessage("19", {"透水試験方法コード", "透水係数"}));
    }
    return true;
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H20_08
