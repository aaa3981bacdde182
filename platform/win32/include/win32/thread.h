// Threads with Windows handles: a thread handle is waitable and is signalled when the thread
// ends; its exit code reads STILL_ACTIVE until then (also while it is created suspended).
//
// TerminateThread cannot be done safely here (a thread killed mid-way would leave locks held and
// memory half-written), so it only ends a thread that has not started running yet (created
// suspended and never resumed): the start routine is then never called and the exit code is the
// one given. For a running thread it answers FALSE with ERROR_NOT_SUPPORTED and the thread runs on;
// callers see a failure and must not release what the thread still uses.
#pragma once

#include <win32/handle.h>
#include <win32/types.h>

#include <cstdint>

#define STILL_ACTIVE 259u
#define CREATE_SUSPENDED 0x00000004u

typedef DWORD (*LPTHREAD_START_ROUTINE)(LPVOID parameter);

#define THREAD_PRIORITY_IDLE (-15)
#define THREAD_PRIORITY_LOWEST (-2)
#define THREAD_PRIORITY_BELOW_NORMAL (-1)
#define THREAD_PRIORITY_NORMAL 0
#define THREAD_PRIORITY_ABOVE_NORMAL 1
#define THREAD_PRIORITY_HIGHEST 2
#define THREAD_PRIORITY_TIME_CRITICAL 15
#define THREAD_PRIORITY_ERROR_RETURN 0x7FFFFFFF

HANDLE CreateThread(LPSECURITY_ATTRIBUTES attributes, size_t stackSize, LPTHREAD_START_ROUTINE start,
                    LPVOID parameter, DWORD creationFlags, LPDWORD threadId);
// The previous suspend count; (DWORD)-1 for a bad handle.
DWORD ResumeThread(HANDLE thread);
BOOL GetExitCodeThread(HANDLE thread, LPDWORD exitCode);
// Ends the calling thread: its stack unwinds (destructors run) and the code becomes its exit code.
// The unwinding is not an exception: a `catch (...)` on the way must rethrow.
[[noreturn]] void ExitThread(DWORD exitCode);
BOOL TerminateThread(HANDLE thread, DWORD exitCode);
// A thread's priority is its nice value beside the process's: idle +19, lowest +10, below normal
// +5, normal 0, above normal -5, highest -10, time critical -20 (within -20 to 19). Raising it
// above the process's needs a privilege that programs do not have: FALSE with ERROR_ACCESS_DENIED.
BOOL SetThreadPriority(HANDLE thread, int priority);
// THREAD_PRIORITY_ERROR_RETURN for a bad handle or a thread that has ended.
int GetThreadPriority(HANDLE thread);
DWORD GetCurrentThreadId();
DWORD GetCurrentProcessId();

// The C run time's form: the handle as an integer, 0 on failure (errno-style details in the last
// error).
uintptr_t _beginthreadex(void* security, unsigned stackSize, unsigned (*start)(void*), void* argument,
                         unsigned initFlag, unsigned* threadId);
[[noreturn]] void _endthreadex(unsigned exitCode);
