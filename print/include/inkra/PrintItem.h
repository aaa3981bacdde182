// One printed cell or page of one delivery object: its images, file-type icon and captions, and
// the drawing of a grid cell, a list cell, the main and the related picture. Lengths are device
// pixels of the page's DC; 1/600 inch and millimetres convert as PrintUnits.h says.
#pragma once

#include <mfc/geometry.h>

#include <win32/types.h>

#include <string>
#include <vector>

class CDC;
class CPrintInfo;

namespace Gdiplus {
class Image;
}

// One attribute row: its name and its value.
struct ATTR_DATA {
    std::string name;
    std::string value;
};

class PrintItem {
public:
    PrintItem();
    // A copy takes every field; it shows the main image of the item it was copied from without
    // owning it, and starts without a sub image.
    PrintItem(const PrintItem& other);
    PrintItem& operator=(const PrintItem& other);
    virtual ~PrintItem();

    // The raster image of the path (kind 0); a picture that cannot be read leaves it null.
    void loadImage();
    void loadSubImage();

    bool drawMainImage(CDC* dc, CPrintInfo* info, const CRect& box);
    bool drawSubImage(CDC* dc, CPrintInfo* info, const CRect& box);
    bool drawFileIcon(CDC* dc, CPrintInfo* info, const CRect& box);
    bool drawThumbCell(CDC* dc, CPrintInfo* info, const CRect& cell);
    bool drawListCell(CDC* dc, CPrintInfo* info, const CRect& cell);
    void measureCaptions(CDC* dc, const CRect& cell, int& nameHeight, int& attrHeight, int& fusenHeight);
    bool drawCaptions(CDC* dc, const CRect& cell, const CRect& imageBox, int nameHeight, int attrHeight,
                      int fusenHeight);

    // Shares `main` (owned elsewhere) as the main image.
    void shareMainImage(Gdiplus::Image* main);
    // Hands the ownership of the main image, which both show, from this item to `other`.
    void passMainImageTo(PrintItem& other);
    Gdiplus::Image* mainImage() const { return m_pMainImage; }
    Gdiplus::Image* subImage() const { return m_pSubImage; }

    std::string m_strPath;
    HICON m_hIcon = nullptr;
    int m_nKind = 0;  // 1 enhanced metafile, 0 raster image
    int m_nPages = 0;
    std::string m_strAttr;
    std::string m_strFileName;
    std::string m_strFusen;
    std::string m_strRedPath;
    std::string m_strSubPreviewPath;
    std::string m_strSubRedPath;
    bool m_bHasSubImage = false;
    bool m_bSubRedExists = false;
    std::vector<ATTR_DATA> m_vecAttr;
    bool m_bOwnMainImage = true;
    // the client edition's list printer's row (the general edition leaves them empty)
    std::string m_strListLabel;
    std::string m_strListElementLabel;
    std::string m_strListElementValue;
    bool m_bListFlags[4] = {false, false, false, false};
    bool m_bPrintAttr = false;
    bool m_bPrintFusen = false;
    bool m_bPrintRed = false;

    static long L2D_X(CDC* dc, long length);
    static long L2D_Y(CDC* dc, long length);

private:
    void release();
    bool drawRasterImage(CDC* dc, Gdiplus::Image* image, const CRect& box);

    Gdiplus::Image* m_pMainImage = nullptr;
    Gdiplus::Image* m_pSubImage = nullptr;
};
