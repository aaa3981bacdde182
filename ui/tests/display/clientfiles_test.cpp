// The client edition's file list on screen after a real reading of its drawing delivery
// (../support/RealRead.h): the drawings' folder of the 検査 tree opens as window 30, which looks as
// its reference picture, and a real double click on the first drawing's row starts the CAD
// program (the stand-in writes its working folder and arguments).
#include "../support/RealRead.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/CommandFunctions.h>

#include <FileListCtrl.h>

#include <brume/CRegistryKey.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozRealFile.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <mfc/frame.h>
#include <testkit/uidriver.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <ctime>
#include <filesystem>
#include <memory>
#include <string>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

const char kStubOutput[] = "ROROZ_CLIENT_FILES_STUB_OUT";

TEST(ClientFilesOnScreenAfterARealRead, TheDrawingsListAndADoubleClickStartingTheCadProgram) {
    if (!tarrow::kClientEdition) GTEST_SKIP() << "the client edition's file list";
    const std::string output = rz::join(rz::test::makeTempDir("cadstub"), "argv.txt");
    rz::test::ScopedEnvironment stub({{"ROROZ_CAD_STUB_OUT", rz::osPath(output).c_str()}, {kStubOutput, output.c_str()}});
    runRealReadChild("ClientFilesOnScreenAfterARealReadChild.*", "drawing_vesk_h19_04_findings");
}

TEST(ClientFilesOnScreenAfterARealReadChild, TheDrawingsListAndADoubleClickStartingTheCadProgram) {
    // The variable is present only in a run started by the outer test; in an ordinary run of the
    // whole suite this test skips itself.
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by ClientFilesOnScreenAfterARealRead";
    ASSERT_TRUE(ui::startScreen());
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版").SetValue("InstallPath", ROROZ_CAD_STUB_DIR);
    CRegistryKey(HKEY_LOCAL_MACHINE).CreateOrOpenKey("SOFTWARE\\Orvane\\QUIBO\\Quibo発注者版").SetValue("Exe", "CadStub");
    // the files' times as the list shows them: fixed, in UTC
    ::setenv("TZ", "UTC", 1);
    // Changing TZ alone is not enough; tzset makes the C library take over the new zone.
    tzset();
    // Done before the reading, so that the list shows the same date for each file whenever the
    // sample was unpacked; otherwise the reference picture would not match.
    for (const auto& entry : std::filesystem::recursive_directory_iterator(std::getenv(kRealReadMedium))) {
        if (entry.is_regular_file()) {
            ASSERT_TRUE(rz::test::setFileTimes(rz::programPath(entry.path().string()), 1711965600));  // 2024/04/01 10:00
        }
    }
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read(true, "発注者/土木/設計"));
    ui::pumpUntilIdle();

    // the drawing's folder in the 検査 tree
    ViewHierarchy* view =
        brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
    ASSERT_NE(view, nullptr);
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ViewNodeKindFilter files(ViewNode::KIND_FILE, false);
    std::unique_ptr<ViewNodeIterator> nodes(view->createNodeIterator(view->getRoot(), &files));
    ASSERT_NE(nodes, nullptr);
    ViewNode* drawingNode = nullptr;
    // The second condition ends the walk at the first match. A node carries only the ID of its
    // object, so the name has to be fetched from the object manager, and a node without an object
    // is passed over.
    for (ViewNode* node = nodes->getNext(); node != nullptr && drawingNode == nullptr; node = nodes->getNext()) {
        IRoroz* object = objects.getIRoroz(node->getReferenceID());
        if (object != nullptr && _mbsicmp(object->getName().c_str(), "D0PL001Z.P21") == 0) drawingNode = node;
    }
    ASSERT_NE(drawingNode, nullptr);
    // The parent's node ID serves twice: as the parameter of the command that opens the list, and
    // as the key under which the window is looked up afterwards.
    const unsigned int folder = drawingNode->getParentNode()->getNodeID();
    auto* show = new CommandParameter(COMMAND_TYPE{kProduct, Command::ShowFileList, 0});
    show->setParameter("ViewNodeID", new TParameter<unsigned int>(folder));
    ASSERT_TRUE(executeCommand(Command::ShowFileList, show));
    const WindowManager::WindowType window = real.windows->getWndType(WndType::FileList, folder);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(window.mvc.controller);
    ASSERT_NE(frame, nullptr);
    auto* list = dynamic_cast<FileListCtrl*>(frame->getWindowTypes()[2].wnd);
    ASSERT_NE(list, nullptr);
    // Row 0 is measured and double-clicked below, so an empty list must stop the test here.
    ASSERT_GT(list->GetItemCount(), 0);
    ASSERT_NE(window.wnd, nullptr);
    ui::pumpUntilIdle();
    EXPECT_TRUE(ui::matchesReference(ui::capture(real.frame->GetSafeHwnd()),
                                     std::string(ROROZ_TEST_SOURCE_DIR) + "/references/filewindow_realread_client.png"));

    // a real double click on the first row
    CRect row;
    list->GetItemRect(0, &row, LVIR_BOUNDS);
    // The row's item data is the object ID, which leads to the real file and its path. The
    // expected path is taken from the row itself, so the test does not depend on the sort order.
    const std::string first = rz::diskSpelling(
        dynamic_cast<RorozRealFile&>(objects.getIRoroz(static_cast<unsigned int>(list->GetItemData(0)))->getRole(ROLE_REALFILE))
            .getPath());
    ui::doubleClick(list->GetSafeHwnd(), POINT{row.left + 60, row.CenterPoint().y});
    const std::string output = std::getenv(kStubOutput);
    ASSERT_TRUE(ui::pumpUntil(
        [&] {
            const std::string text = rz::fileExists(output) ? rz::test::readFile(output) : std::string();
            return std::count(text.begin(), text.end(), '\n') >= 3;
        },
        20000))
        << "the CAD program did not start";
    const std::string written = rz::test::readFile(output);
    // The line breaks on both sides make this a match of the whole line: a path with something
    // added at its end, or split over two arguments, is not accepted.
    EXPECT_NE(written.find("\narg=" + rz::osPath(first) + "\n"), std::string::npos) << written;
}

}  // namespace
