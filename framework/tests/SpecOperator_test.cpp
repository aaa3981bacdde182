/*
 * Runs SpecOperator against small master files written into the product's master folder. Suite
 * setup writes the files once and registers a common-master manager, through which the operator
 * finds the work definition; that file maps a class path to guideline masters below SPEC. A test
 * picks a class with setClassPath and then queries the tables built from those guideline masters
 * by control, date, key or rule. The active product must be set before an operator is built. The
 * files are shared by the whole suite, so a test that rewrites one puts the old text back.
 */
#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/SpecOperator.h>
#include <testkit/testkit.h>

#include <filesystem>
#include <memory>
#include <string>
#include <vector>

namespace {

// Two guideline classes below "工事/土木" and two below "業務/測量": one with a guideline master
// that is missing, one whose guideline master has no records (literals are CP932 at run time).
const char* const kWorkdef = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<workdef>
  <example><work><class_a/><class_b/><class_c/><spec id=""/></work></example>
  <works>
    <work><class_a>工事</class_a><class_b>土木</class_b><class_c>道路</class_c>
      <spec id="1">ROAD\SPECDEF_ROAD.XML</spec><spec id="2">SPECDEF_COMMON.XML</spec></work>
    <work><class_a>工事</class_a><class_b>土木</class_b><class_c>河川</class_c><spec id="3">SPECDEF_RIVER.XML</spec></work>
    <work><class_a>業務</class_a><class_b>測量</class_b><class_c>基準点</class_c><spec id="4">MISSING.XML</spec></work>
    <work><class_a>業務</class_a><class_b>測量</class_b><class_c>水準</class_c><spec id="5">SPECDEF_BARE.XML</spec></work>
  </works>
</workdef>
)";

// Control INDEX_C.XML (also found as INDEX_D.XML for rule 1) under three keys, two of them
// announced on the same date, and control PHOTO.XML.
const char* const kRoad = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/><control_subname rule_id=""/><rule_dll rule_id=""/><path id="" rule_id=""/></spec></example>
  <specs>
    <spec><key>KEY-A</key><control_name>INDEX_C.XML</control_name><control_subname rule_id="1">INDEX_D.XML</control_subname>
      <rule_dll rule_id="1">RuleA.dll</rule_dll><rule_dll rule_id="2">RuleB.dll</rule_dll><rule_dll rule_id="0">RuleAll.dll</rule_dll>
      <path id="101" rule_id="1">SCHEMA\A1.XML</path><path id="102" rule_id="2">SCHEMA\A2.XML</path><path id="103" rule_id="0">SCHEMA\A0.XML</path></spec>
    <spec><key>KEY-B</key><control_name>INDEX_C.XML</control_name><control_subname rule_id="1">INDEX_D.XML</control_subname>
      <rule_dll rule_id="1">RuleB1.dll</rule_dll><path id="101" rule_id="1">SCHEMA\B1.XML</path></spec>
    <spec><key>KEY-C</key><control_name>INDEX_C.XML</control_name><control_subname rule_id="1">INDEX_D.XML</control_subname></spec>
    <spec><key>KEY-A</key><control_name>PHOTO.XML</control_name><path id="201" rule_id="3">PHOTO\P.XML</path></spec>
  </specs>
  <spec_info key="KEY-A"><name>要領A</name><date>2004/06</date><main_control_name>INDEX_C.XML</main_control_name></spec_info>
  <spec_info key="KEY-B"><name>要領B</name><date>2010/04</date><main_control_name>INDEX_B.XML</main_control_name></spec_info>
  <spec_info key="KEY-C"><name>要領C</name><date>2010/04</date></spec_info>
  <spec_common><path id="1">COMMON\ROAD.XML</path></spec_common>
</specdef>
)";

// The ministry differs from that of kRoad, so a ministry query for DRAWING.XML shows that the
// answer comes from the master holding the control, not from the first one of the class. It has no
// spec_common, which makes the common-file query for spec 2 fail.
const char* const kCommon = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="農林水産省">
  <example><spec><key/><control_name/></spec></example>
  <specs><spec><key>KEY-D</key><control_name>DRAWING.XML</control_name><rule_dll rule_id="5">Draw.dll</rule_dll></spec></specs>
  <spec_info key="KEY-D"><name>要領D</name><date>2008/01</date></spec_info>
</specdef>
)";

// RIVER.XML occurs once, as the control name. Two tests search for that text and replace it, so it
// must stay in the literal: std::string::replace throws when it is given the npos of a failed
// search.
const char* const kRiver = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省">
  <example><spec><key/><control_name/></spec></example>
  <specs><spec><key>KEY-R</key><control_name>RIVER.XML</control_name></spec></specs>
</specdef>
)";

// Well-formed XML with neither an example nor a spec record. Choosing the class that names it
// makes setClassPath throw instead of returning false.
const char* const kBare = R"(<?xml version="1.0" encoding="Shift_JIS"?>
<specdef ministry="国土交通省"><spec_common/></specdef>
)";

// The next two numbers are used too: 4006 must stay without a manager and 4007 gets one that names
// no file, so neither may be given the normal setup.
const unsigned int kProduct = 4005;

// A common-master manager of the product that names the work-definition master's file (none
// when the path is empty); the core owns it from here on.
void installCommonMasterManager(unsigned int product, const std::string& workdefPath) {
    // The same type pair builds the manager and registers it. The raw pointer is not deleted here
    // because the core takes it over.
    auto* manager = new CommonMasterManager(MANAGER_TYPE{product, 3});
    // Type 4 is the slot of the work-definition master. Skipping the call for an empty path leaves
    // a registered manager without that master, which is a different case from having no manager
    // at all.
    if (!workdefPath.empty()) manager->setMasterType(4, workdefPath);
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, 3}, manager);
}

void writeMaster(const std::string& path, const char* content) {
    // The folder has to exist before the file can be written. All levels are created in one go, as
    // SPEC/ROAD needs, and folders that already exist are no error.
    std::filesystem::create_directories(std::filesystem::path(path).parent_path());
    rz::test::writeFile(path, content);
}

// The fixture master folder of the product: the guideline-definition masters below "SPEC", and the
// work-definition master handed out by the product's common-master manager.
class SpecOperatorTest : public ::testing::Test {
protected:
    // Runs once for the suite, so the manager is registered a single time and the tests see the
    // same files. The work definition is on disk before the manager learns its path, so it does
    // not matter when the manager opens it.
    static void SetUpTestSuite() {
        const std::string folder = CoreMain::getMasterPath(kProduct);
        writeMaster(folder + "/SPEC/ROAD/SPECDEF_ROAD.XML", kRoad);
        writeMaster(folder + "/SPEC/SPECDEF_COMMON.XML", kCommon);
        writeMaster(folder + "/SPEC/SPECDEF_RIVER.XML", kRiver);
        writeMaster(folder + "/SPEC/SPECDEF_BARE.XML", kBare);
        writeMaster(folder + "/WORKDEF.XML", kWorkdef);
        installCommonMasterManager(kProduct, folder + "/WORKDEF.XML");
    }

    // SpecOperator takes no product argument and works for the active product, so the number has
    // to be set before a test body builds one. TearDown puts it back to 0, also after the test
    // that switches to other products.
    void SetUp() override { CoreMain::getInstance()->setActiveProductID(kProduct); }
    void TearDown() override { CoreMain::getInstance()->setActiveProductID(0); }

    // Stored spec paths are absolute to this folder and use '/', even where the work definition
    // writes a backslash: ROAD\SPECDEF_ROAD.XML becomes specFolder() + "/ROAD/SPECDEF_ROAD.XML".
    static std::string specFolder() { return CoreMain::getMasterPath(kProduct) + "/SPEC"; }
};

// Keeps only the file names, in list order, so that one comparison checks content, order and
// count. Ids and rule ids are dropped and need their own checks.
std::vector<std::string> paths(const std::vector<MasterInfoData>& files) {
    std::vector<std::string> out;
    for (const MasterInfoData& f : files) out.push_back(f.m_file);
    return out;
}

}  // namespace

// The road class names two guideline masters, so these queries have to search across both. Spec
// ids 1 and 2 come from the id attributes in the work definition.
TEST_F(SpecOperatorTest, CatalogueOfAClass) {
    SpecOperator op;
    ASSERT_TRUE(op.setClassPath("工事/土木/道路"));
    std::string classPath;
    EXPECT_TRUE(op.getClassPath(classPath));
    EXPECT_EQ(classPath, "工事/土木/道路");

    const std::vector<SpecData>& specs = op.getSpecDataList();
    ASSERT_EQ(specs.size(), 2u);
    EXPECT_EQ(specs[0].m_specId, 1u);
    EXPECT_EQ(specs[0].m_path, specFolder() + "/ROAD/SPECDEF_ROAD.XML");
    EXPECT_EQ(specs[0].m_ministry, "国土交通省");
    // The four spec records of kRoad give two controls: the three for INDEX_C.XML are merged into
    // one with three keys, and PHOTO.XML is the other. Each of the controls checked here carries
    // the id of the spec it came from.
    ASSERT_EQ(specs[0].m_controls.size(), 2u);
    EXPECT_EQ(specs[0].m_controls[0].m_specId, 1u);
    EXPECT_EQ(specs[1].m_controls[0].m_specId, 2u);

    // The old entry must be gone afterwards: the list is replaced, not appended to. Names follow
    // the order of the specs and, within one, of the records.
    std::vector<std::string> list{"stale"};
    EXPECT_TRUE(op.getSpecList(list));
    EXPECT_EQ(list, (std::vector<std::string>{"INDEX_C.XML", "PHOTO.XML", "DRAWING.XML"}));
    EXPECT_TRUE(op.getDateList("index_c.xml", list));
    // One date is given per key, not per distinct date, so KEY-B and KEY-C both contribute
    // 2010/04.
    EXPECT_EQ(list, (std::vector<std::string>{"2004/06", "2010/04", "2010/04"}));
    // A miss also empties the list, so the three dates of the previous call do not linger.
    EXPECT_FALSE(op.getDateList("NONE.XML", list));
    EXPECT_TRUE(list.empty());

    // Control names (and sub-names), dates and keys are matched without regard to case.
    std::string text;
    EXPECT_TRUE(op.getSpecName("Index_C.xml", "2010/04", text));
    EXPECT_EQ(text, "要領B") << "the first key of that date";
    EXPECT_TRUE(op.getSpecNameByKey("index_d.xml", "key-c", text));
    EXPECT_EQ(text, "要領C");
    EXPECT_FALSE(op.getSpecNameByKey("INDEX_C.XML", "KEY-Z", text));
    EXPECT_TRUE(op.getMinistryName("drawing.xml", text));
    EXPECT_EQ(text, "農林水産省");
    EXPECT_EQ(op.getAnnouncementDate("INDEX_D.XML", "key-a"), "2004/06");
    // KEY- is only the beginning of the real keys and must not match. An unknown key and an
    // unknown control both give an empty date.
    EXPECT_EQ(op.getAnnouncementDate("INDEX_C.XML", "KEY-"), "");
    EXPECT_EQ(op.getAnnouncementDate("NONE.XML", "KEY-A"), "");

    // 0 means that no control of that name was found. Sub-names work in the name and date queries
    // above but not here, so INDEX_D.XML gives 0 although it is a sub-name of INDEX_C.XML.
    EXPECT_EQ(op.getSpecID("drawing.xml"), 2u);
    EXPECT_EQ(op.getSpecID("INDEX_D.XML"), 0u) << "sub-names do not count";
    // The first argument is the spec id and the second the path id within spec_common. Spec 2
    // comes from kCommon, which has no such section, so the same path id fails there.
    EXPECT_TRUE(op.getSpecCommonMasterFile(1, 1, text));
    EXPECT_EQ(text, "COMMON/ROAD.XML");
    EXPECT_FALSE(op.getSpecCommonMasterFile(2, 1, text));

    // An unknown spec id still returns true and leaves the text as it was, so the return value
    // alone does not tell a caller that a name was found.
    text = "unchanged";
    EXPECT_TRUE(op.getMainControlName(99, text));
    EXPECT_EQ(text, "unchanged");
    // Two keys of spec 1 name a main control, KEY-A INDEX_C.XML and KEY-B INDEX_B.XML. The one
    // that comes first in the master is returned.
    EXPECT_TRUE(op.getMainControlName(1, text));
    EXPECT_EQ(text, "INDEX_C.XML");
}

TEST_F(SpecOperatorTest, RuleAndMasterFilesOfAControlAndDate) {
    SpecOperator op;
    ASSERT_TRUE(op.setClassPath("工事/土木/道路"));

    // Both tables below use this struct. In the second one the date field holds a key and the
    // rules field holds the expected master files.
    struct Case {
        const char* name;
        const char* control;
        const char* date;
        const char* ruleId;  // null: the form without a rule id
        bool result;
        std::vector<std::string> rules;
    };
    // Files marked with rule 0 belong to every rule, so asking for "2" gives RuleB.dll and
    // RuleAll.dll. The text "x" counts as 0 and leaves just RuleAll.dll. For 2010/04 only KEY-B,
    // the first key of that date, is used: rule 1 gives RuleB1.dll, while rule 7 finds neither its
    // own file nor one of rule 0 and returns false.
    const Case ruleCases[] = {
        {"every rule", "INDEX_C.XML", "2004/06", nullptr, true, {"RuleA.dll", "RuleB.dll", "RuleAll.dll"}},
        {"rule 2 and rule 0", "index_c.xml", "2004/06", "2", true, {"RuleB.dll", "RuleAll.dll"}},
        {"not a number: rule 0 only", "INDEX_C.XML", "2004/06", "x", true, {"RuleAll.dll"}},
        {"first key of the date", "INDEX_D.XML", "2010/04", "1", true, {"RuleB1.dll"}},
        {"no such rule", "INDEX_C.XML", "2010/04", "7", false, {}},
        {"no such date", "INDEX_C.XML", "1999/01", nullptr, false, {}},
        {"no such control", "NONE.XML", "2004/06", "1", false, {}},
    };
    // A null rule id selects the overload without that parameter, so one loop covers both forms.
    // The case name is printed with a failure, as the line number is the same for all cases.
    for (const Case& c : ruleCases) {
        std::vector<std::string> out;
        const bool result = c.ruleId ? op.getRuleFiles(c.control, c.date, c.ruleId, out)
                                     : op.getRuleFiles(c.control, c.date, out);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(out, c.rules) << c.name;
    }

    // Keys of the file tables must be given byte for byte.
    const Case masterCases[] = {
        {"every rule", "INDEX_C.XML", "KEY-A", nullptr, true, {"SCHEMA/A1.XML", "SCHEMA/A2.XML", "SCHEMA/A0.XML"}},
        {"rule 1 and rule 0", "INDEX_C.XML", "KEY-A", "1", true, {"SCHEMA/A1.XML", "SCHEMA/A0.XML"}},
        {"key in other case", "INDEX_C.XML", "key-a", nullptr, true, {}},
        {"key in other case, by rule", "INDEX_C.XML", "key-a", "1", false, {}},
        {"no such control", "NONE.XML", "KEY-A", nullptr, false, {}},
    };
    // The two forms differ when the control exists but the key is not in its table: without a rule
    // id the result is true with an empty list, with one it is false. A caller of the first form
    // has to look at the list itself.
    for (const Case& c : masterCases) {
        std::vector<MasterInfoData> out;
        const bool result = c.ruleId ? op.getMasterFilesByKey(c.control, c.date, c.ruleId, out)
                                     : op.getMasterFilesByKey(c.control, c.date, out);
        EXPECT_EQ(result, c.result) << c.name;
        EXPECT_EQ(paths(out), c.rules) << c.name;
    }

    // The list is deliberately not emptied between the two calls: the second adds the same file
    // again, so a caller who reuses a list must clear it first.
    std::vector<MasterInfoData> files;
    EXPECT_TRUE(op.getMasterFiles("PHOTO.XML", "2004/06", files));
    EXPECT_TRUE(op.getMasterFiles("PHOTO.XML", "2004/06", files));
    EXPECT_EQ(paths(files), (std::vector<std::string>{"PHOTO/P.XML", "PHOTO/P.XML"})) << "appends";

    std::string path;
    // The numbers are the path id and the rule id. A requested rule id of 0 sets no limit: path
    // 101 belongs to rule 1 and is still found.
    EXPECT_TRUE(op.getMasterFiles("INDEX_C.XML", "2004/06", 101, 0, path));
    EXPECT_EQ(path, "SCHEMA/A1.XML");
    // Path 102 exists under this date but belongs to rule 2, so asking for it with rule 1 fails.
    EXPECT_FALSE(op.getMasterFiles("INDEX_C.XML", "2004/06", 102, 1, path));
    EXPECT_TRUE(op.getMasterFilesByKey("INDEX_C.XML", "KEY-B", 101, 1, path));
    EXPECT_EQ(path, "SCHEMA/B1.XML");
    // Path 103 exists only under KEY-A; the search does not move on to another key of the same
    // control.
    EXPECT_FALSE(op.getMasterFilesByKey("INDEX_C.XML", "KEY-B", 103, 0, path));
}

TEST_F(SpecOperatorTest, ClassTreeAndBadClasses) {
    SpecOperator op;
    std::vector<std::string> classes;
    // The work definition holds five work elements, but the one inside example is a template and
    // is not counted. Paths are listed with a leading '/', while setClassPath is given them
    // without one.
    EXPECT_EQ(op.getExistClassList(classes), 4u);
    EXPECT_EQ(classes, (std::vector<std::string>{"/工事/土木/道路", "/工事/土木/河川", "/業務/測量/基準点", "/業務/測量/水準"}));
    std::vector<std::string> below;
    // Both classes below 業務 share the middle level 測量, which is listed once.
    EXPECT_TRUE(op.getClassList("業務", below));
    EXPECT_EQ(below, std::vector<std::string>{"測量"});

    // A valid class is loaded first so that there are tables which the failing calls could
    // disturb.
    ASSERT_TRUE(op.setClassPath("工事/土木/道路"));
    // An unknown class: false, no class path, the tables of the earlier class stay.
    for (const char* unknown : {"工事/土木/橋梁", "工事/土木", ""}) {
        EXPECT_FALSE(op.setClassPath(unknown)) << unknown;
        std::string path;
        EXPECT_FALSE(op.getClassPath(path)) << unknown;
        // Spec id 2 can only come from the tables of the road class. After a failed call the class
        // path is gone while the queries still answer from the earlier class, so a caller must
        // check the result of setClassPath.
        EXPECT_EQ(op.getSpecID("DRAWING.XML"), 2u) << unknown;
    }
    EXPECT_FALSE(op.setClassPath(nullptr));

    // A spec whose master file is missing is listed without controls.
    ASSERT_TRUE(op.setClassPath("業務/測量/基準点"));
    // An absent guideline master does not fail the class. The spec keeps its id and the path that
    // was tried, and the empty control list is the sign that nothing was read.
    ASSERT_EQ(op.getSpecDataList().size(), 1u);
    EXPECT_EQ(op.getSpecDataList()[0].m_specId, 4u);
    EXPECT_EQ(op.getSpecDataList()[0].m_path, specFolder() + "/MISSING.XML");
    EXPECT_TRUE(op.getSpecDataList()[0].m_controls.empty());

    // A guideline master without records fails the whole class; what was there before stays whole.
    ASSERT_TRUE(op.setClassPath("工事/土木/河川"));
    // Unlike an unknown class, which clears the class path, this failure keeps both the path and
    // the tables of the river class. The new state may therefore take over only after every master
    // of the class has been read.
    EXPECT_THROW(op.setClassPath("業務/測量/水準"), BrumeException);
    std::string path;
    EXPECT_TRUE(op.getClassPath(path));
    EXPECT_EQ(path, "工事/土木/河川");
    ASSERT_EQ(op.getSpecDataList().size(), 1u);
    EXPECT_EQ(op.getSpecDataList()[0].m_controls[0].m_controlName, "RIVER.XML");
}

TEST_F(SpecOperatorTest, WithoutCommonMasterManagerOrWorkDefinition) {
    // No manager is registered for this product. The constructor itself throws, so an operator
    // without a manager never comes into being.
    CoreMain::getInstance()->setActiveProductID(kProduct + 1);
    EXPECT_THROW(SpecOperator(), BrumeException);

    // A manager that holds no work-definition master: every class query fails cleanly.
    installCommonMasterManager(kProduct + 2, "");
    // The switch has to come before the operator is built, because the constructor looks for the
    // manager of the active product. Here it finds one, so construction succeeds and the lack of a
    // work definition shows only in the queries.
    CoreMain::getInstance()->setActiveProductID(kProduct + 2);
    SpecOperator op;
    EXPECT_FALSE(op.setClassPath("工事/土木/道路"));
    std::vector<std::string> classes;
    EXPECT_FALSE(op.getClassList("", classes));
    EXPECT_EQ(op.getExistClassList(classes), 0u);
    EXPECT_TRUE(op.getSpecDataList().empty());
}

// Covers operators created after a change: each one lives in its own scope or is built after the
// rewrite, so none of them holds old tables while the file changes.
TEST_F(SpecOperatorTest, AChangedSpecMasterIsReadAgain) {
    const std::string river = specFolder() + "/SPECDEF_RIVER.XML";
    std::vector<std::string> list;
    {
        SpecOperator op;
        ASSERT_TRUE(op.setClassPath("工事/土木/河川"));
        ASSERT_TRUE(op.getSpecList(list));
        EXPECT_EQ(list, (std::vector<std::string>{"RIVER.XML"}));
    }
    std::string renamed = kRiver;
    // 9 is the length of RIVER.XML. The new name has ten characters, so the rewritten file differs
    // in size as well as in text.
    renamed.replace(renamed.find("RIVER.XML"), 9, "RIVERS.XML");
    rz::test::writeFile(river, renamed);
    {
        SpecOperator op;
        ASSERT_TRUE(op.setClassPath("工事/土木/河川"));
        ASSERT_TRUE(op.getSpecList(list));
        EXPECT_EQ(list, (std::vector<std::string>{"RIVERS.XML"}));
    }
    // Restores the shared file for the other tests. The last operator then shows that going back
    // to the earlier text is noticed like any other change.
    rz::test::writeFile(river, kRiver);
    SpecOperator op;
    ASSERT_TRUE(op.setClassPath("工事/土木/河川"));
    ASSERT_TRUE(op.getSpecList(list));
    EXPECT_EQ(list, (std::vector<std::string>{"RIVER.XML"}));
}

// Operators of one class share its tables while no file changes; a change gives new tables and
// leaves those an operator already holds as they were.
TEST_F(SpecOperatorTest, OperatorsOfOneClassShareItsTables) {
    const std::string river = specFolder() + "/SPECDEF_RIVER.XML";
    SpecOperator first;
    ASSERT_TRUE(first.setClassPath("工事/土木/河川"));
    SpecOperator second;
    ASSERT_TRUE(second.setClassPath("工事/土木/河川"));
    // getSpecDataList returns a reference, so equal addresses mean that both operators use the
    // very same tables and not equal copies.
    EXPECT_EQ(&first.getSpecDataList(), &second.getSpecDataList());

    std::string renamed = kRiver;
    renamed.replace(renamed.find("RIVER.XML"), 9, "RIVERS.XML");
    rz::test::writeFile(river, renamed);
    SpecOperator third;
    ASSERT_TRUE(third.setClassPath("工事/土木/河川"));
    // The first operator is still alive and holds its tables, so their memory cannot have been
    // reused and a different address proves that new tables were built.
    EXPECT_NE(&third.getSpecDataList(), &first.getSpecDataList());
    // Both sides are 3, the id from the work definition: the new tables know the new name and the
    // old ones still know the old name.
    EXPECT_EQ(third.getSpecID("RIVERS.XML"), first.getSpecID("RIVER.XML"));
    EXPECT_EQ(first.getSpecID("RIVERS.XML"), 0u);
    rz::test::writeFile(river, kRiver);
}
