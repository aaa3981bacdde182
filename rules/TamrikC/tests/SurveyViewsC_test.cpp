// The views and the inspection list of the second-generation survey pack driven directly on
// delivery trees made in the test: the user files and folders its later kinds hide, the survey
// areas it shares with the agency views, the list that only the ministry's cadastral versions
// fill, and the agency inspection view that leaves out image files outside the guideline.
#include "DeliveryTree.h"
#include "PackEntryChecks.h"
#include "SurveyCheckFixture.h"

#include <tamrikc/ImageViewCreater.h>
#include <tamrikc/ImageViewCreaterDepend.h>
#include <tamrikc/InspectListCreater.h>
#include <tamrikc/InspectViewCreater.h>
#include <tamrikc/InspectViewCreaterDepend.h>

#include <tamrika/ImageViewCreater.h>
#include <tamrika/InspectViewCreater.h>

#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Filter.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <memory>
#include <string>
#include <vector>

using namespace rulepack_test;

namespace {

namespace current = mlit_doboku_sekkei_survey_H20_05;
namespace agency = mlit_doboku_sekkei_survey_depend_H20_05;
namespace first = mlit_doboku_sekkei_survey_H15_03;

const unsigned int kSurveyData = 6000;
const unsigned int kArea = 6003;
const unsigned int kDocFolder = 6087;
const unsigned int kDocFile = 6088;
const unsigned int kIrregular = 999001;

// Each Open class republishes protected members through using-declarations, so the tests call the
// production code itself and override nothing. As a template, this one wraps the inspection views
// of both editions, which lets one test compare them call for call.
template <class View>
class Open : public View {
public:
    using View::View;
    using View::checkTargetNode;
};

class OpenInspect : public current::InspectViewCreater {
public:
    using InspectViewCreater::checkTargetNode;
    using InspectViewCreater::getViewDefMasterExtend;
    using InspectViewCreater::InspectViewCreater;
};

template <class View>
class OpenImage : public View {
public:
    using View::View;
    using View::isRegistUserFolder;
};

// getKuikiPath is called on the class without an object, so the paths it answers from cannot
// belong to one view instance.
class OpenAgency : public agency::InspectViewCreaterDepend {
public:
    using InspectViewCreaterDepend::checkTargetNode;
    using InspectViewCreaterDepend::getKuikiPath;
    using InspectViewCreaterDepend::InspectViewCreaterDepend;
};

class OpenList : public current::InspectListCreater {
public:
    using InspectListCreater::createInspectionListFilter;
    using InspectListCreater::getTitle;
    using InspectListCreater::InspectListCreater;
};

class SurveyViewsC : public tamrik_test::SurveyCheckFixture {
protected:
    // The base SetUp has to run first: the tree is built from the product and the dereferenced
    // object and hierarchy managers.
    void SetUp() override {
        SurveyCheckFixture::SetUp();
        tree = std::make_unique<moldo_test::DeliveryTree>(product, *objects, *hierarchy);
        top = tree->add(nullptr, 0, ROLE_FOLDER | ROLE_ROOTFOLDER, "");
    }

    // A fatal ASSERT needs a function returning void, so a failed add is only recorded here and
    // the null still goes back to the caller.
    TreeNode* put(TreeNode* parent, unsigned int kind, unsigned int roles, const std::string& name) {
        TreeNode* node = tree->add(parent, kind, roles, name);
        EXPECT_NE(node, nullptr);
        return node;
    }

    // The rule of SURVEY.XML under a test class of the ministry with the cadastral key, on this
    // edition's masters.
    RuleImpl* cadastralRule(const std::string& key) {
        // Paths 101 and 102 come from the H20_05 folder, while 121 is taken from H15_03. The key
        // alone varies between callers, so it is what tells one cadastral version from another.
        return loadTestClassRule("国土交通省", "地籍", key, "SURVEY.XML", "TamrikC.dll",
                                 "<path id=\"101\" rule_id=\"1\">\\DOBOKU\\SURVEY\\H20_05\\SCHEMAMST.XML</path>"
                                 "<path id=\"102\" rule_id=\"1\">\\DOBOKU\\SURVEY\\H20_05\\STRUCT.XML</path>"
                                 "<path id=\"121\" rule_id=\"1\">\\DOBOKU\\SURVEY\\H15_03\\SURVEYCLASS.XML</path>");
    }

    // The work area key repeats the three arguments of loadRule joined by underscores. It is set
    // even when loading failed, so callers check the returned rule before going on.
    RuleImpl* designRule() {
        RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
        surveyKey("H20_05_SURVEY.XML_1");
        return rule;
    }

    void surveyKey(const std::string& key) {
        workArea->getProperties().setProperty("SurveyIRuleLoadKey", MasterItem(key));
    }

    std::unique_ptr<moldo_test::DeliveryTree> tree;
    TreeNode* top = nullptr;
};

// Only the kind of the REG folder changes from case to case; the SUB folder and the files below
// keep theirs. A different outcome therefore comes from an ancestor two levels above the file, not
// from the file or its direct parent.
TEST_F(SurveyViewsC, UserFilesAndFoldersBelowTheLaterKindsAreHiddenHereAndShownByTheFirstEdition) {
    RuleImpl* rule = designRule();
    ASSERT_NE(rule, nullptr);
    const unsigned int regulation = ROLE_FOLDER | ROLE_REGURATIONFOLDER;
    struct Case {
        unsigned int kind;
        bool fileShownHere, fileShownFirst, folderShownHere, folderShownFirst;
    };
    // After the kind, each row gives the file result here and in the first edition, then the
    // folder result here and in the first edition. The row for 6209 thus reads: hidden here, shown
    // there, for both files and folders.
    const std::vector<Case> cases = {
        {6209, false, true, false, true},   // the later others folder
        {kDocFolder, false, true, true, true},  // the document folder hides files only
        {6500, false, false, false, false},  // a kind of the first edition
        {6101, true, true, true, true},     // any other kind
    };
    // All four views get the same rule, so where the editions differ the cause is the view class
    // and not the masters behind it.
    Open<current::InspectViewCreater> view(rule);
    Open<first::InspectViewCreater> firstView(rule);
    OpenImage<current::ImageViewCreater> image(rule);
    OpenImage<first::ImageViewCreater> firstImage(rule);
    for (const Case& c : cases) {
        TreeNode* folder = put(put(top, c.kind, regulation, "REG"), 6101, ROLE_FOLDER, "SUB");
        TreeNode* file = put(folder, 6102, ROLE_REALFILE | ROLE_USERFILE, "U.TXT");
        EXPECT_EQ(view.checkTargetNode(file), c.fileShownHere) << c.kind;
        EXPECT_EQ(firstView.checkTargetNode(file), c.fileShownFirst) << c.kind;
        TreeNode* user = put(folder, 999000, ROLE_FOLDER | ROLE_USERFOLDER, "USER");
        EXPECT_EQ(image.isRegistUserFolder(user), c.folderShownHere) << c.kind;
        EXPECT_EQ(firstImage.isRegistUserFolder(user), c.folderShownFirst) << c.kind;
        // a file of the guideline is never hidden
        EXPECT_TRUE(view.checkTargetNode(put(folder, 6102, ROLE_REALFILE, "F.TXT"))) << c.kind;
    }
}

// One class writes and another reads: OpenInspect builds its master from the area records, then
// OpenAgency is asked for the paths.
TEST_F(SurveyViewsC, TheAreasThisViewRecordsReachALaterAgencyView) {
    RuleImpl* rule = designRule();
    ASSERT_NE(rule, nullptr);
    TreeNode* survey = put(top, kSurveyData, ROLE_REALFILE | ROLE_CONTROLFILE, "SURVEY.XML");
    // make_pair turns the literals into plain character pointers, so both pairs have one type and
    // can stand in the same braced list.
    for (const auto& area : {std::make_pair("1", "北地区"), std::make_pair("2", "")}) {
        const std::string name = area.second;
        // The name element is left out for an empty name. Area 2 therefore has only its number,
        // and the view is expected to show it as 区域2.
        const std::string xml = std::string("<測量区域情報><区域番号>") + area.first + "</区域番号>" +
                                (name.empty() ? std::string() : "<区域名称>" + name + "</区域名称>") + "</測量区域情報>";
        ASSERT_NE(builder->makeRecord(kArea, xml, ROLE_XMLDATA, kArea, name, survey), nullptr);
    }
    OpenInspect view(rule);
    view.setSpecNode(survey);
    // This call does more than return the master: it also records the area paths, so it must come
    // after the area records and setSpecNode and before the getKuikiPath checks.
    IMaster* master = view.getViewDefMasterExtend();
    ASSERT_NE(master, nullptr);
    std::vector<std::string> names;
    ViewDefMasterOperator op(master, false);
    ASSERT_TRUE(op.initData());
    // The operator counts from 1, so the last valid index is getCount() itself.
    for (unsigned int i = 1; i <= op.getCount(); ++i)
        names.push_back(op.indexOf(i).getParam(ViewDefMasterOperator::VDM_NAME).toString());
    // The order matters as well as the names: the areas stand between the management folder and
    // the certificates folder, in the order of their records.
    EXPECT_EQ(names, (std::vector<std::string>{"測量", "測量情報管理", "北地区", "区域2", "各種証明書・説明書等",
                                               "協議書・特記仕様書等", "基準外フォルダ"}));
    EXPECT_EQ(OpenAgency::getKuikiPath("1"), "測量/北地区");
    EXPECT_EQ(OpenAgency::getKuikiPath("2"), "測量/区域2");
}

TEST_F(SurveyViewsC, TheListTakesDocumentsOnlyUnderTheMinistrysCadastralVersions) {
    const unsigned int listed = ROLE_REALFILE | ROLE_INSPECTIONINFO;
    Properties options;
    // The list receives the address of these options, so they are declared outside the loop and
    // outlive every list made in it.
    options.setProperty("検査済のみ", MasterItem(false));
    struct Case {
        const char* key;  // empty: the design edition
        bool listed;
    };
    for (const Case& c : std::vector<Case>{{"", false}, {"H28_04", true}}) {
        SCOPED_TRACE(c.key);
        RuleImpl* rule = std::string(c.key).empty() ? designRule() : cadastralRule(c.key);
        ASSERT_NE(rule, nullptr);
        TreeNode* docs = put(top, kDocFolder, ROLE_FOLDER | ROLE_REGURATIONFOLDER, "DOC");
        TreeNode* document = put(docs, kDocFile, listed, "DOC001.PDF");
        TreeNode* survey = put(top, kSurveyData, ROLE_REALFILE | ROLE_REGURATIONFOLDER | ROLE_CONTROLFILE, "SURVEY.XML");
        OpenList list(rule);
        list.setProperties(&options);
        // The caller owns the filter that the list creates, hence the unique_ptr.
        std::unique_ptr<Filter> filter(list.createInspectionListFilter());
        ASSERT_NE(filter, nullptr);
        EXPECT_EQ(filter->isMatch(*document), c.listed);
        // the first edition's conditions still hold: a stray file whose rule is found
        EXPECT_FALSE(filter->isMatch(*put(survey, 6102, listed, "X.TXT")));
        // The title is expected in both turns, so it does not depend on whether the filter takes
        // the document.
        EXPECT_EQ(list.getTitle(document->getReference()), "資料");
        // Taking the rule's library out ends the turn, so the next rule is loaded without this one
        // beside it. Nothing may use the rule after this line.
        rules->removeSpecLibrary(rule->getSpecKeyType());
    }
}

TEST_F(SurveyViewsC, TheAgencyViewLeavesOutOutsideImagesButUnderTheCadastralVersions) {
    struct Case {
        const char* name;
        unsigned int kind;
        bool keptSurvey, keptCadastral;
    };
    // Kind and extension decide together. A.TIF and a.tif are both left out, so case does not
    // count; JPEG and TIFF are not among the excluded extensions; the name TIF has no dot and so
    // no extension; G.TIF stays because its kind is not kIrregular.
    const std::vector<Case> cases = {
        {"A.TIF", kIrregular, false, true}, {"a.tif", kIrregular, false, true}, {"B.SAF", kIrregular, false, true},
        {"C.jpg", kIrregular, false, true}, {"D.JPEG", kIrregular, true, true}, {"E.TIFF", kIrregular, true, true},
        {"F.PDF", kIrregular, true, true},  {"TIF", kIrregular, true, true},     {"G.TIF", 6112, true, true},
    };
    for (bool cadastral : {false, true}) {
        RuleImpl* rule = cadastral ? cadastralRule("H25_05") : designRule();
        ASSERT_NE(rule, nullptr);
        OpenAgency view(rule);
        for (const Case& c : cases) {
            TreeNode* file = put(top, c.kind, ROLE_REALFILE, c.name);
            EXPECT_EQ(view.checkTargetNode(file, nullptr), cadastral ? c.keptCadastral : c.keptSurvey)
                << c.name << (cadastral ? " cadastral" : " survey");
        }
        rules->removeSpecLibrary(rule->getSpecKeyType());
    }
    // without a survey rule the exclusion applies
    surveyKey("H99_99_SURVEY.XML_1");
    // This rule carries only the product id, and the loop has already removed the libraries it
    // loaded, so the view finds no survey rule under the key. A.TIF is then refused, as under the
    // design edition.
    EngineRule bare;
    bare.setProductID(product);
    OpenAgency view(&bare);
    EXPECT_FALSE(view.checkTargetNode(put(top, kIrregular, ROLE_REALFILE, "A.TIF"), nullptr));
    // the image view of the agency variant is the first one's
    agency::ImageViewCreaterDepend image(&bare);
    // The pointer form of dynamic_cast gives null for an unrelated type, so a changed base class
    // would show up as a failed expectation rather than an exception.
    EXPECT_NE(dynamic_cast<maff_doboku_sekkei_survey_depend_H15_09::ImageViewCreaterDepend*>(&image), nullptr);
}

}  // namespace
