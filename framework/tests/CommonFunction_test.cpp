/*
 * Checks the CommonFunction helpers for element text, era dates, coordinates, tolerant comparison,
 * double-byte text, paths, folders and disk space. The tests share no state, and each can run
 * alone. Tables of cases are run in a loop that adds the failing input to the message. Output
 * arguments often start with a marker value, which shows whether a helper replaced them, appended
 * to them or left them alone. Files are created only in folders from makeTempDir().
 */
#include <garnox/CommonFunction.h>

#include <quenta/Xcs270XmlDocument.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <cstdint>
#include <limits>
#include <memory>

namespace {
// Clears the whole structure first, so the time and the day of the week are zero and not chance
// values.
SYSTEMTIME date(int year, int month, int day) {
    SYSTEMTIME st{};
    st.wYear = static_cast<WORD>(year);
    st.wMonth = static_cast<WORD>(month);
    st.wDay = static_cast<WORD>(day);
    return st;
}
}  // namespace

TEST(GarnoxCommonFunction, ElementTextIsTheFirstChildOfTheFirstElement) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->createDocument("root"));
    Xcs270XmlDocument& doc = document->getDocument();
    Xcs270XmlNode root = doc.getDocumentElement();
    // Two elements share the name, so the result shows which one is taken.
    for (const char* text : {"最初", "二番目"}) {
        Xcs270XmlNode element = doc.createElement("名前");
        element.appendChild(doc.createTextNode(text));
        root.appendChild(element);
    }
    root.appendChild(doc.createElement("empty"));
    EXPECT_EQ(CommonFunction::getElementTextByTagName(root, "名前"), "最初");
    // An element without children and a missing element both give an empty string; the caller
    // cannot tell them apart.
    EXPECT_EQ(CommonFunction::getElementTextByTagName(root, "empty"), "");
    EXPECT_EQ(CommonFunction::getElementTextByTagName(root, "missing"), "");
}

TEST(GarnoxCommonFunction, JapaneseEraDatesAcrossEraBoundaries) {
    // Text in single quotes is copied as it is, gg is the era name and y the year within the era.
    // The day decides, not the year: 30 April 2019 is year 2019 - 1988 = 31, and the next day is
    // year 1 of the new era. A double y pads, so 2024 - 2018 = 6 becomes 06.
    const struct {
        int year, month, day;
        const char* picture;
        const char* expected;
    } cases[] = {
        {2019, 4, 30, "ggy'年'M'月'd'日'", "平成31年4月30日"},
        {2019, 5, 1, "ggy'年'M'月'd'日'", "令和1年5月1日"},
        {2024, 12, 31, "gg yy/MM/dd", "令和 06/12/31"},
        {1989, 1, 7, "ggy'年'", "昭和64年"},
        {1989, 1, 8, "ggy'年'", "平成1年"},
        {1800, 1, 1, "ggy", ""},  // before the first era: no date
    };
    for (const auto& c : cases) {
        const SYSTEMTIME st = date(c.year, c.month, c.day);
        EXPECT_EQ(CommonFunction::getJapaneseDateFormat(&st, c.picture), std::string(c.expected))
            << c.year << "-" << c.month << "-" << c.day;
    }
}

TEST(GarnoxCommonFunction, CoordinatesSplitAndConvert) {
    // The last two digits are seconds, the two before them minutes, and the rest degrees. 1394530
    // is thus 139 + 45/60 + 30/3600 = 139.758333, written with eight significant digits as
    // 139.75833. Trailing zeros go but the point stays, as in "135.". The sign belongs to the
    // whole value: -1353000 is -(135 + 0.5) = -135.5.
    const struct {
        const char* text;
        bool ok;
        const char* degrees;
        const char* minutes;
        const char* seconds;
        const char* decimal;
    } cases[] = {
        {"1394530", true, "139", "45", "30", "139.75833"},
        {"354000", true, "35", "40", "00", "35.666667"},
        {"1350000", true, "135", "00", "00", "135."},
        {"1353000", true, "135", "30", "00", "135.5"},
        {"-1353000", true, "-135", "30", "00", "-135.5"},
        {"-354000", true, "-35", "40", "00", "-35.666667"},
        {"99999999", true, "d", "m", "s", ""},  // no value: outputs untouched
        {"", false, "d", "m", "s", ""},
        {"12345", false, "d", "m", "s", "12345"},
        {"-12345", false, "d", "m", "s", "-12345"},
    };
    for (const auto& c : cases) {
        // The letters mark outputs that were not written. 99999999 returns true and still leaves
        // them alone, so true does not promise that the parts were set.
        std::string d = "d", m = "m", s = "s";
        EXPECT_EQ(CommonFunction::splitCoordinate(c.text, d, m, s), c.ok) << c.text;
        EXPECT_EQ(d, c.degrees) << c.text;
        EXPECT_EQ(m, c.minutes) << c.text;
        EXPECT_EQ(s, c.seconds) << c.text;
        // Text that cannot be split comes back unchanged, as 12345 does, so a result is not proof
        // of a conversion.
        EXPECT_EQ(CommonFunction::conversionCoordinateToDecimal(c.text), c.decimal) << c.text;
    }
    // (139.75833 + 139.5) / 2 = 139.629165, rounded to eight significant digits. With one side
    // empty the other is the centre, and with both empty there is none.
    EXPECT_EQ(CommonFunction::getCenterCoordinate("139.75833", "139.5"), "139.62917");
    EXPECT_EQ(CommonFunction::getCenterCoordinate("35.5", "36.0"), "35.75");
    EXPECT_EQ(CommonFunction::getCenterCoordinate("", "35.5"), "35.5");
    EXPECT_EQ(CommonFunction::getCenterCoordinate("35.5", ""), "35.5");
    EXPECT_EQ(CommonFunction::getCenterCoordinate("", ""), "");
}

TEST(GarnoxCommonFunction, TolerantComparisons) {
    // The tolerance lies between 0.00009 and 0.0002. Within it two values count as equal, so LE
    // holds for 1.00009 and 1.0 although the first is larger, and LT and GT are both false.
    const struct {
        double a, b;
        bool eq, le, lt, ge, gt;
    } cases[] = {
        {1.0, 1.00009, true, true, false, true, false},
        {1.00009, 1.0, true, true, false, true, false},
        {1.0, 1.0002, false, true, true, false, false},
        {1.0002, 1.0, false, false, false, true, true},
        {-2.0, -2.0, true, true, false, true, false},
    };
    for (const auto& c : cases) {
        EXPECT_EQ(CommonFunction::DOUBLE_EQUAL(c.a, c.b), c.eq) << c.a << " " << c.b;
        EXPECT_EQ(CommonFunction::DOUBLE_LE(c.a, c.b), c.le) << c.a << " " << c.b;
        EXPECT_EQ(CommonFunction::DOUBLE_LT(c.a, c.b), c.lt) << c.a << " " << c.b;
        EXPECT_EQ(CommonFunction::DOUBLE_GE(c.a, c.b), c.ge) << c.a << " " << c.b;
        EXPECT_EQ(CommonFunction::DOUBLE_GT(c.a, c.b), c.gt) << c.a << " " << c.b;
    }
}

TEST(GarnoxCommonFunction, TokensSplitOnlyAtCharacterStarts) {
    // Each delimiter adds one token to the first, so "a,b," gives three with an empty last one.
    // Empty text is the exception and gives none.
    const struct {
        const char* name;
        std::string text;
        unsigned char delimiter;
        std::vector<std::string> tokens;
    } cases[] = {
        {"empty", "", ',', {}},
        {"empty middle", "a,,b", ',', {"a", "", "b"}},
        {"trailing", "a,b,", ',', {"a", "b", ""}},
        {"leading", ",a", ',', {"", "a"}},
        {"none", "abc", ',', {"abc"}},
        {"only", ",", ',', {"", ""}},
        // the second byte of ソ and 表 is 0x5C: never a backslash delimiter
        {"double-byte", "ソ\\表\\x", '\\', {"ソ", "表", "x"}},
        {"double-byte only", "ソ表", '\\', {"ソ表"}},
    };
    for (const auto& c : cases) {
        // The old entry must vanish: the token list is replaced, while replacePathSeparator()
        // below appends to its output.
        std::vector<std::string> tokens = {"stale"};
        EXPECT_EQ(CommonFunction::getTokenMBString(c.text, tokens, c.delimiter), c.tokens.size()) << c.name;
        EXPECT_EQ(tokens, c.tokens) << c.name;
    }

    std::string out = "pre:";
    EXPECT_TRUE(CommonFunction::replacePathSeparator("ソ\\表\\x", '\\', out, "/"));
    EXPECT_EQ(out, "pre:ソ/表/x");
    std::string joined;
    EXPECT_TRUE(CommonFunction::replacePathSeparator("a\\b", '\\', joined, ""));
    EXPECT_EQ(joined, "ab");
    std::string untouched = "keep";
    // Empty input is reported as failure and leaves the output as it was.
    EXPECT_FALSE(CommonFunction::replacePathSeparator("", '\\', untouched, "/"));
    EXPECT_EQ(untouched, "keep");
}

TEST(GarnoxCommonFunction, PathPartsJoinAndSplitAtSlashes) {
    // Exactly one slash ends up between two parts, also when the first already ends with one. An
    // empty part adds no slash.
    const struct {
        const char* first;
        const char* second;
        const char* joined;
    } joins[] = {{"", "b", "b"}, {"a", "", "a"}, {"a", "b", "a/b"}, {"a/", "b", "a/b"}, {"/x/ソ", "表.txt", "/x/ソ/表.txt"}};
    for (const auto& c : joins) {
        EXPECT_EQ(CommonFunction::getJoinPath(c.first, c.second), c.joined) << c.first << " + " << c.second;
    }
    const struct {
        const char* path;
        const char* parent;
        const char* last;
    } parts[] = {{"/x/y.txt", "/x", "y.txt"}, {"y.txt", "y.txt", "y.txt"}, {"", "", ""}, {"/y", "/", "y"},
                 {"/x/ソ", "/x", "ソ"}};
    for (const auto& c : parts) {
        // A path without a slash is returned whole, and "/y" keeps the root slash instead of
        // becoming empty.
        EXPECT_EQ(CommonFunction::getParentFolderFull(c.path), c.parent) << c.path;
        // The result is the last part of the path, not the folder above it.
        EXPECT_EQ(CommonFunction::getParentFolder(c.path), c.last) << c.path;
    }
}

TEST(GarnoxCommonFunction, FoldersAreCreatedCopiedAndRemovedWithinTheirBounds) {
    const std::string root = rz::test::makeTempDir("folders");
    const std::string source = root + "/src";
    ASSERT_TRUE(CommonFunction::createFolder(source));
    EXPECT_TRUE(CommonFunction::createFolder(source));  // exists already
    EXPECT_FALSE(CommonFunction::createFolder(root + "/missing/child"));  // one level only
    rz::test::writeFile(root + "/plain", "x");
    EXPECT_FALSE(CommonFunction::createFolder(root + "/plain"));  // a file is in the way
    ASSERT_TRUE(CommonFunction::createFolder(source + "/sub"));
    rz::test::writeFile(source + "/a.txt", "A");
    rz::test::writeFile(source + "/sub/b.txt", "B");
    EXPECT_TRUE(CommonFunction::isFileExist(source + "/a.txt"));
    EXPECT_TRUE(CommonFunction::isFileExist(source + "/SUB"));  // found without regard to case
    EXPECT_FALSE(CommonFunction::isFileExist(source + "/none"));

    // a folder to a new name becomes the copy; into an existing folder it goes inside
    EXPECT_TRUE(CommonFunction::copyFolder(source, root + "/copy", false));
    EXPECT_EQ(rz::test::readFile(root + "/copy/sub/b.txt"), "B");
    // The same call as before has another result, because the target now exists: the files land in
    // /copy/src.
    EXPECT_TRUE(CommonFunction::copyFolder(source, root + "/copy", false));
    EXPECT_EQ(rz::test::readFile(root + "/copy/src/a.txt"), "A");
    // "/*" copies the content
    EXPECT_TRUE(CommonFunction::copyFolder(source + "/*", root + "/content", true));
    EXPECT_EQ(rz::test::readFile(root + "/content/a.txt"), "A");
    EXPECT_EQ(rz::test::readFile(root + "/content/sub/b.txt"), "B");
    // never into itself, never from nothing
    EXPECT_FALSE(CommonFunction::copyFolder(source, source + "/sub", false));
    EXPECT_FALSE(CommonFunction::copyFolder(source + "/*", source + "/sub", false));
    EXPECT_FALSE(CommonFunction::copyFolder(root + "/none", root + "/x", false));

    // Both paths with ".." lead to existing folders, the test root and /content, so the checks
    // after the loop show that nothing was removed.
    for (const std::string& refused : {std::string(), std::string("/"), std::string("relative/path"),
                                       root + "/copy/..", root + "/copy/../content"}) {
        EXPECT_FALSE(CommonFunction::removeFolder(refused)) << refused;
    }
    EXPECT_TRUE(rz::folderExists(root + "/copy"));
    EXPECT_TRUE(rz::folderExists(root + "/content"));
    // A trailing slash is accepted, and a single file can be removed as well as a folder.
    EXPECT_TRUE(CommonFunction::removeFolder(root + "/copy/"));
    EXPECT_FALSE(rz::pathExists(root + "/copy"));
    EXPECT_TRUE(CommonFunction::removeFolder(root + "/content/a.txt"));
    EXPECT_FALSE(rz::pathExists(root + "/content/a.txt"));
    EXPECT_TRUE(rz::pathExists(root + "/content/sub/b.txt"));
    EXPECT_TRUE(rz::pathExists(source + "/a.txt"));
}

TEST(GarnoxCommonFunction, TemporaryFolderAndDiskSpace) {
    const std::string temp = CommonFunction::getWindowsTempPath();
    ASSERT_FALSE(temp.empty());
    // Callers append a file name directly, so the final slash is part of the contract.
    EXPECT_EQ(temp.back(), '/');
    EXPECT_TRUE(rz::folderExists(temp));

    const std::string folder = rz::test::makeTempDir("disk");
    int64_t freeBytes = -1, totalBytes = -1;
    CommonFunction::getAvailableDriveSpace(folder, freeBytes, totalBytes);
    EXPECT_GT(totalBytes, 0);
    EXPECT_GE(totalBytes, freeBytes);

    std::string message = "old";
    // The cast fixes the type of the last argument, which is unsigned int in the later calls. 101
    // is refused as a parameter, with a message of its own, although zero bytes are asked for.
    EXPECT_FALSE(CommonFunction::isAvailableDrive(folder, 0, message, static_cast<unsigned short>(101)));
    EXPECT_EQ(message, "パラメータが不正です。");
    // More than any real disk holds, yet half the maximum, which leaves room to add to it without
    // overflow.
    const int64_t huge = std::numeric_limits<int64_t>::max() / 2;
    message = "old";
    EXPECT_FALSE(CommonFunction::isAvailableDrive(folder, huge, message, static_cast<unsigned short>(0)));
    EXPECT_EQ(message, "ディスク容量が足りません。");
    message = "old";
    EXPECT_FALSE(CommonFunction::isAvailableDrive(folder, huge, message, 1u));
    EXPECT_EQ(message, "ディスク容量が足りません。");
    message = "old";
    EXPECT_TRUE(CommonFunction::isAvailableDrive(folder, 0, message, 0u));
    // Success leaves the message alone, so only the return value tells the outcome.
    EXPECT_EQ(message, "old");
}
