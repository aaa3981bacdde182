// The common end of a window factory's destroyWindow.
#pragma once

#include <fennix/WindowManager.h>

#include <map>

namespace tarrow {

// Takes the record's subject out of the change manager and its controller out of the controller
// manager (a missing manager or a failure there is passed over), then deletes the controller,
// after it let go of its window, and the subject with its filter and observers. False when
// deleting fails.
bool releaseWindowObjects(const WindowManager::WindowType& record);

// The inner windows a dialog's controller keeps: each one's objects released as above, its
// window destroyed and deleted; the map left empty. False when any of it failed.
bool releaseChildWindows(std::map<int, WindowManager::WindowType>& windows);

// A dialog's destroyWindow: its objects released as above, then the dialog destroyed and deleted;
// false when any of it failed.
bool destroyDialogWindow(const WindowManager::WindowType& record);

}  // namespace tarrow
