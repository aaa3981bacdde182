#include <tarrow/MediaReadPlainPageObserver.h>

#include <fennix/CommandParameter.h>

#include <tarrow/Command.h>

MediaReadPlainPageObserver::MediaReadPlainPageObserver() = default;

MediaReadPlainPageObserver::~MediaReadPlainPageObserver() = default;

bool MediaReadPlainPageObserver::onInit(CommandParameter*) { return true; }

bool MediaReadPlainPageObserver::onPageCommand(unsigned int commandID, CommandParameter*) {
    return commandID == Command::WizardCancel || commandID == Command::CollectReadData;
}

bool MediaReadPlainPageObserver::getNextPageIndex(CommandParameter*) {
    return true;
}
