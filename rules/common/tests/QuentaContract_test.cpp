// What the rule packs use of the XML wrapper, as one contract: a loaded document and its root, the
// element walk from a start node, node lists, navigation, an element's value (its tag name), text
// as the value of the first child, new elements appended with attributes in the node's own
// document, descendants of a node by tag, absent attributes, code page 932 texts, loads that fail
// without throwing, and failures that throw.
#include <quenta/Xcs270XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class QuentaContract : public ::testing::Test {
protected:
    void SetUp() override {
        const std::string path = rz::test::makeTempDir("quenta") + "/INDEX_D.XML";
        rz::test::writeFile(path, std::string(
                                      "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n"
                                      "<業務管理ファイル><基礎情報><メディア番号>1</メディア番号><メディア総枚数>2</メディア総枚数>"
                                      "</基礎情報><業務件名等><業務名称>表示</業務名称><住所/></業務件名等>"
                                      "<業務件名等><業務名称>二件目</業務名称></業務件名等></業務管理ファイル>\r\n"));
        ASSERT_TRUE(document.load(path, false));
    }

    std::vector<std::string> walk(const Xcs270XmlNode& start) {
        std::vector<std::string> names;
        Xcs270XmlNodeIterator it(start, nullptr, 1);
        for (Xcs270XmlNode node = it.nextNode(); !node.isNull(); node = it.nextNode()) names.push_back(node.getValue());
        return names;
    }

    Xcs270XmlDOMDocument document;
};

TEST_F(QuentaContract, AnElementsValueIsItsTagNameAndItsTextIsItsFirstChild) {
    Xcs270XmlDocument& doc = document.getDocument();
    const Xcs270XmlNode root = doc.getDocumentElement();
    EXPECT_EQ(root.getValue(), std::string("業務管理ファイル"));
    const Xcs270XmlNode basic = root.getFirstChild();
    EXPECT_EQ(basic.getValue(), std::string("基礎情報"));
    EXPECT_EQ(basic.getParentNode(), root);
    const Xcs270XmlNode number = basic.getFirstChild();
    EXPECT_EQ(number.getFirstChild().getValue(), "1");
    EXPECT_EQ(number.getNextSibling().getFirstChild().getValue(), "2");
    EXPECT_TRUE(number.getNextSibling().getNextSibling().isNull());
    // an empty element has no child: the packs read an empty text
    const Xcs270XmlNode address = basic.getNextSibling().getFirstChild().getNextSibling();
    EXPECT_EQ(address.getValue(), std::string("住所"));
    EXPECT_TRUE(address.getFirstChild().isNull());
    EXPECT_TRUE(root.getParentNode().getParentNode().isNull());
    EXPECT_TRUE(Xcs270XmlNode().isNull());
}

TEST_F(QuentaContract, TheElementWalkStartsAtItsStartNodeAndStaysBelowIt) {
    Xcs270XmlDocument& doc = document.getDocument();
    const std::vector<std::string> whole = walk(doc);
    ASSERT_EQ(whole.size(), 9u);
    EXPECT_EQ(whole.front(), std::string("業務管理ファイル"));
    EXPECT_EQ(whole.back(), std::string("業務名称"));
    const Xcs270XmlNode second = doc.getDocumentElement().getFirstChild().getNextSibling();
    const std::vector<std::string> part = walk(second);
    EXPECT_EQ(part, (std::vector<std::string>{std::string("業務件名等"), std::string("業務名称"),
                                              std::string("住所")}));
}

TEST_F(QuentaContract, NodeListsGiveTheElementsOfANameInDocumentOrder) {
    Xcs270XmlDocument& doc = document.getDocument();
    const Xcs270XmlNodeList titles = doc.getElementsByTagName(std::string("業務名称"));
    ASSERT_EQ(titles.getLength(), 2);
    EXPECT_EQ(titles.item(0).getFirstChild().getValue(), std::string("表示"));
    EXPECT_EQ(titles.item(1).getFirstChild().getValue(), std::string("二件目"));
    EXPECT_TRUE(titles.item(2).isNull());
    EXPECT_EQ(doc.getElementsByTagName("none").getLength(), 0);
}

TEST_F(QuentaContract, NewElementsAreAppendedInTheNodesOwnDocumentWithTheirAttributes) {
    Xcs270XmlDocument& doc = document.getDocument();
    Xcs270XmlNode basic = doc.getElementsByTagName(std::string("基礎情報")).item(0);
    basic.setAttribute("type", std::string("業務情報"));
    Xcs270XmlNode child = basic.getOwner().createElement(std::string("基礎情報データ"));
    Xcs270XmlNode appended = basic.appendChild(child);
    EXPECT_EQ(appended, child);
    appended.setAttribute("category", std::string("基礎情報"));
    EXPECT_EQ(basic.getLastChild(), child);
    EXPECT_EQ(basic.getAttribute("type"), std::string("業務情報"));
    EXPECT_EQ(child.getAttribute("category"), std::string("基礎情報"));
    EXPECT_EQ(child.getParentNode(), basic);
}

TEST_F(QuentaContract, FailuresOfDomAccessThrow) {
    Xcs270XmlDocument& doc = document.getDocument();
    Xcs270XmlNode null;
    Xcs270XmlNode root = doc.getDocumentElement();
    EXPECT_THROW(null.setAttribute("a", "b"), Xcs270XmlException);
    EXPECT_THROW(null.appendChild(root), Xcs270XmlException);
    EXPECT_THROW(root.appendChild(null), Xcs270XmlException);
    // an element cannot hold its ancestor, nor a node of another document
    EXPECT_THROW(root.getFirstChild().appendChild(root), Xcs270XmlException);
    Xcs270XmlDOMDocument other;
    ASSERT_TRUE(other.createDocument("other"));
    EXPECT_THROW(root.appendChild(other.getDocument().getDocumentElement()), Xcs270XmlException);
    // text nodes take no attribute
    EXPECT_THROW(root.getFirstChild().getFirstChild().getFirstChild().setAttribute("a", "b"), Xcs270XmlException);
}

TEST_F(QuentaContract, ANodeListsItsDescendantsByTagAtAnyDepthAndAbsentAttributesAreEmpty) {
    const Xcs270XmlNode root = document.getDocument().getDocumentElement();
    const Xcs270XmlNodeList below = root.getElementsByTagName(std::string("業務名称"));
    ASSERT_EQ(below.getLength(), 2);
    EXPECT_EQ(below.item(1).getFirstChild().getValue(), std::string("二件目"));
    const Xcs270XmlNode second = below.item(1).getParentNode();
    const Xcs270XmlNodeList mine = second.getElementsByTagName(std::string("業務名称"));
    ASSERT_EQ(mine.getLength(), 1);
    EXPECT_EQ(mine.item(0), below.item(1));
    EXPECT_EQ(second.getElementsByTagName(std::string("住所")).getLength(), 0);
    EXPECT_EQ(root.getAttribute("DTD_version"), "");
    // texts reach the caller as code page 932 bytes ("表示" is 0x95 0x5C 0x8E 0xA6: a trail byte '\')
    EXPECT_EQ(below.item(0).getFirstChild().getValue(), std::string("\x95\x5C\x8E\xA6"));
}

TEST_F(QuentaContract, ALoadThatFailsAnswersFalseWithoutThrowing) {
    const std::string folder = rz::test::makeTempDir("quenta-bad");
    rz::test::writeFile(folder + "/BROKEN.XML", "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<a><b></a>\r\n");
    rz::test::writeFile(folder + "/EMPTY.XML", "");
    for (const char* name : {"BROKEN.XML", "EMPTY.XML", "ABSENT.XML"}) {
        std::unique_ptr<XmlDOMDocument> fresh(XmlDocumentFactory::createDocument());
        ASSERT_NE(fresh, nullptr);
        bool loaded = true;
        EXPECT_NO_THROW(loaded = fresh->load(folder + "/" + name, false)) << name;
        EXPECT_FALSE(loaded) << name;
    }
}

}  // namespace
