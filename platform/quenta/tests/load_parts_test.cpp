// Loading a long file in parts parsed side by side: the parts hold the root's children in file
// order, each under a copy of the root; files that cannot be cut load whole, and a fault in any
// part is reported as the whole file's load reports it.
#include <quenta/quenta.h>
#include <testkit/testkit.h>

#include <win32/text.h>

#include <memory>
#include <string>
#include <vector>

namespace {

using Parts = std::vector<std::unique_ptr<XmlDOMDocument>>;

std::string allErrors(const std::list<XMLERROR_TYPE>& errors) {
    std::string text;
    for (const XMLERROR_TYPE& e : errors)
        text += std::to_string(e.line) + ":" + std::to_string(e.column) + " " + e.message + "\n";
    return text;
}

// Each element child of each part's root as "name id text", in order.
std::vector<std::string> children(const Parts& parts) {
    std::vector<std::string> found;
    for (const auto& part : parts) {
        Xcs270XmlNode root = part->getDocument().getDocumentElement();
        for (Xcs270XmlNode child = root.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) continue;
            Xcs270XmlNode text = child.getFirstChild();
            found.push_back(child.getValue() + " " + child.getAttribute("id") + " " +
                            (text.isNull() ? std::string() : text.getValue()));
        }
    }
    return found;
}

// A list as the work area writes it: one line, Shift_JIS, a root with a save id.
std::string list(const std::string& declaration, int count) {
    std::string content = declaration + "<一覧 saveId=\"0123\">";
    for (int i = 0; i < count; ++i) {
        const std::string id = std::to_string(i + 1);
        content += i % 3 == 0 ? "<項目 id=\"" + id + "\" 値=\"a>b\"><内 x='\"'>表示&amp;ソ&lt;" + id +
                                    "></内></項目>"
                 : i % 3 == 1 ? "<空 id=\"" + id + "\"/>"
                              : "<項目 id=\"" + id + "\">" + id + "</項目>";
    }
    return content + "</一覧>\r\n";
}

const char kShiftJis[] = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>";

class QuentaParts : public ::testing::Test {
protected:
    std::string dir = rz::test::makeTempDir("parts");
    std::string write(const std::string& name, const std::string& content) const {
        rz::test::writeFile(dir + "/" + name, content);
        return dir + "/" + name;
    }
    static Parts whole(const std::string& file) {
        Parts parts;
        parts.emplace_back(XmlDocumentFactory::createDocument());
        std::list<XMLERROR_TYPE> errors;
        EXPECT_TRUE(parts.back()->load(file, &errors, false)) << allErrors(errors);
        return parts;
    }
};

TEST_F(QuentaParts, PartsHoldEveryChildOnceInFileOrderUnderTheRoot) {
    for (const char* declaration : {kShiftJis, "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n", ""}) {
        SCOPED_TRACE(declaration);
        // the names and texts in the file's own encoding
        const std::string content =
            declaration == kShiftJis ? list(declaration, 300) : rz::toUtf8(list(declaration, 300));
        const std::string file = write("list.xml", content);
        std::list<XMLERROR_TYPE> errors;
        Parts parts = Xcs270XmlDOMDocument::loadParts(file, 4, 1000, &errors);
        ASSERT_EQ(parts.size(), 4u) << allErrors(errors);
        EXPECT_TRUE(errors.empty());
        EXPECT_EQ(children(parts), children(whole(file)));
        for (const auto& part : parts) {
            EXPECT_EQ(part->getDocument().getDocumentElement().getValue(), "一覧");
            EXPECT_EQ(part->getDocument().getDocumentElement().getAttribute("saveId"), "0123");
            EXPECT_EQ(part->getPath(), file);
        }
        // no more parts than the size allows, each of at least the smallest size
        EXPECT_EQ(Xcs270XmlDOMDocument::loadParts(file, 8, content.size() / 2, nullptr).size(), 2u);
        EXPECT_EQ(Xcs270XmlDOMDocument::loadParts(file, 1, 1000, nullptr).size(), 1u);
    }
}

TEST_F(QuentaParts, FilesThatCannotBeCutLoadWhole) {
    const std::string body = list(kShiftJis, 60);
    const size_t inner = body.find("<項目", 60);
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"comment between children", std::string(body).insert(inner, "<!-- x -->")},
        {"instruction between children", std::string(body).insert(inner, "<?pi x?>")},
        {"CDATA inside a child", std::string(body).insert(body.find("</項目>"), "<![CDATA[<a>]]>")},
        {"document type", std::string(body).insert(body.find("<一覧"), "<!DOCTYPE 一覧>")},
        {"other encoding", "<?xml version=\"1.0\" encoding=\"ISO-8859-1\"?><r><a id=\"1\"/><a id=\"2\"/></r>"},
        {"root without children", std::string(kShiftJis) + "<一覧 id=\"1\"/>"},
        {"comment after the root", body + "<!-- x -->"},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file = write("whole.xml", c.content);
        std::list<XMLERROR_TYPE> errors;
        Parts parts = Xcs270XmlDOMDocument::loadParts(file, 4, 10, &errors);
        ASSERT_EQ(parts.size(), 1u) << allErrors(errors);
        EXPECT_EQ(children(parts), children(whole(file)));
    }
}

TEST_F(QuentaParts, AFaultInAnyPartFailsAsTheWholeFileDoes) {
    const std::string body = list(kShiftJis, 300);
    const size_t middle = body.find("</項目>", body.size() / 2);
    const struct {
        const char* name;
        std::string content;
    } cases[] = {
        {"mismatched end tag in the middle", std::string(body).replace(middle, 9, "</項x>")},
        {"undeclared entity in the last part", std::string(body).insert(body.rfind("</項目>"), "&nope;")},
        {"other end tag for the root", std::string(body).replace(body.rfind("</一覧>"), 8, "</他>")},
        {"text after the root", body + "x"},
        {"missing", ""},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string file =
            *c.name == 'm' && c.content.empty() ? dir + "/absent.xml" : write("bad.xml", c.content);
        std::list<XMLERROR_TYPE> partErrors, wholeErrors;
        EXPECT_TRUE(Xcs270XmlDOMDocument::loadParts(file, 4, 100, &partErrors).empty());
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_FALSE(document->load(file, &wholeErrors, false));
        EXPECT_FALSE(partErrors.empty());
        EXPECT_EQ(allErrors(partErrors), allErrors(wholeErrors));
    }
}

}  // namespace
