// PedrelA as the rule base and the engine meet it: one rule from getRules at ordinal 1 with the
// pack's module handle, the load and unload trace, the rule the shipped spec definitions load for
// GRNDTST.XML with its masters, its role table and check factory (its own classes for the reader,
// the check factory, the relation, the reader of unlisted files, the naming and range checks; the
// engine's for the rest, each checker with a reporter of its own).
#include "PackEntryChecks.h"
#include "SoilFixture.h"

#include <pedrela/BoringTestOverlapChecker.h>
#include <pedrela/CompareBoringTestDataChecker.h>
#include <pedrela/DataChecker.h>
#include <pedrela/ExistBoringTestChecker.h>
#include <pedrela/FixedBoringTestDataChecker.h>
#include <pedrela/ImageReader.h>
#include <pedrela/ImageViewCreater.h>
#include <pedrela/InspectListCreater.h>
#include <pedrela/InspectViewCreater.h>
#include <pedrela/IrregularImageReader.h>
#include <pedrela/NamingBoringTestChecker.h>
#include <pedrela/NumRangeBoringTestChecker.h>
#include <pedrela/RelateExtend.h>
#include <pedrela/Rule.h>
#include <pedrela/STListFileChecker.h>
#include <pedrela/TSFileChecker.h>

#include <moldo/RuleCheckerImpl.h>
#include <moldo/RuleImpl.h>

#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>

#include <garnox/OperatorRole.h>

#include <memory>
#include <set>
#include <typeinfo>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
using rulepack_test::EngineRule;

// The lambda puts off Rule::getInstance until a helper calls it. Storing the instance itself would
// run getInstance during static initialisation of the test binary, before any test has started.
const rulepack_test::PackRule kPedrelA = {"PedrelA", [] { return pa::Rule::getInstance(); }};

// The check factories' protected factories, reached through a class of the test.
struct FactoryAccess : RuleCheckerImpl {
    // Protected access is granted because the member is named through FactoryAccess, yet the
    // pointer's type names the class that declares it, so it applies to any RuleCheckerImpl
    // without a cast. The call dispatches like an ordinary one, which is how a pack's override is
    // reached. The tests take ownership of the result and free it.
    static IDataChecker* common(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createCommonDataChecker))(id);
    }
    static IDataLastChecker* last(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createLastChecker))(id);
    }
    static IDataDiskLastChecker* diskLast(RuleCheckerImpl& factory, uint32_t id) {
        return (factory.*(&FactoryAccess::createDiskLastChecker))(id);
    }
};

// The reporter a checker keeps.
struct ReporterAccess : IDataChecker {
    // The same route as in FactoryAccess, here for a data member. The pointer is only borrowed:
    // the reporter belongs to the checker, so use it while that checker lives and never delete it.
    static CheckErrReporter* of(const IDataChecker& checker) { return checker.*(&ReporterAccess::m_pReporter); }
};

// Both checkers, or neither, and of one class.
template <class T>
void expectSameClass(const std::unique_ptr<T>& own, const std::unique_ptr<T>& engines) {
    // ASSERT_EQ returns from this helper alone, so the calling loop goes on with its next id. Once
    // it has passed, a non-null own implies a non-null engines, and both can be dereferenced
    // below.
    ASSERT_EQ(own == nullptr, engines == nullptr);
    if (own) {
        EXPECT_EQ(typeid(*own), typeid(*engines));
    }
}

class PedrelPack : public soil_test::SoilFixture {};

}  // namespace

TEST(PedrelPackEntry, GetRulesAtOrdinalOneAnswersThePacksOneRuleWithItsOwnModuleHandle) {
    rulepack_test::expectOwnRulesAtOrdinalOne({kPedrelA});
}

TEST(PedrelPackEntry, LoadingAndFreeingThePackTracesItOnce) {
    // The result is tested as well, so a helper that comes back with nothing cannot count as a
    // pass.
    EXPECT_FALSE(rulepack_test::expectLoadTrace(PEDREL_LOAD_PROBE, std::string(PEDREL_RULES_DIR) + "/PedrelA.so", {"PedrelA"})
                     .empty());
    rulepack_test::expectCleanUnloadWithoutRule(PEDREL_LOAD_PROBE, std::string(PEDREL_RULES_DIR) + "/PedrelA.so", "PedrelA");
}

TEST_F(PedrelPack, TheShippedSpecDefinitionsLoadThePackForTheSoilTestFile) {
    rulepack_test::expectLoadedEdition(soil, kPedrelA, "H15_07_GRNDTST.XML_1", "GRNDTST.XML", {101, 102, 103, 111, 116, 117},
                                       "/BORING/H15_07/TEST/");
}

TEST_F(PedrelPack, RolesAndChecksAreThePacksOwnAndTheEnginesForTheRest) {
    // Roles 1 to 7 are compared by class. The rule checker is fetched separately below, because
    // what matters there is the checkers it makes for each id.
    rulepack_test::expectRoleTable(soil, product,
                                   {{1, &typeid(pa::ImageReader)}, {2, &typeid(pa::DataChecker)},
                                    {3, &typeid(pa::InspectViewCreater)}, {4, &typeid(pa::ImageViewCreater)},
                                    {5, &typeid(pa::RelateExtend)}, {6, &typeid(pa::IrregularImageReader)},
                                    {7, &typeid(pa::InspectListCreater)}});
    std::unique_ptr<IRuleOperator> role(soil->getOperator(OPERATOR_RULE_CHECKER));
    // The engine's own rule checker serves as the reference: for ids the pack does not take over,
    // both factories must make the same class.
    std::unique_ptr<IRuleOperator> engineRole(EngineRule().getOperator(OPERATOR_RULE_CHECKER));
    // factory and engine are plain views into role and engineRole, which keep the ownership and
    // must live to the end of the test. The casts give null for a role of another class, hence the
    // two assertions.
    auto* factory = dynamic_cast<RuleCheckerImpl*>(role.get());
    auto* engine = dynamic_cast<RuleCheckerImpl*>(engineRole.get());
    ASSERT_NE(factory, nullptr);
    ASSERT_NE(engine, nullptr);

    const std::pair<uint32_t, const std::type_info*> common[] = {
        {3, &typeid(pa::NamingBoringTestChecker)},   {5, &typeid(pa::FixedBoringTestDataChecker)},
        {7, &typeid(pa::NumRangeBoringTestChecker)}, {8, &typeid(pa::CompareBoringTestDataChecker)}};
    for (const auto& own : common) {
        std::unique_ptr<IDataChecker> checker(FactoryAccess::common(*factory, own.first));
        // A null checker has to end the test here, since typeid on a dereferenced null pointer
        // throws std::bad_typeid.
        ASSERT_NE(checker, nullptr) << own.first;
        // typeid compares the exact dynamic class. A dynamic_cast would also accept a class
        // derived from the expected one.
        EXPECT_EQ(typeid(*checker), *own.second);
    }
    const std::pair<uint32_t, const std::type_info*> last[] = {{1, &typeid(pa::BoringTestOverlapChecker)},
                                                               {2, &typeid(pa::ExistBoringTestChecker)}};
    for (const auto& own : last) {
        std::unique_ptr<IDataLastChecker> checker(FactoryAccess::last(*factory, own.first));
        ASSERT_NE(checker, nullptr) << own.first;
        EXPECT_EQ(typeid(*checker), *own.second);
    }
    // These three stay alive together until the reporters are compared. If one were freed first,
    // its reporter's address could be used again and two separate reporters would look like one.
    // Two come from id 3, to show that a reporter is not shared between checkers of the same id
    // either.
    std::unique_ptr<IDataChecker> naming(FactoryAccess::common(*factory, 3));
    std::unique_ptr<IDataChecker> secondNaming(FactoryAccess::common(*factory, 3));
    std::unique_ptr<IDataChecker> range(FactoryAccess::common(*factory, 7));
    const std::pair<uint32_t, const std::type_info*> diskLast[] = {{1002, &typeid(pa::STListFileChecker)},
                                                                   {1003, &typeid(pa::TSFileChecker)}};
    for (const auto& own : diskLast) {
        std::unique_ptr<IDataDiskLastChecker> checker(FactoryAccess::diskLast(*factory, own.first));
        ASSERT_NE(checker, nullptr) << own.first;
        EXPECT_EQ(typeid(*checker), *own.second);
    }
    // each checker owns a reporter of its own
    std::set<CheckErrReporter*> reporters = {ReporterAccess::of(*naming), ReporterAccess::of(*secondNaming),
                                             ReporterAccess::of(*range)};
    // The set drops duplicates, so a reporter shared by the two naming checkers would leave two
    // entries. One null among three different pointers would still give three, so null is counted
    // separately.
    EXPECT_EQ(reporters.size(), 3u);
    EXPECT_EQ(reporters.count(nullptr), 0u);

    // Ids left to the engine. Both factories may also answer null, which expectSameClass accepts
    // as agreement.
    for (uint32_t id : {4u, 6u, 9999u}) {
        // A failure inside expectSameClass is reported at the helper's own line; the trace adds
        // the id that caused it.
        SCOPED_TRACE(id);
        expectSameClass(std::unique_ptr<IDataChecker>(FactoryAccess::common(*factory, id)),
                        std::unique_ptr<IDataChecker>(FactoryAccess::common(*engine, id)));
    }
    for (uint32_t id : {11u, 106u}) {
        SCOPED_TRACE(id);
        expectSameClass(std::unique_ptr<IDataLastChecker>(FactoryAccess::last(*factory, id)),
                        std::unique_ptr<IDataLastChecker>(FactoryAccess::last(*engine, id)));
    }
    for (uint32_t id : {1001u, 1008u}) {
        SCOPED_TRACE(id);
        expectSameClass(std::unique_ptr<IDataDiskLastChecker>(FactoryAccess::diskLast(*factory, id)),
                        std::unique_ptr<IDataDiskLastChecker>(FactoryAccess::diskLast(*engine, id)));
    }
}
