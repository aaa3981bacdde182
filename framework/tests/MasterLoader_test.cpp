#include <brume/IMaster.h>
#include <garnox/MasterLoader.h>
#include <testkit/testkit.h>

#include <filesystem>
#include <string>

namespace {

const char* const kMaster = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<root><example><item><名前/></item></example><item><名前>一</名前></item></root>
)";

}  // namespace

TEST(MasterLoader, LoadsEachPathTextOnce) {
    const std::string folder = rz::test::makeTempDir("loader");
    const std::string path = folder + "/MASTER.XML";
    rz::test::writeFile(path, kMaster);

    MasterLoader loader;
    IMaster* first = loader.getIMaster(7, path.c_str());
    ASSERT_NE(first, nullptr);
    EXPECT_EQ(first->getType().productID, 0u);
    EXPECT_EQ(first->getType().masterID, 7u);
    EXPECT_EQ(first->getPath(), path);
    EXPECT_EQ(loader.getIMaster(9, path.c_str()), first) << "the master of the first request";

    // Another text for the same file is another master.
    IMaster* other = loader.getIMaster(7, (folder + "/master.xml").c_str());
    ASSERT_NE(other, nullptr);
    EXPECT_NE(other, first);
    EXPECT_EQ(loader.getIMaster(7, nullptr), nullptr);

    // A copy hands out the same masters.
    MasterLoader copy(loader);
    EXPECT_EQ(copy.getIMaster(1, path.c_str()), first);
}

TEST(MasterLoader, AFailedLoadIsTriedAgain) {
    const std::string path = rz::test::makeTempDir("loader") + "/LATER.XML";
    MasterLoader loader;
    EXPECT_EQ(loader.getIMaster(3, path.c_str()), nullptr);
    rz::test::writeFile(path, "<root><unclosed>");
    EXPECT_EQ(loader.getIMaster(3, path.c_str()), nullptr);
    rz::test::writeFile(path, kMaster);
    EXPECT_NE(loader.getIMaster(3, path.c_str()), nullptr);
}

TEST(MasterLoader, SaveAllSavesEveryMasterAndReportsAFailure) {
    MasterLoader empty;
    EXPECT_TRUE(empty.saveAll());

    const std::string kept = rz::test::makeTempDir("kept") + "/A.XML";
    const std::string gone = rz::test::makeTempDir("gone") + "/B.XML";
    rz::test::writeFile(kept, kMaster);
    rz::test::writeFile(gone, kMaster);
    MasterLoader loader;
    ASSERT_NE(loader.getIMaster(1, kept.c_str()), nullptr);
    ASSERT_NE(loader.getIMaster(1, gone.c_str()), nullptr);
    EXPECT_TRUE(loader.saveAll());

    rz::test::writeFile(kept, "changed on disk");
    std::filesystem::remove_all(std::filesystem::path(gone).parent_path());
    EXPECT_FALSE(loader.saveAll()) << "the folder of B.XML is gone";
    EXPECT_NE(rz::test::readFile(kept).find("<名前>一</名前>"), std::string::npos) << "A.XML was saved all the same";
}
