/*
 * Reads a spec-definition master by two routes. Controls, keys, rule files and master files come
 * from the records that IMasterOperator counts and indexes, while the ministry, the common files
 * and each key's name, date and main control name come straight from the XML document. The key
 * joins the two: a record carries it as a parameter, a spec_info element as an attribute.
 */
#include <brume/IMaster.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecdefMasterOperator.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include "MasterRecords.h"

#include <algorithm>

// Names used in the spec-definition file. The key is a parameter in findRecord but an attribute in
// getSpecInfo, and rule_id is an attribute of control_subname, rule_dll and path alike.
const char* const SpecdefMasterOperator::SDM_KEY = "key";
const char* const SpecdefMasterOperator::SDM_CONTROL = "control_name";
const char* const SpecdefMasterOperator::SDM_CONTROLSUB = "control_subname";
const char* const SpecdefMasterOperator::SDM_RULE = "rule_dll";
const char* const SpecdefMasterOperator::SDM_RULE_ID = "rule_id";
const char* const SpecdefMasterOperator::SDM_PATH = "path";
const char* const SpecdefMasterOperator::SDM_ATTR_ID = "id";
const char* const SpecdefMasterOperator::SDM_SPECINFO = "spec_info";
const char* const SpecdefMasterOperator::SDM_NAME = "name";
const char* const SpecdefMasterOperator::SDM_DATE = "date";
const char* const SpecdefMasterOperator::SDM_MAIN_CONTROL = "main_control_name";
const char* const SpecdefMasterOperator::SDM_SPECCOMMON = "spec_common";
const char* const SpecdefMasterOperator::SDM_MINISTRY = "ministry";

namespace {

// The text of an element: its first child's text, empty when it has none.
std::string elementText(const Xcs270XmlNode& element) {
    Xcs270XmlNode first = element.getFirstChild();
    return first.isNull() ? std::string() : first.getValue();
}

// Master texts are written on Windows.
std::string masterFilePath(const std::string& text) { return rz::normaliseSeparators(text); }

}  // namespace

SpecdefMasterOperator::SpecdefMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_SPECDEF, editable) {
    setTargetName("spec");
}

SpecdefMasterOperator::~SpecdefMasterOperator() = default;

// Adds each control name once, in record order, since several records may share one. Names already
// in out are kept and not repeated.
bool SpecdefMasterOperator::getControlList(std::vector<std::string>& out) {
    const unsigned int count = getCount();
    // Record positions run from 1 up to and including count, here and in the other record loops.
    for (unsigned int i = 1; i <= count; ++i) {
        const std::string name = indexOf(i).getParam(SDM_CONTROL).toString();
        if (std::find(out.begin(), out.end(), name) == out.end()) out.push_back(name);
    }
    return true;
}

// Lists each control with its sub-names. These come from the first record with that name; later
// records of the same control are skipped whole.
bool SpecdefMasterOperator::getControlListEx(CONTROL_LIST& out) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        const std::string name = record.getParam(SDM_CONTROL).toString();
        const bool listed = std::any_of(out.begin(), out.end(), [&](const auto& entry) { return entry.first == name; });
        if (listed) continue;

        SUBNAME_LIST pairs;
        std::list<MasterItem> ruleIds;
        record.getParamAttribute(SDM_CONTROLSUB, SDM_RULE_ID, ruleIds);
        for (const MasterItem& ruleId : ruleIds) {
            std::list<MasterItem> texts;
            const std::string subName = record.getParam(SDM_CONTROLSUB, SDM_RULE_ID, ruleId, texts).toString();
            // Rule id first, sub-name second: controlMatches relies on this order when it compares
            // only the second half.
            pairs.emplace_back(ruleId.toString(), subName);
        }
        out.emplace_back(name, pairs);
    }
    return true;
}

// Lists the control's keys with their dates. The dates are not in the records, so each is looked
// up among the spec_info elements; a key without one is still listed, with an empty date.
bool SpecdefMasterOperator::getDateList(const char* controlName, std::vector<DateKey>& out) {
    if (!controlName) return false;
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (!garnox::matches(record.getParam(SDM_CONTROL), controlName)) continue;
        const std::string key = record.getParam(SDM_KEY).toString();
        // Keys that differ only in letter case count as one, and the spelling met first is kept.
        const bool listed =
            std::any_of(out.begin(), out.end(), [&](const DateKey& dk) { return rz::mbEqualsNoCase(dk.m_key, key); });
        if (listed) continue;
        std::string date;
        getAnnouncementDate(key.c_str(), date);
        out.emplace_back(key, date);
    }
    return true;
}

bool SpecdefMasterOperator::getSpecName(const char* key, std::string& out) { return getSpecInfo(key, SDM_NAME, out); }

// Returns the first record that matches both control and key. Otherwise the result is a default
// MasterData, which callers must test with isNull before reading from it.
MasterData SpecdefMasterOperator::findRecord(const char* key, const char* controlName) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (garnox::matches(record.getParam(SDM_CONTROL), controlName) && garnox::matches(record.getParam(SDM_KEY), key)) {
            return record;
        }
    }
    return MasterData();
}

// Appends one entry per rule id. A null argument or an unknown record gives false; a record
// without rules gives true and adds nothing.
bool SpecdefMasterOperator::getRuleFiles(const char* key, const char* controlName, std::vector<IdData>& out) {
    if (!key || !controlName) return false;
    MasterData record = findRecord(key, controlName);
    if (record.isNull()) return false;
    std::list<MasterItem> ruleIds;
    record.getParamAttribute(SDM_RULE, SDM_RULE_ID, ruleIds);
    for (const MasterItem& ruleId : ruleIds) {
        std::list<MasterItem> texts;
        const std::string file = record.getParam(SDM_RULE, SDM_RULE_ID, ruleId, texts).toString();
        out.emplace_back(ruleId.toUInt(), file);
    }
    return true;
}

bool SpecdefMasterOperator::getMinistryName(std::string& out) {
    // An exception on the way to the root element's attribute becomes false, and out keeps its
    // former text.
    try {
        out = getMasterDocument().getDocument().getDocumentElement().getAttribute(SDM_MINISTRY);
        return true;
    } catch (...) {
        return false;
    }
}

bool SpecdefMasterOperator::getMasterFiles(const char* key, const char* controlName,
                                           std::vector<MasterInfoData>& out) {
    if (!key || !controlName) return false;
    MasterData record = findRecord(key, controlName);
    if (record.isNull()) return false;
    std::list<std::string> attributes{SDM_ATTR_ID, SDM_RULE_ID};
    std::list<MasterData::MASTER_INFO> paths;
    record.getAttrParam(SDM_PATH, attributes, paths);
    for (const MasterData::MASTER_INFO& path : paths) {
        // Both numbers start at 0, so an attribute that is not reported leaves its number at 0. A
        // path with id 5 and no rule_id reported becomes id 5, rule 0, which SpecOperator's list
        // filters accept for every rule.
        MasterInfoData file(0, masterFilePath(path.value.toString()), 0);
        for (const auto& attribute : path.attributes) {
            const unsigned int number = MasterItem(attribute.second).toUInt();
            if (attribute.first == SDM_ATTR_ID) {
                file.m_id = number;
            } else {
                // Only two attributes were asked for, so whatever is not the id is the rule id. A
                // third name in the list would need its own branch here.
                file.m_ruleId = number;
            }
        }
        out.push_back(file);
    }
    return true;
}

bool SpecdefMasterOperator::getMainControlName(const char* key, std::string& out) {
    return getSpecInfo(key, SDM_MAIN_CONTROL, out);
}

// Reads only the first spec_common element and gives its files rule id 0. Paths without text are
// dropped, so three path elements of which one is empty give a count of 2.
unsigned int SpecdefMasterOperator::getSpecCommonMasterFiles(std::vector<MasterInfoData>& out) {
    out.clear();
    Xcs270XmlNodeList commons = getMasterDocument().getDocument().getElementsByTagName(SDM_SPECCOMMON);
    if (commons.getLength() == 0) return 0;
    Xcs270XmlNodeList paths = commons.item(0).getElementsByTagName(SDM_PATH);
    const int length = paths.getLength();
    for (int i = 0; i < length; ++i) {
        Xcs270XmlNode path = paths.item(i);
        const std::string text = elementText(path);
        if (text.empty()) continue;
        out.emplace_back(MasterItem(path.getAttribute(SDM_ATTR_ID)).toUInt(), masterFilePath(text), 0);
    }
    return static_cast<unsigned int>(out.size());
}

bool SpecdefMasterOperator::getAnnouncementDate(const char* key, std::string& out) {
    return getSpecInfo(key, SDM_DATE, out);
}

// Shared body of the name, date and main control lookups. It finds a spec_info element with the
// key, then a child element named item, and returns the text inside. If that element lacks the
// item, the search continues with the next one for the same key. On false, out is unchanged.
bool SpecdefMasterOperator::getSpecInfo(const char* key, const char* item, std::string& out) {
    if (!key || !item) return false;
    // gathered in one walk: a live list walks the whole document to count itself and again to
    // step to its items
    for (const Xcs270XmlNode& info : getMasterDocument().getDocument().elementsNamed(SDM_SPECINFO)) {
        if (!garnox::matches(info.getAttribute(SDM_KEY), key)) continue;
        for (Xcs270XmlNode child = info.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            // Text between the elements is skipped by the type test. For an element getValue is
            // compared with the item name, whereas for its first child below it supplies the text.
            if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE || !garnox::matches(child.getValue(), item)) continue;
            Xcs270XmlNode first = child.getFirstChild();
            // An empty element counts as absent, so a later one can still supply the value.
            if (first.isNull()) continue;
            out = first.getValue();
            return true;
        }
    }
    return false;
}
