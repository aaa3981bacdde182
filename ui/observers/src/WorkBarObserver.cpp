#include <tarrow/WorkBarObserver.h>

#include <tarrow/Command.h>
#include <tarrow/WorkBarSubject.h>

#include "WorkNameBar.h"

#include <fennix/CommandParameter.h>

WorkBarObserver::WorkBarObserver() = default;

WorkBarObserver::~WorkBarObserver() = default;

bool WorkBarObserver::initUpdate() {
    return updateWorkName();
}

bool WorkBarObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return true;
    const unsigned int code = parameter->getType().commandID;
    if (code == MenuCommand::FileClose || code == Command::MediaReadComplete) return updateWorkName();
    return true;
}

bool WorkBarObserver::updateWorkName() {
    try {
        auto* subject = dynamic_cast<WorkBarSubject*>(getSubject());
        auto* bar = dynamic_cast<WorkNameBar*>(getTargetWindow());
        if (subject == nullptr || bar == nullptr || bar->getClientWnd() == nullptr) return false;
        bar->getClientWnd()->SetWindowText(subject->getWorkName().c_str());
        return true;
    } catch (...) {
        return false;
    }
}
