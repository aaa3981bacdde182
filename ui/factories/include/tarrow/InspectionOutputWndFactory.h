// Window type 56: the inspection-result list dialog with its observer, subject and controller.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/InspectionOutputObserver.h>
#include <tarrow/InspectionOutputSubject.h>
#include <tarrow/InspectionOutputWndController.h>

class InspectionOutputWndFactory : public tarrow::DialogWndFactory<56, InspectionOutputObserver, InspectionOutputSubject,
                                                                   InspectionOutputWndController> {};
