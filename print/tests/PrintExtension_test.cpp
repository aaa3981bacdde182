// The extension entry: its names and version, and a load that registers the print controller with
// the controller manager, or throws without one.
#include "support/PrintFixture.h"

#include <inkra/InkraEdition.h>
#include <inkra/PrintController.h>
#include <inkra/PrintExtension.h>
#include <tarrow/Command.h>

#include <brume/BrumeException.h>
#include <fennix/ControllerManager.h>
#include <tarrow/CommandFunctions.h>

#include <win32/module.h>

#include <gtest/gtest.h>

extern "C" IExtension* getExtension();

namespace {

class PrintExtensionTest : public inkra_test::PrintFixture {};

TEST_F(PrintExtensionTest, NamesItselfAndRegistersTheControllerOnLoad) {
    IExtension* extension = getExtension();
    ASSERT_EQ(extension, PrintExtension::getInstance());
    const std::string name = std::string(INKRA_LIBRARY_NAME) + " Module";
    EXPECT_EQ(extension->getName(), name);
    EXPECT_EQ(extension->getComment(), name);
    EXPECT_EQ(extension->getVersion(), 1000000u);
    EXPECT_EQ(extension->getModuleHandle(), GetModuleHandle(inkra::kLibraryFile));

    EXPECT_THROW(extension->load(product), BrumeException) << "no controller manager";

    auto* controllers = new ControllerManager(MANAGER_TYPE{product, MANAGER_CONTROLLER});
    add(MANAGER_CONTROLLER, controllers);
    EXPECT_TRUE(extension->load(product));
    EXPECT_EQ(extension->getProductID(), product);
    // the controller answers the print commands and nothing else, and offers 印刷 to the views
    EXPECT_EQ(controllers->OnCmdMsg(0x1234, 0x111, nullptr, nullptr), 0);
    EXPECT_TRUE(isCommandAvailable(Command::PrintFileList));
    EXPECT_TRUE(isCommandAvailable(Command::PrintPreviewedFile));
    EXPECT_FALSE(isCommandAvailable(Command::PrintPageCount));
}

TEST(PrintExtensionLoad, TheLibraryTracesItsLoadAndItsEnd) {
    setenv("ROROZ_DEBUG", "1", 1);
    std::string out, err;
    const int status = rz::test::runProcess({INKRA_LOAD_PROBE, INKRA_LIBRARY}, out, err);
    unsetenv("ROROZ_DEBUG");
    EXPECT_EQ(status, 0) << err;
    const std::string name = INKRA_LIBRARY_NAME;
    const size_t start = err.find(name + ".DLL Initializing!\n");
    const size_t end = err.find(name + ".DLL Terminating!\n");
    ASSERT_NE(start, std::string::npos) << err;
    ASSERT_NE(end, std::string::npos) << err;
    EXPECT_LT(start, end);
    EXPECT_NE(err.find("getExtension found"), std::string::npos) << err;
}

}  // namespace
