// Window type 58: the thumbnail settings dialog with its observer, subject and controller.
#pragma once

#include <tarrow/StartedDialogWndFactory.h>
#include <tarrow/ThumNailSettingObserver.h>
#include <tarrow/ThumNailSettingSubject.h>
#include <tarrow/ThumNailSettingWndController.h>
#include <tarrow/WndType.h>

class ThumNailSettingWndFactory
    : public tarrow::StartedDialogWndFactory<WndType::ThumbnailSetting, ThumNailSettingObserver, ThumNailSettingSubject,
                                             ThumNailSettingWndController> {};
