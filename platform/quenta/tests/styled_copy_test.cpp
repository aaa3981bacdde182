// The styled copy written from a file's bytes: the same file as a loaded document saved after
// setStyleSheet, and a refusal, nothing written, where it cannot be made that way.
#include <quenta/quenta.h>
#include <testkit/testkit.h>

#include <memory>

namespace {

std::string throughDocument(const std::string& xml, const std::string& xsl, const std::string& out) {
    std::unique_ptr<XmlDOMDocument> dom(XmlDocumentFactory::createDocument());
    if (!dom->load(xml, false) || !dom->setStyleSheet(xsl) || !dom->save(out, true)) return "(no document)";
    return rz::test::readFile(out);
}

}  // namespace

TEST(QuentaStyledCopy, SameBytesAsTheDocumentSaved) {
    const std::string dir = rz::test::makeTempDir("styled");
    const std::string decl = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n";
    const struct {
        const char* what;
        std::string text;
    } cases[] = {
        {"declaration and root", decl + "<r><a>表ソ</a>\r\n</r>\r\n"},
        {"line feeds only", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r>\n <a/>\n</r>\n"},
        {"byte order mark", "\xEF\xBB\xBF<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<r/>\n"},
        {"document type", decl + "<!DOCTYPE r SYSTEM \"R.DTD\">\r\n<r/>\r\n"},
        {"comments and instructions before the root", decl + "<!-- <r> -->\r\n<?other x?>\r\n<r/>\r\n"},
        {"an older sheet replaced", decl + "<?xml-stylesheet type=\"text/xsl\" href=\"OLD.XSL\"?>\r\n<r/>\r\n"},
        {"a look-alike target kept", decl + "<?xml-stylesheets x?>\r\n<r/>\r\n"},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string xml = dir + "/F" + std::to_string(++n) + ".XML";
        rz::test::writeFile(xml, c.text);
        ASSERT_TRUE(quenta::writeStyledCopy(xml, "PHOTO05.XSL", xml + ".styled")) << c.what;
        EXPECT_EQ(rz::test::readFile(xml + ".styled"), throughDocument(xml, "PHOTO05.XSL", xml + ".dom")) << c.what;
    }
}

// Where the document would write its internal subset and entities anew, the file keeps its own.
TEST(QuentaStyledCopy, InternalSubsetKeptAsItStands) {
    const std::string dir = rz::test::makeTempDir("styled");
    const std::string head = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY e \"a>]b\">\n<!-- ]> -->\n<?p ]>?>\n]>\n";
    rz::test::writeFile(dir + "/R.XML", head + "<r>&e;</r>\n");
    ASSERT_TRUE(quenta::writeStyledCopy(dir + "/R.XML", "R.XSL", dir + "/S.XML"));
    EXPECT_EQ(rz::test::readFile(dir + "/S.XML"), head + "<?xml-stylesheet type=\"text/xsl\" href=\"R.XSL\"?>\n<r>&e;</r>\n");
}

TEST(QuentaStyledCopy, RefusedWithoutWriting) {
    const std::string dir = rz::test::makeTempDir("styled");
    const std::string plain = dir + "/PLAIN.XML";
    rz::test::writeFile(plain, "<?xml version=\"1.0\"?>\n<r/>\n");
    const struct {
        const char* what;
        std::string text;
        std::string sheet;
    } cases[] = {
        {"UTF-16", std::string("\xFF\xFE<\0r\0/\0>\0", 10), "A.XSL"},
        {"unclosed comment", "<!-- <r/>", "A.XSL"},
        {"unclosed document type", "<!DOCTYPE r [ <!ENTITY e \"x\"> <r/>", "A.XSL"},
        {"no root", "<?xml version=\"1.0\"?>\n", "A.XSL"},
        {"sheet name needing escapes", "<r/>", "A\"B.XSL"},
        {"no sheet name", "<r/>", ""},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string xml = dir + "/F" + std::to_string(++n) + ".XML";
        rz::test::writeFile(xml, c.text);
        EXPECT_FALSE(quenta::writeStyledCopy(xml, c.sheet, xml + ".styled")) << c.what;
        EXPECT_FALSE(rz::test::fileExists(xml + ".styled")) << c.what;
    }
    EXPECT_FALSE(quenta::writeStyledCopy(dir + "/MISSING.XML", "A.XSL", dir + "/M.styled"));
    EXPECT_FALSE(rz::test::fileExists(dir + "/M.styled"));
}
