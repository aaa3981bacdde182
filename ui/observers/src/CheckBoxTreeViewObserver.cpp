#include <tarrow/CheckBoxTreeViewObserver.h>

CheckBoxTreeViewObserver::CheckBoxTreeViewObserver() = default;

CheckBoxTreeViewObserver::~CheckBoxTreeViewObserver() = default;

bool CheckBoxTreeViewObserver::update(CommandParameter*) {
    return false;
}

unsigned int CheckBoxTreeViewObserver::getType() {
    return 0;
}
