#include <tarrow/MainSlideBarObserver.h>

#include <tarrow/Command.h>
#include <tarrow/MainSlideBarSubject.h>

#include "MainSlideBar.h"

#include <fennix/CommandParameter.h>

MainSlideBarObserver::MainSlideBarObserver() = default;

MainSlideBarObserver::~MainSlideBarObserver() = default;

bool MainSlideBarObserver::initUpdate() {
    try {
        auto* subject = dynamic_cast<MainSlideBarSubject*>(getSubject());
        auto* bar = dynamic_cast<MainSlideBar*>(getTargetWindow());
        if (subject != nullptr && bar != nullptr && bar->getGuidanceEdit() != nullptr)
            bar->getGuidanceEdit()->SetWindowText(subject->getGuidance().c_str());
    } catch (...) {
    }
    return true;
}

bool MainSlideBarObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr || parameter->getType().commandID != Command::Guidance) return false;
    return updateGuidance();
}

bool MainSlideBarObserver::updateGuidance() {
    return initUpdate();
}
