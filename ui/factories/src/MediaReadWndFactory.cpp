/*
 * Fills and empties the page table behind the reading wizard, with startBuild clearing whatever an
 * earlier build left before it names the product.
 */
#include <tarrow/MediaReadWndFactory.h>

#include <tarrow/WndType.h>

#include "WizardParts.h"

#include <brume/CoreMain.h>

MediaReadWndFactory::MediaReadWndFactory() = default;

MediaReadWndFactory::~MediaReadWndFactory() = default;

unsigned int MediaReadWndFactory::startBuild() {
    if (!m_pageTable.empty()) destroyWindow(WindowManager::WindowType{0, nullptr, 0, MVC_Type()});
    return CoreMain::getInstance()->getActiveProductID();
}

bool MediaReadWndFactory::addEntry(unsigned int, int page, Observer* observer, Subject* subject,
                                   Controller* controller, CWnd* window) {
    return tarrow::recordWizardPart(m_pageTable, WndType::MediaRead, page, observer, subject, controller, window);
}

// The argument is ignored: the page table alone says what to release, which is why startBuild can
// pass an empty record.
bool MediaReadWndFactory::destroyWindow(WindowManager::WindowType) {
    tarrow::tearDownWizardParts(m_pageTable, "媒体読込ウィザードの破棄: マネージャが存在しません。");
    return true;
}
