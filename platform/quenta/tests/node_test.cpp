// Node handles, lists and iterators over a document built in memory.
#include <quenta/quenta.h>
#include <testkit/testkit.h>

#include <win32/text.h>

#include <xercesc/dom/DOM.hpp>

#include <memory>
#include <string>
#include <thread>
#include <vector>

namespace {

class QuentaNodes : public ::testing::Test {
protected:
    void SetUp() override { ASSERT_TRUE(dom->createDocument("root")); }

    Xcs270XmlNode element(const std::string& name, const std::string& text = std::string()) {
        Xcs270XmlNode e = doc().createElement(name);
        if (!text.empty()) e.appendChild(doc().createTextNode(text));
        return e;
    }
    Xcs270XmlDocument& doc() { return dom->getDocument(); }
    Xcs270XmlNode root() { return doc().getDocumentElement(); }

    static std::vector<std::string> names(const Xcs270XmlNode& parent) {
        std::vector<std::string> result;
        for (Xcs270XmlNode n = parent.getFirstChild(); !n.isNull(); n = n.getNextSibling()) result.push_back(n.getValue());
        return result;
    }

    std::unique_ptr<XmlDOMDocument> dom{XmlDocumentFactory::createDocument()};
};

using Names = std::vector<std::string>;

TEST_F(QuentaNodes, InsertAppendMoveAndRemove) {
    Xcs270XmlNode a = element("a"), b = element("b"), c = element("c");
    EXPECT_EQ(root().appendChild(a), a);
    EXPECT_EQ(root().insertBefore(b, Xcs270XmlNode()), b);  // a null reference appends
    root().insertBefore(c, a);
    EXPECT_EQ(names(root()), (Names{"c", "a", "b"}));

    root().appendChild(c);  // a node with a parent moves
    EXPECT_EQ(names(root()), (Names{"a", "b", "c"}));
    a.appendChild(b);
    EXPECT_EQ(names(root()), (Names{"a", "c"}));
    EXPECT_EQ(b.getParentNode(), a);

    EXPECT_EQ(root().removeChild(c), c);
    EXPECT_TRUE(c.getParentNode().isNull());
    EXPECT_EQ(names(root()), (Names{"a"}));
    root().appendChild(c);  // a removed node can come back
    EXPECT_EQ(names(root()), (Names{"a", "c"}));

    EXPECT_EQ(root().getFirstChild(), a);
    EXPECT_EQ(root().getLastChild(), c);
    EXPECT_EQ(c.getPreviousSibling(), a);
    EXPECT_TRUE(c.getNextSibling().isNull());
    EXPECT_TRUE(a.getPreviousSibling().isNull());
    EXPECT_TRUE(root().getParentNode().getParentNode().isNull());
    EXPECT_EQ(root().getParentNode().getNodeType(), Xcs270XmlNode::DOCUMENT_NODE);
    EXPECT_EQ(c.getOwner(), doc());
    EXPECT_EQ(doc().getOwner(), doc());

    EXPECT_THROW(a.appendChild(a), Xcs270XmlException);        // its own child
    EXPECT_THROW(b.appendChild(root()), Xcs270XmlException);   // its own ancestor
    EXPECT_THROW(b.insertBefore(a, Xcs270XmlNode()), Xcs270XmlException);  // its own parent
    EXPECT_EQ(b.getParentNode(), a);  // refused moves change nothing
    EXPECT_EQ(names(root()), (Names{"a", "c"}));
    EXPECT_THROW(root().removeChild(element("x")), Xcs270XmlException);
}

TEST_F(QuentaNodes, HandlesCopyCompareAndNullBehaviour) {
    Xcs270XmlNode a = root().appendChild(element("a", "text"));
    Xcs270XmlNode copy = a;
    EXPECT_TRUE(copy == a);
    EXPECT_FALSE(copy != a);
    copy = a.getFirstChild();
    EXPECT_TRUE(copy != a);
    { Xcs270XmlNode scoped = a; }  // destroying a handle leaves the node
    EXPECT_EQ(a.getValue(), "a");

    Xcs270XmlNode none;
    EXPECT_TRUE(none.isNull());
    EXPECT_EQ(none, Xcs270XmlNode());
    EXPECT_TRUE(none.getFirstChild().isNull());
    EXPECT_TRUE(none.getParentNode().isNull());
    EXPECT_TRUE(none.getOwner().isNull());
    EXPECT_EQ(none.getNodeType(), 0);
    EXPECT_EQ(none.getValue(), "");
    EXPECT_EQ(none.getAttribute("x"), "");
    EXPECT_FALSE(none.hasAttribute("x"));
    EXPECT_EQ(none.getChildNodes().getLength(), 0);
    EXPECT_EQ(none.getElementsByTagName("a").getLength(), 0);
    EXPECT_THROW(none.appendChild(a), Xcs270XmlException);
    EXPECT_THROW(a.appendChild(none), Xcs270XmlException);
    EXPECT_THROW(none.setAttribute("x", "y"), Xcs270XmlException);
}

TEST_F(QuentaNodes, ValuesTypesAndAttributes) {
    Xcs270XmlNode a = root().appendChild(element("項目", "値"));
    Xcs270XmlNode text = a.getFirstChild();
    EXPECT_EQ(a.getNodeType(), Xcs270XmlNode::ELEMENT_NODE);
    EXPECT_EQ(text.getNodeType(), Xcs270XmlNode::TEXT_NODE);
    EXPECT_EQ(a.getValue(), "項目");
    EXPECT_EQ(text.getValue(), "値");
    text.setValue("表ソ");
    EXPECT_EQ(a.getFirstChild().getValue(), "表ソ");
    a.setValue("ignored");  // as in the DOM, an element has no value to set
    EXPECT_EQ(a.getValue(), "項目");

    Xcs270XmlNode empty = doc().createTextNode("");
    EXPECT_EQ(empty.getNodeType(), Xcs270XmlNode::TEXT_NODE);
    EXPECT_EQ(empty.getValue(), "");

    EXPECT_FALSE(a.hasAttribute("id"));
    EXPECT_EQ(a.getAttribute("id"), "");
    a.setAttribute("id", "1");
    a.setAttribute("id", "表");
    EXPECT_TRUE(a.hasAttribute("id"));
    EXPECT_EQ(a.getAttribute("id"), "表");
    a.removeAttribute("id");
    EXPECT_FALSE(a.hasAttribute("id"));
    a.removeAttribute("never-there");
    EXPECT_EQ(text.getAttribute("id"), "");
    EXPECT_THROW(text.setAttribute("id", "1"), Xcs270XmlException);
    EXPECT_THROW(a.setAttribute("bad name", "1"), Xcs270XmlException);
    EXPECT_THROW(doc().createElement("<bad>"), Xcs270XmlException);
}

TEST_F(QuentaNodes, CloneAndImport) {
    Xcs270XmlNode a = root().appendChild(element("a"));
    a.setAttribute("k", "v");
    a.appendChild(element("b", "text"));

    Xcs270XmlNode deep = a.cloneNode(true);
    EXPECT_NE(deep, a);
    EXPECT_TRUE(deep.getParentNode().isNull());
    EXPECT_EQ(deep.getAttribute("k"), "v");
    EXPECT_EQ(deep.getFirstChild().getFirstChild().getValue(), "text");
    EXPECT_TRUE(a.cloneNode(false).getFirstChild().isNull());
    deep.setAttribute("k", "changed");
    EXPECT_EQ(a.getAttribute("k"), "v");

    std::unique_ptr<XmlDOMDocument> other(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(other->createDocument("other"));
    Xcs270XmlNode foreign = other->getDocument().getDocumentElement();
    EXPECT_THROW(root().appendChild(foreign), Xcs270XmlException);  // must be imported first
    Xcs270XmlNode imported = doc().importNode(a, true);
    EXPECT_EQ(imported.getOwner(), doc());
    Xcs270XmlNode moved = other->getDocument().importNode(a, true);
    foreign.appendChild(moved);
    EXPECT_EQ(moved.getOwner(), other->getDocument());
    EXPECT_EQ(moved.getFirstChild().getFirstChild().getValue(), "text");
    EXPECT_EQ(a.getParentNode(), root());  // the original stays
    EXPECT_TRUE(other->getDocument().importNode(a, false).getFirstChild().isNull());
}

TEST_F(QuentaNodes, ElementListsAreInDocumentOrderAndLive) {
    Xcs270XmlNode g1 = root().appendChild(element("group"));
    Xcs270XmlNode i1 = g1.appendChild(element("item", "1"));
    Xcs270XmlNode g2 = root().appendChild(element("group"));
    Xcs270XmlNode i3 = g2.appendChild(element("item", "3"));

    Xcs270XmlNodeList items = doc().getElementsByTagName("item");
    ASSERT_EQ(items.getLength(), 2);
    EXPECT_EQ(items.item(0), i1);
    EXPECT_EQ(items.item(1), i3);
    EXPECT_TRUE(items.item(2).isNull());
    EXPECT_TRUE(items.item(-1).isNull());

    Xcs270XmlNode i2 = g2.insertBefore(element("item", "2"), i3);
    ASSERT_EQ(items.getLength(), 3);
    EXPECT_EQ(items.item(1), i2);
    i2.appendChild(element("item", "nested"));
    EXPECT_EQ(items.getLength(), 4);
    EXPECT_EQ(items.item(2).getFirstChild().getValue(), "nested");  // inside item 2, before item 3
    EXPECT_EQ(items.item(3), i3);

    Xcs270XmlNodeList underG2 = g2.getElementsByTagName("item");
    EXPECT_EQ(underG2.getLength(), 3);
    EXPECT_EQ(g2.getElementsByTagName("group").getLength(), 0);  // below only, not itself
    EXPECT_EQ(doc().getElementsByTagName("root").getLength(), 1);

    Xcs270XmlNodeList children = g2.getChildNodes();
    EXPECT_EQ(children.getLength(), 2);
    g2.removeChild(i3);
    EXPECT_EQ(children.getLength(), 1);
    EXPECT_EQ(underG2.getLength(), 2);
}

// Threads that only read one document ask for its element lists and step through them at once:
// the document's pool of lists and a list's place are shared between them.
TEST_F(QuentaNodes, ThreadsReadingOneDocumentGetWholeLists) {
    const int kItems = 300;
    for (int i = 0; i < kItems; ++i) {
        Xcs270XmlNode group = root().appendChild(element(i % 2 ? "odd" : "even"));
        group.appendChild(element("item", std::to_string(i)));
    }
    std::vector<int> wrong(8, 0);
    std::vector<std::thread> threads;
    for (size_t t = 0; t < wrong.size(); ++t) {
        threads.emplace_back([&, t] {
            const char* names[] = {"item", "odd", "even"};
            for (int round = 0; round < 40; ++round) {
                Xcs270XmlNodeList list = doc().getElementsByTagName(names[(round + t) % 3]);
                const int expected = (round + t) % 3 == 0 ? kItems : kItems / 2;
                if (list.getLength() != expected) ++wrong[t];
                // from the back: each step makes the list walk again from where it stands
                for (int i = expected - 1; i >= 0; i -= 7) {
                    if (list.item(i).isNull()) ++wrong[t];
                }
            }
        });
    }
    for (std::thread& thread : threads) thread.join();
    EXPECT_EQ(wrong, std::vector<int>(wrong.size(), 0));
}

TEST_F(QuentaNodes, ElementIndexAndFirstElementAnswerAsTheListsDo) {
    // nested elements of one name, texts between, names beyond ASCII
    Xcs270XmlNode g1 = root().appendChild(element("データ情報"));
    g1.appendChild(element("名称", "一"));
    Xcs270XmlNode inner = g1.appendChild(element("データ情報"));
    inner.appendChild(doc().createTextNode("note"));
    inner.appendChild(element("名称", "二"));
    root().appendChild(element("名称", "三"));
    Xcs270XmlNode g2 = root().appendChild(element("データ情報"));
    g2.appendChild(element("item"));

    const auto listed = [](const Xcs270XmlNodeList& list) {
        std::vector<Xcs270XmlNode> nodes;
        for (int i = 0; i < list.getLength(); ++i) nodes.push_back(list.item(i));
        return nodes;
    };
    const Xcs270XmlElementIndex fromDocument(doc());
    const Xcs270XmlElementIndex fromRoot(root());
    const Xcs270XmlElementIndex fromInner(inner);
    for (const std::string name : {"データ情報", "名称", "item", "root", "absent"}) {
        SCOPED_TRACE(name);
        EXPECT_EQ(fromDocument.elementsNamed(name), listed(doc().getElementsByTagName(name)));
        EXPECT_EQ(fromRoot.elementsNamed(name), listed(root().getElementsByTagName(name)));
        EXPECT_EQ(fromInner.elementsNamed(name), listed(inner.getElementsByTagName(name)));
        EXPECT_EQ(fromRoot.hasElementNamed(name), root().getElementsByTagName(name).getLength() > 0);
        EXPECT_EQ(doc().firstElementNamed(name), doc().getElementsByTagName(name).item(0));
        EXPECT_EQ(g1.firstElementNamed(name), g1.getElementsByTagName(name).item(0));
        EXPECT_EQ(inner.firstElementNamed(name), inner.getElementsByTagName(name).item(0));
    }
    EXPECT_TRUE(Xcs270XmlNode().firstElementNamed("名称").isNull());

    // NEC and IBM extension characters in a name: found by the name as written, read back alike
    const std::string extended = "Ⅰ髙﨑㈱";
    Xcs270XmlNode odd = g2.appendChild(element(extended));
    const Xcs270XmlElementIndex again(doc());
    ASSERT_EQ(again.elementsNamed(extended), std::vector<Xcs270XmlNode>{odd});
    EXPECT_EQ(doc().firstElementNamed(extended), odd);
    EXPECT_EQ(odd.getValue(), extended);
    EXPECT_TRUE(Xcs270XmlElementIndex(Xcs270XmlNode()).elementsNamed("名称").empty());
    EXPECT_TRUE(Xcs270XmlElementIndex(doc().createTextNode("x")).elementsNamed("x").empty());

    // a snapshot until it walks again
    Xcs270XmlElementIndex index(root());
    Xcs270XmlNode added = g2.insertBefore(element("名称", "四"), g2.getFirstChild());
    EXPECT_EQ(index.elementsNamed("名称").size(), 3u);
    index.refresh();
    EXPECT_EQ(index.elementsNamed("名称"), listed(root().getElementsByTagName("名称")));
    EXPECT_EQ(index.elementsNamed("名称").back(), added);
}

TEST_F(QuentaNodes, AnElementIsNamedAsItsNameReadsAndATextNeverIs) {
    // every pair of node and name: an element answers as its name read back compares, a text
    // or null node never, even when its value is the name
    const std::string extended = "Ⅰ髙﨑㈱";
    const std::vector<std::string> names = {"名称", "名称一", "名", "item", "ITEM", extended};
    std::vector<Xcs270XmlNode> nodes;
    for (const std::string& name : names) nodes.push_back(root().appendChild(element(name, name)));
    nodes.push_back(root().appendChild(doc().createTextNode("名称")));
    nodes.push_back(Xcs270XmlNode());
    for (const Xcs270XmlNode& node : nodes) {
        for (const std::string& name : names) {
            SCOPED_TRACE(node.getValue() + " / " + name);
            std::u16string wide;
            ASSERT_TRUE(rz::cp932ToUtf16(name, wide));
            const bool element = node.getNodeType() == Xcs270XmlNode::ELEMENT_NODE;
            EXPECT_EQ(node.isElementNamed(wide), element && node.getValue() == name);
        }
    }
}

TEST_F(QuentaNodes, ProcessingInstructionsAnswerTargetAndData) {
    ASSERT_TRUE(dom->setStyleSheet("VIEW.XSL"));
    Xcs270XmlNode pi = root().getPreviousSibling();
    EXPECT_EQ(pi.getNodeType(), Xcs270XmlNode::PROCESSING_INSTRUCTION_NODE);
    EXPECT_EQ(pi.getTarget(), "xml-stylesheet");
    EXPECT_EQ(pi.getValue(), "type=\"text/xsl\" href=\"VIEW.XSL\"");
    EXPECT_EQ(root().getTarget(), "");
}

// Skips (3) every element named "skip" and shows the rest; counts its questions.
class SkipFilter : public Xcs270XmlFilter {
public:
    short acceptNode(const Xcs270XmlNode& node) override {
        ++asked;
        return node.getValue() == "skip" ? FILTER_SKIP : FILTER_ACCEPT;
    }
    int asked = 0;
};

TEST_F(QuentaNodes, IteratorWalksTheSubtreeInDocumentOrder) {
    Xcs270XmlNode a = root().appendChild(element("a", "t"));
    Xcs270XmlNode skip = a.appendChild(element("skip"));
    skip.appendChild(element("under-skip"));
    a.appendChild(element("b"));
    root().appendChild(element("c"));

    auto walk = [](const Xcs270XmlNode& start, Xcs270XmlFilter* filter, uint32_t show) {
        Names seen;
        Xcs270XmlNodeIterator it(start, filter, show);
        for (Xcs270XmlNode n = it.nextNode(); !n.isNull(); n = it.nextNode())
            seen.push_back(n.getNodeType() == Xcs270XmlNode::TEXT_NODE ? "#" + n.getValue() : n.getValue());
        EXPECT_TRUE(it.nextNode().isNull());
        return seen;
    };
    SkipFilter filter;
    EXPECT_EQ(walk(doc(), nullptr, 1), (Names{"root", "a", "skip", "under-skip", "b", "c"}));
    EXPECT_EQ(walk(doc(), &filter, 1), (Names{"root", "a", "under-skip", "b", "c"}));
    EXPECT_EQ(filter.asked, 6);  // elements only reach the filter
    EXPECT_EQ(walk(a, &filter, 1), (Names{"a", "under-skip", "b"}));  // the start first, nothing beyond it
    EXPECT_EQ(walk(a, nullptr, Xcs270XmlNodeIterator::SHOW_ALL), (Names{"a", "#t", "skip", "under-skip", "b"}));
    EXPECT_TRUE(walk(Xcs270XmlNode(), &filter, 1).empty());
}

TEST_F(QuentaNodes, IteratorSurvivesRemovingWhatItPassed) {
    for (const char* name : {"x", "keep", "x", "x", "keep"}) root().appendChild(element(name));
    class NameFilter : public Xcs270XmlFilter {
    public:
        short acceptNode(const Xcs270XmlNode& node) override { return node.getValue() == "x" ? 1 : 3; }
    } filter;
    // Remove each accepted element one step behind the walk.
    Xcs270XmlNodeIterator it(doc(), &filter, 1);
    Xcs270XmlNode pending;
    for (Xcs270XmlNode n = it.nextNode(); !n.isNull(); n = it.nextNode()) {
        if (!pending.isNull()) pending.getParentNode().removeChild(pending);
        pending = n;
    }
    if (!pending.isNull()) pending.getParentNode().removeChild(pending);
    EXPECT_EQ(names(root()), (Names{"keep", "keep"}));
}

}  // namespace

namespace {

// A subtree written both ways round (first to last and last to first) with every node's parent
// checked, so links that only one direction sees show.
std::string shapeOf(xercesc::DOMNode* node) {
    std::string text = node->getNodeType() == xercesc::DOMNode::ELEMENT_NODE ? rz::fromUtf16(node->getNodeName())
                                                                            : "#" + std::to_string(node->getNodeType());
    // the attributes in the element's own order, each owned by it
    if (const xercesc::DOMNamedNodeMap* map = node->getAttributes()) {
        for (XMLSize_t i = 0; i < map->getLength(); ++i) {
            auto* attribute = static_cast<xercesc::DOMAttr*>(map->item(i));
            if (attribute->getOwnerElement() != node || !attribute->getSpecified()) return text + "[broken attribute]";
            text += " " + rz::fromUtf16(attribute->getName()) + "=" + rz::fromUtf16(attribute->getValue());
        }
    }
    std::vector<xercesc::DOMNode*> forward, backward;
    for (xercesc::DOMNode* c = node->getFirstChild(); c; c = c->getNextSibling()) forward.push_back(c);
    for (xercesc::DOMNode* c = node->getLastChild(); c; c = c->getPreviousSibling())
        backward.insert(backward.begin(), c);
    if (forward != backward) return text + "(broken links)";
    xercesc::DOMNodeList* list = node->getChildNodes();
    if (list->getLength() != forward.size()) return text + "(broken list)";
    if (forward.empty()) return text;
    text += "(";
    for (size_t i = 0; i < forward.size(); ++i) {
        if (forward[i]->getParentNode() != node || list->item(i) != forward[i]) return text + "broken parent)";
        text += (i ? " " : "") + shapeOf(forward[i]);
    }
    return text + ")";
}

}  // namespace

// Appending through the wrapper gives the same tree as the DOM's own append, whatever the
// parent already holds, and the tree stays sound for later moves and removals.
TEST_F(QuentaNodes, AppendedNodesAreLinkedAsTheDomLinksThem) {
    auto build = [&](bool wrapper) {
        Xcs270XmlNode top = root().appendChild(element("top"));
        auto append = [&](Xcs270XmlNode parent, Xcs270XmlNode child) {
            if (wrapper) return parent.appendChild(child);
            parent.domNode()->appendChild(child.domNode());
            return child;
        };
        auto set = [&](Xcs270XmlNode element, const char* name, const char* value) {
            if (wrapper) return element.setAttribute(name, value);
            static_cast<xercesc::DOMElement*>(element.domNode())->setAttribute(rz::toUtf16(name).c_str(),
                                                                               rz::toUtf16(value).c_str());
        };
        Xcs270XmlNode a = append(top, doc().createElement("a"));
        set(a, "id", "1");
        set(a, "名前", "値");
        set(a, "b", "");
        set(a, "id", "2");  // replaced
        append(a, doc().createTextNode("t1"));
        append(a, doc().createElement("b"));
        Xcs270XmlNode c = doc().createElement("c");
        append(c, doc().createElement("d"));
        append(a, c);  // a child that has children of its own
        Xcs270XmlNode mixed = append(top, doc().createElement("mixed"));
        mixed.domNode()->appendChild(doc().domDocument()->createComment(u"note"));
        append(mixed, doc().createTextNode("after a comment"));
        append(mixed, doc().createElement("e"));
        Xcs270XmlNode placed = append(top, doc().createElement("placed"));
        append(a, placed);  // moves
        append(top, doc().createTextNode("end"));
        return top;
    };
    Xcs270XmlNode viaWrapper = build(true);
    Xcs270XmlNode viaDom = build(false);
    EXPECT_EQ(shapeOf(viaWrapper.domNode()), shapeOf(viaDom.domNode()));
    EXPECT_EQ(shapeOf(viaWrapper.domNode()),
              "top(a b= id=2 名前=値(#3 b c(d) placed) mixed(#8 #3 e) #3)");
    // and both are written alike
    const std::string file = rz::test::makeTempDir("append") + "/both.xml";
    ASSERT_TRUE(dom->save(file, true));
    const std::string text = rz::test::readFile(file);
    const std::string tag = "<a b=\"\" id=\"2\" 名前=\"値\">t1<b/><c><d/></c><placed/></a>";
    ASSERT_NE(text.find(tag), std::string::npos) << rz::toUtf8(text);
    EXPECT_NE(text.find(tag, text.find(tag) + 1), std::string::npos) << rz::toUtf8(text);
    // later edits keep both trees alike
    for (Xcs270XmlNode top : {viaWrapper, viaDom}) {
        Xcs270XmlNode a = top.getFirstChild();
        a.removeChild(a.getFirstChild().getNextSibling());
        top.insertBefore(a.getLastChild(), a);
        a.appendChild(doc().createElement("z"));
        a.removeAttribute("名前");
        a.setAttribute("c", "3");
    }
    EXPECT_EQ(shapeOf(viaWrapper.domNode()), shapeOf(viaDom.domNode()));
    EXPECT_EQ(shapeOf(viaWrapper.domNode()), "top(placed a b= c=3 id=2(#3 c(d) z) mixed(#8 #3 e) #3)");
    // a node of another document is still refused
    std::unique_ptr<XmlDOMDocument> other(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(other->createDocument("other"));
    EXPECT_THROW(viaWrapper.appendChild(other->getDocument().createElement("x")), Xcs270XmlException);
    EXPECT_THROW(viaWrapper.appendChild(other->getDocument().createTextNode("x")), Xcs270XmlException);
}

// Element names are kept converted by where the parser keeps them: documents that go leave that
// room to the names of later ones, which must read as their own.
TEST_F(QuentaNodes, ElementNamesReadAsTheirOwnAfterEarlierDocumentsWent) {
    for (int round = 0; round < 300; ++round) {
        SCOPED_TRACE(round);
        std::unique_ptr<XmlDOMDocument> other(XmlDocumentFactory::createDocument());
        const std::string top = round % 2 == 0 ? "写真情報" : "写真情" + std::to_string(round);
        ASSERT_TRUE(other->createDocument(top));
        Xcs270XmlDocument& document = other->getDocument();
        const std::vector<std::string> names = {"名称" + std::to_string(round), "item" + std::to_string(round % 7),
                                                "名称" + std::to_string(round + 1)};
        Xcs270XmlNode parent = document.getDocumentElement();
        for (const std::string& name : names) parent = parent.appendChild(document.createElement(name));
        EXPECT_EQ(document.getDocumentElement().getValue(), top);
        Xcs270XmlNode node = document.getDocumentElement().getFirstChild();
        for (const std::string& name : names) {
            ASSERT_FALSE(node.isNull());
            EXPECT_EQ(node.getValue(), name);
            node = node.getFirstChild();
        }
        // the fixture's document, alive all along, keeps its own name
        EXPECT_EQ(root().getValue(), "root");
    }
}
