#include <fennix/DefaultObserver.h>

DefaultObserver::DefaultObserver() = default;

DefaultObserver::~DefaultObserver() = default;

bool DefaultObserver::update(CommandParameter* parameter) {
    return true;
}
