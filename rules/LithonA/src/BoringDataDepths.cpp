// The rules of the boring data file that look beyond one element: depths within a record and from
// one record to the next, the last depth against the total drilled length, the sums of the
// standard penetration test, the state of a relative code 9, the numbering of tests and their
// detail records, the required elements of a partly filled record, and the title information
// against the boring records of BORING.XML.
#include "BoringDataNodes.h"

#include <lithona/BoringDataFileChecker.h>

#include <rulepack/NumberText.h>

#include <garnox/RorozXmlData.h>
#include <win32/mbstring.h>

#include <unordered_set>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {

typedef std::unordered_set<std::string> Names;

bool isIn(const Names& names, const std::string& name) { return names.find(name) != names.end(); }

// Every name of the depth sets ends so: a look at the end spares the table most elements.
const std::string kDepthEnd = "深度";
bool isDepthIn(const Names& names, const std::string& name) {
    return name.size() > kDepthEnd.size() && name.compare(name.size() - kDepthEnd.size(), kDepthEnd.size(), kDepthEnd) == 0 &&
           isIn(names, name);
}

const Names& bottomDepthsInRecord() {
    static const Names names = {
        "観察記事_下端深度", "ルジオン試験_下端深度", "透水試験_下端深度", "P波試験_下端深度", "S波試験_下端深度",
        "その他原位置試験_下端深度", "試料採取_下端深度", "地質時代_下端深度", "地層岩体区分_下端深度",
        "断層破砕帯区分_下端深度", "計測機器_下端深度", "地下水検層試験_下端深度", "地下水検層試験判定結果_下端深度",
        "備考_下端深度"};
    return names;
}

const Names& depthsBetweenRecords() {
    static const Names names = {
        "土質岩種区分_下端深度", "色調_下端深度", "観察記事_上端深度", "観察記事_下端深度", "観察記事枠線_下端深度",
        "ルジオン試験_上端深度", "ルジオン試験_下端深度", "相対密度稠度_下端深度", "硬軟区分_下端深度",
        "コア形状区分_下端深度", "割れ目区分_下端深度", "風化区分_下端深度", "変質区分_下端深度", "透水試験_上端深度",
        "透水試験_下端深度", "P波試験_上端深度", "P波試験_下端深度", "S波試験_上端深度", "S波試験_下端深度",
        "その他原位置試験_上端深度", "その他原位置試験_下端深度", "試料採取_上端深度", "試料採取_下端深度",
        "地盤分類_下端深度", "地質時代_上端深度", "地質時代_下端深度", "地質岩体区分_上端深度", "地質岩体区分_下端深度",
        "掘削工程_ケーシング下端深度", "孔径孔壁保護_下端深度", "掘進速度_下端深度", "コアチューブビット_下端深度",
        "給圧条件_下端深度", "回転数_下端深度", "送水条件_下端深度", "断層破砕帯区分_上端深度",
        "断層破砕帯区分_下端深度", "コア採取率_下端深度", "最大コア長_下端深度", "RQD_下端深度", "岩級区分_下端深度",
        "保孔管_下端深度", "計測機器_上端深度", "計測機器_下端深度", "地下水検層試験_上端深度",
        "地下水検層試験_下端深度", "地下水検層試験判定結果_上端深度", "地下水検層試験判定結果_下端深度",
        "備考_上端深度", "備考_下端深度", "標準貫入試験_開始深度"};
    return names;
}

const Names& lastBottomDepths() {
    static const Names names = {
        "土質岩種区分_下端深度", "色調_下端深度", "観察記事_下端深度", "観察記事枠線_下端深度", "ルジオン試験_下端深度",
        "相対密度稠度_下端深度", "硬軟区分_下端深度", "コア形状区分_下端深度", "割れ目区分_下端深度",
        "風化区分_下端深度", "変質区分_下端深度", "透水試験_下端深度", "P波試験_下端深度", "S波試験_下端深度",
        "その他原位置試験_下端深度", "試料採取_下端深度", "地盤分類_下端深度", "地質時代_下端深度",
        "地層岩体区分_下端深度", "掘削工程_ケーシング下端深度", "孔径孔壁保護_下端深度", "掘進速度_下端深度",
        "コアチューブビット_下端深度", "給圧条件_下端深度", "回転数_下端深度", "送水条件_下端深度",
        "断層破砕帯区分_下端深度", "コア採取率_下端深度", "最大コア長_下端深度", "RQD_下端深度", "岩級区分_下端深度",
        "保孔管_下端深度", "計測機器_下端深度", "地下水検層試験_下端深度", "地下水検層試験判定結果_下端深度",
        "備考_下端深度"};
    return names;
}

const Names& titleComparisons() {
    static const Names names = {"経度_度", "経度_分", "経度_秒", "緯度_度", "緯度_分",  "緯度_秒",
                                "測地系",  "孔口標高", "総掘進長", "柱状図様式"};
    return names;
}

// Two depths that can be read as plain numbers, the first greater than the second.
bool deeperThan(const std::string& first, const std::string& second) {
    return rz::pack::onlyOf(first, kDepthCharacters) && rz::pack::onlyOf(second, kDepthCharacters) &&
           rz::pack::leadingDecimal(first) > rz::pack::leadingDecimal(second);
}

// A count that the sums compare: digits only, short enough to hold its value.
bool isCount(const std::string& text) { return rz::pack::onlyOf(text, kDigits) && text.size() <= 9; }

// The text of the first child of the first element of that name below the node; `found` tells
// whether there was such an element with a child.
std::string firstText(const Xcs270XmlNode& node, const std::string& name, bool& found) {
    const Xcs270XmlNode element = firstBelow(node, name);
    const Xcs270XmlNode child = element.isNull() ? Xcs270XmlNode() : element.getFirstChild();
    found = !child.isNull();
    return found ? child.getValue() : std::string();
}

}  // namespace

bool BoringDataFileChecker::checkTopdepthAndBottomDepth(Xcs270XmlNode& element, const std::string& name,
                                                        std::string& message) const {
    if (!isDepthIn(bottomDepthsInRecord(), name)) return true;
    if (!isElement(element.getNextSibling())) return true;
    const size_t underscore = rz::mbFind(name, '_');
    if (underscore == std::string::npos) return true;
    const std::string topName = name.substr(0, underscore + 1) + "上端深度";
    const Xcs270XmlNode previous = element.getPreviousSibling();
    if (nameOf(previous) != topName || previous.getFirstChild().isNull()) return true;
    std::string read;
    if (!deeperThan(previous.getFirstChild().getValue(), elementText(element, read))) return true;
    message = bedMessage("4", name);
    return false;
}

bool BoringDataFileChecker::checkBeforeDepth(Xcs270XmlNode& element, const std::string& name,
                                             std::string& message) const {
    if (!isDepthIn(depthsBetweenRecords(), name)) return true;
    const Xcs270XmlNode record = parentOf(element);
    const Xcs270XmlNode previousRecord = record.isNull() ? Xcs270XmlNode() : record.getPreviousSibling();
    std::string read;
    if (!isElement(previousRecord) || nameOf(previousRecord) != parentName(element, read)) return true;
    bool found = false;
    const std::string previous = firstText(previousRecord, name, found);
    if (!found || !deeperThan(previous, elementText(element, read))) return true;
    message = bedMessage("14", name);
    return false;
}

bool BoringDataFileChecker::checkAllDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const {
    if (!isDepthIn(lastBottomDepths(), name)) return true;
    const Xcs270XmlNode record = parentOf(element);
    if (record.isNull()) return true;
    // only the last record of its kind, one that another kind follows
    const Xcs270XmlNode next = record.getNextSibling();
    std::string read;
    if (next.isNull() || nameOf(next) == parentName(element, read)) return true;
    const Xcs270XmlNode section = record.getParentNode();
    const Xcs270XmlNode title = section.isNull() ? Xcs270XmlNode() : section.getPreviousSibling();
    if (title.isNull()) return true;
    bool found = false;
    const std::string total = firstText(title, "総掘進長", found);
    if (!found || !deeperThan(elementText(element, read), total)) return true;
    message = bedMessage("15", name);
    return false;
}

namespace {

// The total of the standard penetration test against its three parts (a part without text is 0).
// The record of a valid file holds its parts as children: one pass over them finds all three.
bool sumMatches(const Xcs270XmlNode& record, const std::string& total, const char* const parts[3]) {
    if (record.isNull()) return true;
    Xcs270XmlNode found[3];
    int missing = 3;
    for (Xcs270XmlNode child = record.getFirstChild(); !child.isNull() && missing > 0; child = child.getNextSibling()) {
        if (!isElement(child)) continue;
        const std::string name = child.getValue();
        for (int i = 0; i < 3; ++i) {
            if (found[i].isNull() && name == parts[i]) {
                found[i] = child;
                --missing;
                break;
            }
        }
    }
    long long sum = 0;
    for (const Xcs270XmlNode& part : found) {
        if (part.isNull()) return true;
        const Xcs270XmlNode text = part.getFirstChild();
        const std::string value = text.isNull() ? std::string("0") : text.getValue();
        if (!isCount(value)) return true;
        sum += rz::pack::leadingInt(value);
    }
    return !isCount(total) || rz::pack::leadingInt(total) == sum;
}

}  // namespace

bool BoringDataFileChecker::checkBlowNumber(Xcs270XmlNode& element, const std::string& name,
                                            std::string& message) const {
    if (name != "標準貫入試験_合計打撃回数") return true;
    static const char* const parts[3] = {"標準貫入試験_0_10打撃回数", "標準貫入試験_10_20打撃回数",
                                         "標準貫入試験_20_30打撃回数"};
    std::string read;
    if (sumMatches(parentOf(element), elementText(element, read), parts)) return true;
    message = bedMessage("8");
    return false;
}

bool BoringDataFileChecker::checkEnteredQuantity(Xcs270XmlNode& element, const std::string& name,
                                                 std::string& message) const {
    if (name != "標準貫入試験_合計貫入量") return true;
    static const char* const parts[3] = {"標準貫入試験_0_10貫入量", "標準貫入試験_10_20貫入量",
                                         "標準貫入試験_20_30貫入量"};
    std::string read;
    if (sumMatches(parentOf(element), elementText(element, read), parts)) return true;
    message = bedMessage("9");
    return false;
}

bool BoringDataFileChecker::checkSoutaiCode(Xcs270XmlNode& element, const std::string& name,
                                            std::string& message) const {
    std::string state;
    if (name == "相対密度_コード") {
        state = "相対密度_状態";
    } else if (name == "相対稠度_コード") {
        state = "相対稠度_状態";
    } else {
        return true;
    }
    const Xcs270XmlNode next = element.getNextSibling();
    if (next.isNull() || nameOf(next) != state) return true;
    if (textOf(element) != "9" || !next.getFirstChild().isNull()) return true;
    message = bedMessage("10", name);
    return false;
}

namespace {

// A detail record belongs to a test: among the test and detail records just before it, a test
// record carries its number; one that directly follows another kind of element passes too.
bool belongsToTest(const Xcs270XmlNode& element, const char* testRecord, const char* detailRecord,
                   const char* numberElement) {
    const std::string number = textOf(element);
    const Xcs270XmlNode detail = element.getParentNode();
    if (detail.isNull() || detail.getPreviousSibling().isNull()) return true;
    bool first = true;
    for (Xcs270XmlNode sibling = detail.getPreviousSibling(); !sibling.isNull(); sibling = sibling.getPreviousSibling()) {
        const std::string name = nameOf(sibling);
        if (name != testRecord && name != detailRecord) return first;
        first = false;
        bool found = false;
        const std::string test = firstText(sibling, numberElement, found);
        if (found && test == number) return true;
    }
    return first;
}

}  // namespace

bool BoringDataFileChecker::checkExaminationNumber(Xcs270XmlNode& element, std::string& message) const {
    std::string named;
    const std::string& name = elementName(element, named);
    if (name == "地下水検層試験詳細データ_試験番号") return checkExaminationNumber_GroundwaterData(element, message);
    if (name == "ルジオン試験詳細データ_試験番号") return checkExaminationNumbere_RujionData(element, message);
    return true;
}

bool BoringDataFileChecker::checkExaminationNumber_GroundwaterData(Xcs270XmlNode& element,
                                                                   std::string& message) const {
    if (belongsToTest(element, "地下水検層試験", "地下水検層試験詳細データ", "地下水検層試験_試験番号")) return true;
    message = bedMessage("11");
    return false;
}

bool BoringDataFileChecker::checkExaminationNumbere_RujionData(Xcs270XmlNode& element, std::string& message) const {
    if (belongsToTest(element, "ルジオン試験", "ルジオン試験詳細データ", "ルジオン試験_試験番号")) return true;
    message = bedMessage("12");
    return false;
}

bool BoringDataFileChecker::checkConsecutiveNumbers(Xcs270XmlNode& element, std::string& message) const {
    std::string named;
    const std::string& name = elementName(element, named);
    if (name != "地下水検層試験_試験番号" && name != "ルジオン試験_試験番号") return true;
    const std::string number = textOf(element);
    bool passes = false;
    if (!number.empty()) {
        const Xcs270XmlNode record = parentOf(element);
        const Xcs270XmlNode previous = record.isNull() ? Xcs270XmlNode() : record.getPreviousSibling();
        std::string read;
        if (!previous.isNull() && nameOf(previous) == parentName(element, read)) {
            bool found = false;
            const std::string before = firstText(previous, name, found);
            passes = found && isCount(before) && isCount(number) &&
                     static_cast<long long>(rz::pack::leadingInt(number)) ==
                         static_cast<long long>(rz::pack::leadingInt(before)) + 1;
        } else {
            passes = rz::pack::leadingInt(number) == 1;
        }
    }
    if (passes) return true;
    message = bedMessage("13", name);
    return false;
}

bool BoringDataFileChecker::checkDependData(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                            std::list<std::string>& required) const {
    const Xcs270XmlNode record = parentOf(element);
    std::string read;
    if (parentName(element, read) == "土質岩種区分" ||
        nameOf(record.isNull() ? record : record.getParentNode()) == "標題情報") {
        return true;
    }
    for (const std::string& other : required) {
        const Xcs270XmlNode found = firstBelow(record, other);
        if (found.isNull() || found.getFirstChild().isNull()) continue;
        message = bedMessage("3", name);
        return false;
    }
    return true;
}

// ---- the title information against the boring records ------------------------------------------

bool BoringDataFileChecker::checkBoringXmlCompare(RorozXmlData* record, Xcs270XmlNode& element,
                                                  const std::string& name, std::string& message) const {
    if (record == nullptr || !isIn(titleComparisons(), name)) return true;
    const Xcs270XmlNode parent = parentOf(element);
    const Xcs270XmlNode title = parent.isNull() ? Xcs270XmlNode() : parent.getParentNode();
    if (nameOf(title) != "標題情報") return true;
    bool found = false;
    const std::string serial = firstText(title.getFirstChild(), "ボーリング連番", found);
    if (!found) return true;
    // the record of another boring
    if (rz::pack::leadingInt(serial) != boringSerial(record)) return true;
    if (name == "孔口標高") {
        const std::string value = record->getData(name);
        if (value.empty() || !rz::pack::onlyOf(value, kSignedCharacters)) return true;
        return checkCompareMinus(value, element, name, message);
    }
    if (name == "総掘進長") {
        const std::string value = record->getData("掘進長");
        if (value.empty() || !rz::pack::onlyOf(value, kDepthCharacters)) return true;
        return checkCompare(value, element, name, message);
    }
    if (name == "柱状図様式") {
        const std::string value = record->getData("柱状図区分");
        if (value.empty()) return true;
        return checkColumnarPlanCompare(value, element, message);
    }
    const std::string value = record->getData(name);
    if (!rz::pack::onlyOf(value, kDepthCharacters)) return true;
    return checkCompare(value, element, name, message);
}

bool BoringDataFileChecker::checkCompare(const std::string& managementValue, Xcs270XmlNode& element,
                                         const std::string& name, std::string& message) const {
    const std::string value = textOf(element);
    if (rz::pack::onlyOf(value, kDepthCharacters) && value == managementValue) return true;
    message = bedMessage("16", name);
    return false;
}

bool BoringDataFileChecker::checkCompareMinus(const std::string& managementValue, Xcs270XmlNode& element,
                                              const std::string& name, std::string& message) const {
    const std::string value = textOf(element);
    if (rz::pack::onlyOf(value, kSignedCharacters) && value == managementValue) return true;
    message = bedMessage("16", name);
    return false;
}

bool BoringDataFileChecker::checkColumnarPlanCompare(const std::string& managementValue, Xcs270XmlNode& element,
                                                     std::string& message) const {
    const std::string code = textOf(element);
    static const std::pair<const char*, const char*> kinds[] = {{"1", "土質"}, {"2", "岩盤"}, {"3", "地すべり"}};
    bool passes = true;
    bool known = false;
    for (const auto& kind : kinds) {
        if (code == kind.first) {
            known = true;
            passes = managementValue == kind.second;
        }
    }
    if (!known) {
        for (const auto& kind : kinds) passes = passes && managementValue != kind.second;
    }
    if (passes) return true;
    message = bedMessage("17");
    return false;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
