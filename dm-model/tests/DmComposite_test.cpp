// Repeated groups of an ordering-document record: which items repeat, adding a group with its
// children from the schema and removing one, and a schema whose parent items form a cycle.
#include "TholmFixture.h"

#include <tholm/DmRorozXmlData.h>

#include <brume/BrumeException.h>

#include <gtest/gtest.h>

using namespace tholm_test;

namespace {

class TholmComposite : public TholmFixture {
protected:
    DmRorozXmlData& record(unsigned int section = 1) {
        IRoroz* object = make(5, ROLE_XMLDATA, section);
        EXPECT_NE(nullptr, object);
        return dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA));
    }

    static Xcs270XmlDocument dom(DmRorozXmlData& data) { return data.getXmlDocument().getDocument(); }

    // Element names of the node's children, in order.
    static std::vector<std::string> names(const Xcs270XmlNode& node) {
        std::vector<std::string> out;
        for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            out.push_back(child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE ? child.getValue() : "#text");
        }
        return out;
    }
};

TEST_F(TholmComposite, RepeatedAndCompositeItems) {
    struct Case {
        const char* name;
        bool repeats;
        bool composite;
    };
    const Case cases[] = {
        {"図面情報", true, true},
        {"改訂履歴", true, true},
        {"追加図面種類", true, false},  // data length 20
        {"関連図面", true, false},      // not a reference item
        {"Layer", true, false},
        {"layer", true, false},
        {"LAYER", true, false},
        {"Laye", false, false},
        {"図面名", false, false},  // appears once
        {"工事件名", false, false},  // another section
        {"未知", false, false},
    };
    DmRorozXmlData& data = record();
    for (const Case& c : cases) {
        EXPECT_EQ(c.repeats, data.isRepeatData(c.name)) << c.name;
        EXPECT_EQ(c.composite, data.isCompositeData(c.name)) << c.name;
    }
}

TEST_F(TholmComposite, NewGroupFollowsTheLastOneWithItsChildren) {
    DmRorozXmlData& data = record();
    Xcs270XmlNode root = dom(data).getDocumentElement();
    Xcs270XmlNode added = data.createCompositeElement("図面情報", -1);
    ASSERT_FALSE(added.isNull());
    // right after the last group, before the item that follows it
    EXPECT_EQ((std::vector<std::string>{"適用要領基準", "図面情報", "図面情報", "備考ファイル名"}), names(root));
    EXPECT_EQ(added, root.getFirstChild().getNextSibling().getNextSibling());
    EXPECT_EQ(2u, data.getCompositeElementCount("図面情報"));
    // data items get an empty text node, groups none but their own children
    EXPECT_EQ((std::vector<std::string>{"図面ファイル名", "図面名", "追加図面種類", "Layer", "関連図面", "改訂履歴"}),
              names(added));
    for (Xcs270XmlNode child = added.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const bool group = child.getValue() == "関連図面" || child.getValue() == "改訂履歴";
        EXPECT_EQ(group, child.getFirstChild().isNull() || child.getFirstChild().getNodeType() == 1) << child.getValue();
    }
    EXPECT_EQ((std::vector<std::string>{"改訂日"}), names(added.getLastChild()));
    EXPECT_EQ((std::vector<std::string>{"#text"}), names(added.getLastChild().getFirstChild()));

    Xcs270XmlNodeList list;
    ASSERT_TRUE(data.getCompositeElement("図面情報", list));
    EXPECT_EQ(2, list.getLength());
    EXPECT_EQ(added, list.item(1));
}

TEST_F(TholmComposite, NewGroupInAGivenParent) {
    DmRorozXmlData& data = record();
    // a second drawing without revisions: its first revision goes at its end
    Xcs270XmlNode root = dom(data).getDocumentElement();
    Xcs270XmlNode bare = dom(data).createElement("図面情報");
    root.appendChild(bare);
    bare.appendChild(dom(data).createElement("図面名"));
    Xcs270XmlNode revision = data.createCompositeElement("改訂履歴", 1);
    ASSERT_FALSE(revision.isNull());
    EXPECT_EQ(bare, revision.getParentNode());
    EXPECT_EQ((std::vector<std::string>{"図面名", "改訂履歴"}), names(bare));
    EXPECT_EQ((std::vector<std::string>{"改訂日"}), names(revision));

    // in the first drawing: after its revision, before nothing else
    Xcs270XmlNode second = data.createCompositeElement("改訂履歴", 0);
    Xcs270XmlNode drawing = dom(data).getElementsByTagName("図面情報").item(0);
    EXPECT_EQ(drawing, second.getParentNode());
    EXPECT_EQ(second, drawing.getLastChild());
    EXPECT_EQ(3u, data.getCompositeElementCount("改訂履歴"));

    // no such parent: nothing is placed
    EXPECT_TRUE(data.createCompositeElement("改訂履歴", 5).isNull());
    EXPECT_EQ(3u, data.getCompositeElementCount("改訂履歴"));
}

TEST_F(TholmComposite, RemovingKeepsTheLastGroupOfAParent) {
    DmRorozXmlData& data = record();
    Xcs270XmlNode root = dom(data).getDocumentElement();
    const std::vector<std::string> before = names(root);
    EXPECT_TRUE(data.removeCompositeElement("図面情報", -1).isNull());
    EXPECT_EQ(before, names(root));
    EXPECT_EQ(1u, data.getCompositeElementCount("図面情報"));

    data.createCompositeElement("図面情報", -1);
    Xcs270XmlNode third = data.createCompositeElement("図面情報", -1);
    ASSERT_EQ(3u, data.getCompositeElementCount("図面情報"));
    // the third goes; what followed it is answered
    Xcs270XmlNode next = data.removeCompositeElement("図面情報", 0);
    EXPECT_EQ("備考ファイル名", next.getValue());
    EXPECT_TRUE(third.getParentNode().isNull());
    EXPECT_EQ(2u, data.getCompositeElementCount("図面情報"));

    // nothing after the last group: its parent is answered
    Xcs270XmlNode drawing = dom(data).getElementsByTagName("図面情報").item(0);
    data.createCompositeElement("改訂履歴", 0);
    EXPECT_EQ(drawing, data.removeCompositeElement("改訂履歴", 0));
    EXPECT_EQ(1u, drawing.getElementsByTagName("改訂履歴").getLength());
}

TEST_F(TholmComposite, ParentCycleInTheSchemaEnds) {
    DmRorozXmlData& data = record(3);
    ASSERT_EQ(3u, data.getCompositeElementCount("乙"));
    Xcs270XmlNode added = data.createCompositeElement("甲", -1);
    ASSERT_FALSE(added.isNull());
    EXPECT_EQ((std::vector<std::string>{"甲", "甲"}), names(dom(data).getDocumentElement()));
    // both branches stop where the group would repeat inside itself
    EXPECT_EQ((std::vector<std::string>{"乙"}), names(added));
    Xcs270XmlNode inner = added.getFirstChild();
    EXPECT_EQ((std::vector<std::string>{"丙", "丁"}), names(inner));
    EXPECT_EQ((std::vector<std::string>{"乙"}), names(inner.getFirstChild()));
    EXPECT_EQ((std::vector<std::string>{"乙"}), names(inner.getLastChild()));
    EXPECT_TRUE(inner.getFirstChild().getFirstChild().getFirstChild().isNull());
    EXPECT_EQ(6u, data.getCompositeElementCount("乙"));
}

TEST_F(TholmComposite, SchemaThatCannotBeUsed) {
    DmRorozXmlData& data = record();
    std::unique_ptr<SchemaMaster> unreadable = loadSchema(
        "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n"
        "<SCHEMAMST><項目><項目名>図面情報</項目名></項目></SCHEMAMST>\n");
    dm->answer = unreadable.get();
    EXPECT_FALSE(data.isRepeatData("図面情報"));
    EXPECT_FALSE(data.isCompositeData("図面情報"));
    EXPECT_TRUE(data.createCompositeElement("図面情報", -1).isNull());
    EXPECT_EQ(1u, data.getCompositeElementCount("図面情報"));

    dm->answer = nullptr;
    EXPECT_THROW(data.createCompositeElement("図面情報", -1), BrumeException);
    EXPECT_THROW(data.removeCompositeElement("図面情報", -1), BrumeException);
    EXPECT_EQ(1u, data.getCompositeElementCount("図面情報"));
}

}  // namespace
