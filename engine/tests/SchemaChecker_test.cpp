// The DTD check against the mini guideline's schema master, on UTF-16LE DTDs made from the
// guideline's own DTD (and on the Shift_JIS one, which it refuses).
#include "MiniGuideline.h"

#include <moldo/SchemaChecker.h>

#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <win32/path.h>
#include <win32/text.h>

#include <memory>
#include <string>

using namespace moldo_test;

namespace {

// UTF-16 little-endian with its byte-order mark, from CP932 text.
std::string utf16le(const std::string& cp932) {
    // The mark stands in little-endian order too; the same DTD without it, in plain CP932, is
    // expected to be refused.
    std::string out = "\xFF\xFE";
    for (char16_t c : rz::toUtf16(cp932)) {
        // Low byte first, then the high one: 件 is U+4EF6 and becomes F6 4E, a line feed becomes 0A
        // 00.
        out += static_cast<char>(c & 0xFF);
        out += static_cast<char>(c >> 8);
    }
    return out;
}

class MoldoSchemaChecker : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(rz::join(masterFolder, kIndexSchemaFile), true));
        dtd = rz::test::readFile(rz::join(masterFolder, "MINI/INDEX_T.DTD"));
        folder = rz::test::makeTempDir("dtd");
    }

    // Writes the content to a newly numbered file and runs a fresh checker on it, so one call's
    // outcome cannot lean on an earlier file. Without a master the fixture's loaded schema is
    // used.
    bool check(const std::string& content, IMaster* master = nullptr) {
        const std::string path = folder + "/CASE" + std::to_string(++cases) + ".DTD";
        rz::test::writeFile(path, content);
        return SchemaChecker(path, master ? master : schema.get()).check();
    }

    std::unique_ptr<SchemaMaster> schema;
    std::string dtd;  // CP932, CRLF or LF as the fixture was written
    std::string folder;
    int cases = 0;
};

}  // namespace

TEST_F(MoldoSchemaChecker, TheGuidelinesDtdFitsItsSchemaMasterOnlyInUtf16) {
    EXPECT_TRUE(check(utf16le(dtd)));
    EXPECT_FALSE(check(dtd)) << "Shift_JIS";
    EXPECT_TRUE(check(utf16le(replaceAll(dtd, "\n", "\r\n")))) << "CRLF line ends";
}

TEST_F(MoldoSchemaChecker, DeclarationsTable) {
    struct Case {
        const char* name;
        std::string extra;  // appended to the guideline's DTD
        bool fits;
    };
    // The guideline's DTD fits on its own, so a false can come only from the appended text. A
    // choice is looked up whole: 作成日|発注年度 is not split at the bar and so is unknown, although the
    // comma list of the same two names fits. The unknown element is refused with a line break
    // after it but passes without one, because an unended last line is not examined. An unclosed
    // comment hides the declaration that follows it.
    const Case cases[] = {
        {"unknown element", "<!ELEMENT 未知 (#PCDATA)>\n", false},
        {"unknown content", "<!ELEMENT 件名 (未知)>\n", false},
        {"choice is one name", "<!ELEMENT 件名 (作成日|発注年度)>\n", false},
        {"nested group", "<!ELEMENT 件名 ((作成日,発注年度),件名)>\n", false},
        {"occurrence marks", "<!ELEMENT 件名 (作成日?,発注年度+,データ情報*)>\n", true},
        {"comment holding a >", "<!-- <!ELEMENT 未知 (#PCDATA)> -->\n", true},
        {"declaration over two lines", "<!ELEMENT 件名 (作成日,\n  発注年度)>\n", true},
        {"second line examined", "<!ELEMENT 件名 (作成日,\n  未知)>\n", false},
        {"attribute lists are not examined", "<!ATTLIST 未知\n  種別 CDATA #IMPLIED\n  >\n", true},
        {"last line without a break", "<!ELEMENT 未知 (#PCDATA)>", true},
        {"no blank before the content", "<!ELEMENT 件名(#PCDATA)>\n", false},
        {"EMPTY content", "<!ELEMENT 件名 EMPTY>\n", false},
        {"unterminated comment", "<!-- <!ELEMENT 未知 (#PCDATA)>\n", true},
    };
    for (const Case& c : cases) EXPECT_EQ(check(utf16le(dtd + c.extra)), c.fits) << c.name;
}

TEST_F(MoldoSchemaChecker, FilesThatAreNoReadableDtdAnswerFalse) {
    EXPECT_FALSE(SchemaChecker(folder + "/NONE.DTD", schema.get()).check());
    EXPECT_FALSE(SchemaChecker(folder, schema.get()).check()) << "a folder";
    EXPECT_FALSE(check(""));
    EXPECT_FALSE(check("\xFF"));
    EXPECT_TRUE(check("\xFF\xFE")) << "a mark and nothing else declares nothing";
    // The 16 MiB of zero bytes come on top of the mark and the DTD, so the file passes the limit
    // by the length of those two.
    EXPECT_FALSE(check(utf16le(dtd) + std::string(16 * 1024 * 1024, '\0'))) << "over 16 MiB";

    // A schema master that cannot be read.
    IMaster unloaded(MASTER_TYPE{product, MASTER_SCHEMA});
    EXPECT_FALSE(check(utf16le(dtd), &unloaded));
    const std::string noRecords = folder + "/EMPTY.XML";
    // It loads, but holds no 項目 record: the load has to succeed so that the refusal below comes
    // from the checker.
    rz::test::writeFile(noRecords, "<?xml version=\"1.0\"?><SCHEMAMST><NAME>x</NAME></SCHEMAMST>");
    SchemaMaster empty(MASTER_TYPE{product, MASTER_SCHEMA});
    ASSERT_TRUE(empty.load(noRecords, true));
    EXPECT_FALSE(check(utf16le(dtd), &empty));
}
