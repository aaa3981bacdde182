// The second-generation survey pack as the engine meets it: its rule through the shipped spec
// definitions with its role table, its check factories, the item counter of its own, the
// cadastral switches of its document operator and its irregular reader, the result key of its
// survey management file reader, and the attribute and raster files of SXF drawings that its
// result-file operator registers after each drawing through Draftlink.
#include "PackEntryChecks.h"
#include "RulePackFixture.h"

#include <tamrikc/DataCheckerDepend0300.h>
#include <tamrikc/ExtensionSurveyChecker.h>
#include <tamrikc/OverlapSurveyChecker.h>
#include <tamrikc/SurveyLastExistChecker.h>
#include <tamrikc/SurveyNamingChecker.h>
#include <tamrikc/SurveyOriginalChecker.h>
#include <tamrikc/ImageReader.h>
#include <tamrikc/ImageViewCreater.h>
#include <tamrikc/InspectListCreater.h>
#include <tamrikc/InspectViewCreater.h>
#include <tamrikc/IrregularImageReader.h>
#include <tamrikc/Rule.h>
#include <tamrikc/RuleFileRegisterOperator.h>
#include <tamrikc/RuleSurveyInfoFileRegisterOperator.h>
#include <tamrikc/SurveyInfoFileRegisterItem.h>

#include <tamrika/CADSurveyStandardChecker.h>
#include <tamrika/CompareSurveyDataChecker.h>
#include <tamrika/ExtensionSurveyChecker.h>
#include <tamrika/FixedSurveyDataChecker.h>
#include <tamrika/ImageReader.h>
#include <tamrika/LocationSurveyDataChecker.h>
#include <tamrika/MokurokuCreater.h>
#include <tamrika/SurveyInfoFileRegisterItem.h>
#include <tamrika/SurveyLastChecker.h>
#include <tamrika/SurveyLastExistChecker.h>
#include <tamrika/SurveyNamingChecker.h>

#include <sxf/SxfFixtures.h>

#include <moldo/CheckErrReporterImpl.h>
#include <moldo/CheckerSupport.h>
#include <moldo/FixedDataChecker.h>
#include <moldo/NamingChecker.h>
#include <moldo/OverlapChecker.h>
#include <moldo/PDFFileCheckerEx.h>
#include <moldo/FileRegisterItem.h>
#include <moldo/RootItem.h>
#include <moldo/RuleImpl.h>

#include <moldo/RulesFactoryImpl.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/XmlDOMDocument.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <filesystem>
#include <map>
#include <memory>
#include <string>
#include <vector>

using namespace rulepack_test;

namespace {

namespace current = mlit_doboku_sekkei_survey_H20_05;
namespace agency = mlit_doboku_sekkei_survey_depend_H20_05;
namespace first = mlit_doboku_sekkei_survey_H15_03;
namespace firstAgency = maff_doboku_sekkei_survey_depend_H15_09;

// Class, sub-class and detail joined by slashes. The three parts must match class_a, class_b and
// class_c of the row that cadastralRule adds to WORKDEF.XML, or the rule is asked for under a
// class that has no row.
const char* const kCadastralClass = "国土交通省/地籍/試験";
// A survey rule key is the edition, the management file and the rule id joined by underscores:
// H20_05, SURVEY.XML and 1 give this one. The tests build the cadastral keys in the same form.
const char* const kDesignKey = "H20_05_SURVEY.XML_1";

// The instance is fetched through a lambda, so nothing of the pack is touched while the statics of
// this test program are being set up.
const rulepack_test::PackRule kPack{"TamrikC", [] { return static_cast<RuleImpl*>(current::Rule::getInstance()); }};

// The factory operations, protected in every check factory, called through the engine's base.
struct Factory : RuleCheckerImpl {
    // A protected member may only be named through the derived class, hence &Factory:: and not
    // &RuleCheckerImpl::. The pointer still has the base's type, so it applies to a factory that
    // is no Factory at all, and the call reaches that object's own override. The caller takes over
    // the checker returned.
    static IDataChecker* common(RuleCheckerImpl& f, uint32_t id) { return (f.*(&Factory::createCommonDataChecker))(id); }
    static IDataLastChecker* last(RuleCheckerImpl& f, uint32_t id) { return (f.*(&Factory::createLastChecker))(id); }
    static IDataDiskLastChecker* disk(RuleCheckerImpl& f, uint32_t id) { return (f.*(&Factory::createDiskLastChecker))(id); }
};

// The using lines make the role step callable by itself, so a test can hand it a bare record
// without registering a file.
class DocumentOperator : public current::RuleFileRegisterOperator {
public:
    using RuleFileRegisterOperator::RuleFileRegisterOperator;
    using RuleFileRegisterOperator::setDataToRorozRole;
};

class Irregular : public current::IrregularImageReader {
public:
    using IrregularImageReader::IrregularImageReader;
    using IrregularImageReader::registXmlNotWrittenRegulationData;
    using IrregularImageReader::setMediaNum;
};

class Reader : public current::ImageReader {
public:
    using ImageReader::ImageReader;
    using ImageReader::getSchemaMasterOperator;
    using ImageReader::getSeikaKey;
    using ImageReader::setRuleSurveyFileInfoOperator;
};

// The pack's result-file operator is its own: set up through its creator, the information
// operator, which queues it as the item of a result record.
class InfoOperator : public current::RuleSurveyInfoFileRegisterOperator {
public:
    explicit InfoOperator(IRule* rule) : RuleSurveyInfoFileRegisterOperator(nullptr, rule, nullptr) {}
    // Must run before registDependFile, which puts its item into this list. Only the address of
    // the list is kept, so the list has to live until that call is over.
    void queueInto(IImageReadItem* parent, std::list<IImageReadItem*>& children) {
        m_parentItem = parent;
        m_childItems = &children;
    }
    using RuleSurveyInfoFileRegisterOperator::registDependFile;
};

// The parent of the items made in a test.
class Root : public RootItem {
public:
    // The overrides of Root do nothing, so the items in a test's lists are only those the code
    // under test put there.
    void step(unsigned long) override {}
    void resize(int) override {}
    bool update() override { return true; }
    void updateEx(unsigned long, unsigned long) override {}

protected:
    int _createChildren(std::list<IImageReadItem*>&) override { return 0; }
};

class SurveyPackC : public RulePackFixture {
protected:
    // ROROZ_APP_DIR belongs to the whole process. Left set, it would send the tests that run later
    // to a temporary folder, so it is put back even when a test ended early on a failed assertion.
    void TearDown() override {
        restoreApplication();
        RulePackFixture::TearDown();
    }

    // The rule of SURVEY.XML under the test guideline class of cadastral keys (H17_06, H25_05), on
    // this edition's masters.
    RuleImpl* cadastralRule(const std::string& key) {
        // Both cadastral editions get these same masters, so a different result under H17_06 and
        // H25_05 comes from the code's handling of the version and not from different master data.
        // Only the survey class master is taken from the H15_03 folder.
        const std::string paths =
            "<path id=\"101\" rule_id=\"1\">\\DOBOKU\\SURVEY\\H20_05\\SCHEMAMST.XML</path>"
            "<path id=\"102\" rule_id=\"1\">\\DOBOKU\\SURVEY\\H20_05\\STRUCT.XML</path>"
            "<path id=\"121\" rule_id=\"1\">\\DOBOKU\\SURVEY\\H15_03\\SURVEYCLASS.XML</path>";
        std::string specs;
        std::string infos;
        // Both editions are written whichever key is asked for. The file is thus the same on each
        // call, and a test may go from one edition to the other.
        for (const char* edition : {"H17_06", "H25_05"}) {
            infos += std::string("<spec_info key=\"") + edition +
                     "\"><name>地籍調査成果電子納品要領</name><main_control_name>SURVEY.XML</main_control_name></spec_info>";
            specs += std::string("<spec><key>") + edition +
                     "</key><control_name>SURVEY.XML</control_name><rule_dll rule_id=\"1\">TamrikC.dll</rule_dll>" + paths +
                     "</spec>";
        }
        // The file is replaced as a whole, so repeated calls add nothing up. Its name is repeated
        // in the WORKDEF row below and the two must agree.
        EXPECT_TRUE(rz::writeFileAtomic(rz::join(masterFolder, "SPEC/SPECDEF_TEST_CADASTRAL.XML"),
                                        std::string("<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\r\n<specdef ministry=\"国土交通省\">"
                                                        "<example><spec><key/><control_name/><control_subname rule_id=\"\"/>"
                                                        "<rule_dll rule_id=\"\"/><path id=\"\" rule_id=\"\"/></spec></example><specs>") +
                                            specs + "</specs>" + infos + "</specdef>\r\n"));
        std::string workdef;
        const std::string workdefPath = rz::join(masterFolder, "WORKDEF.XML");
        EXPECT_TRUE(rz::readWholeFile(workdefPath, workdef));
        // The row names the shipped design definitions next to the test ones, so the cadastral
        // class refers to both files.
        const std::string row = std::string(
            "<work><class_a>国土交通省</class_a><class_b>地籍</class_b><class_c>試験</class_c>"
            "<spec id=\"1\">SPECDEF_DOBOKU_SEKKEI.XML</spec><spec id=\"4\">SPECDEF_TEST_CADASTRAL.XML</spec></work>");
        // A test may call this several times, and the row from an earlier call is then found and
        // not added twice. The insertion needs a closing works tag in the text: without one,
        // insert would get npos and throw.
        if (workdef.find(row) == std::string::npos) {
            workdef.insert(workdef.find("</works>"), row);
            EXPECT_TRUE(rz::writeFileAtomic(workdefPath, workdef));
            // The work definitions may have been loaded before the row existed. They are unloaded
            // and set again from the changed file so that the new class is known when loadRule
            // asks for it below.
            commonMasters->unloadMaster(MASTER_TYPE{product, MASTER_WORKDEF});
            EXPECT_TRUE(commonMasters->setMasterType(MASTER_WORKDEF, workdefPath));
        }
        return loadRule(key, "SURVEY.XML", "1", std::string(kCadastralClass));
    }

    // Puts the key straight into the work area, where the code under test finds which survey rule
    // applies. The key does not have to name an existing rule: the tests use H99_99_SURVEY.XML_1,
    // an edition the test definitions do not have, for the case without a survey rule.
    void surveyKey(const std::string& key) {
        workArea->getProperties().setProperty("SurveyIRuleLoadKey", MasterItem(key));
    }

    // An application folder for the rest of the test whose EXTENSION holds the library (none: no
    // library).
    void application(const char* library) {
        // Each call starts from a new folder, so a library linked by an earlier call cannot be
        // found by a later one.
        const std::string app = rz::test::makeTempDir("tamrikcapp");
        ASSERT_TRUE(rz::createFolderTree(rz::join(app, "EXTENSION")));
        // linked where it was built, so that it finds the libraries beside it
        if (library != nullptr) std::filesystem::create_symlink(library, rz::join(app, "EXTENSION/Draftlink.so"));
        // The variable is saved on the first call only. On a second call it already holds a
        // temporary folder, and saving that would lose the build's own folder for good.
        if (!m_appSet) {
            if (const char* before = std::getenv("ROROZ_APP_DIR")) {
                m_hadApp = true;
                m_savedApp = before;
            }
            m_appSet = true;
        }
        // From here on the application folder holds at most Draftlink. A test therefore loads its
        // rule before it calls this, or calls restoreApplication before it loads another.
        setenv("ROROZ_APP_DIR", app.c_str(), 1);
    }

    // The application folder of the build again (the rules are loaded from it).
    void restoreApplication() {
        // A variable that was set gets its old value back, one that was absent is removed again,
        // and nothing happens if application was never called. The saved state is kept, so the
        // call may be repeated, as when a test calls it and TearDown does so again.
        if (m_hadApp) {
            setenv("ROROZ_APP_DIR", m_savedApp.c_str(), 1);
        } else if (m_appSet) {
            unsetenv("ROROZ_APP_DIR");
        }
    }

private:
    bool m_appSet = false;
    // Tells a variable that was absent from one that was set but empty; m_savedApp is an empty
    // string in both cases.
    bool m_hadApp = false;
    std::string m_savedApp;
};

// ---- the rule and its factories -------------------------------------------------------------------

TEST_F(SurveyPackC, TheShippedSpecLoadsTheRuleWithItsRoles) {
    rulepack_test::expectOwnRulesAtOrdinalOne({kPack});
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    rulepack_test::expectLoadedEdition(rule, kPack, kDesignKey, "SURVEY.XML", {101, 102, 103, 111, 116, 117, 120, 121},
                                       "/SURVEY/H20_05/");
    // Role 8 is filled by the first survey pack's class, while the other classes listed here are
    // this pack's own.
    rulepack_test::expectRoleTable(rule, product,
                                   {{1, &typeid(current::ImageReader)},
                                    {2, nullptr},
                                    {3, &typeid(current::InspectViewCreater)},
                                    {4, &typeid(current::ImageViewCreater)},
                                    {6, &typeid(current::IrregularImageReader)},
                                    {7, &typeid(current::InspectListCreater)},
                                    {8, &typeid(first::MokurokuCreater)}});
}

// Selects which of the three protected factory operations a row of the table calls. The ids are
// looked up per operation, so an id means little without it.
enum class Made { Common, Last, Disk };

TEST_F(SurveyPackC, EachFactoryMakesItsRowsAndCallsItsFallbacksByClass) {
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_RULE_CHECKER));
    // The role pointer keeps the ownership and base is only a view of the same object, so role has
    // to stay alive for the whole loop.
    auto* base = dynamic_cast<RuleCheckerImpl*>(role.get());
    ASSERT_NE(base, nullptr);
    EXPECT_EQ(dynamic_cast<firstAgency::DataCheckerDepend*>(base), nullptr);
    // The agency factory is built directly on the loaded rule, since the operator the rule itself
    // hands out is the plain one, as the check above shows.
    agency::DataCheckerDepend0300 depend(rule);
    std::map<std::string, RuleCheckerImpl*> factories = {{"base", base}, {"0300", &depend}};
    struct Case {
        const char* factory;
        Made operation;
        uint32_t id;
        const std::type_info* made;  // null: none made
    };
    // The same id can give a different class in each factory. Common id 3 is the engine's
    // NamingChecker from the base and this pack's SurveyNamingChecker from 0300; common id 5 goes
    // the other way, from the first pack's fixed data checker to the engine's. Disk id 1004 yields
    // nothing from the base and a checker from 0300.
    const std::vector<Case> cases = {
        {"base", Made::Common, 5, &typeid(first::FixedSurveyDataChecker)},
        {"base", Made::Common, 8, &typeid(first::CompareSurveyDataChecker)},
        {"base", Made::Common, 9, &typeid(first::LocationSurveyDataChecker)},
        {"base", Made::Common, 3, &typeid(NamingChecker)},
        {"base", Made::Common, 104, &typeid(current::SurveyOriginalChecker)},
        {"base", Made::Last, 103, &typeid(first::SurveyLastChecker)},
        {"base", Made::Last, 11, &typeid(current::ExtensionSurveyChecker)},
        {"base", Made::Last, 1, &typeid(OverlapChecker)},
        {"base", Made::Disk, 1004, nullptr},
        // the agency factory passes TamrikB's own choices by
        {"0300", Made::Last, 103, &typeid(first::SurveyLastChecker)},
        {"0300", Made::Last, 1, &typeid(current::OverlapSurveyChecker)},
        {"0300", Made::Last, 11, &typeid(current::ExtensionSurveyChecker)},
        {"0300", Made::Last, 105, &typeid(agency::SurveyLastExistChecker)},
        {"0300", Made::Disk, 1004, &typeid(firstAgency::CADSurveyStandardChecker)},
        {"0300", Made::Disk, 1008, &typeid(PDFFileCheckerEx)},
        {"0300", Made::Common, 3, &typeid(current::SurveyNamingChecker)},
        {"0300", Made::Common, 104, &typeid(current::SurveyOriginalChecker)},
        {"0300", Made::Common, 5, &typeid(FixedDataChecker)},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.factory) + " " + std::to_string(c.id));
        // The name must be one of the two keys of the map: for any other, operator[] would add a
        // null pointer and the reference would be taken from it.
        RuleCheckerImpl& factory = *factories[c.factory];
        std::unique_ptr<IDataChecker> made;
        switch (c.operation) {
            case Made::Common: made.reset(Factory::common(factory, c.id)); break;
            case Made::Last: made.reset(Factory::last(factory, c.id)); break;
            case Made::Disk: made.reset(Factory::disk(factory, c.id)); break;
        }
        if (c.made == nullptr) {
            EXPECT_EQ(made, nullptr);
        } else {
            ASSERT_NE(made, nullptr);
            // typeid compares the exact class. A dynamic_cast would also accept a class derived
            // from the expected one, and so could hide a factory that chose the wrong level.
            EXPECT_EQ(typeid(*made), *c.made) << typeid(*made).name();
        }
    }
}

// ---- items ---------------------------------------------------------------------------------------

TEST_F(SurveyPackC, ItemsAreNumberedByThePacksOwnCounter) {
    // Declared before the items, so that it is destroyed after them; they are given its address as
    // their parent.
    Root root;
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    current::SurveyInfoFileRegisterItem a(&root, new current::RuleFileRegisterOperator(nullptr, rule, nullptr));
    // an item of the first survey pack between them takes no number of this pack's
    first::SurveyInfoFileRegisterItem other(&root, new current::RuleFileRegisterOperator(nullptr, rule, nullptr));
    current::SurveyInfoFileRegisterItem b(&root, new current::RuleFileRegisterOperator(nullptr, rule, nullptr));
    // Only the distance is checked, because items made earlier in the process may have moved the
    // counter on. If a has number n, b must have n + 1; a counter shared with the first pack would
    // have made it n + 2.
    EXPECT_EQ(b.getItemNumber(), a.getItemNumber() + 1);
}

// ---- the cadastral switches -------------------------------------------------------------------------

TEST_F(SurveyPackC, ADocumentFileLosesItsDataRoleOnlyUnderTheCadastralVersions) {
    // The role step is called for a document file and a result file under each survey rule, and
    // both start with the XML data role. A role missing afterwards was therefore taken away by
    // that step.
    struct Case {
        const char* name;
        const char* key;  // the survey rule's edition; empty: no survey rule
        bool cadastral;
        bool keepsRole;
    };
    const std::vector<Case> cases = {
        {"cadastral H17_06", "H17_06", true, false},
        {"this edition under the design class", "H20_05", false, true},
        {"no survey rule", "", false, true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        rules->reInitialize();
        // The operator needs a rule of its own even in the case without a survey rule, so H20_05
        // is loaded there. What is absent in that case is the rule the work area's key points to.
        RuleImpl* rule = std::string(c.key).empty() ? loadRule("H20_05", "SURVEY.XML", "1")
                         : c.cadastral          ? cadastralRule(c.key)
                                                : loadRule(c.key, "SURVEY.XML", "1");
        ASSERT_NE(rule, nullptr);
        surveyKey(std::string(c.key).empty() ? "H99_99_SURVEY.XML_1" : std::string(c.key) + "_SURVEY.XML_1");
        // Kind 6088 is the document file, the same kind the irregular reader gives to a file in
        // SURVEY/DOC, and 6111 is a survey result. The second one shows that the cadastral switch
        // does not reach beyond documents.
        IRoroz* document = objects->create(ROROZ_TYPE{product, 6088, ROLE_REALFILE | ROLE_XMLDATA}, 0);
        IRoroz* result = objects->create(ROROZ_TYPE{product, 6111, ROLE_REALFILE | ROLE_XMLDATA}, 0);
        ASSERT_NE(document, nullptr);
        DocumentOperator op(nullptr, rule, nullptr);
        op.setDataToRorozRole(document);
        op.setDataToRorozRole(result);
        EXPECT_EQ(document->hasRole(ROLE_XMLDATA), c.keepsRole);
        // only survey documents
        EXPECT_TRUE(result->hasRole(ROLE_XMLDATA));
    }
}

// The shipped class master has no sub-class records: a look-up by sub-class finds no format and
// no extension list.
class NamingUnderRule : public current::SurveyNamingChecker {
public:
    using SurveyNamingChecker::SurveyNamingChecker;
    using SurveyNamingChecker::check_SurveyNamingRule;
    // Selects the parameter row that the naming check reads, a step the test has to do because it
    // calls the check directly. setParam must come first, and an index past the last row throws.
    void useRow(unsigned int index) { m_pCheckerItems = moldo::rowsOf(m_pParam).at(index); }
};

class ExtensionUnderRule : public current::ExtensionSurveyChecker {
public:
    using ExtensionSurveyChecker::checkFileExt;
    using ExtensionSurveyChecker::ExtensionSurveyChecker;
};

TEST_F(SurveyPackC, TheLaterCadastralVersionsLookTheFormatsAndExtensionsUpBySubClass) {
    struct Case {
        const char* key;
        const char* wording;  // of the survey labels under the version
        const char* subDivision;
        first::CheckReturnTyp verdict;
    };
    // The wording is part of the element names, so each version needs its own records: 地籍基本調査
    // gives the element 地籍基本調査細区分, and 地籍調査 gives 地籍調査細区分. With the same sub-division, H25_05
    // finds no format while H17_06 accepts the name, which shows that only the later version looks
    // by sub-class.
    const std::vector<Case> cases = {
        {"H25_05", "地籍基本調査", "基準点測量", first::NAMING_NO_FORMAT},
        {"H25_05", "地籍基本調査", "", first::NAMING_NOTHING},
        {"H17_06", "地籍調査", "基準点測量", first::NAMING_OK},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.key) + " " + c.subDivision);
        rules->reInitialize();
        RuleImpl* rule = cadastralRule(c.key);
        ASSERT_NE(rule, nullptr);
        surveyKey(std::string(c.key) + "_SURVEY.XML_1");
        // A root is made only when none stands, so the second and third case do not add another to
        // the same hierarchy.
        if (hierarchy->getRoot() == nullptr) {
            hierarchy->appendChild(objects->create(ROROZ_TYPE{product, 6099, ROLE_FOLDER}, 0), nullptr);
        }
        // a result "成果表" in KITEN/DATA related to a survey information record of the kind
        const std::string w = c.wording;
        // Builds the chain the checks walk: a file lies under a result, and the result is related
        // to the information record that carries the sub-division. The kind of that record is a
        // parameter because the naming check is given one of kind 6212 and the extension check one
        // of kind 6007.
        const auto resultUnder = [&](unsigned int infoKind) {
            IRoroz* info = builder->makeRecord(
                infoKind, "<i><" + w + "細区分>" + c.subDivision + "</" + w + "細区分></i>", ROLE_XMLDATA | ROLE_RELATE);
            IRoroz* result = builder->makeRecord(6111,
                                                 "<r><" + w + "区分フォルダ名>KITEN</" + w + "区分フォルダ名><" + w +
                                                     "成果区分フォルダ名>DATA</" + w + "成果区分フォルダ名></r>",
                                                 ROLE_XMLDATA | ROLE_RELATE, 0, "成果表");
            dynamic_cast<RorozRelate&>(result->getRole(ROLE_RELATE)).addRelate(info);
            return result;
        };
        IRoroz* file =
            builder->makeRecord(6112, "<f/>", ROLE_XMLDATA, 0, "KIS01001.TXT", resultUnder(6212)->getTreeMainRef());
        NamingUnderRule naming(rule, new CheckErrReporterImpl());
        // The pattern has eight places, as many as KIS01001 has characters before its extension.
        // The name itself thus fits, and a verdict other than OK comes from the look-up.
        naming.setParam(rulepack_test::makeParam({{{"命名規則", "aaaaannn"}}}));
        naming.useRow(0);
        EXPECT_EQ(naming.check_SurveyNamingRule(file, "KIS01001.TXT"), c.verdict);
        // the extensions under a record of the first kind: none of the sub-class, and none where no
        // sub-division names the regulation folder, so any passes; the path's own lists DOC not
        IRoroz* document = builder->makeRecord(6112, "<f/>", ROLE_XMLDATA | ROLE_REALFILE, 0, "KIS01001.DOC",
                                               resultUnder(6007)->getTreeMainRef());
        // No file is made at this path; the record only carries it. The folders KITEN and DATA in
        // it match those named in the result record.
        dynamic_cast<RorozRealFile&>(document->getRole(ROLE_REALFILE)).setPath("/media/SURVEY/KITEN/DATA/KIS01001.DOC");
        ExtensionUnderRule extension(rule, new CheckErrReporterImpl());
        // The verdict column serves here too: both H25_05 rows expect DOC to pass, and the H17_06
        // row, whose naming verdict is OK, expects it to be refused.
        EXPECT_EQ(extension.checkFileExt(document), c.verdict != first::NAMING_OK);
    }
}

TEST_F(SurveyPackC, TheDocumentFolderIsRescuedOnlyUnderTheCadastralVersions) {
    const std::string medium = rz::test::makeTempDir("medium");
    // the medium checked where it lies: its folder is the medium's folder
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string("1")));
    workArea->getProperties().setProperty("ImagePath", MasterItem(medium));
    struct Case {
        const char* name;
        bool cadastral;
        bool rescued;
    };
    for (const Case& c : std::vector<Case>{{"design class", false, false}, {"cadastral H25_05", true, true}}) {
        SCOPED_TRACE(c.name);
        rules->reInitialize();
        // The look-up keeps the key it has built. Without this removal the cadastral case would
        // start with the key H20_05 left by the design case, and the folder would not be rescued.
        workArea->getProperties().removeProperty("SurveyIRuleLoadKey");
        // The class has to change together with the rule, since the look-up builds its key from
        // the work area and not from the rule given to the reader.
        workArea->getProperties().setProperty("SpecClass", MasterItem(std::string(c.cadastral ? kCadastralClass
                                                                                              : rulepack_test::kDesignClass)));
        RuleImpl* rule = c.cadastral ? cadastralRule("H25_05") : loadRule("H20_05", "SURVEY.XML", "1");
        ASSERT_NE(rule, nullptr);
        Irregular reader(rule);
        reader.setMediaNum(1);
        Root root;
        std::list<IImageReadItem*> children;
        // The two objects are filled in by hand and nothing is created on disk: the medium stays
        // an empty folder, and the reader has only their kind and path to go by.
        WorkAreaManager::WorkAreaObject folder;
        folder.kind = 0;
        folder.path = rz::join(medium, "SURVEY/DOC");
        WorkAreaManager::WorkAreaObject file;
        file.kind = 3;
        file.path = rz::join(medium, "SURVEY/DOC/B.XLS");
        // The folder goes first and the file second, which fixes the order of the kinds expected
        // below: 6087 for the folder, then 6088 for the file.
        EXPECT_EQ(reader.registXmlNotWrittenRegulationData(&root, children, &folder), c.rescued);
        EXPECT_EQ(reader.registXmlNotWrittenRegulationData(&root, children, &file), c.rescued);
        std::vector<unsigned int> kinds;
        // The items queued by the reader belong to the test here, so each is deleted once its kind
        // has been read.
        for (IImageReadItem* child : children) {
            kinds.push_back(static_cast<FileRegisterItem*>(child)->getOperator()->getRorozID());
            delete child;
        }
        EXPECT_EQ(kinds, (c.rescued ? std::vector<unsigned int>{6087, 6088} : std::vector<unsigned int>{}));
        // the lookup built the survey key from the work area and kept it
        EXPECT_EQ(workArea->getProperties().getProperty("SurveyIRuleLoadKey").toString(),
                  c.cadastral ? "H25_05_SURVEY.XML_1" : kDesignKey);
    }
}

// ---- the survey management file's reader ----------------------------------------------------------------

TEST_F(SurveyPackC, TheResultKeyComesFromTheRecordFolderElseTheResultFolder) {
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    Reader reader(rule);
    SchemaMasterOperator* schema = reader.getSchemaMasterOperator();
    ASSERT_NE(schema, nullptr);
    struct Case {
        const char* name;
        const char* record;
        const char* result;
        bool found;
        const char* key;
    };
    // The key is the folder just below SURVEY: SURVEY/KITEN/WORK gives KITEN. The first row fills
    // both paths, with KITEN and SUIJUN, and so proves that the record folder wins. The backslash
    // row must give the same CHIKEI as the row with slashes.
    const std::vector<Case> cases = {
        {"the record folder", "SURVEY/KITEN/WORK", "SURVEY/SUIJUN/DATA", true, "KITEN"},
        {"no record folder", "", "SURVEY/CHIKEI/DATA", true, "CHIKEI"},
        {"backslashes", "", "SURVEY\\CHIKEI\\DATA", true, "CHIKEI"},
        {"neither", "", "", false, ""},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // The record itself is not used further. It is made because the builder's document then
        // holds this XML, from which the element is taken below.
        IRoroz* record = builder->makeRecord(6212, std::string(std::string("<測量情報><測量記録フォルダパス名>") + c.record +
                                                                "</測量記録フォルダパス名><測量成果フォルダパス名>" + c.result +
                                                                "</測量成果フォルダパス名></測量情報>"));
        ASSERT_NE(record, nullptr);
        const Xcs270XmlNode element = builder->document()->getDocument().getDocumentElement();
        std::string key;
        EXPECT_EQ(reader.getSeikaKey(element, key, schema), c.found);
        if (c.found) {
            EXPECT_EQ(key, c.key);
        }
        // parked under that key in this pack's table
        Xcs270XmlNode parked = element;
        EXPECT_EQ(reader.setRuleSurveyFileInfoOperator(6007, parked), c.found);
        if (c.found) {
            EXPECT_EQ(current::ImageReader::m_SurveyInfoOp.count(c.key), 1u);
        }
        // The table is static, so its entries would last into the next case. Two cases in a row
        // use the key CHIKEI, and the second would find the first one's entry even if it had
        // parked nothing.
        current::ImageReader::m_SurveyInfoOp.clear();
    }
    // the caller's message alone, for the entry without folders
    EXPECT_EQ(logLinesWith(std::string("の取得に失敗しました。")).size(), 1u);
    // The entry without folders fails twice, once in the direct call and once inside
    // setRuleSurveyFileInfoOperator, yet there is a single line. So getSeikaKey is silent by
    // itself, and its caller reports.
    EXPECT_EQ(logLinesWith(std::string("SeikaKeyの取得に失敗しました。")).size(), 1u);
    // Nothing may end up in the first pack's table, which is a separate static with the same name.
    EXPECT_EQ(first::ImageReader::m_SurveyInfoOp.size(), 0u);
}

// ---- attribute and raster files of SXF drawings ------------------------------------------------------

class SxfFollowUp : public SurveyPackC {
protected:
    void SetUp() override {
        SurveyPackC::SetUp();
        medium = rz::test::makeTempDir("medium");
        // The folders KITEN and DATA are the ones followUp writes into its result record. The path
        // on the medium and the names in the record must stay in step.
        folder = rz::join(medium, "SURVEY/KITEN/DATA");
        ASSERT_TRUE(rz::createFolderTree(folder));
        Properties& settings = workArea->getProperties();
        // checking the medium where it lies: the originals are looked for there
        settings.setProperty("QuilletDataCheck", MasterItem(std::string("1")));
        settings.setProperty("ImagePath", MasterItem(medium));
        settings.setProperty("SpecClass", MasterItem(std::string(rulepack_test::kDesignClass)));
    }

    // The default content is one letter, which will do for attribute and raster files because the
    // tests only ask whether they exist.
    void write(const std::string& name, const std::string& text = "x") {
        ASSERT_TRUE(rz::writeFileAtomic(rz::join(folder, name), text));
    }
    // A drawing (AP202 for ".P21", feature comments otherwise) that refers to its attribute file
    // (when `attributes`) and rasters, as the sample media write them.
    void drawing(const std::string& name, bool attributes, const std::vector<std::string>& rasters) {
        // The extension is compared without regard to case, and any name that is not P21 is
        // written in the feature comment form, so b.sfc takes the second branch.
        if (rz::mbEqualsNoCase(rz::extension(name), "P21")) {
            fixture::P21 p21;
            p21.layer("S-SUV-RSTR", {p21.line()});
            for (const std::string& raster : rasters) p21.figure("$$RASTER$$" + raster, {p21.line()});
            // The attribute mark carries no file name, unlike the raster mark. The tests expect
            // the attribute file under the drawing's own name: A.SAF for A.P21.
            if (attributes) p21.figure("$$ATRF$$1", {p21.line()});
            write(name, p21.str());
            return;
        }
        fixture::Sfc sfc;
        sfc.layer("S-SUV-RSTR");
        for (const std::string& raster : rasters) sfc.line().figure("$$RASTER$$" + raster);
        if (attributes) sfc.line().figure("$$ATRF$$1");
        write(name, sfc.str());
    }

    // The items the result operator of the rule makes for a result naming the original files:
    // each item's kind and file name, in order.
    std::vector<std::string> followUp(IRule* rule, const std::vector<std::string>& originals) {
        // One element per original, in the given order, which is also the order in which the tests
        // expect the items.
        std::string files;
        for (const std::string& name : originals) files += "<測量成果ファイル名>" + name + "</測量成果ファイル名>";
        IRoroz* result = builder->makeRecord(
            6111, std::string("<測量成果情報><測量区分フォルダ名>KITEN</測量区分フォルダ名><測量成果区分フォルダ名>DATA"
                               "</測量成果区分フォルダ名><測量成果名称>成果表</測量成果名称>" +
                               files + "</測量成果情報>"));
        EXPECT_NE(result, nullptr);
        Xcs270XmlNode element = builder->document()->getDocument().getDocumentElement();
        Root root;
        std::list<IImageReadItem*> queued;
        InfoOperator creator(rule);
        creator.setMediaNum(1);
        creator.queueInto(&root, queued);
        // The call only queues one item for the whole result. The items for the files are made
        // later, when createChildren is called on that item's operator.
        EXPECT_TRUE(creator.registDependFile(element, 6111, 6112, folder));
        // Anything but a single queued item gives an empty list, which no test expects, so the
        // comparison in the caller fails.
        if (queued.size() != 1) return {};
        std::unique_ptr<IImageReadItem> item(queued.front());
        auto* source = dynamic_cast<tamrik::ItemChildrenSource*>(static_cast<FileRegisterItem*>(item.get())->getOperator());
        EXPECT_NE(source, nullptr);
        if (source == nullptr) return {};
        std::list<IImageReadItem*> children;
        source->createChildren(&root, children);
        std::vector<std::string> made;
        for (IImageReadItem* child : children) {
            FileRegisterOperator* registered = static_cast<FileRegisterItem*>(child)->getOperator();
            // An entry reads like "6998 A.SAF": kind 6112 stands for an original, 6998 for an
            // attribute file and 6999 for a raster. The text is built before the child is deleted,
            // as the operator is reached through it.
            made.push_back(std::to_string(registered->getRorozID()) + " " + rz::fileName(registered->getPath()));
            delete child;
        }
        return made;
    }

    std::string medium;
    std::string folder;
};

TEST_F(SxfFollowUp, EachDrawingIsFollowedByItsAttributeFileAndItsRastersThatExist) {
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    application(TAMRIKC_DRAFTLINK);
    surveyKey(kDesignKey);
    // Two rasters are named but only A_01.TIF is written below, so A_02.TIF must be missing from
    // the result.
    drawing("A.P21", true, {"A_01.TIF", "A_02.TIF"});
    write("A.SAF");
    write("A_01.TIF");
    drawing("b.sfc", false, {"B_01.TIF"});
    write("B_01.TIF");
    write("c.P2Z");
    write("D.TXT");
    // Followers come directly after their own drawing and before the next original. A.P21 brings
    // its attribute file and then the one raster that exists, and b.sfc its raster alone. E.SFC
    // was never written and still gets its own item, while c.P2Z and D.TXT bring nothing more.
    EXPECT_EQ(followUp(rule, {"A.P21", "b.sfc", "c.P2Z", "E.SFC", "D.TXT"}),
              (std::vector<std::string>{"6112 A.P21", "6998 A.SAF", "6999 A_01.TIF", "6112 b.sfc", "6999 B_01.TIF",
                                        "6112 c.P2Z", "6112 E.SFC", "6112 D.TXT"}));
    // nothing logged on the way
    EXPECT_TRUE(logLinesWith("Draftlink").empty());
}

TEST_F(SxfFollowUp, NamesFromADrawingStayInsideTheMedium) {
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    application(TAMRIKC_DRAFTLINK);
    surveyKey(kDesignKey);
    // the second raster's trail byte 0x5C is no separator
    const std::string katakana = std::string("ソ_01.TIF");
    drawing("A.P21", false, {"..\\X.TIF", katakana});
    // In Shift_JIS ソ is the two bytes 0x83 0x5C, and 0x5C alone is the backslash. Splitting the
    // name byte by byte would leave _01.TIF, a file that does not exist, and the expected raster
    // item would be missing.
    write(katakana);
    // The file is really there, one folder above the drawing and still on the medium. Its absence
    // from the result is thus due to the path in its name and not to a missing file.
    ASSERT_TRUE(rz::writeFileAtomic(rz::join(medium, "SURVEY/KITEN/X.TIF"), "x"));
    EXPECT_EQ(followUp(rule, {"A.P21"}), (std::vector<std::string>{"6112 A.P21", "6999 " + katakana}));
    EXPECT_EQ(logLinesWith("X.TIF").size(), 1u);
}

TEST_F(SxfFollowUp, TheCadastralVersionsAndAMissingDraftlinkFollowNothing) {
    // The attribute file exists and the drawing refers to it, so it would be followed if Draftlink
    // were used. Each result below that holds only the originals is then due to the version, the
    // library or the key.
    write("A.SAF");
    drawing("A.P21", true, {});
    // under a cadastral key Draftlink is not even looked for: no line of a missing library
    RuleImpl* cadastral = cadastralRule("H25_05");
    ASSERT_NE(cadastral, nullptr);
    application(nullptr);
    surveyKey("H25_05_SURVEY.XML_1");
    EXPECT_EQ(followUp(cadastral, {"A.P21"}), std::vector<std::string>{"6112 A.P21"});
    EXPECT_TRUE(logLinesWith("Draftlink").empty());

    // The order matters: the application folder of the build must be back before loadRule, since
    // the folder set above has no rule library in it.
    rules->reInitialize();
    restoreApplication();
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    application(nullptr);
    surveyKey(kDesignKey);
    // missing: the originals all the same, one line
    EXPECT_EQ(followUp(rule, {"A.P21", "F.TXT"}), (std::vector<std::string>{"6112 A.P21", "6112 F.TXT"}));
    // One line although two originals were handled. The cadastral part above logged none, so the
    // line comes from this call.
    EXPECT_EQ(logLinesWith("Draftlink").size(), 1u);
    // without its entry: no follow-up
    application(TAMRIKC_DRAFTLINK_BARE);
    EXPECT_EQ(followUp(rule, {"A.P21"}), std::vector<std::string>{"6112 A.P21"});
    // without a survey rule: the original only
    application(TAMRIKC_DRAFTLINK);
    // The complete library is in place again, so the key without a rule is the only reason left
    // for following nothing.
    surveyKey("H99_99_SURVEY.XML_1");
    EXPECT_EQ(followUp(rule, {"A.P21"}), std::vector<std::string>{"6112 A.P21"});
}

TEST_F(SxfFollowUp, ADrawingThatDraftlinkRefusesOrThatIsMissingIsFollowedByNothing) {
    RuleImpl* rule = loadRule("H20_05", "SURVEY.XML", "1");
    ASSERT_NE(rule, nullptr);
    application(TAMRIKC_DRAFTLINK);
    surveyKey(kDesignKey);
    // Both attribute files exist, so they would show up in the result if a drawing that could not
    // be read were followed by name alone.
    write("A.SAF");
    write("A.P21", "not a drawing");  // 2: refused
    write("B.SAF");
    write("B.SFC", "ISO-10303-21;\nHEADER;\n");  // a drawing that does not read
    // The three originals fail in different ways: A.P21 is refused, B.SFC breaks off after its
    // header and C.P21 was never written. Each keeps its own item, and a failure does not stop the
    // originals after it.
    EXPECT_EQ(followUp(rule, {"A.P21", "B.SFC", "C.P21"}),
              (std::vector<std::string>{"6112 A.P21", "6112 B.SFC", "6112 C.P21"}));
}

}  // namespace
