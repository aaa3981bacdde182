// The helpers the geology packs share: numbers read from data files as the checks read them, the
// chapter folder in a reader's chain of folders, paths through the chapter's sub-folders, and the
// data file loaded in memory against the pack's own DTD; and the survey views' working copy of
// a view master, held in memory.
#include <brume/IMaster.h>
#include <brume/MASTER_TYPE.h>

#include <rulepack/MasterWorkingCopy.h>
#include <rulepack/NumberText.h>
#include <rulepack/PackPaths.h>
#include <rulepack/ValidatedCopy.h>

#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <garnox/RorozNumbers.h>

#include <climits>
#include <string>
#include <vector>

namespace {

using rz::pack::ValidatedCopy;

TEST(PackNumbers, LeadingWholeNumbersAsAtoiHeldWithinInt) {
    const struct {
        const char* text;
        int expected;
    } cases[] = {
        {"12", 12}, {"0012", 12}, {"  7", 7}, {"-3", -3}, {"+4", 4}, {"1a", 1}, {"abc", 0}, {"", 0}, {"1.9", 1},
        {"99999999999999999999", INT_MAX}, {"-99999999999999999999", INT_MIN}, {"2147483647", INT_MAX},
        {"-2147483648", INT_MIN}, {"2147483648", INT_MAX},
    };
    for (const auto& c : cases) EXPECT_EQ(rz::pack::leadingInt(c.text), c.expected) << c.text;
    EXPECT_DOUBLE_EQ(rz::pack::leadingDecimal("59.9999x"), 59.9999);
    EXPECT_DOUBLE_EQ(rz::pack::leadingDecimal("-360"), -360);
    EXPECT_DOUBLE_EQ(rz::pack::leadingDecimal("x1"), 0);
}

TEST(PackNumbers, CharacterSetsAndRanges) {
    EXPECT_TRUE(rz::pack::onlyOf("25.00", "1234567890."));
    EXPECT_TRUE(rz::pack::onlyOf("", "1234567890."));
    EXPECT_FALSE(rz::pack::onlyOf("1a", "1234567890."));
    EXPECT_FALSE(rz::pack::onlyOf("-1", "1234567890."));
    EXPECT_FALSE(rz::pack::onlyOf(std::string("1\0", 2), "1234567890."));
    const struct {
        const char* low;
        const char* high;
        const char* value;
        bool expected;
    } ranges[] = {
        {"01", "18", "07", true}, {"01", "18", "7", false}, {"01", "18", "19", false}, {"1", "4", "3", true},
        {"1", "4", "03", false}, {"0", "4", "4", true}, {"0", "4", "5", false}, {"01", "18", "1a", true},
        {"501", "510", "510", true}, {"501", "510", "500", false},
    };
    for (const auto& r : ranges) {
        EXPECT_EQ(rz::pack::sameWidthInRange(r.low, r.high, r.value), r.expected) << r.low << ".." << r.high << " " << r.value;
    }
    EXPECT_TRUE(rz::pack::decimalInRange("59.9999", 0, 59.9999));
    EXPECT_FALSE(rz::pack::decimalInRange("60", 0, 59.9999));
    EXPECT_TRUE(rz::pack::decimalInRange("-90.0", -90, 90));
}

TEST(PackPaths, TheChapterFolderFollowsTheMediumFolder) {
    EXPECT_EQ(rz::pack::withFolderAfterMedium("DISK1/PIC", "BORING"), "DISK1/BORING/PIC");
    EXPECT_EQ(rz::pack::withFolderAfterMedium("DISK2", "BORING"), "DISK2/BORING");
    EXPECT_EQ(rz::pack::withFolderAfterMedium("DISK1/A/B", "BORING"), "DISK1/BORING/A/B");
    EXPECT_EQ(rz::pack::withFolderAfterMedium("", "BORING"), "");
}

TEST(PackPaths, AChapterSubFolderIsAWholeComponent) {
    const struct {
        const char* path;
        bool expected;
    } cases[] = {
        {"/W/DISK1/BORING/PIC/D0001001.JPG", true}, {"/W/DISK1/BORING/PIC", true},
        {"/w/disk1/boring/pic/x.jpg", true},        {"/W/DISK1/BORING/TEST/F01/X.XML", true},
        {"/W/DISK1/BORING/OTHRS/X.PDF", true},      {"/W/DISK1/BORING/PICTURE/X.TXT", false},
        {"/W/DISK1/BORING/DATA/BED0001.XML", false}, {"/W/DISK1/PIC/X.JPG", false},
        {"/W/DISK1/XBORING/PIC/X.JPG", false},      {"/W/DISK1/BORING", false},
        {"\\W\\BORING\\PIC\\X.JPG", true},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(rz::pack::runsThrough(c.path, "BORING", {"PIC", "TEST", "OTHRS"}), c.expected) << c.path;
    }
    EXPECT_FALSE(rz::pack::runsThrough("/W/BORING/PIC/X.JPG", "BORING", {"TEST", "OTHRS"}));
}

TEST(PackPaths, UnlistedFilesOfListedObjectsAndOtherPacksFoldersAreLeft) {
    WorkAreaManager::WorkAreaObject listed, other, own, beside;
    listed.path = "/W/DISK1/BORING/DATA/BED0001.XML";
    listed.objectID = 7;
    other.path = "/W/DISK1/BORING/test/ST.XML";
    own.path = "/W/DISK1/BORING/DATA/X.TXT";
    beside.path = "/W/DISK1/BORING/TESTS/X.TXT";
    std::vector<WorkAreaManager::WorkAreaObject*> candidates{&listed, &other, &own, &beside};
    rz::pack::leaveToOtherPacks(candidates, "BORING", {"TEST", "OTHRS"});
    EXPECT_EQ(candidates, (std::vector<WorkAreaManager::WorkAreaObject*>{&own, &beside}));
}

class ValidatedCopyTest : public ::testing::Test {
protected:
    void SetUp() override {
        folder = rz::test::makeTempDir("copy");
        dtd = rz::join(folder, "MASTER.DTD");
        rz::test::writeFile(dtd, "<!ELEMENT data (item*)>\n<!ELEMENT item (#PCDATA)>\n");
        // a DTD of the file's own beside it, which would let anything in
        rz::test::writeFile(rz::join(folder, "BED.DTD"), "<!ELEMENT data ANY>\n<!ELEMENT item (#PCDATA)>\n<!ELEMENT other EMPTY>\n");
        before = names(rz::tempFolder());
    }
    std::string file(const std::string& name, const std::string& doctype, const std::string& body) {
        const std::string path = rz::join(folder, name);
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + doctype + "\r\n" + body + "\r\n");
        return path;
    }
    // The names in a folder.
    static std::vector<std::string> names(const std::string& path) {
        std::vector<rz::FolderEntry> entries;
        rz::listFolder(path, entries);
        std::vector<std::string> found;
        for (const rz::FolderEntry& entry : entries) found.push_back(entry.name);
        return found;
    }
    // Nothing was written to the private temporary folder.
    bool nothingWritten() { return names(rz::tempFolder()) == before; }
    std::string folder;
    std::string dtd;
    std::vector<std::string> before;
};

TEST_F(ValidatedCopyTest, OnlyThePacksDtdIsReadWhateverTheFileNames) {
    const struct {
        const char* name;
        const char* doctype;
        const char* body;
        ValidatedCopy::Outcome expected;
    } cases[] = {
        {"plain", "<!DOCTYPE data SYSTEM \"BED.DTD\">", "<data><item>1</item></data>", ValidatedCopy::LOADED},
        {"dtd in a folder above", "<!DOCTYPE data SYSTEM \"..\\..\\BED.DTD\">", "<data><item>1</item></data>",
         ValidatedCopy::LOADED},
        {"dtd on the network", "<!DOCTYPE data SYSTEM \"http://example.invalid/X.DTD\">", "<data/>",
         ValidatedCopy::NOT_VALID},
        {"another dtd name", "<!DOCTYPE data SYSTEM \"OTHER.DTD\">", "<data/>", ValidatedCopy::NOT_VALID},
        {"external entity",
         "<!DOCTYPE data SYSTEM \"BED.DTD\" [<!ENTITY x SYSTEM \"/etc/passwd\">]>", "<data><item>&x;</item></data>",
         ValidatedCopy::NOT_VALID},
        // valid by the file's own DTD beside it, which is not read
        {"not valid", "<!DOCTYPE data SYSTEM \"BED.DTD\">", "<data><other/></data>", ValidatedCopy::NOT_VALID},
        {"letter case", "<!DOCTYPE data SYSTEM \"bed.dtd\">", "<data><item>1</item></data>", ValidatedCopy::LOADED},
        {"not well formed", "<!DOCTYPE data SYSTEM \"BED.DTD\">", "<data><item>1</data>", ValidatedCopy::NOT_VALID},
    };
    for (const auto& c : cases) {
        ValidatedCopy copy;
        EXPECT_EQ(copy.load(file("BED0001.XML", c.doctype, c.body), dtd, "BED.DTD"), c.expected) << c.name;
        EXPECT_EQ(copy.documentElement().isNull(), c.expected != ValidatedCopy::LOADED) << c.name;
        copy.clear();
        EXPECT_TRUE(copy.documentElement().isNull()) << c.name;
        EXPECT_TRUE(nothingWritten()) << c.name;
    }
}

TEST_F(ValidatedCopyTest, FilesThatAreNotReadAndNothingWritten) {
    const std::string path = file("BED0001.XML", "<!DOCTYPE data SYSTEM \"BED.DTD\">", "<data/>");
    const std::vector<std::string> delivered = names(folder);
    ValidatedCopy copy;
    EXPECT_EQ(copy.load(path, rz::join(folder, "ABSENT.DTD"), "BED.DTD"), ValidatedCopy::NOT_READ);
    EXPECT_EQ(copy.load(rz::join(folder, "ABSENT.XML"), dtd, "BED.DTD"), ValidatedCopy::NOT_READ);
    // a file named like the DTD would stand for it
    EXPECT_EQ(copy.load(path, dtd, "bed0001.xml"), ValidatedCopy::NOT_READ);
    EXPECT_EQ(copy.load(path, dtd, "../BED.DTD"), ValidatedCopy::NOT_READ);
    EXPECT_EQ(copy.load(path, dtd, "BED.DTD"), ValidatedCopy::LOADED);
    // the delivered file and the master's DTD are only read, and nothing is written anywhere
    EXPECT_EQ(names(folder), delivered);
    EXPECT_TRUE(nothingWritten());
}

}  // namespace

// A master's working copy changes in memory only: the copy keeps no path to save to, the master's
// file stays as it was and nothing is written beside it.
TEST(MasterWorkingCopy, ChangesStayInMemoryAndNothingIsWrittenBesideTheMaster) {
    const std::string folder = rz::test::makeTempDir("working");
    const std::string path = rz::join(folder, "VIEW.XML");
    const std::string text = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<viewdef><example><nodedata><nodeid/></nodedata>"
                             "</example><nodedata><nodeid>1</nodeid></nodedata></viewdef>\r\n";
    rz::test::writeFile(path, text);
    IMaster master(MASTER_TYPE{1, MASTER_INSPECT_VIEW_DEF});
    ASSERT_TRUE(master.load(path, true));
    IMaster copy(MASTER_TYPE{1, MASTER_STRUCT});
    ASSERT_TRUE(rz::pack::loadWorkingCopy(&master, copy));
    EXPECT_TRUE(copy.getPath().empty());
    EXPECT_FALSE(copy.save());
    EXPECT_EQ(rz::test::readFile(path), text);
    std::vector<rz::FolderEntry> entries;
    ASSERT_TRUE(rz::listFolder(folder, entries));
    ASSERT_EQ(entries.size(), 1u);
    EXPECT_EQ(entries[0].name, "VIEW.XML");
    // no master, an unloaded one, or one whose file is gone
    IMaster unloaded(MASTER_TYPE{1, MASTER_INSPECT_VIEW_DEF});
    EXPECT_FALSE(rz::pack::loadWorkingCopy(nullptr, copy));
    EXPECT_FALSE(rz::pack::loadWorkingCopy(&unloaded, copy));
    rz::test::writeFile(path, "not xml");
    EXPECT_FALSE(rz::pack::loadWorkingCopy(&master, copy));
}
