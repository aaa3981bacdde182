// The geology of a boring data file: a layer names at least one rock code, a layer of another kind
// is described by an observation article at its depth, an age not determined is named so, the ages
// come from the period list and their bounds in its order.
#include <lithonc/BoringDataFileChecker0300.h>

#include <lithona/BoringDataNodes.h>

#include <moldo/ListFile.h>

#include <win32/mbstring.h>

#include <algorithm>

namespace mlit_doboku_sekkei_BORING_H20_08 {

namespace {

using mlit_doboku_sekkei_BORING_H15_07::firstBelow;
using mlit_doboku_sekkei_BORING_H15_07::firstsBelow;
using mlit_doboku_sekkei_BORING_H15_07::textOf;
using mlit_doboku_sekkei_BORING_H15_07::textsBelow;

const char* const kAgeUnknown = "000000000";
const char* const kOtherKind = "999999999";
const char* const kPeriodUnknown = "地質時代不明";
const char* const kPeriodName = "地質時代_地質時代名";
const char* const kFormationUpper = "地質時代_形成年代上限";
const char* const kFormationLower = "地質時代_形成年代下限";
const char* const kMetamorphicUpper = "地質時代_変成年代上限";
const char* const kMetamorphicLower = "地質時代_変成年代下限";

size_t shortest(std::initializer_list<const std::vector<std::string>*> lists) {
    size_t size = static_cast<size_t>(-1);
    for (const auto* list : lists) size = std::min(size, list->size());
    return size;
}

bool isAgeBound(const std::string& name) {
    return name == kFormationUpper || name == kFormationLower || name == kMetamorphicUpper || name == kMetamorphicLower;
}

}  // namespace

bool BoringDataFileChecker0300::checkExistGansouOrGnseki(Xcs270XmlNode& element, const std::string& name,
                                                         std::string& message) const {
    const BoringVocabulary::Layer& layer = vocabulary().layer;
    if (name != layer.facies) return true;
    const Xcs270XmlNode record = parentOf(element);
    const auto texts = textsBelow(record, {layer.facies, layer.rock, layer.metamorphicFacies, layer.metamorphicRock});
    const std::vector<std::string>& facies = texts[0];
    const std::vector<std::string>& rocks = texts[1];
    const std::vector<std::string>& metamorphicFacies = texts[2];
    const std::vector<std::string>& metamorphicRocks = texts[3];
    // lists of unequal length pair to the shorter one
    const size_t count = shortest({&facies, &rocks, &metamorphicFacies, &metamorphicRocks});
    for (size_t i = 0; i < count; ++i) {
        if (!facies[i].empty() || !rocks[i].empty() || !metamorphicFacies[i].empty() || !metamorphicRocks[i].empty()) {
            continue;
        }
        message = bedMessage("70", layer.codes);
        return false;
    }
    return true;
}

bool BoringDataFileChecker0300::checkGeoPiriodUnknown(Xcs270XmlNode& element, const std::string& name,
                                                      std::string& message) const {
    if (name != kPeriodName) return true;
    const Xcs270XmlNode record = parentOf(element);
    const auto texts = textsBelow(record, {kFormationUpper, kFormationLower, kPeriodName});
    const std::vector<std::string>& upper = texts[0];
    const std::vector<std::string>& lower = texts[1];
    const std::vector<std::string>& names = texts[2];
    const size_t count = shortest({&upper, &lower, &names});
    for (size_t i = 0; i < count; ++i) {
        if (!rz::mbEqualsNoCase(upper[i], kAgeUnknown) || !rz::mbEqualsNoCase(lower[i], kAgeUnknown)) continue;
        if (rz::mbEqualsNoCase(names[i], kPeriodUnknown)) continue;
        message = bedMessage("67", name);
        return false;
    }
    return true;
}

bool BoringDataFileChecker0300::checkKansatuKiji(Xcs270XmlNode& element, const std::string& name,
                                                 std::string& message) const {
    const BoringVocabulary::Layer& layer = vocabulary().layer;
    if (name != layer.bottom) return true;
    const Xcs270XmlNode record = parentOf(element);
    const Xcs270XmlNode boring = record.isNull() ? Xcs270XmlNode() : record.getParentNode();
    if (boring.isNull()) return true;
    bool otherKind = false;
    for (const Xcs270XmlNode& first :
         firstsBelow(record, {&layer.facies, &layer.rock, &layer.metamorphicFacies, &layer.metamorphicRock})) {
        // a record without one of the four holds no layer to describe
        if (first.isNull()) return true;
        otherKind = otherKind || textOf(first) == kOtherKind;
    }
    // the articles are gathered, in a walk of the whole file, only for a layer of another kind
    if (!otherKind) return true;
    std::string read;
    if (!undescribedDepths(boring).count(elementText(element, read))) return true;
    message = bedMessage("71", "観察記事_記事");
    return false;
}

const std::unordered_set<std::string>& BoringDataFileChecker0300::undescribedDepths(const Xcs270XmlNode& boring) const {
    if (m_articlesRead && m_articlesOf == boring) return m_undescribed;
    m_articlesOf = boring;
    m_articlesRead = true;
    m_undescribed.clear();
    const auto texts = textsBelow(boring, {"観察記事_下端深度", "観察記事_記事"});
    const std::vector<std::string>& depths = texts[0];
    const std::vector<std::string>& articles = texts[1];
    // depths as written: 12.5 is not 12.50
    const size_t count = shortest({&depths, &articles});
    for (size_t i = 0; i < count; ++i) {
        if (articles[i].empty()) m_undescribed.insert(depths[i]);
    }
    return m_undescribed;
}

bool BoringDataFileChecker0300::checkGeoPeriodCode(Xcs270XmlNode& element, const std::string& name,
                                                   std::string& message) const {
    if (!isAgeBound(name)) return true;
    std::string read;
    const std::string& age = elementText(element, read);
    if (age.empty() || check_FixedDataInFile(age, vocabulary().periodList)) return true;
    message = bedMessage("72", name, age);
    return false;
}

int BoringDataFileChecker0300::agePosition(const std::string& age) const {
    const ListFile* periods = listBeside(vocabulary().periodList);
    if (periods == nullptr) return -1;
    const std::vector<std::string>& lines = periods->lines();
    for (size_t i = 0; i < lines.size(); ++i) {
        if (lines[i].compare(0, lines[i].find(','), age) == 0) return static_cast<int>(i);
    }
    return -1;
}

bool BoringDataFileChecker0300::checkKeiseiNendaiUpAndBottom(Xcs270XmlNode& element, const std::string& name,
                                                             std::string& message) const {
    const char* upperName = nullptr;
    const char* number = nullptr;
    if (name == kFormationLower) {
        upperName = kFormationUpper;
        number = "68";
    } else if (name == kMetamorphicLower) {
        upperName = kMetamorphicUpper;
        number = "69";
    } else {
        return true;
    }
    std::string read;
    const std::string& lower = elementText(element, read);
    const std::string upper = textOf(firstBelow(parentOf(element), upperName));
    // an age not determined has no place in the order
    if (upper.empty() || lower.empty() || upper == kAgeUnknown || lower == kAgeUnknown) return true;
    const int upperAt = agePosition(upper);
    const int lowerAt = agePosition(lower);
    // the list runs from the youngest age to the oldest: the upper bound is not the older one
    if (upperAt < 0 || lowerAt < 0 || upperAt <= lowerAt) return true;
    message = bedMessage(number);
    return false;
}

}  // namespace mlit_doboku_sekkei_BORING_H20_08
