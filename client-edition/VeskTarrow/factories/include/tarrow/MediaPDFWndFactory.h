// Window type 62, the client edition's second reading wizard: a sheet (part 0) holding the PDF
// check-settings page alone (part 1), each part with its observer, subject and controller, the
// controllers registered with the controller manager and every part recorded under type 62.
// destroyWindow takes every part out of the managers and deletes it, also when one of them fails.
#pragma once

#include <tarrow/ExtWndFactory.h>

#include <map>

class MediaPDFWndFactory : public ExtWndFactory {
public:
    typedef std::map<int, WindowManager::WindowType> PageTable;

    MediaPDFWndFactory();
    // Leaves the windows alone: destroyWindow tears the wizard down.
    ~MediaPDFWndFactory() override;

    // The sheet's record (part 0) whatever the key; an all-zero record when a part is missing.
    WindowManager::WindowType createWindow(unsigned int key) override;
    WindowManager::WindowType showWindow(unsigned int key) override;
    // Tears every part down, also when manager 103 or 104 is missing (logged); true.
    bool destroyWindow(WindowManager::WindowType windowType) override;

    // False, recording nothing and keeping nothing, without a controller manager.
    virtual bool createMediaReadSheetWndController(unsigned int productID);
    virtual bool createMediaReadSetPDFPageController(unsigned int productID);

    const PageTable& getPageTable() const { return m_pageTable; }

    MediaPDFWndFactory(const MediaPDFWndFactory&) = delete;
    MediaPDFWndFactory& operator=(const MediaPDFWndFactory&) = delete;

private:
    PageTable m_pageTable;
};
