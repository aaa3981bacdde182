// The inspection-document dialog's observer: at the start it lists the management files and sets
// the catalogue and sort choices; a chosen file or a reset builds one tab per item section that
// its inspection-element master describes (captions from the tab master by position, else the
// section's name) and fills the grid of the first; a tab fills the grid of its section; a move
// or "すべて選択" refills it and keeps the moved row current; the move buttons follow the current
// row and "初期設定に戻す" is enabled while the file differs from the shipped one or was edited.
#pragma once

#include <fennix/Observer.h>

#include <string>

class CInspectionMakeDlg;
class InspectionMakeSubject;
class IRule;

class InspectionMakeObserver : public Observer {
public:
    InspectionMakeObserver();
    ~InspectionMakeObserver() override;

    bool initUpdate() override;
    // The dispatch on the change code; false for a null bag and an unknown code.
    bool update(CommandParameter* parameter) override;

    virtual int getType() { return 0; }
    virtual void destroyWindow();
    virtual bool enableResetButton();
    virtual bool selectPreviousRow();
    virtual bool selectNextRow();
    virtual bool selectCurrentRow();
    virtual bool rebuildTabs(CommandParameter* parameter);
    // False when the file's structure master cannot be read (the tabs stay as they were).
    virtual bool refreshTabs(CommandParameter* parameter);
    virtual bool updateMoveButtons(CommandParameter* parameter);
    virtual bool showCurrentTab(CommandParameter* parameter);
    // One row per item of the section under the header: its check and its name.
    virtual bool fillItemGrid(unsigned int section);
    virtual void releaseWork() {}
    // The section's name in the first loaded structure master that knows it; empty without one.
    virtual std::string getSectionName(unsigned int section);
    // Whether the rule's inspection-element master has the shipped copy's update time.
    virtual bool isShippedMaster(IRule* rule);

private:
    InspectionMakeSubject* subject();
    CInspectionMakeDlg* dialog();
    // The grid's current row moved to `row` and shown; the move buttons then follow it.
    bool selectRow(long row);
    void sendGridRow();
};
