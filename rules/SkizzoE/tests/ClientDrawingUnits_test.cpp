// The client drawing pack's classes driven directly with the client rule of the shipped master:
// its role table against the engine's, the run switches and checker factories of its check
// factory and the client scope, the adjustment number of CAD names, drawing names with commas,
// extensions in the image folder and the client overlaps, each as a table of cases.
#include "ClientMasters.h"
#include "DrawingPackFixture.h"

#include <skizzoa/IrregularImageReader.h>
#include <skizzob/CADDrawingStandardChecker0300.h>
#include <skizzob/CompareDrawingDataChecker.h>
#include <skizzob/ExistDrawingChecker.h>
#include <skizzob/FixedDrawingDataChecker.h>
#include <skizzob/ImageReader.h>
#include <skizzob/ImageViewCreater.h>
#include <skizzob/MokurokuCreater.h>
#include <skizzoe/ImageReader_Vesk.h>
#include <skizzoe/InspectViewCreater.h>
#include <skizzoe/IrregularImageReader_Vesk.h>
#include <skizzoe/RuleChecker_Vesk.h>

#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <brume/MasterItem.h>
#include <garnox/CheckerParam.h>
#include <brume/StringUtil.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <climits>
#include <cstdio>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace skizzo_test;
using moldo_test::makeParam;

namespace E = mlit_doboku_sekkei_drawing_vi_vesk_H19_04;
namespace B = mlit_doboku_sekkei_drawing_H16_06;

namespace {

const char kClientClass[] = "発注者/土木/設計";

// Redeclares the factory methods as public, so the tests can ask for a checker by its number
// without running a whole reading.
struct FactoryProbe : E::RuleChecker_Vesk {
    using E::RuleChecker_Vesk::RuleChecker_Vesk;
    using E::RuleChecker_Vesk::createCommonDataChecker;
    using E::RuleChecker_Vesk::createDiskLastChecker;
    using E::RuleChecker_Vesk::createLastChecker;
    using E::RuleChecker_Vesk::isExecuteChecker;
    // The qualified call goes round the virtual table, which gives the engine's own checker for a
    // number to compare with the one the client factory makes.
    IDataLastChecker* engineLastChecker(uint32_t id) { return RuleCheckerImpl::createLastChecker(id); }
};

// Lets a test call the naming rule's steps one at a time; on() supplies the state that a normal
// run of the checker would have set before them.
struct NamingProbe : E::CADNamingChecker_Vesk {
    using E::CADNamingChecker_Vesk::CADNamingChecker_Vesk;
    using E::CADNamingChecker_Vesk::check_AdjustNoNamingRule;
    using E::CADNamingChecker_Vesk::check_CADNamingRule;
    // Call setParam first, because the items are taken from m_pParam. A null object is allowed and
    // stands for a record that has no data to read.
    void on(IRoroz* object) {
        m_current = object;
        m_pCheckerItems = m_pParam->indexOf(0);
    }
};

struct ExtensionProbe : E::ExtensionDrawingChecker {
    using E::ExtensionDrawingChecker::ExtensionDrawingChecker;
    using E::ExtensionDrawingChecker::checkFileExt;
};

struct OverlapProbe : E::OverlapDrawingChecker {
    using E::OverlapDrawingChecker::OverlapDrawingChecker;
    using E::OverlapDrawingChecker::check_RuleOriginal;
};

// Loads the client rule afresh for each test and offers builders for records, settings and message
// masters. Tests change masters and settings freely, so whatever outlives a single fixture has to
// be cleared in SetUp and TearDown.
class ClientDrawingUnits : public DrawingPackFixture {
protected:
    void SetUp() override {
        DrawingPackFixture::SetUp();
        rule = loadRule("H19_04", "DRAWING.XML", "2", kClientClass);
        ASSERT_NE(rule, nullptr);
        // Messages are cached outside the fixture. Without this a test could see the texts of a
        // master that an earlier test had written.
        VeskCheckMessage::clearCache();
    }
    void TearDown() override {
        // Cleared on the way out too, so that a test which removed or replaced the message master
        // does not pass its state on to tests using another fixture.
        VeskCheckMessage::clearCache();
        DrawingPackFixture::TearDown();
    }

    // The default roles are the two that the drawing name check asks for. A case that needs a
    // record to be skipped passes fewer, such as ROLE_XMLDATA alone for a drawing without a real
    // file.
    IRoroz* drawing(const std::string& elements, unsigned int roles = ROLE_XMLDATA | ROLE_REALFILE) {
        return builder->makeRecord(kDrawingKind, "<図面情報>" + elements + "</図面情報>", roles, kDrawingKind, "D");
    }
    // A delivered file of the kind at `path` on medium 1.
    IRoroz* file(unsigned int kind, const std::string& path) {
        IRoroz* object = builder->makeRecord(kind, "<図面情報/>", ROLE_XMLDATA | ROLE_REALFILE | ROLE_MEDIA, kDrawingKind);
        getRole<RorozRealFile>(object, ROLE_REALFILE)->setPath(path);
        // Medium 1 ties the file to the setting ImagePathDisk1, which the extension cases change
        // to move the medium's root.
        getRole<RorozMedia>(object, ROLE_MEDIA)->setMediaNum(1);
        return object;
    }
    void setting(const std::string& key, const std::string& value) {
        workArea->getProperties().setProperty(key, MasterItem(value));
    }
    // The reports of the check log as (項目名, 要素内容, 評価, メッセージ), then forgotten.
    std::vector<std::vector<std::string>> reports() {
        std::vector<std::vector<std::string>> found;
        for (moldo_test::CapturedEvent& event : takeEvents()) {
            // Events without a record are left out, so a warning in the log does not count as a
            // report.
            if (!event.hadRecord) continue;
            found.push_back({event.record["項目名"], event.record["要素内容"], event.record["評価"], event.record["メッセージ"]});
        }
        return found;
    }
    // The rows become the whole content of the items element, so a message not among them is
    // missing from the master, which is how a test gets a master that lacks one message.
    void writeClientMessages(const std::string& rows) {
        rz::test::writeFile(rz::join(masterFolder, "CONF/Vesk_ERRORMSG.XML"),
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<CommonData><example><masteritem><対象/>"
                            "<条件/><データ/><表示/></masteritem></example><items>" + rows + "</items></CommonData>\r\n");
        // Has to follow the write: messages already cached would otherwise go on being used in
        // place of the new file.
        VeskCheckMessage::clearCache();
    }

    RuleImpl* rule = nullptr;
};

// Compares the exact dynamic class, so an object of a derived class does not match as it would
// with dynamic_cast. Null is tested first because typeid of a dereferenced null pointer throws.
template <class T>
bool sameClass(IRuleOperator* made) {
    return made != nullptr && typeid(*made) == typeid(T);
}

}  // namespace

// Roles 1, 2, 6 and 7 are the pack's (the client readers, the client factory, the client list), 4
// and 8 SkizzoB's browsing view and catalogue; every other role is exactly what the engine gives.
TEST_F(ClientDrawingUnits, TheRoleTableHandsOutThePacksObjectsAndTheEnginesForTheRest) {
    // The caller owns what getOperator returns, hence the unique_ptr round each result.
    std::unique_ptr<IRuleOperator> reader(rule->getOperator(OPERATOR_IMAGE_READER));
    EXPECT_TRUE(sameClass<E::ImageReader_Vesk>(reader.get()));
    std::unique_ptr<IRuleOperator> checker(rule->getOperator(OPERATOR_RULE_CHECKER));
    EXPECT_TRUE(sameClass<E::RuleChecker_Vesk>(checker.get()));
    std::unique_ptr<IRuleOperator> irregular(rule->getOperator(OPERATOR_IRREGULAR_IMAGE_READER));
    EXPECT_TRUE(sameClass<E::IrregularImageReader_Vesk>(irregular.get()));
    std::unique_ptr<IRuleOperator> list(rule->getOperator(OPERATOR_INSPECT_LIST_CREATER));
    ASSERT_NE(dynamic_cast<InspectListCreaterImpl*>(list.get()), nullptr);
    // The client list's class is not named in this test, so it is pinned down from two sides: it
    // must derive from the engine's list creater, and it must not be that class itself.
    EXPECT_NE(typeid(*list), typeid(InspectListCreaterImpl));
    std::unique_ptr<IRuleOperator> browsing(rule->getOperator(OPERATOR_IMAGE_VIEW_CREATER));
    EXPECT_TRUE(sameClass<B::ImageViewCreater>(browsing.get()));
    std::unique_ptr<IRuleOperator> catalogue(rule->getOperator(OPERATOR_MOKUROKU_CREATER));
    EXPECT_TRUE(sameClass<B::MokurokuCreater>(catalogue.get()));
    std::unique_ptr<IRuleOperator> inspection(rule->getOperator(OPERATOR_INSPECT_VIEW_CREATER));
    EXPECT_TRUE(sameClass<E::InspectViewCreater>(inspection.get()));
    for (unsigned int kind : {5u, 9u, 10u, 11u, 12u, 13u, 14u, 15u, 16u, 17u, 18u, 19u}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<IRuleOperator> made(rule->getOperator(kind));
        // The same kind is asked a second time from the engine's table by a qualified call. Either
        // both answers are null or both objects have the same class, so a kind that the engine
        // does not serve must not gain an object here.
        std::unique_ptr<IRuleOperator> engine(rule->RuleImpl::getOperator(kind));
        ASSERT_EQ(made == nullptr, engine == nullptr);
        if (made) {
            EXPECT_EQ(typeid(*made), typeid(*engine));
        }
    }
}

// 102 runs by the naming switch (3) whatever its own; 128 always; 101 by the location switch (9).
TEST_F(ClientDrawingUnits, TheRunSwitchesOfTheClientChecks) {
    const struct {
        const char* name;
        unsigned int id;
        std::vector<std::pair<std::string, std::string>> settings;
        bool runs;
    } cases[] = {
        {"102 with the naming switch on, its own off", 102, {{"CheckID:3", "1"}, {"CheckID:102", "0"}}, true},
        {"102 with the naming switch off, its own on", 102, {{"CheckID:3", "0"}, {"CheckID:102", "1"}}, false},
        {"128 without any switch", 128, {}, true},
        {"128 switched off", 128, {{"CheckID:128", "0"}}, true},
        {"101 by the location switch", 101, {{"CheckID:9", "1"}, {"CheckID:101", "0"}}, true},
        {"11 by its own switch", 11, {{"CheckID:11", "0"}}, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Switches are written before the factory is made, so a case holds whether they are read
        // at construction or at the call.
        for (const auto& s : c.settings) setting(s.first, s.second);
        FactoryProbe factory(rule);
        EXPECT_EQ(factory.isExecuteChecker(c.id), c.runs);
        // The work area lasts through the whole loop. Left on, CheckID:3 from the first case would
        // still be set for the later ones.
        for (const auto& s : c.settings) setting(s.first, "0");
    }
}

// Common, last and disk-last checks are made by separate methods, each with its own numbers. The
// client supplies 102 and 128 among the common checks and 1 and 11 among the last ones; 5, 8, 2
// and 1004 must still come from SkizzoB's classes, and 108 from the engine.
TEST_F(ClientDrawingUnits, TheFactoryMakesTheClientCheckersAndLeavesTheRestToItsBases) {
    FactoryProbe factory(rule);
    // The temporary unique_ptr frees the checker at the end of the statement using it. The type
    // information compared there is static and does not depend on the object's life.
    const auto common = [&](uint32_t id) { return std::unique_ptr<IDataChecker>(factory.createCommonDataChecker(id)); };
    const auto last = [&](uint32_t id) { return std::unique_ptr<IDataChecker>(factory.createLastChecker(id)); };
    EXPECT_EQ(typeid(*common(102)), typeid(E::CADNamingChecker_Vesk));
    EXPECT_EQ(typeid(*common(128)), typeid(E::ZumenNameChecker));
    EXPECT_EQ(typeid(*common(5)), typeid(B::FixedDrawingDataChecker));
    EXPECT_EQ(typeid(*common(8)), typeid(B::CompareDrawingDataChecker));
    EXPECT_EQ(typeid(*last(1)), typeid(E::OverlapDrawingChecker));
    EXPECT_EQ(typeid(*last(11)), typeid(E::ExtensionDrawingChecker));
    EXPECT_EQ(typeid(*last(2)), typeid(B::ExistDrawingChecker));
    // Check 108 is measured against the engine's answer instead of a named class, and null on both
    // sides is accepted.
    std::unique_ptr<IDataChecker> count = last(108);
    std::unique_ptr<IDataChecker> engine(factory.engineLastChecker(108));
    ASSERT_EQ(count == nullptr, engine == nullptr);
    if (count) {
        EXPECT_EQ(typeid(*count), typeid(*engine));
    }
    std::unique_ptr<IDataChecker> standard(factory.createDiskLastChecker(1004));
    EXPECT_EQ(typeid(*standard), typeid(B::CADDrawingStandardChecker0300));
}

// Only a "NoneTarget" record naming the rule's control takes it out of the client scope.
TEST_F(ClientDrawingUnits, ThePairMasterDecidesTheClientScope) {
    const std::string pair = rz::join(masterFolder, "CONF/Vesk_PAIR.XML");
    const auto record = pairMasterText;
    // Being in scope is the default: a missing pair master, or one that cannot be parsed, leaves
    // the rule checked. Target and file name must both fit to take it out, so "4003" with
    // DRAWING.XML and "NoneTarget" with INDEX_D.XML each change nothing.
    const struct {
        const char* name;
        std::string text;  // empty: no pair master
        bool inScope;
    } cases[] = {
        {"NoneTarget naming the drawing file", record("NoneTarget", "DRAWING.XML"), false},
        {"NoneTarget naming another file", record("NoneTarget", "INDEX_D.XML"), true},
        {"another target naming the drawing file", record("4003", "DRAWING.XML"), true},
        {"no pair master", "", true},
        {"a pair master not well formed", "<CommonData><items>", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        if (c.text.empty()) {
            // The file written by the case before is still in the master folder, so it has to be
            // deleted, not just left unwritten.
            std::remove(pair.c_str());
        } else {
            rz::test::writeFile(pair, c.text);
        }
        // Made anew for each case after the master is in place, so no scope answer kept from an
        // earlier file can be reused.
        FactoryProbe factory(rule);
        EXPECT_EQ(factory.IsValidateVesk(), c.inScope);
    }
}

// The adjustment number: a digit 1 to 9, or under construction type 100 a digit or capital letter,
// each a character of its own (the second byte of a full-width digit is no capital).
TEST_F(ClientDrawingUnits, TheAdjustmentNumberOfACadName) {
    // One fitting character is enough: under type 3 "A1" passes by its 1 and "01" by its 1, while
    // "00" has none. The type is compared as text, so "0100" does not open the capital letters
    // that "100" does. An empty type follows the digits-only rule, and an empty adjustment number
    // fails under either type.
    const struct {
        const char* type;
        const char* adjustNo;
        bool passes;
    } cases[] = {
        {"3", "0", false},   {"3", "00", false},  {"3", "01", true},   {"3", "A1", true},  {"3", "10", true},
        {"3", "A", false},   {"100", "A", true},  {"100", "0", true},  {"100", "00", true}, {"100", "a", false},
        {"3", "", false},    {"100", "", false},  {"", "1", true},     {"", "0", false},  {"0100", "A", false},
        {"100", "１", false}, {"3", "１", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.type) + " / " + c.adjustNo);
        NamingProbe checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({{{"項目名", "図面ファイル名"}, {"命名規則", "anbbmmmk"}, {"チェック対象", "3003"}}}));
        // Follows setParam, since on() picks the items out of the parameters set there.
        checker.on(drawing(std::string("<対象工種-数値>") + c.type + "</対象工種-数値>"));
        EXPECT_EQ(checker.check_AdjustNoNamingRule(c.adjustNo), c.passes);
    }
}

// The whole rule: a failing life cycle or drawing kind ends it before the adjustment number; a
// record without XML data, or a schema without the construction type, fails every name.
TEST_F(ClientDrawingUnits, TheCadNamingRuleInItsOrder) {
    NamingProbe checker(rule, new CheckErrReporterImpl());
    checker.setParam(makeParam({{{"項目名", "図面ファイル名"}, {"命名規則", "anbbmmmk"}, {"チェック対象", "3003"}}}));
    checker.on(drawing("<対象工種-数値>3</対象工種-数値>"));
    // Against anbbmmmk the name D1PL001Z divides into D, 1, PL, 001 and Z. Here the construction
    // type is 3, so the 1 is accepted as adjustment number.
    EXPECT_TRUE(checker.check_CADNamingRule("D1PL001Z.P21"));
    // The adjustment number is 0, which type 3 does not allow, while the rest of the name is
    // unchanged.
    EXPECT_FALSE(checker.check_CADNamingRule("D0PL001Z.P21"));
    // Only the first letter differs from the passing name, so the failure comes from the life
    // cycle.
    EXPECT_FALSE(checker.check_CADNamingRule("X1PL001Z.P21"));
    checker.on(nullptr);
    EXPECT_FALSE(checker.check_AdjustNoNamingRule("1"));

    // With スペシャル 1211 emptied, the schema no longer leads to the construction type. The record
    // below still states type 100, so its failures come from the schema and not from the record.
    ASSERT_TRUE(alterRuleMaster(rule, "DOBOKU/DRAWING/H16_06/SCHEMAMST.XML", 101, [](const std::string& text) {
        return replaceAll(text, "<スペシャル>1211</スペシャル>", "<スペシャル/>");
    }));
    // A second checker is made after the master has changed, so nothing the first one may have
    // taken from the old schema has a part in the result.
    NamingProbe without(rule, new CheckErrReporterImpl());
    without.setParam(makeParam({{{"項目名", "図面ファイル名"}, {"命名規則", "anbbmmmk"}, {"チェック対象", "3003"}}}));
    without.on(drawing("<対象工種-数値>100</対象工種-数値>"));
    EXPECT_FALSE(without.check_AdjustNoNamingRule("1"));
    // "A" passes under type 100 with the shipped schema, so this failure shows that an unknown
    // type is not simply treated as one that allows digits only: "1" has just failed as well.
    EXPECT_FALSE(without.check_AdjustNoNamingRule("A"));
}

// The check answers true in every case here, with or without a comma, so the reports are what tell
// the cases apart. "a,b,c" gives one report that carries the whole name. In the case without a 図面名
// the comma stands in 図面ファイル名, which this check does not read.
TEST_F(ClientDrawingUnits, ADrawingNameWithAHalfWidthCommaIsReportedOnce) {
    const std::string message = "図面名に区切り文字の半角カンマ(,)が含まれています。";
    const struct {
        const char* name;
        std::string record;
        unsigned int roles;
        bool result;
        std::vector<std::vector<std::string>> reported;
    } cases[] = {
        {"one comma", "<図面名>平面図,その1</図面名>", ROLE_XMLDATA | ROLE_REALFILE, true,
         {{"図面名", "平面図,その1", Evaluation::Error, message}}},
        {"several commas", "<図面名>a,b,c</図面名>", ROLE_XMLDATA | ROLE_REALFILE, true,
         {{"図面名", "a,b,c", Evaluation::Error, message}}},
        {"a full-width comma", "<図面名>平面図，その1</図面名>", ROLE_XMLDATA | ROLE_REALFILE, true, {}},
        {"an empty name", "<図面名/>", ROLE_XMLDATA | ROLE_REALFILE, true, {}},
        {"no name", "<図面ファイル名>A,B</図面ファイル名>", ROLE_XMLDATA | ROLE_REALFILE, true, {}},
        {"no real file", "<図面名>a,b</図面名>", ROLE_XMLDATA, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        E::ZumenNameChecker checker(rule, new CheckErrReporterImpl());
        EXPECT_EQ(checker.check(drawing(c.record, c.roles)), c.result);
        // Reading the reports also empties the log, so each case is compared with its own reports
        // only.
        EXPECT_EQ(reports(), c.reported);
    }
}

// Without the client message master nothing is reported and the check answers false; a master
// without the message reports with an empty text and warns once.
TEST_F(ClientDrawingUnits, ADrawingNameReportWithoutItsClientMessage) {
    std::remove(rz::join(masterFolder, "CONF/Vesk_ERRORMSG.XML").c_str());
    // Cleared after the file is removed, so the next lookup has to go to the master folder and
    // finds nothing there.
    VeskCheckMessage::clearCache();
    E::ZumenNameChecker checker(rule, new CheckErrReporterImpl());
    EXPECT_FALSE(checker.check(drawing("<図面名>a,b</図面名>")));
    EXPECT_TRUE(reports().empty());

    // This master loads properly but holds only number 20 of another check. The message is
    // therefore missing from a readable master, which is a different case from the missing file
    // above.
    writeClientMessages("<masteritem><対象>重複データチェック</対象><条件>20</条件><データ>x</データ><表示/></masteritem>");
    EXPECT_TRUE(checker.check(drawing("<図面名>a,b</図面名>")));
    EXPECT_TRUE(checker.check(drawing("<図面名>c,d</図面名>")));
    const std::vector<std::vector<std::string>> expected = {{"図面名", "a,b", Evaluation::Error, ""}, {"図面名", "c,d", Evaluation::Error, ""}};
    EXPECT_EQ(reports(), expected);
    // Two names were reported without a text, yet the warning about the missing message stands in
    // the log once.
    EXPECT_EQ(logLinesWith("発注者版の検査メッセージがマスタにない").size(), 1u);
}

// The file must lie directly in DRAWING/IMAGE, and that folder directly below the medium's root.
// Letter case and a closing separator on the root make no difference: "/W/disk1/" fits
// "/w/DISK1/DRAWING/IMAGE". The root has to match whole folder names from the start of the path,
// so "/w/DISK1" fits neither "/w/DISK10" nor "/v/w/DISK1". An empty root contains nothing.
TEST_F(ClientDrawingUnits, TheImageFolderOfAMedium) {
    const struct {
        const char* path;
        const char* root;
        bool inside;
    } cases[] = {
        {"/w/DISK1/DRAWING/IMAGE/A.TIF", "/w/DISK1", true},
        {"/w/DISK1/drawing/Image/a.tif", "/W/disk1/", true},
        {"/w/DISK1/DRAWING/A.TIF", "/w/DISK1", false},
        {"/w/DISK1/DRAWING/IMAGE/X/A.TIF", "/w/DISK1", false},
        {"/w/DISK1/DRAWING/IMAGE/DRAWING/IMAGE/A.TIF", "/w/DISK1", false},
        {"/w/DISK1/DRAWING/IMAGE/A.TIF", "/w", false},
        {"/v/w/DISK1/DRAWING/IMAGE/A.TIF", "/w/DISK1", false},
        {"/w/DISK10/DRAWING/IMAGE/A.TIF", "/w/DISK1", false},
        {"/w/DISK1/DRAWING/IMAGE/A.TIF", "", false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.path) + " in " + c.root);
        EXPECT_EQ(E::ExtensionDrawingChecker::liesInImageFolder(c.path, c.root), c.inside);
    }
}

// A drawing in DRAWING/IMAGE passes whatever its extension; elsewhere, or another kind there, the
// extension master decides (letter case counted). The medium is the one read, or with a copied
// medium also its work copy.
TEST_F(ClientDrawingUnits, TheExtensionOfADrawingInTheImageFolder) {
    // A kind that the extension master does not list passes with any extension, as the
    // kSubFolderKind case shows. The added row lists 3008 with JPG alone, so that a TIF of another
    // kind has something to fail against.
    ASSERT_TRUE(alterRuleMaster(rule, "VESK/DRAWING/H19_04/EXT.XML", 115, [](const std::string& text) {
        return replaceAll(text, "</extmaster>", "  <object><rorozID>3008</rorozID><ext>JPG</ext></object>\r\n</extmaster>");
    }));
    const std::string medium = "/m/DISK1";
    setting("WorkPath", "/w");
    // The two work copy cases share one path, /w/WORK/DISK1 under the WorkPath "/w", and differ
    // only in MediaCopy: "1" accepts it as the medium, "0" does not. In the last case
    // ImagePathDisk1 itself names the copy, so the file lies on the medium being read.
    const struct {
        const char* name;
        unsigned int kind;
        std::string path;
        const char* copied;
        const char* image;
        bool passes;
    } cases[] = {
        {"TIF in the image folder", kDrawingKind, medium + "/DRAWING/IMAGE/D1PL001Z.TIF", "0", "/m/DISK1", true},
        {"TIF in DRAWING", kDrawingKind, medium + "/DRAWING/D1PL001Z.TIF", "0", "/m/DISK1", false},
        {"P21 in DRAWING", kDrawingKind, medium + "/DRAWING/D1PL001Z.P21", "0", "/m/DISK1", true},
        {"p21 in DRAWING", kDrawingKind, medium + "/DRAWING/D1PL001Z.p21", "0", "/m/DISK1", false},
        {"TIF below the image folder", kDrawingKind, medium + "/DRAWING/IMAGE/X/D1PL001Z.TIF", "0", "/m/DISK1", false},
        {"another kind in the image folder", kOtherFileKind, medium + "/DRAWING/IMAGE/A.TIF", "0", "/m/DISK1", false},
        {"a kind the master does not list", kSubFolderKind, medium + "/DRAWING/IMAGE/A.TIF", "0", "/m/DISK1", true},
        {"the work copy, copied", kDrawingKind, "/w/WORK/DISK1/DRAWING/IMAGE/D1PL001Z.TIF", "1", "/m/DISK1", true},
        {"the work copy, not copied", kDrawingKind, "/w/WORK/DISK1/DRAWING/IMAGE/D1PL001Z.TIF", "0", "/m/DISK1", false},
        {"the copy the reading names", kDrawingKind, "/w/DISK1/DRAWING/IMAGE/D1PL001Z.TIF", "1", "/w/DISK1", true},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        // Both settings are written for each case, before the checker is made, so none depends on
        // what the case before left behind.
        setting("MediaCopy", c.copied);
        setting("ImagePathDisk1", c.image);
        ExtensionProbe checker(rule, new CheckErrReporterImpl());
        EXPECT_EQ(checker.checkFileExt(file(c.kind, c.path)), c.passes);
    }
}

// Only leading digits count, so "12x" gives 12, while text that starts with no digit, a minus sign
// included, gives 0. A number too large stops at UINT_MAX and does not wrap round, which keeps a
// thirty-digit type on the side of the added types in the overlap check.
TEST_F(ClientDrawingUnits, TheConstructionTypeAsTheOverlapReadsIt) {
    const struct {
        const char* text;
        unsigned int number;
    } cases[] = {{"101", 101}, {"abc", 0}, {"-1", 0}, {"12x", 12}, {"", 0}, {"123456789012345678901234567890", UINT_MAX}};
    for (const auto& c : cases) EXPECT_EQ(E::OverlapDrawingChecker::constructionTypeNumber(c.text), c.number) << c.text;
}

// "DRK" under an added construction type: a kind of that type is a composition error (7); else a
// twelve-byte name with adjustment number 5 or 6 and the added kind ED or SD, any case, is the
// client's error (20, formatted with the value).
TEST_F(ClientDrawingUnits, TheClientOverlapOfADrawing) {
    // Type 101 gets PL as its single kind. A "PL" under it therefore meets the composition error,
    // while ED, SD and EX are not kinds of 101 and go on to the client's own test.
    ASSERT_TRUE(alterRuleMaster(rule, "DOBOKU/DRAWING/H16_06/CADDEF.XML", 113, [](const std::string& text) {
        return replaceAll(text, "  </items>",
                          "    <masteritem><対象>図面種類</対象><条件>101</条件><条件>HI_*-PL</条件><データ>PL</データ>"
                          "<表示>平面図</表示></masteritem>\r\n  </items>");
    }));
    const std::string seven = messageOf("重複データチェック", "7");
    // The expected text is spelled out with the value in brackets, so the cases also check that
    // the value is put into the message as written: "ed" stays in small letters.
    const auto twenty = [](const std::string& value) { return "この図面では使用できない値[" + value + "]が記入されています。"; };
    // The value is handed to the check separately from the record. The case with an empty value
    // relies on this: its record still says ED.
    const auto record = [](const std::string& type, const std::string& name, const std::string& kind) {
        return "<図面ファイル名>" + name + "</図面ファイル名><対象工種-数値>" + type + "</対象工種-数値><追加図面種類>"
               "<追加図面種類-略語>" + kind + "</追加図面種類-略語></追加図面種類>";
    };
    // D5XX005Z.P21 has the twelve bytes the client's error needs, with 5 as its second character;
    // leaving out the Z gives eleven, a further 0 thirteen, and both pass. The composition error
    // is reported with empty 項目名 and 要素内容, the client's with the item and its value. An empty
    // value fails without any report, so false does not imply that something was reported.
    const struct {
        const char* name;
        std::string checkType;
        std::string record;
        std::string value;
        bool passes;
        std::vector<std::vector<std::string>> reported;
    } cases[] = {
        {"another check type", "R", record("101", "D5XX005Z.P21", "ED"), "", true, {}},
        {"an empty value", "DRK", record("101", "D5XX005Z.P21", "ED"), "", false, {}},
        {"a construction type below 100", "DRK", record("3", "D5XX005Z.P21", "ED"), "ED", true, {}},
        {"a construction type of no digits", "DRK", record("abc", "D5XX005Z.P21", "ED"), "ED", true, {}},
        {"a negative construction type", "DRK", record("-1", "D5XX005Z.P21", "ED"), "ED", true, {}},
        {"a kind of the added type", "DRK", record("101", "D1PL005Z.P21", "PL"), "PL", false, {{"", "", Evaluation::Error, seven}}},
        {"ed with adjustment 5", "DRK", record("101", "D5XX005Z.P21", "ed"), "ed", false,
         {{"追加図面種類-略語", "ed", Evaluation::Error, twenty("ed")}}},
        {"SD with adjustment 6", "DRK", record("101", "D6XX005Z.P21", "SD"), "SD", false,
         {{"追加図面種類-略語", "SD", Evaluation::Error, twenty("SD")}}},
        {"a thirty-digit construction type", "DRK", record("123456789012345678901234567890", "D5XX005Z.P21", "ED"),
         "ED", false, {{"追加図面種類-略語", "ED", Evaluation::Error, twenty("ED")}}},
        {"an eleven-byte name", "DRK", record("101", "D5XX005.P21", "ED"), "ED", true, {}},
        {"a thirteen-byte name", "DRK", record("101", "D5XX0005Z.P21", "ED"), "ED", true, {}},
        {"adjustment 7", "DRK", record("101", "D7XX005Z.P21", "ED"), "ED", true, {}},
        {"another added kind", "DRK", record("101", "D5XX005Z.P21", "EX"), "EX", true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.name);
        OverlapProbe checker(rule, new CheckErrReporterImpl());
        EXPECT_EQ(checker.check_RuleOriginal(c.checkType, drawing(c.record), c.value, "追加図面種類-略語"), c.passes);
        // Compared in every case, including those that expect an empty list, so a check that
        // passes but still reports something is caught.
        EXPECT_EQ(reports(), c.reported);
    }
    // without the client message master the client case fails unreported
    std::remove(rz::join(masterFolder, "CONF/Vesk_ERRORMSG.XML").c_str());
    // Needed because the cases above have already used message 20; a cached copy would hide that
    // the file is gone.
    VeskCheckMessage::clearCache();
    OverlapProbe checker(rule, new CheckErrReporterImpl());
    // The type, name and kind are those that raise message 20 above, apart from the letter case of
    // ED. Only the text is missing now, and the record must fail all the same.
    EXPECT_FALSE(checker.check_RuleOriginal("DRK", drawing(record("101", "D5XX005Z.P21", "ED")), "ED", "追加図面種類-略語"));
    EXPECT_TRUE(reports().empty());
}
