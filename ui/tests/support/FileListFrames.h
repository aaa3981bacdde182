// The file-list window as command Command::ShowFileList builds it, in a main frame that hands commands on as the
// shell's does (and keeps the commands and printing requests it was sent): a work area that says
// which paths it holds, the common master's display settings, the menus of the file list and the
// conversion, scripted message boxes and a sandbox folder to copy into.
#pragma once

#include "ScriptedBoxes.h"
#include "PreviewPanesModel.h"
#include "ShellFrame.h"

#include <tarrow/ChildFrameWndFactory.h>
#include <tarrow/Command.h>
#include <tarrow/FileListViewController.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/WndType.h>

#include <fennix/ControllerManager.h>
#include <fennix/ICommand.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <mfc/winapp.h>
#include <testkit/testkit.h>
#include <win32/modal.h>
#include <win32/path.h>
#include <win32/shellapi.h>

#include <deque>
#include <memory>
#include <set>
#include <string>
#include <vector>

// Stands up a shell-like main frame over the preview-pane model and drives the file-list window
// through real command objects. SetUp registers the controllers, work area and masters before the
// frame exists, because windows->initialize() and the commands run later rely on them. show() then
// runs the list command, and the lookups by window key reach the controllers, subject and child
// windows that came of it. Commands and printing requests that reach the main frame are kept as
// numbers and text lines for the test to compare.
extern "C" IExtension* getExtension();

namespace tarrow_test {

// The work area: which paths it holds, whether it is complete, and whether its save fails.
class TestWorkArea : public WorkAreaManager {
public:
    using WorkAreaManager::WorkAreaManager;
    // The name is compared as a whole string, so it must be spelled as file() spelled it: the
    // folder and the name put together by rz::join.
    bool isExistObjectEx(const std::string& name) override { return known.count(name) != 0; }
    // Answers the flag below, so a test flips `completed` to play a finished work area.
    bool isCompleted() override { return completed; }
    std::set<std::string> known;
    bool completed = false;
};


// Three 表示設定 rows give 160 for 大, 100 for 中 and 80 for 小; the 100 row alone carries the condition
// "default". The thumbnail maximum is 4.
inline const char kFileListCommon[] =
    "<?xml version=\"1.0\" encoding=\"Shift_JIS\"?>\n<CommonData>\n"
    "<example><masteritem><対象/><条件/><データ/><表示/></masteritem></example><items>\n"
    "<masteritem><対象>表示設定</対象><条件/><データ>160</データ><表示>大</表示></masteritem>\n"
    "<masteritem><対象>表示設定</対象><条件>default</条件><データ>100</データ><表示>中</表示></masteritem>\n"
    "<masteritem><対象>表示設定</対象><条件/><データ>80</データ><表示>小</表示></masteritem>\n"
    "<masteritem><対象>サムネール表示最大</対象><条件/><データ>4</データ><表示/></masteritem>\n"
    "</items></CommonData>\n";

// The main frame, keeping the commands and printing requests it was sent.
class MainFrame : public tarrow_test::ShellFrame {
public:
    // WM_COMMAND is noted and still goes on to ShellFrame, so the command really runs. WM_USER is
    // noted and ends here, so the base class does not see a printing request.
    LRESULT WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override {
        // The low word is the command's number; the high word tells menu from accelerator and is
        // dropped, so both leave the same entry.
        if (message == WM_COMMAND) commands.push_back(LOWORD(wParam));
        if (message == WM_USER) {
            // The bag comes as a pointer in lParam and may be null; the line then holds wParam
            // alone. With wParam 5, one list of three objects and mode 2 the line reads "5 list=3
            // mode=2".
            auto* p = reinterpret_cast<CommandParameter*>(lParam);
            std::string line = std::to_string(wParam);
            if (p != nullptr && p->isExistParameter("ObjectIDList")) {
                // The list's length is turned into text at once, so the record does not depend on
                // the sender's vector afterwards. The cast needs exactly this value type; two
                // lists in one bag give two " list=" parts.
                for (Parameter* list : *p->getParameter("ObjectIDList"))
                    line += " list=" + std::to_string(dynamic_cast<TParameter<const std::vector<uint32_t>*>*>(list)->getValue()->size());
            }
            if (p != nullptr && p->isExistParameter("GeneralUint"))
                line += " mode=" + std::to_string(getTParameter<unsigned int>(p, "GeneralUint")->getValue());
            // Overwritten by a later request that carries a window and left alone by one that does
            // not, so it can come from an earlier request than the last line.
            if (p != nullptr && p->isExistParameter("CWnd")) view = getTParameter<CWnd*>(p, "CWnd")->getValue();
            requests.push_back(line);
            // The sender gets 0 as the result of the request.
            return 0;
        }
        return ShellFrame::WindowProc(message, wParam, lParam);
    }
    std::vector<unsigned int> commands;
    std::vector<std::string> requests;
    CWnd* view = nullptr;
};

// Fixture for whole file-list windows: listed() builds the tree, file() the objects in it, show()
// opens the window and copy() runs the copying command into the sandbox.
class FileListFrames : public PanesModel {
protected:
    // The base class comes first, since the product number, folder, resources and window manager
    // used below are taken from it.
    void SetUp() override {
        PanesModel::SetUp();
        controllers = new Controllers(MANAGER_TYPE{product, MANAGER_CONTROLLER});
        add(MANAGER_CONTROLLER, controllers);
        workArea = new TestWorkArea(MANAGER_TYPE{product, MANAGER_WORKAREA});
        // The properties object is put in place first, because the next line writes NoConvert into
        // it through getProperties().
        workArea->setProperties(new Properties());
        workArea->getProperties().setProperty("NoConvert", MasterItem("1"));
        add(MANAGER_WORKAREA, workArea);
        masters = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        add(MANAGER_COMMON_MASTER, masters);
        const std::string common = rz::join(folder, "COMMON.XML");
        // Written before its path is handed to the master manager, so the file is there when the
        // manager reads it.
        rz::test::writeFile(common, kFileListCommon);
        masters->setMasterType(1, common);
        // The menus come from the extension's own module, not the test program, so its handle is
        // asked for here.
        HMODULE module = getExtension()->getModuleHandle();
        resources->setMenu(0x7000, 0x7000, module);
        resources->setMenu(0x7005, 0x7005, module);
        mainFrame = new MainFrame;
        ASSERT_TRUE(mainFrame->LoadFrame(100, WS_OVERLAPPEDWINDOW));
        mainFrame->MoveWindow(0, 0, 1024, 768);
        mainFrame->ShowWindow(SW_SHOW);
        // The frame is made the application's main window before the window manager starts, so
        // code that asks for the main window finds this one.
        app.m_pMainWnd = mainFrame;
        windows->initialize();
        rz::setMessageBoxScript(tarrow_test::answeringInTurn(boxes, answers));
        // Drops the opens recorded by earlier tests, so a test sees its own alone.
        rz::shell::clearRecordedOpens();
        sandbox = rz::test::makeTempDir("copies");
    }
    // The file-list windows go first, while the main frame they live in still stands; then the
    // application forgets the frame and it is destroyed. The base class clears its managers last.
    void TearDown() override {
        rz::setModalHook(nullptr);
        windows->destroyAllWnd();
        app.m_pMainWnd = nullptr;
        mainFrame->DestroyWindow();
        PanesModel::TearDown();
    }

    // Node 10 "/A/B" listing the objects; answers the command's result.
    bool show(unsigned int viewNode) {
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::ShowFileList));
        auto p = bag(Command::ShowFileList);
        p->setParameter("ViewNodeID", new TParameter<unsigned int>(viewNode));
        // release() hands the bag over to the command; the command itself stays with the
        // unique_ptr and goes when the function returns.
        command->setParameter(p.release());
        return tarrowFactory->inProcessCommand(command.get());
    }
    ChildFrameWndFactory::FrameController* frameOf(unsigned int key) {
        // Gives null when the record's controller is not a frame controller; the lookups below
        // test for that.
        return dynamic_cast<ChildFrameWndFactory::FrameController*>(windows->getWndType(WndType::FileList, key).mvc.controller);
    }
    template <class T>
    T* part(unsigned int key, int index) {
        // Null comes back for a missing frame and also for a window of another class than T. The
        // index must lie within the frame's window list.
        auto* frame = frameOf(key);
        if (frame == nullptr) return nullptr;
        return dynamic_cast<T*>(frame->getWindowTypes()[index].wnd);
    }
    FileListViewController* viewController(unsigned int key) {
        auto* frame = frameOf(key);
        // Entry 1 of the frame's window list is the file-list view; subjectOf() reads the same
        // entry.
        return frame != nullptr ? dynamic_cast<FileListViewController*>(frame->getWindowTypes()[1].mvc.controller) : nullptr;
    }
    FileListViewSubject* subjectOf(unsigned int key) {
        auto* frame = frameOf(key);
        return frame != nullptr ? dynamic_cast<FileListViewSubject*>(frame->getWindowTypes()[1].mvc.subject) : nullptr;
    }
    // Node 10 under /A/B with the files.
    void listed(const std::vector<IRoroz*>& files) {
        // B gets the number 10, so show(10) lists these files.
        ViewNode* a = node(nullptr, 2, "A");
        ViewNode* b = node(a, 10, "B");
        for (IRoroz* f : files) fileNode(b, f);
    }
    IRoroz* file(const std::string& name, const std::string& content = "x") {
        IRoroz* made = realFile(name, 1);
        const std::string path = rz::join(folder, name);
        // Written after realFile() has made the object, so `content` is what stays on disk under
        // that name.
        rz::test::writeFile(path, content);
        // Makes the work area answer that it holds the file; a test erases the path from `known`
        // to play a missing one.
        workArea->known.insert(path);
        return made;
    }
    bool copy(const std::vector<IRoroz*>& files) {
        auto p = bag(Command::FileCopy);
        p->setParameter("GeneralStr", new TParameter<std::string>(sandbox));
        // One RorozObjectID parameter is set per file, all under the same key and in the order
        // given; GeneralStr names the folder to copy into.
        for (IRoroz* f : files) p->setParameter("RorozObjectID", new TParameter<unsigned int>(f->getID()));
        std::unique_ptr<ICommand> command(tarrowFactory->createCommand(Command::FileCopy));
        command->setParameter(p.release());
        return tarrowFactory->inProcessCommand(command.get());
    }

    class Controllers : public ControllerManager {
    public:
        using ControllerManager::ControllerManager;
        bool appendWndController(MidWndController* controller) override {
            const bool added = ControllerManager::appendWndController(controller);
            // Counted after the base class has accepted the controller, so a refused one does not
            // shift the number.
            if (added) ++listed;
            return added;
        }
        MidWndController* removeWndController(MidWndController* controller) override {
            MidWndController* removed = ControllerManager::removeWndController(controller);
            // Null means nothing was taken out, so the count stays. A count back at its earlier
            // value shows that closed windows took their controllers off the list.
            if (removed != nullptr) --listed;
            return removed;
        }
        int listed = 0;  // window controllers listed now
    };
    CWinApp app{"FileListWindows"};
    MainFrame* mainFrame = nullptr;
    Controllers* controllers = nullptr;
    TestWorkArea* workArea = nullptr;
    CommonMasterManager* masters = nullptr;
    // Replies for the scripted message boxes, handed to the script in SetUp.
    std::deque<int> answers;
    std::string sandbox;
};

}  // namespace tarrow_test
