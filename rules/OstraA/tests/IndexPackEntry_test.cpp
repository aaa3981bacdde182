// The four index packs as the rule base meets them: one rule per pack from getRules (ordinal 1 and
// by name, the same object every time), each pack's own module handle even where it is another
// pack's dependency, their role tables, the classes they hand out across packs, their rules loaded
// by the rules factory through the shipped spec definitions, and the load and unload trace of a
// pack and the packs it links, in a process of its own.
#include "IndexPackFixture.h"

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

#include <cstdlib>
#include <functional>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace ostra_test;

namespace A = mlit_doboku_sekkei_inded_h13_08;
namespace B = mlit_doboku_sekkei_inded_h16_06;
namespace C = mlit_doboku_sekkei_indedvesk_h19_04;
namespace D = mlit_doboku_sekkei_inded_H20_05;

namespace {

typedef IRule* (*GetRules)();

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

// The engine's own answers for every role.
class EngineRule : public RuleImpl {
public:
    HMODULE getModuleHandle() override { return nullptr; }
};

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
    std::vector<HMODULE> handles;
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        HMODULE module = GetModuleHandle((std::string(pack.name) + ".dll").c_str());
        ASSERT_NE(module, nullptr);
        auto byOrdinal = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(1))));
        auto byName = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(module, "getRules")));
        ASSERT_NE(byOrdinal, nullptr);
        EXPECT_EQ(byOrdinal, byName);
        IRule* first = byOrdinal();
        EXPECT_EQ(byOrdinal(), first);
        EXPECT_EQ(first, pack.instance());
        EXPECT_EQ(first->getModuleHandle(), module) << "the pack's own, also as another pack's dependency";
        handles.push_back(module);
    }
    for (size_t i = 0; i < handles.size(); ++i) {
        for (size_t k = i + 1; k < handles.size(); ++k) EXPECT_NE(handles[i], handles[k]);
    }
}

TEST_F(IndexPackLoad, RoleTablesOwnReadersCheckFactoryViewListAndCatalogueTheEnginesForTheRest) {
    EngineRule engine;
    engine.setProductID(product);
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        RuleImpl* rule = pack.instance();
        rule->setProductID(product);
        for (unsigned int role = 0; role <= 21; ++role) {
            SCOPED_TRACE(role);
            std::unique_ptr<IRuleOperator> own(rule->getOperator(role));
            switch (role) {
                case 1:
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(typeid(*own), typeid(A::ImageReader));
                    break;
                case 2:
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(typeid(*own), pack.checkFactory);
                    break;
                case 4:
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(typeid(*own), typeid(A::ImageViewCreater));
                    break;
                case 6:
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(typeid(*own), typeid(A::IrregularImageReader));
                    break;
                case 7:
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(typeid(*own), typeid(A::InspectListCreater));
                    break;
                case 8:
                    ASSERT_NE(own, nullptr);
                    EXPECT_EQ(typeid(*own), pack.catalogue);
                    break;
                default: {
                    std::unique_ptr<IRuleOperator> engines(engine.getOperator(role));
                    ASSERT_EQ(own == nullptr, engines == nullptr);
                    if (own) {
                        EXPECT_EQ(typeid(*own), typeid(*engines));
                    }
                }
            }
            if (own) {
                EXPECT_EQ(own->getIRule(), rule);
            }
        }
    }
}

TEST(IndexPackEntry, CheckFactoriesHandOutTheIndexCheckersAcrossPacks) {
    for (const Pack& pack : packs()) {
        SCOPED_TRACE(pack.name);
        std::unique_ptr<IRuleOperator> role(pack.instance()->getOperator(2));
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
    std::unique_ptr<IRuleOperator> vesk(C::Rule::getInstance()->getOperator(2));
    EXPECT_NE(dynamic_cast<B::DataChecker*>(vesk.get()), nullptr) << "the client factory is OstraB's";
}

TEST_F(IndexPackLoad, TheShippedSpecDefinitionsLoadEachEditionsPack) {
    const struct {
        const char* key;
        std::function<RuleImpl*()> instance;
        const char* module;
    } editions[] = {
        {"H13_08", [] { return A::Rule::getInstance(); }, "OstraA.dll"},
        {"H16_06", [] { return B::Rule::getInstance(); }, "OstraB.dll"},
        {"H20_05", [] { return D::Rule::getInstance(); }, "OstraD.dll"},
    };
    for (const auto& edition : editions) {
        SCOPED_TRACE(edition.key);
        RuleImpl* rule = loadIndexRule(edition.key);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule, edition.instance());
        EXPECT_EQ(rule->getModuleHandle(), GetModuleHandle(edition.module));
        EXPECT_EQ(rule->getSpecKeyType(), std::string(edition.key) + "_INDEX_D.XML_1");
        EXPECT_EQ(rule->getSpecClass(), kDesignClass);
        EXPECT_EQ(rule->getControlName(), "INDEX_D.XML");
        for (unsigned int master : {101u, 102u, 103u, 116u, 117u}) EXPECT_NE(rule->getMaster(master), nullptr) << master;
        EXPECT_NE(rule->getMaster(102)->getPath().find(std::string("/INDEX/") + edition.key + "/"), std::string::npos);
    }
}

// Loading OstraD by path brings in OstraA and OstraB under their own names; freeing it traces its
// end, once, and a pack's rule is asked for twice but made once.
TEST(IndexPackEntry, LoadingAPackTracesItAndThePacksItLinksUnderTheirOwnNames) {
    setenv("ROROZ_DEBUG", "1", 1);
    std::string output;
    const int status = rz::test::runProcess({OSTRA_LOAD_PROBE, std::string(OSTRA_RULES_DIR) + "/OstraD.so"}, output);
    unsetenv("ROROZ_DEBUG");
    ASSERT_EQ(status, 0) << output;
    const auto at = [&](const std::string& line) { return output.find(line + "\n"); };
    for (const char* pack : {"OstraA", "OstraB", "OstraD"}) {
        SCOPED_TRACE(pack);
        const std::string name = pack;
        ASSERT_NE(at(name + ".DLL Initializing!"), std::string::npos) << output;
        ASSERT_NE(at(name + ".DLL Terminating!"), std::string::npos) << output;
        EXPECT_EQ(output.find(name + ".DLL Initializing!", at(name + ".DLL Initializing!") + 1), std::string::npos);
        EXPECT_EQ(output.find(name + ".DLL Terminating!", at(name + ".DLL Terminating!") + 1), std::string::npos);
        EXPECT_LT(at(name + ".DLL Initializing!"), at("rules once"));
        EXPECT_GT(at(name + ".DLL Terminating!"), at("rules once"));
    }
    EXPECT_EQ(output.find("OstraC"), std::string::npos) << "a pack that OstraD does not link stays out";
    // a dependency is initialised before and ends after the pack that links it
    EXPECT_LT(at("OstraA.DLL Initializing!"), at("OstraD.DLL Initializing!"));
    EXPECT_LT(at("OstraD.DLL Terminating!"), at("OstraA.DLL Terminating!"));
}

// A pack freed without being asked for its rule has none to delete: its lines all the same.
TEST(IndexPackEntry, APackNeverAskedForItsRuleUnloadsCleanly) {
    setenv("ROROZ_DEBUG", "1", 1);
    std::string output;
    const int status =
        rz::test::runProcess({OSTRA_LOAD_PROBE, std::string(OSTRA_RULES_DIR) + "/OstraC.so", "load-only"}, output);
    unsetenv("ROROZ_DEBUG");
    ASSERT_EQ(status, 0) << output;
    EXPECT_EQ(output.find("rules"), std::string::npos);
    const size_t start = output.find("OstraC.DLL Initializing!\n");
    const size_t end = output.find("OstraC.DLL Terminating!\n");
    ASSERT_NE(start, std::string::npos) << output;
    ASSERT_NE(end, std::string::npos) << output;
    EXPECT_LT(start, end);
}
