// What the controllers of the output dialogs (catalogue, inspection-result list) share: their
// guidance command and texts, the dispatch of the dialog's clicks and of the worker's end and
// failure, and the worker's report turned into window messages and progress.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#include <functional>
#include <initializer_list>
#include <string>
#include <utility>
#include <vector>

class ICommand;

namespace tarrow {

// The hover-guidance command; null without a command factory.
ICommand* outputGuidanceCommand(unsigned int productID);

// Common master 8's text of one of the handled controls of the dialog (its template number);
// false for another control or without a text.
bool outputGuidance(UINT controlID, std::initializer_list<UINT> handled, const char* dialog, std::string& text);

typedef std::vector<std::pair<HWND, std::function<void()>>> OutputClicks;

// A click of one of the controls runs its action, WM_USER+1 `ended`, WM_USER+2 `failed`; an
// exception of an action is logged and changes nothing. True when the message was one of these.
bool dispatchOutputMessage(UINT message, WPARAM wParam, LPARAM lParam, const OutputClicks& clicks,
                           const std::function<void()>& ended, const std::function<void()>& failed);

// The worker's report (on the worker): kind 2 posts WM_USER+1 to the dialog (and IDOK after it
// when `closeAfterEnd`), kind 3 posts WM_USER+2 and empties the bar, any other kind moves the bar.
void reportOutputRun(HWND dialog, HWND progress, int position, int range, unsigned int kind, bool closeAfterEnd);

}  // namespace tarrow
