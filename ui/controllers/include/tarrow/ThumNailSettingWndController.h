// The thumbnail settings dialog's controller: at the start it asks every window for the refresh
// (MenuCommand::AllUpdate) that fills the dialog; ">>" and "<<" add and remove the selected item, the size
// buttons choose the size and OK asks the observer to save. ">>" is offered while an item is
// selected, a grid row is current and one more item may be shown; "<<" while the current row
// holds an item.
#pragma once

#include <tarrow/ModalDlgController.h>

#include "CThumNailSettingDlg.h"

#include <string>

class ThumNailSettingWndController : public tarrow::ModalDlgController<CThumNailSettingDlg> {
public:
    ThumNailSettingWndController(unsigned int productID, Observer* observer);
    ~ThumNailSettingWndController() override;

    bool WindowProc(UINT message, WPARAM wParam, LPARAM lParam) override;
    // Offers ">>" and "<<" as the selection allows; false.
    bool PreTranslateMessage(MSG* pMsg) override;
    // The refresh, once the subject has started.
    bool onInitDialog() override;
    virtual std::string getSelectedAvailableItem();
    virtual std::string getSelectedDisplayItem();
    virtual bool onListSelChange();
    virtual bool onAdd();
    virtual bool onRemove();
    virtual bool onLarge();
    virtual bool onMedium();
    virtual bool onSmall();
    virtual bool onOK();

private:
    bool send(unsigned int id, const std::string* name = nullptr, long row = 0);
};
