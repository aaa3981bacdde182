// Header controls ("SysHeader32"): the column titles of a list view. Items have a CP932 text, a
// width and a format; a click on an item tells HDN_ITEMCLICK, a drag of a divider
// HDN_BEGINTRACK, HDN_ITEMCHANGING / HDN_ITEMCHANGED per step and HDN_ENDTRACK. Items are shown
// left to right in their display order, which starts as the index order and can be set apart
// from it (HDM_SETORDERARRAY, HDI_ORDER); the item messages always take the index.
#pragma once

#include <win32/imagelist.h>
#include <win32/types.h>
#include <win32/window.h>

#define WC_HEADER "SysHeader32"

#define HDS_HORZ 0x0000u
#define HDS_BUTTONS 0x0002u
#define HDS_HIDDEN 0x0008u
#define HDS_FULLDRAG 0x0080u

#define HDI_WIDTH 0x0001u
#define HDI_HEIGHT HDI_WIDTH
#define HDI_TEXT 0x0002u
#define HDI_FORMAT 0x0004u
#define HDI_LPARAM 0x0008u
#define HDI_BITMAP 0x0010u
#define HDI_IMAGE 0x0020u
#define HDI_ORDER 0x0080u

#define HDF_LEFT 0x0000u
#define HDF_RIGHT 0x0001u
#define HDF_CENTER 0x0002u
#define HDF_JUSTIFYMASK 0x0003u
#define HDF_IMAGE 0x0800u
#define HDF_BITMAP_ON_RIGHT 0x1000u  // the image after the text
#define HDF_OWNERDRAW 0x8000u
#define HDF_STRING 0x4000u
#define HDF_BITMAP 0x2000u
#define HDF_SORTUP 0x0400u
#define HDF_SORTDOWN 0x0200u

struct HDITEMA {
    UINT mask;
    int cxy;
    LPSTR pszText;  // CP932; on reading, a buffer of cchTextMax bytes
    HBITMAP hbm;
    int cchTextMax;
    int fmt;
    LPARAM lParam;
    int iImage;
    int iOrder;
};
typedef HDITEMA HDITEM;
typedef HDITEM* LPHDITEM;

struct HDLAYOUT {
    RECT* prc;
    WINDOWPOS* pwpos;
};

#define HHT_NOWHERE 0x0001u
#define HHT_ONHEADER 0x0002u
#define HHT_ONDIVIDER 0x0004u
struct HDHITTESTINFO {
    POINT pt;
    UINT flags;
    int iItem;
};

#define HDM_FIRST 0x1200u
#define HDM_GETITEMCOUNT (HDM_FIRST + 0)
#define HDM_INSERTITEM (HDM_FIRST + 1)   // index, HDITEM* → index or -1
#define HDM_DELETEITEM (HDM_FIRST + 2)
#define HDM_GETITEM (HDM_FIRST + 3)
#define HDM_SETITEM (HDM_FIRST + 4)
#define HDM_LAYOUT (HDM_FIRST + 5)       // 0, HDLAYOUT*: the header's place at the top of *prc
#define HDM_HITTEST (HDM_FIRST + 6)
#define HDM_GETITEMRECT (HDM_FIRST + 7)
#define HDM_SETIMAGELIST (HDM_FIRST + 8)
#define HDM_GETIMAGELIST (HDM_FIRST + 9)
#define HDM_ORDERTOINDEX (HDM_FIRST + 15)   // display position → index (the position itself when out of range)
#define HDM_GETORDERARRAY (HDM_FIRST + 17)  // count, int[count]: the index at each position; FALSE when count differs
#define HDM_SETORDERARRAY (HDM_FIRST + 18)  // count, const int[count]: a permutation of the indexes, else FALSE

#define HDN_FIRST (0u - 300u)
#define HDN_ITEMCHANGING (HDN_FIRST - 0u)
#define HDN_ITEMCHANGED (HDN_FIRST - 1u)
#define HDN_ITEMCLICK (HDN_FIRST - 2u)
#define HDN_DIVIDERDBLCLICK (HDN_FIRST - 5u)
#define HDN_BEGINTRACK (HDN_FIRST - 6u)
#define HDN_ENDTRACK (HDN_FIRST - 7u)
#define HDN_TRACK (HDN_FIRST - 8u)

struct NMHEADERA {
    NMHDR hdr;
    int iItem;
    int iButton;
    HDITEMA* pitem;
};
typedef NMHEADERA NMHEADER;
typedef NMHEADER* LPNMHEADER;
