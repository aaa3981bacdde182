// Check types "N" and "R": the group numbers of the files declared after an OTHRS folder, and the
// serial numbers of the survey documents (SPECP, SPECS, MEETS, SUVRP) in the order declared.
#include "SurveyLastExistCheck.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <tamrika/SurveySteps.h>

#include <garnox/CheckerItems.h>
#include <garnox/SchemaMasterOperator.h>

#include <quenta/XmlDOMDocument.h>

#include <brume/StringUtil.h>
#include <win32/mbstring.h>

#include <exception>
#include <set>

namespace mlit_doboku_sekkei_survey_depend_H20_05 {

using namespace survey_exist;

namespace {

const char* const kDocGroups[] = {"SPECP", "SPECS", "MEETS", "SUVRP"};
const char* const kDigits = "0123456789ABCDEFGHIJKLMNOPQRSTUVWXYZ";
// Larger than any real digit value, so that one bad character lifts the whole number to at least
// 9999, which matches no position below that.
const int kNoDigit = 9999;

}  // namespace

// Sorts the document names into the four groups in document order, then checks each group on its
// own, so every group counts from 1.
bool SurveyLastExistChecker::checkDocRenban(IRoroz* target) const {
    XmlDOMDocument* document = managementDocument(target);
    if (document == nullptr || getSchemaMasterOperator() == nullptr) return false;
    const std::string item = m_pCurItems->getValue("項目名");
    std::list<std::string> groups[4];
    forEachElementNamed(document->getDocument().getDocumentElement(), item, [&](Xcs270XmlNode& node) {
        const std::string text = getTargetChildVaule(node);
        // Names of five characters or fewer have no serial part and are passed over without a
        // finding; longer names of no known group get finding 15.
        if (text.size() <= 5) return;
        for (size_t group = 0; group < 4; ++group) {
            if (rz::mbEqualsNoCase(text.substr(0, 5), kDocGroups[group])) {
                groups[group].push_back(text);
                return;
            }
        }
        report(m_pCurRoroz, item, text, "15");
    });
    for (const std::list<std::string>& names : groups) {
        if (!checkRenban(names, item)) return false;
    }
    return true;
}

// Compares characters 6 to 8 of each name with its position in the list. For SPECP001.PDF,
// SPECP003.PDF, SPECP003.PDF only the second is reported, as it gives 3 where 2 is expected.
bool SurveyLastExistChecker::checkRenban(std::list<std::string> names, std::string item) const {
    int expected = 1;
    for (const std::string& name : names) {
        // Only names of 12 characters, such as SPECP001.PDF, are read for a number.
        if (name.size() == 12) {
            // Letters count from A = 10 but keep the decimal weights, so "0A1" gives 0 + 100 + 1 =
            // 101.
            const int number = 100 * Name2Num(name.substr(5, 1)) + 10 * Name2Num(name.substr(6, 1)) +
                               Name2Num(name.substr(7, 1));
            // Number 000 is accepted at any position.
            if (number != 0 && number != expected) report(m_pCurRoroz, item, name, "16");
        }
        // Counts skipped and wrong names too, so that one bad name does not make the names after
        // it wrong.
        ++expected;
    }
    return true;
}

int SurveyLastExistChecker::Name2Num(std::string digit) const {
    if (digit.size() != 1) return kNoDigit;
    // The search covers exactly 36 characters and so never reaches the terminating null.
    // Lower-case letters are not found and give kNoDigit.
    const char* found = std::char_traits<char>::find(kDigits, 36, digit[0]);
    return found == nullptr ? kNoDigit : static_cast<int>(found - kDigits);
}

bool SurveyLastExistChecker::checkOthrsOyoOthrsRenban(IRoroz* target) const {
    XmlDOMDocument* document = managementDocument(target);
    SchemaMasterOperator* schema = document == nullptr ? nullptr : getSchemaMasterOperator();
    if (schema == nullptr) return false;
    // Emptied for each target, then filled from all blocks, because the group numbers are judged
    // over the whole management file and not block by block.
    m_othrsFileList.clear();
    forEachElementNamed(document->getDocument().getDocumentElement(),
                        schema->getElementName(tamrik::kResultSection, kBlockSpecial),
                        [this](Xcs270XmlNode& record) { setOthrsOyoOthrsFileList(record); });
    checkOthrsOyoOthrsRenban();
    return true;
}

bool SurveyLastExistChecker::setOthrsOyoOthrsFileList(Xcs270XmlNode& record) const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    const std::string level1 = schema->getElementName(tamrik::kResultSection, kLevelSpecials[1]);
    const std::string file = schema->getElementName(kFileSection, kFileSpecial);
    if (level1.empty() || file.empty() || schema->getElementName(tamrik::kResultSection, kLevelSpecials[0]).empty()) {
        return false;
    }
    // Starts false for each record and is not set back within it: files before the OTHRS folder
    // element are ignored, and all files after it are taken.
    bool others = false;
    try {
        forEachElement(record, [&](Xcs270XmlNode& node) {
            const std::string name = node.getValue();
            if (rz::mbEqualsNoCase(name, level1)) {
                if (rz::mbEqualsNoCase(getTargetChildVaule(node), kOthers)) others = true;
            } else if (others && rz::mbEqualsNoCase(name, file)) {
                m_othrsFileList.push_back(getTargetChildVaule(node));
            }
        });
    } catch (const std::exception&) {
        // Names gathered before the exception stay in the list.
        return false;
    }
    return true;
}

// The groups found must be numbered from 1 without a gap. Groups 1, 2 and 3 pass; with 1 and 3
// there are two groups, so 2 is looked for and missed. With no groups at all the check passes.
bool SurveyLastExistChecker::checkOthrsOyoOthrsRenban() const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    const std::string item = schema->getElementName(kFileSection, kFileSpecial);
    std::set<std::string> groups;
    for (const std::string& name : m_othrsFileList) {
        // The fifth character is the group, so "ABCD2001.TXT" belongs to group "2". The set counts
        // a group once however many files it has, and names too short to carry more than the group
        // are left out.
        if (name.size() > 5) groups.insert(name.substr(4, 1));
    }
    // ten groups or more can never all be found: "10" is no one-character key
    for (size_t n = 1; n <= groups.size(); ++n) {
        if (groups.count(formatString("%d", static_cast<int>(n))) == 0) {
            // A gap belongs to no single file, so the content is empty, and the first gap ends the
            // check.
            report(m_pCurRoroz, item, std::string(), "12");
            return false;
        }
    }
    return true;
}

}  // namespace mlit_doboku_sekkei_survey_depend_H20_05
