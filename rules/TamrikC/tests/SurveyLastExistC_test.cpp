// The final-existence check (105) of the H20_05 agency variant driven through its action on
// management files and survey-data objects made in the test (each with its management file held
// by the control-XML manager) and SXF drawings written into a medium folder, read through the
// build's Draftlink: every check type's findings with the object each goes against, the serial
// and group tables, and the runs without Draftlink and without message master.
#include "SurveyCheckFixture.h"

#include <tamrikc/SurveyLastExistChecker.h>

#include <brume/StringUtil.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlFile.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/Evaluation.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <sxf/SxfFixtures.h>

#include <testkit/testkit.h>

#include <win32/path.h>
#include <win32/text.h>

#include <cstdlib>
#include <memory>
#include <ostream>
#include <string>
#include <tuple>
#include <vector>

using namespace rulepack_test;

namespace {

namespace agency = mlit_doboku_sekkei_survey_depend_H20_05;

// The rows of the tests name their targets by these same numbers, as text, under チェック対象: "6000"
// picks the management file and "6112" the drawings. A kind changed here has to be changed in the
// rows too.
const unsigned int kManagementKind = 6000;
const unsigned int kSurveyDataKind = 6001;
const unsigned int kFolderKind = 6110;
const unsigned int kDrawingKind = 6112;

// A finding with the name of the object it went against.
struct Reported {
    // The object is the event's ファイル名. It tells apart findings with equal text that go against the
    // management file, a survey-data object or a drawing.
    std::string object, item, content, message;
    bool operator==(const Reported& o) const {
        return std::tie(object, item, content, message) == std::tie(o.object, o.item, o.content, o.message);
    }
};

// Converted to UTF-8 so that the Japanese item names and messages can be read in the output of a
// failed comparison.
std::ostream& operator<<(std::ostream& out, const Reported& r) {
    return out << rz::toUtf8(r.object + " | " + r.item + " | " + r.content + " | " + r.message);
}

// The tests tell the findings of this check group apart by message number alone, so an expectation
// compares the whole text that belongs to the number.
std::string survey(const char* number) { return messageOf("測量固有チェック", number); }

// The using declarations make the helpers callable from a test, and the inherited constructors let
// the fixture's checker template build the probe. Tests of whole check types use the real class
// through run() instead.
class Probe : public agency::SurveyLastExistChecker {
public:
    using SurveyLastExistChecker::checkRenban;
    using SurveyLastExistChecker::getParentFolderName;
    using SurveyLastExistChecker::Name2Num;
    using SurveyLastExistChecker::SurveyLastExistChecker;
};

class LastExistC : public tamrik_test::SurveyCheckFixture {
protected:
    // The base fixture comes first because the edition, the product and the work area used below
    // depend on it. The application folder is read before it is overwritten so that TearDown can
    // restore it. The medium is a fresh folder for each test, and the checker learns of it through
    // the ImagePath property.
    void SetUp() override {
        SurveyCheckFixture::SetUp();
        loadEdition("H20_05");
        controls = add(new ControlXmlManager(MANAGER_TYPE{product, MANAGER_CONTROL_XML}));
        if (const char* app = std::getenv("ROROZ_APP_DIR")) savedApp = app;
        setenv("ROROZ_APP_DIR", TAMRIK_TEST_APP, 1);
        medium = rz::test::makeTempDir("medium");
        workArea->getProperties().setProperty("ImagePath", MasterItem(medium));
    }
    // The environment belongs to the whole process, so a value left behind would reach the tests
    // that run later. An empty savedApp means that the variable was unset or empty before, and
    // both cases end with it unset.
    void TearDown() override {
        if (savedApp.empty()) {
            unsetenv("ROROZ_APP_DIR");
        } else {
            setenv("ROROZ_APP_DIR", savedApp.c_str(), 1);
        }
        SurveyCheckFixture::TearDown();
    }

    // An object of the kind whose management file (held by the control-XML manager) is `xml`.
    IRoroz* managed(unsigned int kind, const std::string& name, const std::string& xml) {
        // The record gets its XML directly, while the same XML is also written to a file and
        // parsed into a DOM for the manager. Each call uses its own temporary folder and the
        // manager is given the object's ID, so one test can make several objects called
        // SURVEY.XML.
        IRoroz* object = record(kind, xml, name, nullptr, ROLE_XMLDATA | ROLE_CONTROLFILE);
        const std::string path = rz::join(rz::test::makeTempDir("control"), name);
        rz::test::writeFile(path, "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n" + xml + "\r\n");
        std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
        EXPECT_TRUE(document->load(path, false));
        auto* control = new ControlXmlFile();
        // release() gives up the unique_ptr's hold on the document, so the DOM outlives this
        // function inside the control file.
        control->setDomData(document.release());
        controls->addControlXmlFile(control, object->getID(), 1);
        return object;
    }

    // Folders exist only in the object tree, not on disk. Drawings attached to different folders
    // let a test show where the raster numbering starts again.
    IRoroz* folder(const std::string& name) {
        IRoroz* made = objects->create(ROROZ_TYPE{product, kFolderKind, ROLE_FOLDER}, 0);
        made->setName(name);
        hierarchy->appendChild(made, root);
        return made;
    }

    // A drawing object of the folder for the file `name` of the medium, written with `text`.
    IRoroz* drawing(IRoroz* in, const std::string& name, const std::string& text) {
        // The drawing is written straight into the medium whatever folder object it belongs to,
        // next to the rasters made by file(). Two drawings of one test therefore need different
        // file names even when their folders differ.
        const std::string path = rz::join(medium, name);
        rz::test::writeFile(path, text);
        IRoroz* made = record(kDrawingKind, "<f/>", name, in, ROLE_XMLDATA | ROLE_REALFILE);
        getRole<RorozRealFile>(made, ROLE_REALFILE)->setPath(path);
        return made;
    }

    // A P21 drawing of the version referring to the rasters (and to its attribute file).
    static std::string p21(const std::string& version, const std::vector<std::string>& rasters, bool attributes = false) {
        // Only the part after the "$$" changes: "2.0" gives "SCADEC_API_Ver3.30$$2.0". Each raster
        // becomes a figure named after it, in the order given, which lets a test hand over
        // unsorted references. The line in each figure is only there to give it content.
        fixture::P21 made;
        made.version = "SCADEC_API_Ver3.30$$" + version;
        for (const std::string& raster : rasters) made.figure("$$RASTER$$" + raster, {made.line()});
        if (attributes) made.figure("$$ATRF$$1", {made.line()});
        return made.str();
    }

    // One byte is enough for rasters, since the drawings expected to pass refer to files made here
    // that hold no image.
    void file(const std::string& name) { rz::test::writeFile(rz::join(medium, name), "x"); }

    // The checker's action over the rows and targets; what it reported.
    std::vector<Reported> run(const std::vector<Row>& rows, const std::vector<IRoroz*>& targets) {
        // A new checker is built for each call, so the running raster numbers and the management
        // file remembered for type E never pass from one run to the next. Targets are handed over
        // in the order given, and the order of the findings is part of each comparison.
        auto made = checker<agency::SurveyLastExistChecker>(rows);
        for (IRoroz* target : targets) made->appentTarget(target);
        EXPECT_TRUE(made->action());
        std::vector<Reported> found;
        for (moldo_test::CapturedEvent& event : takeEvents()) {
            // Events of another CheckType are dropped without a failure. The evaluation is
            // asserted here because Reported has no field for it: a finding of the right text but
            // another grade still fails the test.
            if (event.record["CheckType"] != "2") continue;
            EXPECT_EQ(event.record["評価"], Evaluation::Error);
            found.push_back({event.record["ファイル名"], event.record["項目名"], event.record["要素内容"],
                             event.record["メッセージ"]});
        }
        return found;
    }

    // Filled in SetUp and used by managed(), which is why no managed object can be made before
    // SetUp has run.
    ControlXmlManager* controls = nullptr;
    std::string medium;
    std::string savedApp;
};

// A survey-result block: division, result class, sub-folder (each left out when empty), result
// name, then the further elements as given.
std::string block(const std::string& division, const std::string& resultClass, const std::string& sub,
                  const std::string& name, const std::string& more) {
    // An empty value leaves the element out altogether instead of writing an empty one, so a test
    // can show a block without a sub-folder or result name. Values are pasted in unescaped and
    // must not contain XML markup characters.
    const auto element = [](const std::string& tag, const std::string& value) {
        return value.empty() ? std::string() : "<" + tag + ">" + value + "</" + tag + ">";
    };
    // The order of the elements matters: the folder names and the result name stand before the
    // files in `more`, and the certificates of type S are declared by files that follow the result
    // name.
    return "<測量成果情報>" + element("測量区分フォルダ名", division) + element("測量成果区分フォルダ名", resultClass) +
           element("測量細区分フォルダ名", sub) + element("測量成果名称", name) + more + "</測量成果情報>";
}

// Order and repeats are kept. Type R depends on both, since it judges a document by its position
// among the names.
std::string files(const std::string& tag, const std::vector<std::string>& names) {
    std::string out;
    for (const std::string& name : names) out += "<" + tag + ">" + name + "</" + tag + ">";
    return out;
}

// ---- serial numbers and groups ---------------------------------------------------------------------

TEST_F(LastExistC, Name2NumReadsTheThirtySixDigitsOnly) {
    // No rows are needed because the helpers are called directly and action() never runs.
    auto probe = checker<Probe>({});
    // Digits give 0 to 9 and capitals 10 to 35. Anything else, including lower case, an empty
    // string or more than one character, gives 9999, which lies outside that range and so cannot
    // be taken for a real digit.
    const std::vector<std::pair<std::string, int>> cases = {
        {"0", 0}, {"9", 9}, {"A", 10}, {"Z", 35}, {"a", 9999}, {"_", 9999}, {"", 9999}, {"01", 9999}};
    for (const auto& c : cases) EXPECT_EQ(probe->Name2Num(c.first), c.second) << c.first;
    // The cut is made at the last "/", and a name without one comes back whole instead of empty.
    EXPECT_EQ(probe->getParentFolderName("SURVEY/KITEN/OTHRS/A.PDF"), "SURVEY/KITEN/OTHRS");
    EXPECT_EQ(probe->getParentFolderName("A.PDF"), "A.PDF");
}

// The number in a document's name has to equal its position within its own group, counted from 1.
TEST_F(LastExistC, TypeRJudgesEachDocumentByItsPlaceInItsGroup) {
    struct Case {
        const char* name;
        std::vector<std::string> documents;
        std::vector<std::pair<std::string, const char*>> expected;  // content, message number
    };
    // In "gap" SPECP003 stands second, and in "repeat" the second SPECP002 stands third, so each
    // is reported with 16. In "places" the names 000 and 01 fill positions 1 and 2, which makes
    // 003 and the lower-case 004 correct. In "groups" SUVRP002 is the first of its group and
    // should carry 001, whereas OTHER001 belongs to no group and gets 15.
    const std::vector<Case> cases = {
        {"gap", {"SPECP001.PDF", "SPECP003.PDF"}, {{"SPECP003.PDF", "16"}}},
        {"repeat", {"SPECP001.PDF", "SPECP002.PDF", "SPECP002.PDF"}, {{"SPECP002.PDF", "16"}}},
        // 000 is never reported; a short name is not examined but takes its place
        {"places", {"SPECP000.PDF", "SPECP01.PDF", "SPECP003.PDF", "specp004.pdf"}, {}},
        {"letters", {"SPECPA01.PDF", "SPECP00a.PDF"}, {{"SPECPA01.PDF", "16"}, {"SPECP00a.PDF", "16"}}},
        // four characters are ignored, a 12-character name of no group is reported; the groups count apart
        {"groups", {"ABCD", "OTHER001.PDF", "SPECS001.PDF", "MEETS001.PDF", "SUVRP002.PDF", "SPECP001.PDF"},
         {{"OTHER001.PDF", "15"}, {"SUVRP002.PDF", "16"}}},
    };
    const Row row = {{"チェックタイプ", "R"}, {"チェック対象", "6000"}, {"項目名", "ドキュメントファイル名"}};
    for (const Case& c : cases) {
        // Every case gets a management object of its own, and only that one is passed to run(), so
        // the documents of earlier cases are not judged again.
        IRoroz* target = managed(kManagementKind, "SURVEY.XML",
                                 "<surveydata><ドキュメント情報>" + files("ドキュメントファイル名", c.documents) +
                                     "</ドキュメント情報></surveydata>");
        std::vector<Reported> expected;
        for (const auto& e : c.expected) expected.push_back({"SURVEY.XML", "ドキュメントファイル名", e.first, survey(e.second)});
        EXPECT_EQ(run({row}, {target}), expected) << c.name;
    }
}

TEST_F(LastExistC, TypeNWantsTheOtherFilesGroupsOneToN) {
    struct Case {
        const char* name;
        std::string blocks;
        bool reported;
    };
    // The group is the character after "OTH_", so OTH_2 and OTH_2B both belong to group 2 and the
    // first case has groups 1 and 2. In "short and outside" only OTH_1 counts; had OTH_5 or the
    // five-byte OTH_3 counted, a gap would have been reported. Ten groups, 1 to 9 and A, are
    // expected to give a finding as well.
    const std::vector<Case> cases = {
        {"1 2 2", block("KITEN", "OTHRS", "", "", files("測量成果ファイル名", {"OTH_1.PDF", "OTH_2.PDF", "OTH_2B.PDF"})),
         false},
        {"1 3", block("KITEN", "OTHRS", "", "", files("測量成果ファイル名", {"OTH_1.PDF", "OTH_3.PDF"})), true},
        // names of five bytes or less and files before the OTHRS entry or outside it are not counted
        {"short and outside",
         block("KITEN", "DATA", "", "", files("測量成果ファイル名", {"OTH_5.PDF"})) +
             block("KITEN", "OTHRS", "", "", files("測量成果ファイル名", {"OTH_1.PDF", "OTH_3"})),
         false},
        {"ten groups",
         block("KITEN", "OTHRS", "", "",
               files("測量成果ファイル名", {"OTH_1.PDF", "OTH_2.PDF", "OTH_3.PDF", "OTH_4.PDF", "OTH_5.PDF", "OTH_6.PDF",
                                            "OTH_7.PDF", "OTH_8.PDF", "OTH_9.PDF", "OTH_A.PDF"})),
         true},
    };
    // This row gives no 項目名, so the item name in the expected finding comes from the checker
    // itself.
    const Row row = {{"チェックタイプ", "N"}, {"チェック対象", "6000"}};
    for (const Case& c : cases) {
        IRoroz* target = managed(kManagementKind, "SURVEY.XML", "<surveydata>" + c.blocks + "</surveydata>");
        // A file gets at most one finding here, and its content is empty because it concerns the
        // set of groups and not a single name.
        const std::vector<Reported> expected =
            c.reported ? std::vector<Reported>{{"SURVEY.XML", "測量成果ファイル名", "", survey("12")}} : std::vector<Reported>{};
        EXPECT_EQ(run({row}, {target}), expected) << c.name;
    }
}

// ---- declared against recorded ------------------------------------------------------------------------

TEST_F(LastExistC, TypeSComparesTheCertificatesOfEverySurveyDataObject) {
    // Declared are KENTEI01 and KENTEI02, recorded below OTHRS are kentei01 and KENTEI03. The
    // first pair matches without regard to case, which leaves KENTEI03 recorded but not declared
    // (7) and KENTEI02 declared but not recorded (8). KENTEI04 is recorded below DATA and gives no
    // finding.
    IRoroz* target = managed(
        kManagementKind, "SURVEY.XML",
        "<surveydata>" +
            block("KITEN", "OTHRS", "", "測量成果検定証明書等",
                  files("測量成果ファイル名", {"KENTEI01.PDF", "KENTEI02.PDF"})) +
            // not below OTHRS, and a file named before the kind: never declared
            block("KITEN", "DATA", "", "測量成果検定証明書等", files("測量成果ファイル名", {"KENTEI09.PDF"})) +
            "</surveydata>");
    // The survey-data objects are not passed to run() as targets. The checker finds them on its
    // own, so they only have to exist before the action starts.
    managed(kSurveyDataKind, "DATA1.XML", "<d><証明書>SURVEY/KITEN/OTHRS/kentei01.pdf</証明書></d>");
    managed(kSurveyDataKind, "DATA2.XML",
            "<d><証明書>SURVEY/KITEN/OTHRS/KENTEI03.PDF</証明書><証明書>SURVEY/KITEN/DATA/KENTEI04.PDF</証明書></d>");
    const Row row = {{"チェックタイプ", "S"}, {"チェック対象", "6000"}, {"比較対象項目名", "証明書"}};
    // A finding on the recorded side goes against the survey-data object and keeps the whole path;
    // one on the declared side goes against the management file and holds the bare file name.
    EXPECT_EQ(run({row}, {target}),
              (std::vector<Reported>{
                  {"DATA2.XML", "測量成果検定証明書等のファイル名", "SURVEY/KITEN/OTHRS/KENTEI03.PDF", survey("7")},
                  {"SURVEY.XML", "測量成果ファイル名", "KENTEI02.PDF", survey("8")}}));
}

TEST_F(LastExistC, TypeGWantsEachRelatedFileAmongTheResultFilesOfItsFolder) {
    // Folder and file names match without regard to case: a.xsd is found as A.XSD, and code.xml as
    // the CODE.XML of the kiten/data/data_1 block. META.XML is no result file anywhere, and the
    // A.XSD wanted by DATA_2 exists only in DATA_1, so these two are reported.
    IRoroz* target = managed(
        kManagementKind, "SURVEY.XML",
        "<surveydata>" +
            block("KITEN", "DATA", "DATA_1", "成果表",
                  files("測量成果ファイル名", {"A.XML", "A.XSD"}) + files("XMLスキーマファイル名", {"a.xsd"}) +
                      files("メタデータファイル名", {"META.XML"})) +
            // declared in another block of the same folder (any letter case)
            block("kiten", "data", "data_1", "", files("測量成果ファイル名", {"CODE.XML"})) +
            block("KITEN", "DATA", "DATA_1", "", files("コードリストファイル名", {"code.xml"})) +
            // another folder does not count
            block("KITEN", "DATA", "DATA_2", "", files("XMLスキーマファイル名", {"A.XSD"})) + "</surveydata>");
    const Row row = {{"チェックタイプ", "G"}, {"チェック対象", "6000"}};
    // The schema finding comes first although its block is the last one, so the findings do not
    // follow the order of the document.
    EXPECT_EQ(run({row}, {target}), (std::vector<Reported>{{"SURVEY.XML", "XMLスキーマファイル名", "A.XSD", survey("9")},
                                                           {"SURVEY.XML", "メタデータファイル名", "META.XML", survey("9")}}));
}

// Names are compared without regard to case, so SPECP001 and specp001.pdf match. The bare "SPECP"
// and the SPECS document are not compared and give nothing. SPECP002 is listed but named by no
// survey data (11), and SPECP009 is named but not listed (10).
TEST_F(LastExistC, TypeDComparesTheSpecpDocumentsWithTheSurveyDatasProductSpecifications) {
    IRoroz* target = managed(kManagementKind, "SURVEY.XML",
                             "<surveydata><ドキュメント情報>" +
                                 files("ドキュメントファイル名", {"SPECP001.PDF", "SPECP002.PDF", "SPECP", "SPECS001.PDF"}) +
                                 "</ドキュメント情報></surveydata>");
    managed(kSurveyDataKind, "DATA1.XML", "<d><製品仕様書><製品仕様書ファイル名>specp001.pdf</製品仕様書ファイル名></製品仕様書></d>");
    managed(kSurveyDataKind, "DATA2.XML", "<d><製品仕様書><製品仕様書ファイル名>SPECP009.PDF</製品仕様書ファイル名></製品仕様書></d>");
    const Row row = {{"チェックタイプ", "D"}, {"チェック対象", "6000"}};
    EXPECT_EQ(run({row}, {target}), (std::vector<Reported>{{"SURVEY.XML", "ドキュメントファイル名", "SPECP002.PDF", survey("11")},
                                                           {"DATA2.XML", "製品仕様書ファイル名", "SPECP009.PDF", survey("10")}}));
}

// ---- SXF drawings -----------------------------------------------------------------------------------

TEST_F(LastExistC, TypeEGivesEachDrawingOneFinding) {
    IRoroz* a = folder("DATA_1");
    IRoroz* b = folder("DATA_2");
    // LATER.SAF belongs to none of the drawings below, so NOSAF.P21 is still expected to lack its
    // attribute file. No raster numbered 04 is made: the drawings that refer to one must fail on
    // the name, before the search for the file.
    file("ABCDE_01.TIF");
    file("ABCDE_02.TIF");
    file("ABCDE_03.TIF");
    file("LATER.SAF");
    std::vector<std::string> ten;
    for (int n = 1; n <= 10; ++n) {
        ten.push_back(formatString("MANYR_%02d.TIF", n));
        file(ten.back());
    }
    struct Case {
        IRoroz* in;
        const char* name;
        std::string text;
        const char* number;  // null: passes
    };
    // The targets share the raster count of their folder, so the order of the cases matters. ABCDE
    // takes 01 and 02; ABCDE2 offers 01 again, fails and uses up no number, so ABCDE3 passes with
    // 03. The next number is then 04, which OTHER and NOSEP both carry: one fails on the foreign
    // stem and the other on the missing "_". In the second folder GONER uses up 01, and MANYR goes
    // on with 02 to 10, nine rasters.
    const std::vector<Case> cases = {
        {a, "OLDVR.P21", p21("2.0", {}), "14"},
        {a, "BROKE.P21", "ISO-10303-21;\r\nHEADER;\r\n", "18"},
        {a, "NOSAF.P21", p21("3.1", {}, true), "20"},
        // sorted before they are counted; the folder's next drawing goes on at 03
        {a, "ABCDE.P21", p21("3.1", {"ABCDE_02.TIF", "ABCDE_01.TIF"}), nullptr},
        {a, "ABCDE2.P21", p21("3.1", {"ABCDE_01.TIF"}), "21"},
        {a, "ABCDE3.P21", p21("3.1", {"ABCDE_03.TIF"}), nullptr},
        {a, "OTHER.P21", p21("3.1", {"ABCDE_04.TIF"}), "21"},
        {a, "NOSEP.P21", p21("3.1", {"NOSEP04.TIF"}), "21"},
        {a, "LETTR.P21", p21("3.1", {"LETTR_0A.TIF"}), "21"},
        // a new folder starts at 01; a missing raster after the numbering
        {b, "GONER.P21", p21("3.1", {"GONER_01.TIF"}), "22"},
        // the missing raster's numbers were counted all the same
        {b, "MANYR.P21", p21("3.1", std::vector<std::string>(ten.begin() + 1, ten.end())), nullptr},
        {b, "manyr.sfc", "", nullptr},  // an extension not configured: not read
        // a configured extension but no SXF drawing: as a drawing that does not open
        {b, "TEXTF.p21", "no drawing", "18"},
        {b, "EMPTY.P21", "", "18"},
        {b, "BYTES.P21", std::string("\x01\xFF\x00\x9A\x5C\x0D\x0A\x82", 8), "18"},
    };
    // The repeated 項目名 lists the accepted versions, so "2.0" is refused. The extension is given as
    // "p21" and still covers the .P21 files, while .sfc is left out.
    const Row row = {{"チェックタイプ", "E"}, {"チェック対象", "6112"}, {"項目名", "3.0"}, {"項目名", "3.1"},
                     {"比較対象項目名", "p21"}};
    std::vector<IRoroz*> targets;
    std::vector<Reported> expected;
    for (const Case& c : cases) {
        targets.push_back(drawing(c.in, c.name, c.text));
        // The finding goes against the drawing itself because this run has no management file
        // among its targets.
        if (c.number != nullptr) expected.push_back({c.name, "測量成果ファイル名", c.name, survey(c.number)});
    }
    EXPECT_EQ(run({row}, targets), expected);
}

TEST_F(LastExistC, TypeECountsTenRastersAndStopsPastNinetyNine) {
    IRoroz* a = folder("DATA_1");
    std::vector<std::string> ten;
    for (int n = 1; n <= 10; ++n) {
        ten.push_back(formatString("MANYR_%02d.TIF", n));
        file(ten.back());
    }
    // Ten rasters are one more than a drawing may have, hence 23, but their numbers are used up
    // and the next drawing has to start at 11.
    std::vector<IRoroz*> targets = {drawing(a, "MANYR.P21", p21("3.1", ten))};
    // nine drawings of nine rasters and one of eight take the numbers up to 99; the next has none left
    int serial = 10;
    for (int d = 1; d <= 11; ++d) {
        const std::string stem = formatString("NIN%02d", d);
        std::vector<std::string> rasters;
        // Counting from 10, nine drawings of nine reach 91 and the tenth with eight reaches 99.
        // The eleventh then asks for 100, which the remainder turns into "00", giving
        // NIN11_00.TIF. That file is created too, so the 24 cannot come from a missing raster.
        for (int n = 1; n <= (d == 10 ? 8 : d == 11 ? 1 : 9); ++n) {
            rasters.push_back(formatString("%s_%02d.TIF", stem.c_str(), ++serial % 100));
            file(rasters.back());
        }
        targets.push_back(drawing(a, stem + ".P21", p21("3.1", rasters)));
    }
    const Row row = {{"チェックタイプ", "E"}, {"チェック対象", "6112"}, {"項目名", "3.1"}, {"比較対象項目名", "P21"}};
    EXPECT_EQ(run({row}, targets), (std::vector<Reported>{{"MANYR.P21", "測量成果ファイル名", "MANYR.P21", survey("23")},
                                                          {"NIN11.P21", "測量成果ファイル名", "NIN11.P21", survey("24")}}));
}

TEST_F(LastExistC, TypeEFindingsGoAgainstTheManagementFileOnceOneWasChecked) {
    IRoroz* target = managed(kManagementKind, "SURVEY.XML", "<surveydata/>");
    IRoroz* drawn = drawing(folder("DATA_1"), "OLDVR.P21", p21("2.0", {}));
    // The row of type N comes first so that the management file is checked before the drawing. Its
    // document has no result files and gives no finding of its own; only the object of the
    // drawing's finding changes, and the content still names OLDVR.P21.
    const std::vector<Row> rows = {{{"チェックタイプ", "N"}, {"チェック対象", "6000"}},
                                   {{"チェックタイプ", "E"}, {"チェック対象", "6112"}, {"項目名", "3.1"}, {"比較対象項目名", "P21"}}};
    EXPECT_EQ(run(rows, {target, drawn}),
              (std::vector<Reported>{{"SURVEY.XML", "測量成果ファイル名", "OLDVR.P21", survey("14")}}));
}

TEST_F(LastExistC, ARasterOutsideTheMediumCountsAsMissing) {
    // The raster really exists, one level above the medium, so a check that simply followed the
    // path would find it.
    rz::test::writeFile(rz::join(rz::parentPath(medium), "OUTSD_01.TIF"), "x");
    const std::vector<Row> rows = {{{"チェックタイプ", "E"}, {"チェック対象", "6112"}, {"項目名", "3.1"}, {"比較対象項目名", "P21"}}};
    // The four backslashes of the literal are two in the drawing, and a string in an ISO 10303-21
    // file writes one backslash as two, so the reference reads ..\OUTSD_01.TIF. Its stem and
    // number are correct, which leaves 22 as the finding.
    IRoroz* drawn = drawing(folder("DATA_1"), "OUTSD.P21", p21("3.1", {"..\\\\OUTSD_01.TIF"}));
    EXPECT_EQ(run(rows, {drawn}), (std::vector<Reported>{{"OUTSD.P21", "測量成果ファイル名", "OUTSD.P21", survey("22")}}));
}

// ---- without Draftlink, without messages, other types ---------------------------------------------------

TEST_F(LastExistC, WithoutDraftlinkOnlyTheDrawingsAreLeftAndItIsLoggedOnce) {
    // Replaces the folder set in SetUp with an empty one, before the checker is built; TearDown
    // restores the original value.
    setenv("ROROZ_APP_DIR", rz::test::makeTempDir("noapp").c_str(), 1);
    IRoroz* target = managed(kManagementKind, "SURVEY.XML",
                             "<surveydata>" + block("KITEN", "OTHRS", "", "", files("測量成果ファイル名", {"OTH_2.PDF"})) +
                                 "</surveydata>");
    IRoroz* a = folder("DATA_1");
    // The rows of type E come first to show that a skipped type does not end the run. If "n" were
    // taken for "N", the management file would get a second finding.
    const std::vector<Row> rows = {
        {{"チェックタイプ", "E"}, {"チェック対象", "6112"}, {"項目名", "3.1"}, {"比較対象項目名", "P21"}},
        {{"チェックタイプ", "N"}, {"チェック対象", "6000"}},
        // other letter cases and unknown types do nothing
        {{"チェックタイプ", "n"}, {"チェック対象", "6000"}},
        {{"チェックタイプ", "Q"}, {"チェック対象", "6000"}}};
    // Both drawings have version 2.0 and would give 14 if they were read. OTH_2 without OTH_1
    // gives the one finding that is left.
    EXPECT_EQ(run(rows, {drawing(a, "OLDVR.P21", p21("2.0", {})), drawing(a, "OLDV2.P21", p21("2.0", {})), target}),
              (std::vector<Reported>{{"SURVEY.XML", "測量成果ファイル名", "", survey("12")}}));
    // Two drawings were skipped, so a single line shows that the message is logged once and not
    // for each drawing.
    EXPECT_EQ(logLinesWith("Draftlink").size(), 1u);
}

TEST_F(LastExistC, AnUnreadableMessageMasterLeavesTheTextsEmpty) {
    // a master that loads but holds no records of its own kind
    const std::string empty = rz::join(rz::test::makeTempDir("errmsg"), "ERRMSG.XML");
    rz::test::writeFile(empty, "<ErrMsgMaster><items>");
    // The master already in use is unloaded first so that the messages come from the file written
    // above.
    ASSERT_TRUE(commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_CHECK_MESSAGE}));
    ASSERT_TRUE(commonMasters->setMasterType(7, empty));
    IRoroz* target = managed(kManagementKind, "SURVEY.XML",
                             "<surveydata><ドキュメント情報>" + files("ドキュメントファイル名", {"SPECP002.PDF", "XXXXX001.PDF"}) +
                                 "</ドキュメント情報></surveydata>");
    const Row row = {{"チェックタイプ", "R"}, {"チェック対象", "6000"}, {"項目名", "ドキュメントファイル名"}};
    // Both findings are still made, with item and content, and only the text is missing. The name
    // of no group comes first although it is listed second, so such names are reported before the
    // groups are judged.
    EXPECT_EQ(run({row}, {target}), (std::vector<Reported>{{"SURVEY.XML", "ドキュメントファイル名", "XXXXX001.PDF", ""},
                                                           {"SURVEY.XML", "ドキュメントファイル名", "SPECP002.PDF", ""}}));
}

}  // namespace
