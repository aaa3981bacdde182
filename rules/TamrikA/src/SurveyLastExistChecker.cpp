/*
 * Compares the folders declared in the management file with those recorded in the survey
 * information, and checks that folders named in XML data exist on the media. Rows of type "F" take
 * the first path: setSeikaInfoList turns result blocks into paths per level, setSurveyInfoMap does
 * the same for the recorded paths, and checkMain reports declared paths that were not recorded.
 * Rows of type "X" go to CompareFolderPathCheck. The methods share the current row, the current
 * object and the collected paths through members, so the collecting steps must run before
 * checkMain.
 */
#include <tamrika/SurveyCheckSupport.h>
#include <tamrika/SurveyLastExistChecker.h>
#include <tamrika/SurveySteps.h>

#include <survey/SurveyRule.h>

#include <moldo/CheckerSupport.h>
#include <moldo/RuleStructure.h>

#include <axiomet/CheckErrReporter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CheckerItems.h>
#include <garnox/CommonFunction.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <exception>

namespace maff_doboku_sekkei_survey_depend_H15_09 {

namespace {

const char* const kMissing = "「データ未入力」";
const char* const kOthers = "OTHRS";
const char* const kTopographicData = "CHIKEI/DATA";
const char* const kSurvey = "SURVEY";
const unsigned int kBlock = 1104;
// Indexed by folder level: entry 0 is the element for the top folder below SURVEY, entry 2 the one
// for the deepest.
const unsigned int kLevelElements[] = {1086, 1087, 1088};

}  // namespace

SurveyLastExistChecker::SurveyLastExistChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataLastChecker(rule, reporter) {}

SurveyLastExistChecker::~SurveyLastExistChecker() = default;

bool SurveyLastExistChecker::check(IRoroz*) const { return true; }

// The outcomes of the single checks are not passed on; findings reach the user through the
// reporter alone.
bool SurveyLastExistChecker::action() const {
    forEachTargetRow([this](IRoroz* target, const std::string& type) {
        if (type == "F") {
            checkCompareSuveyInfo(target);
        } else if (type == "X") {
            CompareFolderPathCheck(target);
        }
    });
    return true;
}

void SurveyLastExistChecker::forEachTargetRow(const std::function<void(IRoroz*, const std::string&)>& run) const {
    const std::vector<CheckerItems*> rows = moldo::rowsOf(m_pParam);
    for (IRoroz* target : m_targetList) {
        for (CheckerItems* row : rows) {
            // Set before the callback runs, because the checks read their item names from the
            // current row.
            m_pCurItems = row;
            if (!isCheckTarget(moldo::rorozIDOf(target), moldo::targetsOf(*row))) continue;
            run(target, row->getValue("チェックタイプ"));
        }
    }
}

// Also remembers the target as the current object, which the later error report needs. That
// happens only when a document is found, so a failed call leaves the former object in place.
XmlDOMDocument* SurveyLastExistChecker::managementDocument(IRoroz* target) const {
    if (target == nullptr || !target->hasRole(ROLE_CONTROLFILE)) return nullptr;
    auto& controls = brume::activeManager<ControlXmlManager>(MANAGER_CONTROL_XML);
    ControlXmlFile* control = controls.getControlXmlFile(target->getID());
    XmlDOMDocument* document = control == nullptr ? nullptr : control->getDomData();
    if (document != nullptr) m_pCurRoroz = target;
    return document;
}

// False means that the document or the schema master could not be had and no block was visited. A
// document without any result block still gives true.
bool SurveyLastExistChecker::forEachResultBlock(IRoroz* target, const std::function<void(Xcs270XmlNode&)>& visit) const {
    XmlDOMDocument* document = managementDocument(target);
    if (document == nullptr) return false;
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    forEachElementNamed(document->getDocument().getDocumentElement(),
                        schema->getElementName(tamrik::kResultSection, kBlock), visit);
    return true;
}

// For an element, getValue is its tag name. The comparison ignores case, and the iterator covers
// all depths below the top node.
void SurveyLastExistChecker::forEachElementNamed(const Xcs270XmlNode& top, const std::string& name,
                                                 const std::function<void(Xcs270XmlNode&)>& visit) {
    Xcs270XmlNodeIterator walk(top, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
    for (Xcs270XmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
        if (rz::mbEqualsNoCase(node.getValue(), name)) visit(node);
    }
}

// Blocks are collected first and compared afterwards in one pass. A block that cannot be read adds
// no record and does not stop the others.
bool SurveyLastExistChecker::checkCompareSuveyInfo(IRoroz* target) const {
    if (!forEachResultBlock(target, [this](Xcs270XmlNode& block) { setSeikaInfoList(block); })) return false;
    checkCompareSuveyInfo();
    return true;
}

// Turns one block into a record from level to path. Elements "A", "B" and "C" give 0: "A", 1:
// "A/B", 2: "A/B/C". Paths are built on what the record holds at that moment, so the elements are
// expected in the order of their levels.
bool SurveyLastExistChecker::setSeikaInfoList(Xcs270XmlNode& block) const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    std::string names[3];
    for (unsigned level = 0; level < 3; ++level) {
        names[level] = schema->getElementName(tamrik::kResultSection, kLevelElements[level]);
        // An empty name could match no element, and the level would look as if it were missing
        // from the block.
        if (names[level].empty()) return false;
    }
    std::map<unsigned, std::string> record;
    bool seen[3] = {false, false, false};
    // the folder below the result class; none for "OTHRS" and the topographic data folder
    auto setLevel2 = [&](const std::string& value) {
        if (!value.empty()) {
            record[2] = getJoinPath(record[1], value);
        } else if (!isOutsideData(Entry(1, record[1])) && !rz::mbEqualsNoCase(record[1], kTopographicData)) {
            record[2] = getJoinPath(record[1], kMissing);
        }
    };
    try {
        Xcs270XmlNodeIterator walk(block, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
        for (Xcs270XmlNode node = walk.nextNode(); !node.isNull(); node = walk.nextNode()) {
            const std::string name = node.getValue();
            if (name == names[0]) {
                seen[0] = true;
                const std::string value = getTargetChildVaule(node);
                record[0] = value.empty() ? std::string(kMissing) : value;
            } else if (name == names[1]) {
                seen[1] = true;
                const std::string value = getTargetChildVaule(node);
                record[1] = getJoinPath(record[0], value.empty() ? std::string(kMissing) : value);
            } else if (name == names[2]) {
                seen[2] = true;
                setLevel2(getTargetChildVaule(node));
            }
        }
    } catch (const std::exception&) {
        // Leaving here skips push_back, so a half-read record never reaches the comparison.
        return false;
    }
    // Absent elements are treated like empty ones. The order matters: level 1 needs the path of
    // level 0, and setLevel2 looks at level 1 to decide whether a mark is due.
    if (!seen[0]) record[0] = kMissing;
    if (!seen[1]) record[1] = getJoinPath(record[0], kMissing);
    if (!seen[2]) setLevel2(std::string());
    m_seikaInfoList.push_back(record);
    return true;
}

// The text of an element is held in its first child node; an element without children counts as
// empty.
std::string SurveyLastExistChecker::getTargetChildVaule(Xcs270XmlNode& node) const {
    const Xcs270XmlNode child = node.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

// Fills the recorded paths from the survey information nodes and then compares. A node without XML
// data ends the method before checkMain, so declared folders are not reported against an
// incomplete set.
bool SurveyLastExistChecker::checkCompareSuveyInfo() const {
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return false;
    const unsigned int kind = tamrik::kindOfSection(*structure, tamrik::kSurveyInfoKind);
    // Kind 0 means that the structure has no survey information section to compare with.
    if (kind == 0) return false;
    auto& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    for (TreeNode* node : tamrik::mainNodesOfKind(hierarchy.getRoot(), kind)) {
        RorozXmlData* data = moldo::xmlDataOf(node->getReference());
        if (data == nullptr) return false;
        for (const std::string& element : m_pCurItems->getValues("比較対象項目名")) {
            setSurveyInfoMap(data->getData(element));
        }
    }
    checkMain();
    return true;
}

// Drops the part before the first slash and records up to three levels: "SURVEY/A/B/C/D" gives
// "A", "A/B" and "A/B/C", and "D" is ignored. "SURVEY/A" fills level 0 only. A path without a
// slash records nothing and still counts as success.
bool SurveyLastExistChecker::setSurveyInfoMap(const std::string& path) const {
    try {
        const size_t first = path.find('/');
        if (path.empty() || first == std::string::npos) return true;
        std::string_view rest = std::string_view(path).substr(first + 1);
        // the path of each level below "SURVEY", built in place: "A", "A/B", "A/B/C"
        std::string current;
        for (unsigned level = 0; level < 3; ++level) {
            const size_t slash = rest.find('/');
            const std::string_view part = rest.substr(0, slash);
            current = level == 0 ? std::string(part) : getJoinPath(current, std::string(part));
            // Many records share their upper folders, so a path is stored once per level. The
            // upper-case copy is made here so that checkMain can look names up without regard to
            // case.
            if (m_recorded[level].count(current) == 0) {
                const std::string& kept = m_surveyInfoMap[level].emplace_back(current);
                m_recorded[level].insert(kept);
                m_recordedUpper[level].insert(rz::mbUpper(kept));
            }
            if (slash == std::string_view::npos) break;
            rest = rest.substr(slash + 1);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

// Declared "A/b" is found when "A/B" was recorded, since both are compared in upper case. Lookups
// stay within one level, so a level 1 path is not searched for among the level 2 paths.
bool SurveyLastExistChecker::checkMain() const {
    std::string upper;
    for (const std::map<unsigned, std::string>& record : m_seikaInfoList) {
        for (const auto& entry : record) {
            const auto recorded = m_recordedUpper.find(entry.first);
            // When no path was recorded for a level, its declared folders are passed over and not
            // reported.
            if (recorded == m_recordedUpper.end()) continue;
            upper.assign(entry.second);
            upper = rz::mbUpper(std::move(upper));
            if (recorded->second.count(upper) != 0) continue;
            const Entry declared(entry.first, entry.second);
            if (!isOutsideDataNoCheck(declared)) loggingSurveyCompareError(declared);
        }
    }
    return true;
}

// Only level 1 can be outside data: (1, "A/OTHRS") is, while (0, "OTHRS") and (2, "A/OTHRS/B") are
// not.
bool SurveyLastExistChecker::isOutsideData(const Entry& entry) const {
    return entry.first == 1 && rz::mbEqualsNoCase(getUnderLevelFolderName(entry.second), kOthers);
}

bool SurveyLastExistChecker::isOutsideDataNoCheck(const Entry& entry) const { return isOutsideData(entry); }

// Gives the last part of the path: "A/B" gives "B", and a path without a slash comes back whole.
std::string SurveyLastExistChecker::getUnderLevelFolderName(const std::string& path) const {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

// The report shows the folder name alone as the content, while the message text carries the full
// path. The object is the one managementDocument remembered.
void SurveyLastExistChecker::loggingSurveyCompareError(const Entry& entry) const {
    const std::string element = getErrTargetElm(entry.first);
    m_pReporter->createReport_XMLContents(m_pCurRoroz, Evaluation::Error, element, getUnderLevelFolderName(entry.second),
                                          getErrMsgFormat(element, entry.second));
}

std::string SurveyLastExistChecker::getErrTargetElm(unsigned level) const {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    // The level indexes kLevelElements, so anything above 2 must be stopped here.
    if (schema == nullptr || level > 2) return std::string();
    return schema->getElementName(tamrik::kResultSection, kLevelElements[level]);
}

// The order of the arguments has to fit the placeholders of message "5": object name, element,
// path and then the two labels.
std::string SurveyLastExistChecker::getErrMsgFormat(const std::string& element, const std::string& path) const {
    const std::string name = m_pCurRoroz == nullptr ? std::string() : m_pCurRoroz->getName();
    return tamrik::messageText(CheckErrMsgOperator::CDM_SURVEY, getCheckID(),
                               {name, element, path, survey::getSurveyLabel(m_pRule, survey::LABEL_RECORD_FOLDER_PATH),
                                survey::getSurveyLabel(m_pRule, survey::LABEL_RESULT_FOLDER_PATH)});
}

std::string SurveyLastExistChecker::getCheckID() const { return "5"; }

// Opened on first use and kept. The flag is set before the attempt, so a master that cannot be
// opened is tried once and afterwards gives null at once. The member keeps ownership; callers must
// not delete the pointer.
SchemaMasterOperator* SurveyLastExistChecker::getSchemaMasterOperator() const {
    if (!m_schemaTried) {
        m_schemaTried = true;
        m_pSchemaOpe = moldo::openMasterOperator<SchemaMasterOperator>(moldo::ruleMaster(m_pRule, MASTER_SCHEMA));
    }
    return m_pSchemaOpe.get();
}

// Follows the same open-once scheme as getSchemaMasterOperator.
StructMasterOperator* SurveyLastExistChecker::getStructMasterOperator() const {
    if (!m_structTried) {
        m_structTried = true;
        m_pStructOpe = moldo::openStructureMaster(m_pRule);
    }
    return m_pStructOpe.get();
}

// Backslashes become slashes because the level paths are split, searched and compared with '/' as
// their only separator.
std::string SurveyLastExistChecker::getJoinPath(const std::string& first, const std::string& second) const {
    return replaceAll(CommonFunction::getJoinPath(first, second), "\\", "/");
}

// Follows the items of the row down from SURVEY. With values "A" and "B" it looks for "A" in
// SURVEY and then for "B" in SURVEY/A. The first folder that is missing is reported and ends the
// check, so the levels below it bring no further messages.
bool SurveyLastExistChecker::CompareFolderPathCheck(IRoroz* target) const {
    if (target == nullptr || !target->hasRole(ROLE_XMLDATA)) return true;
    RorozXmlData* data = moldo::xmlDataOf(target);
    if (data == nullptr) return false;
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    const unsigned int media =
        static_cast<unsigned int>(std::atoi(workArea.getProperties().getProperty("MediaMaxNum").toString().c_str()));
    std::string accumulated;
    std::string parent = kSurvey;
    for (const std::string& name : m_pCurItems->getValues("項目名")) {
        const std::string value = data->getData(name);
        // The value becomes the parent of the next item even when it is empty. Neither an empty
        // value nor the one directly after it is therefore looked up.
        const std::string above = parent;
        parent = value;
        if (above.empty() || value.empty()) continue;
        accumulated = CommonFunction::getJoinPath(accumulated, above);
        bool found = false;
        // One medium holding the folder is enough. With a medium count of 0 the loop does not run
        // and the folder counts as missing.
        for (unsigned int medium = 1; medium <= media && !found; ++medium) {
            const std::string path =
                CommonFunction::getJoinPath(CommonFunction::getJoinPath(workArea.getWorkDiskPath(medium), accumulated), value);
            found = !workArea.getObjectPath(path, medium).empty();
        }
        if (found) continue;
        return m_pReporter->createReport_XMLContents(
            target, Evaluation::Error, name, value, tamrik::messageText(CheckErrMsgOperator::CDM_SURVEY, "2", {value}));
    }
    return true;
}

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
