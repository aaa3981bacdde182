#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>

#include <brume/ManagerAccess.h>
#include "MasterRecords.h"

#include <algorithm>
#include <list>
#include <map>
#include <mutex>

const char* const LoadMapMasterOperator::LOADMAP_FILENAME = "管理ファイル名";
const char* const LoadMapMasterOperator::LOADMAP_DTDFILENAME = "DTDファイル名";
const char* const LoadMapMasterOperator::LOADMAP_DTDVER = "DTDバージョン";
const char* const LoadMapMasterOperator::LOADMAP_FOLDERNAME = "フォルダ名";
const char* const LoadMapMasterOperator::LOADMAP_CLASS = "SPEC_CLASS";
const char* const LoadMapMasterOperator::LOADMAP_KEY = "SPEC_KEY";
const char* const LoadMapMasterOperator::LOADMAP_CTRLNAME = "CONTROL_NAME";
const char* const LoadMapMasterOperator::LOADMAP_RULEID = "RULE_ID";
const char* const LoadMapMasterOperator::LOADMAP_SPECBASENAME = "適用要領基準";
const char* const LoadMapMasterOperator::LOADMAP_XSLFILENAME = "XSLファイル名";
const char* const LoadMapMasterOperator::LOADMAP_RELATIONID = "RELATION_ID";
const char* const LoadMapMasterOperator::LOADMAP_RELATIONSPEC = "RELATION_SPEC";

namespace {

using garnox::matches;
using garnox::paramText;

// Entries of this class stand outside every standard and pass the item-check filter.
const char* const kOutsideStandards = "基準外/基準外/基準外";
const char* const kItemCheckFile = "/CONF/ITEMCHECK.XML";
const char* const kItemCheckUnreadable = "項目チェックマスタ%sを読み込めないため、項目チェックを行いません。";

// The last folder of a folder text; masters written on Windows separate with "\".
std::string lastFolder(const std::string& folder) {
    const size_t backslash = rz::mbReverseFind(folder, '\\');
    const size_t slash = rz::mbReverseFind(folder, '/');
    size_t cut = std::string::npos;
    if (backslash != std::string::npos) cut = backslash;
    if (slash != std::string::npos && (cut == std::string::npos || slash > cut)) cut = slash;
    return cut == std::string::npos ? folder : folder.substr(cut + 1);
}

// A base name's date (year and month) and revision: "name200805-02" gives 200805 and 02,
// "name200805" gives 200805 and nothing. The text holds at least 9 bytes.
void splitBaseName(const std::string& text, std::string& date, std::string& revision) {
    if (text.find('-') != std::string::npos) {
        date = text.substr(text.size() - 9, 6);
        revision = text.substr(text.size() - 2);
    } else {
        date = text.substr(text.size() - 6);
        revision.clear();
    }
}

}  // namespace

// An item-check master as read from its file, with the file's stamp then. The file is parsed
// once while it stays unchanged: every load-map query consults it. Queries lock it, as a search
// of its document keeps lists in the document. Declared in this order so that the operator is
// freed before its master.
namespace garnox {
struct ItemCheckMaster {
    std::string stamp;
    std::unique_ptr<IMaster> master;
    std::unique_ptr<CommonMasterOperator> records;
    std::mutex query;
};
}  // namespace garnox

namespace {

// The item-check masters read, by file. Never freed: a master's document must not outlive the
// XML library, which ends before the process's static objects do.
std::mutex g_itemChecksMutex;

std::map<std::string, std::shared_ptr<garnox::ItemCheckMaster>>& itemChecks() {
    static auto* read = new std::map<std::string, std::shared_ptr<garnox::ItemCheckMaster>>();
    return *read;
}

}  // namespace

LoadMapMasterOperator::LoadMapMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_LOADMAP, editable) {
    setTargetName("loadmapitem");
}

LoadMapMasterOperator::~LoadMapMasterOperator() = default;

SPEC_INFO LoadMapMasterOperator::makeEntry(MasterData& record, const std::string& baseName) {
    SPEC_INFO entry;
    entry.fileName = paramText(record, LOADMAP_FILENAME);
    entry.dtdFileName = paramText(record, LOADMAP_DTDFILENAME);
    entry.dtdVersion = paramText(record, LOADMAP_DTDVER);
    entry.folderName = paramText(record, LOADMAP_FOLDERNAME);
    entry.specClass = paramText(record, LOADMAP_CLASS);
    entry.specKey = paramText(record, LOADMAP_KEY);
    entry.controlName = paramText(record, LOADMAP_CTRLNAME);
    entry.ruleID = paramText(record, LOADMAP_RULEID);
    entry.baseName = baseName.empty() ? getLatestSpacName(record) : baseName;
    entry.baseNameList = garnox::paramValues(record, LOADMAP_SPECBASENAME);
    return entry;
}

unsigned int LoadMapMasterOperator::getSpecInfo(std::vector<SPEC_INFO>& out, std::string fileName,
                                                std::string dtdVersion, std::string folderName) {
    const unsigned int count = getCount();
    if (fileName.empty()) return static_cast<unsigned int>(out.size());
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        if (!matches(paramText(record, LOADMAP_FILENAME), fileName)) continue;
        if (!dtdVersion.empty()) {
            if (!matches(paramText(record, LOADMAP_DTDVER), dtdVersion)) continue;
            if (!folderName.empty() && !matches(lastFolder(paramText(record, LOADMAP_FOLDERNAME)), folderName)) continue;
        }
        out.push_back(makeEntry(record, std::string()));
    }
    return static_cast<unsigned int>(out.size());
}

bool LoadMapMasterOperator::acceptsFilter(const MasterData& record, const SPEC_INFO& filter, std::string& baseName) {
    const std::pair<const char*, const std::string*> fields[] = {
        {LOADMAP_FILENAME, &filter.fileName}, {LOADMAP_DTDFILENAME, &filter.dtdFileName},
        {LOADMAP_DTDVER, &filter.dtdVersion}, {LOADMAP_FOLDERNAME, &filter.folderName},
        {LOADMAP_CLASS, &filter.specClass},   {LOADMAP_KEY, &filter.specKey},
        {LOADMAP_CTRLNAME, &filter.controlName}, {LOADMAP_RULEID, &filter.ruleID},
    };
    for (const auto& field : fields) {
        if (!field.second->empty() && !matches(paramText(record, field.first), *field.second)) return false;
    }
    baseName.clear();
    if (filter.baseName.empty()) return true;
    const std::list<MasterItem> names = garnox::paramValues(record, LOADMAP_SPECBASENAME);
    if (std::none_of(names.begin(), names.end(),
                     [&](const MasterItem& name) { return matches(name.toString(), filter.baseName); })) {
        return false;
    }
    baseName = filter.baseName;
    return true;
}

unsigned int LoadMapMasterOperator::getSpecInfo(std::vector<SPEC_INFO>& out, SPEC_INFO& filter) {
    garnox::walkRecords(*this, [&](MasterData record) {
        std::string baseName;
        if (acceptsFilter(record, filter, baseName)) out.push_back(makeEntry(record, baseName));
        return true;
    });
    return static_cast<unsigned int>(out.size());
}

namespace garnox {
// What one query of the load map learnt of a class: its guideline catalogue, and the conditions
// the item-check master lists for it (none when the master could not be searched: the class is
// then not withheld). Each entry of the class asks the same.
struct ItemCheckClass {
    bool catalogue = false;
    SpecOperator spec;
    bool searched = false;
    bool searchable = true;
    std::vector<std::string> conditions;
};
}  // namespace garnox

unsigned int LoadMapMasterOperator::getSpecInfoFilterAri(std::vector<SPEC_INFO>& out, SPEC_INFO& filter) {
    getItemCheckMst();
    std::map<std::string, garnox::ItemCheckClass> classes;
    garnox::walkRecords(*this, [&](MasterData record) {
        std::string baseName;
        if (!acceptsFilter(record, filter, baseName)) return true;
        SPEC_INFO entry = makeEntry(record, baseName);
        if (itemCheckAdmits(entry, classes)) out.push_back(entry);
        return true;
    });
    return static_cast<unsigned int>(out.size());
}

bool LoadMapMasterOperator::itemCheckAdmits(const SPEC_INFO& entry,
                                            std::map<std::string, garnox::ItemCheckClass>& classes) {
    if (!m_pItemCheck) return true;
    if (matches(entry.specClass, kOutsideStandards)) return true;

    const bool first = classes.count(entry.specClass) == 0;
    garnox::ItemCheckClass& known = classes[entry.specClass];
    // Failures to reach the guideline catalogue reach the caller.
    if (first) known.catalogue = known.spec.setClassPath(entry.specClass.c_str());
    if (!known.catalogue) return false;
    const std::string date = known.spec.getAnnouncementDate(entry.controlName, entry.specKey);
    if (!known.searched) {
        known.searched = true;
        try {
            std::lock_guard<std::mutex> lock(m_pItemCheck->query);
            std::vector<MasterData> records;
            m_pItemCheck->records->getData(records, "/" + entry.specClass, std::string());
            for (const MasterData& record : records) {
                for (const MasterItem& value : garnox::paramValues(record, CommonMasterOperator::DRT_CONDITION)) {
                    known.conditions.push_back(value.toString());
                }
            }
        } catch (...) {
            // an item-check master that cannot be searched withholds nothing
            known.searchable = false;
        }
    }
    if (!known.searchable) return true;
    const std::string condition = entry.controlName + "/" + date;
    for (const std::string& value : known.conditions) {
        if (matches(value, condition)) return true;
    }
    return entry.specKey.empty();
}

std::string LoadMapMasterOperator::getLatestSpacName(MasterData& record) {
    std::string latest;
    for (const MasterItem& item : garnox::paramValues(record, LOADMAP_SPECBASENAME)) {
        const std::string value = item.toString();
        if (latest.empty()) {
            latest = value;
            continue;
        }
        if (latest.size() < 9 || value.size() < 9) continue;
        std::string latestDate, latestRevision, date, revision;
        splitBaseName(latest, latestDate, latestRevision);
        splitBaseName(value, date, revision);
        if (latestDate < date || (latestDate == date && latestRevision < revision)) latest = value;
    }
    return latest;
}

bool LoadMapMasterOperator::IsBaseSpacName(SPEC_INFO& info, std::string name) {
    return std::any_of(info.baseNameList.begin(), info.baseNameList.end(),
                       [&](const MasterItem& item) { return matches(item.toString(), name); });
}

bool LoadMapMasterOperator::getItemCheckMst() {
    m_pItemCheck.reset();
    const uint32_t product = brume::activeProductID();
    const std::string path = CoreMain::getMasterPath(product) + kItemCheckFile;
    if (!FileInfoGetter::isExist(path)) return true;
    const std::string stamp = rz::fileStamp(path);
    if (!stamp.empty()) {
        std::lock_guard<std::mutex> lock(g_itemChecksMutex);
        const auto known = itemChecks().find(path);
        if (known != itemChecks().end() && known->second->stamp == stamp) {
            m_pItemCheck = known->second;
            return true;
        }
    }
    auto read = std::make_shared<garnox::ItemCheckMaster>();
    read->stamp = stamp;
    read->master = std::make_unique<IMaster>(MASTER_TYPE{product, MASTER_ITEMCHECK});
    // a broken master is named: without it no item check runs
    if (!read->master->load(path, true)) {
        CommonFunction::errorLogging(formatString(kItemCheckUnreadable, path.c_str()));
        return true;
    }
    // Its own private master: the lock is always free.
    auto records = std::make_unique<CommonMasterOperator>(read->master.get(), true);
    if (!records->initData()) {
        CommonFunction::errorLogging(formatString(kItemCheckUnreadable, path.c_str()));
        return true;
    }
    read->records = std::move(records);
    m_pItemCheck = read;
    // a file that could not be stamped is read again each time
    if (stamp.empty()) return true;
    std::lock_guard<std::mutex> lock(g_itemChecksMutex);
    itemChecks()[path] = std::move(read);
    return true;
}
