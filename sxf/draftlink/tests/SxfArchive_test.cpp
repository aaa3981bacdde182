#include "CSxfReader.h"
#include "DraftlinkFixtures.h"

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>
#include <win32/text.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

namespace {

using fixture::Member;

const char kDrawing[] = "ISO-10303-21;\r\n";

std::vector<std::string> names(const std::string& folder) {
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(folder, entries);
    std::vector<std::string> out;
    for (const rz::FolderEntry& e : entries) out.push_back(e.folder ? e.name + "/" : e.name);
    return out;
}

TEST(SxfArchive, PrepareInputChoosesTheDrawingInside) {
    struct Case {
        const char* name;
        std::string archive;
        std::vector<Member> members;
        const char* chosen;  // null: unpacking fails
    };
    const Case cases[] = {
        {"same base name wins, without regard to case", "plan.SFZ",
         {{"other.sfc", "o"}, {"PLAN.sfc", "p"}}, "PLAN.sfc"},
        {"else the first drawing of the inner kind", "plan.sfz", {{"note.txt", "t"}, {"x.sfc", "x"}}, "x.sfc"},
        {"a drawing of the other kind is no drawing", "plan.sfz", {{"plan.p21", "p"}}, nullptr},
        {"p2z holds p21", "plan.p2z", {{"plan.sfc", "s"}, {"PLAN.P21", "p"}}, "PLAN.P21"},
        {"an empty archive", "plan.sfz", {}, nullptr},
    };
    for (const Case& c : cases) {
        std::string folder = rz::test::makeTempDir("prep");
        std::string path = folder + "/" + c.archive;
        fixture::writeZip(path, c.members);
        std::string unpacked = "kept:";
        CSxfReader reader;
        ASSERT_EQ(reader.PrepareInput(path, &unpacked), c.chosen != nullptr) << c.name;
        ASSERT_EQ(unpacked.compare(0, 5, "kept:"), 0) << c.name;
        const std::string made = unpacked.substr(5);
        EXPECT_EQ(rz::parentPath(made) + "/", rz::tempFolder()) << c.name;
        if (c.chosen) {
            EXPECT_EQ(path, rz::join(made, c.chosen)) << c.name;
            EXPECT_TRUE(reader.RemoveUnpackFolder(made));
        } else {
            EXPECT_EQ(path, folder + "/" + c.archive) << c.name;
        }
        EXPECT_FALSE(rz::folderExists(made)) << c.name;
    }
    // A plain drawing is left as it is; without a folder text no archive is unpacked.
    CSxfReader reader;
    std::string plain = "/x/plan.sfc";
    std::string none;
    EXPECT_TRUE(reader.PrepareInput(plain, &none));
    EXPECT_EQ(plain, "/x/plan.sfc");
    EXPECT_TRUE(none.empty());
    std::string zipped = rz::test::makeTempDir("prep") + "/plan.sfz";
    fixture::writeZip(zipped, {{"plan.sfc", kDrawing}});
    EXPECT_FALSE(reader.PrepareInput(zipped, nullptr));
    EXPECT_TRUE(fixture::unpackFolders().empty());
}

TEST(SxfArchive, MembersAreWrittenFlatUnderTheirFileNames) {
    std::string folder = rz::test::makeTempDir("flat");
    std::string archive = folder + "/a.sfz";
    fixture::writeZip(archive, {{"../up.sfc", "1"},
                                {"/abs/root.sfc", "2"},
                                {"a\\b\\back.sfc", "3"},
                                {"sub/../../dots.sfc", "4"},
                                {"dir/", ""},
                                {"dir\\", ""},
                                {".", "5"},
                                {"x/..", "6"},
                                {"one/same.sfc", "first"},
                                {"two/same.sfc", "second"},
                                {"dir\\表.sfc", "7"},
                                {"utf8/\xe5\x9b\xb3.sfc", "8", true}});
    std::string target = rz::test::makeTempDir("flat-out");
    CSxfReader reader;
    ASSERT_TRUE(reader.ExtractArchive(archive, target));
    std::vector<std::string> got = names(target);
    std::vector<std::string> expected = {"back.sfc", "dots.sfc", "root.sfc", "same.sfc", "up.sfc", "表.sfc", "図.sfc"};
    std::sort(got.begin(), got.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(got, expected);
    EXPECT_EQ(rz::test::readFile(target + "/same.sfc"), "second");
    EXPECT_EQ(rz::test::readFile(target + "/表.sfc"), "7");
    EXPECT_EQ(names(folder), (std::vector<std::string>{"a.sfz"}));
}

TEST(SxfArchive, CapsAndDamagedMembersFailTheUnpackingAndLeaveNoFolder) {
    std::string folder = rz::test::makeTempDir("caps");
    std::string archive = folder + "/plan.sfz";
    fixture::writeZip(archive, {{"plan.sfc", std::string(kDrawing) + std::string(5000, 'x')}, {"b.txt", "b"}}, true);

    struct Case {
        const char* name;
        uint32_t members;
        uint64_t bytes;
        bool ok;
    };
    const Case cases[] = {
        {"within the caps", 2, 6000, true},
        {"one member too many", 1, 6000, false},
        {"one byte too many", 2, 5000, false},
    };
    for (const Case& c : cases) {
        CSxfReader reader;
        reader.SetArchiveLimits(c.members, c.bytes);
        std::string path = archive;
        std::string made;
        EXPECT_EQ(reader.PrepareInput(path, &made), c.ok) << c.name;
        if (c.ok) reader.RemoveUnpackFolder(made);
        EXPECT_TRUE(fixture::unpackFolders().empty()) << c.name;
        CSxfReader read;
        read.SetArchiveLimits(c.members, c.bytes);
        EXPECT_EQ(read.Read(archive, CSxfReader::kReadAll), c.ok ? 5 : 7) << c.name;
    }

    std::string damaged = folder + "/damaged.sfz";
    fixture::writeZip(damaged, {{"damaged.sfc", kDrawing}}, true);
    fixture::breakCrcs(damaged);
    CSxfReader reader;
    EXPECT_EQ(reader.Read(damaged, CSxfReader::kReadAll), 7);
    std::string target = rz::test::makeTempDir("crc");
    EXPECT_FALSE(reader.ExtractArchive(damaged, target));

    rz::test::writeFile(folder + "/junk.sfz", "PK not really");
    EXPECT_EQ(reader.Read(folder + "/junk.sfz", CSxfReader::kReadAll), 7);
    EXPECT_TRUE(fixture::unpackFolders().empty());
}

TEST(SxfArchive, NoMemberIsWrittenThroughASymbolicLink) {
    std::string folder = rz::test::makeTempDir("link");
    std::string outside = folder + "/outside.txt";
    rz::test::writeFile(outside, "keep");
    std::string target = rz::test::makeTempDir("link-out");
    std::error_code linkError;
    std::filesystem::create_symlink(rz::toUtf8(outside), rz::toUtf8(target + "/plan.sfc"), linkError);
    ASSERT_FALSE(linkError) << linkError.message();
    std::string archive = folder + "/plan.sfz";
    fixture::writeZip(archive, {{"plan.sfc", "changed"}});
    CSxfReader reader;
    EXPECT_FALSE(reader.ExtractArchive(archive, target));
    EXPECT_EQ(rz::test::readFile(outside), "keep");
}

TEST(SxfArchive, RemoveUnpackFolderRemovesOnlyUnpackingFolders) {
    CSxfReader reader;
    std::string archive = rz::test::makeTempDir("rm") + "/plan.sfz";
    fixture::writeZip(archive, {{"plan.sfc", kDrawing}, {"sub/deeper/x.tif", "x"}});
    std::string path = archive;
    std::string made;
    ASSERT_TRUE(reader.PrepareInput(path, &made));
    ASSERT_TRUE(rz::folderExists(made));

    // Not removed: a folder elsewhere named like one, a folder in the temporary folder named
    // otherwise, the temporary folder itself, a file, nothing.
    std::string elsewhere = rz::test::makeTempDir("rm") + "/sxfmine";
    ASSERT_TRUE(rz::createFolderTree(elsewhere));
    std::string other = rz::join(rz::tempFolder(), "keepme");
    ASSERT_TRUE(rz::createFolderTree(other));
    for (const std::string& p : {elsewhere, other, rz::tempFolder(), made + "/plan.sfc", std::string()}) {
        EXPECT_TRUE(reader.RemoveUnpackFolder(p)) << p;
    }
    EXPECT_TRUE(rz::folderExists(elsewhere));
    EXPECT_TRUE(rz::folderExists(other));
    EXPECT_TRUE(rz::fileExists(made + "/plan.sfc"));
    EXPECT_TRUE(reader.RemoveUnpackFolder(made + "/"));
    EXPECT_FALSE(rz::folderExists(made));
    rz::removeTree(other, rz::tempFolder());
}

}  // namespace
