// Processes: outside programs start from an argument vector, never through a shell. A Windows
// command line is split by the Windows quoting rules first; a program name ending in ".exe" names
// our program of the same base name. A process handle is waitable; the child is reaped when it
// ends, so no zombie stays behind.
#pragma once

#include <win32/handle.h>
#include <win32/thread.h>  // STILL_ACTIVE
#include <win32/types.h>

#include <string>
#include <vector>

#ifndef SW_HIDE
#define SW_HIDE 0
#endif
#ifndef SW_SHOWNORMAL
#define SW_SHOWNORMAL 1
#endif
#define STARTF_USESHOWWINDOW 0x00000001u
#define CREATE_NO_WINDOW 0x08000000u
#define CREATE_NEW_CONSOLE 0x00000010u
#define NORMAL_PRIORITY_CLASS 0x00000020u

struct STARTUPINFO {
    DWORD cb;
    LPSTR lpReserved;
    LPSTR lpDesktop;
    LPSTR lpTitle;
    DWORD dwX;
    DWORD dwY;
    DWORD dwXSize;
    DWORD dwYSize;
    DWORD dwXCountChars;
    DWORD dwYCountChars;
    DWORD dwFillAttribute;
    DWORD dwFlags;
    WORD wShowWindow;
    WORD cbReserved2;
    LPBYTE lpReserved2;
    HANDLE hStdInput;
    HANDLE hStdOutput;
    HANDLE hStdError;
};
typedef STARTUPINFO* LPSTARTUPINFO;

struct PROCESS_INFORMATION {
    HANDLE hProcess;
    HANDLE hThread;
    DWORD dwProcessId;
    DWORD dwThreadId;
};
typedef PROCESS_INFORMATION* LPPROCESS_INFORMATION;

// `applicationName` (when given) is the program; otherwise the first word of `commandLine` is,
// looked up in the running program's folder, then the current folder, then PATH. The arguments
// are the words of `commandLine` (the first one included, as the child's argv[0]). `environment`
// is null (inherit) or a block of "NAME=value" texts each ended by a zero, the block by a second
// zero. Window settings and creation flags have no meaning here and are ignored. The thread handle
// of the result stands for the child's main thread and is signalled with the process.
BOOL CreateProcess(LPCSTR applicationName, LPSTR commandLine, LPSECURITY_ATTRIBUTES processAttributes,
                   LPSECURITY_ATTRIBUTES threadAttributes, BOOL inheritHandles, DWORD creationFlags,
                   LPVOID environment, LPCSTR currentDirectory, LPSTARTUPINFO startupInfo,
                   LPPROCESS_INFORMATION processInformation);
// STILL_ACTIVE while the process runs. A child ended by a signal other than TerminateProcess
// reports 128 plus the signal number.
BOOL GetExitCodeProcess(HANDLE process, LPDWORD exitCode);

// Of the memory counters only the peak is kept: the most memory the child held at once, known
// once it has ended (FALSE with ERROR_INVALID_HANDLE while it runs). The other fields are 0.
// The child begins in this process's memory and the system counts this process's peak so far
// into the child's, so a child smaller than its parent reports at least the parent's peak.
struct PROCESS_MEMORY_COUNTERS {
    DWORD cb;
    DWORD PageFaultCount;
    size_t PeakWorkingSetSize;
    size_t WorkingSetSize;
    size_t QuotaPeakPagedPoolUsage;
    size_t QuotaPagedPoolUsage;
    size_t QuotaPeakNonPagedPoolUsage;
    size_t QuotaNonPagedPoolUsage;
    size_t PagefileUsage;
    size_t PeakPagefileUsage;
};
BOOL GetProcessMemoryInfo(HANDLE process, PROCESS_MEMORY_COUNTERS* counters, DWORD size);
// Kills the process (SIGKILL); its exit code becomes `exitCode`. FALSE with ERROR_ACCESS_DENIED
// when it has ended already, as on Windows.
BOOL TerminateProcess(HANDLE process, UINT exitCode);
// The command line of this process, rebuilt from its arguments with Windows quoting (CP932).
LPSTR GetCommandLine();

namespace rz {

// The words of a Windows command line, by the rules of the Microsoft C run time: the first word
// is the program name (up to white space, or between double quotes, backslashes taken as they
// are); then white space separates words, "..." groups, 2n backslashes before a double quote give
// n backslashes and the quote groups, 2n+1 give n backslashes and a literal quote, "" inside a
// group gives a literal quote, other backslashes are literal. Double-byte aware (CP932): a
// trailing byte 0x5C is not a backslash.
std::vector<std::string> splitCommandLine(const std::string& commandLine);

// The inverse: a command line that splitCommandLine turns back into `arguments`.
std::string joinCommandLine(const std::vector<std::string>& arguments);

// Starts a program from an argument vector, never through a shell, as a hidden console program
// would run: `arguments[0]` is the program (a path with a folder part, not searched for; a Windows
// program name names ours as for CreateProcess) and the child's argv[0]. Standard input comes from
// /dev/null and standard error goes there. Standard output goes to `outputFile` when one is given,
// a file created anew for the child (an existing file or link there is refused, ERROR_FILE_EXISTS),
// else to /dev/null too. The environment and working folder are this process's. Answers a process
// handle (waitable; GetExitCodeProcess, TerminateProcess, CloseHandle), or null with the last error.
HANDLE startHiddenProgram(const std::vector<std::string>& arguments, const std::string& outputFile = std::string());

// Starts a program from an argument vector as startHiddenProgram does, but with this process's
// standard streams, and with `secret` (at most kSecretLimit bytes) on a pipe that the child reads
// as descriptor 3 to its end: a password never travels in the arguments or the environment.
constexpr size_t kSecretLimit = 4096;
HANDLE startProgramWithSecret(const std::vector<std::string>& arguments, const std::string& secret);

}  // namespace rz
