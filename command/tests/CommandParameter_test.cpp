#include <fennix/CommandParameter.h>
#include <fennix/FennixException.h>
#include <fennix/TParameter.h>

#include <testkit/testkit.h>

#include <functional>
#include <string>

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
