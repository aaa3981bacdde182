#include <tarrow/MediaReadPlainPageObserver.h>

#include <fennix/CommandParameter.h>

MediaReadPlainPageObserver::MediaReadPlainPageObserver() = default;

MediaReadPlainPageObserver::~MediaReadPlainPageObserver() = default;

bool MediaReadPlainPageObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case 0xA008: return getNextPageIndex(parameter);
    case 0xA009: return onBack(parameter);
    case 0xA00A:
    case 0xA00B:
    case 0xA00C: return true;
    default: return false;
    }
}

bool MediaReadPlainPageObserver::getNextPageIndex(CommandParameter*) {
    return true;
}
