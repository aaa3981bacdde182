// The check list of a dialog (the search's folders, the catalogue's management files) with its
// own observer, subject and controller, made for the dialog's factory.
#pragma once

#include <fennix/WindowManager.h>

namespace tarrow {

// The record {type, the list window, key, observer, subject, controller}; the caller owns it all
// (releaseChildWindows tears it down). Nothing stays made when it throws.
WindowManager::WindowType makeFileCheckList(unsigned int type, unsigned int productID, unsigned int key);

}  // namespace tarrow
