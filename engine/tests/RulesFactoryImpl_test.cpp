// The rules factory and the schema-master manager on the mini guideline: loading and completing
// rules, the look-ups by kind with their caches, and the rules file.
#include "MiniGuideline.h"

#include <moldo/RepeatParentElementImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/BrumeException.h>
#include <brume/IMaster.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/SchemaMaster.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/module.h>
#include <win32/path.h>

#include <atomic>
#include <iterator>
#include <memory>
#include <string>
#include <thread>
#include <vector>

using namespace moldo_test;

namespace {

std::string keyOf(const std::string& control) { return std::string(kSpecKey) + "_" + control + "_" + kRuleID; }

int packLoads(const char* pack) {
    typedef int (*Counter)();
    HMODULE module = GetModuleHandle(pack);
    auto counter = module ? reinterpret_cast<Counter>(reinterpret_cast<void*>(GetProcAddress(module, "packLoads"))) : nullptr;
    return counter ? counter() : 0;
}

std::string loadFailure(const std::string& control) {
    return "エラー,要領ライブラリのロードに失敗しました。[SpecKey]MINI-T01 [ControlName]" + control + " [RuleID]1";
}

class MoldoRulesFactory : public EngineFixture {
protected:
    RuleImpl* load(const std::string& control) {
        SPEC_INFO info = specInfo(control);
        return dynamic_cast<RuleImpl*>(rules->loadRule(kSpecClass, &info));
    }

    RuleImpl* loadDm(const std::string& control) {
        SPEC_INFO info = specInfo(control);
        return dynamic_cast<RuleImpl*>(rules->loadRuleDm(kSpecClass, &info));
    }

    // The two packs that share the kind 1205, in this order.
    void loadIndexThenSub(RuleImpl*& index, RuleImpl*& sub) {
        index = load(kIndexControl);
        sub = load(kSubControl);
        ASSERT_NE(index, nullptr);
        ASSERT_NE(sub, nullptr);
    }

    std::vector<std::string> loadedKeys() const {
        std::vector<std::string> keys;
        for (auto it = rules->begin(); it != rules->end(); ++it) keys.push_back(it->specKeyType);
        return keys;
    }

    std::string masterPath(const char* relative) const { return rz::join(masterFolder, relative); }
};

}  // namespace

TEST_F(MoldoRulesFactory, LoadsAPackOnceAndEachMasterOnce) {
    const int before = packLoads("MoldoTestPack.dll");
    RuleImpl* rule = load(kIndexControl);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getSpecClass(), kSpecClass);
    EXPECT_EQ(rule->getSpecKey(), kSpecKey);
    EXPECT_EQ(rule->getControlName(), kIndexControl);
    EXPECT_EQ(rule->getRuleID(), kRuleID);
    EXPECT_EQ(rule->getSpecKeyType(), keyOf(kIndexControl));
    EXPECT_EQ(rule->getProductID(), product);

    auto* schema = dynamic_cast<SchemaMaster*>(rule->getMaster(101));
    ASSERT_NE(schema, nullptr);
    EXPECT_EQ(schema->getPath(), masterPath(kIndexSchemaFile));
    EXPECT_EQ(schema->getXSLName(), "INDEX_T.XSL");
    IMaster* structure = rule->getMaster(102);
    IMaster* checks = rule->getMaster(103);
    ASSERT_NE(structure, nullptr);
    ASSERT_NE(checks, nullptr);
    EXPECT_EQ(structure->getType().masterID, 102u);
    EXPECT_EQ(checks->getPath(), masterPath("MINI/CHECK_T.XML"));

    EXPECT_EQ(load(kIndexControl), rule);
    EXPECT_EQ(rule->getMaster(101), schema);
    EXPECT_EQ(rule->getMaster(102), structure);
    EXPECT_EQ(rule->getMaster(103), checks);
    EXPECT_EQ(packLoads("MoldoTestPack.dll"), before + 1);
    EXPECT_EQ(loadedKeys(), (std::vector<std::string>{keyOf(kIndexControl)}));
    EXPECT_TRUE(logLinesWith("要領ライブラリ").empty());
}

TEST_F(MoldoRulesFactory, AMissingMasterIsAWarningAndTheRuleLoadsWithoutIt) {
    RuleImpl* rule = load(kSubControl);
    ASSERT_NE(rule, nullptr);
    EXPECT_NE(rule->getMaster(101), nullptr);
    EXPECT_NE(rule->getMaster(102), nullptr);
    EXPECT_EQ(rule->getMaster(103), nullptr);
    EXPECT_EQ(rule->getMaster(103), nullptr);
    EXPECT_EQ(logLinesWith("が見つかりません。"),
              (std::vector<std::string>{"警告," + masterPath(kSubMissingCheckFile) + "が見つかりません。"}));
}

TEST_F(MoldoRulesFactory, RulesThatCannotBeLoadedAreRefusedWithTheirMessage) {
    struct Case {
        const char* control;
        bool packStaysLoaded;
        std::vector<std::string> messages;
    };
    const std::string brokenMaster = "エラー,マスタファイルに不備があります。" + masterPath("MINI/BROKEN/STRUCT_B.XML");
    const Case cases[] = {
        {kNoRuleControl, false, {loadFailure(kNoRuleControl)}},
        {kAbsentControl, false, {loadFailure(kAbsentControl)}},
        {kForeignControl, true, {loadFailure(kForeignControl)}},
        {kBrokenControl, true, {brokenMaster, loadFailure(kBrokenControl)}},
    };
    for (const Case& c : cases) {
        const size_t linesBefore = logLinesWith("エラー,").size();
        EXPECT_EQ(load(c.control), nullptr) << c.control;
        std::vector<std::string> lines = logLinesWith("エラー,");
        lines.erase(lines.begin(), lines.begin() + static_cast<long>(linesBefore));
        EXPECT_EQ(lines, c.messages) << c.control;
        EXPECT_EQ(rules->getSpecLibraryHandle(keyOf(c.control)) != nullptr, c.packStaysLoaded) << c.control;
    }
    // The broken pack keeps the masters read before the broken one.
    auto* broken = dynamic_cast<AbstractIRule*>(rules->getIRule(keyOf(kBrokenControl)));
    ASSERT_NE(broken, nullptr);
    EXPECT_NE(broken->getMaster(101), nullptr);
    EXPECT_EQ(broken->getMaster(102), nullptr);

    // A class the work definition does not know: nothing, silently.
    const size_t lines = logLinesWith("").size();
    SPEC_INFO info = specInfo(kIndexControl);
    EXPECT_EQ(rules->loadRule("業務/試験/未知", &info), nullptr);
    EXPECT_EQ(rules->loadRule(kSpecClass, nullptr), nullptr);
    EXPECT_EQ(logLinesWith("").size(), lines);
}

TEST_F(MoldoRulesFactory, TheFirstPackLoadedKeepsAKindAndAFreedPackLeavesTheCaches) {
    RuleImpl* index = nullptr;
    RuleImpl* sub = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadIndexThenSub(index, sub));
    EXPECT_EQ(rules->getIRuleByRorozID(kDataFile), index);
    EXPECT_EQ(rules->getIRuleByRorozID(kSubRecord), sub);
    EXPECT_EQ(rules->getIRuleByRorozID(kIndexFile), index);
    EXPECT_EQ(rules->getIRuleByRorozID(9999), nullptr);
    EXPECT_EQ(rules->getIRuleByRorozID(kDataFile), index);

    ASSERT_TRUE(rules->removeSpecLibrary(keyOf(kIndexControl)));
    EXPECT_EQ(rules->getIRuleByRorozID(kDataFile), sub) << "a freed pack's rule is never handed out";
    EXPECT_EQ(rules->getIRuleByRorozID(kIndexFile), nullptr);
    EXPECT_FALSE(rules->removeSpecLibrary(keyOf(kIndexControl)));

    index = load(kIndexControl);
    ASSERT_NE(index, nullptr);
    EXPECT_EQ(rules->getIRuleByRorozID(kDataFile), sub);
    EXPECT_EQ(rules->getIRuleByRorozID(kIndexFile), index);
}

// Each kind answers the first pack that lists it: the index pack's record kind of section 2 is
// not handed the sub pack because the sub pack's record kind of its own section 2 came first.
TEST_F(MoldoRulesFactory, EachKindAnswersThePackThatListsItNotAnotherWithItsSectionNumber) {
    RuleImpl* index = nullptr;
    RuleImpl* sub = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadIndexThenSub(index, sub));
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kSubRecord), sub);
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kDataRecord), index) << "section 2 of the index pack";
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(2), nullptr) << "a section number is no kind";
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kIndexFile), index);
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kDataFile), index) << "listed by both: the first loaded";
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(9999), nullptr);

    rules->cashClear();
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kDataRecord), index);
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kSubRecord), sub);

    ASSERT_TRUE(rules->removeSpecLibrary(keyOf(kIndexControl)));
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kSubRecord), sub);
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kDataFile), sub) << "a freed pack's rule is never handed out";
    EXPECT_EQ(rules->getIRuleByRorozIDTypeSchema(kDataRecord), nullptr);
}

TEST_F(MoldoRulesFactory, TheDmLookUpTriesTheOrderingDocumentPacksFirst) {
    RuleImpl* index = load(kIndexControl);
    RuleImpl* sub = loadDm(kSubControl);
    ASSERT_NE(index, nullptr);
    ASSERT_NE(sub, nullptr);
    EXPECT_EQ(rules->getIRuleDm(keyOf(kSubControl)), sub);
    EXPECT_EQ(rules->getIRule(keyOf(kSubControl)), nullptr);
    EXPECT_EQ(rules->getDmIRuleByRorozID(kDataFile), sub);
    EXPECT_EQ(rules->getDmIRuleByRorozID(kDataRecord), index) << "no ordering-documents pack knows it";
    EXPECT_EQ(rules->getIRuleByRorozID(kSubRecord), nullptr);
    EXPECT_EQ(rules->getIRuleByRorozID(kDataFile), index);

    rules->reInitialize();
    EXPECT_EQ(rules->begin(), rules->end());
    EXPECT_EQ(rules->getDmIRuleByRorozID(kDataFile), sub) << "the ordering-documents packs stay";
    EXPECT_EQ(rules->getDmIRuleByRorozID(kDataRecord), nullptr);
}

TEST_F(MoldoRulesFactory, SchemaMastersByKindAndByKey) {
    RuleImpl* index = nullptr;
    RuleImpl* sub = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadIndexThenSub(index, sub));
    EXPECT_EQ(schemas->getMaster(kIndexFile), index->getMaster(101));
    EXPECT_EQ(schemas->getMaster(kDataFile), index->getMaster(101));
    EXPECT_EQ(schemas->getMaster(kSubFile), sub->getMaster(101));
    EXPECT_EQ(schemas->getMaster(keyOf(kIndexControl)), index->getMaster(101));
    EXPECT_EQ(schemas->getMaster(keyOf(kSubControl)), sub->getMaster(101));
    EXPECT_EQ(schemas->getMaster(9999), nullptr);
    EXPECT_EQ(schemas->getMaster(keyOf(kNoRuleControl)), nullptr);
    EXPECT_EQ(schemas->getMaster(std::string()), nullptr);

    CoreMain::getInstance()->appendManager(rules->getType(), nullptr);
    EXPECT_THROW(schemas->getMaster(kIndexFile), BrumeException);
    EXPECT_THROW(schemas->getMaster(keyOf(kIndexControl)), BrumeException);
    CoreMain::getInstance()->appendManager(rules->getType(), rules);
}

TEST_F(MoldoRulesFactory, RoleThirteenOfALoadedRuleKeepsTheDefaults) {
    RuleImpl* rule = load(kIndexControl);
    ASSERT_NE(rule, nullptr);
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_REPEAT_PARENT_ELEMENT));
    auto* repeat = dynamic_cast<RepeatParentElementImpl*>(role.get());
    ASSERT_NE(repeat, nullptr);
    EXPECT_EQ(repeat->getIRule(), rule);
    std::string element = "データ情報";
    EXPECT_FALSE(repeat->action(nullptr, element, 1));
    std::vector<std::string> values;
    long index = 0;
    std::string message;
    EXPECT_TRUE(repeat->checkEndDialog(nullptr, element, values, index, message));
}

TEST_F(MoldoRulesFactory, TheRulesFileBringsBackTheSamePacksAndTexts) {
    const std::string work = setUpWorkArea();
    const std::string file = work + "/WORK/RULES.DXML";

    // No pack: a Rules element without children, read back as true.
    ASSERT_TRUE(rules->serialize());
    {
        std::unique_ptr<XmlDOMDocument> saved(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(saved->load(file, false));
        EXPECT_EQ(saved->getDocument().getDocumentElement().getValue(), "Rules");
        EXPECT_EQ(saved->getDocument().getElementsByTagName("Rule").getLength(), 0);
    }
    EXPECT_TRUE(rules->deserialize());

    ASSERT_NE(load(kIndexControl), nullptr);
    ASSERT_NE(load(kSubControl), nullptr);
    ASSERT_EQ(load(kForeignControl), nullptr);  // loaded but never completed: not written
    ASSERT_NE(loadDm(kIndexControl), nullptr);  // the same key as delivered data: nothing new
    ASSERT_TRUE(rules->serialize());
    {
        std::unique_ptr<XmlDOMDocument> saved(XmlDocumentFactory::createDocument());
        ASSERT_TRUE(saved->load(file, false));
        Xcs270XmlNodeList list = saved->getDocument().getElementsByTagName("Rule");
        ASSERT_EQ(list.getLength(), 2);
        EXPECT_EQ(list.item(0).getAttribute("SpecKeyType"), keyOf(kIndexControl));
        EXPECT_EQ(list.item(1).getAttribute("SpecKeyType"), keyOf(kSubControl));
        EXPECT_EQ(saved->getDocument().getElementsByTagName("SpecClass").item(1).getFirstChild().getValue(), kSpecClass);
    }

    rules->reInitialize();
    EXPECT_EQ(rules->begin(), rules->end());
    ASSERT_TRUE(rules->deserialize());
    EXPECT_EQ(loadedKeys(), (std::vector<std::string>{keyOf(kIndexControl), keyOf(kSubControl)}));
    auto* index = dynamic_cast<RuleImpl*>(rules->getIRule(keyOf(kIndexControl)));
    auto* sub = dynamic_cast<RuleImpl*>(rules->getIRule(keyOf(kSubControl)));
    ASSERT_NE(index, nullptr);
    ASSERT_NE(sub, nullptr);
    for (RuleImpl* rule : {index, sub}) {
        EXPECT_EQ(rule->getSpecClass(), kSpecClass);
        EXPECT_EQ(rule->getSpecKey(), kSpecKey);
        EXPECT_EQ(rule->getRuleID(), kRuleID);
        EXPECT_NE(rule->getMaster(101), nullptr);
    }
    EXPECT_EQ(index->getControlName(), kIndexControl);
    EXPECT_EQ(sub->getControlName(), kSubControl);
    EXPECT_EQ(rules->getIRuleByRorozID(kDataFile), index);
}

TEST_F(MoldoRulesFactory, ABadRulesFileFailsWithItsMessageAndKeepsTheRulesLoadedBeforeIt) {
    const std::string work = setUpWorkArea();
    const std::string file = work + "/WORK/RULES.DXML";
    const std::string deserializeFailed = "エラー," + file + "のデシリアライズに失敗しました。";

    EXPECT_FALSE(rules->deserialize()) << "missing";
    EXPECT_EQ(logLinesWith("のデシリアライズ"), (std::vector<std::string>{deserializeFailed}));
    rz::test::writeFile(file, "<Rules><Rule>");
    EXPECT_FALSE(rules->deserialize()) << "not XML";
    EXPECT_EQ(logLinesWith("のデシリアライズ").size(), 2u);

    auto rule = [](const std::string& specClass, const std::string& control) {
        return "  <Rule SpecKeyType=\"x\">\r\n    <SpecClass>" + specClass + "</SpecClass>\r\n    <SpecKey>MINI-T01</SpecKey>\r\n"
               "    <ControlName>" + control + "</ControlName>\r\n    <RuleID>1</RuleID>\r\n  </Rule>\r\n";
    };
    const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<Rules>\r\n";
    rz::test::writeFile(file, head + rule(kSpecClass, kIndexControl) + "  <!-- 注記 -->\r\n" + rule(kSpecClass, kNoRuleControl) +
                                  rule(kSpecClass, kSubControl) + "</Rules>\r\n");
    EXPECT_FALSE(rules->deserialize());
    EXPECT_EQ(loadedKeys(), (std::vector<std::string>{keyOf(kIndexControl)})) << "stops at the rule without a pack";
    EXPECT_EQ(logLinesWith("要領ライブラリ"), (std::vector<std::string>{loadFailure(kNoRuleControl)}));

    rules->reInitialize();
    rz::test::writeFile(file, head + rule("業務/試験/未知", kIndexControl) + "</Rules>\r\n");
    EXPECT_FALSE(rules->deserialize()) << "an unknown class";
    EXPECT_EQ(rules->begin(), rules->end());
}

TEST_F(MoldoRulesFactory, TheRulesFileIsNeverWrittenOutsideAnAbsoluteWorkPath) {
    ASSERT_NE(load(kIndexControl), nullptr);
    EXPECT_FALSE(rules->serialize()) << "no work area";
    EXPECT_FALSE(rules->deserialize());

    setUpWorkArea();
    for (const char* workPath : {"", "relative/work"}) {
        workArea->getProperties().setProperty("WorkPath", MasterItem(std::string(workPath)));
        const size_t serializeLines = logLinesWith("のシリアライズに失敗しました。").size();
        const size_t deserializeLines = logLinesWith("のデシリアライズに失敗しました。").size();
        EXPECT_FALSE(rules->serialize()) << workPath;
        EXPECT_FALSE(rules->deserialize()) << workPath;
        EXPECT_EQ(logLinesWith("のシリアライズに失敗しました。").size(), serializeLines + 1) << workPath;
        EXPECT_EQ(logLinesWith("のデシリアライズに失敗しました。").size(), deserializeLines + 1) << workPath;
    }
    EXPECT_FALSE(rz::pathExists("WORK/RULES.DXML"));
    EXPECT_FALSE(rz::pathExists("relative/work/WORK/RULES.DXML"));
}

// The worker thread looks kinds up while the user interface thread clears the caches.
TEST_F(MoldoRulesFactory, TheCachesHoldUnderTwoThreads) {
    RuleImpl* index = nullptr;
    RuleImpl* sub = nullptr;
    ASSERT_NO_FATAL_FAILURE(loadIndexThenSub(index, sub));
    std::atomic<bool> wrong{false};
    std::atomic<bool> done{false};
    std::thread clearer([&] {
        while (!done) rules->cashClear();
    });
    // the active product is process-wide: set it before the readers start, not from each of them
    CoreMain::getInstance()->setActiveProductID(product);
    std::vector<std::thread> readers;
    for (int t = 0; t < 3; ++t) {
        readers.emplace_back([&] {
            for (int i = 0; i < 200; ++i) {
                if (rules->getIRuleByRorozID(kDataFile) != index) wrong = true;
                if (rules->getIRuleByRorozID(kSubRecord) != sub) wrong = true;
                IRule* section = rules->getIRuleByRorozIDTypeSchema(kDataRecord);
                if (section != index && section != sub) wrong = true;
            }
        });
    }
    for (std::thread& reader : readers) reader.join();
    done = true;
    clearer.join();
    EXPECT_FALSE(wrong);
}
