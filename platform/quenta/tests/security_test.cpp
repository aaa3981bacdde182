// Delivered files are untrusted: validation against the DTD beside the file, and no other file
// or network resource reached through the document.
#include <quenta/quenta.h>
#include <testkit/testkit.h>

#include <testkit/LoopbackListener.h>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <memory>

namespace {

std::string allErrors(const std::list<XMLERROR_TYPE>& errors) {
    std::string text;
    for (const XMLERROR_TYPE& e : errors)
        text += std::to_string(e.line) + ":" + std::to_string(e.column) + " " + e.message + "\n";
    return text;
}

bool mentions(const std::list<XMLERROR_TYPE>& errors, const std::string& part) {
    for (const XMLERROR_TYPE& e : errors)
        if (e.message.find(part) != std::string::npos) return true;
    return false;
}

const std::string kDtd =
    "<!ELEMENT 索引 (件名, 件数?)>\n"
    "<!ELEMENT 件名 (#PCDATA)>\n"
    "<!ELEMENT 件数 (#PCDATA)>\n";

std::string document(const std::string& systemId, const std::string& body) {
    return "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<!DOCTYPE 索引 SYSTEM \"" + systemId + "\">\r\n" + body;
}

class QuentaGuards : public ::testing::Test {
protected:
    std::string dir = rz::test::makeTempDir("guard");
    std::unique_ptr<XmlDOMDocument> dom{XmlDocumentFactory::createDocument()};
    std::list<XMLERROR_TYPE> errors;

    std::string write(const std::string& name, const std::string& content) const {
        rz::test::writeFile(dir + "/" + name, content);
        return dir + "/" + name;
    }
};

TEST_F(QuentaGuards, ValidatesAgainstTheDtdBesideTheFile) {
    struct Case {
        const char* name;
        std::string systemId;
        std::string body;
        bool valid;
    };
    // Whatever folder or URL the system identifier names, only the base name beside the file counts.
    const Case cases[] = {
        {"plain name", "INDEX.DTD", "<索引>\r\n  <件名>表</件名>\r\n</索引>\r\n", true},
        {"other letter case", "index.dtd", "<索引><件名>表</件名></索引>", true},
        {"Windows folder", "..\\DTD\\INDEX.DTD", "<索引><件名>表</件名><件数>1</件数></索引>", true},
        {"URL", "http://example.invalid/dtd/INDEX.DTD", "<索引><件名>表</件名></索引>", true},
        {"missing element", "INDEX.DTD", "<索引>\r\n  <件数>1</件数>\r\n</索引>\r\n", false},
        {"undeclared element", "INDEX.DTD", "<索引><件名>表</件名><余分/></索引>", false},
    };
    write("INDEX.DTD", kDtd);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        std::string file = write("INDEX.XML", document(c.systemId, c.body));
        EXPECT_EQ(dom->load(file, &errors, true), c.valid) << allErrors(errors);
        EXPECT_EQ(errors.empty(), c.valid) << allErrors(errors);
        for (const XMLERROR_TYPE& e : errors) EXPECT_GT(e.line, 0) << e.message;
    }
}

TEST_F(QuentaGuards, ValidatedDocumentHoldsNoWhitespaceBetweenElements) {
    write("INDEX.DTD", kDtd);
    std::string file = write("INDEX.XML", document("INDEX.DTD", "<索引>\r\n  <件名>表</件名>\r\n</索引>\r\n"));
    ASSERT_TRUE(dom->load(file, &errors, true)) << allErrors(errors);
    Xcs270XmlNode root = dom->getDocument().getDocumentElement();
    EXPECT_EQ(root.getChildNodes().getLength(), 1);
    EXPECT_EQ(root.getFirstChild().getValue(), "件名");
}

TEST_F(QuentaGuards, MissingDtdFailsOnlyWhenValidating) {
    std::string file = write("INDEX.XML", document("INDEX.DTD", "<索引><件名>表</件名></索引>"));
    EXPECT_FALSE(dom->load(file, &errors, true));
    ASSERT_EQ(errors.size(), 1u) << allErrors(errors);
    EXPECT_TRUE(mentions(errors, "INDEX.DTD"));

    errors.clear();
    EXPECT_TRUE(dom->load(file, &errors, false)) << allErrors(errors);
    EXPECT_EQ(dom->getDocument().getSchemaName(), "INDEX.DTD");
}

TEST_F(QuentaGuards, DtdOutsideTheFolderIsNeverRead) {
    std::string other = rz::test::makeTempDir("outside");
    rz::test::writeFile(other + "/EVIL.DTD", "<!ENTITY secret \"SECRET\">");
    std::string file = write("a.xml", "<!DOCTYPE r SYSTEM \"" + other + "/EVIL.DTD\"><r>&secret;</r>");
    // Without the DTD the reference stays unresolved: nothing of the outside file arrives.
    if (dom->load(file, &errors, false)) {
        EXPECT_TRUE(dom->getDocument().getDocumentElement().getFirstChild().isNull());
    }
    EXPECT_FALSE(dom->load(file, &errors, true));
    EXPECT_TRUE(mentions(errors, "EVIL.DTD")) << allErrors(errors);

    // The same name beside the file is the one read.
    write("EVIL.DTD", "<!ENTITY secret \"local\">");
    errors.clear();
    ASSERT_TRUE(dom->load(file, &errors, false)) << allErrors(errors);
    EXPECT_EQ(dom->getDocument().getDocumentElement().getFirstChild().getValue(), "local");
}

// A medium's DTD may be a link out of it or a named pipe: neither is read, neither is waited on.
TEST_F(QuentaGuards, ADtdThatIsALinkOrAPipeIsNeverRead) {
    std::string other = rz::test::makeTempDir("outside");
    rz::test::writeFile(other + "/INDEX.DTD", "<!ENTITY secret \"SECRET\">\n" + kDtd);
    ASSERT_EQ(::symlink((other + "/INDEX.DTD").c_str(), (dir + "/INDEX.DTD").c_str()), 0);
    ASSERT_EQ(::mkfifo((dir + "/PIPE.DTD").c_str(), 0600), 0);
    for (const char* dtd : {"INDEX.DTD", "PIPE.DTD"}) {
        SCOPED_TRACE(dtd);
        std::string file = write("INDEX.XML", document(dtd, "<索引><件名>&secret;</件名></索引>"));
        errors.clear();
        EXPECT_FALSE(dom->load(file, &errors, true));
        EXPECT_TRUE(mentions(errors, dtd)) << allErrors(errors);
        // without validation the document loads without its DTD: the reference stays unresolved
        errors.clear();
        if (dom->load(file, &errors, false)) {
            EXPECT_EQ(dom->getDocument().getDocumentElement().getFirstChild().getFirstChild().getValue(), "");
        }
    }
}

TEST_F(QuentaGuards, ExternalEntitiesAreRefused) {
    std::string other = rz::test::makeTempDir("outside");
    rz::test::writeFile(other + "/secret.txt", "SECRET");
    write("part.ent", "<!ENTITY inner \"INNER\">");
    struct Case {
        const char* name;
        std::string content;
    };
    const Case cases[] = {
        {"general entity outside", "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + other + "/secret.txt\">]>\n<r>&x;</r>"},
        {"general entity beside", "<!DOCTYPE r [<!ENTITY x SYSTEM \"part.ent\">]>\n<r>&x;</r>"},
        {"parameter entity", "<!DOCTYPE r [<!ENTITY % p SYSTEM \"part.ent\"> %p;]>\n<r>&inner;</r>"},
        {"file URL", "<!DOCTYPE r [<!ENTITY x SYSTEM \"file://" + other + "/secret.txt\">]>\n<r>&x;</r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        EXPECT_FALSE(dom->load(write("e.xml", c.content), &errors, false));
        EXPECT_TRUE(mentions(errors, "refused")) << allErrors(errors);
        EXPECT_FALSE(dom->isLoaded());
    }
}

TEST_F(QuentaGuards, HttpSystemIdIsNeverFetched) {
    LoopbackListener server;
    ASSERT_TRUE(server.ok());
    std::string url = server.url("/x");

    EXPECT_FALSE(dom->load(write("h.xml", "<!DOCTYPE r [<!ENTITY x SYSTEM \"" + url + "\">]>\n<r>&x;</r>"), &errors, false));
    EXPECT_TRUE(mentions(errors, "refused")) << allErrors(errors);
    // A DTD named by URL is looked for beside the file only.
    EXPECT_TRUE(dom->load(write("d.xml", "<!DOCTYPE r SYSTEM \"" + url + "/r.dtd\">\n<r/>"), false));

    EXPECT_TRUE(server.nobodyConnected());
}

TEST_F(QuentaGuards, EntityExpansionIsLimited) {
    std::string laughs = "<?xml version=\"1.0\"?>\n<!DOCTYPE r [\n<!ENTITY l0 \"lol\">\n";
    for (int i = 1; i <= 9; ++i) {
        laughs += "<!ENTITY l" + std::to_string(i) + " \"";
        for (int j = 0; j < 10; ++j) laughs += "&l" + std::to_string(i - 1) + ";";
        laughs += "\">\n";
    }
    laughs += "]>\n<r>&l9;</r>\n";
    EXPECT_FALSE(dom->load(write("laughs.xml", laughs), &errors, false));
    EXPECT_FALSE(errors.empty());

    // Few references to a long entity: within the expansion count, stopped by the text limit.
    std::string blowup = "<!DOCTYPE r [<!ENTITY big \"" + std::string(100000, 'x') + "\">]>\n<r>";
    for (int i = 0; i < 20000; ++i) blowup += "&big;";
    blowup += "</r>";
    errors.clear();
    EXPECT_FALSE(dom->load(write("blowup.xml", blowup), &errors, false));
    EXPECT_FALSE(errors.empty());

    // Attribute values count against the same limit as text, wherever their references stand.
    auto repeat = [](const std::string& part, int times) {
        std::string all;
        for (int i = 0; i < times; ++i) all += part;
        return all;
    };
    const std::string declaration = "<!ENTITY big \"" + std::string(10000, 'x') + "\">";
    const struct {
        const char* name;
        std::string content;
    } attributeCases[] = {
        {"one long value", "<!DOCTYPE r [" + declaration + "]>\n<r a=\"" + repeat("&big;", 500) + "\"/>"},
        {"spread over elements", "<!DOCTYPE r [" + declaration + "]>\n<r>" + repeat("<e a=\"&big;\" b=\"&big;\"/>", 300) + "</r>"},
        {"a default in the DTD", "<!DOCTYPE r [" + declaration + "\n<!ATTLIST e a CDATA \"" + repeat("&big;", 50) + "\">]>\n<r>" +
                                     repeat("<e/>", 100) + "</r>"},
    };
    for (const auto& c : attributeCases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        EXPECT_FALSE(dom->load(write("attribute.xml", c.content), &errors, false));
        EXPECT_FALSE(errors.empty());
    }

    // Ordinary use of internal entities is fine.
    errors.clear();
    EXPECT_TRUE(dom->load(write("fine.xml", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE r [<!ENTITY e \"表\">]>\n<r>&e;&e;</r>"), &errors, false))
        << allErrors(errors);
    EXPECT_EQ(dom->getDocument().getDocumentElement().getFirstChild().getValue(), "表表");
    std::string fineAttributes = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<!DOCTYPE r [<!ENTITY e \"表\">]>\n<r>" +
                                 repeat("<e a=\"&e;&e;\"/>", 1000) + "</r>";
    errors.clear();
    EXPECT_TRUE(dom->load(write("fine2.xml", fineAttributes), &errors, false)) << allErrors(errors);
}

// One text between two tags may hold 4,194,304 characters (references, whitespace and CDATA
// sections count with it); a longer one fails the load with an error that names the file, before
// the document's memory grows with it.
TEST_F(QuentaGuards, OneTextIsLimited) {
    const size_t longest = size_t{4} << 20;
    const std::string head = "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<!DOCTYPE r [<!ENTITY e \"x\">]>\n";
    const struct {
        const char* name;
        std::string content;
        bool loads;
    } cases[] = {
        {"at the limit", head + "<r>" + std::string(longest, 'x') + "</r>", true},
        {"one character more", head + "<r>" + std::string(longest, 'x') + "y</r>", false},
        {"the last character a reference", head + "<r>" + std::string(longest, 'x') + "&e;</r>", false},
        {"spread over text and a CDATA section", head + "<r>" + std::string(longest / 2, 'x') + "<![CDATA[" +
                                                     std::string(longest / 2 + 1, 'y') + "]]></r>", false},
        {"whitespace between elements", head + "<r><a/>" + std::string(longest + 1, ' ') + "<a/></r>", false},
        {"texts of several elements, each at the limit",
         head + "<r><a>" + std::string(longest, 'x') + "</a><a>" + std::string(longest, 'y') + "</a></r>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        errors.clear();
        const std::string path = write("long.xml", c.content);
        EXPECT_EQ(dom->load(path, &errors, false), c.loads) << allErrors(errors);
        if (!c.loads) {
            EXPECT_TRUE(mentions(errors, "longer than 4194304 characters: " + path)) << allErrors(errors);
        }
    }
}

}  // namespace
