#include <pedrela/TSGRPChecker.h>

#include <pedrela/SoilKinds.h>

#include "SheetMessage.h"

#include <rulepack/SpecKeyType.h>

#include <moldo/RoleAccess.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/TreeNode.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/mbstring.h>

#include <cerrno>
#include <cmath>
#include <cstdlib>
#include <list>
#include <unordered_map>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const char* const kXYDateTarget = "データシート交換用データXY日付チェック";
const unsigned int kCommonMaster = 1;

const char* const kRequired[] = {
    "グラフ番号", "グラフタイトル", "データ項目番号", "データ番号", "XY値", "使用するX軸番号", "使用するY軸番号",
    "軸番号", "軸の位置", "タイトル名", "最小値", "最大値", "表示", "点_中心点X", "点_中心点y", "線_XY",
    "四角形_開始位置X", "四角形_開始位置Y", "四角形_X方向長さ", "四角形_Y方向長さ", "円弧_中心点X", "円弧_中心点Y",
    "円弧_半径", "文字_テキスト", "文字_開始位置X", "文字_開始位置Y",
};

enum class Rule { ZeroOrOne, From00To04, From00To11, From01To04, Code00Or01, From00To02, From00To03, Angle, XY, XYDated, Axis };

const std::unordered_map<std::string, Rule>& rules() {
    static const std::unordered_map<std::string, Rule> byName = {
        {"グラフの向き", Rule::ZeroOrOne},
        {"外枠線の書式_線種", Rule::From00To04}, {"データ系列_線_線種", Rule::From00To04}, {"軸_線種", Rule::From00To04},
        {"目盛グリッド_線種", Rule::From00To04}, {"補助目盛グリッド_線種", Rule::From00To04}, {"線_線種", Rule::From00To04},
        {"四角形_線種", Rule::From00To04}, {"円弧_線種", Rule::From00To04},
        {"データ系列_点_スタイル", Rule::From00To11}, {"点_スタイル", Rule::From00To11},
        {"軸の位置", Rule::From01To04},
        {"軸タイトル_横書き縦書き", Rule::Code00Or01}, {"軸反転", Rule::Code00Or01}, {"表示", Rule::Code00Or01},
        {"目盛ラベル_横書き縦書き", Rule::Code00Or01}, {"四角形_塗りつぶし", Rule::Code00Or01},
        {"文字_横書き縦書き", Rule::Code00Or01},
        {"使用する目盛", Rule::From00To02},
        {"目盛_種類", Rule::From00To03}, {"補助目盛_種類", Rule::From00To03},
        {"軸タイトル_回転角", Rule::Angle}, {"目盛ラベル_回転角", Rule::Angle}, {"円弧_開始角度", Rule::Angle},
        {"円弧_終了角度", Rule::Angle}, {"文字_回転角", Rule::Angle},
        {"線_XY", Rule::XY},
        {"XY値", Rule::XYDated},
        {"使用するX軸番号", Rule::Axis}, {"使用するY軸番号", Rule::Axis},
    };
    return byName;
}

const char* const kImageElement = "イメージファイル名";
const char* const kSketchInfo = "スケッチ情報";

// An image of the sheet's sketch information: a sketch, not a graph.
bool isSketchInfoImage(const Xcs270XmlNode& element, const std::string& name) {
    if (name != kImageElement) return false;
    const Xcs270XmlNode parent = element.getParentNode();
    return !parent.isNull() && parent.getValue() == kSketchInfo;
}

// The parts between the "," of the text, whole double-byte characters kept.
std::vector<std::string> commaParts(const std::string& text) {
    std::vector<std::string> parts;
    size_t from = 0;
    for (size_t comma = rz::mbFind(text, ','); comma != std::string::npos; comma = rz::mbFind(text, ',', from)) {
        parts.push_back(text.substr(from, comma - from));
        from = comma + 1;
    }
    parts.push_back(text.substr(from));
    return parts;
}

// A decimal number as the sheets write it: read whole, within the range of a double, not starting
// with "." and without a leading "0" before more digits.
bool isPlainNumber(const std::string& part, bool emptyPasses) {
    if (part.empty()) return emptyPasses;
    if (part[0] == '.') return false;
    errno = 0;
    char* end = nullptr;
    const double value = std::strtod(part.c_str(), &end);
    if (end == nullptr || *end != '\0' || errno == ERANGE || !std::isfinite(value)) return false;
    const std::string integer = part.substr(0, part.find('.'));
    return !(integer.size() > 1 && integer[0] == '0');
}

bool isDigits(const std::string& text) {
    return !text.empty() && text.find_first_not_of("0123456789") == std::string::npos;
}

// Bytes [from, to) of the text are digits, as far as the text reaches them.
bool digitsAsFar(const std::string& text, size_t from, size_t to) {
    for (size_t i = from; i < to && i < text.size(); ++i) {
        if (text[i] < '0' || text[i] > '9') return false;
    }
    return true;
}

}  // namespace

TSGRPChecker::TSGRPChecker() : m_bXYDateCheck(false) {}

TSGRPChecker::TSGRPChecker(const TSGRPChecker& other) = default;

TSGRPChecker& TSGRPChecker::operator=(const TSGRPChecker& other) = default;

TSGRPChecker::~TSGRPChecker() = default;

bool TSGRPChecker::setInit(IRoroz* sheet, CheckerCommonFunction* functions) {
    m_xyDateDecided = false;
    m_folderLooked = false;
    m_folder = nullptr;
    m_sketchElementsTaken = false;
    return TSBaseChecker::setInit(sheet, functions);
}

bool TSGRPChecker::checkTextNode(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    const std::string& name = current.name;
    const std::string& text = current.text();
    if (!text.empty() && name == "試験コード") m_strTestCode = text;
    if (!text.empty() && name == "グラフ番号") m_strGraphNo = text;
    if (!checkMust(element, message)) createErrProperties(message);
    if (!checkDataRange(element, message)) createErrProperties(message);
    checkGraphImageFile(element, message);
    checkSketchImageFile(element, message);
    return true;
}

bool TSGRPChecker::checkMust(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    if (current.hasChild && !current.textChild) return true;
    if (!current.text().empty()) return true;
    const std::string& name = current.name;
    for (const char* required : kRequired) {
        if (name != required) continue;
        message = soil::sheetMessage("4", {name});
        return false;
    }
    return true;
}

bool TSGRPChecker::checkDataRange(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    const std::string& text = current.text();
    if (text.empty()) return true;
    const std::string& name = current.name;
    const auto rule = rules().find(name);
    if (rule == rules().end()) return true;
    std::string format;
    bool passes = true;
    switch (rule->second) {
        case Rule::ZeroOrOne: passes = check0or1(format, text); break;
        case Rule::From00To04: passes = checkFrom00To04(format, text); break;
        case Rule::From00To11: passes = checkFrom00To11(format, text); break;
        case Rule::From01To04: passes = checkFrom01To04(format, text); break;
        case Rule::Code00Or01: passes = check00or01(format, text); break;
        case Rule::From00To02: passes = checkFrom00To02(format, text); break;
        case Rule::From00To03: passes = checkFrom00To03(format, text); break;
        case Rule::Angle: passes = checkFrom0To360(format, text); break;
        case Rule::XY: passes = checkXYValue(element, format); break;
        case Rule::XYDated: {
            // the common master is asked again only when the graph or the test changes
            const std::string key = m_strTestCode + '\n' + m_strGraphNo;
            if (!m_xyDateDecided || key != m_xyDateKey) GetXYDateCheckFlag();
            m_xyDateDecided = true;
            m_xyDateKey = key;
            passes = m_bXYDateCheck ? checkXYValue2(element, format) : checkXYValue(element, format);
            break;
        }
        case Rule::Axis: passes = checkIsAxis(element, format); break;
    }
    if (passes) return true;
    message = CheckMessage::format(format, {name, text});
    return false;
}

bool TSGRPChecker::checkXYValue(Xcs270XmlNode& element, std::string& message) {
    const std::string& text = texts(element).text();
    if (text.empty()) return true;
    const std::vector<std::string> parts = commaParts(text);
    bool passes = parts.size() == 2;
    for (size_t i = 0; passes && i < parts.size(); ++i) passes = isPlainNumber(parts[i], true);
    return passes || soil::failWith(message, "15");
}

bool TSGRPChecker::checkXYValue2(Xcs270XmlNode& element, std::string& message) {
    const std::string& text = texts(element).text();
    if (text.empty()) return true;
    const std::vector<std::string> parts = commaParts(text);
    bool passes = parts.size() == 2;
    if (passes) {
        const std::string& date = parts[0];
        passes = date.size() == 10 && date[0] != '.' && isDigits(date.substr(0, 4)) && isDigits(date.substr(5, 2)) &&
                 isDigits(date.substr(8, 2)) && isPlainNumber(parts[1], false);
    }
    return passes || soil::failWith(message, "19");
}

bool TSGRPChecker::checkIsAxis(Xcs270XmlNode& element, std::string& message) {
    const std::string& text = texts(element).text();
    if (text.empty()) return true;
    const Xcs270XmlNode parent = element.getParentNode();
    const Xcs270XmlNode graph = parent.isNull() ? Xcs270XmlNode() : parent.getParentNode();
    if (!graph.isNull()) {
        int index = 0;
        const Xcs270XmlNodeList axes = graph.getElementsByTagName("軸番号");
        // item by item: the list's length would walk the whole graph, data series and all
        for (Xcs270XmlNode axis = axes.item(0); !axis.isNull(); axis = axes.item(++index)) {
            const Xcs270XmlNode first = axis.getFirstChild();
            if (!first.isNull() && rz::mbEqualsNoCase(first.getValue(), text)) return true;
        }
    }
    return soil::failWith(message, "16");
}

bool TSGRPChecker::check0or1(std::string& message, const std::string& value) {
    return value == "0" || value == "1" || soil::failWith(message, "7");
}

bool TSGRPChecker::check00or01(std::string& message, const std::string& value) {
    return value == "00" || value == "01" || soil::failWith(message, "8");
}

bool TSGRPChecker::checkFrom00To02(std::string& message, const std::string& value) {
    return checkRange("00", "02", value) || soil::failWith(message, "9");
}

bool TSGRPChecker::checkFrom00To03(std::string& message, const std::string& value) {
    return checkRange("00", "03", value) || soil::failWith(message, "10");
}

bool TSGRPChecker::checkFrom00To04(std::string& message, const std::string& value) {
    return checkRange("00", "04", value) || soil::failWith(message, "11");
}

bool TSGRPChecker::checkFrom00To11(std::string& message, const std::string& value) {
    return checkRange("00", "11", value) || soil::failWith(message, "12");
}

bool TSGRPChecker::checkFrom01To04(std::string& message, const std::string& value) {
    return checkRange("01", "04", value) || soil::failWith(message, "13");
}

bool TSGRPChecker::checkFrom0To360(std::string& message, const std::string& value) {
    bool passes = isPlainNumber(value, false);
    if (passes) {
        const double angle = std::strtod(value.c_str(), nullptr);
        passes = angle >= 0 && angle <= 360;
    }
    return passes || soil::failWith(message, "14");
}

bool TSGRPChecker::checkRange(const std::string& minimum, const std::string& maximum, const std::string& value) {
    return soil::codeInRange(minimum, maximum, value);
}

void TSGRPChecker::GetXYDateCheckFlag() {
    m_bXYDateCheck = false;
    try {
        RulesFactory& factory = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        IRule* rule = m_pRoroz == nullptr ? nullptr : factory.getIRuleByRorozID(m_pRoroz->getType().rorozID);
        const std::string guideline = rz::pack::guidelineOfSpecKeyType(rule == nullptr ? std::string() : rule->getSpecKeyType());
        IMaster* master = CommonFunction::getCommonMaster(kCommonMaster);
        if (master == nullptr) return;
        CommonMasterOperator common(master, false);
        std::vector<MasterData> records;
        if (common.getData(records, kXYDateTarget, std::string()) == 0) return;
        for (const MasterData& record : records) {
            const std::string code = record.getParam(CommonMasterOperator::DRT_DATA).toString();
            if (code.empty() || !rz::mbEqualsNoCase(record.getParam(CommonMasterOperator::DRT_DISP).toString(), guideline) ||
                !rz::mbEqualsNoCase(code, m_strTestCode)) {
                continue;
            }
            std::list<MasterItem> graphs;
            record.getParam(CommonMasterOperator::DRT_CONDITION, graphs);
            // a record without conditions dates nothing
            if (graphs.empty()) return;
            for (const MasterItem& graph : graphs) {
                const std::string number = graph.toString();
                if (number.empty() || rz::mbEqualsNoCase(number, m_strGraphNo)) {
                    m_bXYDateCheck = true;
                    return;
                }
            }
        }
    } catch (const std::exception&) {
        m_bXYDateCheck = false;
    }
}

// ---- graph images and sketches ------------------------------------------------------------------

TreeNode* TSGRPChecker::getTargetTSFolderNode() {
    // the folder is the same for every element of the sheet
    if (m_folderLooked) return m_folder;
    m_folderLooked = true;
    m_folder = nullptr;
    TreeNode* node = m_pRoroz == nullptr ? nullptr : m_pRoroz->getTreeMainRef();
    TreeNode* parent = node == nullptr ? nullptr : node->getParentNode();
    if (parent == nullptr || parent->getReference() == nullptr) return nullptr;
    const std::string name = m_pRoroz->getName();
    const size_t dot = rz::mbFind(name, '.');
    if (dot == std::string::npos) return nullptr;
    const std::string base = name.substr(0, dot);
    RorozIDFilter filter(soil::kSheetFolder, true);
    NodeIterator walk(parent, true, &filter);
    for (TreeNode* folder = walk.getNext(); folder != nullptr; folder = walk.getNext()) {
        IRoroz* object = folder->getReference();
        if (object != nullptr && rz::mbEqualsNoCase(object->getName(), base)) {
            m_folder = folder;
            break;
        }
    }
    return m_folder;
}

bool TSGRPChecker::registeredIn(unsigned int kind, const std::string& name) {
    TreeNode* folder = getTargetTSFolderNode();
    if (folder == nullptr || folder->getFirstChild() == nullptr) return false;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(folder, true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        if (object != nullptr && rz::mbEqualsNoCase(object->getName(), name)) return true;
    }
    return false;
}

bool TSGRPChecker::checkGraphImageFile(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    const std::string& text = current.text();
    if (text.empty()) return true;
    const std::string& name = current.name;
    if (name != kImageElement && name != "グラフイメージファイル名") return true;
    if (isSketchInfoImage(element, name)) return true;
    if (getTargetTSFolderNode() == nullptr) return true;
    const bool found = registeredIn(soil::kGraphFile, text);
    if (!found) {
        message = soil::sheetMessage("17", {"グラフ", text});
        createErrProperties(message);
    }
    if (!checkGraphFileName(text)) {
        message = soil::sheetMessage("18", {"グラフイメージファイル", text});
        createErrProperties(message);
    }
    return found;
}

bool TSGRPChecker::checkSketchImageFile(Xcs270XmlNode& element, std::string& message) {
    const ElementText& current = texts(element);
    const std::string& text = current.text();
    if (text.empty()) return true;
    const std::string& name = current.name;
    if (!m_sketchElementsTaken) {
        m_sketchElements = checkSketchImageFile_getTargetElement();
        m_sketchElementsTaken = true;
    }
    bool sketch = false;
    for (const std::string& target : m_sketchElements) sketch = sketch || target == name;
    sketch = sketch || isSketchInfoImage(element, name);
    if (!sketch || getTargetTSFolderNode() == nullptr) return true;
    const bool found = registeredIn(soil::kSketchFile, text);
    if (!found) {
        message = soil::sheetMessage("17", {"スケッチ", text});
        createErrProperties(message);
    }
    if (!checkSketchFileName(name, text)) {
        message = soil::sheetMessage("18", {"スケッチファイル", text});
        createErrProperties(message);
    }
    return found;
}

std::vector<std::string> TSGRPChecker::checkSketchImageFile_getTargetElement() {
    return {"供試体スケッチ", "試験装置スケッチ", "金属製リブスケッチ"};
}

bool TSGRPChecker::checkGraphFileName(const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return true;
    const std::string base = name.substr(0, dot);
    if (base.size() > 6 || name.size() - dot - 1 > 3) return false;
    // "GR" and at least one more byte: a bare "GR" or "GRn" names no graph
    if (base.size() < 4 || !rz::mbEqualsNoCase(base.substr(0, 2), "GR")) return false;
    return digitsAsFar(base, 2, 6);
}

bool TSGRPChecker::checkSketchFileName(const std::string& element, const std::string& name) {
    const size_t dot = name.find('.');
    if (dot == std::string::npos) return true;
    const std::string base = name.substr(0, dot);
    if (base.size() > 4 || name.size() - dot - 1 > 3) return false;
    const std::string prefix = checkSketchFileName_getNamingRule(element);
    if (prefix.empty()) return true;
    if (base.size() < prefix.size() || !rz::mbEqualsNoCase(base.substr(0, prefix.size()), prefix)) return false;
    return digitsAsFar(base, prefix.size(), 4);
}

const std::string TSGRPChecker::checkSketchFileName_getNamingRule(const std::string& element) {
    if (element == "供試体スケッチ") return "SK";
    if (element == "試験装置スケッチ") return "SS";
    if (element == "金属製リブスケッチ") return "SR";
    return std::string();
}

IRoroz* TSGRPChecker::getTSFolder(IRoroz* object) {
    auto* relate = object == nullptr ? nullptr : getRole<RorozRelate>(object, ROLE_RELATE);
    if (relate == nullptr) return nullptr;
    std::list<IRoroz*> folders;
    relate->getRelateByRorozID(soil::kSheetFolder, folders);
    return folders.empty() ? nullptr : folders.front();
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
