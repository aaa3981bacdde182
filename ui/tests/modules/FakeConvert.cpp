// The conversion manager of the shell's end tests, listed in the product's ROROZ.XML in place of
// the engine's: it converts nothing and counts as converting while the file that
// TARROW_TEST_CONVERTING names exists, so a test ends "the conversion" by deleting that file.
#include <moldo/FileConvertManager.h>

#include <garnox/RorozNumbers.h>

#include <win32/fileapi.h>
#include <win32/module.h>
#include <win32/text.h>

#include <cstdlib>

namespace {

class FakeConvert : public FileConvertManager {
public:
    using FileConvertManager::FileConvertManager;
    bool isActive() override {
        const char* flag = std::getenv("TARROW_TEST_CONVERTING");
        return flag != nullptr && rz::fileExists(rz::fromUtf8(flag));
    }
    // a stop cannot end it: only the test does
    bool wait_for_end() override { return !isActive(); }
};

}  // namespace

extern "C" RZ_EXPORT RorozManager* createManager(MANAGER_TYPE type) {
    return type.managerID == MANAGER_FILE_CONVERT ? new FakeConvert(type) : nullptr;
}
