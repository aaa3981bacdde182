// Page 8's controllers. The page's: save (Command::SaveDrawingSetting), select every work kind, the four responsible
// parties (Command::ResponsibleSurvey to Command::ResponsibleMaintenance) and the outside checker's own settings (1041), for which the
// checker's current settings key becomes, for as long as its settings are open, the one that the
// CAD-definition master gives the guideline in force (not with a checker of version 3 or later).
// The work-kind tree's: a click lets the tree apply it and writes every checked work kind without
// children into the setting master again.
#pragma once

#include <tarrow/MediaReadPageController.h>
#include <tarrow/WndController.h>

#include "CCheckBoxTreeView.h"
#include "CMediaReadDSelectPage.h"

#include <vector>

class MediaReadDSelectPageController : public MediaReadPageController<CMediaReadDSelectPage> {
public:
    MediaReadDSelectPageController(unsigned int productID, Observer* observer);
    MediaReadDSelectPageController(unsigned int productID, Observer* observer, VisitorWnd* page);
    ~MediaReadDSelectPageController() override;

    int OnCommand(unsigned int id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;
    bool initUpdate() override;

    virtual bool onSave();
    virtual bool onAllSelect();
    virtual bool onSurvey();
    virtual bool onDesign();
    virtual bool onConstruction();
    virtual bool onMaintenance();
    virtual bool onCheckItemSetting();

    // The checker's settings file declares a version above 2.99.
    bool m_bNewCheckData = false;

private:
    void readCheckerVersion();
    bool sendParty(UINT box, unsigned int command);
};

class DSelectTreeViewController : public WndController<CCheckBoxTreeView> {
public:
    DSelectTreeViewController(unsigned int productID, Observer* observer);
    DSelectTreeViewController(unsigned int productID, Observer* observer, VisitorWnd* tree);
    ~DSelectTreeViewController() override;

    int OnCommand(unsigned int id, void* extra) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;
    // A click of its own tree, and WM_USER+1 (the records again); never consumed.
    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    bool showGuidance(UINT controlID, std::string& text) override;
    bool PreTranslateMessage(MSG* pMsg) override;

    virtual void onClick(NMHDR* header, LRESULT* result);
    // Clears the chosen work kinds and sends every checked item without children again.
    virtual void DSelectUpdate();

private:
    void getTargetItem(std::vector<HTREEITEM>& items, HTREEITEM item);
};
