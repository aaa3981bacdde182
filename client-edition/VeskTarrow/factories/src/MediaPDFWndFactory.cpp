#include <tarrow/MediaPDFWndFactory.h>

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadSetPDFPageController.h>
#include <tarrow/MediaReadSetPDFPageObserver.h>
#include <tarrow/MediaReadSetPDFPageSubject.h>
#include <tarrow/MediaReadSheetObserver.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/WndType.h>

#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"
#include "WizardParts.h"

#include <brume/CoreMain.h>

#include <exception>

namespace {

const int kSheet = 0;
const int kPdfPage = 1;

}  // namespace

MediaPDFWndFactory::MediaPDFWndFactory() = default;

MediaPDFWndFactory::~MediaPDFWndFactory() = default;

bool MediaPDFWndFactory::createMediaReadSheetWndController(unsigned int productID) {
    auto* observer = new MediaReadSheetObserver;
    auto* subject = new MediaReadSheetSubject(productID);
    subject->attachObserver(observer);
    MediaReadSheetWndController* controller = nullptr;
    try {
        controller = new MediaReadSheetWndController(productID, observer);
    } catch (const std::exception&) {
        delete subject;
        return false;
    }
    return tarrow::recordWizardPart(m_pageTable, WndType::PdfSetting, kSheet, observer, subject, controller,
                                    controller->getVisitorWnd());
}

bool MediaPDFWndFactory::createMediaReadSetPDFPageController(unsigned int productID) {
    auto* observer = new MediaReadSetPDFPageObserver;
    auto* subject = new MediaReadSetPDFPageSubject(productID);
    subject->attachObserver(observer);
    MediaReadSetPDFPageController* controller = nullptr;
    try {
        controller = new MediaReadSetPDFPageController(productID, observer);
    } catch (const std::exception&) {
        delete subject;
        return false;
    }
    return tarrow::recordWizardPart(m_pageTable, WndType::PdfSetting, kPdfPage, observer, subject, controller,
                                    controller->getVisitorWnd());
}

WindowManager::WindowType MediaPDFWndFactory::createWindow(unsigned int) {
    const WindowManager::WindowType none{0, nullptr, 0, MVC_Type()};
    // an earlier build that stopped half-way leaves nothing behind
    if (!m_pageTable.empty()) destroyWindow(none);
    const unsigned int product = CoreMain::getInstance()->getActiveProductID();
    createMediaReadSheetWndController(product);
    createMediaReadSetPDFPageController(product);
    auto sheetPart = m_pageTable.find(kSheet);
    auto pagePart = m_pageTable.find(kPdfPage);
    if (sheetPart == m_pageTable.end() || pagePart == m_pageTable.end()) return none;
    auto* sheet = dynamic_cast<CMediaReadSheet*>(sheetPart->second.wnd);
    auto* page = dynamic_cast<CMediaReadSetPDF*>(pagePart->second.wnd);
    if (sheet == nullptr || page == nullptr) return none;
    auto* sheetSubject = dynamic_cast<MediaReadSheetSubject*>(sheetPart->second.mvc.subject);
    if (auto* pageSubject = dynamic_cast<MediaReadPageBaseSubject*>(pagePart->second.mvc.subject))
        pageSubject->setParentSubject(sheetSubject);
    sheet->AddPage(page);
    auto* sheetController = dynamic_cast<MediaReadSheetWndController*>(sheetPart->second.mvc.controller);
    if (sheetController == nullptr) return none;
    sheetController->setPageList(m_pageTable);
    return sheetPart->second;
}

WindowManager::WindowType MediaPDFWndFactory::showWindow(unsigned int key) { return createWindow(key); }

bool MediaPDFWndFactory::destroyWindow(WindowManager::WindowType) {
    tarrow::tearDownWizardParts(m_pageTable, "PDFチェック設定ウィザードの破棄: マネージャが存在しません。");
    return true;
}
