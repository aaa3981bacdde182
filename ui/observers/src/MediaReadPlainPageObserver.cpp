#include <tarrow/MediaReadPlainPageObserver.h>

#include <fennix/CommandParameter.h>

#include <tarrow/Command.h>

MediaReadPlainPageObserver::MediaReadPlainPageObserver() = default;

MediaReadPlainPageObserver::~MediaReadPlainPageObserver() = default;

bool MediaReadPlainPageObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::WizardNext: return getNextPageIndex(parameter);
    case Command::WizardBack: return onBack(parameter);
    case Command::WizardCancel:
    case Command::CollectReadData:
    case Command::PageActivated: return true;
    default: return false;
    }
}

bool MediaReadPlainPageObserver::getNextPageIndex(CommandParameter*) {
    return true;
}
