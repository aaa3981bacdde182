// A product of its own per test, with its per-user master folder and its managers registered
// with the core; the managers leave the registry (and are deleted) when the test ends.
#pragma once

#include <ManagerRegistryFixture.h>

#include <garnox/GarnoxException.h>
#include <garnox/IWorkAreaProperties.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>

#include <brume/SerializableManager.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <string>
#include <vector>

namespace garnox_test {

// Stands in for the work-area manager: its settings record holds the check-report counters.
class TestWorkArea : public SerializableManager, public IWorkAreaProperties {
public:
    explicit TestWorkArea(MANAGER_TYPE type) : SerializableManager(type) {}
    bool serialize() override { return true; }
    bool deserialize() override { return true; }
    Properties& getProperties() override {
        if (!hasWorkArea) {
            throw GarnoxException("変数に値がありません。");
        }
        return settings;
    }
    bool hasWorkArea = true;
    Properties settings;
};

class LogFixture : public brume_test::ManagerRegistryFixture {
protected:
    LogFixture() : ManagerRegistryFixture(7100) {}

    void SetUp() override {
        ManagerRegistryFixture::SetUp();
        folder = masterFolder;
    }

    // Creates and initialises manager 9 as start-up does.
    LoggingManager* startLogging() {
        logging = add(new LoggingManager(MANAGER_TYPE{product, 9}));
        logging->initialize();
        return logging;
    }

    void stopLogging() {
        drop(logging);
        logging = nullptr;
    }

    TestWorkArea* addWorkArea() {
        workArea = add(new TestWorkArea(MANAGER_TYPE{product, 7}));
        return workArea;
    }

    std::string logPath(const std::string& name = "Roroz.log") const { return folder + "/" + name; }

    // The lines of a log file without their CRLF; the text must end with a line end.
    std::vector<std::string> logLines(const std::string& name = "Roroz.log") const {
        std::vector<std::string> lines;
        const std::string text = rz::test::readFile(logPath(name));
        size_t start = 0;
        for (size_t pos; (pos = text.find("\r\n", start)) != std::string::npos; start = pos + 2) {
            lines.push_back(text.substr(start, pos - start));
        }
        EXPECT_EQ(start, text.size()) << "the log ends in the middle of a line";
        return lines;
    }

    // What follows the time stamp and its comma.
    static std::string afterTime(const std::string& line) { return line.size() > 20 ? line.substr(20) : line; }

    std::string folder;
    LoggingManager* logging = nullptr;
    TestWorkArea* workArea = nullptr;
};

}  // namespace garnox_test
