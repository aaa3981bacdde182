// The preview window as command Command::FilePreview opens it: the frame's table of splitter and panes, the
// columns' first widths, the shown file's title, one preview window at a time, the related column
// and the columns that the tool bar's two switches give, and the closing notice that offers a
// pending red pen whichever pane is active.
#include "support/PreviewPanesModel.h"

#include <tarrow/Command.h>
#include <tarrow/PreviewPanes.h>
#include <tarrow/PreviewViewController.h>
#include <tarrow/PreviewWndFactory.h>
#include <tarrow/RelateListSubject.h>
#include <tarrow/ThumbNailViewController.h>
#include <tarrow/ThumbNailViewObserver.h>
#include <tarrow/WndType.h>
#include <CXTQReferView.h>
#include <SplitterWndEx.h>

#include <garnox/RorozRelate.h>

#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>

#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <gtest/gtest.h>

#include <algorithm>
#include <vector>

namespace {

using tarrow_test::bag;
using tarrow_test::PanesModel;

// The ideal width of a column of the window's splitter, which the splitter keeps to itself.
struct SplitterColumns : SplitterWndEx {
    // The member pointer is named through this derived struct, which is what access to the
    // protected m_cols requires, but its type is that of the class declaring m_cols. It can
    // therefore be applied to a splitter that is not a SplitterColumns, with no cast of the
    // object. The column must exist: the index is not checked.
    static int ideal(const SplitterWndEx& split, int column) {
        return (split.*(&SplitterColumns::m_cols))[static_cast<size_t>(column)].nIdealSize;
    }
};

// Fixture with real windows: it adds a main MDI frame and a recording controller manager to the
// models of PanesModel. Tests open a window with preview(), then reach its splitter and panes
// through frameOf().
class PreviewWindows : public PanesModel {
protected:
    void SetUp() override {
        PanesModel::SetUp();
        // Registered before any window is opened, so that the window controllers appended while a
        // preview is built pass through the overrides below and end up in listed.
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        mainFrame = new CMDIFrameWnd;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->MoveWindow(0, 0, 1024, 768);
        mainFrame->ShowWindow(SW_SHOW);
        app.m_pMainWnd = mainFrame;
        windows->initialize();
    }
    void TearDown() override {
        // The preview windows go first, while the main frame and the managers still exist. The
        // application's main window pointer is cleared before the frame is destroyed so that it
        // does not dangle. An MFC frame window deletes itself when destroyed, which is why there
        // is no delete here.
        windows->destroyAllWnd();
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        PanesModel::TearDown();
    }
    // Runs the command through the factory, as the program does, and returns its answer. The name
    // hides the member preview that the PanesModel tests use as the pane's model; here that one
    // needs PanesModel:: in front. release() gives up the test's hold on the bag as the command
    // receives it.
    bool preview(IRoroz* object) {
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::FilePreview));
        command->setParameter(bag(Command::FilePreview, object->getID()).release());
        return tarrowFactory->inProcessCommand(command.get());
    }
    // The window's key is the ID of the object it was opened for. The result is null when the
    // record has no controller or one of another class, so callers assert on it before use.
    ChildFrameWndFactory::FrameController* frameOf(unsigned int key) {
        return dynamic_cast<ChildFrameWndFactory::FrameController*>(windows->getWndType(WndType::Preview, key).mvc.controller);
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
        bool appendWndController(MidWndController* controller) override {
            // Noted only when the base accepts the controller, so a refused one never counts as
            // listed.
            const bool added = ControllerManager::appendWndController(controller);
            if (added) listed.push_back(controller);
            return added;
        }
        MidWndController* removeWndController(MidWndController* controller) override {
            // Compared by address alone and taken out before the base call, so the entry is gone
            // whatever the base does with the object. A controller that was not listed leaves the
            // vector as it is.
            listed.erase(std::remove(listed.begin(), listed.end(), controller), listed.end());
            return ControllerManager::removeWndController(controller);
        }
        bool isListed(MidWndController* controller) const {
            return std::find(listed.begin(), listed.end(), controller) != listed.end();
        }
        std::vector<MidWndController*> listed;  // window controllers listed now
    };
    CWinApp app{"PreviewWindows"};
    CMDIFrameWnd* mainFrame = nullptr;
    Controllers* controllers = nullptr;
};

TEST_F(PreviewWindows, APreviewOpensWithItsPanesAndShowsTheFile) {
    IRoroz* file = realFile("A.PNG", 1);
    rz::test::writeFile(rz::join(folder, "A.PNG"), tarrow_test::pngBytes());
    rz::test::writeFile(rz::join(folder, "A.PNG.EMF(P1)"), tarrow_test::pngBytes());
    ASSERT_TRUE(preview(file));
    const unsigned int id = file->getID();
    // A copy, not a reference: its window pointer is compared further down, after the manager's
    // own list may have changed.
    const WindowManager::WindowType record = windows->getWndType(WndType::Preview, id);
    ASSERT_NE(record.wnd, nullptr);
    ChildFrameWndFactory::FrameController* frame = frameOf(id);
    ASSERT_NE(frame, nullptr);
    auto& table = frame->getWindowTypes();
    // Record 0 is the splitter, records 1 to 3 the preview, attribute and related panes from left
    // to right. The tests below index the table by these places.
    ASSERT_EQ(table.size(), 4u);
    EXPECT_EQ(table[0].key, id) << "the splitter's record holds the window's key";
    for (unsigned int k = 1; k <= 3; ++k) {
        EXPECT_EQ(table[k].key, k);
        EXPECT_EQ(table[k].type, 33u);
    }
    auto* split = dynamic_cast<SplitterWndEx*>(table[0].wnd);
    ASSERT_NE(split, nullptr);
    CRect client;
    record.wnd->GetClientRect(&client);
    const int w = client.right;
    // The division comes before the doubling, and the order matters for the rounding: a width of
    // 1001 gives 333 * 2 = 666 here, while 1001 * 2 / 3 would give 667.
    EXPECT_EQ(SplitterColumns::ideal(*split, 0), (w / 3) * 2);
    EXPECT_EQ(SplitterColumns::ideal(*split, 1), w / 3);
    EXPECT_EQ(SplitterColumns::ideal(*split, 2), 0) << "the related column starts hidden";

    auto* pane = dynamic_cast<Preview*>(table[1].wnd);
    ASSERT_NE(pane, nullptr);
    EXPECT_EQ(pane->getPreviewResult(), Preview::SHOWN);
    EXPECT_EQ(static_cast<CFrameWnd*>(record.wnd)->GetTitle(), std::string("A.PNG"));
    EXPECT_NE(record.wnd->SendMessage(WM_GETICON, ICON_BIG, 0), 0) << "icon 190";
    auto* attribPane = dynamic_cast<Attrib*>(table[2].wnd);
    ASSERT_NE(attribPane, nullptr);
    EXPECT_EQ(attribPane->getAttribList().GetItemCount(), 3) << "パス, サイズ, 更新日時";
    EXPECT_EQ(static_cast<CFrameWnd*>(record.wnd)->GetActiveView(), pane);
    // the related column: thumbnails of the related files, with their own model and controller
    auto* related = dynamic_cast<CXTQReferView*>(table[3].wnd);
    ASSERT_NE(related, nullptr);
    EXPECT_EQ(related, split->GetPane(0, 2));
    EXPECT_NE(dynamic_cast<RelateListThumbNailViewObserver*>(table[3].mvc.observer), nullptr);
    EXPECT_NE(dynamic_cast<RelateListCtrlSubject*>(table[3].mvc.subject), nullptr);
    auto* relatedController = dynamic_cast<ThumbNailViewController*>(table[3].mvc.controller);
    ASSERT_NE(relatedController, nullptr);
    // The related pane's record has key 3, but its controller carries the key of the whole preview
    // window.
    EXPECT_EQ(relatedController->getWndKey(), id);
    EXPECT_EQ(table[3].mvc.observer->getTargetWindow(), related);
    EXPECT_TRUE(controllers->isListed(relatedController));

    // the same object again: the window is brought forward, not made again
    ASSERT_TRUE(preview(file));
    EXPECT_EQ(windows->getWndType(WndType::Preview, id).wnd, record.wnd);

    // another object: the first window is asked to close and goes after the pump
    IRoroz* other = realFile("B.PNG", 1);
    ASSERT_TRUE(preview(other));
    // The new window exists before the pump and the old one goes only during it, so for a moment
    // both are open. Checking the first window before pump() would still find it.
    ASSERT_NE(windows->getWndType(WndType::Preview, other->getID()).wnd, nullptr);
    tarrow_test::pump();
    EXPECT_EQ(windows->getWndType(WndType::Preview, id).wnd, nullptr);
}

// The tool bar's switches lay the real panes out in thirds of the splitter's width: related list
// (40049) and XML attributes (40050), the attributes on at first; the related column, once on,
// lists the shown file's related files.
TEST_F(PreviewWindows, TheSwitchesLayTheRealPanesOutAndTheRelatedColumnListsTheRelatedFiles) {
    // Made by hand so that it carries ROLE_RELATE: it is the source of the two relations below,
    // while B.PNG and C.PNG are only targets and come from realFile.
    IRoroz* file = make(tarrow_test::kFile, ROLE_REALFILE | ROLE_RELATE | ROLE_INSPECTIONINFO, "A.PNG");
    auto& real = dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE));
    real.setOnlyPath(rz::join(folder, "A.PNG"));
    real.setMaxPage(1);
    // The path is stored without a page; the page suffix is added when the image is looked up,
    // hence the file written as A.PNG.EMF(P1).
    real.setMetaPath(rz::join(folder, "A.PNG.EMF"));
    fileNode(top, file);
    rz::test::writeFile(rz::join(folder, "A.PNG"), tarrow_test::pngBytes());
    rz::test::writeFile(rz::join(folder, "A.PNG.EMF(P1)"), tarrow_test::pngBytes());
    IRoroz* drawing = realFile("B.PNG", 1);
    IRoroz* photo = realFile("C.PNG", 1);
    relate(file, drawing);
    relate(file, photo);
    ASSERT_TRUE(preview(file));
    const unsigned int id = file->getID();
    ChildFrameWndFactory::FrameController* frame = frameOf(id);
    ASSERT_NE(frame, nullptr);
    auto& table = frame->getWindowTypes();
    auto* split = dynamic_cast<SplitterWndEx*>(table[0].wnd);
    auto* related = dynamic_cast<CXTQReferView*>(table[3].wnd);
    ASSERT_TRUE(split != nullptr && related != nullptr);
    auto* previewController = dynamic_cast<PreviewViewController*>(table[1].mvc.controller);
    auto* attribController = dynamic_cast<PreviewAttribController*>(table[2].mvc.controller);
    ASSERT_TRUE(previewController != nullptr && attribController != nullptr);

    // a splitter 100 wide
    CWnd* childFrame = frame->getVisitorWnd();
    CRect outer, client;
    childFrame->GetWindowRect(&outer);
    childFrame->GetClientRect(&client);
    // The outer width less the client width is what the borders take. With an outer width of 316
    // and a client width of 300, the frame is set to 116 and its client area becomes 100.
    childFrame->MoveWindow(0, 0, 100 + outer.Width() - client.Width(), 400);
    CRect splitClient;
    split->GetClientRect(&splitClient);
    // The widths in the table hold for exactly 100: a third is 33 and two thirds are 33 * 2 = 66,
    // with the odd pixel given to no column.
    ASSERT_EQ(splitClient.Width(), 100);
    EXPECT_EQ(related->GetItemCount(), 0) << "nothing listed while the column is closed";

    struct Step {
        const char* what;
        bool relateSwitch;  // the related-list button, else the XML-attributes button
        int widths[3];
        bool single;
    };
    // Labels read related list / attributes. The window opens at off/on and each row presses one
    // button on top of the state the row before left, so the rows cannot be reordered or run
    // alone. The last press returns to the opening state.
    const Step steps[] = {{"off/off", false, {100, 0, 0}, true},
                          {"on/off", true, {66, 0, 33}, false},
                          {"on/on", false, {33, 33, 33}, false},
                          {"off/on", true, {66, 33, 0}, false}};
    for (const Step& step : steps) {
        if (step.relateSwitch)
            ASSERT_EQ(previewController->OnCommand(PreviewViewController::ID_PV_RELATE, nullptr), 1) << step.what;
        else
            ASSERT_EQ(attribController->OnCommand(PreviewAttribController::ID_PV_XMLATTRIB, nullptr), 1) << step.what;
        for (int column = 0; column < 3; ++column)
            EXPECT_EQ(SplitterColumns::ideal(*split, column), step.widths[column]) << step.what << " column " << column;
        // True only when both switches are off. In the second row the attribute column also has
        // width 0, but the related column is showing, and the splitter does not count as single.
        EXPECT_EQ(split->isSecondColumnHidden(), step.single) << step.what;
        int width = 0, least = 0;
        // The ideal width is only a request; this reads the width the splitter gave the column
        // after its layout.
        split->GetColumnInfo(2, width, least);
        EXPECT_EQ(width > 0, step.widths[2] > 0) << step.what << ": the related pane as wide as its column";
    }
    // the related-list button made the column follow the shown file
    ASSERT_EQ(related->GetItemCount(), 2);
    EXPECT_EQ(related->GetMatchItem(0)->objectID, drawing->getID());
    EXPECT_EQ(related->GetMatchItem(1)->objectID, photo->getID());
}

TEST_F(PreviewWindows, ClosingOffersAPendingRedPenWhicheverPaneIsActive) {
    IRoroz* file = realFile("A.PNG", 1);
    rz::test::writeFile(rz::join(folder, "A.PNG"), tarrow_test::pngBytes());
    rz::test::writeFile(rz::join(folder, "A.PNG.EMF(P1)"), tarrow_test::pngBytes());
    ASSERT_TRUE(preview(file));
    ChildFrameWndFactory::FrameController* frame = frameOf(file->getID());
    ASSERT_NE(frame, nullptr);
    auto& table = frame->getWindowTypes();
    auto* subject = dynamic_cast<FilePreviewSubject*>(table[1].mvc.subject);
    ASSERT_NE(subject, nullptr);
    // Set directly on the pane's model, so the test needs no red-pen editing to have something
    // pending.
    subject->setRedPenPending(true);
    // The attribute pane is made active, so the question has to come from the window's closing and
    // not from the preview being the active view.
    frame->getVisitorWnd()->SetActiveView(dynamic_cast<CView*>(table[2].wnd));
    // Drops what opening the window may have said, so the comparison below proves that the
    // question is asked exactly once.
    boxes.clear();
    frame->getVisitorWnd()->SendMessage(WM_CLOSE);
    tarrow_test::pump();
    EXPECT_EQ(windows->getWndType(WndType::Preview, file->getID()).wnd, nullptr);
    EXPECT_EQ(boxes, (std::vector<std::string>{"ファイルが変更されています。保存しますか？"}));
}

}  // namespace
