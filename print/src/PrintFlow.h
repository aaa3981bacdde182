// What the print controller's flows share, in both editions' sources: the owner of a print
// dialog's printer blocks, the library's resource module for a handler's time, the undo of an
// installed printer, and the window the dialogs open over.
#pragma once

#include <inkra/InkraEdition.h>

#include <brume/CoreMain.h>

#include <mfc/printdialog.h>
#include <mfc/winapp.h>
#include <mfc/wnd.h>

#include <win32/clipboard.h>

#include <functional>
#include <utility>

namespace inkra {

// The printer blocks a print dialog's run leaves in it are the caller's: freed as the dialog goes,
// unless the dialog's printer was installed (which takes them).
struct DialogPrinterBlocks {
    CPrintDialog& dialog;
    ~DialogPrinterBlocks() {
        if (dialog.m_pd.hDevNames != nullptr) GlobalFree(dialog.m_pd.hDevNames);
        if (dialog.m_pd.hDevMode != nullptr) GlobalFree(dialog.m_pd.hDevMode);
        dialog.m_pd.hDevNames = dialog.m_pd.hDevMode = nullptr;
    }
};

// The library's own module as the resource module for the time of a handler.
class ResourceScope {
public:
    ResourceScope() : m_saved(AfxGetResourceHandle()) {
        if (HMODULE own = CoreMain::getInstance()->getLibraryHandle(kLibraryFile)) AfxSetResourceHandle(own);
    }
    ~ResourceScope() { AfxSetResourceHandle(m_saved); }
    ResourceScope(const ResourceScope&) = delete;
    ResourceScope& operator=(const ResourceScope&) = delete;

private:
    HINSTANCE m_saved;
};

// Puts the saved printer back when a flow leaves before its preview opened.
class PrinterRestore {
public:
    explicit PrinterRestore(std::function<void()> restore) : m_restore(std::move(restore)) {}
    ~PrinterRestore() {
        if (m_armed) m_restore();
    }
    void arm() { m_armed = true; }
    void dismiss() { m_armed = false; }
    PrinterRestore(const PrinterRestore&) = delete;
    PrinterRestore& operator=(const PrinterRestore&) = delete;

private:
    std::function<void()> m_restore;
    bool m_armed = false;
};

inline CWnd* mainWindow() { return AfxGetMainWnd(); }

inline CWnd* parentWindow() { return mainWindow(); }

}  // namespace inkra
