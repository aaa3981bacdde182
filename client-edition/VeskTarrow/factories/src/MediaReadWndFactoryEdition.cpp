// The client edition's reading wizard: the sheet and its three pages (design, guideline choice,
// reading), each with its observer, subject and controller. The general edition's other creators
// answer true and make nothing.
#include <tarrow/MediaReadWndFactory.h>

#include <tarrow/MediaReadDesignPageController.h>
#include <tarrow/MediaReadDesignPageObserver.h>
#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/MediaReadMidstPageController.h>
#include <tarrow/MediaReadMidstPageObserver.h>
#include <tarrow/MediaReadMidstPageSubject.h>
#include <tarrow/MediaReadSheetObserver.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/MediaReadYSelectPageController.h>
#include <tarrow/MediaReadYSelectPageObserver.h>
#include <tarrow/MediaReadYSelectPageSubject.h>
#include <tarrow/WndType.h>

#include "CMediaReadDesignPage.h"
#include "CMediaReadMidstPage.h"
#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"
#include "WizardParts.h"

#include <brume/CoreMain.h>


namespace {

template <class O, class S, class C>
bool makePart(tarrow::WizardParts& parts, unsigned int product, int key) {
    return tarrow::makeWizardPart<O, S, C>(
        product, [&](Observer* observer, Subject* subject, Controller* controller, CWnd* window) {
            return tarrow::recordWizardPart(parts, WndType::MediaRead, key, observer, subject, controller, window);
        });
}

template <class T>
T* partWindow(const tarrow::WizardParts& parts, int key) {
    auto found = parts.find(key);
    return found == parts.end() ? nullptr : dynamic_cast<T*>(found->second.wnd);
}

}  // namespace

bool MediaReadWndFactory::createMediaReadSheetWndController(unsigned int productID) {
    return makePart<MediaReadSheetObserver, MediaReadSheetSubject, MediaReadSheetWndController>(
        m_pageTable, productID, ClientWizardPage::Sheet);
}

bool MediaReadWndFactory::createMediaReadDesignPageController(unsigned int productID) {
    return makePart<MediaReadDesignPageObserver, MediaReadDesignPageSubject, MediaReadDesignPageController>(
        m_pageTable, productID, ClientWizardPage::Design);
}

bool MediaReadWndFactory::createMediaReadMidstPageController(unsigned int productID) {
    return makePart<MediaReadMidstPageObserver, MediaReadMidstPageSubject, MediaReadMidstPageController>(
        m_pageTable, productID, ClientWizardPage::Reading);
}

bool MediaReadWndFactory::createMediaReadYSelectPageController(unsigned int productID) {
    return makePart<MediaReadYSelectPageObserver, MediaReadYSelectPageSubject, MediaReadYSelectPageController>(
        m_pageTable, productID, ClientWizardPage::SpecSelect);
}

bool MediaReadWndFactory::createMediaReadOptionPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaReadDataCheckPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaReadSetPDFPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaReadDSelectPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaInfoControlPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaReadStartPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmDSelectPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmRSelectPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmYSelectPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmIndexPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmDrawingPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmSpecSelectPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmCreateSelectPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createDmFinishPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaSelectViewerPageController(unsigned int) { return true; }
bool MediaReadWndFactory::createMediaSelectSpecPageController(unsigned int) { return true; }

WindowManager::WindowType MediaReadWndFactory::createWindow(unsigned int) {
    const WindowManager::WindowType none{0, nullptr, 0, MVC_Type()};
    const unsigned int product = startBuild();
    createMediaReadSheetWndController(product);
    createMediaReadDesignPageController(product);
    createMediaReadMidstPageController(product);
    createMediaReadYSelectPageController(product);

    auto* sheet = partWindow<CMediaReadSheet>(m_pageTable, ClientWizardPage::Sheet);
    auto* design = partWindow<CMediaReadDesignPage>(m_pageTable, ClientWizardPage::Design);
    auto* reading = partWindow<CMediaReadMidstPage>(m_pageTable, ClientWizardPage::Reading);
    auto* choice = partWindow<CMediaReadYSelectPage>(m_pageTable, ClientWizardPage::SpecSelect);
    if (sheet == nullptr || design == nullptr || reading == nullptr || choice == nullptr) return none;
    auto* sheetSubject = dynamic_cast<MediaReadSheetSubject*>(m_pageTable[ClientWizardPage::Sheet].mvc.subject);
    for (int page : {ClientWizardPage::Design, ClientWizardPage::Reading, ClientWizardPage::SpecSelect}) {
        if (auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pageTable[page].mvc.subject))
            subject->setParentSubject(sheetSubject);
    }
    sheet->AddPage(design);
    sheet->AddPage(choice);
    sheet->AddPage(reading);
    auto* sheetController =
        dynamic_cast<MediaReadSheetWndController*>(m_pageTable[ClientWizardPage::Sheet].mvc.controller);
    if (sheetController == nullptr) return none;
    sheetController->setPageList(m_pageTable);
    return m_pageTable[ClientWizardPage::Sheet];
}
