// The later boring-log packs as the engine meets them: each loaded through the rules factory for
// BORING.XML of its edition with its masters, hands out LithonA's readers, views and inspection list
// (the same classes, from LithonA's one build), its catalogue and its own check factory, every other
// role the engine's; the factories map check ids to their version's checkers; LithonB comes with
// LithonE, which holds no rule.
#include "VersionWalk.h"

#include <lithona/BoringNamingChecker.h>
#include <lithona/BoringViews.h>
#include <lithona/ImageReader.h>
#include <lithona/InspectListCreater.h>
#include <lithona/IrregularImageReader.h>
#include <lithona/MokurokuCreater.h>
#include <lithona/Rule.h>
#include <lithonb/DataChecker.h>
#include <lithonb/Rule.h>
#include <lithonc/BoringDraFileChecker0300.h>
#include <lithonc/DataChecker.h>
#include <lithonc/MokurokuCreater.h>
#include <lithonc/Rule.h>
#include <lithond/BoringDraFileChecker0400.h>
#include <lithond/DataChecker.h>
#include <lithond/Rule.h>

#include "PackEntryChecks.h"

#include <moldo/PDFFileCheckerEx.h>

#include <win32/module.h>

#include <garnox/OperatorRole.h>

#include <memory>
#include <typeinfo>

namespace {

namespace a = mlit_doboku_sekkei_BORING_H15_07;
using namespace version_test;

// The pack's check factory asked for the checker of an id, as the engine asks it.
struct FactoryAccess : RuleCheckerImpl {
    static IDataChecker* common(IRuleOperator* role, uint32_t id) {
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role);
        return factory == nullptr ? nullptr : (factory->*(&FactoryAccess::createCommonDataChecker))(id);
    }
    static IDataDiskLastChecker* diskLast(IRuleOperator* role, uint32_t id) {
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role);
        return factory == nullptr ? nullptr : (factory->*(&FactoryAccess::createDiskLastChecker))(id);
    }
};

// The type of the checker the rule's factory makes for a disk-last id; none: "".
std::string diskLastMade(IRule* rule, uint32_t id) {
    std::unique_ptr<IRuleOperator> factory(rule->getOperator(OPERATOR_RULE_CHECKER));
    std::unique_ptr<IDataDiskLastChecker> checker(FactoryAccess::diskLast(factory.get(), id));
    return checker ? typeid(*checker).name() : std::string();
}

const rulepack_test::PackRule kB{"LithonB", [] { return b::Rule::getInstance(); }};
const rulepack_test::PackRule kC{"LithonC", [] { return c::Rule::getInstance(); }};
const rulepack_test::PackRule kD{"LithonD", [] { return d::Rule::getInstance(); }};

class LithonVersionPacks : public VersionWalk {};

TEST_F(LithonVersionPacks, EachEditionLoadsItsPackWithItsMastersAndRoles) {
    rulepack_test::expectOwnRulesAtOrdinalOne(
        {{"LithonA", [] { return a::Rule::getInstance(); }}, kB, kC, kD});
    const struct {
        const char* key;
        rulepack_test::PackRule pack;
        const std::type_info* factory;
        const std::type_info* catalogue;
    } editions[] = {{"H16_06", kB, &typeid(b::DataChecker), &typeid(a::MokurokuCreater)},
                    {"H20_08", kC, &typeid(c::DataChecker), &typeid(c::MokurokuCreater)},
                    {"H28_10", kD, &typeid(d::DataChecker), &typeid(c::MokurokuCreater)}};
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.key);
        RuleImpl* rule = editionRule(edition.key);
        rulepack_test::expectLoadedEdition(rule, edition.pack, std::string(edition.key) + "_BORING.XML_1", "BORING.XML",
                                           {101, 102, 103, 111, 116, 117},
                                           std::string("/BORING/") + edition.key + "/BORING/");
        // the readers, views and list are LithonA's classes themselves, the catalogue LithonA's or
        // from August 2008 on LithonC's
        rulepack_test::expectRoleTable(rule, product,
                                       {{1, &typeid(a::ImageReader)},
                                        {2, edition.factory},
                                        {3, &typeid(a::InspectViewCreater)},
                                        {4, &typeid(a::ImageViewCreater)},
                                        {6, &typeid(a::IrregularImageReader)},
                                        {7, &typeid(a::InspectListCreater)},
                                        {8, edition.catalogue}});
    }
}

TEST_F(LithonVersionPacks, TheFactoriesMakeTheirVersionsCheckers) {
    const struct {
        const char* key;
        const std::type_info* dataFile;
        const std::type_info* drawing;  // null: the engine's answer
    } editions[] = {{"H16_06", &typeid(b::BoringDataFileChecker0210), nullptr},
                    {"H20_08", &typeid(c::BoringDataFileChecker0300), &typeid(c::BoringDraFileChecker0300)},
                    {"H28_10", &typeid(d::BoringDataFileChecker0400), &typeid(d::BoringDraFileChecker0400)}};
    rulepack_test::EngineRule engine;
    engine.setProductID(product);
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.key);
        RuleImpl* rule = editionRule(edition.key);
        ASSERT_NE(rule, nullptr);
        std::unique_ptr<IRuleOperator> factory(rule->getOperator(OPERATOR_RULE_CHECKER));
        std::unique_ptr<IDataChecker> naming(FactoryAccess::common(factory.get(), 3));
        ASSERT_NE(naming, nullptr);
        EXPECT_EQ(typeid(*naming), typeid(a::BoringNamingChecker));
        EXPECT_EQ(diskLastMade(rule, 1001), edition.dataFile->name());
        EXPECT_EQ(diskLastMade(rule, 1009), edition.drawing != nullptr ? edition.drawing->name() : diskLastMade(&engine, 1009));
        EXPECT_EQ(diskLastMade(rule, 1008), typeid(PDFFileCheckerEx).name());
        EXPECT_EQ(diskLastMade(rule, 1002), diskLastMade(&engine, 1002));
    }
}

// LithonB and LithonD hand out one class of LithonA for the readers, views and list, whichever pack
// made it.
TEST_F(LithonVersionPacks, TheReadersOfEveryEditionAreLithonAsOwnClasses) {
    RuleImpl* june2004 = editionRule("H16_06");
    RuleImpl* october2016 = editionRule("H28_10");
    ASSERT_NE(june2004, nullptr);
    ASSERT_NE(october2016, nullptr);
    for (unsigned int role : {1u, 3u, 4u, 6u, 7u}) {
        std::unique_ptr<IRuleOperator> fromB(june2004->getOperator(role));
        std::unique_ptr<IRuleOperator> fromD(october2016->getOperator(role));
        std::unique_ptr<IRuleOperator> fromA(a::createBoringLogRole(june2004, role));
        ASSERT_TRUE(fromB && fromD && fromA);
        EXPECT_EQ(typeid(*fromB), typeid(*fromA));
        EXPECT_EQ(typeid(*fromD), typeid(*fromA));
    }
    // one LithonA in the process, whoever loaded it
    EXPECT_EQ(GetModuleHandle("LithonA.dll"), RzModuleFromAddress(reinterpret_cast<const void*>(&a::createBoringLogRole)));
}

// Loading LithonB brings LithonE and LithonA, each traced once; freeing it ends all three.
TEST(LithonVersionEntry, LithonBLoadsWithLithonEAndLithonA) {
    EXPECT_FALSE(rulepack_test::expectLoadTrace(LITHON_LOAD_PROBE, std::string(LITHON_RULES_DIR) + "/LithonB.so",
                                                {"LithonA", "LithonE", "LithonB"})
                     .empty());
    EXPECT_FALSE(rulepack_test::expectLoadTrace(LITHON_LOAD_PROBE, std::string(LITHON_RULES_DIR) + "/LithonD.so",
                                                {"LithonA", "LithonC", "LithonD"})
                     .empty());
}

// LithonE forwards LithonA and holds no rule of its own.
TEST(LithonVersionEntry, LithonEHoldsNoRule) {
    HMODULE forwarding = GetModuleHandle("LithonE.dll");
    ASSERT_NE(forwarding, nullptr);
    EXPECT_EQ(GetProcAddress(forwarding, "getRules"), nullptr);
    EXPECT_EQ(GetProcAddress(forwarding, MAKEINTRESOURCE(1)), nullptr);
}

}  // namespace
