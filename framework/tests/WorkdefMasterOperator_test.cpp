/*
 * Runs WorkdefMasterOperator against a five-record master written to a temporary folder. The
 * fixture's read-only operator covers splitting class paths, finding spec files, listing the next
 * class level and choosing the registry path, and a further test covers masters the constructor
 * refuses. Filtering changes process-wide state, so a parent test restarts this executable once
 * for each child test and checks the exit status. An environment variable tells a child it was
 * started that way. The children share one registry store and the tests share the CoreMain
 * singleton, so each rewrites or restores what it depends on.
 */
#include <brume/BrumeException.h>
#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkdefMasterOperator.h>
#include <testkit/testkit.h>

#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace {

// Five kinds of work; two class_b names differ only in letter case (literals are CP932 at run
// time).
const char* const kWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <works>
    <work><class_a>工事</class_a><class_b>土木</class_b><class_c>道路</class_c>
      <spec id="1">ROAD\SPECDEF_ROAD.XML</spec><spec>SPECDEF_COMMON.XML</spec></work>
    <work><class_a>工事</class_a><class_b>土木</class_b><class_c>河川</class_c><spec id="3">RIVER.XML</spec></work>
    <work><class_a>工事</class_a><class_b>Tunnel</class_b><class_c>山岳</class_c><spec id="5">T.XML</spec></work>
    <work><class_a>工事</class_a><class_b>tunnel</class_b><class_c>開削</class_c><spec id="6">T2.XML</spec></work>
    <work><class_a>業務</class_a><class_b>測量</class_b><class_c>基準点</class_c><spec id="4">SURVEY.XML</spec></work>
  </works>
</workdef>
)";

// Opens the protected steps for testing.
class TestWorkdefOperator : public WorkdefMasterOperator {
public:
    using WorkdefMasterOperator::dividePath;
    using WorkdefMasterOperator::getRegistPath;
    using WorkdefMasterOperator::WorkdefMasterOperator;
};

// Sets the core's stored command line as start-up stores it (upper case).
class StoredCommandLine : public CoreMain {
public:
    // Access to a protected member has to be named through the derived class, but the resulting
    // pointer to member has CoreMain's type. It can therefore be applied to the singleton, which
    // need not be a StoredCommandLine.
    static void set(const std::string& line) { CoreMain::getInstance()->*(&StoredCommandLine::m_commandLine) = line; }
};

// The caller owns the master, and operators take only its raw pointer, so it has to outlive them.
// A failed load is recorded as a test failure, but the master is still returned.
std::unique_ptr<IMaster> loadWorkdef(unsigned int product) {
    const std::string path = rz::test::makeTempDir("workdef") + "/WORKDEF.XML";
    rz::test::writeFile(path, kWorkdef);
    auto master = std::make_unique<IMaster>(MASTER_TYPE{product, MASTER_WORKDEF});
    EXPECT_TRUE(master->load(path, true));
    return master;
}

// Joins each record's three classes with slashes, in master order, so the result compares directly
// with kKept and kAll. Record numbers start at 1, hence the loop runs up to and including
// getCount().
std::vector<std::string> kindsOfWork(WorkdefMasterOperator& op) {
    std::vector<std::string> out;
    for (unsigned int i = 1; i <= op.getCount(); ++i) {
        MasterData r = op.indexOf(i);
        out.push_back(r.getParam(WorkdefMasterOperator::WDM_CLASSA).toString() + "/" +
                      r.getParam(WorkdefMasterOperator::WDM_CLASSB).toString() + "/" +
                      r.getParam(WorkdefMasterOperator::WDM_CLASSC).toString());
    }
    return out;
}

class WorkdefMasterOperatorTest : public ::testing::Test {
protected:
    // Read-only: the filtering belongs to the first editable operator of a process, which the
    // child-process tests below exercise.
    void SetUp() override {
        master = loadWorkdef(0);
        op = std::make_unique<TestWorkdefOperator>(master.get(), false);
        // A fatal failure here keeps the test body from running on an operator without data.
        ASSERT_TRUE(op->initData());
    }

    // Declared before op because members are destroyed in reverse order: the operator goes first,
    // then the master it points to.
    std::unique_ptr<IMaster> master;
    std::unique_ptr<TestWorkdefOperator> op;
};

}  // namespace

TEST_F(WorkdefMasterOperatorTest, DividePathDropsEmptyComponents) {
    struct Case {
        const char* path;
        int count;
        std::vector<std::string> components;
    };
    // Leading, trailing and doubled slashes yield no component, so "//A//B/C//" counts 3. Depth is
    // not limited here: four components are returned as four, and getSpecMaster is what turns such
    // a path down.
    const Case cases[] = {
        {"工事/土木/道路", 3, {"工事", "土木", "道路"}},
        {"//A//B/C//", 3, {"A", "B", "C"}},
        {"", 0, {}},
        {"/", 0, {}},
        {"A/B/C/D", 4, {"A", "B", "C", "D"}},
    };
    for (const Case& c : cases) {
        // The old entry shows that the output is replaced, even when the path has no components
        // and the count is 0.
        std::vector<std::string> out{"stale"};
        EXPECT_EQ(op->dividePath(c.path, out), c.count) << c.path;
        EXPECT_EQ(out, c.components) << c.path;
    }
    // Null differs from an empty path: it answers -1 and leaves the vector as it was, where ""
    // answers 0 and clears it.
    std::vector<std::string> kept{"kept"};
    EXPECT_EQ(op->dividePath(nullptr, kept), -1);
    EXPECT_EQ(kept, std::vector<std::string>{"kept"});
}

TEST_F(WorkdefMasterOperatorTest, SpecMastersOfAFullClassPath) {
    // One entry is already there and the road record has two specs, so the size becomes 3 and the
    // new ones start at index 1.
    std::vector<WorkdefMasterOperator::SpecMaster> specs{{9, "earlier"}};
    EXPECT_TRUE(op->getSpecMaster("/工事//土木/道路/", specs));
    ASSERT_EQ(specs.size(), 3u) << "appends";
    EXPECT_EQ(specs[1].m_specId, 1u);
    EXPECT_EQ(specs[1].m_specName, "ROAD\\SPECDEF_ROAD.XML");
    EXPECT_EQ(specs[2].m_specId, 0u) << "a spec without id";
    EXPECT_EQ(specs[2].m_specName, "SPECDEF_COMMON.XML");

    // TUNNEL matches both Tunnel and tunnel at the second level; the third class then singles out
    // one record, so one spec comes back.
    std::vector<WorkdefMasterOperator::SpecMaster> other;
    EXPECT_TRUE(op->getSpecMaster("工事/TUNNEL/山岳", other)) << "matched without case";
    ASSERT_EQ(other.size(), 1u);
    EXPECT_EQ(other[0].m_specName, "T.XML");

    // Too short, too long, an unknown third class and empty: a path that does not name a complete
    // record gives false and appends nothing.
    for (const char* path : {"工事/土木", "工事/土木/道路/X", "工事/土木/橋梁", ""}) {
        std::vector<WorkdefMasterOperator::SpecMaster> none;
        EXPECT_FALSE(op->getSpecMaster(path, none)) << path;
        EXPECT_TRUE(none.empty()) << path;
    }
    EXPECT_FALSE(op->getSpecMaster(nullptr, other));
}

TEST_F(WorkdefMasterOperatorTest, ClassPathListsTheNextLevel) {
    struct Case {
        const char* path;
        bool result;
        std::vector<std::string> classes;
    };
    // The path is matched without case but names are listed with it: "工事/TUNNEL" collects the
    // children of both spellings, while "工事" lists Tunnel and tunnel separately. A class shared by
    // several records appears once. An unknown class still gives true with an empty list; false is
    // for a path that already has all three levels.
    const Case cases[] = {
        {"", true, {"工事", "業務"}},
        {"工事", true, {"土木", "Tunnel", "tunnel"}},
        {"工事/TUNNEL", true, {"山岳", "開削"}},
        {"業務/測量", true, {"基準点"}},
        {"なし", true, {}},
        {"工事/土木/道路", false, {}},
    };
    for (const Case& c : cases) {
        std::vector<std::string> out;
        EXPECT_EQ(op->getClassPath(c.path, out), c.result) << c.path;
        EXPECT_EQ(out, c.classes) << c.path;
    }
    std::vector<std::string> out{"土木"};
    EXPECT_TRUE(op->getClassPath("工事", out));
    EXPECT_EQ(out, (std::vector<std::string>{"土木", "Tunnel", "tunnel"})) << "appends what is not yet there";
    EXPECT_FALSE(op->getClassPath(nullptr, out));

    // Only a complete three-level path exists, again matched without case; two levels or four do
    // not.
    EXPECT_TRUE(op->isExistPath("工事/tunnel/山岳"));
    EXPECT_FALSE(op->isExistPath("工事/tunnel"));
    EXPECT_FALSE(op->isExistPath("工事/土木/道路/道路"));
    EXPECT_FALSE(op->isExistPath(nullptr));
}

TEST_F(WorkdefMasterOperatorTest, RegistryPathOnlyForProduct4001) {
    CoreMain::getInstance()->setActiveProductID(4002);
    EXPECT_EQ(op->getRegistPath(), "");
    CoreMain::getInstance()->setActiveProductID(4001);
    CRegistryKey products = CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    // Deleting a value that is not there may throw, and that is fine, since the next check only
    // needs it gone.
    try {
        products.DeleteValue("4001");  // left by the child processes when the whole program runs
    } catch (const CRegistryKey::Exception&) {
    }
    EXPECT_EQ(op->getRegistPath(), "") << "no product key";
    // The data of the value named after the product becomes the last part of the path, here
    // "Order".
    products.SetValue("4001", "Order");
    EXPECT_EQ(op->getRegistPath(), "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Order");

    // another product takes 4001's key only for the switch -C, as the core tests it
    CoreMain::getInstance()->setActiveProductID(4002);
    // The command line lives in the singleton, so it is saved here and put back after the loop for
    // the tests that follow.
    const std::string saved = CoreMain::getCommandLine();
    // The switch counts only as an argument of its own, in any position. "-C" inside a folder
    // name, at the end of a path or within a file name does not.
    const struct {
        const char* line;
        bool switched;
    } cases[] = {
        {"\"/OPT/ROROZ-CLIENT/OMBREL\" A.XML", false},
        {"/OPT/OMBREL -M /DATA/X-C", false},
        {"/OPT/OMBREL A-C.XML", false},
        {"/OPT/OMBREL -C", true},
        {"/OPT/OMBREL A.XML -C", true},
    };
    for (const auto& c : cases) {
        StoredCommandLine::set(c.line);
        EXPECT_EQ(op->getRegistPath(), c.switched ? "SOFTWARE\\Orvane\\Tamsk\\Rillow\\Order" : "") << c.line;
    }
    StoredCommandLine::set(saved);
    CoreMain::getInstance()->setActiveProductID(0);
}

TEST_F(WorkdefMasterOperatorTest, RefusesOtherMasters) {
    // This is the same file as the valid master, so the refusal comes from the master type and not
    // from the content.
    auto other = std::make_unique<IMaster>(MASTER_TYPE{0, MASTER_SPECDEF});
    ASSERT_TRUE(other->load(master->getPath(), true));
    EXPECT_THROW(WorkdefMasterOperator(other.get(), false), BrumeException);
    // The right type is not enough: a master that was never loaded is refused at construction,
    // before initData.
    IMaster unloaded(MASTER_TYPE{0, MASTER_WORKDEF});
    EXPECT_THROW(WorkdefMasterOperator(&unloaded, false), BrumeException);
}

// The filtering runs once per process, so each source of spec settings is tried in a child
// process of its own.
namespace {

const char kChildMark[] = "ROROZ_WORKDEF_FILTER_CHILD";

// Starts this program on one child-side test; answers its exit status.
int runChild(const std::string& test) {
    // The child inherits the mark through the environment. It is removed afterwards so that the
    // child tests still skip when this process reaches them itself.
    setenv(kChildMark, "1", 1);
    const int status = rz::test::runProcess({rz::test::selfExe(), "--gtest_filter=WorkdefMasterFilterChild." + test});
    unsetenv(kChildMark);
    return status;
}

// A fixture application folder (with the shipped master's GETSPEC.XML when given) and the
// active product.
void setUpProduct(unsigned int product, const std::string& getSpec) {
    const std::string app = rz::test::makeTempDir("app");
    setenv("ROROZ_APP_DIR", app.c_str(), 1);
    // With an empty text no settings file is written at all, which is a different case from a file
    // without records.
    if (!getSpec.empty()) {
        const std::string conf = app + "/Master/" + std::to_string(product) + "/CONF";
        std::filesystem::create_directories(conf);
        rz::test::writeFile(conf + "/GETSPEC.XML", getSpec);
    }
    CoreMain::getInstance()->setActiveProductID(product);
}

// The product's "SPEC" key with only these values (the children share one registry store).
void setUpRegistry(const std::vector<std::pair<std::string, std::string>>& values) {
    CRegistryKey machine(HKEY_LOCAL_MACHINE);
    CRegistryKey product = machine.CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow");
    product.SetValue("4001", "Order");
    // Values left by an earlier child would otherwise count as settings in this one.
    if (product.HasSubkey("Order\\SPEC")) product.DeleteKeyAndSubkeys("Order\\SPEC");
    CRegistryKey spec = machine.CreateOrOpenKey("SOFTWARE\\Orvane\\Tamsk\\Rillow\\Order\\SPEC");
    for (const auto& value : values) spec.SetValue(value.first.c_str(), value.second.c_str());
}

// The flags 1 and 2 keep a kind of work and 0 drops it. A kind not listed is dropped too, as
// "工事/tunnel/開削" shows.
const char* const kGetSpec = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<getspec>
  <example><masteritem><対象/><データ/></masteritem></example>
  <items>
    <masteritem><対象>工事/土木/道路</対象><データ>1</データ></masteritem>
    <masteritem><対象>工事/土木/河川</対象><データ>0</データ></masteritem>
    <masteritem><対象>工事/TUNNEL/山岳</対象><データ>2</データ></masteritem>
    <masteritem><対象>業務/測量/基準点</対象><データ>1</データ></masteritem>
  </items>
</getspec>
)";

// Five records less the one flagged 0 and the one not listed leave three, in the master's order
// and with its spelling, Tunnel and not the TUNNEL of the settings.
const std::vector<std::string> kKept{"工事/土木/道路", "工事/Tunnel/山岳", "業務/測量/基準点"};
const std::vector<std::string> kAll{"工事/土木/道路", "工事/土木/河川", "工事/Tunnel/山岳", "工事/tunnel/開削",
                                    "業務/測量/基準点"};

}  // namespace

TEST(WorkdefMasterFilter, EachSourceOfSpecSettingsInItsOwnProcess) {
    // These names go into the child's test filter, so they have to match the
    // WorkdefMasterFilterChild tests below.
    for (const char* test : {"BySpecFile", "ByRegistry", "NothingLeft", "NoSettings"}) {
        EXPECT_EQ(runChild(test), 0) << test;
    }
}

TEST(WorkdefMasterFilterChild, BySpecFile) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by WorkdefMasterFilter";
    setUpProduct(4001, kGetSpec);
    setUpRegistry({{"工事/土木/道路", "0"}});  // the file wins over the registry
    auto master = loadWorkdef(4001);
    {
        WorkdefMasterOperator first(master.get(), true);
        EXPECT_TRUE(first.initData());
        EXPECT_EQ(kindsOfWork(first), kKept);
    }
    // Later operators over the filtered master see what was kept ...
    WorkdefMasterOperator reader(master.get(), false);
    EXPECT_TRUE(reader.initData());
    EXPECT_FALSE(reader.isExistPath("工事/土木/河川"));
    std::vector<std::string> classes;
    EXPECT_TRUE(reader.getClassPath("工事", classes));
    // tunnel is gone because its only record was dropped, while 土木 stays through its road record.
    // The filter thus changed the master itself, not just the first operator's view.
    EXPECT_EQ(classes, (std::vector<std::string>{"土木", "Tunnel"}));
    // ... and a later editable one, even after the first is gone, filters nothing.
    auto fresh = loadWorkdef(4001);
    // A newly loaded master is needed here, since the first one no longer holds all five records.
    WorkdefMasterOperator second(fresh.get(), true);
    EXPECT_TRUE(second.initData());
    EXPECT_EQ(kindsOfWork(second), kAll);
}

TEST(WorkdefMasterFilterChild, ByRegistry) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by WorkdefMasterFilter";
    // A settings file without records does not count.
    setUpProduct(4001, "<?xml version=\"1.0\"?><getspec><masteritem/></getspec>");
    // The same flags as in kGetSpec, with class paths as value names, so the outcome must again be
    // kKept.
    setUpRegistry({{"工事/土木/道路", "1"}, {"工事/土木/河川", "0"}, {"工事/Tunnel/山岳", "2"}, {"業務/測量/基準点", "1"}});
    auto master = loadWorkdef(4001);
    WorkdefMasterOperator op(master.get(), true);
    EXPECT_TRUE(op.initData());
    EXPECT_EQ(kindsOfWork(op), kKept);
}

TEST(WorkdefMasterFilterChild, NothingLeft) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by WorkdefMasterFilter";
    setUpProduct(4001, "");
    // Two kinds are flagged 0 and the other three are not listed, so every record is dropped and
    // initData throws.
    setUpRegistry({{"工事/土木/道路", "0"}, {"工事/Tunnel/山岳", "0"}});
    auto master = loadWorkdef(4001);
    WorkdefMasterOperator op(master.get(), true);
    try {
        op.initData();
        ADD_FAILURE() << "no kind of work is left";
    } catch (const GarnoxException& e) {
        EXPECT_EQ(std::string(e.what()), "要領(案)設定情報に不備があります。レジストリを確認して下さい。");
    }
}

TEST(WorkdefMasterFilterChild, NoSettings) {
    if (!std::getenv(kChildMark)) GTEST_SKIP() << "started by WorkdefMasterFilter";
    // Another product has no registry key of its own, and no settings file is shipped.
    setUpProduct(4002, "");
    // These values sit under the key of product 4001, which 4002 does not read without the switch,
    // so the 0 for the road record has no effect.
    setUpRegistry({{"工事/土木/道路", "0"}});
    auto master = loadWorkdef(4002);
    WorkdefMasterOperator op(master.get(), true);
    // False here means that no settings were found. The operator remains usable and still lists
    // all five kinds.
    EXPECT_FALSE(op.initData());
    EXPECT_EQ(kindsOfWork(op), kAll);
}
