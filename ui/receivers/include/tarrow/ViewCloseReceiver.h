// AppCommand::ViewClose: a window that asks to be closed, named by "WndType" and "WndKey", is destroyed
// by the window manager (its factory tears it down and its record leaves the list).
#pragma once

#include <fennix/Reciver.h>

class ViewCloseReceiver : public Reciver {
public:
    ViewCloseReceiver(MacroMement* mement, CommandParameter* parameter);
    ~ViewCloseReceiver() override;

    // The window manager's answer; false for a missing key or any failure (never throws).
    bool action() override;
};
