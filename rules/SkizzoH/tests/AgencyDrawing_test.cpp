// The pack of the agency's own drawing guideline under the client class: its role table, the file
// comparison (129) on a delivery tree of management records, drawing records and image files, the
// WBS codes of the format check (4) against the shipped code lists, the name rule of one drawing,
// the drawing-number characters, and where its inspection view places a node.
#include "DataChecker.h"
#include "FileCompareChecker.h"
#include "FormatChecker_Vesk.h"

#include "RulePackFixture.h"

#include <skizzoh/InspectViewCreater.h>
#include <skizzoh/Rule.h>

#include <veskmoldo/VeskCheckMessage.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckMessage.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/InspectListCreaterImpl.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleImpl.h>

#include <brume/StringUtil.h>
#include <garnox/CheckerParam.h>
#include <garnox/HierarchyManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <brume/MasterData.h>
#include <brume/MasterItem.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>

#include <win32/path.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using moldo_test::makeParam;
using rulepack_test::Finding;

namespace H = mlit_doboku_sekkei_drawing_vesk_H19_04;

namespace {

const char kClientClass[] = "発注者/土木/設計";
const char kCategory[] = "ファイル比較チェック";

class AgencyDrawing : public rulepack_test::RulePackFixture {
protected:
    void SetUp() override {
        RulePackFixture::SetUp();
        rule = loadRule("VESK_H19_04", "ZUMEN.XML", "3", kClientClass);
        ASSERT_NE(rule, nullptr);
        top = builder->makeRecord(3000, "<図面/>", ROLE_XMLDATA | ROLE_FOLDER, 0, "");
        hierarchy->appendChild(top, nullptr);
    }
    // The management record with its lists of file names, titles and codes.
    IRoroz* management(const std::vector<std::string>& files, const std::vector<std::string>& titles,
                       const std::vector<std::string>& codes) {
        std::string xml = "<図面管理>";
        for (const std::string& f : files) xml += "<図面ファイル名>" + f + "</図面ファイル名>";
        for (const std::string& t : titles) xml += "<図面名>" + t + "</図面名>";
        for (const std::string& c : codes) xml += "<WBSコード>" + c + "</WBSコード>";
        return builder->makeRecord(3001, xml + "</図面管理>", ROLE_XMLDATA, 3001, "ZUMEN.XML");
    }
    // A drawing record (3003) of the file, at `path` on the medium.
    IRoroz* drawing(const std::string& file, const std::string& title, const std::string& path = std::string()) {
        IRoroz* made = builder->makeRecord(3003, "<図面><ファイル名>" + file + "</ファイル名><図面名>" + title + "</図面名></図面>",
                                           ROLE_XMLDATA | ROLE_REALFILE, 3003, file);
        getRole<RorozRealFile>(made, ROLE_REALFILE)->setPath(path);
        return made;
    }
    IRoroz* image(const std::string& path) {
        IRoroz* made = builder->makeRecord(3008, "<画像/>", ROLE_XMLDATA | ROLE_REALFILE, 3008, rz::fileName(path));
        getRole<RorozRealFile>(made, ROLE_REALFILE)->setPath(path);
        return made;
    }
    CheckerParam* compareRow(unsigned int rows = 1, const std::string& start = "4") {
        const moldo_test::Row row = {{"チェック対象", "3001"}, {"対象ファイル名", "図面ファイル名"}, {"対象名称", "図面名"},
                                     {"対象コード", "WBSコード"}, {"比較ファイル名", "ファイル名"}, {"比較名称", "図面名"},
                                     {"開始図面番号", start}, {"比較方法", "3003"}};
        return makeParam(std::vector<moldo_test::Row>(rows, row));
    }
    // (message number, element, value) of each report of the category, in order.
    std::vector<std::vector<std::string>> reports() {
        std::vector<std::vector<std::string>> found;
        for (moldo_test::CapturedEvent& event : takeEvents()) {
            if (!event.hadRecord) continue;
            found.push_back({event.record["メッセージ"], event.record["項目名"], event.record["要素内容"]});
        }
        return found;
    }
    std::string message(const char* category, const char* number, std::initializer_list<CheckMessage::Value> values) {
        return CheckMessage::format(VeskCheckMessage::find(category, number).text, values);
    }

    RuleImpl* rule = nullptr;
    IRoroz* top = nullptr;
};

}  // namespace

TEST_F(AgencyDrawing, TheRoleTableIsThePacksForItsFourRolesAndTheEnginesForTheRest) {
    const auto role = [&](unsigned int kind) { return std::unique_ptr<IRuleOperator>(rule->getOperator(kind)); };
    std::unique_ptr<IRuleOperator> reader = role(1);
    ASSERT_NE(dynamic_cast<ImageReaderImpl*>(reader.get()), nullptr);
    EXPECT_NE(typeid(*reader), typeid(ImageReaderImpl));
    EXPECT_EQ(typeid(*role(3)), typeid(H::InspectViewCreater));
    std::unique_ptr<IRuleOperator> list = role(7);
    ASSERT_NE(dynamic_cast<InspectListCreaterImpl*>(list.get()), nullptr);
    EXPECT_NE(typeid(*list), typeid(InspectListCreaterImpl));
    for (unsigned int kind : {4u, 5u, 6u, 8u, 9u, 10u, 19u}) {
        SCOPED_TRACE(kind);
        std::unique_ptr<IRuleOperator> made = role(kind);
        std::unique_ptr<IRuleOperator> engine(rule->RuleImpl::getOperator(kind));
        ASSERT_EQ(made == nullptr, engine == nullptr);
        if (made) {
            EXPECT_EQ(typeid(*made), typeid(*engine));
        }
    }
}

namespace {
struct FactoryProbe : H::DataChecker {
    using H::DataChecker::DataChecker;
    using H::DataChecker::createCommonDataChecker;
    using H::DataChecker::createLastChecker;
    IDataLastChecker* engineLast(uint32_t id) { return RuleCheckerImpl::createLastChecker(id); }
};
}  // namespace

// 4 is the pack's format check, 8 none, 129 its file comparison, 106 the engine's comparison.
TEST_F(AgencyDrawing, TheFactoryTakesFourEightAndOneTwentyNine) {
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
    ASSERT_NE(dynamic_cast<H::DataChecker*>(role.get()), nullptr);
    FactoryProbe factory(rule);
    std::unique_ptr<IDataChecker> format(factory.createCommonDataChecker(4));
    EXPECT_EQ(typeid(*format), typeid(H::FormatChecker_Vesk));
    EXPECT_EQ(std::unique_ptr<IDataChecker>(factory.createCommonDataChecker(8)), nullptr);
    std::unique_ptr<IDataChecker> compare(factory.createLastChecker(129));
    EXPECT_EQ(typeid(*compare), typeid(H::FileCompareChecker));
    std::unique_ptr<IDataChecker> ours(factory.createLastChecker(106));
    std::unique_ptr<IDataChecker> engine(factory.engineLast(106));
    ASSERT_EQ(ours == nullptr, engine == nullptr);
    if (ours) {
        EXPECT_EQ(typeid(*ours), typeid(*engine));
    }
}

// Titles fewer than the drawing records: message 1 names the title item with their number, and no
// file is compared.
TEST_F(AgencyDrawing, CountsApartEndTheComparison) {
    IRoroz* file = management({"A.P21", "B.P21"}, {"平面図"}, {"", ""});
    drawing("A.P21", "平面図");
    drawing("X.P21", "x");
    H::FileCompareChecker checker(rule, new CheckErrReporterImpl());
    checker.setParam(compareRow());
    EXPECT_FALSE(checker.check(file));
    EXPECT_EQ(reports(), (std::vector<std::vector<std::string>>{
                             {message(kCategory, "1", {"図面名", "ファイル名"}), "図面名", "1"}}));
}

// One file agrees; one has another title and a drawing number (0, 1, B: 21) apart from its serial
// 00099; one has another extension and no drawing of its name; 01A is 20 and agrees with 00020.
TEST_F(AgencyDrawing, EachFileAgainstTheDrawingOfItsName) {
    IRoroz* file = management({"DWG-01A-PLAN.P21", "DWG-01B-PLAN.P21", "NOMATCH.DXF"}, {"平面図", "側面図", "詳細図"},
                              {"Y-ABC-DEF012-00020", "Y-ABC-DEF012-00099", "Y-ABC-DEF012-00003"});
    drawing("DWG-01A-PLAN.SFC", "平面図");
    drawing("DWG-01B-PLAN.P21", "正面図");
    drawing("OTHER.P21", "詳細図");
    H::FileCompareChecker checker(rule, new CheckErrReporterImpl());
    checker.setParam(compareRow());
    EXPECT_FALSE(checker.check(file));
    EXPECT_EQ(reports(), (std::vector<std::vector<std::string>>{
                             {message(kCategory, "3", {"図面名"}), "図面名", "側面図"},
                             {message(kCategory, "4", {"WBSコード", "図面ファイル名"}), "WBSコード", "Y-ABC-DEF012-00099"},
                             {message(kCategory, "8", {"P21"}), "図面ファイル名", "NOMATCH.DXF"},
                             {message(kCategory, "2", {"ファイル名"}), "図面ファイル名", "NOMATCH.DXF"},
                         }));
}

// A start that is negative or leaves fewer than two characters compares no drawing number.
TEST_F(AgencyDrawing, AStartOutsideTheNameComparesNoNumber) {
    IRoroz* file = management({"DWG-01B-PLAN.P21"}, {"平面図"}, {"Y-ABC-DEF012-00099"});
    drawing("DWG-01B-PLAN.P21", "平面図");
    for (const char* start : {"-3", "99"}) {
        SCOPED_TRACE(start);
        H::FileCompareChecker checker(rule, new CheckErrReporterImpl());
        checker.setParam(compareRow(1, start));
        EXPECT_TRUE(checker.check(file));
        EXPECT_TRUE(reports().empty());
    }
}

// With the image folder: it is on no medium (5), a drawing file has no image of its name (6), the
// counts differ (7), once per row; the image files' extension is expected then.
TEST_F(AgencyDrawing, TheImageFolderAndItsFilesOncePerRow) {
    IRoroz* file = management({"A.TIF", "B.TIF"}, {"平面図", "x"}, {"", ""});
    builder->makeRecord(3007, "<IMAGE/>", ROLE_XMLDATA | ROLE_FOLDER, 3007, "IMAGE");
    drawing("A.P21", "平面図", "/m/ZUMEN/A.P21");
    drawing("B.P21", "x", "/m/ZUMEN/B.P21");
    image("/m/ZUMEN/IMAGE/A.TIF");
    H::FileCompareChecker checker(rule, new CheckErrReporterImpl());
    checker.setParam(compareRow(2));
    // the files agree with their drawings, and with the image files' extension
    EXPECT_TRUE(checker.check(file));
    const std::vector<std::vector<std::string>> once = {
        {message(kCategory, "5", {"IMAGE"}), "", ""},
        {message(kCategory, "6", {"B.P21"}), "", ""},
        {message(kCategory, "7", {}), "", ""},
    };
    std::vector<std::vector<std::string>> twice = once;
    twice.insert(twice.end(), once.begin(), once.end());
    EXPECT_EQ(reports(), twice);
}

// Only files with a folder part are compared. A name alone whose double-byte character ends in the
// byte of a backslash (表) is a name: the drawing is not compared and the image is no candidate.
TEST_F(AgencyDrawing, ANameWhoseCharacterEndsInABackslashByteIsNoPath) {
    IRoroz* file = management({"A.TIF", "図面表.TIF"}, {"平面図", "x"}, {"", ""});
    builder->makeRecord(3007, "<IMAGE/>", ROLE_XMLDATA | ROLE_FOLDER, 3007, "IMAGE");
    drawing("A.P21", "平面図", "/m/ZUMEN/A.P21");
    drawing("図面表.P21", "x", "図面表.P21");
    image("/m/ZUMEN/IMAGE/A.TIF");
    image("表.TIF");
    H::FileCompareChecker checker(rule, new CheckErrReporterImpl());
    checker.setParam(compareRow());
    checker.check(file);
    EXPECT_EQ(reports(), (std::vector<std::vector<std::string>>{{message(kCategory, "5", {"IMAGE"}), "", ""}}));
}

TEST_F(AgencyDrawing, NamesOfOneDrawingAndDrawingNumberCharacters) {
    const struct {
        const char* a;
        const char* b;
        bool same;
    } names[] = {{"ABC.P21", "ABC.SFC", true}, {"ABC.X.P21", "ABC.P21", false}, {"NOPOINT", "ABC.P21", true},
                 {"ABC.P21", "NOPOINT", true}, {"abc.P21", "ABC.P21", false}};
    for (const auto& n : names) {
        EXPECT_EQ(H::FileCompareChecker::isSameDrawingFile(n.a, n.b), n.same) << n.a << " " << n.b;
    }
    const std::vector<std::string> listed = {"X.SFC", "NOPOINT", "ABC.SFC"};
    const H::FileCompareChecker::DrawingNameIndex index(listed);
    for (const char* name : {"ABC.P21", "ABC.X.P21", "ZZZ.P21", "NAME"}) {
        long first = -1;
        for (size_t i = 0; i < listed.size() && first < 0; ++i) {
            if (H::FileCompareChecker::isSameDrawingFile(name, listed[i])) first = static_cast<long>(i);
        }
        EXPECT_EQ(index.find(name), first) << name;
    }
    EXPECT_EQ(H::FileCompareChecker::drawingDigitValue("0"), 0u);
    EXPECT_EQ(H::FileCompareChecker::drawingDigitValue("A"), 10u);
    EXPECT_EQ(H::FileCompareChecker::drawingDigitValue("Z"), 35u);
    EXPECT_EQ(H::FileCompareChecker::drawingDigitValue("a"), 9999u);
    EXPECT_EQ(H::FileCompareChecker::drawingDigitValue(""), 9999u);
    EXPECT_TRUE(H::FileCompareChecker::isHalfNumber("00020"));
    EXPECT_TRUE(H::FileCompareChecker::isHalfNumber("1.5"));
    EXPECT_FALSE(H::FileCompareChecker::isHalfNumber("0A020"));
    EXPECT_FALSE(H::FileCompareChecker::isHalfNumber(""));
    EXPECT_FALSE(H::FileCompareChecker::isHalfNumber("１"));
}

// The shipped lists: ABC is a facility, DEF012 a work; the serials 00007 three times.
TEST_F(AgencyDrawing, WbsCodesAgainstTheirFormAndLists) {
    IRoroz* file = management({}, {}, {"Y-ABC-DEF012-00001", "Y-abc-DEF012-00002", "X-ABC-DEF012-00003", "Y-ABC-DEF012-0001",
                                       "Y-ZZZ-DEF012-00004", "Y-ABC-ZZZ999-00005", "Y-ABC-DEF012-00007",
                                       "Y-ABC-DEF012-00007", "Y-ABC-DEF012-00007", ""});
    H::FormatChecker_Vesk checker(rule, new CheckErrReporterImpl());
    checker.setParam(makeParam({{{"項目名", "WBSコード"}, {"チェックタイプ", "FKW"}, {"施設ファイル", "CODE\\SISETSU.CSV"},
                                 {"作業ファイル", "CODE/SAGYO.CSV"}, {"チェック対象", "3001"}}}));
    EXPECT_FALSE(checker.check(file));
    const char* format = "書式チェック";
    const std::string item = "WBSコード";
    EXPECT_EQ(reports(), (std::vector<std::vector<std::string>>{
                             {message(format, "25", {item}), item, "Y-abc-DEF012-00002"},
                             {message(format, "24", {item}), item, "X-ABC-DEF012-00003"},
                             {message(format, "24", {item}), item, "Y-ABC-DEF012-0001"},
                             {message(format, "26", {item, "施設WBS"}), item, "Y-ZZZ-DEF012-00004"},
                             {message(format, "26", {item, "作業WBS"}), item, "Y-ABC-ZZZ999-00005"},
                             {message(format, "27", {item, "連番"}), item, "Y-ABC-DEF012-00007"},
                             {message(format, "27", {item, "連番"}), item, "Y-ABC-DEF012-00007"},
                         }));
}

// A missing list lists nothing; a list of its header only, or without a line end, is searched
// after its header.
TEST_F(AgencyDrawing, ListFilesMissingHeaderOnlyOrWithoutLineEnd) {
    rz::test::writeFile(rz::join(masterFolder, "CODE/HEAD.CSV"), "ABC,header\r\n");
    rz::test::writeFile(rz::join(masterFolder, "CODE/NOEND.CSV"), "code,name\r\nXABC1,last");
    const struct {
        const char* list;
        bool listed;
    } cases[] = {{"CODE/MISSING.CSV", false}, {"CODE/HEAD.CSV", false}, {"CODE/NOEND.CSV", true}};
    for (const auto& c : cases) {
        SCOPED_TRACE(c.list);
        IRoroz* file = management({}, {}, {"Y-ABC-DEF012-00001"});
        H::FormatChecker_Vesk checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({{{"項目名", "WBSコード"}, {"チェックタイプ", "FKW"}, {"施設ファイル", c.list},
                                     {"作業ファイル", "CODE/SAGYO.CSV"}, {"チェック対象", "3001"}}}));
        EXPECT_EQ(checker.check(file), c.listed);
        EXPECT_EQ(reports().size(), c.listed ? 0u : 1u);
    }
}

namespace {

// The reader's protected steps called through the engine's class (named through a derived class,
// the member pointers dispatch on the reader's own class).
struct ReaderSteps : ImageReaderImpl {
    static bool keepNode(ImageReaderImpl& reader, MasterData record, TreeNode* node) {
        bool (ImageReaderImpl::*step)(MasterData, TreeNode*) = &ReaderSteps::setSpecNode;
        return (reader.*step)(std::move(record), node);
    }
    static int readItems(ImageReaderImpl& reader, std::list<IImageReadItem*>& items) {
        int (ImageReaderImpl::*step)(IImageReadItem*, std::list<IImageReadItem*>&) = &ReaderSteps::createChildren;
        return (reader.*step)(nullptr, items);
    }
};

struct PlacingProbe : H::InspectViewCreater {
    using H::InspectViewCreater::InspectViewCreater;
    using H::InspectViewCreater::setSelf_ViewHierarchy;
    void on(ViewHierarchy* view) { m_pViewHierarchy = view; }
};


}  // namespace

// The reader registers nothing from the management file and keeps the node of the drawing folder.
TEST_F(AgencyDrawing, TheReaderKeepsTheDrawingFolderAndReadsNoItem) {
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_IMAGE_READER));
    auto* reader = dynamic_cast<ImageReaderImpl*>(role.get());
    ASSERT_NE(reader, nullptr);
    std::list<IImageReadItem*> items;
    EXPECT_EQ(ReaderSteps::readItems(*reader, items), 0);
    TreeNode* folder = hierarchy->getRoot();
    StructMasterOperator structure(rule->getMaster(MASTER_STRUCT), false);
    ASSERT_TRUE(structure.initData());
    EXPECT_TRUE(ReaderSteps::keepNode(*reader, structure.getDataByID(3005), folder));
    EXPECT_TRUE(ReaderSteps::keepNode(*reader, structure.getDataByID(3000), nullptr));
    EXPECT_EQ(reader->getSpecNode(), folder);
}

// A new node comes right after the child 3001, or last when 3001 is last or missing.
TEST_F(AgencyDrawing, TheViewPlacesANewNodeAfterTheManagementFile) {
    ViewHierarchyManager views(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY});
    views.initialize();
    ViewHierarchy* view = views.getView(ViewHierarchy::INSPECTION_VIEW);
    ASSERT_NE(view, nullptr);
    PlacingProbe builder(rule);
    builder.on(view);
    const auto child = [&](unsigned int id) {
        return view->appendChild(view, view->createViewNode(id, ViewNode::KIND_FOLDER, std::to_string(id), nullptr));
    };
    const auto order = [&] {
        std::vector<unsigned int> ids;
        for (ViewNode* node = view->getFirstChild(); node != nullptr; node = node->getNextSibling()) {
            ids.push_back(node->getNodeID());
        }
        return ids;
    };
    child(3000);
    child(3001);
    ViewNode* last = child(3005);
    builder.setSelf_ViewHierarchy(view, view->createViewNode(4000, ViewNode::KIND_FOLDER, "new", nullptr));
    EXPECT_EQ(order(), (std::vector<unsigned int>{3000, 3001, 4000, 3005}));
    view->remove(last);
    ViewNode* low = builder.setSelf_ViewHierarchy(view, view->createViewNode(10, ViewNode::KIND_FOLDER, "low", nullptr));
    EXPECT_EQ(order(), (std::vector<unsigned int>{3000, 3001, 10, 4000}));
    view->remove(low);
    view->remove(view->getFirstChild()->getNextSibling()->getNextSibling());
    builder.setSelf_ViewHierarchy(view, view->createViewNode(20, ViewNode::KIND_FOLDER, "after", nullptr));
    EXPECT_EQ(order(), (std::vector<unsigned int>{3000, 3001, 20}));
    EXPECT_EQ(builder.setSelf_ViewHierarchy(view, view), view);
}

// A part of full-width characters is no part of capitals and digits (25); a message number the
// client master lacks still reports, with an empty text.
TEST_F(AgencyDrawing, FullWidthPartsAndAMissingMessageNumber) {
    IRoroz* file = management({}, {}, {"Y-Ａ1-DEF012-00001"});
    const auto run = [&] {
        H::FormatChecker_Vesk checker(rule, new CheckErrReporterImpl());
        checker.setParam(makeParam({{{"項目名", "WBSコード"}, {"チェックタイプ", "FKW"}, {"チェック対象", "3001"}}}));
        EXPECT_FALSE(checker.check(file));
        return reports();
    };
    EXPECT_EQ(run(), (std::vector<std::vector<std::string>>{
                         {message("書式チェック", "25", {"WBSコード"}), "WBSコード", "Y-Ａ1-DEF012-00001"}}));
    const std::string path = rz::join(masterFolder, "CONF/Vesk_ERRORMSG.XML");
    rz::test::writeFile(path, replaceAll(rz::test::readFile(path), "<条件>25</条件>", "<条件>x25</条件>"));
    VeskCheckMessage::clearCache();
    EXPECT_EQ(run(), (std::vector<std::vector<std::string>>{{"", "WBSコード", "Y-Ａ1-DEF012-00001"}}));
    VeskCheckMessage::clearCache();
}
