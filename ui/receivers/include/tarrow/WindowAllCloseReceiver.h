// MenuCommand::WindowAllClose: destroys every MDI child of the main frame, the active one first each time.
// No close request reaches the children, so nothing can cancel it.
#pragma once

#include <fennix/Reciver.h>

class WindowAllCloseReceiver : public Reciver {
public:
    WindowAllCloseReceiver(MacroMement* mement, CommandParameter* parameter);
    ~WindowAllCloseReceiver() override;

    // True when no child is left; false without a main frame, when a child outlives its
    // destruction, or on any failure (never throws).
    bool action() override;
};
