// Paths inside the program are Linux paths in CP932 with '/' separators. Media and masters come
// from Windows, so a path that does not exist with its exact case is resolved component by
// component without regard to ASCII case. Every platform file operation goes through osPath.
// The helpers below are double-byte aware: a CP932 trail byte may be '\' or an ASCII letter.
#pragma once

#include <win32/types.h>

#include <string>

namespace rz {

// The OS form (UTF-8) of a program path. When the exact path does not exist, each component
// is matched without regard to ASCII case against the folder's entries (cached); components
// that still do not exist keep their spelling, so the result also serves to create files.
// Relative paths stay relative (resolved against the current folder). A name on disk that is
// not UTF-8 is matched by the CP932 text its bytes make (see programPath).
std::string osPath(const std::string& path);

// The program form (CP932) of an OS path (UTF-8). A component that is not UTF-8 was named on
// Windows (a folder unpacked as it was archived): its bytes are taken as the CP932 name, byte
// for byte, and osPath finds that file again by it.
std::string programPath(const std::string& osPath);
// The same; false when a character of a UTF-8 name has no CP932 form: '?' stands for it in
// `out`, and osPath does not find the file again by that name.
bool programPathExact(const std::string& osPath, std::string& out);

// The path as the disk spells it (program form): what to show a person, write into a log or hand
// to the desktop when the program holds an upper-cased key. Components that do not exist keep the
// spelling given.
std::string diskSpelling(const std::string& path);

// Forgets every cached resolution (cached entries are verified on use anyway).
void clearPathCache();

// True for a CP932 lead byte (0x81-0x9F, 0xE0-0xFC).
bool isLeadByte(unsigned char c);

// `a` + '/' + `b`; no doubled separator. An empty side gives the other one.
std::string join(const std::string& a, const std::string& b);

// The last component ("a/b.txt" -> "b.txt"; "a/b/" -> "").
std::string fileName(const std::string& path);
// The last component without its extension ("a/b.tar.gz" -> "b.tar").
std::string fileStem(const std::string& path);
// The extension of the last component as the shell finds it: after its last dot, unless a
// space follows that dot; empty when there is none. `extensionWithDot` keeps the dot.
std::string extension(const std::string& path);
std::string extensionWithDot(const std::string& path);
// The folder part without its final separator ("a/b.txt" -> "a", "/b.txt" -> "/", "b" -> "").
std::string parentPath(const std::string& path);

bool isAbsolute(const std::string& path);
// The path itself when absolute, else joined onto the current folder (program form); empty when
// the current folder cannot be read.
std::string absolutePath(const std::string& path);

// Every '\' that is a separator (never the trail byte of a double-byte character) becomes '/'.
std::string normaliseSeparators(const std::string& path);

// A file name alone, as a name read from a file may be used to build a path: not empty, no NUL,
// no separator of either kind (a double-byte character's backslash trail byte is none), and not
// made of dots and blanks only ("..", ". ." or "... " are ".." or "." once Windows drops the
// trailing dots and blanks of a name). Library names have their own rule, rz::isPlainLibraryName.
bool isPlainFileName(const std::string& name);

// A component made of dots and blanks only: "." or ".." as Windows reads it. Empty is none.
bool isDotName(const std::string& component);
// Some component of the path, with '\' a separator too, is a dot name: the path may step up.
bool hasDotComponent(const std::string& path);

// A relative path read from a file that cannot leave the folder it is joined to: not absolute,
// and no component (with '\' a separator too) made of dots and blanks only. Empty stays (it is
// the folder itself).
bool staysInside(const std::string& relative);

// ASCII letters upper-cased, double-byte characters untouched: the key of a path everywhere.
std::string upperPath(const std::string& path);

// Compares two names without regard to ASCII case (double-byte characters exactly); ties are
// broken by the exact bytes so that sorting is stable. Negative, zero or positive.
int comparePathNoCase(const std::string& a, const std::string& b);

}  // namespace rz

// C run-time path splitting. There are no drives: `drive` is always empty; `dir` keeps its final
// '/'; `ext` keeps its dot. Any output may be null; each is assumed to hold its _MAX_ size.
#define _MAX_PATH 260
#define _MAX_DRIVE 3
#define _MAX_DIR 256
#define _MAX_FNAME 256
#define _MAX_EXT 256
void _splitpath(const char* path, char* drive, char* dir, char* fname, char* ext);
// Joins the parts back (`drive` is ignored); `path` is assumed to hold _MAX_PATH bytes.
void _makepath(char* path, const char* drive, const char* dir, const char* fname, const char* ext);

// Shell path functions over a program path. PathFindExtension points at the extension's dot, or
// at the terminating zero when there is none; PathFindFileName at the last component.
const char* PathFindExtensionA(const char* path);
char* PathFindExtensionA(char* path);
const char* PathFindFileNameA(const char* path);
char* PathFindFileNameA(char* path);
// Replaces (or adds) the extension in a buffer of MAX_PATH bytes; FALSE when it would not fit.
BOOL PathRenameExtensionA(char* path, const char* ext);
// What a byte may be in a file name, as the shell classifies it: control characters and
// < > " | / are invalid, * and ? wild cards, \ and : separators; other bytes (double-byte ones
// included) may stand in a long name, and most of them in a short one.
#define GCT_INVALID 0x0000
#define GCT_LFNCHAR 0x0001
#define GCT_SHORTCHAR 0x0002
#define GCT_WILD 0x0004
#define GCT_SEPARATOR 0x0008
UINT PathGetCharTypeA(unsigned char c);

inline const char* PathFindExtension(const char* p) { return PathFindExtensionA(p); }
inline char* PathFindExtension(char* p) { return PathFindExtensionA(p); }
inline const char* PathFindFileName(const char* p) { return PathFindFileNameA(p); }
inline char* PathFindFileName(char* p) { return PathFindFileNameA(p); }
inline BOOL PathRenameExtension(char* p, const char* e) { return PathRenameExtensionA(p, e); }
inline UINT PathGetCharType(unsigned char c) { return PathGetCharTypeA(c); }
