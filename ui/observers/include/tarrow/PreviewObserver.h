// Keeps the preview window's preview pane (Preview) in step with its subject: hands it the shown
// file's page, image and red-pen files, sets the frame's title, asks the pane to show itself and
// tells the user why a show failed; lays out the window's three panes, switches the red-pen bar,
// turns pages and applies the range-zoom cursor.
#pragma once

#include <fennix/Observer.h>

class FilePreviewSubject;
class Preview;

class PreviewObserver : public Observer {
public:
    PreviewObserver();
    ~PreviewObserver() override;

    // True when the pane is a Preview and the subject a FilePreviewSubject; changes nothing.
    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;

    virtual Preview* getPreview();
    // Shows the subject's file; a failure is reported, in boxes only when showMessages (the
    // answers that need the user are asked anyway).
    virtual bool displayFile(bool showMessages);
    virtual bool isReady();
    // The window of "WndType" and "WndKey": its splitter's columns by the two pane switches.
    virtual bool layoutForRelateList(CommandParameter* parameter);
    virtual bool layoutForXmlAttribute(CommandParameter* parameter);
    virtual bool switchRedPenMode();
    virtual bool showPageBack();
    virtual bool showPageNext();
    virtual bool saveRedPen();
    virtual bool clearRedPen();
    virtual bool applyRangeZoom();
    virtual FilePreviewSubject* getFilePreviewSubject();

protected:
    // The report of a show that gave `result` for the object.
    virtual void reportFailure(int result, unsigned int objectID, bool showMessages);
};
