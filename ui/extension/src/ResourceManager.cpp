#include <tarrow/ResourceManager.h>

#include <tarrow/IconImageList.h>

#include <brume/MsgLoader.h>
#include <fennix/FennixException.h>

#include <mfc/frame.h>
#include <mfc/imagelist.h>
#include <mfc/menu.h>
#include <mfc/rebar.h>
#include <mfc/winapp.h>
#include <win32/input.h>
#include <win32/resource.h>

#include <algorithm>

namespace {

const char kBuildFailed[] = "リソースの生成に失敗しました。";

typedef CWnd* (*CreateToolBarEntry)(unsigned int type, unsigned int kind, CWnd* parent, Subject* subject);

// A menu that this manager loaded and still owns; destroyed with the object unless taken.
class LoadedMenu {
public:
    explicit LoadedMenu(HMENU menu) : m_menu(menu) {}
    ~LoadedMenu() {
        if (m_menu != nullptr) DestroyMenu(m_menu);
    }
    LoadedMenu(const LoadedMenu&) = delete;
    LoadedMenu& operator=(const LoadedMenu&) = delete;
    HMENU get() const { return m_menu; }
    HMENU release() {
        HMENU menu = m_menu;
        m_menu = nullptr;
        return menu;
    }

private:
    HMENU m_menu;
};

HMENU loadMenu(const ResourceManager::ResourceItem& item) {
    return LoadMenu(item.module, MAKEINTRESOURCE(item.resourceID));
}

// The item at the position with its text; false when it cannot be read.
struct MenuItem {
    MENUITEMINFO info{};
    char text[257] = {};
};

bool readItem(HMENU menu, int position, MenuItem& item) {
    item.info = MENUITEMINFO{};
    item.info.cbSize = sizeof(MENUITEMINFO);
    item.info.fMask = MIIM_FTYPE | MIIM_STATE | MIIM_ID | MIIM_SUBMENU | MIIM_STRING;
    item.info.dwTypeData = item.text;
    item.info.cch = sizeof(item.text) - 1;
    return GetMenuItemInfo(menu, static_cast<UINT>(position), TRUE, &item.info) != FALSE;
}

// The command number a sorted merge orders by: a submenu counts with its first item's.
unsigned int orderNumber(const MENUITEMINFO& info) {
    if (info.hSubMenu != nullptr) return GetMenuItemID(info.hSubMenu, 0);
    return info.wID;
}

// Moves the item (its submenu changes owner) to the end of the target, or before the first item
// with a greater number when sorted; the source loses it.
void moveItem(HMENU from, int position, MenuItem& item, HMENU to, bool sorted) {
    UINT at = static_cast<UINT>(GetMenuItemCount(to));
    if (sorted && !(item.info.fType & MFT_SEPARATOR)) {
        const unsigned int number = orderNumber(item.info);
        const int count = GetMenuItemCount(to);
        for (int i = 0; i < count; ++i) {
            MenuItem existing;
            if (readItem(to, i, existing) && !(existing.info.fType & MFT_SEPARATOR) &&
                orderNumber(existing.info) > number) {
                at = static_cast<UINT>(i);
                break;
            }
        }
    }
    item.info.dwTypeData = item.text;
    if (!InsertMenuItem(to, at, TRUE, &item.info)) throw FennixException(kBuildFailed);
    RemoveMenu(from, static_cast<UINT>(position), MF_BYPOSITION);
}

// Moves every item of the popup to the target.
void moveAllItems(HMENU popup, HMENU to, bool sorted) {
    MenuItem item;
    while (GetMenuItemCount(popup) > 0) {
        if (!readItem(popup, 0, item)) {
            RemoveMenu(popup, 0, MF_BYPOSITION);
            continue;
        }
        moveItem(popup, 0, item, to, sorted);
    }
}

}  // namespace

ResourceManager::ResourceManager(MANAGER_TYPE type)
    : RorozManager(type), m_iconImageList(std::make_unique<IconImageList>()) {}

ResourceManager::~ResourceManager() {
    for (auto& entry : m_imageLists) delete entry.second;
}

bool ResourceManager::setImageList(unsigned int bitmapID, unsigned int listID, int width) {
    try {
        auto* list = new CImageList;
        if (!list->Create(bitmapID, width, 0, RGB(0, 128, 128))) {
            delete list;
            return false;
        }
        CImageList*& held = m_imageLists[listID];
        delete held;
        held = list;
        return true;
    } catch (...) {
        return false;
    }
}

CImageList* ResourceManager::getImageList(unsigned int id) {
    auto found = m_imageLists.find(id);
    return found == m_imageLists.end() ? nullptr : found->second;
}

bool ResourceManager::setMenu(unsigned int id, uint16_t resourceID, HMODULE module) {
    try {
        m_menus.emplace(id, ResourceItem{id, resourceID, module});
        setResourceModule(module);
        return true;
    } catch (...) {
        return false;
    }
}

bool ResourceManager::eraseMenu(unsigned int id, uint16_t resourceID, HMODULE module) {
    bool erased = false;
    for (auto it = m_menus.begin(); it != m_menus.end();) {
        const ResourceItem& item = it->second;
        if (item.id == id && item.resourceID == resourceID && item.module == module) {
            it = m_menus.erase(it);
            erased = true;
        } else {
            ++it;
        }
    }
    return erased;
}

HMENU ResourceManager::getMenu(unsigned int id) {
    auto range = m_menus.equal_range(id);
    HMENU result = nullptr;
    for (auto it = range.first; it != range.second; ++it) {
        LoadedMenu loaded(loadMenu(it->second));
        if (loaded.get() == nullptr) continue;
        if (result == nullptr) {
            result = loaded.release();
            continue;
        }
        HMENU target = GetSubMenu(result, 0);
        HMENU popup = GetSubMenu(loaded.get(), 0);
        if (target == nullptr || popup == nullptr) continue;
        try {
            moveAllItems(popup, target, false);
        } catch (...) {
            DestroyMenu(result);
            throw;
        }
    }
    return result;
}

void ResourceManager::insertLoaded(const ResourceItem& item, HMENU loaded, HMENU target, bool sorted) {
    HMENU mergeTarget = nullptr;
    auto inserted = m_insertedPopups.find(item.resourceID);
    if (inserted != m_insertedPopups.end()) mergeTarget = getAppendTargetMenu(target, inserted->second);
    MenuItem top;
    while (GetMenuItemCount(loaded) > 0) {
        if (!readItem(loaded, 0, top)) {
            RemoveMenu(loaded, 0, MF_BYPOSITION);
            continue;
        }
        if (mergeTarget != nullptr) {
            if (top.info.hSubMenu != nullptr) moveAllItems(top.info.hSubMenu, mergeTarget, sorted);
            RemoveMenu(loaded, 0, MF_BYPOSITION);
            if (top.info.hSubMenu != nullptr) DestroyMenu(top.info.hSubMenu);
            continue;
        }
        // the popup moves whole: the menu bar owns it from now on
        moveItem(loaded, 0, top, target, false);
        m_insertedPopups[item.resourceID] = top.info.wID;
    }
}

HMENU ResourceManager::getSubDomainMenu(unsigned int id, HMENU menu, bool sorted) {
    if (id == 0) return nullptr;
    auto range = m_menus.equal_range(id);
    for (auto it = range.first; it != range.second; ++it) {
        LoadedMenu loaded(loadMenu(it->second));
        if (loaded.get() == nullptr) continue;
        insertLoaded(it->second, loaded.get(), menu, sorted);
    }
    return menu;
}

HMENU ResourceManager::getSubDomainMenu(unsigned int id, CMenu* menu, bool sorted) {
    if (id == 0) return nullptr;
    if (menu == nullptr || menu->m_hMenu == nullptr) throw FennixException(kBuildFailed);
    return getSubDomainMenu(id, menu->m_hMenu, sorted);
}

HMENU ResourceManager::getSubDomainMenu(unsigned int id, bool sorted) {
    if (id == 0) return nullptr;
    HMENU menu = CreateMenu();
    HMENU result = nullptr;
    try {
        result = getSubDomainMenu(id, menu, sorted);
    } catch (...) {
        DestroyMenu(menu);
        throw;
    }
    if (result == nullptr) DestroyMenu(menu);
    return result;
}

HMENU ResourceManager::getDomainMenu(unsigned int id, HMENU menu) {
    if (id == 0) return nullptr;
    bool found = false;
    for (auto& entry : m_menus) {
        if (!includeDomain(entry.first, id)) continue;
        found = true;
        LoadedMenu loaded(loadMenu(entry.second));
        if (loaded.get() == nullptr) continue;
        insertLoaded(entry.second, loaded.get(), menu, false);
    }
    return found ? menu : nullptr;
}

HMENU ResourceManager::getDomainMenu(unsigned int id, CMenu* menu) {
    if (id == 0) return nullptr;
    if (menu == nullptr || menu->m_hMenu == nullptr) throw FennixException(kBuildFailed);
    return getDomainMenu(id, menu->m_hMenu);
}

HMENU ResourceManager::getDomainMenu(unsigned int id) {
    if (id == 0) return nullptr;
    HMENU menu = CreateMenu();
    HMENU result = nullptr;
    try {
        result = getDomainMenu(id, menu);
    } catch (...) {
        DestroyMenu(menu);
        throw;
    }
    if (result == nullptr) DestroyMenu(menu);
    return result;
}

bool ResourceManager::includeDomain(unsigned int id1, unsigned int id2) {
    return (id1 >> 12) == (id2 >> 12);
}

HMENU ResourceManager::getAppendTargetMenu(HMENU menu, unsigned int itemID) {
    const int count = GetMenuItemCount(menu);
    for (int i = 0; i < count; ++i) {
        MENUITEMINFO info{};
        info.cbSize = sizeof(info);
        info.fMask = MIIM_ID | MIIM_SUBMENU;
        if (GetMenuItemInfo(menu, static_cast<UINT>(i), TRUE, &info) && info.wID == itemID) return info.hSubMenu;
    }
    return nullptr;
}

bool ResourceManager::setToolBar(unsigned int type, uint16_t kind, HMODULE module) {
    try {
        auto range = m_toolBars.equal_range(type);
        auto same = std::find_if(range.first, range.second,
                                 [kind](const ITEM_MAP::value_type& entry) { return entry.second.resourceID == kind; });
        if (same == range.second) {
            m_toolBars.emplace(type, ResourceItem{type, kind, module});
        } else {
            same->second = ResourceItem{type, kind, module};
        }
        setResourceModule(module);
        return true;
    } catch (...) {
        return false;
    }
}

CWnd* ResourceManager::createToolBarByLibrary(const ResourceItem& item, CWnd* parent, Subject* subject) {
    if (item.module == nullptr) return nullptr;
    auto create = reinterpret_cast<CreateToolBarEntry>(GetProcAddress(item.module, "createToolBar"));
    if (create == nullptr) return nullptr;
    try {
        return create(item.id, item.resourceID, parent, subject);
    } catch (...) {
        return nullptr;
    }
}

bool ResourceManager::getToolBar(unsigned int type, CWnd* parent, CReBar* rebar, Subject* subject, bool newRow) {
    if (rebar != nullptr && rebar->GetSafeHwnd() != nullptr) {
        CReBarCtrl& band = rebar->GetReBarCtrl();
        while (band.GetBandCount() > 0) {
            REBARBANDINFO info{};
            info.cbSize = sizeof(info);
            info.fMask = RBBIM_CHILD;
            band.GetBandInfo(0, &info);
            band.DeleteBand(0);
            if (CWnd* child = CWnd::FromHandlePermanent(info.hwndChild)) {
                child->DestroyWindow();
                delete child;
            }
        }
    }
    auto range = m_toolBars.equal_range(type);
    if (range.first == range.second) return false;
    bool all = true;
    for (auto it = range.first; it != range.second; ++it) {
        CWnd* bar = createToolBarByLibrary(it->second, parent, subject);
        if (bar == nullptr) {
            all = false;
            continue;
        }
        if (rebar != nullptr) rebar->AddBar(bar, nullptr, nullptr, newRow ? RBBS_BREAK : (RBBS_GRIPPERALWAYS | RBBS_FIXEDBMP));
    }
    return all;
}

bool ResourceManager::createMainToolBar(unsigned int type) {
    CWinThread* thread = AfxGetThread();
    CWnd* mainWnd = thread != nullptr ? thread->GetMainWnd() : nullptr;
    bool created = false;
    auto range = m_toolBars.equal_range(type);
    for (auto it = range.first; it != range.second; ++it) {
        CWnd* bar = createToolBarByLibrary(it->second, mainWnd, nullptr);
        if (bar == nullptr) continue;
        created = true;
        if (mainWnd != nullptr) mainWnd->SendMessage(WM_USER, 1, reinterpret_cast<LPARAM>(bar));
    }
    return created;
}

unsigned int ResourceManager::getMenuItemID(uint16_t resourceID) {
    auto found = m_insertedPopups.find(resourceID);
    return found == m_insertedPopups.end() ? 0 : found->second;
}

HMODULE ResourceManager::getHandleByResourceID(unsigned int stringID) {
    for (HMODULE module : m_resourceModules) {
        char buffer[10];
        if (LoadString(module, stringID, buffer, sizeof(buffer)) > 0) return module;
    }
    return nullptr;
}

std::string ResourceManager::getStringResource(unsigned int stringID) {
    HMODULE module = getHandleByResourceID(stringID);
    if (module == nullptr) return std::string();
    std::string text;
    MsgLoader loader(module);
    if (!loader.loadMsg(stringID, text)) return std::string();
    return text;
}

bool ResourceManager::setResourceModule(HMODULE module) {
    if (std::find(m_resourceModules.begin(), m_resourceModules.end(), module) != m_resourceModules.end()) return false;
    m_resourceModules.push_back(module);
    return true;
}

bool ResourceManager::changeAccelerator(HMODULE module, uint16_t acceleratorID) {
    CWinThread* thread = AfxGetThread();
    CFrameWnd* frame = thread != nullptr ? dynamic_cast<CFrameWnd*>(thread->GetMainWnd()) : nullptr;
    if (frame != nullptr) frame->m_hAccelTable = LoadAccelerators(module, MAKEINTRESOURCE(acceleratorID));
    return true;
}
