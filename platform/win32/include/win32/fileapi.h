// Files and folders with Windows names and meanings. Every path is a program path (CP932, '/')
// and goes through rz::osPath, so names are found without regard to ASCII case. Failures set the
// thread's last error. Enumerations come back sorted by name without regard to case.
#pragma once

#include <win32/timeapi.h>
#include <win32/types.h>

#include <cstdint>
#include <mutex>
#include <functional>
#include <string>
#include <unordered_set>
#include <vector>

#define FILE_ATTRIBUTE_READONLY 0x00000001
#define FILE_ATTRIBUTE_HIDDEN 0x00000002
#define FILE_ATTRIBUTE_SYSTEM 0x00000004
#define FILE_ATTRIBUTE_DIRECTORY 0x00000010
#define FILE_ATTRIBUTE_ARCHIVE 0x00000020
#define FILE_ATTRIBUTE_NORMAL 0x00000080
#define INVALID_FILE_ATTRIBUTES (static_cast<DWORD>(0xFFFFFFFFu))
#define INVALID_FILE_SIZE (static_cast<DWORD>(0xFFFFFFFFu))

#define MOVEFILE_REPLACE_EXISTING 0x00000001
#define MOVEFILE_COPY_ALLOWED 0x00000002
#define MOVEFILE_WRITE_THROUGH 0x00000008

union ULARGE_INTEGER {
    struct {
        DWORD LowPart;
        DWORD HighPart;
    };
    ULONGLONG QuadPart;
};
typedef ULARGE_INTEGER* PULARGE_INTEGER;

struct WIN32_FIND_DATAA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;  // the status-change time: Linux keeps no creation time
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
    DWORD dwReserved0;
    DWORD dwReserved1;
    CHAR cFileName[MAX_PATH];  // CP932
    CHAR cAlternateFileName[14];  // always empty: there are no short names
};
typedef WIN32_FIND_DATAA WIN32_FIND_DATA;
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATAA;
typedef WIN32_FIND_DATAA* LPWIN32_FIND_DATA;

struct WIN32_FILE_ATTRIBUTE_DATA {
    DWORD dwFileAttributes;
    FILETIME ftCreationTime;
    FILETIME ftLastAccessTime;
    FILETIME ftLastWriteTime;
    DWORD nFileSizeHigh;
    DWORD nFileSizeLow;
};
enum GET_FILEEX_INFO_LEVELS { GetFileExInfoStandard, GetFileExMaxInfoLevel };

// Attributes: DIRECTORY for folders, ARCHIVE for files, READONLY when the owner may not write,
// HIDDEN for names starting with a dot and for files marked hidden (the user extended attribute
// "user.hidden"; a file system without user attributes keeps no mark). FILE_ATTRIBUTE_NORMAL is
// accepted but never reported. Find data report only the dot names as hidden.
DWORD GetFileAttributesA(LPCSTR path);
BOOL GetFileAttributesExA(LPCSTR path, GET_FILEEX_INFO_LEVELS level, LPVOID info);
// READONLY clears or gives back the write permission of a file; HIDDEN sets or clears the mark.
BOOL SetFileAttributesA(LPCSTR path, DWORD attributes);
// Copies contents, permissions and the last-write time; never a file onto itself.
BOOL CopyFileA(LPCSTR from, LPCSTR to, BOOL failIfExists);
// MoveFile fails when the target exists; both copy across devices (files only).
BOOL MoveFileA(LPCSTR from, LPCSTR to);
BOOL MoveFileExA(LPCSTR from, LPCSTR to, DWORD flags);
// A read-only file is not deleted (ERROR_ACCESS_DENIED), as on Windows.
BOOL DeleteFileA(LPCSTR path);
BOOL CreateDirectoryA(LPCSTR path, LPVOID securityAttributes);
BOOL RemoveDirectoryA(LPCSTR path);
// `pattern` is a folder and a last component that may hold '*' and '?' (matched without regard
// to case); "." and ".." are reported first where the pattern matches them.
HANDLE FindFirstFileA(LPCSTR pattern, LPWIN32_FIND_DATAA data);
BOOL FindNextFileA(HANDLE find, LPWIN32_FIND_DATAA data);
BOOL FindClose(HANDLE find);
// Any of the outputs may be null. An empty or null path means the current folder; a path that
// does not exist yet is measured on the volume of its nearest existing folder.
BOOL GetDiskFreeSpaceExA(LPCSTR path, PULARGE_INTEGER freeToCaller, PULARGE_INTEGER total,
                         PULARGE_INTEGER totalFree);
// The long form of a path: the path itself when it exists (there are no short names).
DWORD GetLongPathNameA(LPCSTR shortPath, LPSTR longPath, DWORD size);
// Creates every folder up to the last '/' (what follows it is taken as a file name).
BOOL MakeSureDirectoryPathExists(LPCSTR path);
BOOL PathFileExistsA(LPCSTR path);
BOOL PathIsDirectoryA(LPCSTR path);  // FILE_ATTRIBUTE_DIRECTORY when true

// The first file named `fileName` (with `extension`, its dot included, added when the name has
// none) in the folders of `path` (';' or ':' between them) or, without `path`, in the program's
// folder and then the folders of PATH. The name is taken as it stands: no Windows binary name is
// mapped to ours. Answers the length written to `buffer`, the size needed (including the zero)
// when `size` is too small, 0 (ERROR_FILE_NOT_FOUND) when there is none; `filePart`, when given,
// points at the file name in `buffer`.
DWORD SearchPathA(LPCSTR path, LPCSTR fileName, LPCSTR extension, DWORD size, LPSTR buffer, LPSTR* filePart);
inline DWORD SearchPath(LPCSTR p, LPCSTR f, LPCSTR e, DWORD n, LPSTR b, LPSTR* fp) { return SearchPathA(p, f, e, n, b, fp); }

inline DWORD GetFileAttributes(LPCSTR p) { return GetFileAttributesA(p); }
inline BOOL GetFileAttributesEx(LPCSTR p, GET_FILEEX_INFO_LEVELS l, LPVOID i) { return GetFileAttributesExA(p, l, i); }
inline BOOL SetFileAttributes(LPCSTR p, DWORD a) { return SetFileAttributesA(p, a); }
inline BOOL CopyFile(LPCSTR f, LPCSTR t, BOOL e) { return CopyFileA(f, t, e); }
inline BOOL MoveFile(LPCSTR f, LPCSTR t) { return MoveFileA(f, t); }
inline BOOL MoveFileEx(LPCSTR f, LPCSTR t, DWORD fl) { return MoveFileExA(f, t, fl); }
inline BOOL DeleteFile(LPCSTR p) { return DeleteFileA(p); }
inline BOOL CreateDirectory(LPCSTR p, LPVOID s) { return CreateDirectoryA(p, s); }
inline BOOL RemoveDirectory(LPCSTR p) { return RemoveDirectoryA(p); }
inline HANDLE FindFirstFile(LPCSTR p, LPWIN32_FIND_DATAA d) { return FindFirstFileA(p, d); }
inline BOOL FindNextFile(HANDLE h, LPWIN32_FIND_DATAA d) { return FindNextFileA(h, d); }
inline BOOL GetDiskFreeSpaceEx(LPCSTR p, PULARGE_INTEGER a, PULARGE_INTEGER b, PULARGE_INTEGER c) {
    return GetDiskFreeSpaceExA(p, a, b, c);
}
inline DWORD GetLongPathName(LPCSTR s, LPSTR l, DWORD n) { return GetLongPathNameA(s, l, n); }
inline BOOL PathFileExists(LPCSTR p) { return PathFileExistsA(p); }
inline BOOL PathIsDirectory(LPCSTR p) { return PathIsDirectoryA(p); }

// C run time: 0 when the path exists (mode 0), may be written (2), read (4) or both (6); else -1
// with errno set.
int _access(const char* path, int mode);

namespace rz {

bool pathExists(const std::string& path);    // file or folder
bool fileExists(const std::string& path);    // anything but a folder
bool folderExists(const std::string& path);
int64_t fileSize(const std::string& path);   // -1 when absent or a folder
bool modificationTime(const std::string& path, FILETIME& out);
// The identity, size and change times of a file as text, for telling whether a file read before
// has changed since; empty when the path is absent or a folder.
std::string fileStamp(const std::string& path);

// The path with every symbolic link and "." or ".." resolved (program form); false when it does
// not exist. Used to tell whether a path really lies inside a folder.
bool resolvedPath(const std::string& path, std::string& resolved);

// Whether the absolute `path` lies strictly inside the folder `root` on disk. `root` must exist;
// `path` is resolved as far as it exists (links followed, letter case found as every file
// operation finds it) and may not yet exist beyond that. No component of `path`, with '\' taken
// as a separator too, may be "." or ".." (nor dots and blanks only): a path that steps up is
// refused even where it would land inside. False when either cannot be told.
bool liesInside(const std::string& path, const std::string& root);
// The same, but `path` may also be `root` itself.
bool isSameOrInside(const std::string& path, const std::string& root);

// mkdir -p; true when the folder exists at the end.
bool createFolderTree(const std::string& path);

// Deletes `path` with everything in it, only when it lies strictly inside `root` (both after
// resolving symbolic links of their folders). Symbolic links met on the way are removed, never
// followed. False (ERROR_ACCESS_DENIED) when refused; false too when the path does not exist.
bool removeTree(const std::string& path, const std::string& root);

struct FolderEntry {
    std::string name;  // CP932
    bool folder = false;  // also a link to a folder
    bool link = false;    // the entry itself is a symbolic link
    bool special = false;  // a named pipe, device or socket (not a link to one)
    bool lossyName = false;  // a character of the name has no CP932 form ('?' in `name`)
};
// The entries of a folder without "." and "..", sorted by name without regard to case.
bool listFolder(const std::string& path, std::vector<FolderEntry>& entries);

// Replaces the whole file at once: a temporary file beside it is written, flushed to disk and
// renamed over the target, so readers see the old or the new content, never a part.
bool writeFileAtomic(const std::string& path, const std::string& content);
// The same without flushing to disk, for files that can be made again (converted images), many
// to a folder: the leftovers of interrupted writes in a folder are removed by the first write
// into that folder in a process, in one pass.
bool writeFileAside(const std::string& path, const std::string& content);
bool readWholeFile(const std::string& path, std::string& content);

// A save makes its bytes durable before it renames them over the target, and the rename after
// it. A reading writes a dozen files into a new work folder of its own that nothing names until
// its register is saved, and waiting for the disk once per file costs more than the rest of a
// small reading. While a SyncBatch is open on a thread and given a folder, the saves of that
// thread below that folder are renamed into place at once and their waits are put together: the
// batch makes them durable when it ends, or before the next save of that thread outside the
// folder, so a file that names the folder never reaches the disk before what it names. Saves of
// other threads are not affected. Batches nest; a save outside the innermost one's folder
// flushes them all first.
class SyncBatch {
public:
    SyncBatch();
    ~SyncBatch();  // flushes
    SyncBatch(const SyncBatch&) = delete;
    SyncBatch& operator=(const SyncBatch&) = delete;

    // The saves of this thread below `folder` (an OS path or ours) wait for the innermost open
    // batch; nothing without one.
    static void deferBelow(const std::string& folder);
    // Makes every save waiting in this thread's batches durable: false when one could not be
    // (errno and the last error set), which the next save outside the folder reports as its own
    // failure. The end of a batch flushes too but cannot report: call this first.
    static bool flush();
    // The saves of this thread waiting to be made durable.
    static size_t waiting();

    struct Pending;

private:
    Pending* pending_;
};
// What a save does in place of fsync(fd) for `osTarget`: true when the bytes are durable or wait
// in a batch of this thread; a save outside the batch's folder flushes the batch first.
bool syncForSave(int fd, const std::string& osTarget);
// What a save does after its rename to make the rename durable (the target's folder synced).
void syncFolderForSave(const std::string& osTarget);

// Temporary files of saves that write aside and rename over their target share one name,
// ".<name>.<process id>.<number>.tmp" beside the target (OS paths here). A save opens its own
// with openSaveTemporary (created exclusively, `mode` less the umask; -1 with errno set on
// failure) and calls endSaveTemporary once it has renamed or removed it. Before it writes, a
// save calls removeStaleSaveTemporaries: the leftovers of interrupted saves of the same target
// (their process is gone, or it is this one and no save of it writes them now) are removed, in
// the target's folder only.
int openSaveTemporary(const std::string& osTarget, unsigned mode, std::string& temporary);
void endSaveTemporary(const std::string& temporary);
void removeStaleSaveTemporaries(const std::string& osTarget);
// The same for the temporaries of every target in the folder, in one pass.
void removeStaleSaveTemporariesOfFolder(const std::string& osFolder);

// For the folders the program owns: CopyFileA and SetFileAttributesA that never follow a symbolic
// link at the last component of the target. A link there is refused (ERROR_ACCESS_DENIED) and
// nothing is written or changed, also when the link was put there while the copy ran. With
// `writable` the copy is also made writable by its owner (SetFileAttributes with
// FILE_ATTRIBUTE_NORMAL) as it is made, not by a second call on the path.
bool copyFileNoFollow(const std::string& from, const std::string& to, bool failIfExists, bool writable = false);
// A test's hook: hears each copyFileNoFollow on the thread that copies, before anything is
// written, and may hold the copy there to act while a job is in the middle of its work. An empty
// function removes it.
void setCopyHook(std::function<void(const std::string& from, const std::string& to)> hook);
bool setFileAttributesNoFollow(const std::string& path, DWORD attributes);
// Copies files of one folder into another, each as copyFileNoFollow(join(from, name),
// join(to, name), ...) would, with both folders opened once: a name is opened below its folder,
// not walked to from the root, and the target's names are listed once for the case-blind match
// a name gets. A name that matches one there, or that is not plain ASCII, takes the path way.
class FolderCopy {
public:
    FolderCopy(const std::string& from, const std::string& to);
    ~FolderCopy();
    FolderCopy(const FolderCopy&) = delete;
    FolderCopy& operator=(const FolderCopy&) = delete;
    bool copy(const std::string& name, bool failIfExists, bool writable = false);
    // Copies each of `names` as copy() would, in that order; where they go below the two folders
    // and hold large data, a few at a time: one file's data moves while the next is made. True
    // when every copy was.
    bool copyEach(const std::vector<std::string>& names, bool failIfExists, bool writable = false);
    // The first copy that failed (of copy() or copyEach(), in the order the failures came): its
    // name and the Windows error of its failure; empty and 0 while none has.
    const std::string& failedName() const { return failedName_; }
    DWORD failedError() const { return failedError_; }
    // The target held nothing when this copy began: every file in it is one this copy made.
    bool targetWasEmpty() const { return targetWasEmpty_; }

private:
    bool copyBelow(const std::string& name, bool failIfExists, bool writable, int64_t* bytes = nullptr);
    // Notes the failure of `name` with the calling thread's last error, unless one came first.
    void noteFailure(const std::string& name);

    std::string from_;
    std::string to_;
    int fromFd_ = -1;
    int toFd_ = -1;
    std::unordered_set<std::string> taken_;  // the target's ASCII names, upper-cased
    bool targetWasEmpty_ = false;
    std::mutex failureLock_;
    std::string failedName_;
    DWORD failedError_ = 0;
};
// The last component of the path is a symbolic link (dangling or not).
bool isSymbolicLink(const std::string& path);
// The last component of the path is a regular file itself: not a folder, not a symbolic link
// (to a file or not), not a named pipe, device or socket.
bool isRegularFile(const std::string& path);

// Opens the file at the OS path `osPath` to read it. The open never waits and only a regular
// file is taken: a named pipe, device or socket (a hostile medium may hold one) is refused like
// a folder, with ERROR_ACCESS_DENIED, before anything is read. The descriptor (close-on-exec),
// or -1 with `error` set to the Windows code.
int openPlainFile(const std::string& osPath, DWORD& error);

// The last error for an errno value met on `path`: a missing file in a missing folder is
// ERROR_PATH_NOT_FOUND, as on Windows.
DWORD lastErrorForPath(int err, const std::string& osPath);

}  // namespace rz
