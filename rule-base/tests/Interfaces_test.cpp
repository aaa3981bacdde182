/*
 * Exercises the role and checker base classes directly, without a rule or any real object. Small
 * derived classes fill in the pure virtual methods and open protected members, and counters passed
 * in by pointer record deletions. The tests cover target matching, ownership of reporters,
 * parameter records and queues, the two static registers, and the default answers of the bases.
 * Since the registers are shared by the process, the fixture removes them after each test that
 * uses them.
 */
#include <axiomet/CheckErrReporter.h>
#include <axiomet/IComboSelectDataCreater.h>
#include <axiomet/IDataChecker.h>
#include <garnox/CheckerParam.h>
#include <axiomet/IDataDiskLastChecker.h>
#include <axiomet/IDataLastChecker.h>
#include <axiomet/IRelate.h>
#include <axiomet/IRepeatParentElement.h>
#include <axiomet/IRuleChecker.h>
#include <brume/BrumeException.h>
#include <testkit/testkit.h>

#include <cstdint>
#include <functional>
#include <list>
#include <string>
#include <vector>

// Declarations are enough, as the tests only pass pointers and references to these types.
class IRoroz;
class RorozRelate;
struct ROROZ_TYPE;

namespace {

// Makes distinct, non-null addresses for comparison only: 1 gives 0x1010 and 2 gives 0x1020.
// Nothing may dereference them.
IRoroz* fakeObject(int n) { return reinterpret_cast<IRoroz*>(static_cast<uintptr_t>(0x1000 + 0x10 * n)); }

// A reporter that says when it is deleted.
class WatchedReporter : public CheckErrReporter {
public:
    explicit WatchedReporter(int* deletions) : m_deletions(deletions) {}
    ~WatchedReporter() override { ++*m_deletions; }

private:
    // Points to a counter in the test, which must outlive the reporter.
    int* m_deletions;
};

// The smallest concrete checker, with the target test made callable from outside.
class Checker : public IDataChecker {
public:
    explicit Checker(CheckErrReporter* reporter = nullptr) : IDataChecker(nullptr, reporter) {}
    bool check(IRoroz*) const override { return true; }
    using IDataChecker::isCheckTarget;
};

class LastChecker : public IDataLastChecker {
public:
    LastChecker() : IDataLastChecker(nullptr, nullptr) {}
    bool check(IRoroz*) const override { return true; }
    bool action() const override { return true; }
};

// Records each object it is asked about and approves just fakeObject(1), so a test can tell a
// failed check from one that never ran.
class DiskLastChecker : public IDataDiskLastChecker {
public:
    DiskLastChecker() : IDataDiskLastChecker(nullptr, nullptr) {}
    bool check(IRoroz* object) const override {
        m_checked.push_back(object);
        return object == fakeObject(1);
    }
    // Mutable because check() is const and still has to record.
    mutable std::vector<IRoroz*> m_checked;
};

// A rule checker with the registers' protected operations and its queue opened for the tests.
class RuleChecker : public IRuleChecker {
public:
    RuleChecker() : IRuleChecker(nullptr) {}
    bool action() override { return true; }
    // Hands the checker over: the rule checker's destructor deletes it, so it must come from new.
    void queue(IDataChecker* checker) { m_checkerQueue.push_back(checker); }
    using IRuleChecker::appendLastChecker;
    using IRuleChecker::findLastChecker;
    // Gives access to the map itself, so that a test can read its order or see that it is gone.
    static LASTCHECKER_MAP* map() { return m_pLastCheckerList; }
};

// Every test leaves both registers as it found them: absent.
class AxiometIRuleCheckerRegisters : public ::testing::Test {
protected:
    void TearDown() override {
        // Answers false when the test already removed the register, which is fine here.
        RuleChecker::deleteList();
        RuleChecker::deleteDiskLastCheckerList();
    }
};

TEST(AxiometIDataCheckerTargets, AnEmptyListAdmitsEveryKindAndTextsReadLikeAtoi) {
    Checker checker;
    const struct {
        const char* name;
        std::vector<std::string> targets;
        unsigned int id;
        bool expected;
    } cases[] = {
        {"empty list, 0", {}, 0, true},
        {"empty list, 123", {}, 123, true},
        {"12 among 12 and x", {"12", "x"}, 12, true},
        {"x reads as 0", {"12", "x"}, 0, true},
        {"5 is not listed", {"12", "x"}, 5, false},
        {"blanks before digits", {"  7"}, 7, true},
        {"digits before other bytes", {"31abc"}, 31, true},
        {"no partial match", {"123"}, 12, false},
    };
    // The text "x" has no digits and reads as 0, hence the match for id 0; "31abc" stops at the
    // first letter and reads as 31.
    for (const auto& c : cases) EXPECT_EQ(checker.isCheckTarget(c.id, c.targets), c.expected) << c.name;
}

TEST(AxiometIDataCheckerOwnership, ACheckerDeletesItsReporterAndARuleCheckerItsQueue) {
    int deletions = 0;
    // The checker's destructor is what raises the counter, by deleting the reporter.
    delete new Checker(new WatchedReporter(&deletions));
    EXPECT_EQ(deletions, 1);

    deletions = 0;
    {
        RuleChecker driver;
        driver.queue(new Checker(new WatchedReporter(&deletions)));
        // Two checkers with a reporter each, so the end of the scope must raise the counter to 2.
        driver.queue(new Checker(new WatchedReporter(&deletions)));
    }
    EXPECT_EQ(deletions, 2);

    Checker checker;
    // A checker starts with id 0 until one is set.
    EXPECT_EQ(checker.getCheckID(), 0);
    checker.setCheckID(1008);
    EXPECT_EQ(checker.getCheckID(), 1008);
}

namespace {
// Counts its own deletion, as WatchedReporter does for reporters.
class WatchedParam : public CheckerParam {
public:
    explicit WatchedParam(int* deletions) : m_deletions(deletions) {}
    ~WatchedParam() override { ++*m_deletions; }

private:
    int* m_deletions;
};
}  // namespace

TEST(AxiometIDataCheckerOwnership, ACheckerDeletesItsParameterRecordAndOneItReplaces) {
    int deletions = 0;
    {
        Checker checker;
        checker.setParam(new WatchedParam(&deletions));
        // Replacing the record deletes the first one at once; the second lives until the checker
        // goes, which makes 2.
        checker.setParam(new WatchedParam(&deletions));
        EXPECT_EQ(deletions, 1);
    }
    EXPECT_EQ(deletions, 2);
}

TEST(AxiometIDataLastCheckerTargets, DuplicatesCount) {
    LastChecker checker;
    EXPECT_EQ(checker.getTargetCount(), 0u);
    // The same object each time: the targets form a list, not a set.
    for (int i = 0; i < 3; ++i) EXPECT_TRUE(checker.appentTarget(fakeObject(1)));
    EXPECT_EQ(checker.getTargetCount(), 3u);
}

TEST(AxiometIDataDiskLastCheckerAction, ChecksItsTargetAndNothingWithoutOne) {
    DiskLastChecker checker;
    EXPECT_EQ(checker.getReturnValue(), IDataDiskLastChecker::RETURN_NONE);
    EXPECT_EQ(checker.getTarget(), nullptr);
    // The false comes from the missing target, as the empty record on the next line confirms.
    EXPECT_FALSE(checker.action());
    EXPECT_TRUE(checker.m_checked.empty()) << "check ran without a target";

    checker.setTarget(fakeObject(1));
    EXPECT_TRUE(checker.action());
    checker.setTarget(fakeObject(2));
    // A new target replaces the old one, and this false is check()'s own answer.
    EXPECT_FALSE(checker.action());
    EXPECT_EQ(checker.m_checked, (std::vector<IRoroz*>{fakeObject(1), fakeObject(2)}));

    // Set by hand, because action() leaves the return value alone.
    checker.setReturnValue(IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM);
    EXPECT_EQ(static_cast<int>(checker.getReturnValue()), 11);
}

TEST_F(AxiometIRuleCheckerRegisters, LastCheckersNeedAMapAndKeepTheFirstCheckerOfAKey) {
    // These live on the stack, which works only because the register never deletes its checkers.
    LastChecker first, second, third, fourth;
    // The register does not exist yet, so each operation must refuse without creating it.
    EXPECT_FALSE(RuleChecker::appendLastChecker({"A", 2}, &first));
    EXPECT_EQ(RuleChecker::findLastChecker({"A", 2}), nullptr);
    EXPECT_FALSE(RuleChecker::clearList());
    EXPECT_FALSE(RuleChecker::deleteList());

    ASSERT_TRUE(RuleChecker::createList());
    EXPECT_TRUE(RuleChecker::appendLastChecker({"B", 1}, &third));
    EXPECT_TRUE(RuleChecker::appendLastChecker({"A", 10}, &fourth));
    EXPECT_TRUE(RuleChecker::appendLastChecker({"A", 2}, &first));
    // Answers true although the key is taken; the lookup below still finds the first checker.
    EXPECT_TRUE(RuleChecker::appendLastChecker({"A", 2}, &second));
    EXPECT_EQ(RuleChecker::findLastChecker({"A", 2}), &first);
    // The text matches but the number does not, so both parts belong to the key.
    EXPECT_EQ(RuleChecker::findLastChecker({"A", 3}), nullptr);

    // Run order: by text, then by number as a number.
    std::vector<IDataLastChecker*> order;
    for (const auto& entry : *RuleChecker::map()) order.push_back(entry.second);
    // Added as B 1, A 10, A 2 and read back as A 2, A 10, B 1. Were the numbers compared as text,
    // A 10 would come before A 2.
    EXPECT_EQ(order, (std::vector<IDataLastChecker*>{&first, &fourth, &third}));

    EXPECT_TRUE(RuleChecker::createList());
    // Creating over an existing map discards its entries, so the three keys from above are gone.
    EXPECT_TRUE(RuleChecker::createList());
    EXPECT_TRUE(RuleChecker::map()->empty());

    EXPECT_TRUE(RuleChecker::appendLastChecker({"A", 2}, &first));
    EXPECT_TRUE(RuleChecker::clearList());
    // Clearing empties the map but keeps it, so a lookup misses and deleteList() still succeeds
    // afterwards.
    EXPECT_EQ(RuleChecker::findLastChecker({"A", 2}), nullptr);
    EXPECT_TRUE(RuleChecker::deleteList());
    EXPECT_EQ(RuleChecker::map(), nullptr);
}

TEST_F(AxiometIRuleCheckerRegisters, DiskLastCheckersNeedAListAndKeepTheirOrder) {
    DiskLastChecker first, second;
    EXPECT_FALSE(IRuleChecker::appendDiskLastChecker(&first));
    EXPECT_FALSE(IRuleChecker::clearDiskLastCheckerList());
    EXPECT_FALSE(IRuleChecker::deleteDiskLastCheckerList());

    ASSERT_TRUE(IRuleChecker::createDiskLastCheckerList());
    EXPECT_TRUE(IRuleChecker::appendDiskLastChecker(&second));
    EXPECT_TRUE(IRuleChecker::appendDiskLastChecker(&first));
    // The list keeps the order of appending, with second ahead of first.
    EXPECT_EQ(*IRuleChecker::m_pDiskLastCheckerList,
              (IRuleChecker::DISKLASTCHECKER_LIST{&second, &first}));

    // A new list does not discard the current one: whoever kept its pointer still owns it.
    IRuleChecker::DISKLASTCHECKER_LIST* kept = IRuleChecker::m_pDiskLastCheckerList;
    ASSERT_TRUE(IRuleChecker::createDiskLastCheckerList());
    EXPECT_TRUE(IRuleChecker::m_pDiskLastCheckerList->empty());
    // The former list still holds its two entries, untouched by the creation of the new one.
    EXPECT_EQ(kept->size(), 2u);
    // Deletes the list alone; the checkers in it are on the stack.
    delete kept;

    EXPECT_TRUE(IRuleChecker::appendDiskLastChecker(&first));
    EXPECT_TRUE(IRuleChecker::clearDiskLastCheckerList());
    EXPECT_TRUE(IRuleChecker::m_pDiskLastCheckerList->empty());
    EXPECT_TRUE(IRuleChecker::deleteDiskLastCheckerList());
    EXPECT_EQ(IRuleChecker::m_pDiskLastCheckerList, nullptr);
}

// Supplies the one method the compiler demands and shows the stored object; every other operation
// is the base's.
class Relate : public IRelate {
public:
    Relate() : IRelate(nullptr, fakeObject(7)) {}
    void setAcceptor(IRoroz*) override {}
    IRoroz* object() const { return m_pIRoroz; }
};

TEST(AxiometIRelateBase, OperationsWithoutBaseBehaviourThrowAndTheHooksAnswerTrue) {
    Relate relate;
    EXPECT_EQ(relate.object(), fakeObject(7));
    // A copy refers to the same object as its source.
    Relate copy(relate);
    EXPECT_EQ(copy.object(), fakeObject(7));

    // Only their addresses are passed: the base never looks at them.
    RorozRelate& someRelate = *reinterpret_cast<RorozRelate*>(fakeObject(9));
    // Storage behind the reference below; the values do not matter, because typeCheck() throws
    // before reading them.
    const uint32_t typeWords[3] = {4003, 1, 1};
    const ROROZ_TYPE& someType = *reinterpret_cast<const ROROZ_TYPE*>(typeWords);
    const struct {
        const char* name;
        std::function<void()> call;
    } raising[] = {
        {"doRelate", [&] { relate.doRelate(nullptr, nullptr); }},
        {"unRelate", [&] { relate.unRelate(nullptr); }},
        {"isEnableRelate", [&] { relate.isEnableRelate(someRelate); }},
        {"getAcceptor", [&] { relate.getAcceptor(); }},
        {"getSender", [&] { relate.getSender(nullptr); }},
        {"checkCondition", [&] { relate.checkCondition(nullptr); }},
        {"typeCheck", [&] { relate.typeCheck(someType); }},
        {"getInsertPoint", [&] { relate.getInsertPoint(nullptr); }},
        {"getRelateMaxCount", [&] { relate.getRelateMaxCount(nullptr, nullptr); }},
    };
    // The calls are wrapped in functions so that one loop can test them all and name the one that
    // fails.
    for (const auto& c : raising) EXPECT_THROW(c.call(), BrumeException) << c.name;

    EXPECT_TRUE(relate.afterRelateAction(nullptr));
    EXPECT_TRUE(relate.afterUnRelateAction(nullptr));
    // action() ignores its number, so 3 stands for any value.
    EXPECT_TRUE(relate.action(3));
}

TEST(AxiometRoleBases, ComboDataEmptiesTheListAndRepeatedParentAnswersFalse) {
    IComboSelectDataCreater combo(nullptr);
    // Starts with two entries to show that the call removes them rather than leaving the list as
    // it was.
    std::list<SelectListItem> choices{{"1", "one"}, {"2", "two"}};
    EXPECT_EQ(combo.getSelectList(nullptr, "element", choices), 0u);
    EXPECT_TRUE(choices.empty());

    IRepeatParentElement repeat(nullptr);
    // Passed as an output argument that the base does not write to.
    std::string text = "kept";
    EXPECT_FALSE(repeat.action(nullptr, text, 1));
}

TEST(AxiometCheckErrReporterBase, AcceptsEveryReport) {
    // Null objects are accepted, since the base never looks at what is reported.
    CheckErrReporter reporter;
    EXPECT_TRUE(reporter.createReport_FileComposition(nullptr, "e", "m"));
    EXPECT_TRUE(reporter.createReport_XMLComposition(nullptr, "e", "m"));
    EXPECT_TRUE(reporter.createReport_FileContents(nullptr, "e", "m"));
    EXPECT_TRUE(reporter.createReport_XMLContents(nullptr, "e", "item", "content", "m"));
}

}  // namespace
