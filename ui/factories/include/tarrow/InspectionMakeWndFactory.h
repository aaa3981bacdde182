// Window type 53: the inspection-document dialog with its observer, subject and controller.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/InspectionMakeObserver.h>
#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/InspectionMakeWndController.h>

class InspectionMakeWndFactory
    : public tarrow::DialogWndFactory<53, InspectionMakeObserver, InspectionMakeSubject, InspectionMakeWndController> {
};
