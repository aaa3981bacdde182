// The survey documents' rule, check factory and checkers, with the survey rule of edition H20_05
// and the documents' rule loaded from the shipped master: the role table, which checker each id
// gives, the naming verdicts and their messages, and the extension look-up by document class.
#include "PackEntryChecks.h"
#include "SurveyDocFixture.h"

#include <tamrikd/DataCheckerDepend0300.h>
#include <tamrikd/ExtensionSurveyChecker.h>
#include <tamrikd/ImageReaderDepend0300.h>
#include <tamrikd/ImageViewCreaterDepend0300.h>
#include <tamrikd/InspectViewCreaterDepend.h>
#include <tamrikd/Rule.h>
#include <tamrikd/SurveyNamingChecker.h>

#include <tamrikc/DataCheckerDepend0300.h>

#include <tamrika/InspectListCreaterDepend.h>
#include <tamrika/SurveyLastChecker.h>

#include <moldo/CheckerSupport.h>
#include <moldo/FixedDataChecker.h>

#include <garnox/Evaluation.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozRealFile.h>

#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace rulepack_test;

namespace {

namespace docs = mlit_doboku_sekkei_sruvey_DOC_H20_05;
namespace agency = mlit_doboku_sekkei_survey_depend_H20_05;

const unsigned int kDocFolder = 6300;
const unsigned int kDocFile = 6303;

const PackRule kPack{"TamrikD", [] { return static_cast<RuleImpl*>(docs::Rule::getInstance()); }};

struct Factory : RuleCheckerImpl {
    static IDataChecker* common(RuleCheckerImpl& f, uint32_t id) { return (f.*(&Factory::createCommonDataChecker))(id); }
    static IDataLastChecker* last(RuleCheckerImpl& f, uint32_t id) { return (f.*(&Factory::createLastChecker))(id); }
};

class NamingProbe : public docs::SurveyNamingChecker {
public:
    using SurveyNamingChecker::SurveyNamingChecker;
};

class ExtensionProbe : public docs::ExtensionSurveyChecker {
public:
    using ExtensionSurveyChecker::checkFileExt;
    using ExtensionSurveyChecker::ExtensionSurveyChecker;
};

class SurveyDocChecks : public tamrikd_test::SurveyDocFixture {
protected:
    IRoroz* document(const std::string& name, IRoroz* folder = nullptr) {
        return record(kDocFile, "<ドキュメント情報><ドキュメントファイル名>" + name + "</ドキュメントファイル名></ドキュメント情報>", name,
                      folder);
    }

};

TEST_F(SurveyDocChecks, TheShippedSpecLoadsTheRuleWithItsRoles) {
    expectOwnRulesAtOrdinalOne({kPack});
    expectLoadedEdition(docRule, kPack, "H20_05_SURV_DOC.XML_1", "SURV_DOC.XML", {101, 102, 103, 111, 116, 117},
                        "/SURVEY/H20_05/DOC/");
    expectRoleTable(docRule, product,
                    {{1, &typeid(docs::ImageReaderDepend0300)},
                     {2, &typeid(docs::DataCheckerDepend0300)},
                     {3, &typeid(docs::InspectViewCreaterDepend)},
                     {4, &typeid(docs::ImageViewCreaterDepend0300)},
                     {7, &typeid(maff_doboku_sekkei_survey_depend_H15_09::InspectListCreaterDepend)}});
}

TEST_F(SurveyDocChecks, EachIdGivesItsCheckerAndTheFallbacksAreCalledByClass) {
    docs::DataCheckerDepend0300 factory(docRule);
    agency::DataCheckerDepend0300 survey(docRule);
    std::unique_ptr<IDataLastChecker> surveyExist(Factory::last(survey, 105));
    ASSERT_NE(surveyExist, nullptr);
    EngineRule engine;
    engine.setProductID(product);
    std::unique_ptr<IRuleOperator> engineRole(engine.getOperator(OPERATOR_RULE_CHECKER));
    auto* engineFactory = dynamic_cast<RuleCheckerImpl*>(engineRole.get());
    ASSERT_NE(engineFactory, nullptr);
    std::unique_ptr<IDataLastChecker> engineOverlap(Factory::last(*engineFactory, 1));
    ASSERT_NE(engineOverlap, nullptr);
    struct Case {
        bool common;
        uint32_t id;
        const std::type_info& made;
    };
    const std::vector<Case> cases = {
        {true, 3, typeid(docs::SurveyNamingChecker)},
        {true, 5, typeid(FixedDataChecker)},
        {false, 11, typeid(docs::ExtensionSurveyChecker)},
        {false, 105, typeid(*surveyExist)},
        {false, 103, typeid(mlit_doboku_sekkei_survey_H15_03::SurveyLastChecker)},
        {false, 1, typeid(*engineOverlap)},
    };
    for (const Case& c : cases) {
        if (c.common) {
            std::unique_ptr<IDataChecker> made(Factory::common(factory, c.id));
            ASSERT_NE(made, nullptr) << c.id;
            EXPECT_EQ(typeid(*made), c.made) << c.id;
        } else {
            std::unique_ptr<IDataLastChecker> made(Factory::last(factory, c.id));
            ASSERT_NE(made, nullptr) << c.id;
            EXPECT_EQ(typeid(*made), c.made) << c.id;
        }
    }
}

TEST_F(SurveyDocChecks, ANameBreakingTheRuleAndEightThreeIsReportedTwiceRuleFirst) {
    const Row row = {{"項目名", "ドキュメントファイル名"}, {"チェック対象", "6303"}, {"命名規則", "aaaaabbb"},
                     {"aaaaa", "C"},                   {"bbb", "N"}};
    const Finding rule{"ドキュメントファイル名", "", Evaluation::Error, messageOf("命名チェック", "1")};
    const Finding form{"ドキュメントファイル名", "", Evaluation::Error, messageOf("命名チェック", "2")};
    struct Case {
        const char* name;
        bool ruleBroken, formBroken;
    };
    const std::vector<Case> cases = {
        {"SPECP001.PDF", false, false}, {"SUVRP012.PDF", false, false}, {"SPECP0A1.PDF", true, false},
        {"SPEC1001.PDF", true, false},  {"SPECPX01LONG.PDF", true, true}, {"SPECP001.PDF.PDF", false, true},
    };
    auto naming = checker<NamingProbe>({row});
    for (const Case& c : cases) {
        IRoroz* file = document(c.name);
        std::vector<Finding> expected;
        if (c.ruleBroken) expected.push_back({rule.item, c.name, rule.evaluation, rule.message});
        if (c.formBroken) expected.push_back({form.item, c.name, form.evaluation, form.message});
        EXPECT_EQ(naming->check(file), expected.empty()) << c.name;
        EXPECT_EQ(takeFindings(), expected) << c.name;
    }
    // an object of another kind, or without management data, is not examined
    EXPECT_TRUE(naming->check(record(6302, "<ドキュメント情報><ドキュメントファイル名>X</ドキュメントファイル名></ドキュメント情報>")));
    EXPECT_TRUE(naming->check(record(kDocFile, "<f/>", "BAD", nullptr, ROLE_REALFILE)));
    EXPECT_TRUE(takeFindings().empty());
}

TEST_F(SurveyDocChecks, ADocumentsExtensionIsLookedUpByTheClassOfItsName) {
    IRoroz* folder = record(kDocFolder, "<f/>", "DOC", nullptr, ROLE_FOLDER);
    auto extension = checker<ExtensionProbe>({{{"項目名", "ドキュメントファイル名"}}});
    struct Case {
        const char* name;
        bool passes;
    };
    const std::vector<Case> cases = {
        {"SUVRP001.PDF", true},   // class SUVRP under /SURVEY/DOC allows PDF
        {"SUVRP001.DOC", false},  // but nothing else
        {"SPECP001.pdf", false},  // extensions compare byte for byte
        {"ABCDE.PDF", false},     // a stem of five
        {"REPORT_A1.PDF", true},  // no class: the dot is not the ninth character
        {"OTHER001.XYZ", true},   // a class the master does not know
    };
    for (const Case& c : cases) {
        IRoroz* file = record(kDocFile, "<f/>", c.name, folder, ROLE_REALFILE);
        getRole<RorozRealFile>(file, ROLE_REALFILE)->setPath(std::string("/media/SURVEY/DOC/") + c.name);
        EXPECT_EQ(extension->checkFileExt(file), c.passes) << c.name;
    }
    // a file without path passes
    EXPECT_TRUE(extension->checkFileExt(record(kDocFile, "<f/>", "ABCDE.PDF", folder, ROLE_REALFILE)));
}

}  // namespace
