// A product of its own per test, with its per-user master folder and its managers registered
// with the core; the managers leave the registry (and are deleted) when the test ends.
#pragma once

#include <garnox/GarnoxException.h>
#include <garnox/IWorkAreaProperties.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>

#include <brume/CoreMain.h>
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

class LogFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned nextProduct = 7100;
        product = ++nextProduct;
        CoreMain::getInstance()->setActiveProductID(product);
        folder = CoreMain::getDefaultMasterPath(product);
        ASSERT_TRUE(rz::createFolderTree(folder));
    }

    void TearDown() override {
        stopLogging();
        if (workArea != nullptr) {
            CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, 7}, nullptr);
            delete workArea;
            workArea = nullptr;
        }
    }

    // Creates and initialises manager 9 as start-up does.
    LoggingManager* startLogging() {
        logging = new LoggingManager(MANAGER_TYPE{product, 9});
        CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, 9}, logging);
        logging->initialize();
        return logging;
    }

    void stopLogging() {
        if (logging != nullptr) {
            CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, 9}, nullptr);
            delete logging;
            logging = nullptr;
        }
    }

    TestWorkArea* addWorkArea() {
        workArea = new TestWorkArea(MANAGER_TYPE{product, 7});
        CoreMain::getInstance()->appendManager(MANAGER_TYPE{product, 7}, workArea);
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

    unsigned product = 0;
    std::string folder;
    LoggingManager* logging = nullptr;
    TestWorkArea* workArea = nullptr;
};

}  // namespace garnox_test
