// The four index packs as the rule base meets them: one rule per pack from getRules (ordinal 1 and
// by name, the same object every time), each pack's own module handle even where it is another
// pack's dependency, their role tables, the classes they hand out across packs, their rules loaded
// by the rules factory through the shipped spec definitions, and the load and unload trace of a
// pack and the packs it links, in a process of its own.
#include "IndexPackFixture.h"
#include "PackEntryChecks.h"

#include <ostraa/CommonIndexXmlDataChecker.h>
#include <ostraa/DataChecker.h>
#include <ostraa/FixedIndexDataChecker.h>
#include <ostraa/ImageReader.h>
#include <ostraa/ImageViewCreater.h>
#include <ostraa/InspectListCreater.h>
#include <ostraa/IrregularImageReader.h>
#include <ostraa/MokurokuCreater.h>
#include <ostraa/Rule.h>
#include <ostrab/DataChecker.h>
#include <ostrab/MokurokuCreater.h>
#include <ostrab/Rule.h>
#include <ostrac/DataChecker_Vesk.h>
#include <ostrac/Rule.h>
#include <ostrad/CommonIndexXmlDataChecker.h>
#include <ostrad/DataChecker.h>
#include <ostrad/Rule.h>

#include <moldo/CommonXmlDataChecker.h>
#include <moldo/NamingChecker.h>
#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>

#include <win32/module.h>
#include <win32/path.h>

#include <garnox/OperatorRole.h>

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace ostra_test;
using rulepack_test::PackRule;

namespace A = mlit_doboku_sekkei_inded_h13_08;
namespace B = mlit_doboku_sekkei_inded_h16_06;
namespace C = mlit_doboku_sekkei_indedvesk_h19_04;
namespace D = mlit_doboku_sekkei_inded_H20_05;

namespace {

struct Pack {
    const char* name;
    std::function<RuleImpl*()> instance;
    const std::type_info& checkFactory;
    const std::type_info& catalogue;
};

const std::vector<Pack>& packs() {
    static const std::vector<Pack> all = {
        {"OstraA", [] { return A::Rule::getInstance(); }, typeid(A::DataChecker), typeid(A::MokurokuCreater)},
        {"OstraB", [] { return B::Rule::getInstance(); }, typeid(B::DataChecker), typeid(B::MokurokuCreater)},
        {"OstraC", [] { return C::Rule::getInstance(); }, typeid(C::DataChecker_Vesk), typeid(B::MokurokuCreater)},
        {"OstraD", [] { return D::Rule::getInstance(); }, typeid(D::DataChecker), typeid(B::MokurokuCreater)},
    };
    return all;
}

// The check factories' protected factories, reached through a class of the test.
struct FactoryAccess : RuleCheckerImpl {
    static IDataChecker* standard(RuleCheckerImpl& factory) {
        return (factory.*(&FactoryAccess::createCommonStandardCheker))();
    }
    static IDataChecker* common(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createCommonDataChecker))(id);
    }
};

// The packs on a product with the shipped master (the readers need its default structure master).
class IndexPackLoad : public IndexPackFixture {};

}  // namespace

TEST(IndexPackEntry, GetRulesAtOrdinalOneAnswersThePacksOneRuleWithItsOwnModuleHandle) {
    std::vector<PackRule> rules;
    for (const Pack& pack : packs()) rules.push_back({pack.name, pack.instance});
    rulepack_test::expectOwnRulesAtOrdinalOne(rules);
}

TEST_F(IndexPackLoad, RoleTablesOwnReadersCheckFactoryViewListAndCatalogueTheEnginesForTheRest) {
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        rulepack_test::expectRoleTable(pack.instance(), product,
                                       {{1, &typeid(A::ImageReader)},
                                        {2, &pack.checkFactory},
                                        {4, &typeid(A::ImageViewCreater)},
                                        {6, &typeid(A::IrregularImageReader)},
                                        {7, &typeid(A::InspectListCreater)},
                                        {8, &pack.catalogue}});
    }
}

TEST(IndexPackEntry, CheckFactoriesHandOutTheIndexCheckersAcrossPacks) {
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        std::unique_ptr<IRuleOperator> role(pack.instance()->getOperator(OPERATOR_RULE_CHECKER));
        auto* factory = dynamic_cast<RuleCheckerImpl*>(role.get());
        ASSERT_NE(factory, nullptr);
        std::unique_ptr<IDataChecker> fixed(FactoryAccess::common(*factory, 5));
        EXPECT_NE(dynamic_cast<A::FixedIndexDataChecker*>(fixed.get()), nullptr);
        std::unique_ptr<IDataChecker> naming(FactoryAccess::common(*factory, 3));
        ASSERT_NE(naming, nullptr);
        EXPECT_EQ(typeid(*naming), typeid(NamingChecker));
        EXPECT_EQ(std::unique_ptr<IDataChecker>(FactoryAccess::common(*factory, 9999)), nullptr);

        std::unique_ptr<IDataChecker> standard(FactoryAccess::standard(*factory));
        ASSERT_NE(standard, nullptr);
        const std::string name = pack.name;
        const std::type_info& expected = name == "OstraA"   ? typeid(A::CommonIndexXmlDataChecker)
                                         : name == "OstraD" ? typeid(D::CommonIndexXmlDataChecker)
                                                            : typeid(CommonXmlDataChecker);
        EXPECT_EQ(typeid(*standard), expected);
        EXPECT_EQ(dynamic_cast<A::CommonIndexXmlDataChecker*>(standard.get()) != nullptr,
                  name == "OstraA" || name == "OstraD");
    }
    std::unique_ptr<IRuleOperator> vesk(C::Rule::getInstance()->getOperator(OPERATOR_RULE_CHECKER));
    EXPECT_NE(dynamic_cast<B::DataChecker*>(vesk.get()), nullptr) << "the client factory is OstraB's";
}

TEST_F(IndexPackLoad, TheShippedSpecDefinitionsLoadEachEditionsPack) {
    const struct {
        const char* key;
        PackRule pack;
    } editions[] = {
        {"H13_08", {"OstraA", [] { return A::Rule::getInstance(); }}},
        {"H16_06", {"OstraB", [] { return B::Rule::getInstance(); }}},
        {"H20_05", {"OstraD", [] { return D::Rule::getInstance(); }}},
    };
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.key);
        RuleImpl* rule = loadIndexRule(edition.key);
        rulepack_test::expectLoadedEdition(rule, edition.pack, std::string(edition.key) + "_INDEX_D.XML_1", "INDEX_D.XML",
                                           {101, 102, 103, 116, 117}, std::string("/INDEX/") + edition.key + "/");
        if (rule != nullptr) {
            EXPECT_EQ(rule->getSpecClass(), kDesignClass);
        }
    }
}

// Loading OstraD by path brings in OstraA and OstraB under their own names; freeing it traces its
// end, once, and a pack's rule is asked for twice but made once.
TEST(IndexPackEntry, LoadingAPackTracesItAndThePacksItLinksUnderTheirOwnNames) {
    const std::string output = rulepack_test::expectLoadTrace(
        OSTRA_LOAD_PROBE, std::string(OSTRA_RULES_DIR) + "/OstraD.so", {"OstraA", "OstraB", "OstraD"});
    ASSERT_FALSE(output.empty());
    EXPECT_EQ(output.find("OstraC"), std::string::npos) << "a pack that OstraD does not link stays out";
    // a dependency is initialised before and ends after the pack that links it
    EXPECT_LT(output.find("OstraA.DLL Initializing!\n"), output.find("OstraD.DLL Initializing!\n"));
    EXPECT_LT(output.find("OstraD.DLL Terminating!\n"), output.find("OstraA.DLL Terminating!\n"));
}

// A pack freed without being asked for its rule has none to delete: its lines all the same.
TEST(IndexPackEntry, APackNeverAskedForItsRuleUnloadsCleanly) {
    rulepack_test::expectCleanUnloadWithoutRule(OSTRA_LOAD_PROBE, std::string(OSTRA_RULES_DIR) + "/OstraC.so", "OstraC");
}
