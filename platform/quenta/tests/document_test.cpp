// Document objects made in memory: named values, style sheet and document type, the saved form,
// and the export that the core calls by ordinal.
#include <quenta/quenta.h>
#include <testkit/testkit.h>

#include <win32/module.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class QuentaDocument : public ::testing::Test {
protected:
    std::string dir = rz::test::makeTempDir("doc");
    std::unique_ptr<XmlDOMDocument> dom{XmlDocumentFactory::createDocument()};
};

TEST_F(QuentaDocument, NewObjectHoldsNothingUntilCreated) {
    EXPECT_FALSE(dom->isLoaded());
    EXPECT_TRUE(dom->getDocument().isNull());
    EXPECT_TRUE(dom->getDocument().getDocumentElement().isNull());
    EXPECT_EQ(dom->getXmlData("NAME"), "");
    EXPECT_FALSE(dom->setXmlData("NAME", "x", true));
    std::list<std::string> values{"stale"};
    EXPECT_FALSE(dom->getXmlData("NAME", values));
    EXPECT_TRUE(values.empty());
    EXPECT_FALSE(dom->setStyleSheet("a.xsl"));
    EXPECT_FALSE(dom->setDocumentType("a.dtd", false));

    EXPECT_FALSE(dom->createDocument("bad name"));
    EXPECT_FALSE(dom->isLoaded());
    ASSERT_TRUE(dom->createDocument("DOrder"));
    EXPECT_TRUE(dom->isLoaded());
    EXPECT_EQ(dom->getDocument().getDocumentElement().getValue(), "DOrder");
    EXPECT_EQ(dom->getPath(), "");
    EXPECT_EQ(dom->getDocument().getEncodeName(), "");
    EXPECT_EQ(dom->getDocument().getSchemaName(), "");
    EXPECT_EQ(dom->getDocument().getStylesheetName(), "");
}

TEST_F(QuentaDocument, NamedValuesAreElementsSavedWithTheDocument) {
    ASSERT_TRUE(dom->createDocument("SCHEMAMST"));
    EXPECT_TRUE(dom->setXmlData("NAME", "INDE_C05.DTD", true));
    EXPECT_TRUE(dom->setXmlData("COMMENT", "説明", true));
    EXPECT_TRUE(dom->setXmlData("NAME", "INDE_D05.DTD", true));  // replaces
    EXPECT_FALSE(dom->setXmlData("DATE", "x", false));             // absent and not to be made
    EXPECT_EQ(dom->getXmlData("NAME"), "INDE_D05.DTD");
    EXPECT_EQ(dom->getXmlData("COMMENT"), "説明");
    EXPECT_EQ(dom->getXmlData("DATE"), "");

    EXPECT_TRUE(dom->setXmlData("発注者", std::list<std::string>{"甲", "", "表"}));
    std::list<std::string> values;
    EXPECT_TRUE(dom->getXmlData("発注者", values));
    EXPECT_EQ(values, (std::list<std::string>{"甲", "", "表"}));
    EXPECT_TRUE(dom->setXmlData("VERSION", "1", true));  // after the list
    EXPECT_TRUE(dom->setXmlData("発注者", std::list<std::string>{"乙", "丙"}));
    EXPECT_FALSE(dom->setXmlData("SCHEMAMST", std::list<std::string>{"x"}));  // never the root

    std::string path = dir + "/SCHEMAMST.XML";
    dom->setOutputOption(true);
    ASSERT_TRUE(dom->save(path, true));
    EXPECT_EQ(rz::test::readFile(path),
              "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
              "<SCHEMAMST>\r\n"
              "  <NAME>INDE_D05.DTD</NAME>\r\n"
              "  <COMMENT>説明</COMMENT>\r\n"
              "  <発注者>乙</発注者>\r\n"
              "  <発注者>丙</発注者>\r\n"
              "  <VERSION>1</VERSION>\r\n"
              "</SCHEMAMST>\r\n");

    std::unique_ptr<XmlDOMDocument> again(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(again->load(path, false));
    EXPECT_EQ(again->getXmlData("NAME"), "INDE_D05.DTD");
    EXPECT_TRUE(again->getXmlData("発注者", values));
    EXPECT_EQ(values, (std::list<std::string>{"乙", "丙"}));
    EXPECT_TRUE(again->setXmlData("発注者", std::list<std::string>{}));
    EXPECT_TRUE(again->getXmlData("発注者", values));
    EXPECT_TRUE(values.empty());
    // Saving the loaded file unchanged gives the same bytes.
    std::unique_ptr<XmlDOMDocument> third(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(third->load(path, false));
    third->setOutputOption(true);
    ASSERT_TRUE(third->save(dir + "/COPY.XML", true));
    EXPECT_EQ(rz::test::readFile(dir + "/COPY.XML"), rz::test::readFile(path));
}

TEST_F(QuentaDocument, SeveralNamesReadTogetherAnswerAsEachReadAlone) {
    const std::vector<std::string> names{"NUMBER", "REV", "NONE", "KIND", "NUMBER", "*"};
    EXPECT_EQ(dom->getXmlData(names), std::vector<std::string>(names.size()));  // no document
    const std::string path = dir + "/DRAWING.XML";
    rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><DRAWING><TITLE><KIND>PL</KIND>"
                              "<NUMBER>7</NUMBER></TITLE><NUMBER>8</NUMBER><REV/><KIND>ZZ</KIND></DRAWING>");
    ASSERT_TRUE(dom->load(path, false));
    std::vector<std::string> alone;
    for (const std::string& name : names) alone.push_back(dom->getXmlData(name));
    EXPECT_EQ(alone, (std::vector<std::string>{"7", "", "", "PL", "7", ""}));
    EXPECT_EQ(dom->getXmlData(names), alone);
    EXPECT_TRUE(dom->getXmlData(std::vector<std::string>{}).empty());
    // lists asked one after another, of one length, each answer for their own names
    EXPECT_EQ(dom->getXmlData(std::vector<std::string>{"KIND", "NUMBER"}), (std::vector<std::string>{"PL", "7"}));
    EXPECT_EQ(dom->getXmlData(std::vector<std::string>{"NUMBER", "KIND"}), (std::vector<std::string>{"7", "PL"}));
    EXPECT_EQ(dom->getXmlData(names), alone);
}

// A name that occurs at several depths: a single value is the first element in document order
// (a nested one before a later sibling of its parent), a list is every element in that order,
// and "*" names every element, the root first.
TEST_F(QuentaDocument, NamedValuesOfARepeatedNameGoByDocumentOrder) {
    ASSERT_TRUE(dom->createDocument("r"));
    Xcs270XmlDocument& doc = dom->getDocument();
    Xcs270XmlNode group = doc.getDocumentElement().appendChild(doc.createElement("g"));
    for (const char* text : {"1", "2"}) {
        Xcs270XmlNode x = group.appendChild(doc.createElement("x"));
        x.appendChild(doc.createTextNode(text));
    }
    Xcs270XmlNode later = doc.getDocumentElement().appendChild(doc.createElement("x"));
    later.appendChild(doc.createTextNode("3"));

    EXPECT_EQ(dom->getXmlData("x"), "1");
    EXPECT_TRUE(dom->setXmlData("x", "9", false));
    std::list<std::string> values;
    EXPECT_TRUE(dom->getXmlData("x", values));
    EXPECT_EQ(values, (std::list<std::string>{"9", "2", "3"}));
    EXPECT_EQ(dom->getXmlData("*"), "");  // the root holds elements, no text
    EXPECT_TRUE(dom->getXmlData("*", values));
    EXPECT_EQ(values.size(), 5u);

    // a list goes where the first of the name stood, the others leave
    EXPECT_TRUE(dom->setXmlData("x", std::list<std::string>{"a", "b"}));
    EXPECT_TRUE(dom->getXmlData("x", values));
    EXPECT_EQ(values, (std::list<std::string>{"a", "b"}));
    EXPECT_EQ(group.getFirstChild().getValue(), "x");
    EXPECT_TRUE(later.getParentNode().isNull());
}

// Elements with their attribute "k" and texts, written out.
std::string shape(const Xcs270XmlNode& node) {
    if (node.getNodeType() != Xcs270XmlNode::ELEMENT_NODE) return node.getValue();
    std::string out = "<" + node.getValue();
    if (!node.getAttribute("k").empty()) out += " k=\"" + node.getAttribute("k") + "\"";
    out += ">";
    for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) out += shape(child);
    return out + "</" + node.getValue() + ">";
}

// A list written over as many elements of its name gives the document that new elements give:
// the values side by side where the first stood, no attribute or other child of the old ones
// kept, whatever stood between them after the values.
TEST_F(QuentaDocument, AListOverAsManyElementsGivesTheSameDocumentAsNewOnes) {
    struct Case {
        const char* name;
        const char* body;  // the children of the root
        const char* expected;
    };
    const Case cases[] = {
        {"side by side", "<x>1</x><x>2</x><y>t</y>", "<r><x>a</x><x>b</x><y>t</y></r>"},
        {"empty text", "<x></x><x>2</x>", "<r><x>a</x><x>b</x></r>"},
        {"attribute", "<x k=\"v\">1</x><x>2</x>", "<r><x>a</x><x>b</x></r>"},
        {"element inside", "<x>1<z/></x><x>2</x>", "<r><x>a</x><x>b</x></r>"},
        {"something between", "<x>1</x><y>t</y><x>2</x>", "<r><x>a</x><x>b</x><y>t</y></r>"},
        {"other parents", "<g><x>1</x></g><x>2</x>", "<r><g><x>a</x><x>b</x></g></r>"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        const std::string path = dir + "/list.xml";
        rz::test::writeFile(path, std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?><r>") + c.body + "</r>");
        std::unique_ptr<XmlDOMDocument> doc(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(doc->load(path, nullptr, false));
        ASSERT_TRUE(doc->setXmlData("x", std::list<std::string>{"a", "b"}));
        EXPECT_EQ(shape(doc->getDocument().getDocumentElement()), c.expected);
    }
}

TEST_F(QuentaDocument, StyleSheetAndDocumentTypeAreWrittenAndReadBack) {
    ASSERT_TRUE(dom->createDocument("管理"));
    Xcs270XmlDocument& doc = dom->getDocument();
    doc.getDocumentElement().appendChild(doc.createElement("空"));
    ASSERT_TRUE(dom->setDocumentType("OLD.DTD", false));
    ASSERT_TRUE(dom->setDocumentType("KANRI.DTD", false));  // replaces
    ASSERT_TRUE(dom->setStyleSheet("OLD.XSL"));
    ASSERT_TRUE(dom->setStyleSheet("KANRI.XSL"));
    EXPECT_EQ(doc.getSchemaName(), "KANRI.DTD");
    EXPECT_EQ(doc.getStylesheetName(), "KANRI.XSL");

    std::string path = dir + "/KANRI.XML";
    dom->setOutputOption(true);
    ASSERT_TRUE(dom->save(path, true));
    EXPECT_EQ(rz::test::readFile(path),
              "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
              "<!DOCTYPE 管理 SYSTEM \"KANRI.DTD\">\r\n"
              "<?xml-stylesheet type=\"text/xsl\" href=\"KANRI.XSL\"?>\r\n"
              "<管理>\r\n"
              "  <空/>\r\n"
              "</管理>\r\n");

    rz::test::writeFile(dir + "/KANRI.DTD", "<!ELEMENT 管理 (空)>\n<!ELEMENT 空 EMPTY>\n");
    std::unique_ptr<XmlDOMDocument> again(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    ASSERT_TRUE(again->load(path, &errors, true));
    EXPECT_EQ(again->getDocument().getSchemaName(), "KANRI.DTD");
    EXPECT_EQ(again->getDocument().getStylesheetName(), "KANRI.XSL");
    EXPECT_EQ(again->getDocument().getEncodeName(), "Shift_JIS");
}

TEST_F(QuentaDocument, EqualDocumentsGiveEqualFiles) {
    auto build = [&](const std::string& path) {
        std::unique_ptr<XmlDOMDocument> d(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(d->createDocument("WorkAreaInfo"));
        Xcs270XmlDocument& doc = d->getDocument();
        for (const char* key : {"WorkPath", "Empty", "Mixed"}) {
            Xcs270XmlNode e = doc.getDocumentElement().appendChild(doc.createElement(key));
            e.appendChild(doc.createTextNode(std::string(key) == "Empty" ? "" : "a&b<c>\"表\"\n2"));
            e.setAttribute("v", "x\"y\t\n");
        }
        d->setOutputOption(true);
        EXPECT_TRUE(d->save(path, true));
        return rz::test::readFile(path);
    };
    std::string first = build(dir + "/1.xml");
    EXPECT_EQ(first, build(dir + "/2.xml"));
    EXPECT_EQ(first,
              "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
              "<WorkAreaInfo>\r\n"
              "  <WorkPath v=\"x&quot;y&#9;&#10;\">a&amp;b&lt;c&gt;\"表\"\r\n2</WorkPath>\r\n"
              "  <Empty v=\"x&quot;y&#9;&#10;\"></Empty>\r\n"
              "  <Mixed v=\"x&quot;y&#9;&#10;\">a&amp;b&lt;c&gt;\"表\"\r\n2</Mixed>\r\n"
              "</WorkAreaInfo>\r\n");

    // Read back, the values are what was written.
    std::unique_ptr<XmlDOMDocument> again(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(again->load(dir + "/1.xml", false));
    Xcs270XmlNode e = again->getDocument().getElementsByTagName("WorkPath").item(0);
    EXPECT_EQ(e.getFirstChild().getValue(), "a&b<c>\"表\"\n2");
    EXPECT_EQ(e.getAttribute("v"), "x\"y\t\n");
    EXPECT_TRUE(again->getDocument().getElementsByTagName("Empty").item(0).getFirstChild().isNull());
}

TEST(QuentaExport, OrdinalOneRunsTheSelfCheck) {
    EXPECT_EQ(QuentaSelfTest(), 1);
    HMODULE module = GetModuleHandle("Quenta.dll");
    ASSERT_NE(module, nullptr);
    FARPROC entry = GetProcAddress(module, MAKEINTRESOURCE(1));
    ASSERT_NE(entry, nullptr);
    EXPECT_EQ(reinterpret_cast<void*>(entry), reinterpret_cast<void*>(&QuentaSelfTest));
}

}  // namespace
