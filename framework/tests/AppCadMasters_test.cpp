// The application master (extension to application) and the CAD definition master with the
// outside CAD checker's version, read from its CheckData.ini in the application folder's
// "Brastel" folder or in the folder the work area names while data checking is on.
#include "ObjectModelFixture.h"
#include "ProductMasterFixture.h"

#include <garnox/AppMasterOperator.h>
#include <garnox/BrastelFolder.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/RorozNumbers.h>

#include <brume/BrumeException.h>

#include <cstdlib>
#include <list>
#include <string>
#include <vector>

using garnox_test::loadMaster;
using garnox_test::texts;

namespace {

// "pdf" is assigned twice so that the tests can tell which record answers, and "P21" is in
// capitals to show that case counts. The record inside example is the template and is not counted,
// which leaves three.
const char* const kAppMaster = R"(<application>
  <example><appdata><appex/><appname/></appdata></example>
  <appdata><appex>pdf</appex><appname>Viewer</appname></appdata>
  <appdata><appex>P21</appex><appname>CAD</appname></appdata>
  <appdata><appex>pdf</appex><appname>Second</appname></appdata>
</application>)";

}  // namespace

TEST(GarnoxAppMaster, ApplicationsByExtension) {
    auto master = loadMaster(2, kAppMaster);
    AppMasterOperator reader(master.get(), false);
    ASSERT_TRUE(reader.initData());
    const struct {
        const char *ext, *app;
    } cases[] = {{"pdf", "Viewer"}, {"P21", "CAD"}, {"PDF", ""}, {"p21", ""}, {"", ""}};
    for (const auto& c : cases) {
        EXPECT_EQ(reader.getAppName(c.ext), c.app) << c.ext;
        // The expected existence follows from the expected name: an empty name stands for an
        // unknown extension, so "PDF" must give both "" and false.
        EXPECT_EQ(reader.existAppExt(c.ext), *c.app != '\0') << c.ext;
    }
    // writes through a read-only operator: removal refuses, adding answers false
    EXPECT_THROW(reader.removeAppExt("pdf"), BrumeException);
    EXPECT_FALSE(reader.append("doc", "Writer"));
    // The count is still three, so neither refused write changed the records.
    EXPECT_EQ(reader.getCount(), 3u);
}

TEST(GarnoxAppMaster, AddingAndRemovingAssignments) {
    auto master = loadMaster(2, kAppMaster);
    {
        AppMasterOperator editor(master.get(), true);
        ASSERT_TRUE(editor.initData());
        // Only the first "pdf" record goes, which uncovers the second one, "Second". The count
        // falls from 3 to 2, and the "doc" record added below brings it back to the 3 checked
        // after reloading.
        EXPECT_TRUE(editor.removeAppExt("pdf"));
        EXPECT_EQ(editor.getAppName("pdf"), "Second");
        EXPECT_FALSE(editor.removeAppExt("doc"));
        EXPECT_TRUE(editor.append("doc", "文書"));
        EXPECT_EQ(editor.getAppName("doc"), "文書");
        ASSERT_TRUE(master->save());
    }
    // A separate master object loads the saved path, so these checks see what reached the file and
    // not what the editor still held in memory.
    IMaster reloaded(MASTER_TYPE{4003, MASTER_APPLICATION});
    ASSERT_TRUE(reloaded.load(master->getPath(), true));
    AppMasterOperator reader(&reloaded, false);
    ASSERT_TRUE(reader.initData());
    EXPECT_EQ(reader.getCount(), 3u);
    EXPECT_EQ(reader.getAppName("doc"), "文書");

    // a template without the parameters still gives a complete record
    auto bare = loadMaster(2, "<application><example><appdata/></example></application>");
    AppMasterOperator editor(bare.get(), true);
    ASSERT_TRUE(editor.initData());
    // The template's appdata has neither appex nor appname, so append has to create both for the
    // lookup by extension to find "Editor".
    EXPECT_TRUE(editor.append("txt", "Editor"));
    EXPECT_EQ(editor.getAppName("txt"), "Editor");
}

namespace {

// Records are chained by their first 条件, which names the データ of the class above: 平面図 leads to 舗装工,
// then 道路改良, then 道路. 架設工 names 橋梁, which has no record, so its chain breaks there. For a drawing
// kind the further conditions are layer name patterns and 表示 is the suffix put into them.
const char* const kCadMaster = R"(<caddef>
  <example><masteritem><対象/><条件/><データ/><表示/></masteritem></example>
  <masteritem><対象>工種大分類</対象><データ>道路</データ></masteritem>
  <masteritem><対象>工種中分類</対象><条件>道路</条件><データ>道路改良</データ></masteritem>
  <masteritem><対象>対象工種</対象><条件>道路改良</条件><条件>副</条件><データ>舗装工</データ></masteritem>
  <masteritem><対象>対象工種</対象><条件>橋梁</条件><データ>架設工</データ></masteritem>
  <masteritem><対象>図面種類</対象><条件>舗装工</条件><条件>A_B</条件><条件>X_*-Y</条件><条件>_P__Q_</条件><データ>平面図</データ><表示>D</表示></masteritem>
  <masteritem><対象>図面種類</対象><条件>舗装工</条件><データ>縦断図</データ></masteritem>
  <masteritem><対象>図面種類</対象><条件>舗装工</条件><データ>平面図</データ><表示>later</表示></masteritem>
  <masteritem><対象>図面種類</対象><条件>他</条件><条件>舗装工</条件><データ>横断図</データ></masteritem>
</caddef>)";

// A product with a work area (manager 7), the CAD definition master and a fixture application
// folder, set through ROROZ_APP_DIR for the test's length.
class GarnoxCADDef : public garnox_test::ObjectModelFixture {
protected:
    void SetUp() override {
        ObjectModelFixture::SetUp();
        const char* saved = std::getenv("ROROZ_APP_DIR");
        // Kept apart from the saved text because a variable that is set but empty must be restored
        // as empty, not removed.
        hadAppDir = saved != nullptr;
        if (hadAppDir) savedAppDir = saved;
        appDir = rz::test::makeTempDir("app");
        ::setenv("ROROZ_APP_DIR", appDir.c_str(), 1);
        // Loaded after the base set-up, because it is given the fixture's product.
        master = loadMaster(60, kCadMaster, product);
    }

    void TearDown() override {
        // The environment belongs to the whole process, so without this later tests would see this
        // test's folder.
        if (hadAppDir) {
            ::setenv("ROROZ_APP_DIR", savedAppDir.c_str(), 1);
        } else {
            ::unsetenv("ROROZ_APP_DIR");
        }
        ObjectModelFixture::TearDown();
    }

    static void writeCheckerVersion(const std::string& folder, const std::string& ini) {
        // A failed ASSERT leaves only this helper; the calling test goes on.
        ASSERT_TRUE(rz::createFolderTree(folder));
        rz::test::writeFile(folder + "/CheckData.ini", ini);
    }

    std::vector<std::string> templates() {
        CADDefMasterOperator op(master.get());
        EXPECT_TRUE(op.initData());
        // The "stale" entry must be gone afterwards: the operator replaces the list's content and
        // does not add to it.
        std::list<MasterItem> patterns{MasterItem("stale")};
        const unsigned int count = op.getLayerTemplateList("舗装工", "平面図", patterns);
        EXPECT_EQ(count, patterns.size());
        return texts(patterns);
    }

    std::string appDir;
    std::string savedAppDir;
    bool hadAppDir = false;
    std::unique_ptr<IMaster> master;
};

// Before version 3.00 a pattern without "*" gets a folder for each non-empty part between
// underscores, then its own name, "_*-", the 表示 value and ".BFC": "A_B" with D gives
// "A/B/A_B_*-D.BFC". "_P__Q_" keeps its underscores in the name, but its empty parts make no
// folders. "X_*-Y" already has a "*", so it only gets the extension. From 3.00 on the names are
// built alike, without folders and with ".LTC".
const std::vector<std::string> kOldPatterns{"A/B/A_B_*-D.BFC", "X_*-Y.BFC", "P/Q/_P__Q__*-D.BFC"};
const std::vector<std::string> kNewPatterns{"A_B_*-D.LTC", "X_*-Y.LTC", "_P__Q__*-D.LTC"};

}  // namespace

TEST_F(GarnoxCADDef, LayerTemplatesFollowTheCheckerVersion) {
    struct Case {
        const char* name;
        const char* ini;  // null: no file
        std::vector<std::string> expected;
    };
    // 2.99 and 3.00 sit on either side of the change. A missing file, a missing section and a
    // version that is no number all fall back to the old patterns.
    const Case cases[] = {
        {"no settings file: 2.00", nullptr, kOldPatterns},
        {"2.99", "[Root]\r\nVersion=2.99\r\n", kOldPatterns},
        {"3.00", "[Root]\r\nVersion=3.00\r\n", kNewPatterns},
        {"unreadable version", "[Root]\nVersion=abc\n", kOldPatterns},
        {"no Root section", "[Other]\nVersion=3.00\n", kOldPatterns},
        {"section and key in other case", "[root]\nversion=3.5\n", kNewPatterns},
    };
    for (const Case& c : cases) {
        const std::string folder = appDir + "/Brastel";
        if (c.ini) {
            writeCheckerVersion(folder, c.ini);
        } else {
            // The cases share one folder, so a file left by another case has to go. The result is
            // ignored because there may be nothing to remove, as in the first case.
            std::remove((folder + "/CheckData.ini").c_str());
        }
        EXPECT_EQ(templates(), c.expected) << c.name;
    }
}

// A checker folder named by the work area would choose what is loaded and run: it is ignored, and
// the application's own Brastel folder is read in data-check mode too.
TEST_F(GarnoxCADDef, DataCheckingIgnoresTheWorkAreasCheckerFolder) {
    // The two folders get versions on opposite sides of 3.00, so the pattern set tells which file
    // was read.
    writeCheckerVersion(appDir + "/Brastel", "[Root]\r\nVersion=2.99\r\n");
    const std::string checker = rz::test::makeTempDir("checker");
    writeCheckerVersion(checker, "[Root]\r\nVersion=3.00\r\n");

    Properties& settings = setUpWorkArea();
    EXPECT_EQ(templates(), kOldPatterns);
    settings.setProperty("QuilletDataCheck", MasterItem("1"));
    EXPECT_EQ(templates(), kOldPatterns);
    // This has to be asked before the next line sets the key itself.
    EXPECT_FALSE(settings.isExistPropety("BrastelPath")) << "asking adds no key";
    settings.setProperty("BrastelPath", MasterItem(checker + "/"));
    EXPECT_EQ(templates(), kOldPatterns);
    EXPECT_EQ(garnox::brastelFolder(), appDir + "/Brastel/");
    // Raising the version in the application's own folder switches the patterns, which shows that
    // the old ones above came from this file and not from the fallback for a missing one.
    writeCheckerVersion(appDir + "/Brastel", "[Root]\r\nVersion=3.00\r\n");
    EXPECT_EQ(templates(), kNewPatterns);
}

TEST_F(GarnoxCADDef, ClassPathsAndDrawingKinds) {
    CADDefMasterOperator op(master.get());
    EXPECT_FALSE(op.isEditable());
    ASSERT_TRUE(op.initData());

    const struct {
        std::string kind;
        const char *value, *path;
    } paths[] = {
        {CADDefMasterOperator::CAD_HIGHER_CLASS, "道路", "道路"},
        {CADDefMasterOperator::CAD_HIGHER_CLASS, "無い", "無い"},
        {CADDefMasterOperator::CAD_MIDDLE_CLASS, "道路改良", "道路/道路改良"},
        {CADDefMasterOperator::CAD_CONST_KIND, "舗装工", "道路/道路改良/舗装工"},
        {CADDefMasterOperator::CAD_CONST_KIND, "架設工", "/橋梁/架設工"},
        {CADDefMasterOperator::CAD_DRAWING_KIND, "平面図", "舗装工/平面図"},
        {CADDefMasterOperator::CAD_MIDDLE_CLASS, "不明", "/不明"},
        {CADDefMasterOperator::CAD_CONST_KIND, "不明", "//不明"},
        {CADDefMasterOperator::CAD_DRAWINGSTD_CLASS, "不明", "/不明"},
    };
    // A level that cannot be found stays empty but keeps its slash: an unknown 対象工種 gives "//不明",
    // an unknown middle class "/不明". A drawing kind's path goes up one level only, to its first
    // condition.
    for (const auto& p : paths) EXPECT_EQ(op.getClassPath(p.kind, p.value), p.path) << p.value;
    EXPECT_EQ(op.getClassPath(CADDefMasterOperator::CAD_CONST_KIND, "舗装工", CADDefMasterOperator::LIFE_CYCLE_DESIGN),
              "設計（D）/道路/道路改良/舗装工");
    EXPECT_EQ(op.getClassPath(CADDefMasterOperator::CAD_HIGHER_CLASS, "道路", CADDefMasterOperator::LIFE_CYCLE_MAINTENANCE),
              "維持管理（M）/道路");
    // A value outside the enumeration gives an empty path, not the path without its phase.
    EXPECT_EQ(op.getClassPath(CADDefMasterOperator::CAD_HIGHER_CLASS, "道路", static_cast<CADDefMasterOperator::LIFE_CYCLE>(5)),
              "");

    // The second condition is left as it was when no record matches, but emptied when the matching
    // record has just one condition, as for 橋梁.
    std::string second = "unchanged";
    EXPECT_EQ(op.getConstKindNumber("無い", second), "");
    EXPECT_EQ(second, "unchanged");
    EXPECT_EQ(op.getConstKindNumber("道路改良", second), "舗装工");
    EXPECT_EQ(second, "副");
    EXPECT_EQ(op.getConstKindNumber("橋梁", second), "架設工");
    EXPECT_EQ(second, "");
    EXPECT_EQ(op.getConstKindNumber("橋梁"), "架設工");

    std::list<MasterItem> kinds{MasterItem("縦断図")};
    // The list of names takes each kind once: 縦断図 is already there and 平面図 has two records, so two
    // names remain. 横断図 is left out, as 舗装工 is only its second condition.
    EXPECT_EQ(op.getDrawingKind("舗装工", kinds), 2u);
    EXPECT_EQ(texts(kinds), (std::vector<std::string>{"縦断図", "平面図"}));
    std::vector<MasterData> records(1);
    // The overload for records does take 横断図 and both 平面図 records, so four are added behind the
    // one already there.
    EXPECT_EQ(op.getDrawingKind("舗装工", records), 4u);
    EXPECT_EQ(records.size(), 5u);

    std::list<MasterItem> patterns{MasterItem("stale")};
    EXPECT_EQ(op.getLayerTemplateList("舗装工", "無い", patterns), 0u);
    EXPECT_TRUE(patterns.empty());
    // 縦断図 has a record, but its only condition is the 対象工種, which is no pattern.
    EXPECT_EQ(op.getLayerTemplateList("舗装工", "縦断図", patterns), 0u);

    std::list<std::string> phases{"x"};
    // The four phases are added behind "x", and the result is the size of the whole list.
    EXPECT_EQ(op.getLifeCycleList(phases), 5u);
    EXPECT_EQ(texts(phases), (std::vector<std::string>{"x", "測量（S）", "設計（D）", "施工（C）", "維持管理（M）"}));
}

TEST_F(GarnoxCADDef, NeedsTheWorkAreaManager) {
    // The master itself stays valid here, so the first throw comes from the lack of a manager and
    // the second from the null master.
    drop(workArea);
    workArea = nullptr;
    EXPECT_THROW(CADDefMasterOperator{master.get()}, BrumeException);
    EXPECT_THROW(CADDefMasterOperator{nullptr}, BrumeException);
}
