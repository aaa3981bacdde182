// Window type 52: the extension settings dialog with its observer, model and controller.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/ExtSettingObserver.h>
#include <tarrow/ExtSettingSubject.h>
#include <tarrow/ExtSettingWndController.h>

class ExtSettingWndFactory
    : public tarrow::DialogWndFactory<52, ExtSettingObserver, ExtSettingSubject, ExtSettingWndController> {};
