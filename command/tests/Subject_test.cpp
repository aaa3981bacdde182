#include "FennixFixture.h"

#include <fennix/DefaultObserver.h>
#include <fennix/ObserverComposite.h>
#include <fennix/SubjectComposite.h>

#include <memory>

namespace fennix_test {
namespace {

// Exposes the protected parts of the change manager.
class OpenChangeManager : public ChangeManager {
public:
    using ChangeManager::ChangeManager;
    using ChangeManager::changeAll;
    using ChangeManager::getActiveSubject;
    using ChangeManager::setActiveSubject;
};

class FennixSubject : public ::testing::Test {
protected:
    // A started subject with one counting observer.
    std::unique_ptr<NumberSubject> started(unsigned int commandID, CountingObserver** observer = nullptr,
                                           bool acceptNull = false) {
        auto subject = std::make_unique<NumberSubject>(1, commandID, acceptNull);
        auto* watcher = new CountingObserver;
        subject->attachObserver(watcher);
        EXPECT_TRUE(subject->initUpdate());
        if (observer != nullptr) {
            *observer = watcher;
        }
        return subject;
    }

    static CommandParameter bag(unsigned int commandID) { return CommandParameter(COMMAND_TYPE{1, commandID, 0}); }
};

TEST_F(FennixSubject, ChangeAsksEverySubjectAndOnlyTheTakersObserversUpdate) {
    OpenChangeManager manager(MANAGER_TYPE{1, 103});
    CountingObserver* watchers[3] = {};
    auto first = started(0x6001, &watchers[0]);
    auto second = started(0x6002, &watchers[1]);
    auto third = started(0x6003, &watchers[2]);
    for (auto* subject : {first.get(), second.get(), third.get()}) {
        ASSERT_TRUE(manager.appendSubject(subject));
    }
    CommandParameter request = bag(0x6002);
    EXPECT_TRUE(manager.change(&request));
    EXPECT_EQ(first->numberFilter()->asked, 1);
    EXPECT_EQ(third->numberFilter()->asked, 1);
    EXPECT_EQ(watchers[0]->updates, 0);
    EXPECT_EQ(watchers[1]->updates, 1);
    EXPECT_EQ(watchers[2]->updates, 0);

    CommandParameter nobody = bag(0x6009);
    EXPECT_FALSE(manager.change(&nobody));
}

TEST_F(FennixSubject, ChangeAllOffersANullBagThatFiltersMayTake) {
    OpenChangeManager manager(MANAGER_TYPE{1, 103});
    CountingObserver* taker = nullptr;
    CountingObserver* refuser = nullptr;
    auto accepting = started(0x6001, &taker, true);
    auto refusing = started(0x6002, &refuser, false);
    manager.appendSubject(accepting.get());
    manager.appendSubject(refusing.get());
    EXPECT_TRUE(manager.changeAll());
    EXPECT_EQ(taker->updates, 1);
    EXPECT_EQ(taker->lastParameter, nullptr);
    EXPECT_EQ(refuser->updates, 0);
}

TEST_F(FennixSubject, RegistrationIsOncePerSubject) {
    OpenChangeManager manager(MANAGER_TYPE{1, 103});
    auto subject = started(0x6001);
    NumberSubject never(1, 0x6001);
    EXPECT_TRUE(manager.appendSubject(subject.get()));
    EXPECT_FALSE(manager.appendSubject(subject.get()));
    EXPECT_FALSE(manager.removeSubject(&never));
    manager.setActiveSubject(subject.get());
    EXPECT_EQ(manager.getActiveSubject(), subject.get());
    EXPECT_TRUE(manager.removeSubject(subject.get()));
    CommandParameter request = bag(0x6001);
    EXPECT_FALSE(manager.change(&request));
    EXPECT_EQ(subject->numberFilter()->asked, 0) << "a removed subject is no longer asked";
}

TEST_F(FennixSubject, StartingNeedsObserversAndAFilterThatStarts) {
    NumberSubject lonely(1, 0x6001);
    EXPECT_FALSE(lonely.initUpdate());
    EXPECT_EQ(lonely.filtersMade, 0) << "no observer: no filter is made";

    NumberSubject refused(1, 0x6001);
    auto* watcher = new CountingObserver;
    refused.attachObserver(watcher);
    refused.filterStartsWell = false;
    EXPECT_FALSE(refused.initUpdate());
    EXPECT_EQ(refused.getFilter(), nullptr);
    CommandParameter request = bag(0x6001);
    EXPECT_FALSE(refused.update(&request));
    EXPECT_EQ(watcher->updates, 0);
}

TEST_F(FennixSubject, ObserversStartInOrderUntilOneFails) {
    NumberSubject subject(1, 0x6001);
    CountingObserver* observers[3];
    for (auto*& observer : observers) {
        observer = new CountingObserver;
        subject.attachObserver(observer);
    }
    observers[1]->startsWell = false;
    EXPECT_FALSE(subject.initUpdate());
    EXPECT_EQ(observers[0]->starts, 1);
    EXPECT_EQ(observers[1]->starts, 1);
    EXPECT_EQ(observers[2]->starts, 0) << "later observers are not started";
    EXPECT_NE(subject.getFilter(), nullptr) << "the filter stays";
}

TEST_F(FennixSubject, AttachingMovesAnObserver) {
    NumberSubject first(1, 0x6001);
    NumberSubject second(1, 0x6002);
    auto* a = new CountingObserver;
    auto* b = new CountingObserver;
    first.attachObserver(a);
    first.attachObserver(b);
    second.attachObserver(a);
    EXPECT_EQ(first.getObserver(), (Subject::OBSERVER_LIST{b}));
    EXPECT_EQ(a->getSubject(), &second);

    first.attachObserver(b);  // already there: moves to the end
    first.attachObserver(new DefaultObserver);
    first.attachObserver(b);
    EXPECT_EQ(first.getObserver().back(), b);
    EXPECT_EQ(first.getObserver().size(), 2u);

    EXPECT_EQ(first.detachObserver(a), nullptr);
    Observer* detached = second.detachObserver(a);
    ASSERT_EQ(detached, a);
    EXPECT_EQ(a->getSubject(), nullptr);
    EXPECT_FALSE(a->initUpdate());
    delete detached;
}

TEST_F(FennixSubject, FilterWaitModeAndReplacement) {
    auto subject = started(0x6001);
    NumberFilter* filter = subject->numberFilter();
    filter->waitObserver();
    EXPECT_EQ(subject->getObserverUpdate(), OBSERVER_WAIT);
    filter->nowaitObserver();
    EXPECT_EQ(subject->getObserverUpdate(), OBSERVER_NOWAIT);
    EXPECT_TRUE(subject->setFilter(filter));
    EXPECT_EQ(subject->getFilter(), filter) << "setting the same filter keeps it";
    EXPECT_TRUE(subject->setFilter(nullptr));
    EXPECT_EQ(subject->getFilter(), nullptr);
}

TEST_F(FennixSubject, CompositeSubjectsReachEveryPart) {
    SubjectComposite composite(1);
    EXPECT_TRUE(composite.initUpdate()) << "no parts: started";
    CountingObserver* watchers[2] = {};
    auto* first = new NumberSubject(1, 0x6001);
    auto* second = new NumberSubject(1, 0x6002);
    for (int i = 0; i < 2; ++i) {
        watchers[i] = new CountingObserver;
    }
    first->attachObserver(watchers[0]);
    second->attachObserver(watchers[1]);
    composite.append(first);
    composite.append(second);
    second->filterStartsWell = false;
    EXPECT_FALSE(composite.initUpdate());
    EXPECT_EQ(first->filtersMade, 1);
    EXPECT_EQ(second->filtersMade, 1) << "every part is started";
    second->filterStartsWell = true;
    EXPECT_TRUE(composite.initUpdate());

    CommandParameter request = bag(0x6002);
    EXPECT_TRUE(composite.update(&request));
    EXPECT_EQ(watchers[0]->updates, 0);
    EXPECT_EQ(watchers[1]->updates, 1);
    EXPECT_EQ(composite.getSubjects().size(), 2u);
}

TEST_F(FennixSubject, CompositeObserversAskEveryChild) {
    ObserverComposite empty;
    EXPECT_TRUE(empty.initUpdate());
    EXPECT_FALSE(empty.update(nullptr));
    EXPECT_EQ(empty.indexOf(0), nullptr);

    ObserverComposite group;
    CountingObserver children[3];
    for (CountingObserver& child : children) {
        child.answer = false;
        EXPECT_TRUE(group.append(&child));
    }
    children[2].answer = true;
    children[0].startsWell = false;
    EXPECT_FALSE(group.initUpdate());
    EXPECT_EQ(children[2].starts, 1) << "every child is started";
    EXPECT_TRUE(group.update(nullptr));
    EXPECT_EQ(children[0].updates, 1);
    EXPECT_EQ(group.getCount(), 3u);
    EXPECT_EQ(group[1], &children[1]);
    EXPECT_EQ(group.indexOf(3), nullptr);
    EXPECT_FALSE(group.append(nullptr));
}

TEST_F(FennixSubject, ObserverDefaults) {
    DefaultObserver observer;
    EXPECT_TRUE(observer.update(nullptr));
    EXPECT_EQ(observer.isEnable(0x6001), 0u);
    EXPECT_EQ(observer.getTargetWindow(), nullptr);
    CWnd* window = reinterpret_cast<CWnd*>(&observer);  // only stored, never used
    EXPECT_TRUE(observer.setTargetWindow(window));
    EXPECT_EQ(observer.getTargetWindow(), window);
}

}  // namespace
}  // namespace fennix_test
