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

// A large file is copied a block at a time: a prolog longer than a block (an internal subset with
// a long comment, an older sheet after it) and a body of many blocks come out as they stand, and
// a file whose first line ends only past the first block still gives its line end.
TEST(QuentaStyledCopy, LargeFilesCopiedAcrossBlocks) {
    const std::string dir = rz::test::makeTempDir("styled");
    std::string body = "<r>\r\n";
    for (int i = 0; i < 20000; ++i) body += "<a>" + std::to_string(i) + "表</a>\r\n";
    body += "</r>\r\n";
    const std::string subset = "<!DOCTYPE r [\r\n<!-- " + std::string(150000, 'x') + " ]> -->\r\n]>\r\n";
    const std::string sheet = "<?xml-stylesheet type=\"text/xsl\" href=\"R.XSL\"?>";
    const struct {
        const char* what;
        std::string text;
        std::string expected;
    } cases[] = {
        {"long prolog, older sheet replaced", subset + "<?xml-stylesheet href=\"OLD.XSL\"?>\r\n" + body,
         subset + sheet + "\r\n" + body},
        {"long prolog, sheet added", subset + body, subset + sheet + "\r\n" + body},
        {"first line end far in", "<!-- " + std::string(100000, 'y') + " -->" + body,
         "<!-- " + std::string(100000, 'y') + " -->" + sheet + "\r\n" + body},
    };
    int n = 0;
    for (const auto& c : cases) {
        const std::string xml = dir + "/L" + std::to_string(++n) + ".XML";
        rz::test::writeFile(xml, c.text);
        ASSERT_TRUE(quenta::writeStyledCopy(xml, "R.XSL", xml + ".styled")) << c.what;
        EXPECT_EQ(rz::test::readFile(xml + ".styled"), c.expected) << c.what;
    }
}
