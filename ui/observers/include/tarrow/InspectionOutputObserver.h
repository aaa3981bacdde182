// The inspection-result list dialog's observer: at the start it sets the dialog's boxes from the
// subject (1014 to 1017 disabled without the list) and hands the dialog's automatic-output mark
// to the subject; changes redraw nothing.
#pragma once

#include <fennix/Observer.h>

class InspectionOutputObserver : public Observer {
public:
    InspectionOutputObserver();
    ~InspectionOutputObserver() override;

    bool initUpdate() override;
    bool update(CommandParameter* parameter) override;
};
