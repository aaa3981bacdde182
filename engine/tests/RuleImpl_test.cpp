// The engine's rule on its own: the roles it answers, its masters and the element it writes into
// the rules file.
#include <moldo/ComboSelectDataCreaterImpl.h>
#include <moldo/DmImageCreaterImpl.h>
#include <moldo/DmFileRegisterImpl.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmRuleCheckerImpl.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/ImageViewCreaterImpl.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/LastImageReaderImpl.h>
#include <moldo/MokurokuCreaterImpl.h>
#include <moldo/RelateImpl.h>
#include <moldo/RepeatParentElementImpl.h>
#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RuleMasterCache.h>
#include <moldo/XmlPreviewCreaterImpl.h>

#include <brume/IMaster.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace {

class TestRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
    using RuleImpl::setControlName;
    using RuleImpl::setRuleID;
    using RuleImpl::setSpecClass;
    using RuleImpl::setSpecKey;
};

// A master that counts its deletions.
class CountedMaster : public IMaster {
public:
    CountedMaster(unsigned int number, int& deleted) : IMaster(MASTER_TYPE{4003, number}), m_deleted(deleted) {}
    ~CountedMaster() override { ++m_deleted; }

private:
    int& m_deleted;
};

// The children of an element as "name=text" (the text of its only child; "!" when it has another
// number of children).
std::vector<std::string> childrenOf(const Xcs270XmlNode& element) {
    std::vector<std::string> out;
    for (Xcs270XmlNode child = element.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        const Xcs270XmlNode text = child.getFirstChild();
        const bool one = !text.isNull() && text.getNextSibling().isNull() && text.getNodeType() == Xcs270XmlNode::TEXT_NODE;
        out.push_back(child.getValue() + "=" + (one ? text.getValue() : "!"));
    }
    return out;
}

}  // namespace

// Each role that lands in the engine adds its line here.
TEST(RuleImpl, AnswersTheRolesOfTheEngineAndNoneOther) {
    TestRule rule;
    for (unsigned int role = 0; role <= 21; ++role) {
        std::unique_ptr<IRuleOperator> op(rule.getOperator(role));
        IRuleOperator* const made = op.get();
        bool answered = true;
        switch (role) {
            case 1: EXPECT_NE(dynamic_cast<ImageReaderImpl*>(made), nullptr) << role; break;
            case 2: EXPECT_NE(dynamic_cast<RuleCheckerImpl*>(made), nullptr) << role; break;
            case 3: EXPECT_NE(dynamic_cast<InspectViewCreaterImpl*>(made), nullptr) << role; break;
            case 4: EXPECT_NE(dynamic_cast<ImageViewCreaterImpl*>(made), nullptr) << role; break;
            case 5: EXPECT_NE(dynamic_cast<RelateImpl*>(made), nullptr) << role; break;
            case 6:
                // the reader of unlisted files needs the work area's guideline class: none here
                EXPECT_EQ(made, nullptr) << role;
                continue;
            case 7: EXPECT_NE(dynamic_cast<InspectListCreaterImpl*>(made), nullptr) << role; break;
            case 8: EXPECT_NE(dynamic_cast<MokurokuCreaterImpl*>(made), nullptr) << role; break;
            case 9: EXPECT_NE(dynamic_cast<XmlPreviewCreaterImpl*>(made), nullptr) << role; break;
            case 10: EXPECT_NE(dynamic_cast<LastImageReaderImpl*>(made), nullptr) << role; break;
            case 11:
            case 14:
                // the ordering documents' readers need the Dm work area: none here
                EXPECT_EQ(made, nullptr) << role;
                continue;
            case 12: EXPECT_NE(dynamic_cast<ComboSelectDataCreaterImpl*>(made), nullptr) << role; break;
            case 13: EXPECT_NE(dynamic_cast<RepeatParentElementImpl*>(made), nullptr) << role; break;
            case 15: EXPECT_NE(dynamic_cast<DmImageCreaterImpl*>(made), nullptr) << role; break;
            case 18: {
                auto* registration = dynamic_cast<DmFileRegisterImpl*>(made);
                ASSERT_NE(registration, nullptr) << role;
                EXPECT_TRUE(registration->action(nullptr, nullptr));
                EXPECT_TRUE(registration->afterAction(nullptr, nullptr));
                break;
            }
            case 19: EXPECT_NE(dynamic_cast<DmRuleCheckerImpl*>(made), nullptr) << role; break;
            default: answered = false;
        }
        if (answered) {
            ASSERT_NE(made, nullptr) << role;
            EXPECT_EQ(made->getIRule(), &rule) << role;
        } else {
            EXPECT_EQ(made, nullptr) << role;
        }
    }
    // Every call makes a new object bound to the same rule.
    for (unsigned int role : {2u, 13u, 19u}) {
        std::unique_ptr<IRuleOperator> first(rule.getOperator(role));
        std::unique_ptr<IRuleOperator> second(rule.getOperator(role));
        EXPECT_NE(first, second);
        EXPECT_EQ(first->getIRule(), second->getIRule());
    }
}

TEST(RuleImpl, RepeatedParentElementLeavesEveryEditToTheEditor) {
    TestRule rule;
    RepeatParentElementImpl role(&rule);
    std::string element = "データ情報";
    EXPECT_FALSE(role.action(nullptr, element, 3));
    std::vector<std::string> values{"一", "二"};
    std::vector<std::string> others{"三"};
    long index = 7;
    std::string message = "前の文";
    EXPECT_TRUE(role.checkEndDialog(nullptr, element, values, index, message));
    EXPECT_TRUE(role.checkEndDialog(nullptr, element, 1, 2, values, others, index, message));
    EXPECT_EQ(index, 7);
    EXPECT_EQ(message, "前の文");
    EXPECT_EQ(element, "データ情報");
    EXPECT_EQ(values.size(), 2u);
    RepeatParentElementImpl copy(role);
    EXPECT_EQ(copy.getIRule(), &rule);
}

TEST(RuleImpl, OwnsItsMastersByNumber) {
    int deleted = 0;
    {
        TestRule rule;
        EXPECT_EQ(rule.getMaster(103), nullptr);
        EXPECT_EQ(rule.getMaster(103), nullptr) << "an absent number stays absent";
        auto* schema = new CountedMaster(101, deleted);
        rule.setMaster(101, schema);
        rule.setMaster(102, new CountedMaster(102, deleted));
        rule.setMaster(103, new CountedMaster(103, deleted));
        EXPECT_EQ(rule.getMaster(101), schema);
        // A replaced master stays usable by whoever holds it until the rule goes.
        auto* replacement = new CountedMaster(101, deleted);
        rule.setMaster(101, replacement);
        EXPECT_EQ(rule.getMaster(101), replacement);
        EXPECT_EQ(deleted, 0);
        rule.setMaster(101, replacement);
        EXPECT_EQ(deleted, 0);
    }
    EXPECT_EQ(deleted, 4);
}

TEST(RuleImpl, WritesItsFourTextsIntoItsElement) {
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    ASSERT_TRUE(document->createDocument("Rules"));
    Xcs270XmlDocument& dom = document->getDocument();

    TestRule empty;
    Xcs270XmlNode first = dom.getDocumentElement().appendChild(dom.createElement("Rule"));
    ASSERT_TRUE(empty.serialize(&first));
    EXPECT_EQ(childrenOf(first), (std::vector<std::string>{"SpecClass=", "SpecKey=", "ControlName=", "RuleID="}));

    TestRule rule;
    rule.setSpecClass("業務/試験/小型");
    rule.setSpecKey("MINI-T01");
    rule.setControlName("INDEX_T.XML");
    rule.setRuleID("1");
    Xcs270XmlNode second = dom.getDocumentElement().appendChild(dom.createElement("Rule"));
    ASSERT_TRUE(rule.serialize(&second));
    EXPECT_EQ(childrenOf(second), (std::vector<std::string>{"SpecClass=業務/試験/小型", "SpecKey=MINI-T01",
                                                            "ControlName=INDEX_T.XML", "RuleID=1"}));
    EXPECT_EQ(rule.getSpecClass(), "業務/試験/小型");

    EXPECT_FALSE(rule.serialize(nullptr));
    Xcs270XmlNode none;
    EXPECT_FALSE(rule.serialize(&none));
    EXPECT_TRUE(rule.deserialize(&second));
    EXPECT_EQ(childrenOf(second).size(), 4u) << "deserialize reads nothing and changes nothing";
}

// What a pack keeps for a reading: made once per rule and key, a failure made again, and gone
// with the rule.
TEST(RuleImpl, KeepsWhatAPackMakesForAReadingUntilTheRuleGoes) {
    int made = 0;
    auto make = [&made](int value) {
        return [&made, value]() -> std::shared_ptr<int> {
            ++made;
            return value < 0 ? nullptr : std::make_shared<int>(value);
        };
    };
    std::shared_ptr<int> first;
    {
        TestRule rule;
        TestRule other;
        first = RuleMasterCache::held<int>(&rule, "a.xml", make(1));
        ASSERT_TRUE(first);
        EXPECT_EQ(RuleMasterCache::held<int>(&rule, "a.xml", make(2)), first);
        EXPECT_EQ(*RuleMasterCache::held<int>(&rule, "b.xml", make(3)), 3);
        EXPECT_EQ(*RuleMasterCache::held<int>(&other, "a.xml", make(4)), 4);
        EXPECT_EQ(RuleMasterCache::held<int>(&rule, "c.xml", make(-1)), nullptr);
        EXPECT_EQ(*RuleMasterCache::held<int>(&rule, "c.xml", make(5)), 5) << "a failure is not kept";
        EXPECT_EQ(made, 5);
        // the rule's end forgets its entries; a holder keeps its own
        RuleMasterCache::forget(&rule);
        EXPECT_EQ(*RuleMasterCache::held<int>(&rule, "a.xml", make(6)), 6);
        EXPECT_EQ(*RuleMasterCache::held<int>(&other, "a.xml", make(7)), 4);
        RuleMasterCache::clear();
        EXPECT_EQ(*RuleMasterCache::held<int>(&other, "a.xml", make(8)), 8);
    }
    EXPECT_EQ(*first, 1);
}
