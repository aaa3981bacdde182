// Test library with createManager: each manager number shows one way a manager can turn out.
// 50 a master manager (master 99 is refused), 51 a plain manager, 52 none, 53 a constructor that
// throws a standard exception, 54 an initialize that throws, 55 a constructor that throws
// something else.
#include "StartupProbeLog.h"

#include <brume/MasterManager.h>

#include <stdexcept>
#include <string>

namespace {
void record(const std::string& event) { startupRecord(event.c_str()); }

class PlainManager : public RorozManager {
public:
    explicit PlainManager(MANAGER_TYPE type) : RorozManager(type) {}
    ~PlainManager() override { record("delete " + std::to_string(getType().managerID)); }
    void initialize() override {
        if (getType().managerID == 54) throw std::runtime_error("init failed");
        record("init " + std::to_string(getType().managerID));
    }
};

class RecordingMasterManager : public MasterManager {
public:
    explicit RecordingMasterManager(MANAGER_TYPE type) : MasterManager(type) {}
    ~RecordingMasterManager() override { record("delete " + std::to_string(getType().managerID)); }
    void initialize() override { record("init " + std::to_string(getType().managerID)); }
    bool setMasterType(unsigned int masterID, const std::string& path) override {
        record("master " + std::to_string(masterID) + " " + path);
        return masterID != 99;
    }
    bool unload() override { return true; }
};

struct UnloadTrace {
    ~UnloadTrace() { record("unload managers"); }
} unloadTrace;
}  // namespace

extern "C" RorozManager* createManager(MANAGER_TYPE type) {
    switch (type.managerID) {
        case 50: return new RecordingMasterManager(type);
        case 51:
        case 54: return new PlainManager(type);
        case 53: throw std::runtime_error("bad manager");
        case 55: throw 55;
        default: return nullptr;
    }
}
