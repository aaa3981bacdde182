// The preview on a real reading: started by RorozReadCheck.TheFindingsSamplesFilesShowInThePreview
// in a process of its own, this reopens the recent work area with the product, puts the user
// interface's managers beside the product's and opens the preview window with command Command::FilePreview, as
// the program does: on the index file (its HTML rendering and its attribute rows), then on the
// report's PDF, whose pages were never made (the question, answered Yes, the command posted to the
// main window, and that command handled: the file opened with its application, and each failure of
// the desktop's opener told; then on the report that was
// listed but not delivered. It writes what it saw to the file the parent names.
#include <tarrow/CommandFunctions.h>
#include <tarrow/PreviewPanes.h>
#include <tarrow/PreviewWndFactory.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/WndManager.h>
#include <tarrow/WndType.h>

#include <moldo/SerializeOperator.h>

#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/ControllerManager.h>
#include <fennix/TParameter.h>
#include <garnox/IRoroz.h>
#include <garnox/MediaInfoManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/RorozNumbers.h>

#include <mfc/afx.h>
#include <mfc/frame.h>
#include <mfc/winapp.h>

#include <testkit/testkit.h>

#include <win32/modal.h>
#include <win32/shellapi.h>
#include <win32/text.h>

#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

namespace {

// Set by the parent: the file this process writes what it saw to.
const char kPreviewMark[] = "ROROZ_READCHECK_PREVIEW";

// The first object of that name; null when there is none.
IRoroz* objectNamed(const std::string& name) {
    ObjectManager& objects = brume::activeManager<ObjectManager>(MANAGER_OBJECT);
    for (unsigned int id = 1, misses = 0; misses < 1000; ++id) {
        IRoroz* object = objects.getIRoroz(id);
        if (object == nullptr) {
            ++misses;
            continue;
        }
        misses = 0;
        if (object->getName() == name) return object;
    }
    return nullptr;
}

bool preview(unsigned int product, IRoroz* object) {
    auto* bag = new CommandParameter(COMMAND_TYPE{product, Command::FilePreview, 0});
    bag->setParameter("RorozObjectID", new TParameter<unsigned int>(object->getID()));
    return executeCommand(Command::FilePreview, bag);
}

void pump() {
    MSG msg;
    while (PeekMessage(&msg, nullptr, 0, 0, PM_REMOVE)) {
        TranslateMessage(&msg);
        DispatchMessage(&msg);
    }
}

}  // namespace

TEST(RorozReadCheckPreviewChild, ShowsTheFilesOfTheReopenedWorkArea) {
    const char* seen = std::getenv(kPreviewMark);
    if (seen == nullptr) GTEST_SKIP() << "started by RorozReadCheck";
    CoreMain::initialize(4003);
    MediaInfoManager& media = brume::activeManager<MediaInfoManager>(MANAGER_MEDIA_INFO);
    ASSERT_NE(media.begin(), media.end());
    ASSERT_TRUE(media.setActiveMediaInfo(media.begin()->id));
    ASSERT_TRUE(SerializeOperator().deserialize());
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();

    // the user interface's managers are the product's own: its master lists the extension
    auto* windows = &brume::activeManager<WndManager>(MANAGER_WINDOW);

    CWinApp app("PreviewReopened");
    auto* main = new CMDIFrameWnd;
    ASSERT_TRUE(main->LoadFrame(100, WS_OVERLAPPEDWINDOW));
    main->MoveWindow(0, 0, 1200, 800);
    app.m_pMainWnd = main;
    std::string out;
    std::vector<std::string> asked;
    rz::setMessageBoxScript([&](const rz::MessageBoxCall& call) {
        asked.push_back(call.text);
        return IDYES;
    });

    // the index file: its HTML rendering and its attribute rows
    IRoroz* index = objectNamed("INDEX_D.XML");
    ASSERT_NE(index, nullptr);
    ASSERT_TRUE(preview(product, index));
    pump();
    const WindowManager::WindowType shown = windows->getWndType(WndType::Preview, index->getID());
    out += std::string("window\t") + (shown.wnd != nullptr ? "yes" : "no") + "\n";
    auto* frame = shown.wnd != nullptr ? dynamic_cast<ChildFrameWndFactory::FrameController*>(shown.mvc.controller) : nullptr;
    ASSERT_NE(frame, nullptr);
    auto& table = frame->getWindowTypes();
    auto* pane = dynamic_cast<Preview*>(table[1].wnd);
    auto* attrib = dynamic_cast<Attrib*>(table[2].wnd);
    ASSERT_TRUE(pane && attrib);
    out += "result\t" + std::to_string(pane->getPreviewResult()) + "\n";
    out += std::string("html\t") + (pane->getShowXMLFlag() ? "yes" : "no") + "\t" +
           (pane->getHtmlView() != nullptr ? rz::toUtf8(std::string(pane->getHtmlView()->GetLocationURL())) : "none") + "\n";
    out += "htmlpath\t" + rz::toUtf8(pane->getShowXMLPath()) + "\n";
    CListCtrl& list = attrib->getAttribList();
    for (int row = 0; row < list.GetItemCount(); ++row)
        out += "row\t" + rz::toUtf8(list.GetItemText(row, 0).GetString()) + "\t" + rz::toUtf8(list.GetItemText(row, 1).GetString()) + "\n";

    // the report's PDF, not converted: the question, Yes posts the application command
    IRoroz* report = objectNamed("REPORT01.PDF");
    ASSERT_NE(report, nullptr);
    asked.clear();
    ASSERT_TRUE(preview(product, report));
    for (const std::string& text : asked) out += "asked\t" + rz::toUtf8(text) + "\n";
    std::vector<MSG> requests;
    MSG msg{};
    while (PeekMessage(&msg, main->GetSafeHwnd(), WM_USER, WM_USER, PM_REMOVE)) {
        out += "posted\t" + std::to_string(msg.wParam) + "\n";
        requests.push_back(msg);
    }
    // each request as the main window's hook hands it on: to the controllers of the active frame,
    // here the report's preview, whose open command runs the file's application
    rz::shell::clearRecordedOpens();
    ControllerManager& controllers = brume::activeManager<ControllerManager>(MANAGER_CONTROLLER);
    for (const MSG& request : requests)
        out += "handled\t" + std::to_string(request.wParam) + "\t" +
               std::to_string(controllers.OnCmdMsg(static_cast<UINT>(request.wParam), WM_COMMAND,
                                                   reinterpret_cast<void*>(request.lParam), nullptr)) +
               "\n";
    for (const rz::shell::OpenRequest& opened : rz::shell::recordedOpens())
        out += "opened\t" + opened.verb + "\t" + rz::toUtf8(opened.target) + "\n";
    // the desktop fails to open it: the person is told, once for each way it fails
    for (const int failure : {SE_ERR_NOASSOC, SE_ERR_FNF}) {
        rz::shell::setOpenHandler([failure](const rz::shell::OpenRequest&) { return failure; });
        asked.clear();
        for (const MSG& request : requests)
            controllers.OnCmdMsg(static_cast<UINT>(request.wParam), WM_COMMAND, reinterpret_cast<void*>(request.lParam), nullptr);
        for (const std::string& text : asked) out += "failed\t" + std::to_string(failure) + "\t" + rz::toUtf8(text) + "\n";
    }
    rz::shell::setOpenHandler(nullptr);

    // the second report, listed but not delivered: opening it says so, nothing is offered to open
    IRoroz* lacking = objectNamed("REPORT02.PDF");
    ASSERT_NE(lacking, nullptr);
    asked.clear();
    rz::shell::clearRecordedOpens();
    ASSERT_TRUE(preview(product, lacking));
    pump();
    for (const std::string& text : asked) out += "lacking\t" + rz::toUtf8(text) + "\n";
    out += "lacking opened\t" + std::to_string(rz::shell::recordedOpens().size()) + "\n";
    rz::test::writeFile(seen, out);

    rz::setMessageBoxScript(nullptr);
    windows->destroyAllWnd();
    pump();
    app.m_pMainWnd = nullptr;
    main->DestroyWindow();
}
