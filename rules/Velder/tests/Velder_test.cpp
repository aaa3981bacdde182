// The default pack Velder on the engine tests' mini guideline: its rule as the rules factory loads
// it for the guideline's class and for a delivery outside every guideline, the roles it answers,
// its structure master, the objects that registration makes of its kinds, and the masters it
// cannot do without.
#include "ReaderFixture.h"

#include <moldo/DmImageReaderImpl.h>
#include <moldo/FileRegisterOperator.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/OperatorRole.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>

#include <brume/IMaster.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/module.h>
#include <win32/path.h>

#include <list>
#include <memory>
#include <string>
#include <typeinfo>

using namespace moldo_test;

namespace {

const unsigned int kStructMaster = 102;

class MoldoVelder : public ReaderFixture {
protected:
    RuleImpl* loadDefault(const char* specClass) { return defaultRule(specClass); }

    // The root of the delivery tree as a reading makes it: kind 0 with the roles of Velder's master.
    TreeNode* makeDeliveryRoot(RuleImpl* rule) {
        StructMasterOperator structure(rule->getMaster(kStructMaster), false);
        EXPECT_TRUE(structure.initData());
        IRoroz* root = objects->create(ROROZ_TYPE{product, kDeliveryRoot, structure.getRoleType(kDeliveryRoot)}, 0);
        return hierarchy->appendChild(root, nullptr);
    }

    // Replaces `from` by `to` in a master file of the test product (CP932 on both sides).
    void editMaster(const std::string& file, const std::string& from, const std::string& to) {
        const std::string path = rz::join(masterFolder, file);
        std::string text = rz::test::readFile(path);
        const size_t at = text.find(from);
        ASSERT_NE(at, std::string::npos) << file;
        text.replace(at, from.size(), to);
        rz::test::writeFile(path, text);
    }
};

}  // namespace

TEST_F(MoldoVelder, LoadsForTheGuidelinesClassAndOutsideEveryGuidelineWithItsMastersOnce) {
    for (const char* specClass : {kSpecClass, kOutsideClass}) {
        SCOPED_TRACE(specClass);
        RuleImpl* rule = loadDefault(specClass);
        ASSERT_NE(rule, nullptr);
        EXPECT_EQ(rule->getSpecKeyType(), "default_default_0");
        EXPECT_EQ(rule->getSpecClass(), specClass);
        EXPECT_EQ(rule->getModuleHandle(), GetModuleHandle("Velder.dll"));
        IMaster* structure = rule->getMaster(kStructMaster);
        ASSERT_NE(structure, nullptr);
        EXPECT_NE(rule->getMaster(116), nullptr);
        EXPECT_NE(rule->getMaster(117), nullptr);
        EXPECT_EQ(rule->getMaster(101), nullptr) << "no schema: the pack reads no management file";
        EXPECT_EQ(rule->getMaster(103), nullptr) << "no check master: the pack checks nothing";

        // a second load finds the pack registered and its masters held
        EXPECT_EQ(loadDefault(specClass), rule);
        EXPECT_EQ(rule->getMaster(kStructMaster), structure);
        EXPECT_TRUE(logLinesWith("が見つかりません").empty());
        rules->reInitialize();
    }
}

TEST_F(MoldoVelder, ItsOwnReaderNoCheckerAndTheEnginesRolesForTheRest) {
    RuleImpl* rule = loadDefault(kOutsideClass);
    ASSERT_NE(rule, nullptr);

    std::unique_ptr<IRuleOperator> reader(rule->getOperator(OPERATOR_IMAGE_READER));
    auto* imageReader = dynamic_cast<ImageReaderImpl*>(reader.get());
    ASSERT_NE(imageReader, nullptr);
    EXPECT_NE(typeid(*imageReader), typeid(ImageReaderImpl));
    EXPECT_EQ(imageReader->getIRule(), rule);
    // no path was set: there is no management file to load
    EXPECT_TRUE(imageReader->action());
    std::list<IImageReadItem*> children;
    EXPECT_EQ(imageReader->createChildren(nullptr, children), 0);
    EXPECT_TRUE(children.empty());
    EXPECT_EQ(rule->getOperator(OPERATOR_RULE_CHECKER), nullptr);

    // every other role is the engine's
    class EngineRule : public RuleImpl {
    public:
        HMODULE getModuleHandle() override { return nullptr; }
    } engine;
    for (unsigned int role = 0; role <= 21; ++role) {
        if (role == 1 || role == 2) continue;
        std::unique_ptr<IRuleOperator> own(rule->getOperator(role));
        std::unique_ptr<IRuleOperator> engines(engine.getOperator(role));
        ASSERT_EQ(own == nullptr, engines == nullptr) << role;
        if (own == nullptr) continue;
        EXPECT_EQ(typeid(*own), typeid(*engines)) << role;
        EXPECT_EQ(own->getIRule(), rule) << role;
    }
}

// Velder has no schema master: the engine's Dm reader would fail every medium at the default item.
TEST_F(MoldoVelder, ItsDmReaderSucceedsWithoutASchemaMaster) {
    add(new DmWorkAreaManager(MANAGER_TYPE{product, MANAGER_DM_WORKAREA}));
    RuleImpl* rule = loadDefault(kOutsideClass);
    ASSERT_NE(rule, nullptr);
    std::unique_ptr<IRuleOperator> role(rule->getOperator(OPERATOR_DM_IMAGE_READER));
    auto* reader = dynamic_cast<DmImageReaderImpl*>(role.get());
    ASSERT_NE(reader, nullptr);
    EXPECT_NE(typeid(*reader), typeid(DmImageReaderImpl));
    EXPECT_EQ(reader->getIRule(), rule);
    EXPECT_TRUE(reader->action());

    // the engine's own reader on the same rule refuses for want of the schema master
    DmImageReaderImpl engines(rule);
    EXPECT_FALSE(engines.initRorozItem());
}

TEST_F(MoldoVelder, TheStructureMasterAsATable) {
    RuleImpl* rule = loadDefault(kSpecClass);
    ASSERT_NE(rule, nullptr);
    StructMasterOperator structure(rule->getMaster(kStructMaster), false);
    ASSERT_TRUE(structure.initData());
    struct Kind {
        unsigned int kind;
        unsigned int roles;
    };
    const Kind kinds[] = {
        {kDeliveryRoot, ROLE_ROOTFOLDER | ROLE_REGURATIONFOLDER},
        {kOutsideFolder, ROLE_FOLDER | ROLE_USERFOLDER | ROLE_XMLDATA},
        {kOutsideFile, ROLE_REALFILE | ROLE_USERFILE | ROLE_XMLDATA},
    };
    EXPECT_EQ(structure.getCount(), 3u);
    for (const Kind& k : kinds) {
        SCOPED_TRACE(k.kind);
        ASSERT_FALSE(structure.getRorozType(k.kind).isNull());
        EXPECT_EQ(structure.getRoleType(k.kind), k.roles);
        EXPECT_EQ(structure.getParentID(k.kind), 0u);
        EXPECT_EQ(structure.getCreateType(k.kind), 0u) << "a reader creates none of them at its start";
    }
}

TEST_F(MoldoVelder, TheRootOfTheDeliveryIsTheRulesRootNode) {
    RuleImpl* rule = loadDefault(kSpecClass);
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(rule), nullptr) << "an empty tree";
    TreeNode* root = makeDeliveryRoot(rule);
    EXPECT_EQ(MoldoUtils::getRuleRootNode(rule), root);
}

TEST_F(MoldoVelder, RegistrationMakesUserFoldersAndUserFilesWithoutXmlData) {
    prepareMedium({{"EXTRA/NOTE.TXT", "note"}});
    RuleImpl* rule = loadDefault(kSpecClass);
    ASSERT_NE(rule, nullptr);
    TreeNode* root = makeDeliveryRoot(rule);

    auto registerOne = [&](unsigned int kind, const std::string& path) -> IRoroz* {
        FileRegisterOperator op(root, rule, nullptr);
        op.setSpecNode(root);
        op.setRorozID(kind);
        op.setMediaNum(1);
        op.setPath(rz::upperPath(path));
        EXPECT_TRUE(op.action());
        return op.getCreateNode() == nullptr ? nullptr : op.getCreateNode()->getReference();
    };
    IRoroz* folder = registerOne(kOutsideFolder, rz::join(image, "EXTRA"));
    ASSERT_NE(folder, nullptr);
    EXPECT_EQ(folder->getName(), "EXTRA");
    EXPECT_TRUE(folder->hasRole(ROLE_FOLDER));
    EXPECT_TRUE(folder->hasRole(ROLE_USERFOLDER));
    EXPECT_FALSE(folder->hasRole(ROLE_XMLDATA));
    EXPECT_EQ(folder->getTreeMainRef()->getParentNode(), root);

    IRoroz* file = registerOne(kOutsideFile, rz::join(image, "EXTRA/NOTE.TXT"));
    ASSERT_NE(file, nullptr);
    EXPECT_EQ(file->getName(), "NOTE.TXT");
    for (unsigned int role : {ROLE_REALFILE, ROLE_USERFILE, ROLE_MEDIA, ROLE_INSPECTIONINFO}) {
        EXPECT_TRUE(file->hasRole(role)) << role;
    }
    EXPECT_FALSE(file->hasRole(ROLE_XMLDATA));
    EXPECT_NE(file->getTreeMainRef()->getParentNode(), nullptr);
}

// What a broken installation gives: a missing structure master loads the rule without it (with the
// warning naming the file), a malformed one, a spec without the pack, a missing pack and a pack
// name that climbs out of RULES give no rule.
TEST_F(MoldoVelder, MissingOrBrokenMastersAndPacks) {
    struct Case {
        const char* name;
        std::string file;
        std::string from;
        std::string to;
        bool loads;
        const char* logged;
    };
    const std::string specs = "SPEC/SPECDEF_DEFAULT.XML";
    const Case cases[] = {
        {"no structure master", specs, "VELDER\\STRUCT.XML", "VELDER\\NONE.XML", true, "が見つかりません。"},
        {"a malformed structure master", "VELDER/STRUCT.XML", "</StructMaster>", "<StructMaster>", false,
         "マスタファイルに不備があります。"},
        {"no default spec", specs, "<control_name>default</control_name>", "<control_name>other</control_name>",
         false, "要領ライブラリのロードに失敗しました。[SpecKey]default [ControlName]default [RuleID]0"},
        {"no pack file", specs, "Velder.dll", "Absent.dll", false, "要領ライブラリのロードに失敗しました。"},
        {"a pack name with a separator", specs, "Velder.dll", "..\\RULES\\Velder.dll", false,
         "要領ライブラリのロードに失敗しました。"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        writeMaster(masterFolder);
        editMaster(c.file, c.from, c.to);
        const size_t before = logLinesWith(c.logged).size();
        RuleImpl* rule = loadDefault(kOutsideClass);
        EXPECT_EQ(rule != nullptr, c.loads);
        if (rule != nullptr) {
            EXPECT_EQ(rule->getMaster(kStructMaster), nullptr);
        }
        EXPECT_EQ(logLinesWith(c.logged).size(), before + 1);
        rules->reInitialize();
    }
}

// A saved work area names the default pack in its rules file, so a reopened one has the rule of
// its kinds 0, 999000 and 999001 again, masters and all.
TEST_F(MoldoVelder, ComesBackFromTheRulesFile) {
    setUpWorkArea();
    ASSERT_NE(loadDefault(kOutsideClass), nullptr);
    ASSERT_TRUE(rules->serialize());
    rules->reInitialize();
    ASSERT_EQ(rules->getIRule("default_default_0"), nullptr);

    ASSERT_TRUE(rules->deserialize());
    auto* rule = dynamic_cast<RuleImpl*>(rules->getIRule("default_default_0"));
    ASSERT_NE(rule, nullptr);
    EXPECT_EQ(rule->getSpecClass(), kOutsideClass);
    EXPECT_EQ(rule->getControlName(), kDefault);
    EXPECT_NE(rule->getMaster(kStructMaster), nullptr);
    for (unsigned int kind : {kDeliveryRoot, kOutsideFolder, kOutsideFile}) {
        EXPECT_EQ(rules->getIRuleByRorozID(kind), rule) << kind;
    }
}
