#include "MediaWriter.h"

#include <testkit/testkit.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <string>
#include <vector>

using moldo_test::MediaRow;
using moldo_test::MediaWriter;

// Text comes out in CP932 with CRLF, whatever line ends it was given; a path with a '\' separator
// and a name whose double-byte character has a '\' trail byte (表) land where Windows would put them.
TEST(MediaWriter, WritesTextBytesSizesAndFolders) {
    const std::string root = rz::join(rz::test::makeTempDir("media"), "DISK1");
    MediaWriter writer(root);
    const std::vector<MediaRow> rows = {
        {MediaRow::Text, "INDEX_D.XML", "<a>土木①髙</a>\n<b/>\r\nend", 0},
        {MediaRow::Bytes, "DRAWING\\表.P21", std::string("A\nB\0C", 5), 0},
        {MediaRow::Sized, "PHOTO/PIC/P0000001.JPG", "", 70000},
        {MediaRow::Sized, "PHOTO/EMPTY.JPG", "", 0},
        {MediaRow::Folder, "OTHRS", "", 0},
    };
    ASSERT_TRUE(writer.write(rows)) << writer.error();

    EXPECT_EQ(rz::test::readFile(rz::join(root, "INDEX_D.XML")), "<a>土木①髙</a>\r\n<b/>\r\nend");
    EXPECT_EQ(rz::test::readFile(rz::join(root, "DRAWING/表.P21")), std::string("A\nB\0C", 5));
    EXPECT_EQ(rz::fileSize(rz::join(root, "PHOTO/PIC/P0000001.JPG")), 70000);
    EXPECT_EQ(rz::fileSize(rz::join(root, "PHOTO/EMPTY.JPG")), 0);
    EXPECT_TRUE(rz::folderExists(rz::join(root, "OTHRS")));
    EXPECT_EQ(writer.pathOf("DRAWING\\表.P21"), rz::join(root, "DRAWING/表.P21"));
}

// UTF-8 sources (tables, fixture files) go through the platform's conversion, extension
// characters included; what CP932 cannot hold is refused, not replaced.
TEST(MediaWriter, ConvertsUtf8AndRefusesWhatCp932CannotHold) {
    const std::string root = rz::test::makeTempDir("media");
    MediaWriter writer(root);
    ASSERT_TRUE(writer.textFromUtf8("A.TXT", u8"①Ⅱ㈱髙﨑\n")) << writer.error();
    EXPECT_EQ(rz::test::readFile(rz::join(root, "A.TXT")), "①Ⅱ㈱髙﨑\r\n");

    EXPECT_FALSE(writer.textFromUtf8("B.TXT", u8"\U0001F600"));
    EXPECT_NE(writer.error().find("B.TXT"), std::string::npos);
    EXPECT_FALSE(rz::test::fileExists(rz::join(root, "B.TXT")));
}

// A register in UTF-16, as a Windows editor saves it: byte-order mark, little-endian, CRLF.
TEST(MediaWriter, WritesUtf16WithItsByteOrderMark) {
    const std::string root = rz::test::makeTempDir("media");
    MediaWriter writer(root);
    ASSERT_TRUE(writer.textUtf16("C.XML", "<a>①</a>\n")) << writer.error();
    EXPECT_EQ(rz::test::readFile(rz::join(root, "C.XML")),
              std::string("\xFF\xFE<\0a\0>\0\x60\x24<\0/\0a\0>\0\r\0\n\0", 22));
}

TEST(MediaWriter, RefusesPathsOutsideTheMedium) {
    const std::string base = rz::test::makeTempDir("media");
    const std::string root = rz::join(base, "DISK1");
    MediaWriter writer(root);
    const std::vector<std::string> refused = {"", "/etc/X.TXT", "\\X.TXT", "C:\\X.TXT", "..\\X.TXT", "A/../../X.TXT",
                                              "A/.."};
    for (const std::string& path : refused) {
        EXPECT_FALSE(writer.text(path, "x")) << path;
        EXPECT_FALSE(writer.sized(path, 1)) << path;
        EXPECT_FALSE(writer.folder(path)) << path;
        EXPECT_FALSE(writer.error().empty()) << path;
        EXPECT_EQ(writer.pathOf(path), "") << path;
    }
    EXPECT_FALSE(rz::test::fileExists(rz::join(base, "X.TXT")));
    // a name that only starts with two dots is a name
    EXPECT_TRUE(writer.text("..A/X.TXT", "x")) << writer.error();
}

TEST(MediaWriter, CopiesASourceTreeConverted) {
    const std::string source = rz::test::makeTempDir("source");
    ASSERT_TRUE(rz::createFolderTree(rz::join(source, "DATA")));
    rz::test::writeFile(rz::join(source, "DATA/A.CSV"), u8"名称,1\n");
    const std::string root = rz::test::makeTempDir("media");
    MediaWriter asGiven(root);
    ASSERT_TRUE(asGiven.tree(rz::toUtf8(source))) << asGiven.error();
    EXPECT_EQ(rz::test::readFile(rz::join(root, "DATA/A.CSV")), "名称,1\n");
    ASSERT_TRUE(asGiven.tree(rz::toUtf8(source), true)) << asGiven.error();
    EXPECT_EQ(rz::test::readFile(rz::join(root, "DATA/A.CSV")), "名称,1\r\n");
}
