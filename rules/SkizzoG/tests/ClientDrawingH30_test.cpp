// The client drawing pack of guideline H30_04 under the client class: its role table and check
// factory (the client checks of this pack's classes over SkizzoD's), the CAD naming check on the
// names of tables/drawing_vesk_h30_04_names.tsv (the client's adjustment number, then SkizzoD's
// ninth byte and free part), a refused name reported by the engine's CAD naming check, and the
// exported CAD drafting-standard class answering as SkizzoD's.
#include "DrawingPackFixture.h"

#include <skizzob/ImageViewCreater.h>
#include <skizzob/MokurokuCreater.h>
#include <skizzoc/DrawingDataChecker.h>
#include <skizzoc/ExistDrawingChecker.h>
#include <skizzod/CADDrawingStandardChecker0403.h>
#include <skizzoe/InspectListCreater_Vesk.h>
#include <skizzoe/OverlapDrawingChecker.h>
#include <skizzog/ClientClasses.h>
#include <skizzog/Rule.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/RuleImpl.h>

#include <brume/StringUtil.h>
#include <garnox/CheckerParam.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>

#include <win32/path.h>

#include <memory>
#include <sstream>
#include <string>
#include <typeinfo>
#include <vector>

using namespace skizzo_test;
using moldo_test::makeParam;

namespace G = mlit_doboku_sekkei_drawing_vi_vesk_H30_04;
namespace E = mlit_doboku_sekkei_drawing_vi_vesk_H19_04;
namespace B = mlit_doboku_sekkei_drawing_H16_06;
namespace C = mlit_doboku_sekkei_drawing_H20_05;
namespace D = mlit_doboku_sekkei_drawing_H29_03;

namespace {

const char kClientClass[] = "発注者/土木/設計";

// Republishes the factory methods through using-declarations, so that a test can ask for a checker
// by its id without running a check.
struct FactoryProbe : G::RuleChecker_Vesk {
    using G::RuleChecker_Vesk::RuleChecker_Vesk;
    using G::RuleChecker_Vesk::createCommonDataChecker;
    using G::RuleChecker_Vesk::createDiskLastChecker;
    using G::RuleChecker_Vesk::createLastChecker;
};

// Runs the naming rule on a bare name and looks at its answer instead of a report. The order of
// calls is setParam, on, check_CADNamingRule.
struct NamingProbe : G::CADNamingChecker_Vesk403 {
    using G::CADNamingChecker_Vesk403::CADNamingChecker_Vesk403;
    using G::CADNamingChecker_Vesk403::check_CADNamingRule;
    // Sets the object and the parameter row the rule is run with. The row is taken through
    // m_pParam, so setParam must have been called before.
    void on(IRoroz* object) {
        m_current = object;
        m_pCheckerItems = m_pParam->indexOf(0);
    }
};

// One template for both drafting-standard classes, so that the same call can be put to each and
// the answers compared.
template <class Base>
struct FormatProbe : Base {
    using Base::Base;
    using Base::checkFormat;
};

class ClientH30 : public DrawingPackFixture {
protected:
    // The base class goes first because loadRule works on what it has set up. A failed ASSERT here
    // keeps googletest from running the test body, so the tests use `rule` without a null check.
    void SetUp() override {
        DrawingPackFixture::SetUp();
        rule = loadRule("H30_04", "DRAWING.XML", "2", kClientClass);
        ASSERT_NE(rule, nullptr);
    }
    // The file name and the type go into the XML elements; the last argument stays "D" for each
    // record, whatever the file.
    IRoroz* drawing(const std::string& type, const std::string& file = "001D1PLZ.P21") {
        return builder->makeRecord(kDrawingKind,
                                   "<図面情報><図面ファイル名>" + file + "</図面ファイル名><対象工種-数値>" + type +
                                       "</対象工種-数値></図面情報>",
                                   ROLE_XMLDATA | ROLE_REALFILE, kDrawingKind, "D");
    }
    // A single row, which is the one NamingProbe::on takes as row 0. Its "項目名" is the element that
    // drawing() fills with the file name.
    CheckerParam* namingParam() {
        return makeParam({{{"項目名", "図面ファイル名"}, {"命名規則", "mmmanbbk"}, {"mmm", "N"}, {"チェック対象", "3003"}}});
    }

    RuleImpl* rule = nullptr;
};

}  // namespace

TEST_F(ClientH30, TheRoleTableAndTheFactoryAreThePacksOverSkizzoDs) {
    // The caller owns the role that getOperator makes, hence the unique_ptr.
    const auto role = [&](unsigned int kind) { return std::unique_ptr<IRuleOperator>(rule->getOperator(kind)); };
    // typeid on the object gives its dynamic type, so a class derived from the expected one fails
    // as well. The null test must stay first, as there is no object to ask otherwise.
    const auto same = [](const std::unique_ptr<IRuleOperator>& made, const std::type_info& type) {
        return made != nullptr && typeid(*made) == type;
    };
    EXPECT_TRUE(same(role(1), typeid(G::ImageReader_Vesk)));
    EXPECT_TRUE(same(role(2), typeid(G::RuleChecker_Vesk)));
    EXPECT_TRUE(same(role(3), typeid(G::InspectViewCreater)));
    // Kinds 4, 7 and 8 are expected from the namespaces B and E, the other kinds asked here from
    // the pack's own.
    EXPECT_TRUE(same(role(4), typeid(B::ImageViewCreater)));
    EXPECT_TRUE(same(role(6), typeid(G::IrregularImageReader_Vesk)));
    EXPECT_TRUE(same(role(7), typeid(E::InspectListCreater_Vesk)));
    EXPECT_TRUE(same(role(8), typeid(B::MokurokuCreater)));
    FactoryProbe factory(rule);
    const auto common = [&](uint32_t id) { return std::unique_ptr<IDataChecker>(factory.createCommonDataChecker(id)); };
    const auto last = [&](uint32_t id) { return std::unique_ptr<IDataChecker>(factory.createLastChecker(id)); };
    // typeid refers to a type_info that outlives the temporary checker, so the checker may be
    // freed at the end of the statement.
    EXPECT_EQ(typeid(*common(102)), typeid(G::CADNamingChecker_Vesk403));
    EXPECT_EQ(typeid(*common(128)), typeid(G::ZumenNameChecker));
    EXPECT_EQ(typeid(*last(1)), typeid(E::OverlapDrawingChecker));
    EXPECT_EQ(typeid(*last(11)), typeid(G::ExtensionDrawingChecker));
    EXPECT_EQ(typeid(*last(2)), typeid(C::ExistDrawingChecker));
    EXPECT_EQ(typeid(*last(109)), typeid(C::DrawingDataChecker));
    std::unique_ptr<IDataChecker> standard(factory.createDiskLastChecker(1004));
    EXPECT_EQ(typeid(*standard), typeid(D::CADDrawingStandardChecker0403));
}

// Each row holds a name, a type and the expected result, parted by tabs. A result other than
// "pass" means the name must be refused.
TEST_F(ClientH30, TheNamesTable) {
    std::istringstream table(rz::test::readFile(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_vesk_h30_04_names.tsv"));
    NamingProbe checker(rule, new CheckErrReporterImpl());
    checker.setParam(namingParam());
    unsigned int cases = 0;
    for (std::string line; std::getline(table, line);) {
        if (line.empty() || line[0] == '#') continue;
        std::istringstream row(line);
        std::string name, type, result;
        std::getline(row, name, '\t');
        std::getline(row, type, '\t');
        std::getline(row, result, '\t');
        checker.on(drawing(type));
        EXPECT_EQ(checker.check_CADNamingRule(name), result == "pass") << name << " (" << type << ")";
        ++cases;
    }
    // Without this floor an empty or wrongly read table would pass, since the loop would compare
    // nothing.
    EXPECT_GT(cases, 10u);
}

// A ninth byte "_" fails the name: message 1 of CAD図面チェック, as the engine reports it.
TEST_F(ClientH30, ARefusedNameIsReportedByTheEnginesCheck) {
    // Goes through check instead of the bare rule, so that the parameter row, the XML value and
    // the report are covered too.
    G::CADNamingChecker_Vesk403 checker(rule, new CheckErrReporterImpl());
    checker.setParam(namingParam());
    checker.check(drawing("3", "001D1PLZ_A.P21"));
    const std::vector<Finding> found = takeFindings();
    // Has to be an ASSERT: found[0] is read next and does not exist in an empty list.
    ASSERT_EQ(found.size(), 1u);
    EXPECT_EQ(found[0].item, "図面ファイル名");
    EXPECT_EQ(found[0].content, "001D1PLZ_A.P21");
    EXPECT_EQ(found[0].message, messageOf("CAD図面チェック", "1", ""));
}

TEST_F(ClientH30, TheExportedDraftingStandardClassAnswersAsSkizzoDs) {
    // Both checkers get the same rule, and only the equality of their answers is tested, not which
    // answer is right. The names cover a free part, a short name, a four-character extension and
    // an empty name.
    FormatProbe<G::CADDrawingStandardCheckerVesk0403> ours(rule, new CheckErrReporterImpl());
    FormatProbe<D::CADDrawingStandardChecker0403> theirs(rule, new CheckErrReporterImpl());
    for (const char* name : {"001D1PLZ.P21", "001D1PLZ-図面.P21", "D1PL.P21", "001D1PLZ.SFC1", ""}) {
        EXPECT_EQ(ours.checkFormat(name), theirs.checkFormat(name)) << name;
    }
}

namespace {
// An empty subclass gives the whole-reading tests a suite name apart from ClientH30, whose SetUp
// they do not need.
class ClientH30Job : public DrawingPackJob {};
}  // namespace

// A whole reading under the client class: the index edition of April 2018 read by OstraD, the
// drawing file by this pack, whose CAD naming check refuses the adjustment number 0.
TEST_F(ClientH30Job, ADeliveryOfTheEditionIsReadAndItsNamesChecked) {
    std::vector<Finding> expected;
    std::string edition;
    const std::vector<std::string> media = writeMedia(std::string(ROROZ_TEST_SOURCE_DIR) + "/tables/drawing_vesk_h30_04.tsv",
                                                      rz::test::makeTempDir("media"), expected, edition);
    ASSERT_EQ(media.size(), 1u);
    ASSERT_EQ(read(media, kClientClass, "H30_04", {3}, "INDEX_D.XML"), 2) << logTail();
    // Both drawings are in the tree: a refused name is reported, but its file is still read.
    EXPECT_EQ(namesOf(kDrawingKind), (std::vector<std::string>{"001D1PLZ.P21", "002D0PLZ-平面図.P21"}));
    std::vector<std::string> refused;
    for (const Finding& finding : records()) refused.push_back(finding.content);
    // Compares the contents of all records, so a finding on the first drawing, or a second one on
    // the other, fails the test too.
    EXPECT_EQ(refused, std::vector<std::string>{"002D0PLZ-平面図.P21"}) << logTail();
}
