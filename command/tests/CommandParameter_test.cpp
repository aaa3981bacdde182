#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/TParameter.h>

#include <testkit/testkit.h>

#include <functional>
#include <string>
#include <vector>

namespace {

// Counts how many of its kind are alive, so ownership faults show.
struct Tracked : Parameter {
    explicit Tracked(int* alive) : alive(alive) { ++*alive; }
    ~Tracked() override { --*alive; }
    int* alive;
};

std::string text(CommandParameter& bag, const std::string& key) {
    return getTParameter<std::string>(&bag, key)->getValue();
}

TEST(FennixCommandParameter, KeepsEveryValueOfAKeyInOrder) {
    CommandParameter bag;
    bag.setParameter("GeneralStr", new TParameter<std::string>("first"));
    bag.setParameter("GeneralStr", new TParameter<std::string>("second"));
    CommandParameter::PARAMETER_LIST* list = bag.getParameter("GeneralStr");
    ASSERT_NE(list, nullptr);
    ASSERT_EQ(list->size(), 2u);
    EXPECT_EQ(dynamic_cast<TParameter<std::string>*>(list->back())->getValue(), "second");
    EXPECT_EQ(text(bag, "GeneralStr"), "first");
}

TEST(FennixCommandParameter, KeysAreCaseSensitiveAndNullValuesArePresent) {
    CommandParameter bag;
    bag.setParameter("Path", new TParameter<std::string>("a"));
    EXPECT_FALSE(bag.isExistParameter("PATH"));
    EXPECT_EQ(bag.getParameter("path"), nullptr);

    bag.setParameter("IRoroz", nullptr);
    EXPECT_TRUE(bag.isExistParameter("IRoroz"));
    ASSERT_EQ(bag.getParameter("IRoroz")->size(), 1u);
    EXPECT_EQ(bag.getParameter("IRoroz")->front(), nullptr);
}

TEST(FennixCommandParameter, DeleteParameterDeletesTheValuesOfThatKeyOnly) {
    int alive = 0;
    {
        CommandParameter bag;
        bag.setParameter("A", new Tracked(&alive));
        bag.setParameter("A", new Tracked(&alive));
        bag.setParameter("B", new Tracked(&alive));
        bag.deleteParameter("absent");
        EXPECT_EQ(alive, 3);
        bag.deleteParameter("A");
        EXPECT_EQ(alive, 1);
        EXPECT_FALSE(bag.isExistParameter("A"));
    }
    EXPECT_EQ(alive, 0) << "the bag owns its values";
}

TEST(FennixCommandParameter, RollbackShrinksToTheSnapshot) {
    int alive = 0;
    CommandParameter bag;
    bag.rollback();  // no snapshot: nothing happens
    bag.setParameter("GeneralStr", new TParameter<std::string>("kept"));
    bag.transaction();
    bag.setParameter("GeneralStr", new Tracked(&alive));
    bag.setParameter("GeneralInt", new Tracked(&alive));
    bag.setParameter("Path", new Tracked(&alive));
    bag.rollback();
    EXPECT_EQ(alive, 0) << "values taken out are deleted";
    ASSERT_EQ(bag.getParameter("GeneralStr")->size(), 1u);
    EXPECT_EQ(text(bag, "GeneralStr"), "kept");
    EXPECT_FALSE(bag.isExistParameter("GeneralInt"));
    EXPECT_FALSE(bag.isExistParameter("Path"));

    // The snapshot stays: a second rollback returns to the same point.
    bag.setParameter("GeneralInt", new Tracked(&alive));
    bag.rollback();
    EXPECT_FALSE(bag.isExistParameter("GeneralInt"));
    EXPECT_EQ(alive, 0);
}

TEST(FennixCommandParameter, RollbackNeverPutsBackRemovedValues) {
    CommandParameter bag;
    bag.setParameter("A", new TParameter<int>(1));
    bag.setParameter("A", new TParameter<int>(2));
    bag.transaction();
    bag.deleteParameter("A");
    bag.setParameter("A", new TParameter<int>(3));
    bag.rollback();  // one value where two were recorded: left alone
    ASSERT_TRUE(bag.isExistParameter("A"));
    EXPECT_EQ(getTParameter<int>(&bag, "A")->getValue(), 3);
}

// A bag of many keys: every key keeps its own values and its list where it is while other keys
// come and go, a key removed leaves room that a new key takes without disturbing the others, and
// a rollback and the bag's end reach every key.
TEST(FennixCommandParameter, ManyKeysKeepTheirOwnValuesWhileOthersComeAndGo) {
    int alive = 0;
    {
        CommandParameter bag;
        const std::vector<std::string> names{"K0", "K1", "K2", "K3", "K4", "K5", "K6", "K7"};
        std::vector<CommandParameter::PARAMETER_LIST*> lists;
        for (const std::string& name : names) {
            bag.setParameter(name, new TParameter<std::string>(name + "a"));
            lists.push_back(bag.getParameter(name));
        }
        for (const std::string& name : names) bag.setParameter(name, new TParameter<std::string>(name + "b"));
        for (size_t i = 0; i < names.size(); ++i) {
            ASSERT_EQ(bag.getParameter(names[i]), lists[i]) << names[i];
            ASSERT_EQ(lists[i]->size(), 2u) << names[i];
            EXPECT_EQ(text(bag, names[i]), names[i] + "a");
        }

        bag.deleteParameter("K1");
        bag.deleteParameter("K6");
        EXPECT_FALSE(bag.isExistParameter("K1"));
        EXPECT_FALSE(bag.isExistParameter("K6"));
        bag.setParameter("New", new Tracked(&alive));
        bag.setParameter("K1", new TParameter<std::string>("again"));
        EXPECT_EQ(bag.getParameter("New")->size(), 1u);
        EXPECT_EQ(text(bag, "K1"), "again");
        EXPECT_EQ(bag.getParameter("K1")->size(), 1u);
        for (const char* kept : {"K0", "K2", "K3", "K4", "K5", "K7"}) {
            EXPECT_EQ(text(bag, kept), std::string(kept) + "a");
            EXPECT_EQ(bag.getParameter(kept)->size(), 2u) << kept;
        }

        bag.transaction();
        for (const std::string& name : names) bag.setParameter(name, new Tracked(&alive));
        bag.setParameter("Later", new Tracked(&alive));
        EXPECT_EQ(alive, 10);
        bag.rollback();
        EXPECT_EQ(alive, 1) << "what the rollback takes out is deleted, wherever the key sits";
        EXPECT_FALSE(bag.isExistParameter("K6"));
        EXPECT_FALSE(bag.isExistParameter("Later"));
        EXPECT_EQ(bag.getParameter("K7")->size(), 2u);
        EXPECT_EQ(bag.getParameter("K1")->size(), 1u);
        bag.setParameter("K6", new Tracked(&alive));
    }
    EXPECT_EQ(alive, 0) << "the bag owns its values in every place it keeps them";
}

TEST(FennixCommandParameter, GetTParameterRefusesMissingKeysAndWrongTypes) {
    CommandParameter bag;
    bag.setParameter("GeneralInt", new TParameter<int>(7));
    bag.setParameter("IRoroz", nullptr);
    EXPECT_EQ(getTParameter<int>(&bag, "GeneralInt")->getValue(), 7);

    struct Case {
        const char* name;
        std::function<void()> call;
        std::string text;
    };
    const std::string defaultText = "Fennix.dll内で例外が発生しました。";
    const Case cases[] = {
        {"missing key", [&] { getTParameter<int>(&bag, "WndType"); }, "パラメータが存在しません。"},
        {"wrong type", [&] { getTParameter<std::string>(&bag, "GeneralInt"); }, defaultText},
        {"unsigned for int", [&] { getTParameter<unsigned int>(&bag, "GeneralInt"); }, defaultText},
        {"null value", [&] { getTParameter<int>(&bag, "IRoroz"); }, defaultText},
        {"null bag", [&] { getTParameter<int>(nullptr, "GeneralInt"); }, defaultText},
    };
    for (const Case& c : cases) {
        try {
            c.call();
            ADD_FAILURE() << c.name << ": no exception";
        } catch (const FennixException& e) {
            EXPECT_EQ(std::string(e.what()), c.text) << c.name;
        }
    }
}

TEST(FennixException, DefaultTextNamesTheLibraryAndCopiesKeepTheText) {
    FennixException plain;
    EXPECT_EQ(std::string(plain.what()), "Fennix.dll内で例外が発生しました。");
    FennixException other("コマンドの実行に失敗しました。");
    FennixException copied(other);
    EXPECT_EQ(std::string(copied.what()), "コマンドの実行に失敗しました。");
    plain.copy(other);
    EXPECT_EQ(std::string(plain.what()), "コマンドの実行に失敗しました。");
    const GarnoxException& base = other;
    EXPECT_NE(dynamic_cast<const BrumeException*>(&base), nullptr);
}

}  // namespace
