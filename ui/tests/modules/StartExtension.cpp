// The start-up tests' extension, loaded after Tarrow: it puts factories of its own in front of
// the frame bars (types 1 to 3, which record the order they are shown in) and a default
// controller that takes every command. Each command is appended to the file named by
// TARROW_TEST_COMMANDS; on the start command the frame as Tarrow built it (title, menu bar,
// the band's tool bar, the imaging kit's libraries) is written to the file named by
// TARROW_TEST_FRAME. The end command lets
// the frame close. It answers every update request with the item enabled.
#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/ImagingKit.h>

#include <fennix/Controller.h>
#include <fennix/ControllerManager.h>
#include <fennix/WindowManager.h>
#include <fennix/WndFactory.h>

#include <brume/CoreMain.h>
#include <brume/IExtension.h>

#include <mfc/cmdui.h>
#include <mfc/frame.h>
#include <mfc/rebar.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <win32/commctrl.h>
#include <win32/menu.h>
#include <win32/module.h>
#include <win32/wingdi.h>

#include <win32/display.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

namespace {

std::vector<std::string> s_shown;
const UINT_PTR kPictureTimer = 0x7A76;
// The frame's size in the picture, and how often the picture waits for the desktop to give it.
const int kPictureWidth = 560, kPictureHeight = 160;
int s_pictureWaits = 50;
// the tool-bar button the picture test clicks: 検索, or the client's チェック結果
const unsigned int kClickedButton = tarrow::kClientEdition ? MenuCommand::DataCheckResult : MenuCommand::Reference;
const unsigned int kCloseAll = 25077;

// The main tool bar in the frame's band; null when there is none.
CToolBar* mainToolBar(HWND frame) {
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        auto* rebar = dynamic_cast<CReBar*>(CWnd::FromHandlePermanent(child));
        if (rebar == nullptr || rebar->GetReBarCtrl().GetBandCount() == 0) continue;
        REBARBANDINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = RBBIM_CHILD;
        rebar->GetReBarCtrl().GetBandInfo(0, &info);
        return dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(info.hwndChild));
    }
    return nullptr;
}

// Written aside and renamed, so the test never reads half a file.
void writeAside(const std::string& path, const std::string& text) {
    const std::string aside = path + ".part";
    {
        std::ofstream out(aside, std::ios::binary);
        out << text;
    }
    std::rename(aside.c_str(), path.c_str());
}

// A timer runs only when nothing else waits: by then the frame and its bars are painted.
void writePicture(HWND frame, UINT, UINT_PTR id, DWORD) {
    KillTimer(frame, id);
    const char* path = std::getenv("TARROW_TEST_PICTURE");
    if (path == nullptr) return;
    // The desktop may still report the size the frame was first shown at before it reports the
    // new one (a slow process sees them apart): the picture waits for the size it asked for.
    RECT placed{};
    GetWindowRect(frame, &placed);
    if ((placed.right - placed.left != kPictureWidth || placed.bottom - placed.top != kPictureHeight) &&
        s_pictureWaits-- > 0) {
        SetTimer(frame, id, 100, writePicture);
        return;
    }
    if (CToolBar* bar = mainToolBar(frame)) {
        RECT rect{};
        bar->GetItemRect(bar->CommandToIndex(kClickedButton), &rect);
        POINT centre{(rect.left + rect.right) / 2, (rect.top + rect.bottom) / 2};
        ClientToScreen(bar->GetSafeHwnd(), &centre);
        writeAside(std::string(path) + ".button", std::to_string(centre.x) + " " + std::to_string(centre.y) + "\n");
    }
    HBITMAP picture = rz::display::capture(frame);
    const std::string aside = std::string(path) + ".part";
    if (picture && rz::gdi::savePng(picture, aside)) std::rename(aside.c_str(), path);
    if (picture) DeleteObject(picture);
}

void append(const char* variable, const std::string& text) {
    const char* file = std::getenv(variable);
    if (file == nullptr) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << text;
}

std::string menuText(HMENU menu, int position) {
    char text[257] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
    return text;
}

// "caption: id text, -, ..." per popup of the menu bar.
std::string describeMenuBar(HWND frame) {
    std::string out;
    HMENU bar = GetMenu(frame);
    for (int i = 0; i < GetMenuItemCount(bar); ++i) {
        out += "popup " + menuText(bar, i) + ":";
        HMENU popup = GetSubMenu(bar, i);
        for (int j = 0; j < GetMenuItemCount(popup); ++j) {
            if (GetMenuState(popup, static_cast<UINT>(j), MF_BYPOSITION) & MF_SEPARATOR) {
                out += " -";
            } else {
                out += " " + std::to_string(GetMenuItemID(popup, j)) + " " + menuText(popup, j);
            }
        }
        out += "\n";
    }
    return out;
}

// The tool bars of the frame's band: their button texts and font height.
std::string describeBand(HWND frame) {
    std::string out;
    for (HWND child = GetWindow(frame, GW_CHILD); child != nullptr; child = GetWindow(child, GW_HWNDNEXT)) {
        auto* rebar = dynamic_cast<CReBar*>(CWnd::FromHandlePermanent(child));
        if (rebar == nullptr) continue;
        CReBarCtrl& band = rebar->GetReBarCtrl();
        for (UINT i = 0; i < band.GetBandCount(); ++i) {
            REBARBANDINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = RBBIM_CHILD;
            band.GetBandInfo(i, &info);
            auto* bar = dynamic_cast<CToolBar*>(CWnd::FromHandlePermanent(info.hwndChild));
            if (bar == nullptr) continue;
            out += "toolbar";
            for (int b = 0; b < bar->GetCount(); ++b) out += " [" + std::string(bar->GetButtonText(b)) + "]";
            LOGFONT font{};
            HGDIOBJ handle = reinterpret_cast<HGDIOBJ>(bar->SendMessage(WM_GETFONT));
            if (handle != nullptr) GetObject(handle, sizeof(font), &font);
            out += " font " + std::to_string(font.lfHeight) + "\n";
        }
    }
    return out;
}

class RecordingController : public Controller {
public:
    explicit RecordingController(unsigned int productID) : Controller(productID) {}
    int OnCommand(unsigned int commandID, void*) override {
        append("TARROW_TEST_COMMANDS", std::to_string(commandID) + "\n");
        if (commandID == AppCommand::AppStart) {
            CWnd* frame = AfxGetMainWnd();
            if (frame == nullptr) return 1;
            char title[256] = {};
            GetWindowText(frame->GetSafeHwnd(), title, sizeof(title));
            std::string report = std::string("title ") + title + "\n";
            report += "product " + CoreMain::getInstance()->getProductName(getProductID()) + "\n";
            report += std::string("visible ") + (frame->IsWindowVisible() ? "1" : "0") + "\n";
            using namespace tarrow::ikit;
            report += std::string("kit ") + (isLoaded(IK6COM) ? "1" : "0") + (isLoaded(IK6FILE) ? "1" : "0") +
                      (isLoaded(IK6PRINT) ? "1" : "0") + (entry(IK6COM, "IKGetImageType") ? " bound" : " unbound") + "\n";
            report += "shown";
            for (const std::string& type : s_shown) report += " " + type;
            report += "\n" + describeMenuBar(frame->GetSafeHwnd()) + describeBand(frame->GetSafeHwnd());
            append("TARROW_TEST_FRAME", report);
            if (std::getenv("TARROW_TEST_PICTURE") != nullptr) {
                frame->MoveWindow(0, 0, kPictureWidth, kPictureHeight);
                frame->UpdateWindow();
                SetTimer(frame->GetSafeHwnd(), kPictureTimer, 100, writePicture);
            }
        } else if (commandID == kCloseAll && std::getenv("TARROW_TEST_PICTURE") != nullptr) {
            if (CWnd* frame = AfxGetMainWnd()) frame->PostMessage(WM_CLOSE);
        }
        return 1;
    }
    // Every item stays available: the application's own controllers behind this one would
    // disable what needs a medium.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override {
        if (cmdUI == nullptr) return 0;
        cmdUI->Enable(TRUE);
        return 1;
    }

    unsigned int getProductID() { return m_productID; }
    unsigned int m_productID = 0;
};

// A frame bar stand-in: a hidden child of the frame.
class FrameBarFactory : public WndFactory {
public:
    explicit FrameBarFactory(unsigned int type) : m_type(type) {}
    WindowManager::WindowType createWindow(unsigned int key) override {
        s_shown.push_back(std::to_string(m_type));
        CWnd* frame = AfxGetMainWnd();
        auto* wnd = new CWnd;
        if (frame == nullptr || !wnd->CreateEx(0, "STATIC", "", WS_CHILD, RECT{0, 0, 1, 1}, frame, 0xE900 + m_type)) {
            delete wnd;
            return WindowManager::WindowType{0, nullptr, 0, MVC_Type()};
        }
        return WindowManager::WindowType{m_type, wnd, key, MVC_Type()};
    }
    WindowManager::WindowType showWindow(unsigned int key) override { return createWindow(key); }
    bool destroyWindow(WindowManager::WindowType record) override {
        record.wnd->DestroyWindow();
        delete record.wnd;
        return true;
    }

private:
    unsigned int m_type;
};

class StartExtension : public IExtension {
public:
    ~StartExtension() override {
        for (FrameBarFactory* factory : m_factories) delete factory;
    }
    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_name; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return RzThisModule(); }
    bool load(unsigned int productID) override {
        setProductID(productID);
        CoreMain* core = CoreMain::getInstance();
        auto* windows = dynamic_cast<WindowManager*>(core->getManager(MANAGER_TYPE{productID, 105}));
        auto* controllers = dynamic_cast<ControllerManager*>(core->getManager(MANAGER_TYPE{productID, 104}));
        if (windows == nullptr || controllers == nullptr) return false;
        for (unsigned int type : {1u, 2u, 3u}) {
            m_factories.push_back(new FrameBarFactory(type));
            windows->setExtendWndFactory(type, m_factories.back());
        }
        auto* controller = new RecordingController(productID);
        controller->m_productID = productID;
        controllers->appendDefaultController(controller);
        return true;
    }

private:
    std::string m_name = "Tarrow start test";
    std::vector<FrameBarFactory*> m_factories;
};

StartExtension s_extension;

}  // namespace

extern "C" RZ_EXPORT IExtension* getExtension() {
    return &s_extension;
}
