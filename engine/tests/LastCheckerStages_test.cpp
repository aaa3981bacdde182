// The two stages of the checks that run after a medium (disk last checkers) and after the last
// medium (last checkers): order, the checker kept for the next medium, the pass that stops, the
// progress texts, the weights, and that every checker is deleted exactly once.
#include "ReaderFixture.h"

#include <moldo/DataCheckProgress.h>
#include <moldo/DiskLastCheckerItem.h>
#include <moldo/DiskLastCheckerOperator.h>
#include <moldo/IDataDiskLastCheckerImpl.h>
#include <moldo/LastCheckerItem.h>
#include <moldo/LastCheckerOperator.h>

#include <axiomet/IDataLastChecker.h>
#include <axiomet/IRuleChecker.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/WorkAreaManager.h>

#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// Live count of the fakes: each fake constructor adds one and each destructor takes one off. A
// value above zero means a checker is still held by the register or by an item tree.
int g_alive = 0;
// Names in the order the checks ran. It is global because a checker may be deleted during the
// pass, before the test reads the order.
std::vector<std::string> g_ran;

// Stands in for a checker of the engine's own family, with a scripted outcome: the return value it
// leaves, the result of check() and the expected time.
class FakeDiskChecker : public IDataDiskLastCheckerImpl {
public:
    FakeDiskChecker(const std::string& name, IRoroz* target, ReturnValue leaves, bool result, uint32_t time = 5000)
        : IDataDiskLastCheckerImpl(nullptr, nullptr), m_name(name), m_leaves(leaves), m_result(result), m_time(time) {
        ++g_alive;
        setTarget(target);
    }
    ~FakeDiskChecker() override { --g_alive; }
    bool check(IRoroz*) const override {
        g_ran.push_back(m_name);
        // The return value is set here and not in the constructor, so a checker the pass does not
        // reach never leaves its scripted value. check() is const, hence the cast; the tests
        // create these objects non-const with new, so writing through it is defined.
        const_cast<FakeDiskChecker*>(this)->setReturnValue(m_leaves);
        return m_result;
    }
    uint32_t getExpectTime() override { return m_time; }
    // the next medium holds the file
    void found() { m_leaves = RETURN_NONE; }

private:
    std::string m_name;
    ReturnValue m_leaves;
    bool m_result;
    uint32_t m_time;
};

// A disk last checker of a pack's own family, not the engine's.
class ForeignDiskChecker : public IDataDiskLastChecker {
public:
    // Derives from the general interface directly, so it has no expected time of its own here, and
    // it sets no return value in check().
    explicit ForeignDiskChecker(IRoroz* target) : IDataDiskLastChecker(nullptr, nullptr) {
        ++g_alive;
        setTarget(target);
    }
    ~ForeignDiskChecker() override { --g_alive; }
    bool check(IRoroz*) const override {
        g_ran.push_back("foreign");
        return true;
    }
};

// Its action() is what the last stage is expected to run and record; check() only satisfies the
// interface and records nothing.
class FakeLastChecker : public IDataLastChecker {
public:
    explicit FakeLastChecker(const std::string& name, bool result = true)
        : IDataLastChecker(nullptr, nullptr), m_name(name), m_result(result) {
        ++g_alive;
    }
    ~FakeLastChecker() override { --g_alive; }
    bool action() const override {
        g_ran.push_back(m_name);
        return m_result;
    }
    bool check(IRoroz*) const override { return true; }

private:
    std::string m_name;
    bool m_result;
};

// The registers' protected side.
struct Registers : IRuleChecker {
    // The key pairs a text with a number, and both take part in the order in which the stage runs
    // the checkers.
    static bool addLast(const std::string& key, uint32_t id, IDataLastChecker* checker) {
        return appendLastChecker(LASTCHECKER_KEY(key, id), checker);
    }
    // Zero stands for a missing map as well as for an empty one; hasLastMap() tells the two apart.
    static size_t lastCount() { return m_pLastCheckerList == nullptr ? 0 : m_pLastCheckerList->size(); }
    static bool hasLastMap() { return m_pLastCheckerList != nullptr; }
};

// Copies the register's pointers so that a test can compare identity and order. A missing list
// gives an empty vector too, so tests that care about the difference look at the register itself.
std::vector<IDataDiskLastChecker*> listed() {
    std::vector<IDataDiskLastChecker*> out;
    if (IRuleChecker::m_pDiskLastCheckerList != nullptr) {
        out.assign(IRuleChecker::m_pDiskLastCheckerList->begin(), IRuleChecker::m_pDiskLastCheckerList->end());
    }
    return out;
}

class MoldoLastCheckerStages : public ReaderFixture {
protected:
    void SetUp() override {
        ReaderFixture::SetUp();
        setUpWorkArea();
        // The globals outlive a test, so both are reset here; otherwise a count left by a failed
        // test would also fail the next one.
        g_ran.clear();
        g_alive = 0;
    }
    void TearDown() override {
        // The registers own the checkers that wait in them, so both must be discarded before the
        // count is compared. The jobs are locals of the test body and have already gone with their
        // trees.
        DiskLastCheckerOperator::discardRegister();
        LastCheckerOperator::discardRegister();
        EXPECT_EQ(g_alive, 0) << "a checker leaked or was deleted twice";
        ReaderFixture::TearDown();
    }

    // Makes a target with the real-file role. The name matters, because the progress text is built
    // from it.
    IRoroz* file(const std::string& name) {
        IRoroz* object = objects->create(ROROZ_TYPE{product, kOutsideFile, ROLE_REALFILE}, 0);
        object->setName(name);
        return object;
    }

    // One disk-last pass as a medium's end runs it; the pass's result.
    bool diskPass(TestRootItem& job) {
        // The item is created with the job as its parent and put among the job's children before
        // they are built, so that buildChildren() reaches it.
        job.children().push_back(new DiskLastCheckerItem(&job, new DiskLastCheckerOperator()));
        job.buildChildren(job.children());
        return job.action();
    }
};

}  // namespace

TEST_F(MoldoLastCheckerStages, AFileNotOnTheMediumKeepsItsCheckerForTheNextMediumAheadOfTheNewOnes) {
    IRuleChecker::createDiskLastCheckerList();
    // Held in a variable because the test later checks that this very object is kept, and changes
    // its outcome for the second medium.
    auto* second = new FakeDiskChecker("B", file("B.PDF"), IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM, true);
    for (IDataDiskLastChecker* checker :
         std::vector<IDataDiskLastChecker*>{new FakeDiskChecker("A", file("A.PDF"), IDataDiskLastChecker::RETURN_NONE, true),
                                            second,
                                            new FakeDiskChecker("C", file("C.PDF"), IDataDiskLastChecker::RETURN_NONE, true)}) {
        IRuleChecker::appendDiskLastChecker(checker);
    }
    {
        TestRootItem job;
        ASSERT_TRUE(diskPass(job));
        EXPECT_EQ(g_ran, (std::vector<std::string>{"A", "B", "C"}));
        EXPECT_EQ(listed(), std::vector<IDataDiskLastChecker*>{second});
        // Counted while the job still exists: A and C are deleted by the pass itself and do not
        // wait for the tree.
        EXPECT_EQ(g_alive, 1);
        // the stage's line, then the item's weight and its three leaves' weights
        EXPECT_EQ(imageReadWith("データチェックを行っています。").size(), 1u);
        EXPECT_EQ(imageReadWith("データチェックを行っています。")[0].priority, 607);
        ASSERT_EQ(job.updates.size(), 4u);
        EXPECT_EQ(job.updates[0].second, 20000u);
        EXPECT_EQ(job.updates[1].second, 5000u);
    }
    EXPECT_EQ(g_alive, 1) << "the tree went, the kept checker stays";

    // the next medium: the kept checker first, then the medium's own
    g_ran.clear();
    // Without this B would again report that its file is not on the medium and would be listed
    // once more, so the list would not end empty.
    second->found();
    // The list is not created anew: D is appended behind B, which the first pass left there, and
    // that gives the order B, D.
    IRuleChecker::appendDiskLastChecker(new FakeDiskChecker("D", file("D.PDF"), IDataDiskLastChecker::RETURN_NONE, true));
    TestRootItem next;
    ASSERT_TRUE(diskPass(next));
    EXPECT_EQ(g_ran, (std::vector<std::string>{"B", "D"}));
    EXPECT_TRUE(listed().empty());
    EXPECT_EQ(g_alive, 0);
}

TEST_F(MoldoLastCheckerStages, OnlyAFileNotOnTheMediumKeepsItsCheckerEveryOtherOutcomeIsDone) {
    struct Case {
        const char* name;
        IDataDiskLastChecker::ReturnValue leaves;
        bool kept;
    };
    const Case cases[] = {
        {"checked", IDataDiskLastChecker::RETURN_NONE, false},
        {"not its kind", IDataDiskLastChecker::RETURN_NOT_TARGET, false},
        {"not processed", IDataDiskLastChecker::RETURN_NOT_PROCESSED, false},
        {"not on the medium", IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM, true},
        // a format the checker cannot examine is done for this medium, as one that was checked
        {"not examinable", IDataDiskLastChecker::RETURN_NOT_EXAMINABLE, false},
    };
    // check() returns true in every case, so the return value alone decides whether the checker is
    // kept.
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        g_ran.clear();
        // Needed in each round, because discarding the register at the end of the round removes
        // the list itself and not just its entries.
        IRuleChecker::createDiskLastCheckerList();
        auto* checker = new FakeDiskChecker("A", file("A.DXF"), c.leaves, true);
        IRuleChecker::appendDiskLastChecker(checker);
        {
            TestRootItem job;
            ASSERT_TRUE(diskPass(job));
            EXPECT_EQ(g_ran, std::vector<std::string>{"A"});
        }
        // Compares pointers only, so nothing is read through checker in the cases where the pass
        // has already deleted it.
        EXPECT_EQ(listed(), c.kept ? std::vector<IDataDiskLastChecker*>{checker} : std::vector<IDataDiskLastChecker*>{});
        EXPECT_EQ(g_alive, c.kept ? 1 : 0) << "deleted once the medium is done with it";
        DiskLastCheckerOperator::discardRegister();
        EXPECT_EQ(g_alive, 0);
    }
}

TEST_F(MoldoLastCheckerStages, AFailingCheckerStopsThePassAndTheRestGoWithTheTree) {
    IRuleChecker::createDiskLastCheckerList();
    IRuleChecker::appendDiskLastChecker(new FakeDiskChecker("A", file("A.PDF"), IDataDiskLastChecker::RETURN_NOT_IN_MEDIUM, true));
    // B fails through the result of check(), while its return value says it is done. That keeps
    // the stopping apart from the keeping: the pass ends here, yet B is not listed again.
    IRuleChecker::appendDiskLastChecker(new FakeDiskChecker("B", file("B.PDF"), IDataDiskLastChecker::RETURN_NONE, false));
    IRuleChecker::appendDiskLastChecker(new FakeDiskChecker("C", file("C.PDF"), IDataDiskLastChecker::RETURN_NONE, true));
    {
        TestRootItem job;
        EXPECT_FALSE(diskPass(job));
        EXPECT_EQ(g_ran, (std::vector<std::string>{"A", "B"}));
        // only A, which ran and was not on the medium, is listed again
        EXPECT_EQ(listed().size(), 1u);
    }
    // Three were created. B is done and C, which never ran, went with the tree, so only A is left,
    // and the register owns it.
    EXPECT_EQ(g_alive, 1);
    DiskLastCheckerOperator::discardRegister();
    EXPECT_EQ(IRuleChecker::m_pDiskLastCheckerList, nullptr);
    EXPECT_EQ(g_alive, 0);
}

TEST_F(MoldoLastCheckerStages, ProgressTextsInDataCheckModeAndTheWeightOfEachFamily) {
    std::vector<std::string> told;
    // The sink writes into the local vector by reference, so it has to be taken out before the
    // vector goes.
    DataCheckProgress::setSink([&told](const std::string& text) { told.push_back(text); });
    for (bool mode : {false, true}) {
        SCOPED_TRACE(mode);
        told.clear();
        // The property is present in both rounds and its value decides: "0" must stay silent and
        // "1" must report.
        workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string(mode ? "1" : "0")));
        IRuleChecker::createDiskLastCheckerList();
        // With id 1008 the expected text is the file name followed by the check's name; with 1006
        // and 1500 it is the file name alone, as for the foreign checker.
        const std::pair<int, const char*> ids[] = {{1008, "A.PDF"}, {1006, "B.DAT"}, {1500, "C.DAT"}};
        for (const auto& id : ids) {
            auto* checker = new FakeDiskChecker(id.second, file(id.second), IDataDiskLastChecker::RETURN_NONE, true, 50000);
            checker->setCheckID(id.first);
            IRuleChecker::appendDiskLastChecker(checker);
        }
        IRuleChecker::appendDiskLastChecker(new ForeignDiskChecker(file("D.DAT")));
        TestRootItem job;
        ASSERT_TRUE(diskPass(job));
        if (mode) {
            EXPECT_EQ(told, (std::vector<std::string>{"A.PDF：PDFファイルチェック", "B.DAT", "C.DAT", "D.DAT"}));
        } else {
            EXPECT_TRUE(told.empty());
        }
        // One update for the item and one for each of the four leaves, so index 1 is the first
        // fake with its 50000 and index 4 the foreign checker.
        ASSERT_EQ(job.updates.size(), 5u);
        EXPECT_EQ(job.updates[1].second, 50000u);
        EXPECT_EQ(job.updates[4].second, 5000u) << "a checker outside the engine's family";
        DiskLastCheckerOperator::discardRegister();
    }
    DataCheckProgress::setSink(nullptr);
}

TEST_F(MoldoLastCheckerStages, AnEmptyListRunsNothing) {
    IRuleChecker::createDiskLastCheckerList();
    std::vector<std::string> told;
    DataCheckProgress::setSink([&told](const std::string& text) { told.push_back(text); });
    // The mode is switched on so that the missing texts can only come from the empty list and not
    // from silent progress.
    workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(std::string("1")));
    TestRootItem job;
    EXPECT_TRUE(diskPass(job));
    DataCheckProgress::setSink(nullptr);
    EXPECT_TRUE(told.empty());
    EXPECT_TRUE(g_ran.empty());
}

TEST_F(MoldoLastCheckerStages, LastCheckersRunOnceInKeyOrderAndLeaveTheMapEmpty) {
    IRuleChecker::createList();
    ASSERT_TRUE(Registers::addLast("B", 1, new FakeLastChecker("B1")));
    // Registered out of order on purpose. A10 must run after A2, which holds only if the ids
    // compare as numbers; as text, "10" would come before "2".
    ASSERT_TRUE(Registers::addLast("A", 10, new FakeLastChecker("A10")));
    ASSERT_TRUE(Registers::addLast("A", 2, new FakeLastChecker("A2")));
    {
        TestRootItem job;
        job.children().push_back(new LastCheckerItem(&job, new LastCheckerOperator()));
        job.buildChildren(job.children());
        // Building the children takes nothing from the map yet; the checkers move to the leaves
        // when the job runs.
        EXPECT_EQ(Registers::lastCount(), 3u);
        ASSERT_TRUE(job.action());
        EXPECT_EQ(Registers::lastCount(), 0u) << "the leaves hold the checkers now";
        EXPECT_TRUE(Registers::hasLastMap());
        EXPECT_EQ(g_ran, (std::vector<std::string>{"A2", "A10", "B1"}));
        EXPECT_EQ(imageReadWith("最終データチェックを行っています。").size(), 1u);
        ASSERT_EQ(job.updates.size(), 4u);
        EXPECT_EQ(job.updates[1].second, 1000u);
        // Unlike the disk checkers that are done, these stay alive after they ran and are deleted
        // with the tree.
        EXPECT_EQ(g_alive, 3);
    }
    EXPECT_EQ(g_alive, 0);

    // a failing one stops the stage; an empty map runs nothing
    g_ran.clear();
    // No list is created here: the map that the first stage emptied is still in place and takes
    // new entries.
    Registers::addLast("A", 1, new FakeLastChecker("A1", false));
    Registers::addLast("A", 3, new FakeLastChecker("A3"));
    TestRootItem failing;
    failing.children().push_back(new LastCheckerItem(&failing, new LastCheckerOperator()));
    failing.buildChildren(failing.children());
    EXPECT_FALSE(failing.action());
    EXPECT_EQ(g_ran, std::vector<std::string>{"A1"});
    // Also shows that the failed stage did not leave A1 in the map: this stage would run it again
    // and return false.
    TestRootItem empty;
    empty.children().push_back(new LastCheckerItem(&empty, new LastCheckerOperator()));
    empty.buildChildren(empty.children());
    EXPECT_TRUE(empty.action());
}

TEST_F(MoldoLastCheckerStages, DiscardingTheRegistersDeletesWhatTheyStillHold) {
    IRuleChecker::createList();
    Registers::addLast("A", 1, new FakeLastChecker("A1"));
    IRuleChecker::createDiskLastCheckerList();
    IRuleChecker::appendDiskLastChecker(new FakeDiskChecker("A", file("A.PDF"), IDataDiskLastChecker::RETURN_NONE, true));
    EXPECT_EQ(g_alive, 2);
    LastCheckerOperator::discardRegister();
    DiskLastCheckerOperator::discardRegister();
    EXPECT_EQ(g_alive, 0);
    // Discarding removes the map itself, whereas running the stage only empties it.
    EXPECT_FALSE(Registers::hasLastMap());
    EXPECT_EQ(IRuleChecker::m_pDiskLastCheckerList, nullptr);
    // discarding what is not there does nothing
    LastCheckerOperator::discardRegister();
    // The second round works on null registers, the state that TearDown also meets after this
    // test.
    DiskLastCheckerOperator::discardRegister();
    EXPECT_TRUE(g_ran.empty());
}
