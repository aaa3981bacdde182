#include <garnox/RorozNumbers.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/mbstring.h>

#include "MasterRecords.h"

const char* const SurveyClassMasterOperator::SVY_CLASSNAME = "className";
const char* const SurveyClassMasterOperator::SVY_SUBCLASSNAME = "SubclassName";
const char* const SurveyClassMasterOperator::SVY_MAINCLASSNAME = "MainclassName";
const char* const SurveyClassMasterOperator::SVY_DATANAME = "DataName";
const char* const SurveyClassMasterOperator::SVY_REGULATION = "regulation";
const char* const SurveyClassMasterOperator::SVY_PARENTPATH = "parentPath";
const char* const SurveyClassMasterOperator::SVY_LEVEL = "level";
const char* const SurveyClassMasterOperator::SVY_LEVEL_1 = "1";
const char* const SurveyClassMasterOperator::SVY_LEVEL_2 = "2";
const char* const SurveyClassMasterOperator::SVY_LEVEL_3 = "3";
const char* const SurveyClassMasterOperator::SVY_LEVEL_4 = "4";
const char* const SurveyClassMasterOperator::SVY_DENNOID = "rorozID";
const char* const SurveyClassMasterOperator::SVY_EXT = "ext";
const char* const SurveyClassMasterOperator::SVY_NOTE = "note";

namespace {

using garnox::paramNumber;
using garnox::paramText;

const char* const kRecordElement = "classItem";

// The letter-and-digit sequence (no 0), in its half-width and its full-width form.
const char kHalfWidth[] = "ABCDEFGHIJKLMNOPQRSTUVWXYZ123456789";
const char kFullWidth[] = "ＡＢＣＤＥＦＧＨＩＪＫＬＭＮＯＰＱＲＳＴＵＶＷＸＹＺ１２３４５６７８９";
const unsigned int kSequenceLength = 35;

// Entry 1 to 35 of the sequence.
std::string sequenceEntry(unsigned int position, bool halfWidth) {
    if (halfWidth) return std::string(1, kHalfWidth[position - 1]);
    return std::string(kFullWidth + (position - 1) * 2, 2);
}

// A name matches a pattern of the same byte length: the byte at the pattern's first "?" is
// left out of both, and both are compared only up to the pattern's first "#" after that.
bool regulationMatches(std::string name, std::string pattern) {
    if (name.size() != pattern.size()) return false;
    const size_t question = pattern.find('?');
    if (question != std::string::npos) {
        pattern.erase(question, 1);
        name.erase(question, 1);
    }
    const size_t hash = pattern.find('#');
    if (hash != std::string::npos) {
        pattern.erase(hash);
        name.erase(hash);
    }
    return name == pattern;
}

bool isLevel(const MasterData& record, const std::string& level) { return paramText(record, SurveyClassMasterOperator::SVY_LEVEL) == level; }

// The last component of a parent path (all of it without "/").
std::string lastComponent(const std::string& path) {
    const size_t slash = path.rfind('/');
    return slash == std::string::npos ? path : path.substr(slash + 1);
}

}  // namespace

SurveyClassMasterOperator::SurveyClassMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_SURVEY_CLASS, editable) {
    setTargetName(kRecordElement);
}

SurveyClassMasterOperator::~SurveyClassMasterOperator() = default;

unsigned int SurveyClassMasterOperator::getMasterData(const std::string& path, const std::string& level,
                                                      std::vector<MasterData>& records) {
    unsigned int appended = 0;
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (isLevel(record, level) && paramText(record, SVY_PARENTPATH).find(path) != std::string::npos) {
            records.push_back(record);
            ++appended;
        }
        return true;
    });
    return appended;
}

unsigned int SurveyClassMasterOperator::getClassName(const std::string& path, const std::string& level,
                                                     std::list<std::string>& names) {
    std::vector<MasterData> records;
    getMasterData(path, level, records);
    for (const MasterData& record : records) names.push_back(paramText(record, SVY_CLASSNAME));
    return static_cast<unsigned int>(records.size());
}

std::string SurveyClassMasterOperator::findClassName(const std::string& path, const std::string& level) {
    const unsigned int depth = garnox::textNumber(level);
    // The depth-th "/" after the first character; the search never starts over.
    size_t slash = 0;
    bool found = true;
    for (unsigned int i = 0; i < depth; ++i) {
        const size_t next = path.find('/', slash + 1);
        if (next == std::string::npos) {
            found = false;
            break;
        }
        slash = next;
    }
    std::string parent = path;
    std::string name;
    if (found) {
        parent = path.substr(0, slash);
        if (slash + 1 <= path.size()) {
            const size_t end = path.find('/', slash + 1);
            name = path.substr(slash + 1, end == std::string::npos ? std::string::npos : end - slash - 1);
        }
    }
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        return paramText(candidate, SVY_REGULATION) == name && paramText(candidate, SVY_PARENTPATH) == parent;
    });
    return paramText(record, SVY_CLASSNAME);
}

unsigned int SurveyClassMasterOperator::findClassNameByRegulation(const std::string& name,
                                                                  std::list<std::string>& names) {
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (regulationMatches(name, paramText(record, SVY_REGULATION))) names.push_back(paramText(record, SVY_CLASSNAME));
        return true;
    });
    return static_cast<unsigned int>(names.size());
}

std::string SurveyClassMasterOperator::findClassNameByRegulation(const std::string& name) {
    MasterData record = garnox::firstRecord(
        *this, [&](const MasterData& candidate) { return regulationMatches(name, paramText(candidate, SVY_REGULATION)); });
    return paramText(record, SVY_CLASSNAME);
}

std::string SurveyClassMasterOperator::getLevel_1_ClassName(const std::string& regulation) {
    return paramText(garnox::firstRecordWith(*this, SVY_REGULATION, regulation), SVY_CLASSNAME);
}

std::string SurveyClassMasterOperator::getQuestionReplace(const std::string& pattern, unsigned int position,
                                                          bool halfWidth) {
    const size_t question = pattern.find('?');
    if (question == std::string::npos || position == 0 || position > kSequenceLength) return std::string();
    std::string replaced = pattern;
    replaced.replace(question, 1, sequenceEntry(position, halfWidth));
    return replaced;
}

std::string SurveyClassMasterOperator::getQuestionReplaceEx(const std::string& pattern, unsigned int position,
                                                            unsigned int, bool halfWidth) {
    return getQuestionReplace(pattern, position, halfWidth);
}

std::string SurveyClassMasterOperator::findRegulationNameByParentPath(const std::string& path,
                                                                      const std::string& level) {
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        return paramText(candidate, SVY_PARENTPATH) == path && isLevel(candidate, level);
    });
    return paramText(record, SVY_REGULATION);
}

std::string SurveyClassMasterOperator::findFirstParentPathByRegulation(const std::string& text) {
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        return rz::mbFind(paramText(candidate, SVY_REGULATION), text) != std::string::npos;
    });
    return paramText(record, SVY_PARENTPATH);
}

std::string SurveyClassMasterOperator::getLevelName(unsigned int level) {
    std::list<std::string> names;
    getLevelList(names);
    if (level == 0 || level > names.size()) return std::string();
    auto name = names.begin();
    std::advance(name, level - 1);
    return *name;
}

unsigned int SurveyClassMasterOperator::getLevelList(std::list<std::string>& names) {
    Xcs270XmlNode example = getMasterDocument().getDocument().getElementsByTagName("example").item(0);
    Xcs270XmlNode templateRecord;
    for (Xcs270XmlNode child = example.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && child.getValue() == kRecordElement) {
            templateRecord = child;
            break;
        }
    }
    if (templateRecord.isNull()) return 0;
    std::string text;
    for (Xcs270XmlNode child = templateRecord.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE && child.getValue() == SVY_LEVEL &&
            !child.getFirstChild().isNull()) {
            text = child.getFirstChild().getValue();
            break;
        }
    }
    return m_createLevelNameList(text, names);
}

unsigned int SurveyClassMasterOperator::m_createLevelNameList(const std::string& text, std::list<std::string>& names) {
    size_t entries = 0;
    for (char c : text) entries += c == ';' ? 1 : 0;
    std::string rest = text;
    unsigned int appended = 0;
    for (size_t i = 0; i < entries; ++i) {
        const size_t semicolon = rest.find(';');
        // A name that held a ";" used one up.
        if (semicolon == std::string::npos) break;
        rest.erase(0, semicolon + 1);
        const size_t bar = rz::mbFind(rest, '|');
        if (bar == std::string::npos) {
            names.push_back(rest);
        } else {
            names.push_back(rest.substr(0, bar));
            rest.erase(0, bar + 1);
        }
        ++appended;
    }
    return appended;
}

bool SurveyClassMasterOperator::hasClassName(const std::string& name, unsigned int level) {
    return !garnox::firstRecord(*this, [&](const MasterData& record) {
                return paramNumber(record, SVY_LEVEL) == level && garnox::matches(paramText(record, SVY_CLASSNAME), name);
            }).isNull();
}

bool SurveyClassMasterOperator::hasParentPathName(const std::string& name, unsigned int level) {
    return !garnox::firstRecord(*this, [&](const MasterData& record) {
                return paramNumber(record, SVY_LEVEL) == level &&
                       garnox::matches(lastComponent(paramText(record, SVY_PARENTPATH)), name);
            }).isNull();
}

bool SurveyClassMasterOperator::hasRegulationName(const std::string& name, unsigned int level) {
    const size_t underscore = rz::mbFind(name, '_');
    if (underscore == std::string::npos || name.size() - underscore - 1 != 1) return false;
    const unsigned int position = getQuestionIndex(name.back());
    if (position == 0) return false;
    return !garnox::firstRecord(*this, [&](const MasterData& record) {
                const std::string candidate = getQuestionReplace(paramText(record, SVY_REGULATION), position, true);
                return paramNumber(record, SVY_LEVEL) == level && garnox::matches(candidate, name);
            }).isNull();
}

std::string SurveyClassMasterOperator::getShiftString(const std::string& text, bool halfWidth) {
    const size_t width = halfWidth ? 1 : 2;
    if (text.size() < width) return text;
    const std::string last = text.substr(text.size() - width);
    unsigned int position = 0;
    for (unsigned int i = 1; i <= kSequenceLength && position == 0; ++i) {
        if (garnox::matches(last, sequenceEntry(i, halfWidth))) position = i;
    }
    // The first entry stays; a character outside the sequence becomes its last entry.
    if (position == 1) return text;
    const unsigned int shifted = position == 0 ? kSequenceLength : position - 1;
    return text.substr(0, text.size() - width) + sequenceEntry(shifted, halfWidth);
}

MasterData SurveyClassMasterOperator::findExtRecord(const std::string& className, const std::string& path) {
    return garnox::firstRecord(*this, [&](const MasterData& record) {
        return paramText(record, SVY_CLASSNAME) == className && paramText(record, SVY_PARENTPATH) == path &&
               isLevel(record, SVY_LEVEL_4);
    });
}

unsigned int SurveyClassMasterOperator::appendExts(const MasterData& record, std::list<MasterItem>& exts) {
    if (record.isNull()) return 0;
    record.getParam(SVY_EXT, exts);
    if (exts.size() == 1 && garnox::matches(exts.front().toString(), "*")) return 0;
    return static_cast<unsigned int>(exts.size());
}

bool SurveyClassMasterOperator::appendExt(const std::string& className, const std::string& path,
                                          const std::string& ext, const std::string& note) {
    MasterData record = findExtRecord(className, path);
    if (record.isNull()) return false;
    record.setParam(SVY_EXT, ext, SVY_NOTE, note);
    return true;
}

bool SurveyClassMasterOperator::removeExt(const std::string& className, const std::string& path,
                                          const std::string& ext) {
    MasterData record = findExtRecord(className, path);
    return !record.isNull() && record.removeParam(SVY_EXT, ext);
}

bool SurveyClassMasterOperator::isExistExt(const std::string& className, const std::string& path) {
    std::list<MasterItem> exts;
    return getExtList(className, path, exts) > 0;
}

unsigned int SurveyClassMasterOperator::getExtList(const std::string& className, const std::string& path,
                                                   std::list<MasterItem>& exts) {
    return appendExts(findExtRecord(className, path), exts);
}

std::string SurveyClassMasterOperator::getRegulationName(const std::string& className, const std::string& path,
                                                         const std::string& level) {
    MasterData record = garnox::firstRecord(*this, [&](const MasterData& candidate) {
        return paramText(candidate, SVY_CLASSNAME) == className && paramText(candidate, SVY_PARENTPATH) == path &&
               isLevel(candidate, level);
    });
    return paramText(record, SVY_REGULATION);
}

std::list<std::string> SurveyClassMasterOperator::getFormatString(const std::string& path, const std::string& level) {
    std::list<std::string> patterns;
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (paramText(record, SVY_PARENTPATH) == path && isLevel(record, level)) {
            patterns.push_back(paramText(record, SVY_REGULATION));
        }
        return true;
    });
    return patterns;
}

std::list<std::string> SurveyClassMasterOperator::getFormatString(const std::string& subClassName,
                                                                  const std::string& path, const std::string& level) {
    std::list<std::string> patterns;
    garnox::walkRecords(*this, [&](const MasterData& record) {
        if (paramText(record, SVY_SUBCLASSNAME) == subClassName && paramText(record, SVY_PARENTPATH) == path &&
            isLevel(record, level)) {
            patterns.push_back(paramText(record, SVY_REGULATION));
        }
        return true;
    });
    return patterns;
}

MasterData SurveyClassMasterOperator::findExtRecordByRegulation(const char* field, const std::string* value,
                                                                 const std::string& regulation,
                                                                 const std::string& path) {
    return garnox::firstRecord(*this, [&](const MasterData& record) {
        return (field == nullptr || paramText(record, field) == *value) && paramText(record, SVY_PARENTPATH) == path &&
               isLevel(record, SVY_LEVEL_4) && getCompariRegulation(paramText(record, SVY_REGULATION)) == regulation;
    });
}

unsigned int SurveyClassMasterOperator::getExtListEx(const std::string& regulation, const std::string& path,
                                                     std::list<MasterItem>& exts) {
    return appendExts(findExtRecordByRegulation(nullptr, nullptr, regulation, path), exts);
}

unsigned int SurveyClassMasterOperator::getExtListEx(const std::string& className, const std::string& regulation,
                                                     const std::string& path, std::list<MasterItem>& exts) {
    return appendExts(findExtRecordByRegulation(SVY_CLASSNAME, &className, regulation, path), exts);
}

unsigned int SurveyClassMasterOperator::getExtListExTypeSubClass(const std::string& subClassName,
                                                                 const std::string& regulation,
                                                                 const std::string& path, std::list<MasterItem>& exts) {
    return appendExts(findExtRecordByRegulation(SVY_SUBCLASSNAME, &subClassName, regulation, path), exts);
}

unsigned int SurveyClassMasterOperator::getQuestionIndex(char c) {
    if (c >= 'A' && c <= 'Z') return static_cast<unsigned int>(c - 'A') + 1;
    if (c >= '1' && c <= '9') return static_cast<unsigned int>(c - '1') + 27;
    return 0;
}

std::string SurveyClassMasterOperator::getCompariRegulation(const std::string& pattern) {
    std::string compared = pattern;
    const size_t question = compared.find('?');
    if (question != std::string::npos) compared.erase(question, 1);
    const size_t hash = compared.find('#');
    if (hash != std::string::npos) compared.erase(hash);
    return compared;
}
