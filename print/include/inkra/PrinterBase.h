// What every printer of the printing extensions shares: the page's DC and print info, the three
// output switches, the unit conversions, the frame setter and the text getters of a delivery
// object (file name, attributes, sticky note). A printer is never copied: it owns its fonts and
// items.
#pragma once

#include <inkra/PrintItem.h>

#include <mfc/geometry.h>

#include <string>
#include <vector>

class CDC;
class CPrintInfo;
class IRoroz;

class PrinterBase {
public:
    PrinterBase();
    virtual ~PrinterBase();
    PrinterBase(const PrinterBase&) = delete;
    PrinterBase& operator=(const PrinterBase&) = delete;

    void setRedState(bool state) { m_bRedState = state; }
    void setFusenState(bool state) { m_bFusenState = state; }
    void setAttrState(bool state) { m_bAttrState = state; }
    bool getRedState() const { return m_bRedState; }
    bool getFusenState() const { return m_bFusenState; }
    bool getAttrState() const { return m_bAttrState; }

protected:
    int GetMmPixelX(double millimetres);
    int GetMmPixelY(double millimetres);
    long L2D_X(long length);
    long L2D_Y(long length);
    // The drawing rectangle within the margins (millimetres) and the sheet's printable area; it
    // becomes the print info's m_rectDraw.
    CRect SetMargin(CDC* dc, CPrintInfo* info, int top, int left, int bottom, int right);

    // "[ファイル名]" and the object's name; empty for null.
    std::string getFileName(IRoroz* object);
    // "[name]value\n" of each attribute that the object's rule shows for its kind, else of the
    // first loaded rule pack that has any. BrumeException without a rules factory.
    std::string getAttr(IRoroz* object);
    std::string getAttr_AllRulesMst(IRoroz* object);
    // The attribute rows of the object's rule: their number, 0 without a match, -1 without XML
    // data, rule or readable master.
    int getAtr(IRoroz* object, std::vector<ATTR_DATA>& rows);
    // "[付箋内容]" and the sticky note; empty without inspection information.
    std::string getFusen(IRoroz* object);
    std::string getFusen2(IRoroz* object);
    bool getInspectionFlag(IRoroz* object);
    // The height of the text broken into the right half of the rectangle (from its middle plus
    // 100/600 inch to its right).
    int getTextExtentHalfArea(const std::string& text, const CRect& rect);
    // The "n/m" page text of the current page.
    std::string pageText() const;

    CDC* m_pDC = nullptr;
    CPrintInfo* m_pInfo = nullptr;
    bool m_bRedState = false;
    bool m_bFusenState = false;
    bool m_bAttrState = false;
};
