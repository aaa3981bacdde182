// A product with a system log (9) and a work area (7), and an application folder of the test's own
// (ROROZ_APP_DIR) whose Brastel folder holds copies of the checker stand-in's libraries.
#pragma once

#include <garnox/LoggingManager.h>
#include <brume/MasterItem.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>
#include <brume/MANAGER_TYPE.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <string>

namespace sentrel_test {

class ProductFixture : public ::testing::Test {
protected:
    void SetUp() override {
        static unsigned nextProduct = 8300;
        product = ++nextProduct;
        const char* app = std::getenv("ROROZ_APP_DIR");
        builtApp = app ? app : "";
        appDir = rz::test::makeTempDir("app");
        ::setenv("ROROZ_APP_DIR", appDir.c_str(), 1);
        brastel = appDir + "/Brastel/";
        ASSERT_TRUE(rz::createFolderTree(brastel));
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(product);
        ASSERT_TRUE(rz::createFolderTree(CoreMain::getDefaultMasterPath(product)));
        logging = new LoggingManager(MANAGER_TYPE{product, 9});
        workArea = new WorkAreaManager(MANAGER_TYPE{product, 7});
        core->appendManager(logging->getType(), logging);
        core->appendManager(workArea->getType(), workArea);
        logging->initialize();
        workArea->initialize();
        workArea->initWorkArea(new Properties());
    }

    void TearDown() override {
        CoreMain::getInstance()->appendManager(workArea->getType(), nullptr);
        CoreMain::getInstance()->appendManager(logging->getType(), nullptr);
        delete workArea;
        delete logging;
        ::setenv("ROROZ_APP_DIR", builtApp.c_str(), 1);
    }

    // A file of the built application folder's Brastel into this test's.
    void installStandIn(const char* name) {
        ASSERT_TRUE(CopyFileA((builtApp + "/Brastel/" + name).c_str(), (brastel + name).c_str(), FALSE)) << name;
    }

    void setDataCheck(bool on) { workArea->getProperties().setProperty("QuilletDataCheck", MasterItem(on ? "1" : "0")); }

    unsigned product = 0;
    std::string builtApp, appDir, brastel;
    LoggingManager* logging = nullptr;
    WorkAreaManager* workArea = nullptr;
};

}  // namespace sentrel_test
