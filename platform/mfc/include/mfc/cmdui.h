// CCmdUI: one update request for a command's menu item, tool-bar button or control. An update
// handler sets the state through it; DoUpdate runs the request against a command target.
#pragma once

#include <mfc/msgmap.h>
#include <win32/types.h>

class CWnd;
class CMenu;

class CCmdUI {
public:
    UINT m_nID = 0;
    UINT m_nIndex = 0;
    CMenu* m_pMenu = nullptr;
    CMenu* m_pSubMenu = nullptr;
    // The tool bar, status bar or control that shows the command; null for a menu item.
    CWnd* m_pOther = nullptr;
    UINT m_nIndexMax = 0;
    CMenu* m_pParentMenu = nullptr;

    // Set by an update handler that wants the request routed on to later targets.
    BOOL m_bEnableChanged = FALSE;
    BOOL m_bContinueRouting = FALSE;

    CCmdUI() = default;
    virtual ~CCmdUI() = default;

    virtual void Enable(BOOL bOn = TRUE);
    virtual void SetCheck(int nCheck = 1);
    virtual void SetRadio(BOOL bOn = TRUE);
    virtual void SetText(LPCTSTR lpszText);
    void ContinueRouting() { m_bContinueRouting = TRUE; }

    // Offers the request to pTarget; when nobody changed the enabled state and bDisableIfNoHndler
    // is set, the item is enabled only if pTarget has a command handler for the id.
    BOOL DoUpdate(CCmdTarget* pTarget, BOOL bDisableIfNoHndler);
};
