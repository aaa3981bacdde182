/*
 * Tests the pack factory against real test libraries in the RULES folder of a test application.
 * The fixture points the application folder there and sets the active product, then frees the
 * packs and restores the environment. Packs export counters for starts and stops, so the tests can
 * tell a second start from a reuse, and GetModuleHandle shows whether a library is still mapped.
 * The cases follow a pack from loading and lookup through its roles to removal, for two products
 * and both registers, including packs that refuse or throw.
 */
#include <axiomet/AbstractIRule.h>
#include <axiomet/IComboSelectDataCreater.h>
#include <axiomet/IDmFileRegister.h>
#include <axiomet/IDmImageCreater.h>
#include <axiomet/IImageReader.h>
#include <axiomet/IInspectListCreater.h>
#include <axiomet/ILastImageReader.h>
#include <axiomet/IMokurokuCreater.h>
#include <axiomet/IRelate.h>
#include <axiomet/IRepeatParentElement.h>
#include <axiomet/IRuleChecker.h>
#include <axiomet/IViewCreater.h>
#include <axiomet/IXmlPreviewCreater.h>
#include <axiomet/IrregularIImageReader.h>
#include <axiomet/RulesFactory.h>
#include <brume/CoreMain.h>
#include <brume/IRuleOperator.h>
#include <testkit/testkit.h>
#include <win32/module.h>
#include <win32/path.h>

#include <cstdlib>
#include <functional>
#include <iterator>
#include <memory>
#include <stdexcept>
#include <string>

namespace {

// The two products between which the tests switch, to show that entries are kept per product.
const unsigned int kProduct = 4003;
const unsigned int kOtherProduct = 4001;

// The smallest concrete factory, with the protected operations opened for the tests.
class TestFactory : public RulesFactory {
public:
    TestFactory() : RulesFactory(MANAGER_TYPE{kProduct, 21}) {}
    using RulesFactory::freeRuleLibrary;
    using RulesFactory::getIRule;
    // These overrides exist only to make the class concrete; no test relies on their answers.
    IRule* getIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getDmIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getIRuleByRorozIDTypeSchema(unsigned int) override { return nullptr; }
    bool serialize() override { return true; }
    bool deserialize() override { return true; }
};

// Full path of a test pack, for tests that load it themselves beside the factory.
std::string packPath(const std::string& file) { return std::string(ROROZ_TEST_BINARY_DIR) + "/app/RULES/" + file; }

// Asks without taking a reference, so the question does not keep the library mapped.
bool isLoaded(const std::string& name) { return GetModuleHandle(name.c_str()) != nullptr; }

template <class F>
F exportOf(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

int callCounter(HMODULE pack, const char* name) {
    typedef int (*Counter)();
    Counter counter = exportOf<Counter>(pack, name);
    // A missing export gives -1, which no real count equals, so the comparison fails instead of a
    // null call crashing.
    return counter ? counter() : -1;
}

// The test application folder, whose RULES holds the test packs, for the length of a test; the
// active product is kProduct. Every pack is freed afterwards.
class AxiometRulesFactory : public ::testing::Test {
protected:
    void SetUp() override {
        const char* saved = std::getenv("ROROZ_APP_DIR");
        m_hadApp = saved != nullptr;
        // Copied now, because the text returned by getenv may change with the setenv that follows.
        if (saved) m_savedApp = saved;
        setenv("ROROZ_APP_DIR", (std::string(ROROZ_TEST_BINARY_DIR) + "/app").c_str(), 1);
        // The factory reads the active product at each load and lookup, so it has to be set before
        // a test begins.
        CoreMain::getInstance()->setActiveProductID(kProduct);
    }
    void TearDown() override {
        CoreMain::getInstance()->setActiveProductID(kOtherProduct);
        m_factory.reInitializeDm();
        // Freeing takes entries of every product, and on an empty register it does nothing.
        m_factory.reInitialize();
        CoreMain::getInstance()->setActiveProductID(kProduct);
        m_factory.reInitializeDm();
        m_factory.reInitialize();
        // A variable that was not set before is removed again, not left behind as an empty text.
        if (m_hadApp)
            setenv("ROROZ_APP_DIR", m_savedApp.c_str(), 1);
        else
            unsetenv("ROROZ_APP_DIR");
        // The fixture's factory has freed its packs by now, so a library still mapped means that a
        // reference was not given back.
        EXPECT_FALSE(isLoaded("AxiometGoodPack.dll")) << "a pack stayed loaded";
    }
    // Counts the entries of every product, unlike a lookup by key.
    static size_t count(const RulesFactory& f) { return static_cast<size_t>(std::distance(f.begin(), f.end())); }
    static size_t countDm(const RulesFactory& f) { return static_cast<size_t>(std::distance(f.beginDm(), f.endDm())); }

    TestFactory m_factory;
    std::string m_savedApp;
    // Tells an unset variable from one set to an empty text.
    bool m_hadApp = false;
};

TEST_F(AxiometRulesFactory, LoadsAPackOnceAndFindsItAgainForItsProduct) {
    IRule* rule = m_factory.loadRuleLibrary("KEY_A", "AxiometGoodPack.dll");
    ASSERT_NE(rule, nullptr);
    // loadPack() sets product and key on the rule before starting it.
    EXPECT_EQ(rule->getProductID(), kProduct);
    EXPECT_EQ(rule->getSpecKeyType(), "KEY_A");
    HINSTANCE pack = m_factory.getSpecLibraryHandle("KEY_A");
    ASSERT_NE(pack, nullptr);
    EXPECT_EQ(pack, GetModuleHandle("AxiometGoodPack.dll"));
    // The counter belongs to the library and goes on counting as long as that stays mapped.
    EXPECT_EQ(callCounter(pack, "packLoads"), 1);

    // Found again by its key: no second load, no second entry, the same rule.
    EXPECT_EQ(m_factory.loadRuleLibrary("KEY_A", "AxiometGoodPack.dll"), rule);
    // Even an empty file name works for a known key, because the lookup answers before the name is
    // checked.
    EXPECT_EQ(m_factory.loadRuleLibrary("KEY_A", ""), rule);
    EXPECT_EQ(callCounter(pack, "packLoads"), 1);
    EXPECT_EQ(count(m_factory), 1u);
    EXPECT_EQ(m_factory.getIRule("KEY_A"), rule);
    EXPECT_EQ(m_factory.getIRule("key_a"), nullptr) << "keys are case-sensitive";

    // The rule crosses the library boundary with its type.
    EXPECT_NE(dynamic_cast<AbstractIRule*>(rule), nullptr);
    // Reads the register through its iterator, to see the stored entry and not just the lookup's
    // answer.
    const SpecDefType& entry = *m_factory.begin();
    EXPECT_EQ(entry.productID, kProduct);
    EXPECT_EQ(entry.specKeyType, "KEY_A");
    EXPECT_EQ(entry.hLibrary, pack);
}

TEST_F(AxiometRulesFactory, AnotherProductMakesASecondEntryOfTheSameLibrary) {
    ASSERT_NE(m_factory.loadRuleLibrary("KEY_A", "AxiometGoodPack.dll"), nullptr);
    // From here every lookup and load is made for the other product, while the first entry remains
    // in place.
    CoreMain::getInstance()->setActiveProductID(kOtherProduct);
    EXPECT_EQ(m_factory.getIRule("KEY_A"), nullptr) << "another product does not see the entry";
    IRule* rule = m_factory.loadRuleLibrary("KEY_A", "AxiometGoodPack.dll");
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getProductID(), kOtherProduct);
    // Same key and same file, yet a separate entry, appended after the first.
    ASSERT_EQ(count(m_factory), 2u);
    EXPECT_EQ(m_factory.begin()->productID, kProduct);
    EXPECT_EQ(std::next(m_factory.begin())->productID, kOtherProduct);
    HINSTANCE pack = m_factory.getSpecLibraryHandle("KEY_A");
    // The library is mapped once but its rule was started once per product, which makes 2.
    EXPECT_EQ(callCounter(pack, "packLoads"), 2);

    // Removing one product's entry stops the rule once and keeps the library for the other.
    EXPECT_TRUE(m_factory.removeSpecLibrary("KEY_A"));
    EXPECT_EQ(count(m_factory), 1u);
    ASSERT_TRUE(isLoaded("AxiometGoodPack.dll"));
    EXPECT_EQ(callCounter(pack, "packUnloads"), 1);
    // Nothing is left under this product; the entry of the first product must not be removed in
    // its place.
    EXPECT_FALSE(m_factory.removeSpecLibrary("KEY_A"));
    CoreMain::getInstance()->setActiveProductID(kProduct);
    EXPECT_TRUE(m_factory.removeSpecLibrary("KEY_A"));
    EXPECT_EQ(count(m_factory), 0u);
    // The second removal gave back the last reference.
    EXPECT_FALSE(isLoaded("AxiometGoodPack.dll"));
}

// A pack's one rule object serves one guideline: a library that serves one guideline of a product is
// refused for another (guideline key or control name), and the first keeps its rule untouched; another
// rule id of the same guideline shares it.
TEST_F(AxiometRulesFactory, ALibraryServingOneGuidelineIsRefusedForAnother) {
    // Its guideline part is "H20_05_INDEX_D.XML", the key up to the last underscore.
    IRule* rule = m_factory.loadRuleLibrary("H20_05_INDEX_D.XML_1", "AxiometGoodPack.dll");
    ASSERT_NE(rule, nullptr);
    HINSTANCE pack = m_factory.getSpecLibraryHandle("H20_05_INDEX_D.XML_1");
    // The first differs from the loaded key in the control name, the second in the guideline key.
    for (const char* other : {"H20_05_REPORT.XML_1", "H31_03_INDEX_D.XML_1"}) {
        EXPECT_EQ(m_factory.loadRuleLibrary(other, "AxiometGoodPack.dll"), nullptr) << other;
        EXPECT_EQ(m_factory.getIRule(other), nullptr) << other;
    }
    EXPECT_EQ(count(m_factory), 1u);
    // The refusal comes before the rule is given a new key, so it still carries the first one.
    EXPECT_EQ(rule->getSpecKeyType(), "H20_05_INDEX_D.XML_1");
    EXPECT_EQ(callCounter(pack, "packLoads"), 1);
    // Only the rule id differs, so the library is accepted and gets a second entry with a
    // reference of its own.
    EXPECT_EQ(m_factory.loadRuleLibrary("H20_05_INDEX_D.XML_2", "AxiometGoodPack.dll"), rule);
    EXPECT_EQ(count(m_factory), 2u);
    // the refused loads gave their references back: two removals unload the library
    EXPECT_TRUE(m_factory.removeSpecLibrary("H20_05_INDEX_D.XML_2"));
    EXPECT_TRUE(m_factory.removeSpecLibrary("H20_05_INDEX_D.XML_1"));
    EXPECT_FALSE(isLoaded("AxiometGoodPack.dll"));
    // once freed, the library serves the other guideline
    EXPECT_NE(m_factory.loadRuleLibrary("H20_05_REPORT.XML_1", "AxiometGoodPack.dll"), nullptr);
}

TEST_F(AxiometRulesFactory, DmRegisterIsKeptApart) {
    // Loaded into the Dm register only, as the two counts below show.
    IRule* dm = m_factory.loadRuleLibraryDm("KEY_DM", "AxiometGoodPack.dll");
    ASSERT_NE(dm, nullptr);
    EXPECT_EQ(countDm(m_factory), 1u);
    EXPECT_EQ(count(m_factory), 0u);
    EXPECT_EQ(m_factory.getIRule("KEY_DM"), nullptr);
    EXPECT_EQ(m_factory.getIRuleDm("KEY_DM"), dm);
    // createRuleOperator() looks in the normal register alone and has no fallback to the Dm one.
    EXPECT_EQ(m_factory.createRuleOperator("KEY_DM", 1), nullptr) << "the delivered-data side does not see Dm packs";
    // The caller owns the role object, hence the unique_ptr.
    std::unique_ptr<IRuleOperator> dmReader(m_factory.createDmRuleOperator("KEY_DM", 11));
    EXPECT_NE(dynamic_cast<IImageReader*>(dmReader.get()), nullptr);

    // A key loaded for delivered data answers the Dm side without a Dm entry.
    IRule* delivered = m_factory.loadRuleLibrary("KEY_D", "AxiometGoodPack.dll");
    ASSERT_NE(delivered, nullptr);
    // The second lookup in loadRuleLibraryDm() finds the key in the normal register, so the Dm
    // count stays at 1.
    EXPECT_EQ(m_factory.loadRuleLibraryDm("KEY_D", "AxiometGoodPack.dll"), delivered);
    EXPECT_EQ(countDm(m_factory), 1u);
    // No Dm entry has this key, so the role comes from the pack in the normal register.
    std::unique_ptr<IRuleOperator> fallback(m_factory.createDmRuleOperator("KEY_D", 19));
    EXPECT_NE(dynamic_cast<IRuleChecker*>(fallback.get()), nullptr);
    // Role objects come from the pack's code and must be destroyed before the library can be
    // unmapped.
    dmReader.reset();
    fallback.reset();

    // Reinitialising frees delivered-data packs only.
    m_factory.reInitialize();
    EXPECT_EQ(count(m_factory), 0u);
    EXPECT_EQ(m_factory.getIRuleDm("KEY_DM"), dm);
    // The Dm entry still holds its own reference to the same library.
    EXPECT_TRUE(isLoaded("AxiometGoodPack.dll"));
    EXPECT_TRUE(m_factory.removeSpecLibraryDm("KEY_DM"));
    EXPECT_EQ(countDm(m_factory), 0u);
    EXPECT_FALSE(isLoaded("AxiometGoodPack.dll"));
}

TEST_F(AxiometRulesFactory, HandsOutRolesByNumberThatCastToTheirInterfaces) {
    // The test pack answers each known role number with an object of the matching kind.
    ASSERT_NE(m_factory.loadRuleLibrary("KEY_A", "AxiometGoodPack.dll"), nullptr);
    IRule* rule = m_factory.getIRule("KEY_A");
    // A cast per row, since dynamic_cast needs its target type at compile time.
    typedef std::function<bool(IRuleOperator*)> Cast;
    const struct {
        unsigned int role;
        const char* interfaceName;
        Cast isInterface;
    } roles[] = {
        {1, "IImageReader", [](IRuleOperator* o) { return dynamic_cast<IImageReader*>(o) != nullptr; }},
        {2, "IRuleChecker", [](IRuleOperator* o) { return dynamic_cast<IRuleChecker*>(o) != nullptr; }},
        {3, "IViewCreater", [](IRuleOperator* o) { return dynamic_cast<IViewCreater*>(o) != nullptr; }},
        {4, "IViewCreater", [](IRuleOperator* o) { return dynamic_cast<IViewCreater*>(o) != nullptr; }},
        {5, "IRelate", [](IRuleOperator* o) { return dynamic_cast<IRelate*>(o) != nullptr; }},
        {6, "IrregularIImageReader", [](IRuleOperator* o) { return dynamic_cast<IrregularIImageReader*>(o) != nullptr; }},
        {7, "IInspectListCreater", [](IRuleOperator* o) { return dynamic_cast<IInspectListCreater*>(o) != nullptr; }},
        {8, "IMokurokuCreater", [](IRuleOperator* o) { return dynamic_cast<IMokurokuCreater*>(o) != nullptr; }},
        {9, "IXmlPreviewCreater", [](IRuleOperator* o) { return dynamic_cast<IXmlPreviewCreater*>(o) != nullptr; }},
        {10, "ILastImageReader", [](IRuleOperator* o) { return dynamic_cast<ILastImageReader*>(o) != nullptr; }},
        {11, "IImageReader", [](IRuleOperator* o) { return dynamic_cast<IImageReader*>(o) != nullptr; }},
        {12, "IComboSelectDataCreater",
         [](IRuleOperator* o) { return dynamic_cast<IComboSelectDataCreater*>(o) != nullptr; }},
        {13, "IRepeatParentElement", [](IRuleOperator* o) { return dynamic_cast<IRepeatParentElement*>(o) != nullptr; }},
        {14, "IrregularIImageReader", [](IRuleOperator* o) { return dynamic_cast<IrregularIImageReader*>(o) != nullptr; }},
        {15, "IDmImageCreater", [](IRuleOperator* o) { return dynamic_cast<IDmImageCreater*>(o) != nullptr; }},
        {18, "IDmFileRegister", [](IRuleOperator* o) { return dynamic_cast<IDmFileRegister*>(o) != nullptr; }},
        {19, "IRuleChecker", [](IRuleOperator* o) { return dynamic_cast<IRuleChecker*>(o) != nullptr; }},
    };
    for (const auto& c : roles) {
        // A new object is made for each request and released at the end of the round.
        std::unique_ptr<IRuleOperator> role(m_factory.createRuleOperator("KEY_A", c.role));
        ASSERT_NE(role, nullptr) << "role " << c.role;
        EXPECT_TRUE(c.isInterface(role.get())) << "role " << c.role << " is not an " << c.interfaceName;
        // Each role must lead back to the one rule of its pack.
        EXPECT_EQ(role->getIRule(), rule) << "role " << c.role;
    }
    // Numbers around and between the known roles, where the pack has nothing to give.
    for (unsigned int none : {0u, 16u, 17u, 20u, 1000u}) {
        EXPECT_EQ(m_factory.createRuleOperator("KEY_A", none), nullptr) << "role " << none;
    }
    // The exception is caught inside createRuleOperator() and turned into null.
    EXPECT_EQ(m_factory.createRuleOperator("KEY_A", 99), nullptr) << "a throwing role gives none";
    // An unknown key gives no library handle, and from that no rule.
    EXPECT_EQ(m_factory.createRuleOperator("NEVER_LOADED", 1), nullptr) << "the operator never loads a pack";
}

TEST_F(AxiometRulesFactory, PacksThatCannotServeGiveNoneAndStayUnloaded) {
    const struct {
        const char* name;
        std::string file;
    } cases[] = {
        {"missing file", "AxiometMissingPack.dll"},
        {"no getRules", "AxiometNoRulesPack.dll"},
        {"getRules answers null", "AxiometNullRulesPack.dll"},
        {"getRules throws", "AxiometThrowingRulesPack.dll"},
        {"load answers false", "AxiometFailingLoadPack.dll"},
        {"empty name", ""},
        {"parent folder", "../RULES/AxiometGoodPack.dll"},
        {"dot-dot", ".."},
        {"sub-folder", "sub/AxiometGoodPack.dll"},
        {"backslash", "..\\RULES\\AxiometGoodPack.dll"},
        {"absolute", "/AxiometGoodPack.dll"},
        {"absolute into RULES", packPath("AxiometGoodPack.dll")},
    };
    // The cases run in one factory, so a failed load that left an entry behind would show in the
    // counts at once.
    for (const auto& c : cases) {
        EXPECT_EQ(m_factory.loadRuleLibrary("KEY", c.file), nullptr) << c.name;
        // The Dm side goes through the same checks in loadPack() but would append to its own
        // register.
        EXPECT_EQ(m_factory.loadRuleLibraryDm("KEY", c.file), nullptr) << c.name;
        EXPECT_EQ(count(m_factory), 0u) << c.name;
        EXPECT_EQ(countDm(m_factory), 0u) << c.name;
        // Reduces a path to the name the library would be loaded under:
        // "../RULES/AxiometGoodPack.dll" becomes "AxiometGoodPack.dll".
        const std::string base = rz::fileName(rz::normaliseSeparators(c.file));
        // An empty name and ".." name no library, so there is nothing to ask for.
        if (!base.empty() && base != "..") {
            EXPECT_FALSE(isLoaded(base)) << c.name << " stayed loaded";
        }
    }
}

TEST_F(AxiometRulesFactory, APackWhoseLoadFailsIsFreedAndTriedAgain) {
    // Our own reference keeps the pack's counter alive across the factory's attempts.
    HMODULE own = LoadLibrary(packPath("AxiometFailingLoadPack.dll").c_str());
    ASSERT_NE(own, nullptr);
    EXPECT_EQ(m_factory.loadRuleLibrary("KEY", "AxiometFailingLoadPack.dll"), nullptr);
    // A failed load leaves no entry, so the same key leads to a fresh attempt.
    EXPECT_EQ(m_factory.loadRuleLibrary("KEY", "AxiometFailingLoadPack.dll"), nullptr);
    // With this key the pack's load() throws, which must end like an answer of false.
    EXPECT_EQ(m_factory.loadRuleLibrary("load-throws", "AxiometFailingLoadPack.dll"), nullptr);
    // Two starts that answered false and one that threw make 3.
    EXPECT_EQ(callCounter(own, "packLoads"), 3);
    EXPECT_EQ(count(m_factory), 0u);
    // Once our own reference is gone, the library can stay mapped only through one the factory
    // kept.
    FreeLibrary(own);
    EXPECT_FALSE(isLoaded("AxiometFailingLoadPack.dll")) << "the factory kept a reference";
}

TEST_F(AxiometRulesFactory, AcceptsADoubleByteNameWhoseSecondByteIsABackslash) {
    const std::string name = "表.dll";
    // Guards the test itself: in Shift_JIS the character's second byte is 0x5C, the backslash. A
    // source in another encoding would not test this case.
    ASSERT_NE(name.find('\\'), std::string::npos);
    // A search for separators byte by byte would take the name for a path and refuse it.
    EXPECT_NE(m_factory.loadRuleLibrary("KEY", name), nullptr);
    m_factory.reInitialize();
    EXPECT_FALSE(isLoaded(name));
}

TEST_F(AxiometRulesFactory, FreeingUnloadsEveryPackEvenWhenOneThrows) {
    m_factory.freeRuleLibrary();  // empty: nothing happens
    // This key makes the pack's unload() throw, while its load succeeds.
    ASSERT_NE(m_factory.loadRuleLibrary("unload-throws", "AxiometGoodPack.dll"), nullptr);
    // Keeps the library mapped after the factory frees it, so the counter can still be read.
    HMODULE own = LoadLibrary(packPath("AxiometGoodPack.dll").c_str());
    ASSERT_NE(own, nullptr);

    // Removing one pack lets its exception through and leaves it registered.
    EXPECT_THROW(m_factory.removeSpecLibrary("unload-throws"), std::runtime_error);
    // The exception left removeFrom() before the entry was erased, so the pack can still be freed
    // later.
    EXPECT_EQ(count(m_factory), 1u);

    m_factory.freeRuleLibrary();
    // One stop from the failed removal and one from freeing, where the exception is swallowed.
    EXPECT_EQ(callCounter(own, "packUnloads"), 2);
    EXPECT_EQ(count(m_factory), 0u);
    EXPECT_EQ(m_factory.getIRule("unload-throws"), nullptr);
    FreeLibrary(own);
    // With our reference returned, the library goes, so freeing gave back the factory's own
    // despite the exception.
    EXPECT_FALSE(isLoaded("AxiometGoodPack.dll"));
}

TEST_F(AxiometRulesFactory, DestructionLeavesPacksLoaded) {
    HINSTANCE pack = nullptr;
    {
        // A factory of its own, because the fixture's one lives until after the test.
        TestFactory factory;
        ASSERT_NE(factory.loadRuleLibrary("KEY", "AxiometGoodPack.dll"), nullptr);
        pack = factory.getSpecLibraryHandle("KEY");
    }
    EXPECT_TRUE(isLoaded("AxiometGoodPack.dll"));
    // The rule was not stopped either: the destructor does not touch the packs.
    EXPECT_EQ(callCounter(pack, "packUnloads"), 0);
    // Gives back the reference the destroyed factory left, or the check in TearDown() would fail.
    FreeLibrary(pack);
}

TEST_F(AxiometRulesFactory, PacksBuiltFromOneHeaderKeepTheirOwnRuleAndAreUnmappedWhenFreed) {
    // B links A, so loading B first brings A in with it.
    IRule* b = m_factory.loadRuleLibrary("KEY_B", "AxiometHeaderHeldPackB.dll");
    // A is already mapped through B, but it still gets its own entry, reference and start.
    IRule* a = m_factory.loadRuleLibrary("KEY_A", "AxiometHeaderHeldPackA.dll");
    ASSERT_NE(a, nullptr);
    ASSERT_NE(b, nullptr);
    HINSTANCE packA = m_factory.getSpecLibraryHandle("KEY_A");
    HINSTANCE packB = m_factory.getSpecLibraryHandle("KEY_B");
    ASSERT_NE(packA, packB);

    // One rule object for both would carry the key of the later load and the loads of both.
    EXPECT_NE(a, b);
    EXPECT_EQ(a->getSpecKeyType(), "KEY_A");
    EXPECT_EQ(b->getSpecKeyType(), "KEY_B");
    EXPECT_EQ(a->getModuleHandle(), packA);
    EXPECT_EQ(b->getModuleHandle(), packB);
    // Each pack counts its own start, so neither load was credited to the other.
    EXPECT_EQ(callCounter(packA, "packLoads"), 1);
    EXPECT_EQ(callCounter(packB, "packLoads"), 1);
    EXPECT_EQ(callCounter(packB, "loadsOfTheEarlierPack"), 1);

    // A stays while B, which needs it, is loaded; freeing B then unmaps both.
    ASSERT_TRUE(m_factory.removeSpecLibrary("KEY_A"));
    EXPECT_TRUE(isLoaded("AxiometHeaderHeldPackA.dll"));
    EXPECT_EQ(b->getSpecKeyType(), "KEY_B");
    // B was the last user of A, so both disappear together.
    ASSERT_TRUE(m_factory.removeSpecLibrary("KEY_B"));
    EXPECT_FALSE(isLoaded("AxiometHeaderHeldPackB.dll")) << "a freed pack stayed mapped";
    EXPECT_FALSE(isLoaded("AxiometHeaderHeldPackA.dll")) << "a freed pack stayed mapped";
}

TEST_F(AxiometRulesFactory, CopiesCarryBothRegisters) {
    // One entry in each register, so the copy can be checked for both.
    ASSERT_NE(m_factory.loadRuleLibrary("KEY", "AxiometGoodPack.dll"), nullptr);
    ASSERT_NE(m_factory.loadRuleLibraryDm("KEY_DM", "AxiometGoodPack.dll"), nullptr);
    // The copy holds the same handles. Its destructor frees nothing, so the fixture's factory
    // alone gives the references back.
    TestFactory copy(m_factory);
    EXPECT_EQ(copy.getSpecLibraryHandle("KEY"), m_factory.getSpecLibraryHandle("KEY"));
    EXPECT_EQ(copy.getSpecLibraryHandleDm("KEY_DM"), m_factory.getSpecLibraryHandleDm("KEY_DM"));
}

TEST_F(AxiometRulesFactory, GetRulesIsOrdinalOneAndANullHandleHasNoRule) {
    HMODULE pack = LoadLibrary(packPath("AxiometGoodPack.dll").c_str());
    ASSERT_NE(pack, nullptr);
    // Ordinal and name must lead to the same function, so either way of asking works.
    EXPECT_EQ(GetProcAddress(pack, MAKEINTRESOURCE(1)), GetProcAddress(pack, "getRules"));
    // Takes a library the factory never registered: this overload needs only a handle.
    EXPECT_NE(m_factory.getIRule(pack), nullptr);
    // The cast selects the overload for a handle over the one for a key.
    EXPECT_EQ(m_factory.getIRule(static_cast<HINSTANCE>(nullptr)), nullptr);
    FreeLibrary(pack);
}

TEST(AxiometRulesFactoryKey, JoinsTheThreeTextsWithUnderscores) {
    // Needs no fixture, because building a key involves neither packs nor the active product.
    TestFactory factory;
    EXPECT_EQ(factory.makeSpecKeyType("SPEC", "CONTROL", "R1"), "SPEC_CONTROL_R1");
    // Empty parts keep their separators, so three empty texts still give two underscores.
    EXPECT_EQ(factory.makeSpecKeyType("", "", ""), "__");
}

}  // namespace
