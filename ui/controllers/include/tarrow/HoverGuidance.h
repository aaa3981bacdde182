// Hover guidance shared by the controller templates: pointing at a control of a window whose
// controller has a guidance command shows a text about it in the main slide bar's guidance pane.
#pragma once

#include <win32/types.h>

#include <functional>
#include <string>

class ICommand;

namespace tarrow {

// AppCommand::Default carrying Command::Guidance for the product, addressed to the main slide bar (window type 1,
// key 0): the guidance command a controller that shows guidance makes in its constructor. Null
// when the command factory has no default command.
ICommand* createGuidanceCommand(unsigned int productID);

// Puts the text under "GeneralStr" of the guidance command's parameter unless it holds that text
// already (same length, equal ignoring case); false when it did (or the command has no
// parameter).
bool putGuidanceText(ICommand* command, const std::string& text);

// "表示" of the guidance master's (master 8) first record for the target and, unless it is
// empty, the condition; false without one, or when the master is missing or cannot be read.
bool guidanceText(const std::string& target, const std::string& condition, std::string& text);

// The guidance of a control of a dialog (the control's id and the dialog's resource id, both in
// decimal): the general edition's records name the dialog under "条件", the client edition's list
// it among the ids of "データ". False as guidanceText.
bool dialogGuidanceText(const std::string& control, const std::string& dialog, std::string& text);

// Runs the guidance command at once through the command factory; false when it fails or no
// factory is there (a missing factory never ends the caller's message handling).
bool runGuidance(ICommand* command);

// For WM_SETCURSOR over the client area during a mouse move: asks `show` for the text of the
// control under the cursor and, when the text differs (ignoring case) from the one sent last,
// runs the guidance command with it under "GeneralStr". Anything else, or no command, does
// nothing. The message always goes on to its normal handling, so this answers false.
bool hoverGuidance(ICommand* command, UINT message, WPARAM wParam, LPARAM lParam,
                   const std::function<bool(UINT, std::string&)>& show);

}  // namespace tarrow
