// Window type 57: the tag dialog with its observer, subject and controller.
#pragma once

#include <tarrow/StartedDialogWndFactory.h>
#include <tarrow/TagSettingObserver.h>
#include <tarrow/TagSettingSubject.h>
#include <tarrow/TagSettingWndController.h>
#include <tarrow/WndType.h>

class TagSettingWndFactory : public tarrow::StartedDialogWndFactory<WndType::TagSetting, TagSettingObserver,
                                                                    TagSettingSubject, TagSettingWndController> {};
