// One drawing as the CAD checks see it: a header of drawing-wide settings, one table per
// attribute kind, the table of elements, and the drawing's paper and frame, all owned. It is
// written to and read from one text file: the "INFORMATION" header, the attribute sections
// (colours, line types and line widths before the layers that refer to them), "TABLE_ELEMENT",
// and "CONFIGURATION" with the paper's and the frame's records. Layer-template documents of a
// drafting standard use the same format.
//
// Load answers false when the header does not open with "INFORMATION" (also when a table section
// starts before the header's "999"), when the configuration part names another section, or when
// a table section fails (a font record with an unknown code); what was read before stays. A file
// that ends early reads what it holds.
#pragma once

#include <zamber/CZamberElementFrame.h>
#include <zamber/CZamberElementPaper.h>
#include <zamber/CZamberTableColor.h>
#include <zamber/CZamberTableElement.h>
#include <zamber/CZamberTableFont.h>
#include <zamber/CZamberTableLayer.h>
#include <zamber/CZamberTableLineType.h>
#include <zamber/CZamberTableLineWidth.h>
#include <zamber/CZamberTableStringSize.h>

#include <mfc/collections.h>

#include <memory>

class CZamberElement;

class CZamberDocument : public CZamberObject {
public:
    // Seven empty tables, a default paper and frame, all attached to this document; the original
    // file name "CTDBase" marks a document built in memory.
    CZamberDocument();
    CZamberDocument(const CZamberDocument* src);
    CZamberDocument(const CZamberDocument& src);
    ~CZamberDocument() override;
    // Copies the header (not the document version), the attribute tables and the elements; every
    // copied element and layer is re-pointed at this document's own equal attributes, never into
    // the source. Layers already held stay; equal names are not added twice.
    CZamberDocument& operator=(const CZamberDocument& src);

    CZamberObject* Copy() const override;
    void Free() override;
    // The caller opens the file for reading (text mode) and closes it.
    bool Load(CStdioFile* file) override;
    // The caller opens the file for writing (text mode) and closes it.
    bool Save(CStdioFile* file) const override;
    // Same kind, original file name and file name.
    bool operator==(const CZamberObject& other) const override;
    bool operator!=(const CZamberObject& other) const override;

    // ZAMBER_TABLE_LAYER .. ZAMBER_TABLE_STRINGSIZE and ZAMBER_TABLE_ELEMENT; none for others.
    CZamberTable* GetTable(uint32_t kind) const;

    // The entry of the matching table that stands for the object (an equal entry, or a copy
    // added to the table), or none.
    CZamberElement* AddElement(const CZamberElement* element);
    CZamberAttLayer* AddAttLayer(const CZamberAttLayer* layer);
    CZamberAttColor* AddAttColor(const CZamberAttColor* color);
    CZamberAttLineType* AddAttLineType(const CZamberAttLineType* lineType);
    CZamberAttLineWidth* AddAttLineWidth(const CZamberAttLineWidth* lineWidth);
    CZamberAttFont* AddAttFont(const CZamberAttFont* font);
    CZamberAttStringSize* AddAttStringSize(const CZamberAttStringSize* size);

    CZamberElementPaper* GetPaper() const { return m_paper.get(); }
    void SetPaper(const CZamberElementPaper& paper);
    CZamberElementFrame* GetFrame() const { return m_frame.get(); }
    void SetFrame(const CZamberElementFrame& frame);

    CString GetDOCVersion() const { return m_docVersion; }
    void SetDOCVersion(const CString& version) { m_docVersion = version; }
    CString GetOrgFilename() const { return m_orgFilename; }
    void SetOrgFilename(const CString& name) { m_orgFilename = name; }
    CString GetFilename() const { return m_filename; }
    void SetFilename(const CString& name) { m_filename = name; }
    CString GetOutofPaper() const { return m_outofPaper; }
    void SetOutofPaper(const CString& value) { m_outofPaper = value; }
    CString GetOverLap() const { return m_overLap; }
    void SetOverLap(const CString& value) { m_overLap = value; }
    CString GetShortVector() const { return m_shortVector; }
    void SetShortVector(const CString& value) { m_shortVector = value; }
    uint32_t GetBackColorIdx() const { return m_backColorIdx; }
    void SetBackColorIdx(const uint32_t& index) { m_backColorIdx = index; }
    bool GetReverseFlg() const { return m_reverseFlg; }
    void SetReverseFlg(const bool& flag) { m_reverseFlg = flag; }
    bool GetFreePaperFlg() const { return m_freePaperFlg; }
    void SetFreePaperFlg(const bool& flag) { m_freePaperFlg = flag; }
    int32_t GetHV_Sw() const { return m_hvSw; }
    void SetHV_Sw(const int32_t& value) { m_hvSw = value; }
    CDWordArray& GetSxfVer() { return m_sxfVer; }
    const CDWordArray& GetSxfVer() const { return m_sxfVer; }
    // False beyond the end of the list.
    bool GetUseSheetPL(short index) const;
    // Grows the list with false flags up to the position, then sets it.
    void SetUseSheetPL(short index, bool flag);
    bool GetUseSheetCS(short index) const;
    void SetUseSheetCS(short index, bool flag);

private:
    CString m_docVersion;
    CString m_orgFilename;
    CString m_filename;
    CString m_outofPaper;
    CString m_overLap;
    CString m_shortVector;
    uint32_t m_backColorIdx;
    bool m_reverseFlg;
    bool m_freePaperFlg;
    int32_t m_hvSw;
    CDWordArray m_sxfVer;
    CUIntArray m_useSheetPL;
    CUIntArray m_useSheetCS;
    std::unique_ptr<CZamberTableLayer> m_layers;
    std::unique_ptr<CZamberTableColor> m_colors;
    std::unique_ptr<CZamberTableLineType> m_lineTypes;
    std::unique_ptr<CZamberTableLineWidth> m_lineWidths;
    std::unique_ptr<CZamberTableFont> m_fonts;
    std::unique_ptr<CZamberTableStringSize> m_stringSizes;
    std::unique_ptr<CZamberTableElement> m_elements;
    std::unique_ptr<CZamberElementPaper> m_paper;
    std::unique_ptr<CZamberElementFrame> m_frame;

    bool LoadHeader(CStdioFile* file);
    bool LoadTables(CStdioFile* file);
    bool LoadConfiguration(CStdioFile* file, bool tablesRead);
};
