// Test add-in: getAddIn hands out an add-in whose start succeeds.
#include "StartupProbeLog.h"

#include <brume/IAddIn.h>

namespace {
class AddIn : public IAddIn {
public:
    bool initAddIn(unsigned int) override {
        startupRecord("addin init");
        return true;
    }
    bool startAddIn() override {
        startupRecord("addin start");
        return true;
    }
} addIn;
}  // namespace

extern "C" IAddIn* getAddIn() { return &addIn; }
