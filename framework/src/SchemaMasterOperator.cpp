#include <garnox/SchemaMasterOperator.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <algorithm>
#include <list>

const char* const SchemaMasterOperator::SCM_NAME = "項目名";
const char* const SchemaMasterOperator::SCM_PARENTNAME = "親項目名";
const char* const SchemaMasterOperator::SCM_ATTRIBUTE = "属性";
const char* const SchemaMasterOperator::SCM_DATATYPE = "データ型";
const char* const SchemaMasterOperator::SCM_REQUIRED = "入力必須";
const char* const SchemaMasterOperator::SCM_DATALENGTH = "データ長";
const char* const SchemaMasterOperator::SCM_FORMAT = "書式";
const char* const SchemaMasterOperator::SCM_INPUTTYPE = "表現";
const char* const SchemaMasterOperator::SCM_APPEARANCE = "出現回数";
const char* const SchemaMasterOperator::SCM_ROOT = "最上位";
const char* const SchemaMasterOperator::SCM_SECTION = "セクション";
const char* const SchemaMasterOperator::SCM_SPECIAL = "スペシャル";
const char* const SchemaMasterOperator::SCM_DEFAULT = "デフォルト値";
const char* const SchemaMasterOperator::SCM_REPEAT = "繰り返し上限";
const char* const SchemaMasterOperator::SCM_EXAMPLE = "記入例";
const char* const SchemaMasterOperator::SCM_ITEMTYPE = "基準項目";
const char* const SchemaMasterOperator::SCM_INPUTFORM = "入力方式";

namespace {
const char* const kRecordElement = "項目";
const unsigned int kMasterNumber = 101;

void requireSpecials(const std::vector<unsigned int>& specials) {
    if (specials.empty()) throw BrumeException();
}
}  // namespace

SchemaMasterOperator::SchemaMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, kMasterNumber, editable) {
    setTargetName(kRecordElement);
}

SchemaMasterOperator::~SchemaMasterOperator() = default;

bool SchemaMasterOperator::isRepeatAppearance(unsigned int appearance) { return appearance == 2 || appearance == 3; }

bool SchemaMasterOperator::isRepeatElement(const MasterData& record) {
    return !record.isNull() && isRepeatAppearance(record.getParam(SCM_APPEARANCE).toUInt());
}

unsigned int SchemaMasterOperator::sectionOf(const MasterData& data) { return data.getParam(SCM_SECTION).toUInt(); }

bool SchemaMasterOperator::covers(const MasterData& data, const std::vector<unsigned int>& specials) {
    std::list<MasterItem> values;
    data.getParam(SCM_SPECIAL, values);
    size_t matches = 0;
    for (unsigned int wanted : specials) {
        for (const MasterItem& value : values) {
            if (value.toUInt() == wanted) ++matches;
        }
    }
    return matches == specials.size();
}

bool SchemaMasterOperator::isIncludeSpecial(MasterData& data, unsigned int special) {
    std::list<MasterItem> values;
    data.getParam(SCM_SPECIAL, values);
    return std::any_of(values.begin(), values.end(), [special](const MasterItem& v) { return v.toUInt() == special; });
}

MasterData SchemaMasterOperator::getBeforeElement(const MasterData& data) {
    getCount();
    const unsigned int k = getIndexByData(data);
    if (k <= 1) return MasterData();
    return indexOf(k - 1);
}

MasterData SchemaMasterOperator::getAfterElement(const MasterData& data) {
    const unsigned int count = getCount();
    const unsigned int k = getIndexByData(data);
    if (k == 0 || k >= count) return MasterData();
    return indexOf(k + 1);
}

MasterData SchemaMasterOperator::getSpecialElement(const std::vector<unsigned int>& specials) {
    requireSpecials(specials);
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (covers(record, specials)) return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getSpecialElement(unsigned int special) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (isIncludeSpecial(record, special)) return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getEndElement() {
    const unsigned int count = getCount();
    return count == 0 ? MasterData() : indexOf(count);
}

MasterData SchemaMasterOperator::getFirstElement() { return getCount() == 0 ? MasterData() : indexOf(1); }

std::string SchemaMasterOperator::getElementName(unsigned int section, const std::vector<unsigned int>& specials) {
    MasterData record = getElement(section, specials);
    return record.isNull() ? std::string() : record.getParam(SCM_NAME).toString();
}

std::string SchemaMasterOperator::getElementName(unsigned int section, unsigned int special) {
    MasterData record = getElement(section, special);
    return record.isNull() ? std::string() : record.getParam(SCM_NAME).toString();
}

MasterData SchemaMasterOperator::getElement(const std::string& name) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (record.getParam(SCM_NAME).toString() == name) return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getElement(unsigned int section, const std::vector<unsigned int>& specials) {
    requireSpecials(specials);
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (sectionOf(record) == section && covers(record, specials)) return record;
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getElement(unsigned int section, unsigned int special) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (sectionOf(record) == section && isIncludeSpecial(record, special)) return record;
    }
    return MasterData();
}

unsigned int SchemaMasterOperator::getSection(unsigned int section, std::vector<MasterData>& out) {
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (section == 0 || sectionOf(record) == section) out.push_back(record);
    }
    return static_cast<unsigned int>(out.size());
}

MasterData SchemaMasterOperator::findSibling(MasterData& data, bool after) {
    const unsigned int count = getCount();
    const unsigned int k = getIndexByData(data);
    if (k == 0) return MasterData();
    const unsigned int section = sectionOf(indexOf(k));
    if (after) {
        for (unsigned int i = k + 1; i <= count; ++i) {
            MasterData record = indexOf(i);
            if (sectionOf(record) == section) return record;
        }
    } else {
        for (unsigned int i = k - 1; i >= 1; --i) {
            MasterData record = indexOf(i);
            if (sectionOf(record) == section) return record;
        }
    }
    return MasterData();
}

MasterData SchemaMasterOperator::getBeforeSiblingElement(MasterData& data) { return findSibling(data, false); }

MasterData SchemaMasterOperator::getAfterSiblingElement(MasterData& data) { return findSibling(data, true); }

MasterData SchemaMasterOperator::getExampleElement() const {
    getCount();
    // The records were collected, so the first "項目" is the template inside "example".
    Xcs270XmlNode example = getMasterDocument().getDocument().getElementsByTagName(kRecordElement).item(0);
    if (example.isNull()) throw BrumeException();
    return MasterData(false, example, nullptr);
}

unsigned int SchemaMasterOperator::getFileCreateTagList(std::vector<MasterData>& out) {
    out.clear();
    std::vector<unsigned int> taken;
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        const unsigned int section = sectionOf(record);
        if (std::find(taken.begin(), taken.end(), section) != taken.end()) continue;
        // A top-level item opens the document, not a section: it takes none.
        if (record.getParam(SCM_ROOT).toUInt() == 1) continue;
        out.push_back(record);
        taken.push_back(section);
    }
    return static_cast<unsigned int>(out.size());
}

namespace {
template <typename Edit>
bool runEdit(Edit edit) {
    try {
        edit();
        return true;
    } catch (const BrumeException& e) {
        throw BrumeException(std::string(e.what()));
    } catch (...) {
        return false;
    }
}
}  // namespace

bool SchemaMasterOperator::appendElement(MasterData& data) {
    return runEdit([&] { appendData(data); });
}

bool SchemaMasterOperator::insertBeforeElement(MasterData& newData, MasterData& refData) {
    return runEdit([&] { insertBeforeData(newData, refData); });
}

bool SchemaMasterOperator::insertAfterElement(MasterData& newData, MasterData& refData) {
    return runEdit([&] { insertAfterData(newData, refData); });
}
