// Small CP932 master files for the product master operators' tests: the XML text is written as
// it stands (literals are CP932 at run time) and loaded as a master of the given number.
#pragma once

#include <brume/IMaster.h>

#include <testkit/testkit.h>

#include <cstdint>
#include <list>
#include <memory>
#include <string>
#include <vector>

namespace garnox_test {

inline std::unique_ptr<IMaster> loadMaster(uint32_t masterNo, const std::string& xml, uint32_t product = 4003) {
    const std::string path = rz::test::makeTempDir("master") + "/MASTER.XML";
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n" + xml);
    auto master = std::make_unique<IMaster>(MASTER_TYPE{product, masterNo});
    EXPECT_TRUE(master->load(path, true)) << path;
    return master;
}

// The texts of a list of values, for comparing with an expected vector.
template <class Items>
std::vector<std::string> texts(const Items& items) {
    std::vector<std::string> out;
    for (const auto& item : items) out.push_back(std::string(item));
    return out;
}

}  // namespace garnox_test
