/*
 * Answers questions about the specs of one work class: its controls, their dates and keys, and the
 * rule and master files behind them. Construction finds the work-definition master through
 * CoreMain; setClassPath then turns a class path into a list of spec-definition files, reads them
 * into SpecData tables and keeps them as a shared, read-only list. The lookups walk that list,
 * mostly through findSpec, so they find nothing until setClassPath has succeeded once. Two
 * process-wide caches, guarded by one mutex and checked against file stamps, let operators reuse
 * tables already read.
 */
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/SpecdefMasterOperator.h>
#include <garnox/WorkdefMasterOperator.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include "MasterRecords.h"

#include <map>
#include <mutex>
#include <utility>

// 0 until the first operator opens the work-definition master, 1 from then on;
// setWorkdefMasterOperator changes it under its lock.
int SpecOperator::m_bSpecSetting = 0;

namespace {

// A control answers to its main name or to the second half of a sub-name pair; the first half is a
// rule id and is not compared.
bool controlMatches(const ControlData& control, const char* name) {
    if (garnox::matches(control.m_controlName, name)) return true;
    for (const auto& sub : control.m_subNames) {
        if (garnox::matches(sub.second, name)) return true;
    }
    return false;
}

// The first key of the control whose date matches.
const KeyData* keyOfDate(const ControlData& control, const char* date) {
    for (const KeyData& key : control.m_keys) {
        if (garnox::matches(key.m_dateKey.m_date, date)) return &key;
    }
    return nullptr;
}

const KeyData* keyOfKey(const ControlData& control, const char* key) {
    for (const KeyData& k : control.m_keys) {
        if (garnox::matches(k.m_dateKey.m_key, key)) return &k;
    }
    return nullptr;
}

// The files of a key, found byte for byte; null when the key has none.
const FilesData* filesOf(const ControlData& control, const std::string& key) {
    const auto it = control.m_files.find(key);
    return it == control.m_files.end() ? nullptr : &it->second;
}

}  // namespace

SpecOperator::SpecOperator() { initialze(); }

SpecOperator::~SpecOperator() { release(); }

// Throws when CoreMain or the common master manager is missing, so a constructed operator has seen
// both. A missing work-definition master is tolerated, which is why the class queries test
// m_workdefOperator.
void SpecOperator::initialze() {
    CoreMain* core = CoreMain::getInstance();
    if (!core) throw BrumeException();
    const unsigned int product = core->getActiveProductID();
    // The cast gives null for a missing manager and for one of another type, so the single test
    // below covers both.
    auto* manager = dynamic_cast<CommonMasterManager*>(core->getManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER}));
    if (!manager) throw BrumeException();
    IMaster* workdef = manager->getMaster(MASTER_TYPE{product, MASTER_WORKDEF});
    // Without a work-definition master the catalogue stays empty and every class query fails.
    if (!workdef) return;
    setMasterFolderPath(rz::join(CoreMain::getMasterPath(product), "SPEC"));
    setWorkdefMasterOperator(workdef);
}

void SpecOperator::setWorkdefMasterOperator(IMaster* master) {
    // The first operator of the process filters the shared master by the settings as it opens it;
    // operators made meanwhile on other threads wait for that before they read the master.
    static std::mutex opening;
    std::lock_guard<std::mutex> lock(opening);
    bool editable = false;
    // The first operator in the process finds 0, sets 1 and opens with editable true; the second
    // finds 1 and opens with editable false.
    if (m_bSpecSetting == 0) {
        m_bSpecSetting = 1;
        editable = true;
    }
    m_workdefOperator = std::make_unique<WorkdefMasterOperator>(master, editable);
    m_workdefOperator->initData();
}

void SpecOperator::release() { m_workdefOperator.reset(); }

const std::string& SpecOperator::getMasterFolderPath() const { return m_masterFolderPath; }

void SpecOperator::setMasterFolderPath(const std::string& path) { m_masterFolderPath = path; }

namespace {

// The tables last read from each spec-definition file, by spec id and path, with the file's stamp:
// a reading asks for its class's tables several times per management file.
struct ReadTables {
    std::string stamp;
    SpecData tables;
};
// Guards both g_read and g_classes.
std::mutex g_readMutex;
std::map<std::pair<unsigned int, std::string>, ReadTables> g_read;

}  // namespace

// Fills spec from the cache when the file's stamp is unchanged, otherwise from the file. The
// caller must have set m_specId and m_path: they form the cache key, and a cached copy replaces
// the whole object.
void SpecOperator::readSpec(SpecData& spec) {
    // Taken before the file is read. If the stamp changes during the reading, the tables are
    // stored under the older one, so the next call sees a difference and reads again.
    const std::string stamp = rz::fileStamp(spec.m_path);
    if (!stamp.empty()) {
        std::lock_guard<std::mutex> lock(g_readMutex);
        const auto known = g_read.find({spec.m_specId, spec.m_path});
        if (known != g_read.end() && known->second.stamp == stamp) {
            spec = known->second.tables;
            return;
        }
    }
    // The lock is not held while parsing, so a slow file does not block other readers. Two threads
    // may read the same file at once; the later result stays in the cache.
    readSpecFile(spec);
    // Without a stamp a later call could not tell whether the tables are still current, so they
    // are not stored.
    if (stamp.empty()) return;
    std::lock_guard<std::mutex> lock(g_readMutex);
    g_read[{spec.m_specId, spec.m_path}] = ReadTables{stamp, spec};
}

namespace {

// The tables of each set of masters a class names, with the stamps of its files: the operators
// that set one class share them instead of copying every master's tables again.
struct ReadClass {
    std::vector<std::string> stamps;
    // An operator holding this pointer keeps its tables alive even after the entry is replaced by
    // a newer reading.
    std::shared_ptr<const std::vector<SpecData>> tables;
};
// The key is an ordered list, so the same masters named in another order make a separate entry.
std::map<std::vector<std::pair<unsigned int, std::string>>, ReadClass> g_classes;

// Static lifetime lets getSpecDataList return a reference even before a class is set.
const std::vector<SpecData>& noTables() {
    static const std::vector<SpecData> none;
    return none;
}

}  // namespace

// Turns specs that carry only an id and a path into full tables. The whole set is reused only when
// every stamp equals the stored one. With files A and B, a change in B alone makes the set stale,
// yet readSpec can still take A from g_read.
std::shared_ptr<const std::vector<SpecData>> SpecOperator::readTables(std::vector<SpecData> tables) {
    std::vector<std::pair<unsigned int, std::string>> key;
    std::vector<std::string> stamps;
    bool stamped = true;
    for (const SpecData& spec : tables) {
        key.emplace_back(spec.m_specId, spec.m_path);
        stamps.push_back(rz::fileStamp(spec.m_path));
        if (stamps.back().empty()) stamped = false;
    }
    if (stamped) {
        std::lock_guard<std::mutex> lock(g_readMutex);
        const auto known = g_classes.find(key);
        if (known != g_classes.end() && known->second.stamps == stamps) return known->second.tables;
    }
    // Runs without the lock: readSpec takes the same mutex, which is not recursive, and would
    // deadlock.
    for (SpecData& spec : tables) readSpec(spec);
    // Leaves tables moved from; the cache entry below relies on key and stamps, which were built
    // before this.
    auto read = std::make_shared<const std::vector<SpecData>>(std::move(tables));
    // a file that could not be stamped is read again each time, as readSpec does
    if (stamped) {
        std::lock_guard<std::mutex> lock(g_readMutex);
        g_classes[key] = ReadClass{stamps, read};
    }
    return read;
}

// Copies everything the lookups need out of the file, because the master and its operator exist
// only for this call. A file that does not load adds nothing to spec.
void SpecOperator::readSpecFile(SpecData& spec) {
    IMaster master(MASTER_TYPE{0, MASTER_SPECDEF});
    if (!master.load(spec.m_path, true)) return;
    SpecdefMasterOperator op(&master, false);
    op.initData();
    op.getMinistryName(spec.m_ministry);
    op.getSpecCommonMasterFiles(spec.m_commonMasterFiles);

    SpecdefMasterOperator::CONTROL_LIST controls;
    op.getControlListEx(controls);
    // One ControlData per distinct control name. Each of its keys gets a KeyData in m_keys and,
    // under the same key text, a FilesData in m_files, so a lookup can go from a date to a key and
    // from there to the files.
    for (const auto& entry : controls) {
        ControlData control;
        control.m_controlName = entry.first;
        control.m_subNames = entry.second;
        control.m_specId = spec.m_specId;
        const char* name = control.m_controlName.c_str();
        std::vector<DateKey> dates;
        op.getDateList(name, dates);
        for (const DateKey& date : dates) {
            KeyData key;
            key.m_dateKey = date;
            op.getSpecName(date.m_key.c_str(), key.m_specName);
            op.getMainControlName(date.m_key.c_str(), key.m_mainControlName);
            control.m_keys.push_back(key);

            FilesData files;
            op.getMasterFiles(date.m_key.c_str(), name, files.m_masterFiles);
            op.getRuleFiles(date.m_key.c_str(), name, files.m_ruleFiles);
            // Stored under the exact key text, which is how filesOf searches; lookups that start
            // from a date therefore pass on the stored m_key.
            control.m_files[date.m_key] = files;
        }
        spec.m_controls.push_back(control);
    }
}

// Switches the operator to another class. On failure m_classPath is emptied, which makes
// getClassPath return false as well. The test for a missing work-definition operator must stay
// first, since the other two call through it.
bool SpecOperator::setClassPath(const char* classPath) {
    std::vector<WorkdefMasterOperator::SpecMaster> masters;
    if (!m_workdefOperator || !m_workdefOperator->isExistPath(classPath) ||
        !m_workdefOperator->getSpecMaster(classPath, masters)) {
        m_classPath.clear();
        return false;
    }
    // Built aside and swapped in only when every master was read, so a failure never leaves
    // one class's tables under another class's path.
    std::vector<SpecData> tables;
    for (const WorkdefMasterOperator::SpecMaster& master : masters) {
        SpecData spec;
        spec.m_specId = master.m_specId;
        // The master's name is taken as a path below the master folder. The resulting string is
        // also part of the key in both caches.
        spec.m_path = rz::join(getMasterFolderPath(), rz::normaliseSeparators(master.m_specName));
        tables.push_back(spec);
    }
    // Replaces the former class's tables, so references from getSpecDataList and pointers from
    // findSpec obtained earlier may dangle from here on.
    m_specDataList = readTables(std::move(tables));
    m_classPath = classPath;
    return true;
}

// An empty path means no class is set; out is then left as it was.
bool SpecOperator::getClassPath(std::string& out) {
    if (m_classPath.empty()) return false;
    out = m_classPath;
    return true;
}

bool SpecOperator::getClassList(const char* classPath, std::vector<std::string>& out) {
    return m_workdefOperator && m_workdefOperator->getClassPath(classPath, out);
}

// Collects the paths of all leaf classes, starting from the empty root path. The count is the size
// of out, so entries the caller already had in it are included.
unsigned int SpecOperator::getExistClassList(std::vector<std::string>& out) {
    if (!m_workdefOperator) return 0;
    getExistClassList(std::string(), out);
    return static_cast<unsigned int>(out.size());
}

// Walks depth first. A path for which the operator reports no children is a leaf and is added to
// out. From the root, child A with child B gives /A and then /A/B, and only /A/B is added if B is
// a leaf. m_workdefOperator must not be null; the overload without a path checks that.
void SpecOperator::getExistClassList(const std::string& path, std::vector<std::string>& out) {
    std::vector<std::string> children;
    if (!m_workdefOperator->getClassPath(path.c_str(), children)) {
        out.push_back(path);
        return;
    }
    for (const std::string& child : children) {
        // An empty class name adds no level: following it would walk the same path forever.
        if (child.find_first_not_of('/') == std::string::npos) continue;
        getExistClassList(path + "/" + child, out);
    }
}

const std::vector<SpecData>& SpecOperator::getSpecDataList() const {
    return m_specDataList ? *m_specDataList : noTables();
}

// Takes the first control in table order that answers to name, so an earlier master wins when two
// define the same one. The pointers lead into the shared tables and must not be kept beyond the
// next setClassPath. On false neither is changed.
bool SpecOperator::findSpec(const char* name, const SpecData*& spec, const ControlData*& control) const {
    for (const SpecData& s : getSpecDataList()) {
        for (const ControlData& c : s.m_controls) {
            if (!controlMatches(c, name)) continue;
            spec = &s;
            control = &c;
            return true;
        }
    }
    return false;
}

// Lists main names only, in table order; a name defined in two specs appears twice. With no class
// set the list is empty and the result is still true.
bool SpecOperator::getSpecList(std::vector<std::string>& out) {
    out.clear();
    for (const SpecData& spec : getSpecDataList()) {
        for (const ControlData& control : spec.m_controls) out.push_back(control.m_controlName);
    }
    return true;
}

bool SpecOperator::getDateList(const char* controlName, std::vector<std::string>& out) {
    // Cleared before the lookup, so an unknown control gives an empty list along with false.
    out.clear();
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName, spec, control)) return false;
    for (const KeyData& key : control->m_keys) out.push_back(key.m_dateKey.m_date);
    return true;
}

// Shared body of getSpecName and getSpecNameByKey: kind chooses whether dateOrKey is compared with
// the dates or the keys. Another kind leaves key null and gives false.
bool SpecOperator::getSpecNameFunc(unsigned int kind, const char* controlName, const char* dateOrKey,
                                   std::string& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName, spec, control)) return false;
    const KeyData* key = nullptr;
    if (kind == BY_DATE) {
        key = keyOfDate(*control, dateOrKey);
    } else if (kind == BY_KEY) {
        key = keyOfKey(*control, dateOrKey);
    }
    if (!key) return false;
    out = key->m_specName;
    return true;
}

bool SpecOperator::getSpecName(const char* controlName, const char* date, std::string& out) {
    return getSpecNameFunc(BY_DATE, controlName, date, out);
}

bool SpecOperator::getSpecNameByKey(const char* controlName, const char* key, std::string& out) {
    return getSpecNameFunc(BY_KEY, controlName, key, out);
}

bool SpecOperator::getMinistryName(const char* controlName, std::string& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName, spec, control)) return false;
    out = spec->m_ministry;
    return true;
}

// An unknown control, an unknown key and a key without a date all give an empty string, so callers
// cannot tell them apart.
std::string SpecOperator::getAnnouncementDate(const std::string& controlName, const std::string& key) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName.c_str(), spec, control)) return std::string();
    const KeyData* found = keyOfKey(*control, key.c_str());
    return found ? found->m_dateKey.m_date : std::string();
}

// Goes from the date to its key, then lets getMasterFilesByKey collect the files. When two keys
// share a date, only the first one's files are returned.
bool SpecOperator::getMasterFiles(const char* controlName, const char* date, std::vector<MasterInfoData>& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName, spec, control)) return false;
    const KeyData* key = keyOfDate(*control, date);
    if (!key || key->m_dateKey.m_key.empty()) return false;
    return getMasterFilesByKey(controlName, key->m_dateKey.m_key.c_str(), out);
}

// Appends to out without clearing it. False means only that the control is unknown; a null key or
// a key without files still gives true and adds nothing.
bool SpecOperator::getMasterFilesByKey(const char* controlName, const char* key, std::vector<MasterInfoData>& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName, spec, control)) return false;
    const FilesData* files = key ? filesOf(*control, key) : nullptr;
    if (files) out.insert(out.end(), files->m_masterFiles.begin(), files->m_masterFiles.end());
    return true;
}

// Keeps the files of one rule plus those with rule id 0, which pass for every rule. For rule 12,
// files with rule ids 0, 12 and 15 yield the first two. The result tells whether out holds
// anything at the end, including entries it had before the call.
bool SpecOperator::getMasterFilesByKey(const char* controlName, const char* key, const char* ruleId,
                                       std::vector<MasterInfoData>& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (findSpec(controlName, spec, control) && key) {
        const unsigned int rule = decimalNumber(ruleId ? ruleId : "");
        if (const FilesData* files = filesOf(*control, key)) {
            for (const MasterInfoData& file : files->m_masterFiles) {
                if (file.m_ruleId == rule || file.m_ruleId == 0) out.push_back(file);
            }
        }
    }
    return !out.empty();
}

// True means that the control and a date with a non-empty key were found; the key may still have
// no files, and then nothing is appended.
bool SpecOperator::getRuleFiles(const char* controlName, const char* date, std::vector<std::string>& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (!findSpec(controlName, spec, control)) return false;
    const KeyData* key = keyOfDate(*control, date);
    if (!key || key->m_dateKey.m_key.empty()) return false;
    if (const FilesData* files = filesOf(*control, key->m_dateKey.m_key)) {
        for (const IdData& rule : files->m_ruleFiles) out.push_back(rule.m_file);
    }
    return true;
}

// Applies the same filter to rule files: one passes when its id equals the rule or is 0. The
// result again reflects all of out, not just what was added.
bool SpecOperator::getRuleFiles(const char* controlName, const char* date, const char* ruleId,
                                std::vector<std::string>& out) {
    const SpecData* spec = nullptr;
    const ControlData* control = nullptr;
    if (findSpec(controlName, spec, control)) {
        const KeyData* key = keyOfDate(*control, date);
        const FilesData* files = key && !key->m_dateKey.m_key.empty() ? filesOf(*control, key->m_dateKey.m_key) : nullptr;
        if (files) {
            const unsigned int rule = decimalNumber(ruleId ? ruleId : "");
            for (const IdData& file : files->m_ruleFiles) {
                if (file.m_id == rule || file.m_id == 0) out.push_back(file.m_file);
            }
        }
    }
    return !out.empty();
}

// Collects the files by date or key, then takes the first that fits. A ruleId of 0 accepts any
// rule, while another value needs an exact match, without falling back to files of rule 0. Given
// id 3 under rule 0 and then under rule 7, ruleId 7 picks the second and ruleId 0 the first.
bool SpecOperator::getMasterFilesFunc(unsigned int kind, const char* controlName, const char* dateOrKey,
                                      unsigned int id, unsigned int ruleId, std::string& out) {
    std::vector<MasterInfoData> files;
    bool collected = false;
    if (kind == BY_DATE) {
        collected = getMasterFiles(controlName, dateOrKey, files);
    } else if (kind == BY_KEY) {
        collected = getMasterFilesByKey(controlName, dateOrKey, files);
    }
    if (!collected) return false;
    for (const MasterInfoData& file : files) {
        if (file.m_id == id && (ruleId == 0 || file.m_ruleId == ruleId)) {
            out = file.m_file;
            return true;
        }
    }
    return false;
}

bool SpecOperator::getMasterFiles(const char* controlName, const char* date, unsigned int id, unsigned int ruleId,
                                  std::string& out) {
    return getMasterFilesFunc(BY_DATE, controlName, date, id, ruleId, out);
}

bool SpecOperator::getMasterFilesByKey(const char* controlName, const char* key, unsigned int id,
                                       unsigned int ruleId, std::string& out) {
    return getMasterFilesFunc(BY_KEY, controlName, key, id, ruleId, out);
}

bool SpecOperator::getMainControlName(unsigned int specId, std::string& out) {
    for (const SpecData& spec : getSpecDataList()) {
        if (spec.m_specId != specId) continue;
        IMaster master(MASTER_TYPE{0, MASTER_SPECDEF});
        // A file that cannot be loaded now is passed over, and the search goes on to another spec
        // with the same id.
        if (!master.load(spec.m_path, true)) continue;
        SpecdefMasterOperator op(&master, false);
        op.initData();
        for (const ControlData& control : spec.m_controls) {
            // Without a key there is nothing to ask by, and front() on an empty list would be
            // undefined.
            if (control.m_keys.empty()) continue;
            op.getMainControlName(control.m_keys.front().m_dateKey.m_key.c_str(), out);
            return true;
        }
    }
    return true;
}

// Compares main names only, unlike findSpec, which also accepts sub-names. 0 stands for not found.
unsigned int SpecOperator::getSpecID(const std::string& controlName) {
    for (const SpecData& spec : getSpecDataList()) {
        for (const ControlData& control : spec.m_controls) {
            if (rz::mbEqualsNoCase(control.m_controlName, controlName)) return control.m_specId;
        }
    }
    return 0;
}

bool SpecOperator::getSpecCommonMasterFile(unsigned int specId, unsigned int fileId, std::string& out) {
    for (const SpecData& spec : getSpecDataList()) {
        if (spec.m_specId != specId) continue;
        for (const MasterInfoData& file : spec.m_commonMasterFiles) {
            if (file.m_id != fileId) continue;
            out = file.m_file;
            return true;
        }
        // Only the first spec with this id is searched; a later one sharing the id is not
        // consulted.
        return false;
    }
    return false;
}
