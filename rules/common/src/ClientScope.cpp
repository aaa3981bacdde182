#include <rulepack/ClientScope.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CommonMasterOperator.h>
#include <moldo/CheckMessage.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <map>
#include <mutex>
#include <tuple>
#include <vector>

namespace rz::pack {

namespace {
const unsigned int kPairMaster = 401;
const char* const kPairFile = "conf/Vesk_PAIR.XML";
const char* const kNoneTarget = "NoneTarget";

// What a version of a pair master file answered, by control name: the reading asks for every
// object of a management file, and the file rarely changes while it reads.
struct Answers {
    std::mutex lock;
    std::string path;
    std::tuple<DWORD, DWORD, DWORD, DWORD> version{};
    std::map<std::string, bool> byControl;
};

Answers& answers() {
    static Answers* instance = new Answers;
    return *instance;
}

// The last management file's answer, for the reading run of its generation.
struct LastFile {
    std::mutex lock;
    const void* file = nullptr;
    unsigned int generation = 0;
    unsigned int product = 0;
    std::string control;
    bool answer = false;
};

LastFile& lastFile() {
    static LastFile* instance = new LastFile;
    return *instance;
}

bool readNoneTarget(unsigned int product, const std::string& path, const std::string& controlName) {
    try {
        IMaster master(MASTER_TYPE{product, kPairMaster});
        if (!master.load(path, true)) return false;
        CommonMasterOperator pairs(&master, false);
        if (!pairs.initData()) return false;
        std::vector<MasterData> listed;
        return pairs.getData(listed, kNoneTarget, controlName) > 0;
    } catch (const std::exception&) {
        return false;
    }
}
}  // namespace

bool isNoneTarget(const std::string& controlName) {
    const unsigned int product = brume::activeProductID();
    const std::string path = rz::join(CoreMain::getMasterPath(product), kPairFile);
    WIN32_FILE_ATTRIBUTE_DATA file{};
    if (!GetFileAttributesExA(path.c_str(), GetFileExInfoStandard, &file)) return false;
    const auto version = std::make_tuple(file.nFileSizeHigh, file.nFileSizeLow, file.ftLastWriteTime.dwHighDateTime,
                                         file.ftLastWriteTime.dwLowDateTime);
    {
        std::lock_guard<std::mutex> guard(answers().lock);
        if (answers().path != path || answers().version != version) {
            answers().path = path;
            answers().version = version;
            answers().byControl.clear();
        }
        const auto known = answers().byControl.find(controlName);
        if (known != answers().byControl.end()) return known->second;
    }
    // read without the lock; a version that changed meanwhile is not kept
    const bool listed = readNoneTarget(product, path, controlName);
    std::lock_guard<std::mutex> guard(answers().lock);
    if (answers().path == path && answers().version == version) answers().byControl[controlName] = listed;
    return listed;
}

bool isNoneTarget(const std::string& controlName, const void* managementFile) {
    if (managementFile == nullptr) return isNoneTarget(controlName);
    const unsigned int generation = CheckMessage::cacheGeneration();
    const unsigned int product = brume::activeProductID();
    {
        std::lock_guard<std::mutex> guard(lastFile().lock);
        LastFile& last = lastFile();
        if (last.file == managementFile && last.generation == generation && last.product == product &&
            last.control == controlName) {
            return last.answer;
        }
    }
    const bool answer = isNoneTarget(controlName);
    std::lock_guard<std::mutex> guard(lastFile().lock);
    LastFile& last = lastFile();
    last.file = managementFile;
    last.generation = generation;
    last.product = product;
    last.control = controlName;
    last.answer = answer;
    return answer;
}

}  // namespace rz::pack
