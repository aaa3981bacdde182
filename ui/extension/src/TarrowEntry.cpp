// The library's start and end as an MFC extension module and the exports the core and the
// resource manager call: the manager factory, the extension object, the resource entry that
// builds the frame's menu bar, main tool bar and frame bars, and the tool-bar factory.
#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/ResourceManager.h>
#include <tarrow/TarrowChangeManager.h>
#include <tarrow/TarrowCommandUtils.h>
#include <tarrow/TarrowExtension.h>
#include <tarrow/ToolBarCreater.h>
#include <tarrow/UiThreadQueue.h>
#include <tarrow/WndManager.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/MsgLoader.h>
#include <garnox/RorozNumbers.h>

#include <mfc/toolbar.h>
#include <mfc/winapp.h>
#include <mfc/wnd.h>
#include <win32/menu.h>
#include <win32/module.h>

#include "TarrowModule.h"

RZ_LIBRARY_TRACE(TARROW_LIBRARY_NAME)
RZ_LIBRARY_EDITION(TARROW_LIBRARY_EDITION)

class Subject;

namespace {

// Registered with the MFC stand-in while the library is loaded, so that its run-time classes and
// resources are found; the extension object goes with the library.
class ExtensionModule {
public:
    ExtensionModule() : m_state{FALSE, nullptr, nullptr, nullptr} {
        m_module = RzThisModule();
        if (AfxInitExtensionModule(m_state, m_module)) new CDynLinkLibrary(m_state);
    }
    ~ExtensionModule() {
        tarrow::releaseToolBarFonts();
        AfxTermExtensionModule(m_state);
    }
    ExtensionModule(const ExtensionModule&) = delete;
    ExtensionModule& operator=(const ExtensionModule&) = delete;

    HMODULE module() const { return m_module; }
    TarrowExtension& extension() { return m_extension; }
    UiThreadQueue& queue() { return m_queue; }

private:
    AFX_EXTENSION_MODULE m_state;
    HMODULE m_module = nullptr;
    // made before the extension and gone after it, which closes it
    UiThreadQueue m_queue;
    TarrowExtension m_extension;
};

ExtensionModule s_extensionModule;

struct MenuDomain {
    unsigned int id;
    tarrow::Editions editions;
};

// The menu bar, left to right; a domain without a template adds nothing.
const MenuDomain kMenuDomains[] = {
    {MenuCommand::FileDomain, tarrow::BothEditions},   {MenuCommand::InspectionDomain, tarrow::BothEditions},
    {MenuCommand::OutputDomain, tarrow::BothEditions}, {MenuCommand::SettingsDomain, tarrow::BothEditions},
    {MenuCommand::ToolsDomain, tarrow::BothEditions},  {MenuCommand::ClientDomain, tarrow::Client},
    {MenuCommand::WindowDomain, tarrow::BothEditions}, {MenuCommand::HelpDomain, tarrow::BothEditions},
};
const unsigned int kFrameBars[] = {3, 1, 2};

template <class T>
T& productManager(unsigned int productID, unsigned int number) {
    T* manager = dynamic_cast<T*>(CoreMain::getInstance()->getManager(MANAGER_TYPE{productID, number}));
    if (manager == nullptr) throw BrumeException();
    return *manager;
}

// A template ends with a separator so that the items other libraries add to its domain stand apart;
// where none follow, a popup would end in a bare line.
void trimSeparators(HMENU menuBar) {
    for (int i = 0; i < GetMenuItemCount(menuBar); ++i) {
        HMENU popup = GetSubMenu(menuBar, i);
        if (popup == nullptr) continue;
        for (int last = GetMenuItemCount(popup) - 1; last >= 0; --last) {
            if ((GetMenuState(popup, static_cast<UINT>(last), MF_BYPOSITION) & MF_SEPARATOR) == 0) break;
            DeleteMenu(popup, static_cast<UINT>(last), MF_BYPOSITION);
        }
    }
}

}  // namespace

namespace tarrow {
HMODULE moduleHandle() {
    return s_extensionModule.module();
}

UiThreadQueue& uiThreadQueue() {
    return s_extensionModule.queue();
}

std::string loadModuleString(unsigned int id) {
    std::string text;
    MsgLoader loader(moduleHandle());
    if (!loader.loadMsg(id, text)) return std::string();
    return text;
}
}  // namespace tarrow

extern "C" {

RZ_EXPORT RorozManager* createManager(MANAGER_TYPE type) {
    try {
        switch (type.managerID) {
        case MANAGER_COMMAND_FACTORY:
            return new TarrowCommandUtils(type);
        case MANAGER_CHANGE:
            return new TarrowChangeManager(type);
        case MANAGER_WINDOW:
            return new WndManager(type);
        case MANAGER_RESOURCE:
            return new ResourceManager(type);
        default:
            return nullptr;
        }
    } catch (...) {
        return nullptr;
    }
}

RZ_EXPORT IExtension* getExtension() {
    return &s_extensionModule.extension();
}

RZ_EXPORT bool createResouce(unsigned int productID) {
    ResourceManager& resources = productManager<ResourceManager>(productID, MANAGER_RESOURCE);
    CWinThread* thread = AfxGetThread();
    CWnd* mainWnd = thread != nullptr ? thread->GetMainWnd() : nullptr;
    // a start without the shell (the batch reading, a tool) has no frame to furnish: its menus,
    // bars and windows would have nowhere to go
    if (mainWnd == nullptr || mainWnd->GetSafeHwnd() == nullptr) {
        productManager<WindowManager>(productID, MANAGER_WINDOW);
        return true;
    }
    HMENU menuBar = GetMenu(mainWnd->GetSafeHwnd());
    if (menuBar != nullptr) {
        while (GetMenuItemCount(menuBar) > 0) DeleteMenu(menuBar, 0, MF_BYPOSITION);
        for (const MenuDomain& domain : kMenuDomains) {
            if (tarrow::inThisEdition(domain.editions)) resources.getSubDomainMenu(domain.id, menuBar, false);
        }
        trimSeparators(menuBar);
        mainWnd->DrawMenuBar();
    }
    const bool toolBar = resources.createMainToolBar(0);
    WindowManager& windows = productManager<WindowManager>(productID, MANAGER_WINDOW);
    for (unsigned int type : kFrameBars) {
        if (windows.showWnd(type, 0) == nullptr) return false;
    }
    return toolBar;
}

RZ_EXPORT CWnd* createToolBar(unsigned int type, unsigned int kind, CWnd* parent,
                                                           Subject* /*subject*/) {
    ToolBarCreater creater;
    return creater.create(type, kind, parent);
}

}  // extern "C"
