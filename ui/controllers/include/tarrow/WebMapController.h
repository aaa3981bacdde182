// MenuCommand::WebMap: the area a delivery covers, on a map. The four boundary coordinates of the
// read medium's index management file become a map page, written into a private folder for the
// showing, shown in the sheet "地図表示" and removed when it closes.
#pragma once

#include <fennix/Controller.h>
#include <win32/types.h>

#include <string>

class CWebMapSheet;

class WebMapController : public Controller {
public:
    explicit WebMapController(unsigned int productID);
    ~WebMapController() override;

    int OnCommand(unsigned int commandID, void* data) override;
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // True after the sheet was shown; false when nothing could be shown.
    virtual bool onWebMap();
    virtual bool onUpdateWebMap(CCmdUI* cmdUI);
    // Enabled while a completed work area holds an index management file.
    virtual bool isWebMap(CCmdUI* cmdUI);
    bool IsIndexFileExist();

    // A decimal degree text in the degrees-minutes-seconds form of the index files that keep
    // decimals ("35.5" gives "0353000"); empty stays empty, and so does a text that is no number
    // of degrees (logged).
    static std::string toDegreesMinutesSeconds(const std::string& text);

protected:
    // Runs the filled sheet; the answer is DoModal's.
    virtual INT_PTR showSheet(CWebMapSheet& sheet);
};
