// The survey pack as the rule base and the engine meet it: its rule through the shipped spec
// definitions, its role table, the survey rule found from any survey rule, the document tests of
// its readers, and the sub-file reader facing a survey management file of another version.
#include "PackEntryChecks.h"
#include "RulePackFixture.h"

#include <tamrika/ImageReader.h>
#include <tamrika/ImageReaderDepend.h>
#include <tamrika/ImageViewCreater.h>
#include <tamrika/InspectListCreater.h>
#include <tamrika/InspectViewCreater.h>
#include <tamrika/IrregularImageReader.h>
#include <tamrika/MokurokuCreater.h>
#include <tamrika/Rule.h>
#include <tamrika/SurveySteps.h>
#include <tamrikb/Rule.h>

#include <survey/SurveyRule.h>

#include <moldo/RuleImpl.h>

#include <garnox/Evaluation.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace rulepack_test;

namespace {

namespace survey_h15_03 = mlit_doboku_sekkei_survey_H15_03;

// Runs the survey rules of two packs against a freshly set up engine. Most tests load a rule by
// edition, file name and version through the fixture, then compare it with the instance its pack
// hands out or drive one of its readers directly. The fixture supplies the shared state: work area
// settings, object manager, hierarchy, and the events and log lines the checks read back. Small
// probe subclasses open up the readers' inner functions without replacing them. Order matters
// within a test, since a stored settings value or an object added to the hierarchy changes what
// the next call returns.
class SurveyPack : public RulePackFixture {};

// Pairs a pack name with a way to reach its rule. The instance is fetched inside the lambda, so
// building this constant does not itself call getInstance().
const rulepack_test::PackRule kPack{"TamrikA", [] { return static_cast<RuleImpl*>(survey_h15_03::Rule::getInstance()); }};
const rulepack_test::PackRule kPackH16{"TamrikB", [] {
    return static_cast<RuleImpl*>(mlit_doboku_sekkei_survey_H16_06::Rule::getInstance());
}};

TEST_F(SurveyPack, TheShippedSpecLoadsTheRuleWithItsRoles) {
    rulepack_test::expectOwnRulesAtOrdinalOne({kPack});
    RuleImpl* rule = loadRule("H15_03", "SURVEY.XML", "1");
    // The expected key is the three loadRule arguments joined by underscores: "H15_03",
    // "SURVEY.XML" and "1" give "H15_03_SURVEY.XML_1".
    rulepack_test::expectLoadedEdition(rule, kPack, "H15_03_SURVEY.XML_1", "SURVEY.XML",
                                       {101, 102, 103, 111, 113, 116, 117, 120, 121}, "/SURVEY/H15_03/");
    // the readers, the check factory, the views, the inspection list and the catalogue are the
    // pack's, every other role the engine's for now
    rulepack_test::expectRoleTable(rule, product,
                                   {{1, &typeid(survey_h15_03::ImageReader)},
                                    {2, nullptr},
                                    {3, &typeid(survey_h15_03::InspectViewCreater)},
                                    {4, &typeid(survey_h15_03::ImageViewCreater)},
                                    {6, &typeid(survey_h15_03::IrregularImageReader)},
                                    {7, &typeid(survey_h15_03::InspectListCreater)},
                                    {8, &typeid(survey_h15_03::MokurokuCreater)}});
    // The caller owns what getOperator returns, hence the unique_ptr. Both readers are kept alive
    // together so that differing addresses prove two separate objects; were the first freed
    // earlier, the second could land on the same address.
    std::unique_ptr<IRuleOperator> reader(rule->getOperator(OPERATOR_IMAGE_READER));
    std::unique_ptr<IRuleOperator> again(rule->getOperator(OPERATOR_IMAGE_READER));
    EXPECT_NE(reader.get(), again.get());
}

// The H16_06 edition resolves to TamrikB: the first survey pack's readers, a check factory of its own.
TEST_F(SurveyPack, TheH16_06SpecLoadsItsOwnRuleOnTheFirstPacksReaders) {
    // Both packs are expected here, although only the H16_06 rule is loaded and examined below.
    rulepack_test::expectOwnRulesAtOrdinalOne({kPack, kPackH16});
    RuleImpl* rule = loadRule("H16_06", "SURVEY.XML", "1");
    rulepack_test::expectLoadedEdition(rule, kPackH16, "H16_06_SURVEY.XML_1", "SURVEY.XML",
                                       {101, 102, 103, 111, 113, 116, 117, 120, 121}, "/SURVEY/H16_06/");
    // The rule belongs to TamrikB, yet the reader, view, list and catalogue types named are the
    // survey_h15_03 classes. A change to one of those classes therefore reaches both editions.
    rulepack_test::expectRoleTable(rule, product,
                                   {{1, &typeid(survey_h15_03::ImageReader)},
                                    {2, nullptr},
                                    {3, &typeid(survey_h15_03::InspectViewCreater)},
                                    {4, &typeid(survey_h15_03::ImageViewCreater)},
                                    {6, &typeid(survey_h15_03::IrregularImageReader)},
                                    {7, &typeid(survey_h15_03::InspectListCreater)},
                                    {8, &typeid(survey_h15_03::MokurokuCreater)}});
}

// Loading and freeing a pack traces its start and its end once each, TamrikB's after TamrikA's.
TEST(SurveyPackEntry, LoadingThePackTracesItsStartAndEnd) {
    EXPECT_FALSE(rulepack_test::expectLoadTrace(TAMRIK_LOAD_PROBE, std::string(TAMRIK_RULES_DIR) + "/TamrikA.so",
                                                {"TamrikA"})
                     .empty());
    // Naming TamrikB.so alone is expected to bring in TamrikA too, so the trace has to show both
    // packs.
    const std::string output = rulepack_test::expectLoadTrace(
        TAMRIK_LOAD_PROBE, std::string(TAMRIK_RULES_DIR) + "/TamrikB.so", {"TamrikA", "TamrikB"});
    ASSERT_FALSE(output.empty());
    EXPECT_LT(output.find("TamrikA.DLL Initializing!\n"), output.find("TamrikB.DLL Initializing!\n"));
    // The lifetimes nest: TamrikA starts first and ends last, so the end lines come in the reverse
    // order of the start lines.
    EXPECT_LT(output.find("TamrikB.DLL Terminating!\n"), output.find("TamrikA.DLL Terminating!\n"));
}

TEST_F(SurveyPack, TheSurveyRuleIsFoundFromAnySurveyRuleAndItsKeyKept) {
    RuleImpl* index = loadRule("H13_08", "INDEX_D.XML", "1");
    // Loaded up front so that the lookup by its key further down has a rule to find.
    RuleImpl* rule = loadRule("H15_03", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    // Held by reference, so the key that getSurveyIRule stores during a call can be read here
    // afterwards.
    Properties& settings = workArea->getProperties();
    // the index rule's edition has no survey rule: the key made from it finds none
    EXPECT_EQ(survey::getSurveyIRule(index), nullptr);
    EXPECT_EQ(settings.getProperty("SurveyIRuleLoadKey").toString(), "H13_08_SURVEY.XML_1");
    // Replaces the stored key. The asking rule is still the H13_08 index, so getting the H15_03
    // rule back shows that a stored key wins over one made from the asking rule's edition.
    settings.setProperty("SurveyIRuleLoadKey", MasterItem(std::string("H15_03_SURVEY.XML_1")));
    EXPECT_EQ(survey::getSurveyIRule(index), rule);
    EXPECT_EQ(survey::getSurveyLabel(index, survey::LABEL_RESULT_INFO), "測量成果情報");
    // without a survey rule the survey wording, whatever the asking rule's guideline
    struct CadastralRule : rulepack_test::EngineRule {
        CadastralRule() {
            setSpecClass("国土交通省/土木/測量");
            setSpecKeyType("H17_06_SURVEY.XML_1");
        }
    } cadastral;
    // The key stored above would still find the H15_03 rule, so it has to be changed before the
    // case without a survey rule can be tested.
    settings.setProperty("SurveyIRuleLoadKey", MasterItem(std::string("H17_06_SURVEY.XML_1")));
    EXPECT_EQ(survey::getSurveyIRule(&cadastral), nullptr);
    EXPECT_EQ(survey::getSurveyLabel(&cadastral, survey::LABEL_SUBDIVISION), "測量細区分");
}

// The using declarations only widen access and nothing is overridden, so the tests exercise the
// reader's own path checks.
class DocProbe : public survey_h15_03::IrregularImageReader {
public:
    using IrregularImageReader::IrregularImageReader;
    using IrregularImageReader::isDocFile;
    using IrregularImageReader::isDocFolder;
    using IrregularImageReader::setMediaNum;
};

// This reader's isDocFile takes a work area object and a list of name parts, where the one in
// DocProbe takes a bare path.
class ReaderProbe : public survey_h15_03::ImageReader {
public:
    using ImageReader::ImageReader;
    using ImageReader::isDocFile;
};

TEST_F(SurveyPack, TheDocumentFolderAndItsFiles) {
    RuleImpl* rule = loadRule("H15_03", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    DocProbe reader(rule);
    // Makes DISK1 the reader's own medium. The folder test depends on it: SURVEY/DOC is accepted
    // under DISK1 and refused under DISK2.
    reader.setMediaNum(1);
    const std::string disk = rz::upperPath(rz::join(work, "WORK/DISK1"));
    struct Case {
        const char* name;
        std::string path;
        bool folder, file;
    };
    // The two answers are independent. The folder must lie on the current medium, while a file
    // counts on any medium, so DISK2/SURVEY/DOC is refused but DISK2/SURVEY/DOC/A.PDF is accepted.
    const std::vector<Case> cases = {
        {"the document folder of the medium", disk + "/SURVEY/DOC", true, false},
        {"on another medium's folder", rz::upperPath(rz::join(work, "WORK/DISK2")) + "/SURVEY/DOC", false, false},
        {"deeper", disk + "/X/SURVEY/DOC", false, false},
        {"a document on any medium", rz::upperPath(rz::join(work, "WORK/DISK2")) + "/SURVEY/DOC/A.PDF", false, true},
        {"without extension", disk + "/SURVEY/DOC/README", false, false},
        {"another folder", disk + "/OTHER/DOC/A.PDF", false, false},
        {"letter case ignored", disk + "/Survey/Doc/a.pdf", false, true},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(reader.isDocFolder(c.path), c.folder) << c.name;
        EXPECT_EQ(reader.isDocFile(c.path), c.file) << c.name;
    }

    ReaderProbe documents(rule);
    WorkAreaManager::WorkAreaObject file;
    file.kind = 3;
    file.path = disk + "/SURVEY/DOC/XABCY.PDF";
    // "ABC" sits in the middle of XABCY.PDF, so a name part matches anywhere in the name, not just
    // at its start.
    EXPECT_TRUE(documents.isDocFile(&file, {"ABC"}));
    EXPECT_FALSE(documents.isDocFile(&file, {"XYZ", ""}));
    // A copy with the same path, so the kind alone turns the answer from true to false.
    WorkAreaManager::WorkAreaObject folder = file;
    folder.kind = 0;
    EXPECT_FALSE(documents.isDocFile(&folder, {"ABC"}));
}

class DependProbe : public maff_doboku_sekkei_survey_depend_H15_09::ImageReaderDepend {
public:
    using ImageReaderDepend::ImageReaderDepend;
    using ImageReaderDepend::getSurvDependFileRorozID;
};

TEST_F(SurveyPack, ASubFileOfASurveyFileWithoutRuleIsReportedAndNotRead) {
    RuleImpl* index = loadRule("H13_08", "INDEX_D.XML", "1");
    ASSERT_NE(index, nullptr);
    DependProbe reader(index);
    reader.setXmlPath(rz::join(work, "SURVEY/KITEN/KITEN.XML"));
    reader.setMediaNum(1);
    // no sub-file read before a survey management file: nothing at all
    EXPECT_TRUE(reader.action());
    EXPECT_TRUE(takeEvents().empty());
    // Puts a survey management file into the hierarchy, which is all that changes between the two
    // action() calls. Both return true, so the difference shows only in the events and the log.
    IRoroz* survey = objects->create(ROROZ_TYPE{product, tamrik::kSurveyFileKind, ROLE_CONTROLFILE}, 0);
    ASSERT_NE(hierarchy->appendChild(survey, hierarchy->getRoot()), nullptr);
    EXPECT_TRUE(reader.action());
    const std::string message = "「SURVEY.XML」と「KITEN.XML」のファイルバージョンに相違があります。";
    const std::vector<moldo_test::CapturedEvent> events = takeEvents();
    // Must stop the test on failure, since the lines below index events[0].
    ASSERT_EQ(events.size(), 1u);
    EXPECT_EQ(events[0].message, "データチェック結果");
    EXPECT_EQ(events[0].record.at("CheckType"), "1");
    EXPECT_EQ(events[0].record.at("評価"), Evaluation::Error);
    EXPECT_EQ(events[0].record.at("ファイル名"), "KITEN.XML");
    EXPECT_EQ(events[0].record.at("メディア番号"), "1");
    EXPECT_EQ(events[0].record.at("メッセージ"), message);
    // the image-read line, and the check record's line that carries it as its message
    const std::vector<std::string> lines = logLinesWith(message);
    // The message is logged in two forms, and lines bearing the check record's title are filtered
    // out. Exactly one must remain, so a repeated image-read line fails here.
    EXPECT_EQ(std::count_if(lines.begin(), lines.end(),
                            [](const std::string& line) { return line.find("データチェック結果") == std::string::npos; }),
              1);
    // a further folder below the result class never gives a kind
    EXPECT_EQ(reader.getSurvDependFileRorozID("KITEN", "DATA_1", ROLE_VIRTUALFILE), 0u);
}

}  // namespace
