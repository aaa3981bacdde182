// The survey sub-file packs: the role tables of the topographic packs (TamrikE, TamrikF) and of the
// levelling, river and route packs (TamrikK, J, L, H), their load traces, the topographic reader's
// result categories and the topographic placing of result files under sub-category nodes.
#include "PackEntryChecks.h"
#include "DeliveryTree.h"
#include "RulePackFixture.h"

#include <tamrike/ImageReaderDepend.h>
#include <tamrike/Rule.h>
#include <tamrike/ViewCreaters.h>
#include <tamrikf/Rule.h>

#include <tamrika/DataCheckerDepend.h>
#include <tamrika/ImageReaderDepend.h>
#include <tamrika/ImageViewCreaterDepend.h>
#include <tamrika/InspectListCreaterDepend.h>
#include <tamrika/InspectViewCreaterDepend.h>
#include <tamrikb/DataCheckerDepend0200.h>

#include <moldo/RuleImpl.h>

#include <brume/IMaster.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SurveyClassMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>

#include <testkit/testkit.h>
#include <win32/module.h>
#include <win32/path.h>

#include <map>
#include <memory>
#include <string>
#include <typeinfo>
#include <vector>

using namespace rulepack_test;

namespace {

namespace agency = maff_doboku_sekkei_survey_depend_H15_09;
namespace chikei = mlit_doboku_sekkei_survey_chikei_H15_03;
using Depend0200 = mlit_doboku_sekkei_survey_depend_H16_06::DataCheckerDepend0200;

typedef IRule* (*GetRules)();

// The rule a pack answers at ordinal 1, the pack loaded from the rules folder when no library of the
// test holds it (it stays loaded).
RuleImpl* packRule(const std::string& pack) {
    HMODULE module = GetModuleHandle((pack + ".dll").c_str());
    if (module == nullptr) module = LoadLibrary((std::string(TAMRIK_RULES_DIR) + "/" + pack + ".so").c_str());
    if (module == nullptr) return nullptr;
    auto rules = reinterpret_cast<GetRules>(reinterpret_cast<void*>(GetProcAddress(module, MAKEINTRESOURCE(1))));
    return rules != nullptr ? dynamic_cast<RuleImpl*>(rules()) : nullptr;
}

class SurveySubPacks : public RulePackFixture {};

TEST_F(SurveySubPacks, EachPackHandsOutItsTableAndLeavesTheRestToTheEngine) {
    const std::map<unsigned int, const std::type_info*> roleTable = {
        {1, &typeid(agency::ImageReaderDepend)},       {2, &typeid(Depend0200)},
        {3, &typeid(agency::InspectViewCreaterDepend)}, {4, &typeid(agency::ImageViewCreaterDepend)},
        {7, &typeid(agency::InspectListCreaterDepend)}};
    std::map<unsigned int, const std::type_info*> topographic = {{1, &typeid(chikei::ImageReaderDepend)},
                                                                  {3, &typeid(chikei::InspectViewCreaterDepend)},
                                                                  {4, &typeid(chikei::ImageViewCreaterDepend)},
                                                                  {7, &typeid(agency::InspectListCreaterDepend)}};
    std::map<unsigned int, const std::type_info*> topographicH15 = topographic;
    topographicH15[2] = &typeid(agency::DataCheckerDepend);
    std::map<unsigned int, const std::type_info*> topographicH16 = topographic;
    topographicH16[2] = &typeid(Depend0200);
    std::map<unsigned int, const std::type_info*> riverH15 = roleTable;
    riverH15[2] = &typeid(agency::DataCheckerDepend);
    const std::vector<std::pair<std::string, std::map<unsigned int, const std::type_info*>>> packs = {
        {"TamrikE", topographicH15}, {"TamrikF", topographicH16}, {"TamrikK", roleTable},
        {"TamrikJ", roleTable},      {"TamrikL", roleTable},      {"TamrikH", riverH15}};
    for (const auto& pack : packs) ASSERT_NE(packRule(pack.first), nullptr) << pack.first;
    expectOwnRulesAtOrdinalOne({{"TamrikE", [] { return static_cast<RuleImpl*>(chikei::Rule::getInstance()); }},
                                {"TamrikF", [] {
                                     return static_cast<RuleImpl*>(mlit_doboku_sekkei_survey_chikei_H16_06::Rule::getInstance());
                                 }},
                                {"TamrikK", [] { return packRule("TamrikK"); }},
                                {"TamrikH", [] { return packRule("TamrikH"); }}});
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.first);
        RuleImpl* rule = packRule(pack.first);
        ASSERT_NE(rule, nullptr);
        expectRoleTable(rule, product, pack.second);
    }
}

// The shipped specs of the H15_03 sub-files load their packs with their own masters.
TEST_F(SurveySubPacks, TheShippedSubFileSpecsLoadTheirPacks) {
    expectLoadedEdition(loadRule("H15_03", "SURV_CHI.XML", "1"),
                        {"TamrikE", [] { return static_cast<RuleImpl*>(chikei::Rule::getInstance()); }},
                        "H15_03_SURV_CHI.XML_1", "SURV_CHI.XML", {101, 102, 103, 116, 117}, "/SURVEY/H15_03/CHIKEI/");
    ASSERT_NE(packRule("TamrikH"), nullptr);
    expectLoadedEdition(loadRule("H15_03", "SURV_KSN.XML", "1"), {"TamrikH", [] { return packRule("TamrikH"); }},
                        "H15_03_SURV_KSN.XML_1", "SURV_KSN.XML", {101, 102, 103, 116, 117}, "/SURVEY/H15_03/KASEN/");
}

// The shipped specs of the H16_06 sub-files: topographic (TamrikF), levelling (K), river (J), route (L).
TEST_F(SurveySubPacks, TheShippedH16_06SubFileSpecsLoadTheirPacks) {
    const std::vector<std::vector<std::string>> divisions = {{"CHIKEI", "SURV_CHI.XML", "TamrikF"},
                                                             {"SUIJUN", "SURV_SJN.XML", "TamrikK"},
                                                             {"KASEN", "SURV_KSN.XML", "TamrikJ"},
                                                             {"ROSEN", "SURV_RSN.XML", "TamrikL"}};
    for (const auto& division : divisions) {
        SCOPED_TRACE(division[0]);
        const std::string pack = division[2];
        ASSERT_NE(packRule(pack), nullptr);
        expectLoadedEdition(loadRule("H16_06", division[1], "1"), {pack, [pack] { return packRule(pack); }},
                            "H16_06_" + division[1] + "_1", division[1], {101, 102, 103, 116, 117},
                            "/SURVEY/H16_06/" + division[0] + "/");
    }
}

// Each pack traces its start and end once, after the packs it is built on.
TEST(SurveySubPackEntry, LoadingEachPackTracesItsStartAndEnd) {
    const std::vector<std::pair<std::string, std::vector<std::string>>> packs = {
        {"TamrikE", {"TamrikA", "TamrikE"}}, {"TamrikF", {"TamrikA", "TamrikB", "TamrikE", "TamrikF"}},
        {"TamrikK", {"TamrikA", "TamrikB", "TamrikK"}}, {"TamrikJ", {"TamrikA", "TamrikB", "TamrikJ"}},
        {"TamrikL", {"TamrikA", "TamrikB", "TamrikL"}}, {"TamrikH", {"TamrikA", "TamrikH"}}};
    for (const auto& pack : packs) {
        SCOPED_TRACE(pack.first);
        const std::string output =
            expectLoadTrace(TAMRIK_LOAD_PROBE, std::string(TAMRIK_RULES_DIR) + "/" + pack.first + ".so", pack.second);
        EXPECT_FALSE(output.empty());
    }
}

class OpenTopographicReader : public chikei::ImageReaderDepend {
public:
    using ImageReaderDepend::checkSeikakubunName;
    using ImageReaderDepend::ImageReaderDepend;
};

class OpenAgencyReader : public agency::ImageReaderDepend {
public:
    using ImageReaderDepend::checkSeikakubunName;
    using ImageReaderDepend::ImageReaderDepend;
};

TEST_F(SurveySubPacks, TheTopographicReaderTakesOthersAndDataResultFoldersExactly) {
    EngineRule rule;
    OpenTopographicReader topographic(&rule);
    OpenAgencyReader base(&rule);
    for (const char* name : {"OTHRS", "DATA", "data", "WORK", ""}) {
        const std::string category = name;
        EXPECT_EQ(topographic.checkSeikakubunName(category), category == "OTHRS" || category == "DATA") << name;
        // the agency reader's own answer: every category but "OTHRS"
        EXPECT_EQ(base.checkSeikakubunName(category), category != "OTHRS") << name;
    }
}

// The topographic views with the survey class master of the test.
template <class View>
class OpenTopographicView : public View {
public:
    using View::checkTargetNode;
    explicit OpenTopographicView(IRule* rule, SurveyClassMasterOperator* classes) : View(rule), m_test(classes) {}
    SurveyClassMasterOperator* getSurveyClassMasterOperator() override { return m_test; }

private:
    SurveyClassMasterOperator* m_test;
};

class TopographicPlacing : public RulePackFixture {
protected:
    void SetUp() override {
        RulePackFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        view = views->getView(ViewHierarchy::INSPECTION_VIEW);
        const std::string path = rz::join(rz::test::makeTempDir("classes"), "SURVEYCLASS.XML");
        rz::test::writeFile(path,
                            "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<surveyclass><example><classItem><className/>"
                            "<regulation/><parentPath/><level/><rorozID/></classItem></example>"
                            "<classItem><className>地形図</className><regulation>CHIKEIZU</regulation>"
                            "<parentPath>/SURVEY/CHIKEI/DATA</parentPath><level>3</level></classItem>"
                            "<classItem><className>図面</className><regulation>AB?001</regulation>"
                            "<parentPath>/SURVEY/CHIKEI/DATA/CHIKEIZU</parentPath><level>4</level></classItem>"
                            "</surveyclass>");
        master = std::make_unique<IMaster>(MASTER_TYPE{product, MASTER_SURVEY_CLASS});
        ASSERT_TRUE(master->load(path, true));
        classes = std::make_unique<SurveyClassMasterOperator>(master.get(), false);
        ASSERT_TRUE(classes->initData());
        rule.setProductID(product);
        tree = std::make_unique<moldo_test::DeliveryTree>(product, *objects, *hierarchy);
    }

    ViewNode* folder(ViewNode* parent, const std::string& name) {
        return view->appendChild(parent != nullptr ? parent : view, view->createViewNode(++ids, ViewNode::KIND_FOLDER, name, nullptr));
    }

    // A candidate record whose first child is the file of that name.
    TreeNode* candidate(const std::string& fileName) {
        TreeNode* record = tree->add(nullptr, 6111, ROLE_XMLDATA, "成果");
        tree->add(record, 6112, ROLE_REALFILE, fileName);
        return record;
    }

    ViewHierarchyManager* views = nullptr;
    ViewHierarchy* view = nullptr;
    std::unique_ptr<IMaster> master;
    std::unique_ptr<SurveyClassMasterOperator> classes;
    EngineRule rule;
    std::unique_ptr<moldo_test::DeliveryTree> tree;
    unsigned int ids = 0;
};

TEST_F(TopographicPlacing, AResultFileGoesUnderTheSubCategoryItsNameCarries) {
    OpenTopographicView<chikei::InspectViewCreaterDepend> inspect(&rule, classes.get());
    OpenTopographicView<chikei::ImageViewCreaterDepend> image(&rule, classes.get());
    struct Case {
        const char* subCategory;
        const char* file;
        bool placed;
        const char* why;
    };
    const std::vector<Case> cases = {
        {"地形図3", "AB3001.DAT", true, "third character the sub-category's digit"},
        {"地形図3", "AB4001.DAT", false, "another digit"},
        {"地形図B", "ABb001.DAT", true, "a lower-case letter matches"},
        {"地形図0", "ABA001.DAT", true, "a name ending in 0 takes A"},
        {"地形図", "ABA001.DAT", true, "a name ending in a double-byte character takes A"},
        {"地形図3", "AB3001", false, "not 8.3"},
        {"地形図3", "ab3001.DAT", false, "the prefix is compared byte for byte"},
        {"測点3", "XY3001.DAT", true, "no class of the master: only the third character"},
    };
    for (const Case& c : cases) {
        // inspection view: the result folder below the sub-category; image view: the reverse
        ViewNode* result = folder(folder(nullptr, c.subCategory), "測量成果");
        ViewNode* subCategory = folder(folder(nullptr, "測量成果"), c.subCategory);
        EXPECT_EQ(inspect.checkTargetNode(candidate(c.file), result), c.placed) << c.why;
        EXPECT_EQ(image.checkTargetNode(candidate(c.file), subCategory), c.placed) << c.why;
    }
    // a record without a file is placed; a node that is no result folder is the engine's
    ViewNode* result = folder(folder(nullptr, "地形図3"), "測量成果");
    EXPECT_TRUE(inspect.checkTargetNode(tree->add(nullptr, 6111, ROLE_XMLDATA, "空"), result));
    EXPECT_TRUE(inspect.checkTargetNode(candidate("ZZ9.TXT"), folder(nullptr, "他")));
}

}  // namespace
