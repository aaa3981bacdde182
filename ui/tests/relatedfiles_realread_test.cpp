// The related files after a real reading (support/RealRead.h) of the H20_05 design sample: a click
// on the photograph whose record names a reference drawing lists that drawing beside the file list,
// and the drawing lists its photograph.
#include "support/RealRead.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/CommandFunctions.h>
#include <FileListCtrl.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <testkit/uidriver.h>
#include <win32/mbstring.h>

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

using namespace tarrow_test;
namespace ui = rz::test::ui;

namespace {

// The texts of a list control's rows.
std::vector<std::string> rowsOf(CListCtrl& list) {
    std::vector<std::string> rows;
    for (int i = 0; i < list.GetItemCount(); ++i) rows.emplace_back(list.GetItemText(i, 0));
    return rows;
}

// The file-list window of the folder of the inspection tree's file of that name, opened as the tree
// opens it; its list (part 2) and its related list (part 5).
struct OpenedList {
    FileListCtrl* list = nullptr;
    CListCtrl* related = nullptr;
};

OpenedList openFolderOf(RealReadFrame& real, const char* fileName) {
    OpenedList opened;
    ViewHierarchy* view =
        brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getView(ViewHierarchy::INSPECTION_VIEW);
    if (view == nullptr) return opened;
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    ViewNodeKindFilter files(ViewNode::KIND_FILE, false);
    std::unique_ptr<ViewNodeIterator> nodes(view->createNodeIterator(view->getRoot(), &files));
    ViewNode* found = nullptr;
    for (ViewNode* node = nodes ? nodes->getNext() : nullptr; node != nullptr && found == nullptr; node = nodes->getNext()) {
        IRoroz* object = objects.getIRoroz(node->getReferenceID());
        if (object != nullptr && _mbsicmp(object->getName().c_str(), fileName) == 0) found = node;
    }
    if (found == nullptr) return opened;
    const unsigned int folder = found->getParentNode()->getNodeID();
    auto* show = new CommandParameter(COMMAND_TYPE{kProduct, Command::ShowFileList, 0});
    show->setParameter("ViewNodeID", new TParameter<unsigned int>(folder));
    if (!executeCommand(Command::ShowFileList, show)) return opened;
    ui::pumpUntilIdle();
    const WindowManager::WindowType window = real.windows->getWndType(WndType::FileList, folder);
    auto* frame = dynamic_cast<ChildFrameWndFactory::FrameController*>(window.mvc.controller);
    if (frame == nullptr) return opened;
    opened.list = dynamic_cast<FileListCtrl*>(frame->getWindowTypes()[2].wnd);
    opened.related = dynamic_cast<CListCtrl*>(frame->getWindowTypes()[5].wnd);
    return opened;
}

// A real click on the row of that name; false when the list has none.
bool clickRow(FileListCtrl& list, const char* name) {
    for (int i = 0; i < list.GetItemCount(); ++i) {
        std::string cells;
        for (int column = 0; column < 4; ++column) cells += std::string(list.GetItemText(i, column)) + "\t";
        if (cells.find(name) == std::string::npos) continue;
        CRect row;
        list.GetItemRect(i, &row, LVIR_BOUNDS);
        ui::click(list.GetSafeHwnd(), POINT{row.left + 120, row.CenterPoint().y});
        ui::pumpUntilIdle();
        return true;
    }
    return false;
}

TEST(RealRead, APhotographAndTheReferenceDrawingItsRecordNamesAreRelated) {
    runRealReadChild("RealReadChild.APhotographAndTheReferenceDrawingItsRecordNamesAreRelated");
}

TEST(RealReadChild, APhotographAndTheReferenceDrawingItsRecordNamesAreRelated) {
    if (std::getenv(kRealReadMedium) == nullptr) GTEST_SKIP() << "started by RealRead";
    RealReadFrame real;
    ASSERT_TRUE(real.start());
    ASSERT_TRUE(real.read());
    ui::pumpUntilIdle();

    OpenedList photos = openFolderOf(real, "P0000001.JPG");
    ASSERT_NE(photos.list, nullptr);
    ASSERT_NE(photos.related, nullptr);
    ASSERT_TRUE(clickRow(*photos.list, "P0000001.JPG"));
    EXPECT_EQ(rowsOf(*photos.related), std::vector<std::string>{"D0000001.JPG"});
    // the second photograph's record names no drawing
    ASSERT_TRUE(clickRow(*photos.list, "P0000002.JPG"));
    EXPECT_TRUE(rowsOf(*photos.related).empty());

    OpenedList drawings = openFolderOf(real, "D0000001.JPG");
    ASSERT_NE(drawings.list, nullptr);
    ASSERT_NE(drawings.related, nullptr);
    ASSERT_TRUE(clickRow(*drawings.list, "D0000001.JPG"));
    EXPECT_EQ(rowsOf(*drawings.related), std::vector<std::string>{"P0000001.JPG"});
}

}  // namespace
