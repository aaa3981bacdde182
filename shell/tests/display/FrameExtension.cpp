// A test extension that does at start what the user-interface library will: it shows the shell's
// frame, sized for a small picture, with a tool bar of three buttons from its own resources, and
// once the frame has been painted writes its picture to the file named by OMBREL_FRAME_PICTURE.
#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>

#include <brume/CoreMain.h>
#include <brume/IExtension.h>

#include <mfc/cmdui.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <win32/display.h>
#include <win32/module.h>
#include <win32/wingdi.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

const UINT IDR_FRAMEBAR = 300;
const UINT ID_FRAME_DISC = 0x6102;
const UINT ID_FRAME_TRIANGLE = 0x6103;
const UINT_PTR kPictureTimer = 0x7A11;

// A timer is made only when nothing else waits: by then the frame and its bars are painted.
void writePicture(HWND frame, UINT, UINT_PTR id, DWORD) {
    KillTimer(frame, id);
    const char* path = std::getenv("OMBREL_FRAME_PICTURE");
    if (path == nullptr) return;
    HBITMAP picture = rz::display::capture(frame);
    // written aside and renamed: the test never reads half a file
    std::string aside = std::string(path) + ".part";
    if (picture && rz::gdi::savePng(picture, aside)) std::rename(aside.c_str(), path);
    if (picture) DeleteObject(picture);
}

void showFrame() {
    CWnd* frame = AfxGetMainWnd();
    if (frame == nullptr) return;
    HINSTANCE shell = AfxGetResourceHandle();
    AfxSetResourceHandle(RzThisModule());
    auto* bar = new CToolBar;  // the frame's band owns the bars it is given
    bool made = bar->CreateEx(frame, TBSTYLE_FLAT, WS_CHILD | WS_VISIBLE | CBRS_TOP | CBRS_FLYBY) &&
                bar->LoadToolBar(IDR_FRAMEBAR);
    AfxSetResourceHandle(shell);
    if (made)
        frame->SendMessage(WM_USER, 1, reinterpret_cast<LPARAM>(bar));
    else
        delete bar;
    frame->MoveWindow(0, 0, 480, 200);
    frame->ShowWindow(SW_SHOW);
    frame->UpdateWindow();
    SetTimer(frame->m_hWnd, kPictureTimer, 100, writePicture);
}

class FrameController : public Controller {
public:
    explicit FrameController(unsigned int productID) : Controller(productID) {}
    int OnCommand(unsigned int commandID, void*) override {
        if (commandID == 0x8101) showFrame();
        return 1;
    }
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        if (cmdUI->m_nID == ID_FRAME_DISC) cmdUI->SetCheck(1);
        cmdUI->Enable(cmdUI->m_nID != ID_FRAME_TRIANGLE);
        return 1;
    }
};

class FrameExtension : public IExtension {
public:
    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_name; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return RzThisModule(); }
    bool load(unsigned int productID) override {
        auto* controllers =
            dynamic_cast<ControllerManager*>(CoreMain::getInstance()->getManager(MANAGER_TYPE{productID, 104}));
        if (controllers == nullptr) return false;
        controllers->appendDefaultController(new FrameController(productID));
        return true;
    }

private:
    std::string m_name = "Frame";
};

FrameExtension s_extension;

}  // namespace

extern "C" RZ_EXPORT IExtension* getExtension() {
    return &s_extension;
}
