// The lists beside the rule's schema master that codes are looked up in, each read once for the file
// being checked; and the lines logged once per reading.
#include <lithona/BoringDataFileChecker.h>

#include <moldo/ListFile.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <mutex>
#include <set>

namespace mlit_doboku_sekkei_BORING_H15_07 {

namespace {

const char* const kListMissing = "ボーリング交換用データファイルのチェックに使う一覧[%s]を読めないため、その一覧によるチェックを行いません。";

struct Logged {
    std::mutex lock;
    std::set<std::pair<std::string, std::string>> keys;  // reading (its work folder), key
};

Logged& logged() {
    static Logged* instance = new Logged;
    return *instance;
}

}  // namespace

void logOncePerReading(const std::string& key, const std::string& text) {
    std::string reading;
    try {
        WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        if (workArea.isProperties()) reading = workArea.getProperties().getProperty("WorkPath").toString();
    } catch (...) {
        // without a work area every line is its reading's first
    }
    {
        std::lock_guard<std::mutex> guard(logged().lock);
        if (!logged().keys.emplace(reading, key).second) return;
    }
    CommonFunction::errorLogging(text);
}

void BoringDataFileChecker::logOnce(const std::string& key, const std::string& text) const { logOncePerReading(key, text); }

std::string BoringDataFileChecker::besideSchemaMaster(const std::string& fileName) const {
    auto* rule = dynamic_cast<AbstractIRule*>(m_pRule);
    IMaster* schema = rule == nullptr ? nullptr : rule->getMaster(101);
    if (schema == nullptr || fileName.empty()) return std::string();
    return rz::join(FileInfoGetter::getParentPath(schema->getPath()), fileName);
}

const ListFile* BoringDataFileChecker::listBeside(const std::string& fileName) const {
    const auto known = m_lists.find(fileName);
    if (known != m_lists.end()) return known->second.get();
    const std::string path = besideSchemaMaster(fileName);
    std::shared_ptr<const ListFile> list = path.empty() ? nullptr : ListFile::openReadable(path);
    if (!list) logOnce(path.empty() ? fileName : path, formatString(kListMissing, fileName.c_str()));
    m_lists.emplace(fileName, list);
    return list.get();
}

bool BoringDataFileChecker::inList(const std::string& value, const std::string& fileName) const {
    if (value.empty() || fileName.empty()) return true;
    const ListFile* list = listBeside(fileName);
    return list == nullptr || list->lineContains(value);
}

bool BoringDataFileChecker::inListField(const std::string& value, const std::string& fileName) const {
    if (value.empty() || fileName.empty()) return true;
    const ListFile* list = listBeside(fileName);
    return list == nullptr || list->hasField(value);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
