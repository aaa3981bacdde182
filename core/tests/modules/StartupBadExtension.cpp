// Test library whose extension load fails; it also makes manager 60, to show that a library is
// not unloaded while a manager of its code is registered.
#include "StartupProbeLog.h"

#include <brume/IExtension.h>
#include <brume/RorozManager.h>

#include <string>

namespace {
class FailingExtension : public IExtension {
public:
    const std::string& getName() override { return name; }
    const std::string& getComment() override { return name; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return nullptr; }
    bool load(unsigned int) override {
        startupRecord("bad load");
        return false;
    }
    std::string name = "StartupBadExtension";
} extension;

class Manager : public RorozManager {
public:
    explicit Manager(MANAGER_TYPE type) : RorozManager(type) {}
    ~Manager() override { startupRecord("delete 60"); }
};

struct UnloadTrace {
    ~UnloadTrace() { startupRecord("unload bad"); }
} unloadTrace;
}  // namespace

extern "C" IExtension* getExtension() { return &extension; }

extern "C" RorozManager* createManager(MANAGER_TYPE type) {
    return type.managerID == 60 ? new Manager(type) : nullptr;
}
