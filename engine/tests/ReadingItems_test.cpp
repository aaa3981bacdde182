// The reading-item framework: the order in which items run, when children are made, how progress
// and the cancel travel to the root, and who deletes what, in one table of small trees.
#include "ReaderFixture.h"

#include <moldo/BranchItem.h>
#include <moldo/LeafItem.h>

#include <algorithm>
#include <memory>
#include <string>
#include <vector>

using namespace moldo_test;

namespace {

// What the operators of one tree did, in order ("c:<name>" made, "a:<name>" acted, "d:<name>"
// deleted).
struct Journal {
    std::vector<std::string> events;
    TestRootItem* root = nullptr;
};

class Op {
public:
    Op(Journal& journal, std::string name, bool result, bool cancels = false)
        : m_journal(journal), m_name(std::move(name)), m_result(result), m_cancels(cancels) {
        m_journal.events.push_back("c:" + m_name);
    }
    ~Op() { m_journal.events.push_back("d:" + m_name); }
    bool action() {
        m_journal.events.push_back("a:" + m_name);
        if (m_cancels) m_journal.root->cancel();
        return m_result;
    }

private:
    Journal& m_journal;
    std::string m_name;
    bool m_result;
    bool m_cancels;
};

// A leaf to make below a branch: its name, its operator's answer, whether it cancels the job.
struct LeafSpec {
    std::string name;
    bool result;
    bool cancels;
};

class Branch : public BranchItem<Op> {
public:
    Branch(IImageReadItem* parent, Op* op, std::vector<LeafSpec> leaves, Journal& journal)
        : BranchItem<Op>(parent, op, 20000), m_leaves(std::move(leaves)), m_journal(journal) {}

protected:
    int createChildren(std::list<IImageReadItem*>& children) override {
        for (const LeafSpec& leaf : m_leaves) {
            children.push_back(new LeafItem<Op>(this, new Op(m_journal, leaf.name, leaf.result, leaf.cancels), 5000));
        }
        return static_cast<int>(children.size());
    }

private:
    std::vector<LeafSpec> m_leaves;
    Journal& m_journal;
};

struct BranchSpec {
    std::string name;
    bool result;
    std::vector<LeafSpec> leaves;
    // the branch's own operator cancels the job
    bool cancels = false;
};

}  // namespace

TEST(MoldoReadingItems, OrderCancelFailureResizeAndOwnership) {
    struct Case {
        const char* name;
        std::vector<BranchSpec> branches;
        bool cancelFirst;
        bool expected;
        std::vector<std::string> acted;  // in order
        std::vector<int> sizes;          // resizes that reached the root
        size_t steps;                    // steps that reached the root
    };
    const Case cases[] = {
        {"every item runs in order, children after their operator",
         {{"A", true, {{"a1", true, false}, {"a2", true, false}}}, {"B", true, {{"b1", true, false}}}},
         false, true, {"A", "a1", "a2", "B", "b1"}, {2, 1}, 5},
        {"a cancel before the run runs nothing and reports nothing",
         {{"A", true, {{"a1", true, false}}}}, true, true, {}, {}, 0},
        {"a failing operator makes no children and stops its siblings",
         {{"A", false, {{"a1", true, false}}}, {"B", true, {}}}, false, false, {"A"}, {}, 1},
        {"a failing child stops the children after it and its parent's siblings",
         {{"A", true, {{"a1", false, false}, {"a2", true, false}}}, {"B", true, {}}}, false, false, {"A", "a1"}, {2}, 2},
        {"a branch without children still reports the size 0", {{"A", true, {}}}, false, true, {"A"}, {0}, 1},
        {"a cancel between an operator and its children makes and runs none of them",
         {{"A", true, {{"a1", true, false}}, true}, {"B", true, {}}}, false, true, {"A"}, {}, 1},
        {"a cancel during the run stops what follows without failing",
         {{"A", true, {{"a1", true, true}, {"a2", true, false}}}, {"B", true, {}}}, false, true, {"A", "a1"}, {2}, 2},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Journal journal;
        auto* root = new TestRootItem();
        journal.root = root;
        for (const BranchSpec& branch : c.branches) {
            root->children().push_back(
                new Branch(root, new Op(journal, branch.name, branch.result, branch.cancels), branch.leaves, journal));
        }
        EXPECT_EQ(root->buildChildren(root->children()), static_cast<int>(c.branches.size()));
        if (c.cancelFirst) root->cancel();
        EXPECT_EQ(root->action(), c.expected);

        std::vector<std::string> acted;
        for (const std::string& event : journal.events) {
            if (event.rfind("a:", 0) == 0) acted.push_back(event.substr(2));
        }
        EXPECT_EQ(acted, c.acted);
        // the first size is the root's own: its first-level items
        ASSERT_FALSE(root->sizes.empty());
        EXPECT_EQ(std::vector<int>(root->sizes.begin() + 1, root->sizes.end()), c.sizes);
        EXPECT_EQ(root->steps.size(), c.steps);

        // each item reported its weight once: 20000 a branch, 5000 a leaf
        std::vector<std::string> made;
        for (const std::string& event : journal.events) {
            if (event.rfind("c:", 0) == 0) made.push_back(event.substr(2));
        }
        EXPECT_EQ(root->updates.size(), made.size());
        const size_t before = journal.events.size();
        delete root;
        std::vector<std::string> deleted;
        for (size_t i = before; i < journal.events.size(); ++i) deleted.push_back(journal.events[i].substr(2));
        std::sort(made.begin(), made.end());
        std::sort(deleted.begin(), deleted.end());
        EXPECT_EQ(deleted, made) << "every operator is deleted once, with its item";
    }
}

// Numbers come from one counter of the process: they keep growing from one job to the next.
TEST(MoldoReadingItems, ItemNumbersGrowAcrossJobs) {
    Journal journal;
    unsigned long last = 0;
    for (int job = 0; job < 2; ++job) {
        TestRootItem root;
        EXPECT_GT(root.getItemNumber(), last);
        auto* leaf = new LeafItem<Op>(&root, new Op(journal, "x", true), 1);
        root.children().push_back(leaf);
        EXPECT_GT(leaf->getItemNumber(), root.getItemNumber());
        last = leaf->getItemNumber();
    }
}
