// Windows of programs that this process started. A program of ours started with CreateProcess
// finds its starter's socket (a local socket in the starter's private run folder) in its
// environment and registers its top-level windows there (handle, owner, thread, visibility,
// title); both sides check the other by the credentials the system gives (our user; the starter
// accepts only programs it started, the child only its parent). The starter then sees those
// windows as handles of its own: EnumThreadWindows on the child's main thread lists them,
// GetWindowText, GetParent, IsWindow and GetWindowThreadProcessId answer what was registered, and
// ShowWindow and PostMessage travel to the child, which carries them out on its own windows
// while it serves requests. Message parameters travel as numbers: a pointer means nothing there.
#pragma once

#include <win32/handle.h>
#include <win32/types.h>

// 0 once the started program has registered its windows, WAIT_TIMEOUT while it has not after
// `milliseconds` (INFINITE waits without limit), WAIT_FAILED when the handle is no process
// started with CreateProcess (ERROR_INVALID_HANDLE) or the program ended without registering
// (ERROR_PROCESS_ABORTED).
DWORD WaitForInputIdle(HANDLE process, DWORD milliseconds);

#ifndef ERROR_PROCESS_ABORTED
#define ERROR_PROCESS_ABORTED 1067L
#endif

namespace rz {

// In a started program: registers (again) every top-level window of this process with the
// starter. False with the last error set when there is no starter (ERROR_NOT_FOUND), the peer is
// not our parent (ERROR_ACCESS_DENIED) or it did not answer.
bool registerWindowsWithStarter();

// In a started program that registered: waits up to `milliseconds` for one request of the starter
// and carries it out on the calling thread (ShowWindow; PostMessage into the window's queue).
// True when one was served. Requests for windows that are not this process's top-level windows
// are answered as failed.
bool serveStarterRequests(DWORD milliseconds);

}  // namespace rz
