// Test library with getExtension, whose load succeeds, and createResouce. STARTUP_RESOURCE set
// to "false" or "throw" makes createResouce fail that way.
#include "StartupProbeLog.h"

#include <brume/IExtension.h>

#include <cstdlib>
#include <string>

namespace {
class Extension : public IExtension {
public:
    const std::string& getName() override { return name; }
    const std::string& getComment() override { return name; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return nullptr; }
    bool load(unsigned int productID) override {
        startupRecord(("load " + std::to_string(productID)).c_str());
        return true;
    }
    std::string name = "StartupExtension";
} extension;
}  // namespace

extern "C" IExtension* getExtension() { return &extension; }

extern "C" bool createResouce(unsigned int productID) {
    const char* mode = std::getenv("STARTUP_RESOURCE");
    const std::string how = mode ? mode : "";
    if (how == "throw") throw 1;
    if (how == "false") return false;
    startupRecord(("resource " + std::to_string(productID)).c_str());
    return true;
}
