// Managers made in a library of their own, so a test sees whether the library is still loaded
// when the core deletes them; and a string table that reuses one of the core's numbers.
#include <brume/RorozManager.h>
#include <win32/resource.h>

namespace {
typedef void (*Recorder)(unsigned int managerID);
Recorder g_recorder = nullptr;

class ProbeManager : public RorozManager {
public:
    explicit ProbeManager(MANAGER_TYPE type) : RorozManager(type) {}
    ~ProbeManager() override {
        if (g_recorder) g_recorder(getType().managerID);
    }
};
}  // namespace

RZ_STRING_TABLE({61258, "プローブ"})

extern "C" void setRecorder(Recorder recorder) { g_recorder = recorder; }

extern "C" RorozManager* createManager(MANAGER_TYPE type) { return new ProbeManager(type); }
