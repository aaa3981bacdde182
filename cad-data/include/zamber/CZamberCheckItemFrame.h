// The drawing frame of every page: on a frame layer, with the required colour, line type and line
// width, and keeping the required margin from the paper's edges (2102 to 2104, 2115 to 2119,
// 2124). The requirements come from fixed settings for small and large paper, or, with the list
// flag, from a paper list giving each standard size its line type, line width, colour and margin
// ("-1": not checked). IsFrame tells which elements are frames, IsPaper which lines only trace the
// paper's edges.
#pragma once

#include <zamber/CZamberAttColor.h>
#include <zamber/CZamberAttLineType.h>
#include <zamber/CZamberAttLineWidth.h>
#include <zamber/CZamberCheckItem.h>
#include <zamber/CZamberElementPaper.h>

#include <mfc/collections.h>

class CZamberElementFrame;
class CZamberElementLines;

class CZamberCheckItemFrame : public CZamberCheckItem {
public:
    CZamberCheckItemFrame();
    ~CZamberCheckItemFrame() override;

    CZamberObject* Copy() const override;
    // True: the run checks frames by element and by page.
    bool Check() override;
    // The check of a line element recognised as frame.
    virtual bool Check(const CZamberElement* element);
    // The check of the document's own frame element on a page.
    virtual bool Check(uint32_t page);

    // Each answers true when the element passes, else records one finding (naming the element
    // unless `noElement`) in the frame table of the page, and answers false.
    bool CheckLayer(const CZamberElement* element, uint32_t page, bool noElement);
    bool CheckColor(const CZamberElement* element, uint32_t page, const CZamberAttColor* expected, bool noElement);
    bool CheckLineType(const CZamberElement* element, uint32_t page, const CZamberAttLineType* expected,
                       bool noElement);
    bool CheckLineWidth(const CZamberElement* element, uint32_t page, const CZamberAttLineWidth* expected,
                        bool noElement);
    // One finding per side closer to the paper's edge than the margin, left, top, right, bottom.
    bool CheckMargin(const CZamberElementFrame* frame, uint32_t page);
    bool CheckMargin(const CZamberElementLines* line);

    // The document's paper is at least the reference paper on its shorter side.
    bool IsSizeOver() const;
    double GetLineWidth() const;
    // -1.0: no margin to check.
    double GetMargin() const;
    // The entry of the paper list that matches the document's paper, or -1.
    int GetPaperFromList() const;
    double GetLineWidthFromList() const;
    // 0 with the list's colour; -1 no colour to check; -2 the list is not used.
    int GetColorFromList(CString& name, DWORD& value) const;
    // The line type to require ("-1": none or solid, "-2": the list is not used); the alias is its
    // name in drawings, the list name the SXF name.
    CString GetLineTypeFromList(CString& alias, CString& listName) const;
    // Strict: line elements only. By title type (1 is a frame), or else by the layer name's part
    // after its first "_" or "-" equal to a drawing-object name of type "0".
    bool IsFrame(const CZamberElement* element, bool strict) const;
    // A line that lies on an edge of the paper or spans the whole paper.
    bool IsPaper(const CZamberElement* element) const;

    void SetLayerSuffix(const CString& suffix) { m_layerSuffix = suffix; }
    void SetLayerUnderbarSw(bool on) { m_underbarSw = on; }
    void SetLayerHyphenSw(bool on) { m_hyphenSw = on; }
    const CZamberElementPaper& GetPaper() const { return m_paper; }
    void SetPaper(const CZamberElementPaper& paper) { m_paper = paper; }
    void SetLineWidth(double small, double large);
    void SetMargin(double small, double large);
    void SetListFlg(bool on) { m_list = on; }
    CStringArray* GetPaperAry() { return &m_paperNames; }
    CDWordArray* GetPaperHAry() { return &m_paperShort; }
    CDWordArray* GetPaperWAry() { return &m_paperLong; }
    CStringArray* GetLTAry() { return &m_lineTypes; }
    CStringArray* GetLWAry() { return &m_lineWidths; }
    CStringArray* GetColorAry() { return &m_colorNames; }
    CDWordArray* GetRGBAry() { return &m_colorValues; }
    CStringArray* GetYohakAry() { return &m_margins; }
    bool IsContainLineWidthCounter() const { return m_counter; }
    void SetContainLineWidthCounter(bool on) { m_counter = on; }
    bool IsInsideCheck() const { return m_inside; }
    void SetInsideCheck(bool on) { m_inside = on; }
    bool IsYohakuCheck() const { return m_marginCheck; }
    void SetYohakuCheck(bool on) { m_marginCheck = on; }
    bool IsFrameOnCheck() const { return m_edgeCheck; }
    void SetFrameOnCheck(bool on) { m_edgeCheck = on; }

private:
    CString m_layerSuffix;
    bool m_underbarSw = true;
    bool m_hyphenSw = true;
    CZamberElementPaper m_paper;
    double m_lineWidth[2] = {1.4, 1.4};  // small, large paper
    double m_margin[2] = {20, 20};
    bool m_list = false;
    CStringArray m_paperNames;
    CDWordArray m_paperShort;
    CDWordArray m_paperLong;
    CStringArray m_lineTypes;
    CStringArray m_lineWidths;
    CStringArray m_colorNames;
    CDWordArray m_colorValues;
    CStringArray m_margins;
    bool m_counter = false;
    bool m_inside = true;
    bool m_marginCheck = true;
    bool m_edgeCheck = true;

    // The entries of the paper list: the shortest of its lists.
    INT_PTR ListSize() const;
    CZamberTableResult* FrameTable(uint32_t page) const;
    // One margin finding per failing side (left, top, right, bottom).
    void RecordMargins(const bool fails[4], CZamberElement* element, double margin, CZamberTableResult* table);
};
