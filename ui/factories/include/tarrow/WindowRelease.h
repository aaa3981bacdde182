// The common end of a window factory's destroyWindow.
#pragma once

#include <fennix/WindowManager.h>

namespace tarrow {

// Takes the record's subject out of the change manager and its controller out of the controller
// manager (a missing manager or a failure there is passed over), then deletes the controller,
// after it let go of its window, and the subject with its filter and observers. False when
// deleting fails.
bool releaseWindowObjects(const WindowManager::WindowType& record);

}  // namespace tarrow
