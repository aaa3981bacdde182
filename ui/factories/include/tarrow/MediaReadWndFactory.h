// Window type 20: the medium-reading wizard, built whole: the sheet (page table entry 0) and its
// eighteen pages (entry n is the sheet's page index n - 1), each with its observer, subject and
// controller; the controllers registered with the controller manager, the page subjects children
// of the sheet's. destroyWindow takes every entry out of the managers and deletes it, also when
// one of them fails. The ordering-documents pages 10 to 16 are one page of this edition that
// says it has no ordering documents.
#pragma once

#include <tarrow/ExtWndFactory.h>

#include <map>

class Controller;
class Observer;
class Subject;

class MediaReadWndFactory : public ExtWndFactory {
public:
    typedef std::map<int, WindowManager::WindowType> PageTable;

    MediaReadWndFactory();
    // Leaves the windows alone: destroyWindow tears the wizard down.
    ~MediaReadWndFactory() override;

    // The sheet's record (key 0) whatever the key; an all-zero record when a page is missing.
    WindowManager::WindowType createWindow(unsigned int key) override;
    // Tears every entry down, also when manager 103 or 104 is missing (logged); true.
    bool destroyWindow(WindowManager::WindowType windowType) override;

    virtual bool createMediaReadSheetWndController(unsigned int productID);
    virtual bool createMediaReadDesignPageController(unsigned int productID);
    virtual bool createMediaReadOptionPageController(unsigned int productID);
    virtual bool createMediaReadMidstPageController(unsigned int productID);
    virtual bool createMediaReadDataCheckPageController(unsigned int productID);
    virtual bool createMediaReadYSelectPageController(unsigned int productID);
    virtual bool createMediaReadSetPDFPageController(unsigned int productID);
    virtual bool createMediaReadDSelectPageController(unsigned int productID);
    virtual bool createMediaInfoControlPageController(unsigned int productID);
    virtual bool createMediaReadStartPageController(unsigned int productID);
    virtual bool createDmDSelectPageController(unsigned int productID);
    virtual bool createDmRSelectPageController(unsigned int productID);
    virtual bool createDmYSelectPageController(unsigned int productID);
    virtual bool createDmIndexPageController(unsigned int productID);
    virtual bool createDmDrawingPageController(unsigned int productID);
    virtual bool createDmSpecSelectPageController(unsigned int productID);
    virtual bool createDmCreateSelectPageController(unsigned int productID);
    virtual bool createDmFinishPageController(unsigned int productID);
    virtual bool createMediaSelectViewerPageController(unsigned int productID);
    virtual bool createMediaSelectSpecPageController(unsigned int productID);

    const PageTable& getPageTable() const { return m_pageTable; }

protected:
    // Takes down what an earlier build that stopped half-way left; the active product.
    unsigned int startBuild();
    // Registers the controller and enters the record under `page` (-1: the next number); an entry
    // already there stays. On failure the three objects are deleted and false answered.
    bool addEntry(unsigned int productID, int page, Observer* observer, Subject* subject, Controller* controller,
                  CWnd* window);

private:
    PageTable m_pageTable;
};
