// The work-name bar's controller (window type 2): it makes the bar and adds nothing to it.
#pragma once

#include <tarrow/WndController.h>

#include "WorkNameBar.h"

class WorkBarWndController : public WndController<WorkNameBar> {
public:
    WorkBarWndController(unsigned int productID, Observer* observer);
    ~WorkBarWndController() override;
};
