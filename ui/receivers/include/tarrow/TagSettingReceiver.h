// Commands Command::TagSetting (the file list) and Command::XmlTagSetting (the XML preview): the
// tag dialog (window 57) for the chosen files ("RorozObjectID"), run modally from Tarrow's
// resources; the view named by "CWnd", when the request carries one, is redrawn at once after.
#pragma once

#include <fennix/Reciver.h>

class TagSettingReceiver : public Reciver {
public:
    TagSettingReceiver(MacroMement* mement, CommandParameter* parameter);
    ~TagSettingReceiver() override;
    // False when the window manager gives no tag dialog; BrumeException without one.
    bool action() override;
};
