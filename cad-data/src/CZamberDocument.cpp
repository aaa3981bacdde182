#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

#include <mfc/file.h>

#include <string>

CZamberDocument::CZamberDocument()
    : m_orgFilename("CTDBase"),
      m_backColorIdx(0),
      m_reverseFlg(false),
      m_freePaperFlg(false),
      m_hvSw(0),
      m_layers(std::make_unique<CZamberTableLayer>()),
      m_colors(std::make_unique<CZamberTableColor>()),
      m_lineTypes(std::make_unique<CZamberTableLineType>()),
      m_lineWidths(std::make_unique<CZamberTableLineWidth>()),
      m_fonts(std::make_unique<CZamberTableFont>()),
      m_stringSizes(std::make_unique<CZamberTableStringSize>()),
      m_elements(std::make_unique<CZamberTableElement>()),
      m_paper(std::make_unique<CZamberElementPaper>()),
      m_frame(std::make_unique<CZamberElementFrame>()) {
    m_kind = ZAMBER_DOCUMENT;
    m_useSheetPL.Add(0);
    m_useSheetCS.Add(0);
    for (uint32_t kind = ZAMBER_TABLE_LAYER; kind <= ZAMBER_TABLE_STRINGSIZE; ++kind) GetTable(kind)->SetDocument(this);
    m_elements->SetDocument(this);
    m_paper->SetDocument(this);
    m_frame->SetDocument(this);
}

CZamberDocument::CZamberDocument(const CZamberDocument* src) : CZamberDocument() {
    if (src) *this = *src;
}

CZamberDocument::CZamberDocument(const CZamberDocument& src) : CZamberDocument() { *this = src; }

// The elements go first: they refer into the attribute tables.
CZamberDocument::~CZamberDocument() {
    m_elements.reset();
    m_paper.reset();
    m_frame.reset();
}

CZamberDocument& CZamberDocument::operator=(const CZamberDocument& src) {
    if (&src == this) return *this;
    CZamberObject::operator=(src);
    m_orgFilename = src.m_orgFilename;
    m_filename = src.m_filename;
    m_outofPaper = src.m_outofPaper;
    m_overLap = src.m_overLap;
    m_shortVector = src.m_shortVector;
    m_backColorIdx = src.m_backColorIdx;
    m_reverseFlg = src.m_reverseFlg;
    m_freePaperFlg = src.m_freePaperFlg;
    m_hvSw = src.m_hvSw;
    m_sxfVer.Copy(src.m_sxfVer);
    m_useSheetPL.Copy(src.m_useSheetPL);
    m_useSheetCS.Copy(src.m_useSheetCS);

    // The old elements refer into the tables about to be replaced: drop them first.
    m_elements->Free();
    *m_colors = *src.m_colors;
    *m_lineTypes = *src.m_lineTypes;
    *m_lineWidths = *src.m_lineWidths;
    *m_fonts = *src.m_fonts;
    *m_stringSizes = *src.m_stringSizes;
    // The layers before the elements: binding an element adds the layer it refers to when the
    // table lacks it, which would put the layers in element order. In source order the copy
    // keeps the source's layer ids and matches layer names (GetAttLayer) as the source does.
    for (POSITION pos = src.m_layers->GetHeadPosition(); pos;) {
        const CZamberAttLayer* layer = dynamic_cast<const CZamberAttLayer*>(src.m_layers->GetNext(pos));
        if (!layer) continue;
        CZamberAttLayer copy(*layer);
        copy.SetAttColor(layer->GetAttColor() ? AddAttColor(layer->GetAttColor()) : nullptr);
        copy.SetAttLineType(layer->GetAttLineType() ? AddAttLineType(layer->GetAttLineType()) : nullptr);
        copy.SetAttLineWidth(layer->GetAttLineWidth() ? AddAttLineWidth(layer->GetAttLineWidth()) : nullptr);
        AddAttLayer(&copy);
    }

    *m_elements = *src.m_elements;
    *m_paper = *src.m_paper;
    *m_frame = *src.m_frame;
    for (POSITION pos = m_elements->GetHeadPosition(); pos;) m_elements->GetNext(pos)->SetDocument(this);
    m_paper->SetDocument(this);
    m_frame->SetDocument(this);
    return *this;
}

CZamberObject* CZamberDocument::Copy() const { return new CZamberDocument(*this); }

void CZamberDocument::Free() {}

bool CZamberDocument::operator==(const CZamberObject& other) const {
    const CZamberDocument* d = dynamic_cast<const CZamberDocument*>(&other);
    return d && m_kind == d->m_kind && m_orgFilename == d->m_orgFilename && m_filename == d->m_filename;
}

bool CZamberDocument::operator!=(const CZamberObject& other) const { return !operator==(other); }

CZamberTable* CZamberDocument::GetTable(uint32_t kind) const {
    switch (kind) {
    case ZAMBER_TABLE_LAYER: return m_layers.get();
    case ZAMBER_TABLE_COLOR: return m_colors.get();
    case ZAMBER_TABLE_LINETYPE: return m_lineTypes.get();
    case ZAMBER_TABLE_LINEWIDTH: return m_lineWidths.get();
    case ZAMBER_TABLE_FONT: return m_fonts.get();
    case ZAMBER_TABLE_STRINGSIZE: return m_stringSizes.get();
    case ZAMBER_TABLE_ELEMENT: return m_elements.get();
    default: return nullptr;
    }
}

CZamberElement* CZamberDocument::AddElement(const CZamberElement* element) {
    return dynamic_cast<CZamberElement*>(m_elements->Add(element, this));
}

CZamberAttLayer* CZamberDocument::AddAttLayer(const CZamberAttLayer* layer) {
    return dynamic_cast<CZamberAttLayer*>(m_layers->Add(layer, this));
}

CZamberAttColor* CZamberDocument::AddAttColor(const CZamberAttColor* color) {
    return dynamic_cast<CZamberAttColor*>(m_colors->Add(color, this));
}

CZamberAttLineType* CZamberDocument::AddAttLineType(const CZamberAttLineType* lineType) {
    return dynamic_cast<CZamberAttLineType*>(m_lineTypes->Add(lineType, this));
}

CZamberAttLineWidth* CZamberDocument::AddAttLineWidth(const CZamberAttLineWidth* lineWidth) {
    return dynamic_cast<CZamberAttLineWidth*>(m_lineWidths->Add(lineWidth, this));
}

CZamberAttFont* CZamberDocument::AddAttFont(const CZamberAttFont* font) {
    return dynamic_cast<CZamberAttFont*>(m_fonts->Add(font, this));
}

CZamberAttStringSize* CZamberDocument::AddAttStringSize(const CZamberAttStringSize* size) {
    return dynamic_cast<CZamberAttStringSize*>(m_stringSizes->Add(size, this));
}

void CZamberDocument::SetPaper(const CZamberElementPaper& paper) { *m_paper = paper; }

void CZamberDocument::SetFrame(const CZamberElementFrame& frame) { *m_frame = frame; }

namespace {

bool flagAt(const CUIntArray& flags, short index) { return index >= 0 && index < flags.GetSize() && flags[index]; }

void setFlagAt(CUIntArray& flags, short index, bool flag) {
    if (index >= 0) flags.SetAtGrow(index, flag ? 1 : 0);
}

CString joinFlags(const CUIntArray& flags) {
    std::string s;
    for (INT_PTR i = 0; i < flags.GetSize(); ++i) {
        if (i) s += ' ';
        s += flags[i] ? '1' : '0';
    }
    return CString(std::move(s));
}

// The pieces of a value cut at spaces; runs of spaces count as one separator.
template <class F>
void forEachPiece(const CString& value, F f) {
    const std::string& s = value.str();
    size_t i = 0;
    while (i < s.size()) {
        size_t end = s.find(' ', i);
        if (end == std::string::npos) end = s.size();
        if (end > i) f(CString(s.substr(i, end - i)));
        i = end + 1;
    }
}

}  // namespace

bool CZamberDocument::GetUseSheetPL(short index) const { return flagAt(m_useSheetPL, index); }
void CZamberDocument::SetUseSheetPL(short index, bool flag) { setFlagAt(m_useSheetPL, index, flag); }
bool CZamberDocument::GetUseSheetCS(short index) const { return flagAt(m_useSheetCS, index); }
void CZamberDocument::SetUseSheetCS(short index, bool flag) { setFlagAt(m_useSheetCS, index, flag); }

bool CZamberDocument::Save(CStdioFile* file) const {
    std::string versions;
    for (INT_PTR i = 0; i < m_sxfVer.GetSize(); ++i) {
        if (i) versions += ' ';
        versions += std::to_string(static_cast<int32_t>(m_sxfVer[i]));
    }
    CString filename = m_filename;
    if (filename.IsEmpty() && file) filename = file->GetFileName();

    bool ok = SaveItem(file, "000", CString("INFORMATION"), "");
    ok &= SaveItem(file, "10", CString("Zamber_DOCUMENT"), "document type");
    ok &= SaveItem(file, "11", CString("2.00"), "zamber version");
    ok &= SaveItem(file, "12", m_orgFilename, "original filename / CTDBase=memory");
    ok &= SaveItem(file, "13", filename, "filename");
    ok &= SaveItem(file, "14", m_backColorIdx, "backColor");
    ok &= SaveItem(file, "15", m_overLap, "OverLap");
    ok &= SaveItem(file, "18", m_shortVector, "ShortVector");
    ok &= SaveItem(file, "16", m_outofPaper, "OutofPaper");
    ok &= SaveItem(file, "17", static_cast<int32_t>(m_reverseFlg ? 1 : 0), "ReverseFlg");
    ok &= SaveItem(file, "19", static_cast<int32_t>(m_freePaperFlg ? 1 : 0), "FreePaperFlg");
    ok &= SaveItem(file, "20", m_hvSw, "HV_Sw");
    ok &= SaveItem(file, "21", CString(std::move(versions)), "SxfVer");
    ok &= SaveItem(file, "44", joinFlags(m_useSheetPL), "UseSheetPL");
    ok &= SaveItem(file, "45", joinFlags(m_useSheetCS), "UseSheetCS");
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveItem(file, "999", CString("INFORMATION"), "");

    ok &= m_colors->Save(file);
    ok &= m_lineTypes->Save(file);
    ok &= m_lineWidths->Save(file);
    ok &= m_layers->Save(file);
    ok &= m_fonts->Save(file);
    ok &= m_stringSizes->Save(file);
    ok &= m_elements->Save(file);

    ok &= SaveItem(file, "000", CString("CONFIGURATION"), "");
    ok &= m_paper->Save(file);
    ok &= m_frame->Save(file);
    ok &= SaveItem(file, "999", CString("CONFIGURATION"), "");
    return ok;
}

bool CZamberDocument::Load(CStdioFile* file) {
    if (!file || !file->m_pStream) return false;
    if (!LoadHeader(file)) return false;
    bool tablesRead = LoadTables(file);
    return LoadConfiguration(file, tablesRead);
}

bool CZamberDocument::LoadHeader(CStdioFile* file) {
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        const CString& value = items[1];
        switch (zamber::toInt32(items[0])) {
        case 0:
            if (value != "INFORMATION") return false;
            break;
        case 11: m_docVersion = value; break;
        case 12: m_orgFilename = value; break;
        case 13: m_filename = value; break;
        case 14: m_backColorIdx = zamber::toUInt32(value); break;
        case 15: m_overLap = value; break;
        case 16: m_outofPaper = value; break;
        case 17: m_reverseFlg = zamber::isOne(value); break;
        case 18: m_shortVector = value; break;
        case 19: m_freePaperFlg = zamber::isOne(value); break;
        case 20: m_hvSw = zamber::toInt32(value); break;
        case 21:
            forEachPiece(value, [this](const CString& piece) { m_sxfVer.Add(zamber::toUInt32(piece)); });
            break;
        case 44:
            m_useSheetPL.RemoveAll();
            forEachPiece(value, [this](const CString& piece) { m_useSheetPL.Add(zamber::isOne(piece) ? 1 : 0); });
            break;
        case 45:
            m_useSheetCS.RemoveAll();
            forEachPiece(value, [this](const CString& piece) { m_useSheetCS.Add(zamber::isOne(piece) ? 1 : 0); });
            break;
        case 999: return true;
        default: break;
        }
    }
    return true;
}

bool CZamberDocument::LoadTables(CStdioFile* file) {
    bool ok = true;
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        if (zamber::toInt32(items[0]) != 0) continue;
        const CString& section = items[1];
        if (section == "TABLE_ELEMENT") {
            ok &= m_elements->Load(file);
            break;
        }
        static const struct {
            const char* name;
            uint32_t kind;
        } tables[] = {{"TABLE_LAYER", ZAMBER_TABLE_LAYER},         {"TABLE_COLOR", ZAMBER_TABLE_COLOR},
                      {"TABLE_LINETYPE", ZAMBER_TABLE_LINETYPE},   {"TABLE_LINEWIDTH", ZAMBER_TABLE_LINEWIDTH},
                      {"TABLE_FONT", ZAMBER_TABLE_FONT},           {"TABLE_STRINGSIZE", ZAMBER_TABLE_STRINGSIZE}};
        for (const auto& t : tables)
            if (section == t.name) ok &= GetTable(t.kind)->Load(file);
    }
    return ok;
}

bool CZamberDocument::LoadConfiguration(CStdioFile* file, bool tablesRead) {
    CZamberElement* current = nullptr;
    CString items[2];
    while (LoadItem(file, items, 2) > 0) {
        const CString& value = items[1];
        int32_t code = zamber::toInt32(items[0]);
        bool end = false;
        switch (code) {
        case 0:
            if (value != "CONFIGURATION") return false;
            break;
        case 11: {
            uint32_t kind = zamber::toUInt32(value);
            if (kind == ZAMBER_ELEMENT_PAPER) current = m_paper.get();
            if (kind == ZAMBER_ELEMENT_FRAME) current = m_frame.get();
            // Set directly: references read next resolve against this document's tables.
            if (current) current->CZamberObject::SetDocument(this);
            break;
        }
        case 10:
        case 99: break;
        case 999: end = true; break;
        default:
            if (!current) break;
            // The element's common lines (its hatch, handle and type lines included, so that a
            // paper or frame reads back all it wrote); "unknown" keeps what the element holds.
            if (code == 8 || (code >= 12 && code <= 20) || (code >= 27 && code <= 30) || code == 44 || code == 45) {
                if (value != "unknown") current->CZamberElement::Load(items, 2);
            } else {
                current->Load(items, 2);
            }
            break;
        }
        if (!tablesRead) return false;
        if (end) break;
    }
    return tablesRead;
}
