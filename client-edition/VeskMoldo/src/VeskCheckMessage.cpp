#include <veskmoldo/VeskCheckErrMsgOperator.h>
#include <veskmoldo/VeskCheckMessage.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>

#include <win32/path.h>

#include <map>
#include <memory>
#include <mutex>
#include <set>
#include <tuple>
#include <vector>

const char* const VeskCheckMessage::MASTER_FILE = "conf/Vesk_ERRORMSG.XML";
const unsigned int VeskCheckMessage::MASTER_NUMBER = 402;

namespace {

struct Cache {
    std::mutex lock;
    unsigned int generation = 0;
    std::map<std::tuple<unsigned int, std::string, std::string>, CheckMessage::Text> texts;
    std::set<std::tuple<unsigned int, std::string, std::string>> warned;
};

const char* const kMissing = "発注者版の検査メッセージがマスタにないため、空のメッセージで報告します。[%s %s]";

Cache& cache() {
    static Cache* instance = new Cache;
    return *instance;
}

CheckMessage::Text read(unsigned int product, const std::string& checkName, const std::string& errorKey) {
    CheckMessage::Text result;
    result.status = CheckMessage::NO_MASTER_DATA;
    const std::string path = rz::join(CoreMain::getMasterPath(product), VeskCheckMessage::MASTER_FILE);
    try {
        IMaster master(MASTER_TYPE{product, VeskCheckMessage::MASTER_NUMBER});
        if (!master.load(path, true)) return result;
        VeskCheckErrMsgOperator messages(&master);
        if (!messages.initData()) return result;
        result.status = CheckMessage::NO_RECORD;
        std::vector<MasterData> records;
        messages.getData(records, checkName, errorKey);
        if (records.empty()) return result;
        result.status = CheckMessage::FOUND;
        result.text = records.front().getParam(CommonMasterOperator::DRT_DATA).toString();
        result.display = records.front().getParam(CommonMasterOperator::DRT_DISP).toString();
    } catch (const std::exception&) {
        result = CheckMessage::Text();
        result.status = CheckMessage::NO_MASTER_DATA;
    }
    return result;
}

}  // namespace

CheckMessage::Text VeskCheckMessage::find(const std::string& checkName, const std::string& errorKey) {
    const unsigned int product = brume::activeProductID();
    const auto key = std::make_tuple(product, checkName, errorKey);
    const unsigned int generation = CheckMessage::cacheGeneration();
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        if (cache().generation != generation) {
            cache().texts.clear();
            cache().warned.clear();
            cache().generation = generation;
        }
        const auto cached = cache().texts.find(key);
        if (cached != cache().texts.end()) return cached->second;
    }
    // Read without the lock: the master is a file of its own, read once per key.
    const CheckMessage::Text result = read(product, checkName, errorKey);
    std::lock_guard<std::mutex> guard(cache().lock);
    if (cache().generation == generation) cache().texts[key] = result;
    return result;
}

bool VeskCheckMessage::reportText(const std::string& checkName, const std::string& errorKey, std::string& text) {
    const CheckMessage::Text found = find(checkName, errorKey);
    text = found.text;
    if (!found.masterReadable()) return false;
    if (found.found()) return true;
    {
        std::lock_guard<std::mutex> guard(cache().lock);
        if (!cache().warned.insert(std::make_tuple(brume::activeProductID(), checkName, errorKey)).second) return true;
    }
    CommonFunction::generalLogging(formatString(kMissing, checkName.c_str(), errorKey.c_str()), PRIORITY_WARNING, nullptr);
    return true;
}

void VeskCheckMessage::clearCache() {
    std::lock_guard<std::mutex> guard(cache().lock);
    cache().texts.clear();
    cache().warned.clear();
}
