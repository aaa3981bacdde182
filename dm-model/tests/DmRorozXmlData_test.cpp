// The ordering-document XML data role: schema look-up through managers 19 and 4, the default
// section XML, values by path, by record element and by position, the saved fields and the move.
#include "TholmFixture.h"

#include <tholm/DmRorozXmlData.h>

#include <brume/BrumeException.h>

#include <quenta/Xcs270XmlNodeList.h>

#include <gtest/gtest.h>

#include <garnox/RorozNumbers.h>

#include <list>

using namespace tholm_test;

namespace {

typedef std::list<std::string> Values;

class TholmXmlData : public TholmFixture {
protected:
    DmRorozXmlData& dataOf(IRoroz* object) { return dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA)); }

    // A record of section 1 whose document the test shapes further.
    DmRorozXmlData& record() {
        IRoroz* object = make(5, ROLE_XMLDATA);
        EXPECT_NE(nullptr, object);
        return dataOf(object);
    }

    static Xcs270XmlNode first(DmRorozXmlData& data, const std::string& name, int index = 0) {
        return data.getXmlDocument().getDocument().getElementsByTagName(name).item(index);
    }

    // The node's children in order: an element as its name, followed by "=" and its text when its
    // first child is a text node; any other node as "#" and its value.
    static std::vector<std::string> children(const Xcs270XmlNode& node) {
        std::vector<std::string> out;
        for (Xcs270XmlNode child = node.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
            if (child.getNodeType() == Xcs270XmlNode::ELEMENT_NODE) {
                const Xcs270XmlNode text = child.getFirstChild();
                const bool hasText = text.getNodeType() == Xcs270XmlNode::TEXT_NODE;
                out.push_back(child.getValue() + (hasText ? "=" + text.getValue() : ""));
            } else {
                out.push_back("#" + child.getValue());
            }
        }
        return out;
    }
};

TEST_F(TholmXmlData, NewObjectHasNothingYet) {
    DmRorozXmlData data(ROROZ_TYPE{product, 5, ROLE_XMLDATA});
    EXPECT_EQ(0u, data.getSectionType());
    EXPECT_EQ(nullptr, data.getXmlDataDocument());
    EXPECT_THROW(data.getXmlDocument(), BrumeException);
    for (unsigned int section : {0u, 1u, 77u}) {
        EXPECT_TRUE(data.isMatchSection(section));
    }
    // value operations before the document exists answer nothing
    EXPECT_EQ("", data.getData("図面名"));
    EXPECT_FALSE(data.setData("図面名", "x"));
    Values values;
    EXPECT_FALSE(data.getData("図面情報", 0, "図面名", values));
    EXPECT_EQ(0u, data.getCompositeElementCount("図面情報"));
}

TEST_F(TholmXmlData, DefaultSectionXmlFollowsTheSchema) {
    DmRorozXmlData& data = record();
    Xcs270XmlNode root = data.getXmlDocument().getDocument().getDocumentElement();
    EXPECT_EQ("図面管理", root.getValue());
    // the version attribute comes from the schema master, other attributes from their default
    EXPECT_EQ("第2.0版", root.getAttribute("DTD_version"));
    EXPECT_EQ((std::vector<std::string>{"適用要領基準=土木202303-01", "図面情報", "備考ファイル名="}), children(root));
    EXPECT_EQ((std::vector<std::string>{"図面ファイル名=", "図面名=平面図", "追加図面種類=", "Layer=", "関連図面",
                                        "改訂履歴"}),
              children(first(data, "図面情報")));
    EXPECT_EQ("一般図", first(data, "図面名").getAttribute("種別"));
    EXPECT_EQ((std::vector<std::string>{"改訂日="}), children(first(data, "改訂履歴")));

    // a section whose first item holds data is rooted at that item's parent
    DmRorozXmlData& order = dataOf(make(6, ROLE_XMLDATA, 2));
    Xcs270XmlNode orderRoot = order.getXmlDocument().getDocument().getDocumentElement();
    EXPECT_EQ("発注図書", orderRoot.getValue());
    EXPECT_EQ((std::vector<std::string>{"工事件名=未定", "発注者名="}), children(orderRoot));
}

TEST_F(TholmXmlData, SectionXmlNeedsADocumentAndRecords) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    EXPECT_TRUE(DmRorozXmlData::createSectionXml(schema.get(), 2, document.get()));
    EXPECT_EQ("発注図書", document->getDocument().getDocumentElement().getValue());
    EXPECT_FALSE(DmRorozXmlData::createSectionXml(schema.get(), 9, document.get()));
    EXPECT_FALSE(DmRorozXmlData::createSectionXml(schema.get(), 2, nullptr));
    EXPECT_FALSE(DmRorozXmlData::createSectionXml(nullptr, 2, document.get()));
}

TEST_F(TholmXmlData, SchemaLookUpAsksByKeyOrByKindThenFallsBack) {
    DmRorozXmlData data(ROROZ_TYPE{product, 12, ROLE_XMLDATA});
    EXPECT_EQ(schema.get(), data.getSchemaMaster());
    EXPECT_EQ(1, dm->byID);
    EXPECT_EQ(12u, dm->lastRorozID);
    EXPECT_EQ(0, dm->byKey);

    data.setSchemaMaster(nullptr, "SPECKEY-A");
    EXPECT_EQ(schema.get(), data.getIMaster());
    EXPECT_EQ(1, dm->byKey);
    EXPECT_EQ("SPECKEY-A", dm->lastKey);
    EXPECT_EQ(1, dm->byID);
    EXPECT_EQ(0, delivered->byKey + delivered->byID);

    // manager 19 knows none: manager 4 is asked the same question
    std::unique_ptr<SchemaMaster> other = loadSchema(schemaMasterXml());
    dm->answer = nullptr;
    delivered->answer = other.get();
    EXPECT_EQ(other.get(), data.getSchemaMaster());
    EXPECT_EQ("SPECKEY-A", delivered->lastKey);
    delivered->answer = nullptr;
    EXPECT_EQ(nullptr, data.getSchemaMaster());

    drop(delivered);
    EXPECT_THROW(data.getSchemaMaster(), BrumeException);
    dm->answer = schema.get();
    EXPECT_EQ(schema.get(), data.getSchemaMaster());
    drop(dm);
    EXPECT_THROW(data.getSchemaMaster(), BrumeException);
}

TEST_F(TholmXmlData, MissingOrUnloadedSchemaMasterThrows) {
    DmRorozXmlData data(ROROZ_TYPE{product, 5, ROLE_XMLDATA});
    dm->answer = nullptr;
    EXPECT_THROW(data.initData(), BrumeException);
    SchemaMaster unloaded(MASTER_TYPE{product, MASTER_SCHEMA});
    dm->answer = &unloaded;
    EXPECT_THROW(data.initData(), BrumeException);
    // the new, empty document stays
    EXPECT_NE(nullptr, data.getXmlDataDocument());
}

TEST_F(TholmXmlData, SavesSectionAndKeyOnly) {
    DmRorozXmlData data(ROROZ_TYPE{product, 5, ROLE_XMLDATA});
    data.setSectionType(3);
    data.setSchemaMaster(nullptr, "KEY-1");
    std::unique_ptr<XmlDOMDocument> list(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(list->createDocument("Role"));
    Xcs270XmlNode role = list->getDocument().getDocumentElement();
    ASSERT_TRUE(data.serialize(&role));
    EXPECT_EQ((std::vector<std::string>{"SectionType=3", "SchemaKeyType=KEY-1"}), children(role));

    DmRorozXmlData back(ROROZ_TYPE{product, 5, ROLE_XMLDATA});
    ASSERT_TRUE(back.deserialize(&role));
    EXPECT_EQ(3u, back.getSectionType());
    back.getSchemaMaster();
    EXPECT_EQ("KEY-1", dm->lastKey);

    // a "SectionType" without text is 0; other children are ignored
    ASSERT_TRUE(list->createDocument("Role"));
    role = list->getDocument().getDocumentElement();
    Xcs270XmlDocument dom = list->getDocument();
    role.appendChild(dom.createElement("Other")).appendChild(dom.createTextNode("9"));
    role.appendChild(dom.createElement("SectionType"));
    ASSERT_TRUE(back.deserialize(&role));
    EXPECT_EQ(0u, back.getSectionType());
}

TEST_F(TholmXmlData, ValuesByPath) {
    DmRorozXmlData& data = record();
    EXPECT_EQ("平面図", data.getData("図面名"));
    EXPECT_TRUE(data.setData("図面名", "配筋図"));
    EXPECT_EQ("配筋図", data.getData("図面名"));
    EXPECT_TRUE(data.setData("新項目", "値"));
    EXPECT_EQ("値", data.getData("新項目"));
    EXPECT_TRUE(data.setData("追加図面種類", Values{"一", "二"}));
    Values values;
    EXPECT_TRUE(data.getData("追加図面種類", values));
    EXPECT_EQ((Values{"一", "二"}), values);
    EXPECT_EQ("二", data.getRepeatData("追加図面種類", 1));
    EXPECT_EQ("", data.getRepeatData("追加図面種類", 2));
    EXPECT_EQ("", data.getRepeatData("追加図面種類", -1));
}

TEST_F(TholmXmlData, AValueForAnItemTheRecordLacksGoesWhereTheSchemaHasIt) {
    struct Case {
        const char* name;
        const char* removed;  // taken out of the laid-out record first
        const char* set;
        std::vector<std::string> record, top;
    };
    const Case cases[] = {
        {"between its schema neighbours", "図面名", "図面名",
         {"図面ファイル名=", "図面名=値", "追加図面種類=", "Layer=", "関連図面", "改訂履歴"},
         {"適用要領基準=土木202303-01", "図面情報", "備考ファイル名="}},
        {"first of its parent", "図面ファイル名", "図面ファイル名",
         {"図面ファイル名=値", "図面名=平面図", "追加図面種類=", "Layer=", "関連図面", "改訂履歴"},
         {"適用要領基準=土木202303-01", "図面情報", "備考ファイル名="}},
        {"below the top, before the later item", "適用要領基準", "適用要領基準",
         {"図面ファイル名=", "図面名=平面図", "追加図面種類=", "Layer=", "関連図面", "改訂履歴"},
         {"適用要領基準=値", "図面情報", "備考ファイル名="}},
        // the schema does not place these: at the end of the top, as before
        {"an item the schema does not know", "", "新項目",
         {"図面ファイル名=", "図面名=平面図", "追加図面種類=", "Layer=", "関連図面", "改訂履歴"},
         {"適用要領基準=土木202303-01", "図面情報", "備考ファイル名=", "新項目=値"}},
        {"an item whose parent is not in the record", "", "工事件名",
         {"図面ファイル名=", "図面名=平面図", "追加図面種類=", "Layer=", "関連図面", "改訂履歴"},
         {"適用要領基準=土木202303-01", "図面情報", "備考ファイル名=", "工事件名=値"}},
    };
    for (const Case& c : cases) {
        DmRorozXmlData& data = record();
        if (c.removed[0] != '\0') {
            Xcs270XmlNode gone = first(data, c.removed);
            ASSERT_FALSE(gone.isNull()) << c.name;
            gone.getParentNode().removeChild(gone);
        }
        EXPECT_TRUE(data.setData(c.set, std::string("値"))) << c.name;
        EXPECT_EQ(c.record, children(first(data, "図面情報"))) << c.name;
        EXPECT_EQ(c.top, children(data.getXmlDocument().getDocument().getDocumentElement())) << c.name;
        EXPECT_EQ("値", data.getData(c.set)) << c.name;
    }
}

TEST_F(TholmXmlData, RepeatedValuesByPathKeepOneFreeEntry) {
    struct Case {
        const char* name;
        Values stored;
        int position;
        Values written;
    };
    const Case cases[] = {
        {"after the last value", {"a", "b"}, 2, {"a", "b", "new"}},
        {"inside: the free entry is written too", {"a", "b"}, 1, {"a", "new", ""}},
        {"a free entry already there", {"a", ""}, 1, {"a", "new"}},
        {"beyond the end changes nothing", {"a"}, 5, {"a", ""}},
        {"nothing stored yet", {}, 0, {"new"}},
    };
    for (const Case& c : cases) {
        DmRorozXmlData& data = record();
        ASSERT_TRUE(data.setData("Layer", c.stored)) << c.name;
        EXPECT_TRUE(data.setRepeatData("Layer", c.position, "new")) << c.name;
        Values values;
        data.getData("Layer", values);
        EXPECT_EQ(c.written, values) << c.name;
    }
}

TEST_F(TholmXmlData, ValuesByRecordElement) {
    DmRorozXmlData& data = record();
    ASSERT_NE(nullptr, first(data, "図面情報").getOwner().domDocument());
    EXPECT_EQ("平面図", data.getData("図面情報", 0, "図面名"));
    // index one past the last record element
    Values values;
    EXPECT_EQ("", data.getData("図面情報", 1, "図面名"));
    EXPECT_FALSE(data.getData("図面情報", 1, "図面名", values));
    EXPECT_FALSE(data.setData("図面情報", 1, "図面名", "x"));
    EXPECT_FALSE(data.setData("図面情報", 1, "図面名", Values{"x"}));
    EXPECT_FALSE(data.setRepeatData("図面情報", 1, 0, "図面名", "x"));

    // a child without text gets a text node; a missing child changes nothing
    EXPECT_TRUE(data.setData("図面管理", 0, "図面情報", "無視"));
    EXPECT_EQ((std::vector<std::string>{"図面ファイル名=", "図面名=平面図", "追加図面種類=", "Layer=", "関連図面",
                                        "改訂履歴"}),
              children(first(data, "図面情報")));
    EXPECT_TRUE(data.setData("改訂履歴", 0, "改訂日", "2024-04-01"));
    EXPECT_EQ("2024-04-01", data.getData("改訂履歴", 0, "改訂日"));
    EXPECT_TRUE(data.setData("図面情報", 0, "存在しない", "x"));
    EXPECT_EQ(6u, children(first(data, "図面情報")).size());

    // values: children without text are skipped
    Xcs270XmlDocument dom = data.getXmlDocument().getDocument();
    first(data, "図面情報").appendChild(dom.createElement("追加図面種類"));
    first(data, "図面情報").appendChild(dom.createElement("追加図面種類")).appendChild(dom.createTextNode("二"));
    values.clear();
    EXPECT_TRUE(data.getData("図面情報", 0, "追加図面種類", values));
    EXPECT_EQ((Values{"", "二"}), values);
    EXPECT_EQ("二", data.getRepeatData("図面情報", 0, 1, "追加図面種類"));
}

TEST_F(TholmXmlData, ChildListReplacesEveryChildOfThatName) {
    DmRorozXmlData& data = record();
    Xcs270XmlNode drawing = first(data, "図面情報");
    // the new children stand where the last removed one stood
    EXPECT_TRUE(data.setData("図面情報", 0, "図面名", Values{"甲", ""}));
    EXPECT_EQ((std::vector<std::string>{"図面ファイル名=", "図面名=甲", "図面名=", "追加図面種類=", "Layer=",
                                        "関連図面", "改訂履歴"}),
              children(drawing));
    EXPECT_TRUE(data.setData("図面情報", 0, "図面名", Values{}));
    EXPECT_EQ((std::vector<std::string>{"図面ファイル名=", "追加図面種類=", "Layer=", "関連図面", "改訂履歴"}),
              children(drawing));
    // none there: at the end
    EXPECT_TRUE(data.setData("図面情報", 0, "図面名", Values{"乙"}));
    EXPECT_EQ("図面名=乙", children(drawing).back());

    // positional write: children without text are dropped by the rewrite
    drawing.appendChild(data.getXmlDocument().getDocument().createElement("図面名"));
    EXPECT_TRUE(data.setRepeatData("図面情報", 0, 0, "図面名", "丙"));
    EXPECT_EQ((Values{"丙"}), [&] {
        Values v;
        data.getData("図面情報", 0, "図面名", v);
        return v;
    }());
    EXPECT_EQ(6u, children(drawing).size());
}

TEST_F(TholmXmlData, MoveTakesTheDocumentOver) {
    XmlDOMDocument* document = nullptr;
    std::unique_ptr<DmRorozXmlData> moved;
    {
        DmRorozXmlData source(ROROZ_TYPE{product, 5, ROLE_XMLDATA});
        source.setSectionType(2);
        ASSERT_TRUE(source.initData());
        document = source.getXmlDataDocument();
        moved = std::make_unique<DmRorozXmlData>(std::move(source));
        EXPECT_EQ(nullptr, source.getXmlDataDocument());
        EXPECT_EQ(2u, source.getSectionType());
    }
    // the source is gone; the document lives on with its new owner
    EXPECT_EQ(document, moved->getXmlDataDocument());
    EXPECT_EQ("未定", moved->getData("工事件名"));

    DmRorozXmlData target(ROROZ_TYPE{product, 5, ROLE_XMLDATA});
    target.setSectionType(1);
    ASSERT_TRUE(target.initData());
    target = std::move(*moved);
    EXPECT_EQ(document, target.getXmlDataDocument());
    EXPECT_EQ(2u, target.getSectionType());
    EXPECT_EQ(nullptr, moved->getXmlDataDocument());
    EXPECT_EQ("未定", target.getData("工事件名"));
}

}  // namespace
