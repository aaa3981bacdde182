// The XML-editing commands of the ordering documents: how an element is typed (its input form and
// list choices, the input method of its edit window) and the writing of one value or of every value
// of a repeating element, by name and inside one occurrence of a repeating group.
#include "support/XmlEditing.h"

#include <tarrow/Command.h>
#include <tarrow/CommandFunctions.h>

#include <fennix/FennixException.h>
#include <fennix/ICommand.h>

#include <brume/MasterItem.h>
#include <garnox/SchemaMasterOperator.h>

#include <mfc/wnd.h>
#include <win32/imm.h>

#include <utility>

using namespace tarrow_test;

namespace {

using Pairs = std::vector<std::pair<std::string, std::string>>;
using Values = std::list<std::string>;

class XmlEditing : public XmlEditingFixture {
protected:
    void SetUp() override {
        XmlEditingFixture::SetUp();
        listener = std::make_unique<RecordingSubject>(product, "listener", &seen);
        tarrowChanges->appendSubject(listener.get());
    }
    void TearDown() override {
        tarrowChanges->removeSubject(listener.get());
        XmlEditingFixture::TearDown();
    }

    CommandParameter* bag(unsigned int id, IRoroz* object) {
        auto* parameter = new CommandParameter(COMMAND_TYPE{product, id, 0});
        if (object != nullptr) parameter->setParameter("IRoroz", new TParameter<IRoroz*>(object));
        return parameter;
    }
    static void put(CommandParameter* parameter, const char* key, const std::string& value) {
        parameter->setParameter(key, new TParameter<std::string>(value));
    }
    // Runs the command with the bag; `after` reads the bag before the command goes.
    bool run(unsigned int id, CommandParameter* parameter,
             const std::function<void(CommandParameter*)>& after = nullptr) {
        std::unique_ptr<ICommand> command(createCommandWithParameter(id, parameter));
        EXPECT_NE(command, nullptr) << std::hex << id;
        if (command == nullptr) {
            delete parameter;
            return false;
        }
        const bool done = command->execute();
        if (after) after(command->getParameter());
        return done;
    }
    int announced(unsigned int id) const {
        int count = 0;
        for (const Seen& entry : seen) count += entry.code == id ? 1 : 0;
        return count;
    }
    static std::vector<std::string> strings(CommandParameter* parameter, const char* key) {
        std::vector<std::string> out;
        if (!parameter->isExistParameter(key)) return out;
        for (Parameter* entry : *parameter->getParameter(key))
            out.push_back(dynamic_cast<TParameter<std::string>*>(entry)->getValue());
        return out;
    }
    Values values(const std::string& name) {
        Values out;
        indexData->getData(name, out);
        return out;
    }

    std::vector<Seen> seen;
    std::unique_ptr<RecordingSubject> listener;
};

TEST_F(XmlEditing, InputRuleGivesTheFormAndTheChoicesInListOrder) {
    struct Case {
        const char* element;
        bool done;
        int form;  // -1: not written
        Pairs choices;
    } cases[] = {
        {"工事名称", true, 0, {}},
        {"備考", true, 2, {}},
        // the schema's choice file knows the key
        {"発注年度", true, 1, {{"2025", "令和7年度"}, {"2026", "令和8年度"}}},
        // it does not: master 9's, in its order
        {"工種", true, 3, {{"02", "舗装工"}, {"01", "河川土工"}}},
        {"ない項目", false, -1, {}},
    };
    for (const Case& c : cases) {
        CommandParameter* parameter = bag(Command::InputRule, index);
        put(parameter, "GeneralStr", c.element);
        const bool done = run(Command::InputRule, parameter, [&](CommandParameter* after) {
            if (c.form < 0) {
                EXPECT_FALSE(after->isExistParameter("InputRuleForm")) << c.element;
            } else {
                EXPECT_EQ(getTParameter<unsigned int>(after, "InputRuleForm")->getValue(), unsigned(c.form))
                    << c.element;
            }
            Pairs got;
            const auto data = strings(after, "InputRule"), disp = strings(after, "InputRuleDisp");
            ASSERT_EQ(data.size(), disp.size()) << c.element;
            for (size_t i = 0; i < data.size(); ++i) got.emplace_back(data[i], disp[i]);
            EXPECT_EQ(got, c.choices) << c.element;
        });
        EXPECT_EQ(done, c.done) << c.element;
    }
    EXPECT_EQ(announced(Command::InputRule), 0) << "the caller reads its bag";

    // a kind whose rule offers no choice list: the form alone
    rules->rule.offersChoices = false;
    CommandParameter* parameter = bag(Command::InputRule, index);
    put(parameter, "GeneralStr", "発注年度");
    EXPECT_TRUE(run(Command::InputRule, parameter, [](CommandParameter* after) {
        EXPECT_EQ(getTParameter<unsigned int>(after, "InputRuleForm")->getValue(), 1u);
        EXPECT_FALSE(after->isExistParameter("InputRule"));
    }));

    // no XML data, or a schema that cannot be read: nothing is written
    IRoroz* bare = dmObjects->create(ROROZ_TYPE{product, kIndexKind, 0}, 0);
    for (IRoroz* object : {bare, index}) {
        if (object == index) schemas->master = nullptr;
        CommandParameter* refused = bag(Command::InputRule, object);
        put(refused, "GeneralStr", "工事名称");
        EXPECT_FALSE(run(Command::InputRule, refused,
                         [](CommandParameter* after) { EXPECT_FALSE(after->isExistParameter("InputRuleForm")); }));
    }
}

TEST_F(XmlEditing, InputModeFollowsTheInputType) {
    std::unique_ptr<CWnd> edit(RecordedWindows::instance().make("edit"));
    HIMC context = ImmGetContext(edit->GetSafeHwnd());
    ASSERT_NE(context, nullptr);
    struct Case {
        const char* element;
        bool before;
        bool open;
    } cases[] = {
        {"工事名称", false, true},  // full-width text
        {"住所", false, true},  // full-width with half-width letters
        {"キーワード", true, false},  // half-width letters
        {"発注年度", true, false},  // half-width digits
        {"ない項目", true, false},
    };
    for (const Case& c : cases) {
        ImmSetOpenStatus(context, c.before ? TRUE : FALSE);
        CommandParameter* parameter = bag(Command::InputMode, index);
        put(parameter, "GeneralStr", c.element);
        parameter->setParameter("CWnd", new TParameter<CWnd*>(edit.get()));
        EXPECT_TRUE(run(Command::InputMode, parameter)) << c.element;
        EXPECT_EQ(ImmGetOpenStatus(context) != FALSE, c.open) << c.element;
    }
    EXPECT_EQ(announced(Command::InputMode), 5);

    // without the window the command fails before anything is switched
    ImmSetOpenStatus(context, FALSE);
    CommandParameter* parameter = bag(Command::InputMode, index);
    put(parameter, "GeneralStr", "工事名称");
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::InputMode, parameter));
    ASSERT_NE(command, nullptr);
    EXPECT_THROW(command->execute(), FennixException);
    EXPECT_FALSE(ImmGetOpenStatus(context));

    // an object without XML data: false, nothing switched
    IRoroz* bare = dmObjects->create(ROROZ_TYPE{product, kIndexKind, 0}, 0);
    CommandParameter* refused = bag(Command::InputMode, bare);
    put(refused, "GeneralStr", "工事名称");
    refused->setParameter("CWnd", new TParameter<CWnd*>(edit.get()));
    EXPECT_FALSE(run(Command::InputMode, refused));
    EXPECT_FALSE(ImmGetOpenStatus(context));
    ImmReleaseContext(edit->GetSafeHwnd(), context);
    edit->DestroyWindow();
}

TEST_F(XmlEditing, UpdateWritesOneValueWhereTheKeysAddressIt) {
    ASSERT_TRUE(indexData->setData("工事名称", std::string("旧名")));
    ASSERT_FALSE(indexData->createCompositeElement("施工箇所", -1).isNull());
    ASSERT_TRUE(indexData->setData("キーワード", Values{"a", "b"}));

    auto update = [&](const char* element, const std::string& value,
                      const std::vector<std::pair<const char*, unsigned int>>& numbers = {}) {
        CommandParameter* parameter = bag(Command::XmlUpdate, index);
        put(parameter, "ElementName", element);
        put(parameter, "ElementData", value);
        for (const auto& number : numbers) {
            if (std::string(number.first) == "GeneralInt")
                parameter->setParameter(number.first, new TParameter<int>(static_cast<int>(number.second)));
            else
                parameter->setParameter(number.first, new TParameter<unsigned int>(number.second));
        }
        return parameter;
    };

    // the same value: nothing written, still announced
    EXPECT_TRUE(run(Command::XmlUpdate, update("工事名称", "旧名")));
    EXPECT_EQ(indexData->getData("工事名称"), "旧名");
    EXPECT_EQ(announced(Command::XmlUpdate), 1);
    EXPECT_TRUE(run(Command::XmlUpdate, update("工事名称", "石狩川護岸工事")));
    EXPECT_EQ(indexData->getData("工事名称"), "石狩川護岸工事");
    EXPECT_EQ(announced(Command::XmlUpdate), 2);

    // a member of a group in its second occurrence; without the group it goes by name alone
    CommandParameter* member = update("住所", "札幌市", {{"ParentRepeatIndex", 1}});
    put(member, "RepeatParent", "施工箇所");
    EXPECT_TRUE(run(Command::XmlUpdate, member));
    EXPECT_EQ(indexData->getData("施工箇所", 1, "住所"), "札幌市");
    EXPECT_EQ(indexData->getData("施工箇所", 0, "住所"), "");
    EXPECT_TRUE(run(Command::XmlUpdate, update("住所", "旭川市")));
    EXPECT_EQ(indexData->getData("施工箇所", 0, "住所"), "旭川市");

    // a repeating element at its occurrence; without one at -1, which writes no value
    EXPECT_TRUE(run(Command::XmlUpdate, update("キーワード", "B", {{"GeneralInt", 1}})));
    // the data keeps one free entry after the last value
    EXPECT_EQ(values("キーワード"), (Values{"a", "B", ""}));
    indexData->positions.clear();
    EXPECT_TRUE(run(Command::XmlUpdate, update("キーワード", "C")));
    ASSERT_FALSE(indexData->positions.empty());
    for (int position : indexData->positions) EXPECT_EQ(position, -1);
    EXPECT_EQ(values("キーワード").front(), "a");

    // nothing to write, no XML data: false
    EXPECT_FALSE(run(Command::XmlUpdate, update("", "")));
    IRoroz* bare = dmObjects->create(ROROZ_TYPE{product, kIndexKind, 0}, 0);
    CommandParameter* refused = bag(Command::XmlUpdate, bare);
    put(refused, "ElementName", "工事名称");
    put(refused, "ElementData", "x");
    EXPECT_FALSE(run(Command::XmlUpdate, refused));

    // a missing key fails the command before anything is written
    CommandParameter* noData = bag(Command::XmlUpdate, index);
    put(noData, "ElementName", "工事名称");
    std::unique_ptr<ICommand> command(createCommandWithParameter(Command::XmlUpdate, noData));
    EXPECT_THROW(command->execute(), FennixException);
    EXPECT_EQ(indexData->getData("工事名称"), "石狩川護岸工事");
}

// The updates answer from an index of the schema master kept between them: a master loaded
// again, or given another record, is read again before the next update.
TEST_F(XmlEditing, UpdateFollowsTheSchemaMasterChangedBetweenUpdates) {
    ASSERT_TRUE(indexData->setData("キーワード", Values{"a", "b"}));
    auto second = [&](const char* value) {
        CommandParameter* parameter = bag(Command::XmlUpdate, index);
        put(parameter, "ElementName", "キーワード");
        put(parameter, "ElementData", value);
        parameter->setParameter("GeneralInt", new TParameter<int>(1));
        indexData->positions.clear();
        EXPECT_TRUE(run(Command::XmlUpdate, parameter));
    };
    // repeating: the occurrence named
    second("B");
    EXPECT_EQ(indexData->positions, (std::vector<int>{1, 1}));
    EXPECT_EQ(values("キーワード"), (Values{"a", "B", ""}));

    // loaded again without its occurrences: by name alone, the first value
    std::string once = schemaXml();
    const std::string repeats = "<表現>2</表現><出現回数>2</出現回数>";
    ASSERT_NE(once.find(repeats), std::string::npos);
    once.replace(once.find(repeats), repeats.size(), "<表現>2</表現>");
    const std::string path = rz::join(rz::test::makeTempDir("onceschema"), "SCHEMA_C.XML");
    rz::test::writeFile(path, once);
    ASSERT_TRUE(schema->load(path, true));
    second("C");
    EXPECT_TRUE(indexData->positions.empty());
    EXPECT_EQ(values("キーワード").front(), "C");

    // a record of that name appended that repeats in the data's section: repeating again
    {
        SchemaMasterOperator editing(schema.get(), true);
        ASSERT_TRUE(editing.initData());
        MasterData added = editing.appendData();
        ASSERT_FALSE(added.isNull());
        added.setParam(SchemaMasterOperator::SCM_NAME, MasterItem("キーワード"));
        added.setParam(SchemaMasterOperator::SCM_SECTION, MasterItem(1u));
        added.setParam(SchemaMasterOperator::SCM_APPEARANCE, MasterItem(2u));
    }
    second("D");
    EXPECT_EQ(indexData->positions, (std::vector<int>{1, 1}));
    EXPECT_EQ(values("キーワード"), (Values{"C", "D", ""}));
}

TEST_F(XmlEditing, RepeatEditReplacesEveryValue) {
    ASSERT_TRUE(indexData->setData("キーワード", Values{"a", "b", "c", "d"}));
    CommandParameter* three = bag(Command::XmlDataRepeatEdit, index);
    put(three, "ElementName", "キーワード");
    for (const char* value : {"z", "", "x"}) put(three, "ElementData", value);
    EXPECT_TRUE(run(Command::XmlDataRepeatEdit, three));
    EXPECT_EQ(values("キーワード"), (Values{"z", "", "x"}));
    EXPECT_EQ(announced(Command::XmlDataRepeatEdit), 1);

    // no values: true, nothing written nor announced
    CommandParameter* none = bag(Command::XmlDataRepeatEdit, index);
    put(none, "ElementName", "キーワード");
    EXPECT_TRUE(run(Command::XmlDataRepeatEdit, none));
    EXPECT_EQ(values("キーワード"), (Values{"z", "", "x"}));
    EXPECT_EQ(announced(Command::XmlDataRepeatEdit), 1);

    // a group member without its group: the schema parent's first occurrence
    ASSERT_FALSE(indexData->createCompositeElement("施工箇所", -1).isNull());
    CommandParameter* member = bag(Command::XmlDataRepeatEdit, index);
    put(member, "ElementName", "測点");
    for (const char* value : {"No.1", "No.2"}) put(member, "ElementData", value);
    EXPECT_TRUE(run(Command::XmlDataRepeatEdit, member));
    Values first, second;
    indexData->getData("施工箇所", 0, "測点", first);
    indexData->getData("施工箇所", 1, "測点", second);
    EXPECT_EQ(first, (Values{"No.1", "No.2"}));
    EXPECT_EQ(second, (Values{""}));
    // and with it, the occurrence named
    CommandParameter* named = bag(Command::XmlDataRepeatEdit, index);
    put(named, "ElementName", "測点");
    put(named, "RepeatParent", "施工箇所");
    named->setParameter("ParentRepeatIndex", new TParameter<unsigned int>(1));
    put(named, "ElementData", "No.9");
    EXPECT_TRUE(run(Command::XmlDataRepeatEdit, named));
    second.clear();
    indexData->getData("施工箇所", 1, "測点", second);
    EXPECT_EQ(second, (Values{"No.9"}));

    // a group occurrence that is not there: the write fails, nothing is announced
    CommandParameter* missing = bag(Command::XmlDataRepeatEdit, index);
    put(missing, "ElementName", "測点");
    put(missing, "RepeatParent", "施工箇所");
    missing->setParameter("ParentRepeatIndex", new TParameter<unsigned int>(5));
    put(missing, "ElementData", "No.0");
    const int before = announced(Command::XmlDataRepeatEdit);
    EXPECT_FALSE(run(Command::XmlDataRepeatEdit, missing));
    EXPECT_EQ(announced(Command::XmlDataRepeatEdit), before);
}

}  // namespace
