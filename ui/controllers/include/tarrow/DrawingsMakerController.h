// The application controller of the ordering-documents command MenuCommand::DrawingsMaker (the tools menu's
// "発注図書作成(&D)" and its tool-bar button): it opens the reading wizard at page 10 (MenuCommand::MediaRead
// with "GeneralInt" 9). Offered only once a medium has been read completely and its delivery
// holds a drawing management file whose guideline master 10 converts to ordering drawings.
#pragma once

#include <fennix/Controller.h>

class IRoroz;

class DrawingsMakerController : public Controller {
public:
    explicit DrawingsMakerController(unsigned int productID);
    ~DrawingsMakerController() override;

    // MenuCommand::DrawingsMaker: onHacchuzu; other numbers: 0.
    int OnCommand(unsigned int commandID, void* data) override;
    // MenuCommand::DrawingsMaker: isMediaRead; other items: 0.
    int OnUpdateCmdUI(CCmdUI* cmdUI) override;

    // Opens the wizard at the drawing-folder page; true.
    virtual bool onHacchuzu();
    virtual bool onUpdateHacchuzu(CCmdUI* cmdUI);
    // Enables the item as told above; true. BrumeException without the work area (manager 7).
    virtual bool isMediaRead(CCmdUI* cmdUI);

    // The first drawing management file of the delivery (tree order) decides: its RorozID has an
    // ordering-documents rule and master 10 converts that rule's guideline.
    bool IsDrawingFileExist();
    bool IsDrawingFile(IRoroz* object);
};
