// The script of a headless run of the shipped shell: it answers each dialog as a person would
// (the storage-location dialog takes its proposal, every other dialog is cancelled, a question is
// answered yes) and writes what the run showed to the file named by TARROW_RUN_REPORT: the frame
// as the first dialog finds it (menu bar, main tool bar, side bar), the dialogs' captions, the
// questions and, with TARROW_RUN_VERSION set, the version dialog's lines after the start.
#include <tarrow/Command.h>
#include <tarrow/Edition.h>

#include <brume/IExtension.h>

#include <mfc/frame.h>
#include <mfc/rebar.h>
#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <outbar/GfxOutBarCtrl.h>
#include <win32/commctrl.h>
#include <win32/menu.h>
#include <win32/modal.h>
#include <win32/module.h>

#include <cstdlib>
#include <fstream>
#include <string>

namespace {

void report(const std::string& line) {
    const char* file = std::getenv("TARROW_RUN_REPORT");
    if (file == nullptr) return;
    std::ofstream out(file, std::ios::app | std::ios::binary);
    out << line << "\n";
}

std::string textOf(HWND window) {
    char text[256] = {};
    GetWindowText(window, text, sizeof text);
    return text;
}

std::string menuText(HMENU menu, int position) {
    char text[257] = {};
    GetMenuString(menu, static_cast<UINT>(position), text, sizeof(text), MF_BYPOSITION);
    return text;
}

void describeMenuBar(HWND frame) {
    HMENU bar = GetMenu(frame);
    std::string line = "menus";
    for (int i = 0; i < GetMenuItemCount(bar); ++i) line += " " + menuText(bar, i);
    report(line);
}

void describeToolBars(HWND frame) {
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
            std::string line = "toolbar";
            for (int b = 0; b < bar->GetCount(); ++b)
                line += " " + std::to_string(bar->GetItemID(b)) + ":" + std::string(bar->GetButtonText(b));
            report(line);
        }
    }
}

BOOL describeSideBar(HWND child, LPARAM) {
    auto* folders = dynamic_cast<CGfxOutBarCtrl*>(CWnd::FromHandlePermanent(child));
    if (folders == nullptr) return TRUE;
    std::string line = "sidebar";
    for (int i = 0; i < folders->GetFolderCount(); ++i)
        line += " " + std::string(folders->GetFolderText(i)) + (folders->IsFolderEnabled(i) ? "+" : "-");
    report(line);
    line = "items";
    for (int i = 0; i < folders->GetItemCount(); ++i)
        line += " " + std::string(folders->GetItemText(i)) + ":" + std::to_string(folders->GetItemData(i));
    report(line);
    return FALSE;
}

// The frame as the first dialog of the start finds it: built, and not yet changed by a reading.
HWND s_frame = nullptr;
bool s_askVersion = false;  // once the wizard has ended

void describeFrame() {
    CWnd* frame = AfxGetMainWnd();
    if (s_frame != nullptr || frame == nullptr) return;
    s_frame = frame->GetSafeHwnd();
    describeMenuBar(frame->GetSafeHwnd());
    describeToolBars(frame->GetSafeHwnd());
    EnumChildWindows(frame->GetSafeHwnd(), describeSideBar, 0);
}

void answer(const rz::ModalEvent& event) {
    // sent while the start still runs: the close the run asks for is posted when it returns
    if (event.kind == rz::ModalKind::Dialog && event.phase == rz::ModalPhase::Ended && s_askVersion) {
        s_askVersion = false;
        SendMessage(s_frame, WM_USER, MenuCommand::VerInfo, 0);
    }
    if (event.kind != rz::ModalKind::Dialog || event.phase != rz::ModalPhase::Idle) return;
    describeFrame();
    const std::string caption = textOf(event.window);
    report("dialog " + caption);
    if (caption.find("のバージョン情報") != std::string::npos) {
        for (int line : {1079, 1080, 1081}) {
            char text[256] = {};
            GetDlgItemText(event.window, line, text, sizeof text);
            report("version " + std::string(text));
        }
    }
    PostMessage(event.window, WM_COMMAND, caption == "保存場所選択" ? IDOK : IDCANCEL, 0);
}

class RunScript : public IExtension {
public:
    // the hooks point into this module: they go before it does
    ~RunScript() override {
        rz::setModalHook(nullptr);
        rz::setMessageBoxScript({});
    }
    const std::string& getName() override { return m_name; }
    const std::string& getComment() override { return m_name; }
    unsigned int getVersion() override { return 1; }
    HMODULE getModuleHandle() override { return RzThisModule(); }
    bool load(unsigned int productID) override {
        setProductID(productID);
        rz::setModalHook(answer);
        rz::setMessageBoxScript([](const rz::MessageBoxCall& call) {
            report("box " + call.text);
            // the wizard's Cancel confirmed: after the start, before the close the run asks for,
            // the version information
            if (call.text.find("媒体読込を中止します") == 0 && s_frame != nullptr && std::getenv("TARROW_RUN_VERSION"))
                s_askVersion = true;
            return IDYES;
        });
        return true;
    }

private:
    std::string m_name = "Tarrow run script";
};

RunScript s_extension;

}  // namespace

extern "C" RZ_EXPORT IExtension* getExtension() { return &s_extension; }
