// The four drawing packs as the rule base meets them: one rule per pack from getRules (ordinal 1
// and by name, the same object every time) with its own module handle, their role tables and
// check factories (the classes each pack hands out, across packs, and the engine's for the rest),
// the switches of the CAD checks, their rules loaded through the shipped spec definitions, and
// the load and unload trace of a pack and the packs it links, in a process of its own.
#include "DrawingPackFixture.h"
#include "PackEntryChecks.h"

#include <skizzoa/CADExistDrawingChecker.h>
#include <skizzoa/CADImageReader.h>
#include <skizzoa/ImageViewCreater.h>
#include <skizzoa/IrregularImageReader.h>
#include <skizzoa/Rule.h>
#include <skizzoa/RuleChecker.h>
#include <skizzob/CADDrawingStandardChecker0300.h>
#include <skizzob/CADNamingChecker0300.h>
#include <skizzob/CompareDrawingDataChecker.h>
#include <skizzob/ExistDrawingChecker.h>
#include <skizzob/FixedDrawingDataChecker.h>
#include <skizzob/ImageReader.h>
#include <skizzob/ImageViewCreater.h>
#include <skizzob/InspectViewCreater.h>
#include <skizzob/IrregularImageReader.h>
#include <skizzob/MokurokuCreater.h>
#include <skizzob/OverlapDrawingChecker.h>
#include <skizzob/Rule.h>
#include <skizzob/RuleChecker.h>
#include <skizzoc/CommonDrawingXmlDataChecker.h>
#include <skizzoc/DrawingDataChecker.h>
#include <skizzoc/ExistDrawingChecker.h>
#include <skizzoc/ImageReader.h>
#include <skizzoc/IrregularImageReader.h>
#include <skizzoc/Relate.h>
#include <skizzoc/Rule.h>
#include <skizzoc/RuleChecker.h>
#include <skizzod/CADDrawingStandardChecker0403.h>
#include <skizzod/CADNamingChecker0403.h>
#include <skizzod/Rule.h>
#include <skizzod/RuleChecker.h>

#include <sentrel/CADDrawingStandardChecker.h>

#include <moldo/CADNamingChecker.h>
#include <moldo/RuleImpl.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <win32/module.h>
#include <win32/path.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace skizzo_test;
using rulepack_test::EngineRule;
using rulepack_test::PackRule;

namespace A = mlit_doboku_sekkei_drawing_H15_07;
namespace B = mlit_doboku_sekkei_drawing_H16_06;
namespace C = mlit_doboku_sekkei_drawing_H20_05;
namespace D = mlit_doboku_sekkei_drawing_H29_03;

namespace {

// The check factories' protected factories, reached through a class of the test.
struct FactoryAccess : RuleCheckerImpl {
    static bool execute(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::isExecuteChecker))(id);
    }
    static IDataChecker* common(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createCommonDataChecker))(id);
    }
    static IDataChecker* standard(RuleCheckerImpl& factory) {
        return (factory.*(&FactoryAccess::createCommonStandardCheker))();
    }
    static IDataLastChecker* last(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createLastChecker))(id);
    }
    static IDataDiskLastChecker* diskLast(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createDiskLastChecker))(id);
    }
};

// A pack's expected classes; an empty type means the engine's answer.
struct Pack {
    const char* name;
    std::function<RuleImpl*()> instance;
    std::map<unsigned int, const std::type_info*> roles;
    const std::type_info& checkFactory;
    std::map<uint32_t, const std::type_info*> lastCheckers;
    std::map<uint32_t, const std::type_info*> diskLastCheckers;
    std::map<uint32_t, const std::type_info*> dataCheckers;
    // the standard check (0); null: the engine's
    const std::type_info* standard;
};

const std::vector<Pack>& packs() {
    static const std::map<uint32_t, const std::type_info*> june2004Data = {
        {5, &typeid(B::FixedDrawingDataChecker)},
        {8, &typeid(B::CompareDrawingDataChecker)},
        {102, &typeid(B::CADNamingChecker0300)}};
    static const std::vector<Pack> all = {
        {"SkizzoA", [] { return A::Rule::getInstance(); },
         {{1, &typeid(A::CADImageReader)}, {4, &typeid(A::ImageViewCreater)}, {6, &typeid(A::IrregularImageReader)}},
         typeid(A::RuleChecker), {{2, &typeid(A::CADExistDrawingChecker)}},
         {{1004, &typeid(CADDrawingStandardChecker)}}, {}, nullptr},
        {"SkizzoB", [] { return B::Rule::getInstance(); },
         {{1, &typeid(B::ImageReader)}, {6, &typeid(B::IrregularImageReader)}}, typeid(B::RuleChecker),
         {{1, &typeid(B::OverlapDrawingChecker)}, {2, &typeid(B::ExistDrawingChecker)}},
         {{1004, &typeid(B::CADDrawingStandardChecker0300)}}, june2004Data, nullptr},
        {"SkizzoC", [] { return C::Rule::getInstance(); },
         {{1, &typeid(C::ImageReader)}, {5, &typeid(C::Relate)}, {6, &typeid(C::IrregularImageReader)}},
         typeid(C::RuleChecker),
         {{1, &typeid(B::OverlapDrawingChecker)}, {2, &typeid(C::ExistDrawingChecker)}, {109, &typeid(C::DrawingDataChecker)}},
         {{1004, &typeid(B::CADDrawingStandardChecker0300)}}, june2004Data, &typeid(C::CommonDrawingXmlDataChecker)},
        // the CAD checks of the longer file names
        {"SkizzoD", [] { return D::Rule::getInstance(); },
         {{1, &typeid(C::ImageReader)}, {5, &typeid(C::Relate)}, {6, &typeid(C::IrregularImageReader)}},
         typeid(D::RuleChecker),
         {{1, &typeid(B::OverlapDrawingChecker)}, {2, &typeid(C::ExistDrawingChecker)}, {109, &typeid(C::DrawingDataChecker)}},
         {{1004, &typeid(D::CADDrawingStandardChecker0403)}},
         {{5, &typeid(B::FixedDrawingDataChecker)}, {8, &typeid(B::CompareDrawingDataChecker)},
          {102, &typeid(D::CADNamingChecker0403)}},
         &typeid(C::CommonDrawingXmlDataChecker)},
    };
    return all;
}

class DrawingPackLoad : public DrawingPackFixture {};

}  // namespace

TEST(DrawingPackEntry, GetRulesAtOrdinalOneAnswersThePacksOneRuleWithItsOwnModuleHandle) {
    std::vector<PackRule> rules;
    for (const Pack& pack : packs()) rules.push_back({pack.name, pack.instance});
    rulepack_test::expectOwnRulesAtOrdinalOne(rules);
}

TEST_F(DrawingPackLoad, RoleTablesTheirOwnClassesAndTheEnginesForTheRest) {
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        std::map<unsigned int, const std::type_info*> own = pack.roles;
        own[2] = &pack.checkFactory;
        // from June 2004 on the views and catalogue are SkizzoB's
        if (std::string(pack.name) != "SkizzoA") {
            own[3] = &typeid(B::InspectViewCreater);
            own[4] = &typeid(B::ImageViewCreater);
            own[8] = &typeid(B::MokurokuCreater);
        }
        rulepack_test::expectRoleTable(pack.instance(), product, own);
    }
}

TEST_F(DrawingPackLoad, CheckFactoriesHandOutTheDrawingCheckersAcrossPacksAndTheEnginesForTheRest) {
    std::unique_ptr<IRuleOperator> engineRole(EngineRule().getOperator(OPERATOR_RULE_CHECKER));
    auto* engine = dynamic_cast<RuleCheckerImpl*>(engineRole.get());
    ASSERT_NE(engine, nullptr);
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        pack.instance()->setProductID(product);
        std::unique_ptr<IRuleOperator> role(pack.instance()->getOperator(OPERATOR_RULE_CHECKER));
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role.get());
        ASSERT_NE(factory, nullptr);
        for (uint32_t id : {1u, 2u, 11u, 106u, 107u, 108u, 109u, 9999u}) {
            SCOPED_TRACE(id);
            std::unique_ptr<IDataLastChecker> own(FactoryAccess::last(*factory, id));
            const auto expected = pack.lastCheckers.find(id);
            if (expected != pack.lastCheckers.end()) {
                ASSERT_NE(own, nullptr);
                EXPECT_EQ(typeid(*own), *expected->second);
                continue;
            }
            std::unique_ptr<IDataLastChecker> engines(FactoryAccess::last(*engine, id));
            ASSERT_EQ(own == nullptr, engines == nullptr);
            if (own) {
                EXPECT_EQ(typeid(*own), typeid(*engines));
            }
        }
        for (uint32_t id : {1004u, 1008u, 1500u}) {
            SCOPED_TRACE(id);
            std::unique_ptr<IDataDiskLastChecker> own(FactoryAccess::diskLast(*factory, id));
            const auto expected = pack.diskLastCheckers.find(id);
            if (expected != pack.diskLastCheckers.end()) {
                ASSERT_NE(own, nullptr);
                EXPECT_EQ(typeid(*own), *expected->second);
                continue;
            }
            std::unique_ptr<IDataDiskLastChecker> engines(FactoryAccess::diskLast(*engine, id));
            ASSERT_EQ(own == nullptr, engines == nullptr);
            if (own) {
                EXPECT_EQ(typeid(*own), typeid(*engines));
            }
        }
        for (uint32_t id : {3u, 5u, 8u, 101u, 102u, 9999u}) {
            SCOPED_TRACE(id);
            std::unique_ptr<IDataChecker> own(FactoryAccess::common(*factory, id));
            const auto expected = pack.dataCheckers.find(id);
            if (expected != pack.dataCheckers.end()) {
                ASSERT_NE(own, nullptr);
                EXPECT_EQ(typeid(*own), *expected->second);
                continue;
            }
            std::unique_ptr<IDataChecker> engines(FactoryAccess::common(*engine, id));
            ASSERT_EQ(own == nullptr, engines == nullptr);
            if (own) {
                EXPECT_EQ(typeid(*own), typeid(*engines));
            }
        }
        std::unique_ptr<IDataChecker> standard(FactoryAccess::standard(*factory));
        std::unique_ptr<IDataChecker> engines(FactoryAccess::standard(*engine));
        ASSERT_NE(standard, nullptr);
        EXPECT_EQ(typeid(*standard), pack.standard != nullptr ? *pack.standard : typeid(*engines));
    }
}

TEST_F(DrawingPackLoad, TheCadLocationAndNamingChecksFollowTheLocationAndNamingSwitches) {
    Properties& settings = workArea->getProperties();
    const struct {
        const char* name;
        std::map<std::string, std::string> keys;
        bool cadLocation;
        bool cadNaming;
    } cases[] = {
        {"none set", {}, false, false},
        {"only their own switches", {{"CheckID:101", "1"}, {"CheckID:102", "1"}}, false, false},
        {"location and naming on", {{"CheckID:9", "1"}, {"CheckID:3", "1"}, {"CheckID:101", "0"}}, true, true},
        {"location off", {{"CheckID:9", "0"}, {"CheckID:3", "1"}}, false, true},
        {"naming empty", {{"CheckID:9", "2"}, {"CheckID:3", ""}}, true, false},
    };
    for (const Pack& pack : packs()) {
        std::unique_ptr<IRuleOperator> role(pack.instance()->getOperator(OPERATOR_RULE_CHECKER));
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role.get());
        ASSERT_NE(factory, nullptr);
        for (const auto& c : cases) {
            SCOPED_TRACE(std::string(pack.name) + " " + c.name);
            for (const char* key : {"CheckID:3", "CheckID:9", "CheckID:101", "CheckID:102"}) settings.removeProperty(key);
            for (const auto& key : c.keys) settings.setProperty(key.first, MasterItem(key.second));
            EXPECT_EQ(FactoryAccess::execute(*factory, 101), c.cadLocation);
            EXPECT_EQ(FactoryAccess::execute(*factory, 102), c.cadNaming);
            settings.setProperty("CheckID:2", MasterItem(std::string("1")));
            EXPECT_TRUE(FactoryAccess::execute(*factory, 2));
        }
    }
}

TEST_F(DrawingPackLoad, TheShippedSpecDefinitionsLoadEachEditionsPack) {
    const struct {
        const char* key;
        PackRule pack;
        const char* structure;  // the edition whose structure master it reads
    } editions[] = {
        {"H15_07", {"SkizzoA", [] { return A::Rule::getInstance(); }}, "H15_07"},
        {"H16_06", {"SkizzoB", [] { return B::Rule::getInstance(); }}, "H16_06"},
        {"H20_05", {"SkizzoC", [] { return C::Rule::getInstance(); }}, "H20_05"},
        // the March 2017 file is made of the May 2008 one's kinds
        {"H29_03", {"SkizzoD", [] { return D::Rule::getInstance(); }}, "H20_05"},
    };
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.key);
        rulepack_test::expectLoadedEdition(loadRule(edition.key, "DRAWING.XML", "2"), edition.pack,
                                           std::string(edition.key) + "_DRAWING.XML_2", "DRAWING.XML",
                                           {101, 102, 103, 113, 116, 117},
                                           std::string("/DRAWING/") + edition.structure + "/");
    }
}

// Loading SkizzoD by path brings in SkizzoA to SkizzoC under their own names; freeing it traces
// their end, once each, the dependencies ending after the pack that links them.
TEST(DrawingPackEntry, LoadingAPackTracesItAndThePacksItLinksUnderTheirOwnNames) {
    const std::string output = rulepack_test::expectLoadTrace(
        SKIZZO_LOAD_PROBE, std::string(SKIZZO_RULES_DIR) + "/SkizzoD.so", {"SkizzoA", "SkizzoB", "SkizzoC", "SkizzoD"});
    ASSERT_FALSE(output.empty());
    EXPECT_LT(output.find("SkizzoA.DLL Initializing!\n"), output.find("SkizzoD.DLL Initializing!\n"));
    EXPECT_LT(output.find("SkizzoD.DLL Terminating!\n"), output.find("SkizzoA.DLL Terminating!\n"));
}

// A pack freed without being asked for its rule unloads all the same, with both lines.
TEST(DrawingPackEntry, APackNeverAskedForItsRuleUnloadsCleanly) {
    rulepack_test::expectCleanUnloadWithoutRule(SKIZZO_LOAD_PROBE, std::string(SKIZZO_RULES_DIR) + "/SkizzoB.so",
                                                "SkizzoB");
}
