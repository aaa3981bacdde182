// The rules of the boring data file that look beyond one element: depths within a record and from
// one record to the next, the last depth against the total drilled length, the sums of the
// standard penetration test, the state of a relative code 9, the numbering of tests and their
// detail records, the required elements of a partly filled record, and the title information
// against the boring records of BORING.XML.
#include <lithona/BoringDataNodes.h>

#include <lithona/BoringDataFileChecker.h>

#include <rulepack/NumberText.h>

#include <garnox/RorozXmlData.h>
#include <win32/mbstring.h>

#include <algorithm>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {

typedef BoringVocabulary::Names Names;

bool isIn(const Names& names, const std::string& name) { return names.find(name) != names.end(); }

// Every name of the depth sets ends so: a look at the end spares the table most elements.
const std::string kDepthEnd = "深度";
bool isDepthIn(const Names& names, const std::string& name) {
    return name.size() > kDepthEnd.size() && name.compare(name.size() - kDepthEnd.size(), kDepthEnd.size(), kDepthEnd) == 0 &&
           isIn(names, name);
}

// Two depths that can be read as plain numbers, the first greater than the second.
bool deeperThan(const std::string& first, const std::string& second) {
    return rz::pack::onlyOf(first, kDepthCharacters) && rz::pack::onlyOf(second, kDepthCharacters) &&
           rz::pack::leadingDecimal(first) > rz::pack::leadingDecimal(second);
}

// A count that the sums compare: digits only, short enough to hold its value.
bool isCount(const std::string& text) { return rz::pack::onlyOf(text, kDigits) && text.size() <= 9; }

// The bounds of the age of formation, which the depth order covers too; an age not determined
// stands after every other one.
const char* const kAgeUnknown = "000000000";
const char* const kAgeLast = "999999999";
bool isAgeBound(const std::string& name) { return name == "地質時代_形成年代上限" || name == "地質時代_形成年代下限"; }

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
    if (!isDepthIn(BoringVocabulary::july2003().bottomDepthsInRecord, name)) return true;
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
    return checkBeforeDepthIn(element, name, message, BoringVocabulary::july2003().beforeDepths);
}

bool BoringDataFileChecker::checkBeforeDepthIn(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                               const Names& depths) const {
    if (!isDepthIn(depths, name) && !(isAgeBound(name) && isIn(depths, name))) return true;
    const Xcs270XmlNode record = parentOf(element);
    const Xcs270XmlNode previousRecord = record.isNull() ? Xcs270XmlNode() : record.getPreviousSibling();
    std::string read;
    if (!isElement(previousRecord) || nameOf(previousRecord) != parentName(element, read)) return true;
    bool found = false;
    std::string previous = firstText(previousRecord, name, found);
    if (!found) return true;
    std::string value = elementText(element, read);
    if (isAgeBound(name)) {
        if (previous == kAgeUnknown) previous = kAgeLast;
        if (value == kAgeUnknown) value = kAgeLast;
    }
    if (!deeperThan(previous, value)) return true;
    message = bedMessage("14", name);
    return false;
}

bool BoringDataFileChecker::checkAllDepth(Xcs270XmlNode& element, const std::string& name, std::string& message) const {
    const BoringVocabulary& vocabulary = BoringVocabulary::july2003();
    return checkAllDepthIn(element, name, message, vocabulary.lastBottomDepths, vocabulary.totalLength);
}

bool BoringDataFileChecker::checkAllDepthIn(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                            const Names& depths, const std::string& totalLength) const {
    if (!isDepthIn(depths, name)) return true;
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
    const std::string total = firstText(title, totalLength, found);
    if (!found || !deeperThan(elementText(element, read), total)) return true;
    message = bedMessage("15", name);
    return false;
}

namespace {

// The total of the standard penetration test against its three parts (a part without text is 0).
// The record of a valid file holds its parts as children: one pass over them finds all three.
bool sumMatches(const Xcs270XmlNode& record, const std::string& total, const std::string (&parts)[3]) {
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
    return checkSumOf(element, name, message, BoringVocabulary::july2003().blows);
}

bool BoringDataFileChecker::checkEnteredQuantity(Xcs270XmlNode& element, const std::string& name,
                                                 std::string& message) const {
    return checkSumOf(element, name, message, BoringVocabulary::july2003().penetration);
}

bool BoringDataFileChecker::checkSumOf(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                       const BoringVocabulary::Sum& sum) const {
    if (name != sum.total) return true;
    std::string read;
    if (sumMatches(parentOf(element), elementText(element, read), sum.parts)) return true;
    message = bedMessage(sum.message);
    return false;
}

bool BoringDataFileChecker::checkSoutaiCode(Xcs270XmlNode& element, const std::string& name,
                                            std::string& message) const {
    return checkRelativeState(element, name, message, BoringVocabulary::july2003().relative);
}

bool BoringDataFileChecker::checkRelativeState(Xcs270XmlNode& element, const std::string& name, std::string& message,
                                               const BoringVocabulary::Relative& relative) const {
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
    if (textOf(element) != relative.otherCode || !next.getFirstChild().isNull()) return true;
    message = bedMessage(relative.message, name);
    return false;
}

namespace {

// A detail record belongs to a test: among the test and detail records just before it, a test
// record carries its number; one that directly follows another kind of element passes too.
bool belongsToTest(const Xcs270XmlNode& element, const BoringVocabulary::DetailRecords& details) {
    const std::string number = textOf(element);
    const Xcs270XmlNode detail = element.getParentNode();
    if (detail.isNull() || detail.getPreviousSibling().isNull()) return true;
    bool first = true;
    for (Xcs270XmlNode sibling = detail.getPreviousSibling(); !sibling.isNull(); sibling = sibling.getPreviousSibling()) {
        const std::string name = nameOf(sibling);
        if (name != details.test && name != details.detail) return first;
        first = false;
        bool found = false;
        const std::string test = firstText(sibling, details.testNumber, found);
        if (found && test == number) return true;
    }
    return first;
}

}  // namespace

bool BoringDataFileChecker::checkExaminationNumber(Xcs270XmlNode& element, std::string& message) const {
    return checkDetailNumber(element, message, BoringVocabulary::july2003());
}

bool BoringDataFileChecker::checkDetailNumber(Xcs270XmlNode& element, std::string& message,
                                              const BoringVocabulary& vocabulary) const {
    std::string named;
    const std::string& name = elementName(element, named);
    if (name == vocabulary.groundwaterDetails.number) return checkExaminationNumber_GroundwaterData(element, message);
    if (name == vocabulary.lugeonDetails.number) return checkExaminationNumbere_RujionData(element, message);
    return true;
}

bool BoringDataFileChecker::checkExaminationNumber_GroundwaterData(Xcs270XmlNode& element,
                                                                   std::string& message) const {
    return checkDetailsOf(element, message, BoringVocabulary::july2003().groundwaterDetails);
}

bool BoringDataFileChecker::checkExaminationNumbere_RujionData(Xcs270XmlNode& element, std::string& message) const {
    return checkDetailsOf(element, message, BoringVocabulary::july2003().lugeonDetails);
}

bool BoringDataFileChecker::checkDetailsOf(Xcs270XmlNode& element, std::string& message,
                                           const BoringVocabulary::DetailRecords& details) const {
    if (belongsToTest(element, details)) return true;
    message = bedMessage(details.message);
    return false;
}

bool BoringDataFileChecker::checkConsecutiveNumbers(Xcs270XmlNode& element, std::string& message) const {
    return checkNumbering(element, message, BoringVocabulary::july2003().numbered);
}

bool BoringDataFileChecker::checkNumbering(Xcs270XmlNode& element, std::string& message,
                                           const std::vector<std::string>& numbered) const {
    std::string named;
    const std::string& name = elementName(element, named);
    if (std::find(numbered.begin(), numbered.end(), name) == numbered.end()) return true;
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
    return compareTitle(record, element, name, message, BoringVocabulary::july2003());
}

bool BoringDataFileChecker::compareTitle(RorozXmlData* record, Xcs270XmlNode& element, const std::string& name,
                                         std::string& message, const BoringVocabulary& vocabulary) const {
    if (record == nullptr || !isIn(vocabulary.titleComparisons, name)) return true;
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
    if (name == vocabulary.totalLength) {
        const std::string value = record->getData(vocabulary.recordTotalLength);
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
    return checkColumnarPlanIn(managementValue, element, message, BoringVocabulary::july2003().columnarPlans);
}

bool BoringDataFileChecker::checkColumnarPlanIn(const std::string& managementValue, Xcs270XmlNode& element,
                                                std::string& message,
                                                const std::vector<std::pair<std::string, std::string>>& plans) const {
    const std::string code = textOf(element);
    bool passes = true;
    bool known = false;
    for (const auto& plan : plans) {
        if (code == plan.first) {
            known = true;
            passes = managementValue == plan.second;
        }
    }
    // a code outside the table must not stand for a kind the table knows
    if (!known) {
        for (const auto& plan : plans) passes = passes && managementValue != plan.second;
    }
    if (passes) return true;
    message = bedMessage("17");
    return false;
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
