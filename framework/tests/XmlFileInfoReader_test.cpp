// The management-file information reader: a file that loads is asked through its document, a
// broken one (or one whose DTD is missing) is searched as Shift_JIS or UTF-16LE text.
#include "ObjectModelFixture.h"

#include <garnox/XmlFileInfoReader.h>

#include <brume/StringUtil.h>
#include <quenta/XmlDOMDocument.h>
#include <win32/text.h>

#include <string>
#include <vector>

using garnox_test::ObjectModelFixture;

namespace {

const char kDtd[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
    "<!ELEMENT INDEX (適用要領基準?,メディア番号,メディア総枚数)>\r\n"
    "<!ATTLIST INDEX DTD_version CDATA #IMPLIED other CDATA #IMPLIED DTDバージョン CDATA #IMPLIED>\r\n"
    "<!ELEMENT 適用要領基準 (#PCDATA)>\r\n"
    "<!ELEMENT メディア番号 (#PCDATA)>\r\n"
    "<!ELEMENT メディア総枚数 (#PCDATA)>\r\n";

// A well-formed index file; `attributes` go on the root element.
std::string indexFile(const std::string& attributes, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
           "<?xml-stylesheet type=\"text/xsl\" href=\"INDE_D04.XSL\"?>\r\n"
           "<!DOCTYPE INDEX SYSTEM \"INDE_D04.DTD\">\r\n"
           "<INDEX " + attributes + ">\r\n" + body + "</INDEX>\r\n";
}

const char kBody[] =
    "<適用要領基準>土木202303-01</適用要領基準>\r\n"
    "<メディア番号>2</メディア番号>\r\n"
    "<メディア総枚数>3</メディア総枚数>\r\n";

// Little-endian UTF-16 with its byte order mark.
std::string utf16le(const std::string& cp932) {
    std::string bytes = "\xFF\xFE";
    for (char16_t unit : rz::toUtf16(cp932)) {
        bytes += static_cast<char>(unit & 0xFF);
        bytes += static_cast<char>(unit >> 8);
    }
    return bytes;
}

class GarnoxXmlFileInfoReader : public ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        folder = rz::test::makeTempDir("info");
    }

    std::string write(const std::string& name, const std::string& content) {
        const std::string path = folder + "/" + name;
        rz::test::writeFile(path, content);
        return path;
    }

    std::string folder;
};

TEST_F(GarnoxXmlFileInfoReader, AWellFormedFileIsAskedThroughItsDocument) {
    write("INDE_D04.DTD", kDtd);
    XmlFileInfoReader reader(write("INDEX_D.XML", indexFile("DTD_version=\"04\" other=\"x\"", kBody)));
    XMLFILE_INFO info;
    ASSERT_TRUE(reader.getXmlFileInfo(info));
    EXPECT_NE(reader.getDomDocument(), nullptr);
    EXPECT_EQ(info.dtdVersion, "04");  // the attribute alone, not what follows it
    EXPECT_EQ(info.dtdFileName, "INDE_D04.DTD");
    EXPECT_EQ(info.styleSheetName, "INDE_D04.XSL");
    EXPECT_EQ(info.encodeName, "Shift_JIS");
    EXPECT_EQ(info.guidelineName, "土木202303-01");
    ASSERT_TRUE(reader.isRead());
    EXPECT_EQ(reader.getXmlInfo().guidelineName, "土木202303-01");

    unsigned int mediaNo = 0, mediaCount = 0;
    EXPECT_TRUE(reader.getMediaInfo(mediaNo, mediaCount));
    EXPECT_EQ(mediaNo, 2u);
    EXPECT_EQ(mediaCount, 3u);
    EXPECT_EQ(reader.checkEncode(), 2u);
    EXPECT_TRUE(logLinesWith("ファイルの読込に失敗しました。").empty());
}

TEST_F(GarnoxXmlFileInfoReader, TheFirstVersionTagWinsOnBothPaths) {
    write("INDE_D04.DTD", kDtd);
    const std::string content = indexFile("DTD_version=\"04\" DTDバージョン=\"3\"", kBody);
    XMLFILE_INFO viaDocument;
    XmlFileInfoReader loaded(write("INDEX_D.XML", content));
    ASSERT_TRUE(loaded.getXmlFileInfo(viaDocument));
    EXPECT_EQ(viaDocument.dtdVersion, "3");

    XMLFILE_INFO viaText;
    XmlFileInfoReader searched(write("INDEX_NODTD.XML", replaceAll(content, "INDE_D04.DTD", "ABSENT.DTD")));
    ASSERT_TRUE(searched.getXmlFileInfo(viaText));
    EXPECT_EQ(searched.getDomDocument(), nullptr);
    EXPECT_EQ(viaText.dtdVersion, "3");
    EXPECT_EQ(viaText.dtdFileName, "ABSENT.DTD");
}

TEST_F(GarnoxXmlFileInfoReader, ABrokenShiftJisFileIsSearchedAsText) {
    // not well formed: the root is never closed
    const std::string broken =
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
        "<?xml-stylesheet href=\"INDE_D04.XSL\" type=\"text/xsl\"?>\r\n"
        "<!DOCTYPE INDEX SYSTEM \"INDE_D04.DTD\">\r\n"
        "<INDEX DTD_version=\"04\" other=\"x\">\r\n"
        "<適用要領基準> 土木202303-01 </適用要領基準>\r\n"
        "<メディア番号>-1</メディア番号>\r\n"
        "<メディア総枚数></メディア総枚数>\r\n";
    const std::string path = write("INDEX_D.XML", broken);
    XmlFileInfoReader reader(path);
    XMLFILE_INFO info;
    ASSERT_TRUE(reader.getXmlFileInfo(info));
    EXPECT_EQ(reader.getDomDocument(), nullptr);
    EXPECT_EQ(logLinesWith("ファイルの読込に失敗しました。").size(), 1u);
    // the text search keeps what follows the attribute and drops only the outer quotes
    EXPECT_EQ(info.dtdVersion, "04\" other=\"x");
    EXPECT_EQ(info.dtdFileName, "INDE_D04.DTD");
    EXPECT_EQ(info.styleSheetName, "INDE_D04.XSL\" type=\"text/xsl");
    EXPECT_EQ(info.encodeName, "Shift_JIS");
    EXPECT_EQ(info.guidelineName, "土木202303-01");
    EXPECT_EQ(logLinesWith("DTDバージョンの取得に成功しました。:DTDVer[04\" other=\"x]").size(), 1u);
    EXPECT_EQ(logLinesWith("XML情報の取得に成功しました。:DTDFileName[INDE_D04.DTD]").size(), 1u);

    // a negative number and an empty one both read as 0 and fail
    unsigned int mediaNo = 9, mediaCount = 9;
    EXPECT_FALSE(reader.getMediaInfo(mediaNo, mediaCount));
    EXPECT_EQ(mediaNo, 0u);
    EXPECT_EQ(mediaCount, 0u);
    std::string guideline;
    EXPECT_TRUE(reader.getSpecBaseName(guideline));
    EXPECT_EQ(guideline, "土木202303-01");
    EXPECT_EQ(reader.checkEncode(), 2u);
}

// The text search in detail: each case is one Shift_JIS file that does not load.
TEST_F(GarnoxXmlFileInfoReader, TextSearchRules) {
    struct Case {
        const char* name;
        std::string content;
        std::string dtdVersion, dtdFileName, styleSheet, guideline;
    };
    const std::vector<Case> cases = {
        {"name in a comment first", "<!-- DTD_version=\"99\" --><INDEX DTD_version=\"04\"><x>", "99\" --", "", "", ""},
        // the system literal names the DTD; an internal subset after it is no part of the name
        {"internal subset with '>'", "<!DOCTYPE INDEX SYSTEM \"A.DTD\" [<!ENTITY e \"v\">]><INDEX>", "", "A.DTD", "", ""},
        {"external entity in the subset",
         "<!DOCTYPE INDEX SYSTEM \"INDE_D04.DTD\" [  <!ENTITY xxe SYSTEM \"file:///etc/passwd\">]><INDEX>&xxe;", "",
         "INDE_D04.DTD", "", ""},
        {"single-quoted literal", "<!DOCTYPE INDEX SYSTEM 'E.DTD' [<!ENTITY e 'v'>]><INDEX>", "", "E.DTD", "", ""},
        {"unquoted name", "<!DOCTYPE INDEX SYSTEM F.DTD><INDEX>", "", "F.DTD", "", ""},
        {"single quotes stay", "<?xml-stylesheet type='text/xsl' href='B.XSL'?><INDEX>", "", "", "'B.XSL'", ""},
        {"style sheet without href", "<?xml-stylesheet type=\"text/xsl\"?><INDEX>", "", "", "", ""},
        {"upper-case instruction", "<?XML-STYLESHEET HREF=\"C.XSL\"?><INDEX>", "", "", "C.XSL", ""},
        {"empty guideline", "<INDEX><適用要領基準></適用要領基準>", "", "", "", ""},
        // the second byte of ゴ is 'S': a name never starts inside a character
        {"double-byte before an ASCII name", "<!DOCTYPE X ゴYSTEM SYSTEM \"D.DTD\"><INDEX>", "", "D.DTD", "", ""},
    };
    for (const Case& test : cases) {
        SCOPED_TRACE(test.name);
        XmlFileInfoReader reader(write("CASE.XML", test.content));
        XMLFILE_INFO info;
        EXPECT_TRUE(reader.getXmlFileInfo(info));
        EXPECT_EQ(info.dtdVersion, test.dtdVersion);
        EXPECT_EQ(info.dtdFileName, test.dtdFileName);
        EXPECT_EQ(info.styleSheetName, test.styleSheet);
        EXPECT_EQ(info.guidelineName, test.guideline);
    }
    // a declaration with a public identifier only names no DTD file
    const size_t before = logLinesWith("XML情報の取得に失敗しました。(DTD)").size();
    XmlFileInfoReader reader(write("PUBLIC.XML", "<!DOCTYPE INDEX PUBLIC \"-//X\"><INDEX>"));
    XMLFILE_INFO info;
    EXPECT_TRUE(reader.getXmlFileInfo(info));
    EXPECT_EQ(info.dtdFileName, "");
    EXPECT_EQ(logLinesWith("XML情報の取得に失敗しました。(DTD)").size(), before + 1);
}

TEST_F(GarnoxXmlFileInfoReader, AUtf16LittleEndianFileIsSearchedByCodeUnits) {
    const std::string content =
        "<?xml version=\"1.0\" encoding=\"UTF-16\"?>\r\n"
        "<?xml-stylesheet type=\"text/xsl\" href=\"INDE_D04.XSL\"?>\r\n"
        "<!DOCTYPE INDEX SYSTEM \"INDE_D04.DTD\">\r\n"
        "<INDEX DTD_version=\"04\">\r\n" +
        std::string(kBody) + "</INDEX>\r\n";
    XmlFileInfoReader reader(write("INDEX_D.XML", utf16le(content)));  // no DTD beside it
    EXPECT_EQ(reader.checkEncodeStream(), 1u);
    EXPECT_EQ(reader.checkEncode(), 1u);
    XMLFILE_INFO info;
    ASSERT_TRUE(reader.getXmlFileInfo(info));
    EXPECT_EQ(reader.getDomDocument(), nullptr);
    EXPECT_EQ(info.encodeName, "UTF-16");
    EXPECT_EQ(info.dtdVersion, "04");
    EXPECT_EQ(info.dtdFileName, "INDE_D04.DTD");
    EXPECT_EQ(info.styleSheetName, "INDE_D04.XSL");
    EXPECT_EQ(info.guidelineName, "土木202303-01");
    // the byte searches of the medium numbers find nothing in two-byte text
    unsigned int mediaNo = 7, mediaCount = 7;
    EXPECT_FALSE(reader.getMediaInfo(mediaNo, mediaCount));
    EXPECT_EQ(mediaNo, 7u);

    // the system literal alone, an internal subset after it
    XmlFileInfoReader subset(write("SUBSET.XML", utf16le("<!DOCTYPE INDEX SYSTEM \"G.DTD\" [<!ENTITY x SYSTEM \"file:///etc/passwd\">]><INDEX>")));
    XMLFILE_INFO subsetInfo;
    ASSERT_TRUE(subset.getXmlFileInfo(subsetInfo));
    EXPECT_EQ(subsetInfo.dtdFileName, "G.DTD");

    // a style sheet instruction without href: everything up to "?>"
    XmlFileInfoReader bare(write("BARE.XML", utf16le("<?xml-stylesheet type=\"text/xsl\"?><INDEX>")));
    XMLFILE_INFO bareInfo;
    ASSERT_TRUE(bare.getXmlFileInfo(bareInfo));
    EXPECT_EQ(bareInfo.styleSheetName, "type=\"text/xsl");
}

TEST_F(GarnoxXmlFileInfoReader, FilesThatCannotBeSearchedGiveFalse) {
    // a first byte 0: every text search gives false without a message
    static const char kZero[] = "\0<INDEX DTD_version=\"04\">";
    XmlFileInfoReader zero(write("ZERO.XML", std::string(kZero, sizeof(kZero) - 1)));
    XMLFILE_INFO info;
    EXPECT_FALSE(zero.getXmlFileInfoStream(info));
    unsigned int mediaNo = 5, mediaCount = 5;
    EXPECT_FALSE(zero.getMediaInfoStream(mediaNo, mediaCount));
    EXPECT_EQ(mediaNo, 5u);
    std::string guideline = "kept";
    EXPECT_FALSE(zero.getSpecBaseNameStream(guideline));
    EXPECT_EQ(guideline, "kept");
    EXPECT_TRUE(logLinesWith("(FileOpen)").empty());

    // big-endian UTF-16 goes to the Shift_JIS procedure, which finds none of the names
    std::string bigEndian = "\xFE\xFF";
    for (char16_t unit : rz::toUtf16("<INDEX DTD_version=\"04\"><適用要領基準>X</適用要領基準>")) {
        bigEndian += static_cast<char>(unit >> 8);
        bigEndian += static_cast<char>(unit & 0xFF);
    }
    XmlFileInfoReader reversed(write("BE.XML", bigEndian));
    EXPECT_EQ(reversed.checkEncodeStream(), 2u);
    XMLFILE_INFO reversedInfo;
    EXPECT_TRUE(reversed.getXmlFileInfoStream(reversedInfo));
    EXPECT_EQ(reversedInfo.encodeName, "Shift_JIS");
    EXPECT_EQ(reversedInfo.dtdVersion, "");
    EXPECT_EQ(reversedInfo.guidelineName, "");
    EXPECT_TRUE(reversed.isRead());

    // a missing file
    XmlFileInfoReader missing(folder + "/NONE.XML");
    EXPECT_EQ(missing.checkEncode(), 0u);
    EXPECT_FALSE(missing.getXmlFileInfo(info));
    // a failed load is tried (and logged) again at the next question
    EXPECT_EQ(logLinesWith("ファイルの読込に失敗しました。").size(), 2u);
    EXPECT_EQ(logLinesWith("XML情報の取得に失敗しました。(FileOpen)").size(), 0u);
}

TEST_F(GarnoxXmlFileInfoReader, AnAbsentGuidelineIsEmptyThroughTheDocumentAndFalseInTheText) {
    write("INDE_D04.DTD", kDtd);
    const std::string body = "<メディア番号>1</メディア番号>\r\n<メディア総枚数>1</メディア総枚数>\r\n";
    XmlFileInfoReader loaded(write("INDEX_D.XML", indexFile("DTD_version=\"04\"", body)));
    std::string name = "kept";
    EXPECT_TRUE(loaded.getSpecBaseName(name));
    EXPECT_EQ(name, "");
    EXPECT_NE(loaded.getDomDocument(), nullptr);
    EXPECT_FALSE(loaded.getSpecBaseNameStream(name));

    // the caller may take the document over
    XmlDOMDocument* document = nullptr;
    {
        XmlFileInfoReader reader(folder + "/INDEX_D.XML");
        ASSERT_TRUE(reader.getSpecBaseName(name));
        reader.setAutoDeleteMode(false);
        document = reader.getDomDocument();
    }
    ASSERT_NE(document, nullptr);
    EXPECT_EQ(document->getDocument().getDocumentElement().getValue(), "INDEX");
    delete document;
}

}  // namespace
