#include <tarrow/StatusBarObserver.h>

#include "StatusBarWithProgress.h"

#include <brume/ManagerAccess.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/progress.h>

#include <tarrow/Command.h>

StatusBarObserver::StatusBarObserver() = default;

StatusBarObserver::~StatusBarObserver() = default;

StatusBarWithProgress* StatusBarObserver::bar() {
    return dynamic_cast<StatusBarWithProgress*>(getTargetWindow());
}

bool StatusBarObserver::initUpdate() {
    try {
        StatusBarWithProgress* statusBar = bar();
        if (statusBar == nullptr) return false;
        statusBar->setProgressPane(1);
        statusBar->showProgress(true);
        return true;
    } catch (...) {
        return false;
    }
}

bool StatusBarObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::ConvertStarted:
        return convertStart();
    case Command::ConvertFinished:
        return convertComplete();
    case Command::ConvertStop:
        return convertStop(parameter);
    case Command::FileConverted:
        return convertProgress(parameter);
    case Command::MediaReadComplete:
        return mediaReadComplete();
    case Command::MediaInfoOpened:
        return mediaInfoOpen();
    default:
        return false;
    }
}

bool StatusBarObserver::show(int position, const char* text) {
    StatusBarWithProgress* statusBar = bar();
    if (statusBar == nullptr) return false;
    HWND progress = statusBar->getProgressCtrl()->GetSafeHwnd();
    ::SendMessage(progress, PBM_SETPOS, static_cast<WPARAM>(position), 0);
    ::SendMessage(progress, WM_SETTEXT, 0, reinterpret_cast<LPARAM>(text));
    return true;
}

bool StatusBarObserver::convertStart() {
    return show(0, "準備中");
}

bool StatusBarObserver::convertComplete() {
    return show(100, "完了");
}

bool StatusBarObserver::convertStop(CommandParameter*) {
    return show(0, "中止");
}

bool StatusBarObserver::convertProgress(CommandParameter* parameter) {
    if (!parameter->isExistParameter("FileConvertIndex") || !parameter->isExistParameter("FileConvertMax")) return false;
    const unsigned int index = getTParameter<unsigned int>(parameter, "FileConvertIndex")->getValue();
    const unsigned int max = getTParameter<unsigned int>(parameter, "FileConvertMax")->getValue();
    if (max == 0) return false;
    int position = static_cast<int>(static_cast<double>(index) / max * 100.0);
    if (position < 1) position = 1;
    if (position > 100) position = 100;
    return show(position, "");
}

bool StatusBarObserver::mediaReadComplete() {
    auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (workArea.getProperties().getBoolProperty("NoConvert")) show(100, "完了");
    return true;
}

bool StatusBarObserver::mediaInfoOpen() {
    return show(100, "完了");
}
