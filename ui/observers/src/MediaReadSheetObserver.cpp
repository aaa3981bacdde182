#include <tarrow/MediaReadSheetObserver.h>

#include "CMediaReadSheet.h"

MediaReadSheetObserver::MediaReadSheetObserver() = default;

MediaReadSheetObserver::~MediaReadSheetObserver() = default;

bool MediaReadSheetObserver::initUpdate() {
    if (auto* sheet = dynamic_cast<CMediaReadSheet*>(getTargetWindow())) sheet->activateStartPage();
    return true;
}

bool MediaReadSheetObserver::update(CommandParameter*) {
    return true;
}

unsigned int MediaReadSheetObserver::getType() {
    return 0;
}

void MediaReadSheetObserver::destroyWindow() {
    CWnd* window = getTargetWindow();
    if (window == nullptr) return;
    setTargetWindow(nullptr);
    delete window;
}
