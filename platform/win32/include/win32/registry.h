// The registry: Windows' calls over a file store. Keys of HKEY_CURRENT_USER live in
// $XDG_CONFIG_HOME/roroz/registry-user.txt (XDG_CONFIG_HOME defaults to ~/.config), keys of
// HKEY_LOCAL_MACHINE in registry-machine.txt beside it. Machine keys that the machine file does not
// hold read through to <application folder>/registry-machine-defaults.txt (the application folder is
// $ROROZ_APP_DIR, else the program's folder); that file is never written. HKEY_CLASSES_ROOT is a
// read-only view of HKEY_LOCAL_MACHINE\SOFTWARE\Classes (file types: extension, program id,
// DefaultIcon); nothing below it can be changed through it (ERROR_ACCESS_DENIED). HKEY_USERS holds
// nothing: opening below it gives ERROR_FILE_NOT_FOUND, changing it ERROR_ACCESS_DENIED.
//
// Names of keys and values are compared without regard to ASCII case (double-byte CP932 characters
// compare exactly) and keep the spelling they were created with; enumeration is in that order.
// Names and string data are CP932 bytes. Each change is written to a temporary file in the same
// folder, synced and renamed over the store, under a lock shared with other processes, so no
// process loses another's change; a process sees another's change the next time it looks.
//
// A store file that does not parse is renamed to "<file>.corrupt-<date>-<time>-<pid>" and the hive
// starts empty (the backup keeps everything the user had). When the file cannot be moved aside,
// every call on that hive fails with ERROR_REGISTRY_CORRUPT and nothing is written. A defaults file
// that does not parse makes every HKEY_LOCAL_MACHINE call fail with ERROR_REGISTRY_CORRUPT.
//
// Key classes, security and last-write times are not kept: classes read as empty, times as zero.
#pragma once

#include <win32/handle.h>
#include <win32/timeapi.h>
#include <win32/types.h>

struct RzRegKey;
typedef RzRegKey* HKEY;
typedef HKEY* PHKEY;
typedef DWORD REGSAM;

#define HKEY_CLASSES_ROOT (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000000u)))
#define HKEY_CURRENT_USER (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000001u)))
#define HKEY_LOCAL_MACHINE (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000002u)))
#define HKEY_USERS (reinterpret_cast<HKEY>(static_cast<uintptr_t>(0x80000003u)))

#define REG_NONE 0
#define REG_SZ 1
#define REG_EXPAND_SZ 2
#define REG_BINARY 3
#define REG_DWORD 4
#define REG_DWORD_LITTLE_ENDIAN 4
#define REG_DWORD_BIG_ENDIAN 5
#define REG_LINK 6
#define REG_MULTI_SZ 7
#define REG_QWORD 11

#define KEY_QUERY_VALUE 0x0001
#define KEY_SET_VALUE 0x0002
#define KEY_CREATE_SUB_KEY 0x0004
#define KEY_ENUMERATE_SUB_KEYS 0x0008
#define KEY_NOTIFY 0x0010
#define KEY_CREATE_LINK 0x0020
#define KEY_WOW64_64KEY 0x0100
#define KEY_WOW64_32KEY 0x0200
#define KEY_READ 0x20019
#define KEY_EXECUTE 0x20019
#define KEY_WRITE 0x20006
#define KEY_ALL_ACCESS 0xF003F

// Volatile keys are kept like the others.
#define REG_OPTION_NON_VOLATILE 0x0000
#define REG_OPTION_VOLATILE 0x0001

#define REG_CREATED_NEW_KEY 1
#define REG_OPENED_EXISTING_KEY 2

#ifndef ERROR_BAD_NETPATH
#define ERROR_BAD_NETPATH 53L
#endif

// Each call answers ERROR_SUCCESS or a Windows error code. Access rights are checked as Windows
// does: reading values needs KEY_QUERY_VALUE, changing them KEY_SET_VALUE, listing sub-keys
// KEY_ENUMERATE_SUB_KEYS and creating a missing sub-key KEY_CREATE_SUB_KEY.
LONG RegOpenKeyEx(HKEY key, LPCSTR subKey, DWORD options, REGSAM access, PHKEY result);
LONG RegCreateKeyEx(HKEY key, LPCSTR subKey, DWORD reserved, LPSTR keyClass, DWORD options, REGSAM access,
                    LPSECURITY_ATTRIBUTES security, PHKEY result, LPDWORD disposition);
LONG RegCloseKey(HKEY key);
// Only the local machine: a null or empty machine name answers the predefined key itself.
LONG RegConnectRegistry(LPCSTR machineName, HKEY key, PHKEY result);

// `data` null with `dataSize` set asks for the size; a buffer that is too small gives
// ERROR_MORE_DATA and the size needed. The data of a string value is what was set, normally the
// text with its terminating zero.
LONG RegQueryValueEx(HKEY key, LPCSTR valueName, LPDWORD reserved, LPDWORD type, LPBYTE data,
                     LPDWORD dataSize);
LONG RegSetValueEx(HKEY key, LPCSTR valueName, DWORD reserved, DWORD type, const BYTE* data, DWORD dataSize);
LONG RegDeleteValue(HKEY key, LPCSTR valueName);
// A key that has sub-keys is not deleted (ERROR_ACCESS_DENIED); an empty name deletes `key` itself.
LONG RegDeleteKey(HKEY key, LPCSTR subKey);

// Name sizes are in bytes and include the terminating zero on the way in, exclude it on the way out.
LONG RegEnumKeyEx(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPSTR keyClass,
                  LPDWORD classSize, PFILETIME lastWriteTime);
LONG RegEnumValue(HKEY key, DWORD index, LPSTR name, LPDWORD nameSize, LPDWORD reserved, LPDWORD type,
                  LPBYTE data, LPDWORD dataSize);
// Lengths of names exclude the terminating zero; the longest data is in bytes.
LONG RegQueryInfoKey(HKEY key, LPSTR keyClass, LPDWORD classSize, LPDWORD reserved, LPDWORD subKeys,
                     LPDWORD maxSubKeyLen, LPDWORD maxClassLen, LPDWORD values, LPDWORD maxValueNameLen,
                     LPDWORD maxValueLen, LPDWORD securityDescriptorSize, PFILETIME lastWriteTime);
// Every change is on disk when its call returns; this only checks the handle.
LONG RegFlushKey(HKEY key);

namespace rz::reg {
// How many times a key was opened directly below HKEY_CLASSES_ROOT in this process (tests count
// file-type lookups with it).
unsigned long classesRootOpens();
}  // namespace rz::reg
