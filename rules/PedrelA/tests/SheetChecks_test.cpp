// The checks of a data sheet's elements: the comparisons with the soil-test list, the name a finding
// gives its sheet, the codes and XY values of the sheet checkers, and the graph images and sketches
// a grouped-test sheet names, looked up in its test folder.
#include "SoilFixture.h"

#include <pedrela/TSFileChecker.h>
#include <pedrela/TSGRPChecker.h>
#include <pedrela/TSINDChecker.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckMessage.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/Xcs270XmlDocument.h>
#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <testkit/testkit.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <filesystem>
#include <string>
#include <system_error>
#include <vector>

namespace {

namespace pa = mlit_doboku_kouji_BORING_TEST_H15_07;
using rulepack_test::messageOf;

// Message numbers count only within a category: number 7 here is about a sheet's code, while
// number 7 of the naming category is about a folder name. Lookups go by this exact text.
const char* const kCategory = "データシート交換用データファイルチェック";

// The using-declarations only open the members to the tests; the code that runs is the checker's
// own.
class IndProbe : public pa::TSINDChecker {
public:
    using pa::TSINDChecker::checkCompareNumber;
    using pa::TSINDChecker::checkCompareNumberMinus;
    using pa::TSINDChecker::checkCompareString;
    using pa::TSINDChecker::createErrProperties;
};

class GrpProbe : public pa::TSGRPChecker {
public:
    using pa::TSGRPChecker::checkDataRange;
};

class SheetChecks : public soil_test::SoilFixture {
protected:
    // The first element of the name in the document of the last record made.
    Xcs270XmlNode element(const std::string& name, int index = 0) {
        // The search covers the elements below the document element, not that element itself, so
        // the records in these tests wrap the element under test in a parent. Call it after
        // makeRecord, and again after each further record.
        return builder->document()->getDocument().getDocumentElement().getElementsByTagName(name).item(index);
    }
    // The messages of the sheet findings logged so far, then forgotten.
    std::vector<std::string> messages() {
        // takeEvents also empties the log, so each call sees only what was logged since the last
        // one. Events without a record are skipped: an empty result means no findings, not an
        // empty log.
        std::vector<std::string> texts;
        for (const auto& event : takeEvents()) {
            if (event.hadRecord) texts.push_back(event.record.at("メッセージ"));
        }
        return texts;
    }
    // Builds the expected text from the message master itself, with up to two values filled in, so
    // a change of wording there does not break the tests. The price is that a failed lookup could
    // go unnoticed, which the codes test guards against.
    std::string message(const std::string& number, const std::string& first, const std::string& second = "") {
        return CheckMessage::format(CheckMessage::find(kCategory, number).text, {first, second});
    }
};

}  // namespace

TEST_F(SheetChecks, ComparisonsWithTheListAreExact) {
    builder->makeRecord(5019, "<試験><A>12.5</A><B>12,5</B><C>012.5</C><D>-3.0</D><E>abc</E><F/></試験>");
    IndProbe checker;
    std::string text;
    Xcs270XmlNode a = element("A"), b = element("B"), c = element("C"), d = element("D"), e = element("E"), f = element("F");
    // The first argument stands for the list's value and the node for the sheet's. On failure the
    // message is left in text, which is read right after the call that set it.
    EXPECT_TRUE(checker.checkCompareNumber("12.5", a, text));
    // Equal texts are not enough: "12,5" matches on both sides but is no number, so the comparison
    // fails with the same message 3 as a difference would.
    EXPECT_FALSE(checker.checkCompareNumber("12,5", b, text));
    EXPECT_EQ(text, messageOf(kCategory, "3", "B"));
    // 012.5 and 12.5 are the same quantity, yet the sheet's leading zero makes the comparison
    // fail.
    EXPECT_FALSE(checker.checkCompareNumber("12.5", c, text));
    EXPECT_TRUE(checker.checkCompareNumberMinus("-3.0", d, text));
    // Only the Minus variant takes a sign; the plain one refuses "-3.0" even against an identical
    // value.
    EXPECT_FALSE(checker.checkCompareNumber("-3.0", d, text));
    EXPECT_FALSE(checker.checkCompareString("ABC", e, text));
    EXPECT_EQ(text, messageOf(kCategory, "3", "E"));
    // Empty on both sides counts as agreement in all three comparisons, though an empty text is no
    // number.
    EXPECT_TRUE(checker.checkCompareString("", f, text) && checker.checkCompareNumber("", f, text) &&
                checker.checkCompareNumberMinus("", f, text));
    // a failed comparison reports nothing by itself
    EXPECT_TRUE(messages().empty());
}

TEST_F(SheetChecks, AFindingNamesTheSheetByItsFolderAndName) {
    IRoroz* filed = object(5032, ROLE_REALFILE, "S1.XML", nullptr);
    // The path supplies the folder part of the name in the finding. T.01 is chosen because code
    // that treats the dot as the start of an extension would cut it to T.
    getRole<RorozRealFile>(filed, ROLE_REALFILE)->setOnlyPath(rz::join(workDisk(), "BORING/TEST/T.01/S1.XML"));
    // Role 0 leaves this sheet without a real-file role, so there is no path to take a folder from
    // and the finding falls back to the bare name.
    IRoroz* unfiled = object(5032, 0, "S1.XML", nullptr);
    for (IRoroz* sheet : {filed, unfiled}) {
        IndProbe checker;
        // setInit has to come first: it hands the checker the sheet whose name createErrProperties
        // puts in the finding.
        checker.setInit(sheet, nullptr);
        checker.createErrProperties("m");
    }
    const auto events = takeEvents();
    // Ends the test before events[0] and events[1] are read from a shorter list. Their order is
    // that of the loop, filed before unfiled.
    ASSERT_EQ(events.size(), 2u);
    // the folder keeps its dot
    EXPECT_EQ(events[0].record.at("ファイル名"), "T.01/S1.XML");
    EXPECT_EQ(events[1].record.at("ファイル名"), "S1.XML");
    for (const auto& event : events) {
        // The key must be absent altogether, not present with an empty value.
        EXPECT_EQ(event.record.count("メディア番号"), 0u);
        EXPECT_EQ(event.record.at("評価"), Evaluation::Error);
        EXPECT_EQ(event.record.at("CheckType"), "3");
    }
}

TEST_F(SheetChecks, CodesAnglesAndXYValues) {
    // A XY value needs exactly two parts: "1.5" has one and "1,2,3" has three, so both give
    // message 15, while "1," passes with its second part empty. The angle includes 360 but not
    // 360.5, and a leading zero fails in either kind of value. Line types are two-digit codes, so
    // "04" passes and "4" does not; "00" is refused for the axis position and the graph direction.
    const struct {
        const char* name;
        const char* value;
        const char* number;  // "" passes
    } cases[] = {
        {"線_XY", "1.5,-2", ""}, {"線_XY", "1.5", "15"}, {"線_XY", "1,2,3", "15"}, {"線_XY", "01,2", "15"},
        {"線_XY", "1,", ""}, {"線_XY", "1e999,1", "15"}, {"文字_回転角", "360", ""}, {"文字_回転角", "0360", "14"},
        {"文字_回転角", "360.5", "14"}, {"軸_線種", "04", ""}, {"軸_線種", "4", "11"}, {"軸の位置", "00", "13"},
        {"グラフの向き", "00", "7"}, {"使用する目盛", "0A", ""},
    };
    // If the lookup gave an empty text, expected and actual messages could agree without saying
    // anything. This makes sure the message really carries the value.
    ASSERT_NE(message("15", "線_XY", "1.5").find("1.5"), std::string::npos);
    for (const auto& c : cases) {
        builder->makeRecord(5019, std::string("<グラフ><") + c.name + ">" + c.value + "</" + c.name + "></グラフ>");
        // No setInit here: the range check gets along with the node alone, and the element's name
        // decides which rule applies to its value.
        GrpProbe checker;
        std::string text;
        Xcs270XmlNode node = element(c.name);
        EXPECT_EQ(checker.checkDataRange(node, text), std::string(c.number).empty()) << c.name << " " << c.value;
        // The text is compared for refused values only; what it holds after a pass is left open.
        if (*c.number != '\0') {
            EXPECT_EQ(text, message(c.number, c.name, c.value)) << c.value;
        }
    }
}

TEST_F(SheetChecks, TheIndividualSheetsCodesAndAgreement) {
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    // The sheet hangs below the data folder in the tree. The folder's record holds the list's
    // values, against which the 測地系 case is compared.
    IRoroz* sheet = object(5032, ROLE_REALFILE, "T01.XML", folder->getTreeMainRef());
    // The two codes differ in width: the acquisition method wants "01" and refuses "1", the
    // reading precision takes "4" and refuses "04". An empty 試験者 gives message 4, which asks for a
    // required item.
    const struct {
        const char* name;
        const char* value;
        std::vector<std::string> findings;
    } cases[] = {
        {"経緯度取得方法", "1", {message("5", "経緯度取得方法", "1")}},
        {"経緯度取得方法", "01", {}},
        {"経緯度読取精度", "4", {}},
        {"経緯度読取精度", "04", {message("6", "経緯度読取精度", "04")}},
        {"経緯度読取精度", "a", {}},
        // the code, then the list's value (1)
        {"測地系", "2", {message("7", "測地系", "2"), messageOf(kCategory, "3", "測地系")}},
        {"試験者", "", {messageOf(kCategory, "4", "試験者")}},
    };
    for (const auto& c : cases) {
        builder->makeRecord(5019, std::string("<基礎情報><") + c.name + ">" + c.value + "</" + c.name + "></基礎情報>");
        pa::TSINDChecker checker;
        checker.setInit(sheet, nullptr);
        std::string text;
        Xcs270XmlNode node = element(c.name);
        // Unlike the checkCompare functions, checkTextNode logs its findings itself, so the result
        // is read from the log. One element can give several findings, and their order is part of
        // the expectation.
        checker.checkTextNode(node, text);
        EXPECT_EQ(messages(), c.findings) << c.name << " " << c.value;
    }
}

TEST_F(SheetChecks, GraphImagesAndSketchesAreLookedUpInTheSheetsTestFolder) {
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    TreeNode* node = folder->getTreeMainRef();
    IRoroz* sheet = object(5032, ROLE_REALFILE, "T0001.XML", node);
    // The folder T0001 and the sheet T0001.XML are siblings below the data folder; the shared base
    // name is what ties them together.
    IRoroz* tests = object(5033, ROLE_FOLDER, "T0001", node);
    // GRAPH1.JPG is registered under a name that breaks the pattern, so that lookup and naming can
    // be seen to fail separately.
    for (const char* graph : {"GR0101.JPG", "GRAPH1.JPG"}) object(5035, ROLE_REALFILE, graph, tests->getTreeMainRef());
    for (const char* sketch : {"SS01.BMP", "SK01.BMP"}) object(5037, ROLE_REALFILE, sketch, tests->getTreeMainRef());
    IRoroz* other = object(5033, ROLE_FOLDER, "T0002", node);
    object(5035, ROLE_REALFILE, "GR0102.JPG", other->getTreeMainRef());
    // Message 17 says the file is not in the test folder, message 18 that its name is wrong, and
    // neither holds back the other. GR0102.JPG is well named but lies in T0002, so only 17
    // appears; GRAPH1.JPG is there but misnamed, so only 18; GR1.JPG gives both, 17 first. The
    // sketch elements differ in the names they take: SK01.BMP passes as an image of the sketch
    // information but not as a 試験装置スケッチ, where SS01.BMP does.
    const struct {
        const char* parent;
        const char* name;
        const char* value;
        std::vector<std::string> findings;
    } cases[] = {
        {"グラフ", "グラフイメージファイル名", "GR0101.JPG", {}},
        {"グラフ", "イメージファイル名", "GR0101.JPG", {}},
        // an image of the sketch information is a sketch
        {"スケッチ情報", "イメージファイル名", "SK01.BMP", {}},
        {"スケッチ情報", "イメージファイル名", "GR0101.JPG",
         {message("17", "スケッチ", "GR0101.JPG"), message("18", "スケッチファイル", "GR0101.JPG")}},
        // registered in another test folder only
        {"グラフ", "グラフイメージファイル名", "GR0102.JPG", {message("17", "グラフ", "GR0102.JPG")}},
        {"グラフ", "グラフイメージファイル名", "GRAPH1.JPG", {message("18", "グラフイメージファイル", "GRAPH1.JPG")}},
        {"グラフ", "グラフイメージファイル名", "GR1.JPG",
         {message("17", "グラフ", "GR1.JPG"), message("18", "グラフイメージファイル", "GR1.JPG")}},
        {"グラフ", "試験装置スケッチ", "SS01.BMP", {}},
        {"グラフ", "試験装置スケッチ", "SK01.BMP", {message("18", "スケッチファイル", "SK01.BMP")}},
        {"グラフ", "供試体スケッチ", "", {}},
    };
    for (const auto& c : cases) {
        const std::string parent = c.parent;
        builder->makeRecord(5019, "<" + parent + "><" + c.name + ">" + c.value + "</" + c.name + "></" + parent + ">");
        pa::TSGRPChecker checker;
        checker.setInit(sheet, nullptr);
        std::string text;
        // The qualified name is needed: the variable element is already in scope in its own
        // initialiser and hides the member function.
        Xcs270XmlNode element = SheetChecks::element(c.name);
        checker.checkTextNode(element, text);
        EXPECT_EQ(messages(), c.findings) << c.name << " " << c.value;
    }
    // a sheet without a test folder of its name: nothing examined
    IRoroz* lone = object(5032, ROLE_REALFILE, "T0009.XML", node);
    // BAD.JPEG is neither registered nor well named, so silence shows that both checks were
    // skipped, not that they passed.
    builder->makeRecord(5019, "<グラフ><グラフイメージファイル名>BAD.JPEG</グラフイメージファイル名></グラフ>");
    pa::TSGRPChecker checker;
    checker.setInit(lone, nullptr);
    std::string text;
    Xcs270XmlNode bad = element("グラフイメージファイル名");
    checker.checkTextNode(bad, text);
    EXPECT_TRUE(messages().empty());
}

namespace {

class FileProbe : public pa::TSFileChecker {
public:
    // Each probe gets a new reporter, which the checker then owns; do not share one between
    // probes.
    explicit FileProbe(IRule* rule) : pa::TSFileChecker(rule, new CheckErrReporterImpl()) {}
};

// The entries of the private temporary folder that a sheet check made.
std::vector<std::string> sheetCopies() {
    std::vector<std::string> left;
    std::error_code error;
    // With the error_code overload a folder that cannot be opened gives an empty range instead of
    // an exception, and so an empty list.
    for (const auto& entry : std::filesystem::directory_iterator(rz::tempFolder(), error)) {
        const std::string name = entry.path().filename().string();
        // rfind with position 0 can match only at the start, which makes this a prefix test.
        if (name.rfind("sheetcheck-", 0) == 0) left.push_back(name);
    }
    return left;
}

}  // namespace

TEST_F(SheetChecks, OnlyASheetNamingAnEditionDtdByItsBaseNameIsExamined) {
    IRoroz* folder = dataFolder(soil_test::folderRecord("BRG0001"), "BRG0001");
    const std::string dir = rz::test::makeTempDir("sheets");
    const std::string head = "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n";
    // The test code and test name are filled in and the other six items left empty, which is where
    // the six findings of GOOD.XML come from.
    const std::string grouped = "<グループ試験データシート><基礎情報><試験コード>0521</試験コード><試験名称>x</試験名称><調査件名/>"
                                "<試験開始年月日/><試験終了年月日/><試験者/><地点名/><フォルダ名/></基礎情報></グループ試験データシート>";
    const std::string unknown = messageOf(kCategory, "1");
    // value is what getReturnValue gives afterwards. It is 10 when the DTD is not accepted: the
    // first three name T_GRP_01.DTD, but behind a relative path, an absolute path or a web
    // address. It is 12 when the DTD is accepted but the sheet does not hold up: BAD.XML names the
    // DTD of the other sheet type, and BROKEN.XML never closes its root. In both groups the one
    // message stands alone, as the items are not examined.
    const struct {
        const char* name;
        std::string text;
        unsigned int value;
        std::vector<std::string> findings;
    } cases[] = {
        {"UP.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"..\\..\\T_GRP_01.DTD\">" + grouped, 10, {unknown}},
        {"ROOT.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"/etc/T_GRP_01.DTD\">" + grouped, 10, {unknown}},
        {"WEB.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"http://example.invalid/T_GRP_01.DTD\">" + grouped, 10,
         {unknown}},
        {"OTHER.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"A1234567.DTD\">" + grouped, 10, {unknown}},
        {"NONE.XML", head + grouped, 10, {unknown}},
        {"BAD.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"T_IND_01.DTD\">" + grouped, 12,
         {messageOf(kCategory, "2")}},
        {"BROKEN.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"T_GRP_01.DTD\"><グループ試験データシート>", 12,
         {messageOf(kCategory, "2")}},
        // examined: the individual checker asks for the empty items it requires
        {"GOOD.XML", head + "<!DOCTYPE グループ試験データシート SYSTEM \"T_GRP_01.DTD\">" + grouped, 1,
         {messageOf(kCategory, "4", "調査件名"), messageOf(kCategory, "4", "試験開始年月日"),
          messageOf(kCategory, "4", "試験終了年月日"), messageOf(kCategory, "4", "試験者"), messageOf(kCategory, "4", "地点名"),
          messageOf(kCategory, "4", "フォルダ名")}},
    };
    for (const auto& c : cases) {
        const std::string path = rz::join(dir, c.name);
        rz::test::writeFile(path, c.text);
        IRoroz* sheet = object(5032, ROLE_REALFILE, c.name, folder->getTreeMainRef());
        getRole<RorozRealFile>(sheet, ROLE_REALFILE)->setOnlyPath(path);
        FileProbe checker(soil);
        // check answers true for refused sheets too; the outcome has to be read from
        // getReturnValue and the log.
        EXPECT_TRUE(checker.check(sheet)) << c.name;
        EXPECT_EQ(checker.getReturnValue(), c.value) << c.name;
        EXPECT_EQ(messages(), c.findings) << c.name;
        // Asked after each case, so a copy left behind is reported with the sheet that caused it,
        // on the early exits as well.
        EXPECT_TRUE(sheetCopies().empty()) << c.name;
    }
    // a sheet missing on the medium: nothing reported
    IRoroz* missing = object(5032, ROLE_REALFILE, "GONE.XML", folder->getTreeMainRef());
    // The object exists in the tree, but no file was written at its path. That gives 11, apart
    // from the 10 and 12 of sheets that could be read.
    getRole<RorozRealFile>(missing, ROLE_REALFILE)->setOnlyPath(rz::join(dir, "GONE.XML"));
    FileProbe checker(soil);
    checker.check(missing);
    EXPECT_EQ(checker.getReturnValue(), 11u);
    EXPECT_TRUE(messages().empty());
}
