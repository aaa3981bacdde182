// Enhanced metafiles, read-only: a file is opened whole, its header checked, and its records
// handed one by one to a callback. Every record is checked against its own size and the file's
// before the callback sees it; a bad record ends the enumeration with FALSE.
#pragma once

#include <win32/types.h>
#include <win32/window.h>

#include <cstdint>

struct HENHMETAFILE__;
typedef HENHMETAFILE__* HENHMETAFILE;
struct HDC__;
typedef HDC__* HDC;

#define EMR_HEADER 1
#define EMR_EOF 14
#define EMR_EXTTEXTOUTW 84

struct ENHMETARECORD {
    DWORD iType;
    DWORD nSize;  // bytes of the whole record, a multiple of 4
    DWORD dParm[1];
};

struct HANDLETABLE {
    void* objectHandle[1];
};

// Answers 0 to stop the enumeration (which then answers FALSE).
typedef int (*ENHMFENUMPROC)(HDC hdc, HANDLETABLE* table, const ENHMETARECORD* record, int objects, LPARAM data);

// Null when the file cannot be read or is no enhanced metafile.
HENHMETAFILE GetEnhMetaFileA(const char* path);
// TRUE when every record was offered and every callback answered non-zero. The device context
// and the rectangle are not used: nothing is drawn.
BOOL EnumEnhMetaFile(HDC hdc, HENHMETAFILE metafile, ENHMFENUMPROC callback, void* data, const RECT* bounds);
BOOL DeleteEnhMetaFile(HENHMETAFILE metafile);
