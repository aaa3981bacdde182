// The window a command's bag names under "CWnd" (the view that asked for the command).
#pragma once

class CommandParameter;

namespace tarrow {

// Repaints that window at once (invalidated, background erased, updated now); nothing without a
// bag, a "CWnd" value or a window behind it.
void redrawParameterWindow(CommandParameter* parameter);

}  // namespace tarrow
