// Fuzz target: MASTERPATH.TXT in a master folder, which moves the product's master elsewhere,
// and the expansion of its first line.
#include <brume/CoreMain.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <string>

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    static const std::string dir = rz::fuzz::folder("master");
    const std::string content(reinterpret_cast<const char*>(data), size);
    rz::fuzz::writeFile(dir + "/MASTERPATH.TXT", content);
    CoreMain* core = CoreMain::getInstance();
    const unsigned int product = 7998;
    try {
        core->settingMasterPath(product, dir);
        CoreMain::getMasterPath(product);
        core->getChangePath(product, content);
    } catch (...) {
        // a placeholder without a folder is refused with an exception
    }
    return 0;
}
