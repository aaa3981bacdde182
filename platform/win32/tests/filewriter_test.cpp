#include <testkit/testkit.h>
#include <win32/filewriter.h>
#include <win32/text.h>

#include <unistd.h>

namespace {

TEST(FileWriter, WritesNewFilesAndEmptiesExistingOnes) {
    std::string folder = rz::test::makeTempDir("writer");
    std::string path = folder + "/表.bin";
    rz::FileWriter out;
    ASSERT_TRUE(out.create(path));
    EXPECT_TRUE(out.write("abc", 3));
    EXPECT_TRUE(out.write("de", 2));
    EXPECT_TRUE(out.close());
    EXPECT_EQ(rz::test::readFile(path), "abcde");

    ASSERT_TRUE(out.create(path));
    EXPECT_TRUE(out.write("x", 1));
    EXPECT_TRUE(out.close());
    EXPECT_EQ(rz::test::readFile(path), "x");
    EXPECT_FALSE(out.write("y", 1));
}

TEST(FileWriter, NeverWritesThroughASymbolicLink) {
    std::string folder = rz::test::makeTempDir("writer");
    std::string target = folder + "/target.txt";
    rz::test::writeFile(target, "keep");
    ASSERT_EQ(::symlink(rz::toUtf8(target).c_str(), rz::toUtf8(folder + "/link.txt").c_str()), 0);
    rz::FileWriter out;
    EXPECT_FALSE(out.create(folder + "/link.txt"));
    EXPECT_NE(GetLastError(), 0u);
    EXPECT_EQ(rz::test::readFile(target), "keep");
    EXPECT_FALSE(out.create(folder + "/missing/x.txt"));
}

}  // namespace
