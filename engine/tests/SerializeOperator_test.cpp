// Saving and restoring the medium information: the managers' order, the refusals, and the views
// built again for every loaded pack, a "default" pack last.
#include "MiniGuideline.h"

#include <moldo/SerializeOperator.h>

#include <axiomet/IViewCreater.h>
#include <axiomet/RulesFactory.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/GarnoxException.h>
#include <garnox/LoggingManager.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/WorkAreaManager.h>

#include <map>
#include <set>
#include <string>
#include <vector>

using moldo_test::EngineFixture;

namespace {

// What the stand-in managers and builders did, in order, and how they are told to answer.
struct Script {
    std::vector<std::string> calls;
    std::set<std::string> failing;   // "save 5", "load 21", "build B 4"
    std::set<std::string> throwing;  // "build A 3"
    bool answer(const std::string& call) {
        calls.push_back(call);
        if (throwing.count(call) != 0) throw GarnoxException("builder failed");
        return failing.count(call) == 0;
    }
};

template <class Base>
class Scripted : public Base {
public:
    Scripted(MANAGER_TYPE type, Script& script) : Base(type), m_script(script) {}
    bool serialize() override { return m_script.answer("save " + std::to_string(this->getType().managerID)); }
    bool deserialize() override { return m_script.answer("load " + std::to_string(this->getType().managerID)); }

private:
    Script& m_script;
};

class ScriptedWorkArea : public Scripted<WorkAreaManager> {
public:
    using Scripted::Scripted;
    bool isCompleted() override { return completed; }
    bool completed = false;
};

// Builds one node into its view and tells the script.
class ScriptedBuilder : public IViewCreater {
public:
    ScriptedBuilder(const std::string& call, ViewHierarchy* view, Script& script)
        : IViewCreater(nullptr), m_call(call), m_view(view), m_script(script) {}
    bool action() override {
        m_view->appendChild(m_view, m_view->createViewNode(1, ViewNode::KIND_FOLDER, m_call, nullptr));
        return m_script.answer(m_call);
    }
    void rollback() override {}

private:
    std::string m_call;
    ViewHierarchy* m_view;
    Script& m_script;
};

class ScriptedRules : public Scripted<RulesFactory> {
public:
    ScriptedRules(MANAGER_TYPE type, Script& script, ViewHierarchyManager& views)
        : Scripted(type, script), m_script(script), m_views(views) {}
    IRule* getIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getDmIRuleByRorozID(unsigned int) override { return nullptr; }
    IRule* getIRuleByRorozIDTypeSchema(unsigned int) override { return nullptr; }
    // Packs named "NOVIEW..." have no view builders.
    IRuleOperator* createRuleOperator(const std::string& key, unsigned int role) override {
        if (key.rfind("NOVIEW", 0) == 0) return nullptr;
        auto type = role == 3 ? ViewHierarchy::INSPECTION_VIEW : ViewHierarchy::IMAGE_VIEW;
        return new ScriptedBuilder("build " + key + " " + std::to_string(role), m_views.getView(type), m_script);
    }
    void addPack(const std::string& key) { appendSpecLibrary(SpecDefType{getType().productID, key, nullptr}); }

private:
    Script& m_script;
    ViewHierarchyManager& m_views;
};

class Serialisation : public EngineFixture {
protected:
    void SetUp() override {
        EngineFixture::SetUp();
        views = add(new ViewHierarchyManager(MANAGER_TYPE{product, MANAGER_VIEW_HIERARCHY}));
        views->initialize();
        area = add(new ScriptedWorkArea(MANAGER_TYPE{product, MANAGER_WORKAREA}, script));
        area->initialize();
        area->initWorkArea(new Properties());
        packs = add(new ScriptedRules(MANAGER_TYPE{product, MANAGER_RULES_FACTORY}, script, *views));
        add(new Scripted<ControlXmlManager>(MANAGER_TYPE{product, MANAGER_CONTROL_XML}, script));
        auto* log = add(new Scripted<LoggingManager>(MANAGER_TYPE{product, MANAGER_LOGGING}, script));
        log->initialize();
        add(new Scripted<MediaInfoManager>(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}, script));
    }

    Script script;
    ViewHierarchyManager* views = nullptr;
    ScriptedWorkArea* area = nullptr;
    ScriptedRules* packs = nullptr;
};

using Calls = std::vector<std::string>;

}  // namespace

TEST_F(Serialisation, SavesTheFiveManagersInOrderOnlyForACompleteWorkArea) {
    SerializeOperator op;
    EXPECT_FALSE(op.serialize());
    EXPECT_TRUE(script.calls.empty());
    EXPECT_TRUE(logLinesWith("媒体情報の保存に失敗しました。").empty());

    area->completed = true;
    EXPECT_TRUE(op.serialize());
    EXPECT_EQ(script.calls, (Calls{"save 7", "save 21", "save 5", "save 9", "save 12"}));

    script.calls.clear();
    script.failing = {"save 5"};
    EXPECT_FALSE(op.serialize());
    EXPECT_EQ(script.calls, (Calls{"save 7", "save 21", "save 5"}));
    EXPECT_EQ(logLinesWith("媒体情報の保存に失敗しました。").size(), 1u);

    // a missing manager is a failure like any other
    script.failing.clear();
    CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, MANAGER_MEDIA_INFO}, nullptr);
    EXPECT_FALSE(op.serialize());
    EXPECT_EQ(logLinesWith("媒体情報の保存に失敗しました。").size(), 2u);
}

TEST_F(Serialisation, RestoresFourManagersThenBuildsTheViewsDefaultPackLast) {
    for (const char* key : {"A", "default-X", "NOVIEW", "B"}) packs->addPack(key);
    struct Case {
        const char* inspect;
        Calls builds;
        ViewHierarchy::VIEW_TYPE active;
    };
    const Case cases[] = {
        {"1", {"build A 4", "build A 3", "build B 4", "build B 3", "build default-X 4", "build default-X 3"},
         ViewHierarchy::INSPECTION_VIEW},
        {"0", {"build A 4", "build B 4", "build default-X 4"}, ViewHierarchy::IMAGE_VIEW},
    };
    for (const Case& c : cases) {
        script.calls.clear();
        area->getProperties().setProperty("InspectCreate", MasterItem(c.inspect));
        area->getProperties().setProperty("MediaReadCompleted", MasterItem("0"));
        SerializeOperator op;
        EXPECT_TRUE(op.deserialize()) << c.inspect;
        Calls expected{"load 7", "load 21", "load 5", "load 9"};
        expected.insert(expected.end(), c.builds.begin(), c.builds.end());
        EXPECT_EQ(script.calls, expected) << c.inspect;
        ASSERT_NE(views->getActiveView(), nullptr);
        EXPECT_EQ(views->getActiveView()->getViewType(), c.active) << c.inspect;
        EXPECT_EQ(area->getProperties().getProperty("MediaReadCompleted").toString(), "1");
    }
    EXPECT_EQ(logLinesWith("媒体情報の読込が完了しました。").size(), 2u);

    area->completed = true;
    script.calls.clear();
    EXPECT_FALSE(SerializeOperator().deserialize());
    EXPECT_TRUE(script.calls.empty());
}

TEST_F(Serialisation, ARestoreStopsAtTheFirstFailure) {
    packs->addPack("A");
    packs->addPack("B");
    area->getProperties().setProperty("InspectCreate", MasterItem("1"));
    struct Case {
        const char* name;
        std::set<std::string> failing;
        std::set<std::string> throwing;
        Calls calls;
        size_t failedLines;
    };
    const Case cases[] = {
        {"manager", {"load 5"}, {}, {"load 7", "load 21", "load 5"}, 0},
        {"builder", {"build A 3"}, {}, {"load 7", "load 21", "load 5", "load 9", "build A 4", "build A 3"}, 0},
        {"throwing builder", {}, {"build B 4"}, {"load 7", "load 21", "load 5", "load 9", "build A 4", "build A 3", "build B 4"}, 1},
    };
    for (const Case& c : cases) {
        script.calls.clear();
        script.failing = c.failing;
        script.throwing = c.throwing;
        EXPECT_FALSE(SerializeOperator().deserialize()) << c.name;
        EXPECT_EQ(script.calls, c.calls) << c.name;
        EXPECT_EQ(logLinesWith("媒体情報の読込に失敗しました。").size(), c.failedLines) << c.name;
    }
    EXPECT_TRUE(logLinesWith("媒体情報の読込が完了しました。").empty());
}
