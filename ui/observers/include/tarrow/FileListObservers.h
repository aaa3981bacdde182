// Observers of a file-list window's panes. FileListObserver: the frame's caption and icon, and
// how the window is shared between the list and the related-files pane. RelateListObserver: the
// related-files view (nothing to draw itself). RelateListCtrlObserver: the related-files list,
// one row per related object with its name and kind icon.
#pragma once

#include <fennix/Observer.h>

class CommandParameter;

class FileListObserver : public Observer {
public:
    FileListObserver();
    ~FileListObserver() override;

    // Command::RelateListSwitch the layout; Command::SearchView the search caption and the layout; Command::ShowFileList the list caption and
    // the layout; false for anything else.
    bool update(CommandParameter* parameter) override;
    // The splitter of the command's window ("WndType", "WndKey"): with the related pane open the
    // list gets two thirds (at least one third) and the bar moves; else the list takes the whole
    // width and the bar is locked. False on any failure.
    virtual bool updateLayout(CommandParameter* parameter);

protected:
    bool showListCaption();
    bool showSearchCaption();
};

class RelateListObserver : public Observer {
public:
    RelateListObserver();
    ~RelateListObserver() override;
    bool update(CommandParameter* parameter) override;
};

class RelateListCtrlObserver : public Observer {
public:
    RelateListCtrlObserver();
    ~RelateListCtrlObserver() override;

    // The one column "関連ファイル", 140 pixels.
    bool initUpdate() override;
    // Command::SelectedObjectChanged refills the list; false for anything else.
    bool update(CommandParameter* parameter) override;
    virtual bool updateRelateList(CommandParameter* parameter);
};
