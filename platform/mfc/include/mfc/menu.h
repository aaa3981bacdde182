// CMenu: the object side of a menu handle, with MFC's permanent and temporary handle maps
// (temporary objects are freed at idle time), and the WM_INITMENUPOPUP entry through which a
// frame runs the update pass of a pop-up's items (CFrameWnd::OnInitMenuPopup).
#pragma once

#include <mfc/cstring.h>
#include <mfc/msgmap.h>
#include <mfc/object.h>
#include <win32/menu.h>
#include <win32/module.h>
#include <win32/types.h>

class CMenu : public CObject {
    DECLARE_DYNAMIC(CMenu)
public:
    HMENU m_hMenu = nullptr;

    CMenu();
    // A menu still attached is destroyed with the object, as in MFC.
    ~CMenu() override;

    operator HMENU() const { return m_hMenu; }
    HMENU GetSafeHmenu() const { return m_hMenu; }

    static CMenu* PASCAL FromHandle(HMENU hMenu);           // a temporary object when none is attached
    static CMenu* PASCAL FromHandlePermanent(HMENU hMenu);  // null when none is attached
    static void PASCAL DeleteTempMap();                     // this thread's temporary objects
    BOOL Attach(HMENU hMenu);
    HMENU Detach();

    BOOL CreateMenu();
    BOOL CreatePopupMenu();
    // From the resource module (AfxGetResourceHandle).
    BOOL LoadMenu(LPCTSTR lpszResourceName);
    BOOL LoadMenu(UINT nIDResource);
    BOOL DestroyMenu();

    BOOL AppendMenu(UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL InsertMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL ModifyMenu(UINT nPosition, UINT nFlags, UINT_PTR nIDNewItem = 0, LPCTSTR lpszNewItem = nullptr);
    BOOL RemoveMenu(UINT nPosition, UINT nFlags);
    BOOL DeleteMenu(UINT nPosition, UINT nFlags);

    UINT GetMenuItemCount() const;
    UINT GetMenuItemID(int nPos) const;
    UINT GetMenuState(UINT nID, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, LPTSTR lpString, int nMaxCount, UINT nFlags) const;
    int GetMenuString(UINT nIDItem, CString& rString, UINT nFlags) const;
    CMenu* GetSubMenu(int nPos) const;
    UINT EnableMenuItem(UINT nIDEnableItem, UINT nEnable);
    UINT CheckMenuItem(UINT nIDCheckItem, UINT nCheck);
    BOOL GetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL SetMenuItemInfo(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
    BOOL InsertMenuItem(UINT uItem, LPMENUITEMINFO lpMenuItemInfo, BOOL fByPos = FALSE);
};

namespace rz::afx {
template <auto F>
BOOL msg_initmenupopup(CCmdTarget* t, RzAfxCall& c) {
    (self<F>(t)->*F)(CMenu::FromHandle(reinterpret_cast<HMENU>(c.wParam)), static_cast<UINT>(c.lParam & 0xFFFF),
                     static_cast<BOOL>((c.lParam >> 16) & 0xFFFF));
    return TRUE;
}
}  // namespace rz::afx

// wParam: the pop-up's handle; lParam: MAKELPARAM(its position in the parent menu, is-system-menu).
#define ON_WM_INITMENUPOPUP() \
    {0x0117u, 0, 0, 0, AfxSig_msg, &::rz::afx::msg_initmenupopup<&ThisClass::OnInitMenuPopup>},
