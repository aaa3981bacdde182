// A working copy of a shipped master held in memory only: the master's file is read again into a
// master object of the caller, which keeps no path, so records added, moved or removed there never
// reach the file (a save has nowhere to write) and nothing is written beside the master. View
// builders that extend a view-definition master before the engine reads it use it.
#pragma once

class IMaster;

namespace rz::pack {

// Loads the file that `master` was loaded from into `copy`; false for a null or unloaded master,
// one without a path, or a file that no longer loads.
bool loadWorkingCopy(IMaster* master, IMaster& copy);

}  // namespace rz::pack
