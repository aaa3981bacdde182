#include <tarrow/MediaReadPlainPageObserver.h>

#include <fennix/CommandParameter.h>

MediaReadPlainPageObserver::MediaReadPlainPageObserver() = default;

MediaReadPlainPageObserver::~MediaReadPlainPageObserver() = default;

bool MediaReadPlainPageObserver::onInit(CommandParameter*) { return true; }

bool MediaReadPlainPageObserver::onPageCommand(unsigned int commandID, CommandParameter*) {
    return commandID == 0xA00A || commandID == 0xA00B;
}

bool MediaReadPlainPageObserver::getNextPageIndex(CommandParameter*) {
    return true;
}
