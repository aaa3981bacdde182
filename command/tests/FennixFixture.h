// A product of its own per test with the managers the command path needs registered with the
// core: logging (system records captured in memory), the change manager and a command factory.
#pragma once

#include <fennix/ChangeManager.h>
#include <fennix/CommandParameter.h>
#include <fennix/CommandUtils.h>
#include <fennix/Observer.h>
#include <fennix/Subject.h>
#include <fennix/SubjectFilter.h>

#include <garnox/Appender.h>
#include <garnox/LoggingEvent.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>

#include <brume/CoreMain.h>

#include <testkit/testkit.h>

#include <mutex>
#include <string>
#include <vector>

namespace fennix_test {

struct LogRecord {
    std::string message;
    int priority;
    Properties properties;
};

// Keeps every system record in memory.
class CaptureAppender : public Appender {
public:
    explicit CaptureAppender(std::vector<LogRecord>* records, std::mutex* lock)
        : Appender("capture"), m_records(records), m_lock(lock) {}
    void open() override {}
    void reopen() override {}
    void close() override {}

protected:
    void append(LoggingEvent* event) override {
        std::lock_guard<std::mutex> guard(*m_lock);
        m_records->push_back(
            LogRecord{event->message, event->priority, event->properties ? *event->properties : Properties()});
    }

private:
    std::vector<LogRecord>* m_records;
    std::mutex* m_lock;
};

// A filter that takes the requests of one command number (and, when asked, the null bag).
class NumberFilter : public SubjectFilter {
public:
    NumberFilter(Subject* subject, unsigned int commandID, bool acceptNull = false)
        : SubjectFilter(subject), commandID(commandID), acceptNull(acceptNull) {}
    bool get(CommandParameter* parameter) override {
        ++asked;
        if (parameter == nullptr) {
            return acceptNull;
        }
        return parameter->getType().commandID == commandID;
    }
    bool isInclude(CommandParameter* parameter) override { return get(parameter); }
    bool initUpdate() override { return startsWell; }

    unsigned int commandID;
    bool acceptNull;
    bool startsWell = true;
    int asked = 0;
};

class NumberSubject : public Subject {
public:
    explicit NumberSubject(unsigned int productID, unsigned int commandID, bool acceptNull = false)
        : Subject(productID), commandID(commandID), acceptNull(acceptNull) {}
    NumberFilter* numberFilter() { return static_cast<NumberFilter*>(getFilter()); }

    unsigned int commandID;
    bool acceptNull;
    bool filterStartsWell = true;
    int filtersMade = 0;

protected:
    SubjectFilter* createFilter() override {
        ++filtersMade;
        auto* filter = new NumberFilter(this, commandID, acceptNull);
        filter->startsWell = filterStartsWell;
        return filter;
    }
};

// Counts its updates and remembers the last bag.
class CountingObserver : public Observer {
public:
    bool initUpdate() override {
        ++starts;
        return startsWell && Observer::initUpdate();
    }
    bool update(CommandParameter* parameter) override {
        ++updates;
        lastParameter = parameter;
        return answer;
    }
    bool startsWell = true;
    bool answer = true;
    int starts = 0;
    int updates = 0;
    CommandParameter* lastParameter = nullptr;
};

class TestCommandUtils : public CommandUtils {
public:
    using CommandUtils::CommandUtils;
};

class FennixFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned nextProduct = 8100;
        product = ownProduct != 0 ? ownProduct : ++nextProduct;
        CoreMain::getInstance()->setActiveProductID(product);
        logging = new LoggingManager(MANAGER_TYPE{product, MANAGER_LOGGING});
        logging->setAppender(LoggingManager::SYSTEM_LOG, new CaptureAppender(&records, &recordLock));
        add(MANAGER_LOGGING, logging);
        changes = new ChangeManager(MANAGER_TYPE{product, MANAGER_CHANGE});
        add(MANAGER_CHANGE, changes);
        factory = new TestCommandUtils(MANAGER_TYPE{product, MANAGER_COMMAND_FACTORY});
        add(MANAGER_COMMAND_FACTORY, factory);
    }

    void TearDown() override {
        for (auto it = owned.rbegin(); it != owned.rend(); ++it) {
            CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, it->first}, nullptr);
            delete it->second;
        }
        owned.clear();
    }

    void add(unsigned int number, RorozManager* manager) {
        CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, number}, manager);
        owned.emplace_back(number, manager);
    }

    // Takes a manager out of the registry (and deletes it) before the test ends.
    void drop(unsigned int number) {
        for (auto it = owned.begin(); it != owned.end(); ++it) {
            if (it->first == number) {
                CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, number}, nullptr);
                delete it->second;
                owned.erase(it);
                return;
            }
        }
    }

    std::vector<LogRecord> recordsWith(const std::string& message) {
        std::lock_guard<std::mutex> guard(recordLock);
        std::vector<LogRecord> found;
        for (const LogRecord& record : records) {
            if (record.message == message) {
                found.push_back(record);
            }
        }
        return found;
    }

    unsigned product = 0;
    // A fixture whose code runs under given products only names one; its managers go at the end
    // of each test as the numbered products' do.
    unsigned ownProduct = 0;
    LoggingManager* logging = nullptr;
    ChangeManager* changes = nullptr;
    TestCommandUtils* factory = nullptr;
    std::vector<std::pair<unsigned int, RorozManager*>> owned;
    std::vector<LogRecord> records;
    std::mutex recordLock;
};

}  // namespace fennix_test
