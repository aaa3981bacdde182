#include <tarrow/WorkBarWndController.h>

WorkBarWndController::WorkBarWndController(unsigned int productID, Observer* observer)
    : WndController<WorkNameBar>(productID, observer) {}

WorkBarWndController::~WorkBarWndController() = default;
