#include <zamber/CZamberActionEdit.h>

#include <zamber/CZamberDocument.h>

#include "ZamberText.h"

namespace {

// The sections of the nineteen tables, in the order of the accessors.
const char* const kTableSections[CZamberActionEdit::TABLE_COUNT] = {
    "TABLE_PAPER",         "TABLE_FRAME",          "TABLE_LAYER",          "TABLE_LINETYPE",
    "TABLE_LINEWIDTH",     "TABLE_STRINGSIZE",     "TABLE_FONT",           "TABLE_STRINGASC",
    "TABLE_STRINGCODE",    "TABLE_LINECHK",        "TABLE_SXFOUTOFPAPER",  "TABLE_SXFOVERLAP",
    "TABLE_SXFSHORTVECTOR", "TABLE_SXFBACKCOLOR",  "TABLE_SXFTEXTLAYOUT",  "TABLE_SXFCOLOR",
    "TABLE_MUKI",          "TABLE_SXFVER",         "TABLE_SXFLINETYPE"};

const char* const kSelectSections[CZamberActionEdit::SELECT_COUNT] = {
    "TABLE_SELECTSTRING", "TABLE_SELECTLAYER", "TABLE_SELECTCOLOR", "TABLE_SELECTLINETYPE",
    "TABLE_SELECTLAYOUTSTRING"};
const char* const kSelectLabels[CZamberActionEdit::SELECT_COUNT] = {
    "select string", "select layer", "select Color", "select linetype", "select layout string"};

const char* const kListSections[CZamberActionEdit::SELECT_COUNT] = {
    "TABLE_ARYSELECTSTRING", "TABLE_ARYSELECTLAYER", "TABLE_ARYSELECTCOLOR", "TABLE_ARYSELECTLINETYPE",
    "TABLE_ARYSELECTLAYOUTSTRING"};
const char* const kListLabels[CZamberActionEdit::SELECT_COUNT] = {
    "select string array", "select layer array", "select Color array", "select linetype array",
    "select layout string array"};

uint32_t sw(bool on) { return on ? 1 : 0; }

}  // namespace

void CZamberActionEdit::MakeContent() {
    m_templateDocuments = std::make_unique<CZamberTableDocument>();
    for (auto& table : m_tables) table = std::make_unique<CZamberTableEdit>();
}

CZamberActionEdit::CZamberActionEdit() {
    MakeContent();
    SetFilename(CreateCode());
}

CZamberActionEdit::CZamberActionEdit(const CZamberActionEdit* src) {
    MakeContent();
    if (src) *this = *src;
}

CZamberActionEdit::CZamberActionEdit(const CZamberActionEdit& src) {
    MakeContent();
    *this = src;
}

CZamberActionEdit::~CZamberActionEdit() = default;

CZamberActionEdit& CZamberActionEdit::operator=(const CZamberActionEdit& src) {
    if (&src == this) return *this;
    CZamberAction::operator=(src);
    m_layerTemplates.Copy(src.m_layerTemplates);
    *m_templateDocuments = *src.m_templateDocuments;
    m_allPage = src.m_allPage;
    m_page = src.m_page;
    for (int i = 0; i < TABLE_COUNT; ++i) *m_tables[i] = *src.m_tables[i];
    m_editDependLayer = src.m_editDependLayer;
    m_editStringSyllabary = src.m_editStringSyllabary;
    for (int i = 0; i < SELECT_COUNT; ++i) {
        m_select[i] = src.m_select[i];
        m_selectLists[i].Copy(src.m_selectLists[i]);
    }
    m_editTeikei = src.m_editTeikei;
    return *this;
}

CZamberObject* CZamberActionEdit::Copy() const { return new CZamberActionEdit(*this); }

void CZamberActionEdit::SetFilename(uint32_t code) { SetFilenameIn(code, "ActEdit.act"); }

void CZamberActionEdit::Free() {
    CZamberAction::Free();
    m_templateDocuments->Free();
    for (auto& table : m_tables) table->Free();
    m_editTeikei = false;
    for (CStringArray& list : m_selectLists) list.RemoveAll();
}

const CZamberAttLayer* CZamberActionEdit::GetAttLayer(const CString& name) const {
    for (POSITION pos = m_templateDocuments->GetHeadPosition(); pos;) {
        auto* document = dynamic_cast<const CZamberDocument*>(m_templateDocuments->GetNext(pos));
        const CZamberTable* table = document ? document->GetTable(ZAMBER_TABLE_LAYER) : nullptr;
        auto* layers = dynamic_cast<const CZamberTableLayer*>(table);
        if (const CZamberAttLayer* layer = layers ? layers->GetAttLayer(name) : nullptr) return layer;
    }
    return nullptr;
}

bool CZamberActionEdit::Save(CStdioFile* file, const CString& name, const CZamberTableEdit* table) const {
    bool ok = SaveSectionOpen(file, name);
    ok &= table->Save(file);
    ok &= SaveSectionClose(file, name);
    return ok;
}

bool CZamberActionEdit::SaveList(CStdioFile* file, const CString& name, const CStringArray& list,
                                 const CString& label) const {
    bool ok = SaveSectionOpen(file, name);
    for (INT_PTR i = 0; i < list.GetSize(); ++i) {
        ok &= SaveItem(file, "10", static_cast<uint32_t>(i), "index(DWORD)");
        ok &= SaveItem(file, "11", list[i], label);
        ok &= SaveItem(file, "99", CString(), "");
    }
    ok &= SaveSectionClose(file, name);
    return ok;
}

bool CZamberActionEdit::SaveValue(CStdioFile* file, const CString& name, const CString& value,
                                  const CString& label) const {
    bool ok = SaveSectionOpen(file, name);
    ok &= SaveItem(file, "11", value, label);
    ok &= SaveSectionClose(file, name);
    return ok;
}

bool CZamberActionEdit::Save(CStdioFile* file) const {
    auto table = [&](int i) { return Save(file, kTableSections[i], m_tables[i].get()); };
    auto flag = [](bool on) { return CString(on ? "1" : "0"); };
    bool ok = CZamberAction::Save(file);
    ok &= SaveList(file, "TABLE_LAYERTEMPLATE", m_layerTemplates, "layer template");
    ok &= SaveSectionOpen(file, "TABLE_PAGE");
    ok &= SaveItem(file, "10", CString(), "");
    ok &= SaveItem(file, "11", sw(m_allPage), "all page");
    ok &= SaveItem(file, "12", m_page, "page");
    ok &= SaveItem(file, "13", sw(m_editTeikei), "teikei");
    ok &= SaveItem(file, "99", CString(), "");
    ok &= SaveSectionClose(file, "TABLE_PAGE");
    ok &= table(0);  // paper
    ok &= table(1);  // frame
    ok &= table(2);  // layer
    ok &= SaveValue(file, "TABLE_DEPENDLAYER", flag(m_editDependLayer), "sw");
    for (int i = 3; i <= 6; ++i) ok &= table(i);  // line type, line width, string size, font
    ok &= SaveValue(file, "TABLE_STRINGSYLLABARY", flag(m_editStringSyllabary), "sw");
    ok &= table(7);  // string asc
    ok &= table(8);  // string no-use
    for (int i = 0; i < SELECT_COUNT; ++i) ok &= SaveValue(file, kSelectSections[i], m_select[i], kSelectLabels[i]);
    for (int i = 9; i < TABLE_COUNT; ++i) ok &= table(i);
    for (int i = 0; i < SELECT_COUNT; ++i) ok &= SaveList(file, kListSections[i], m_selectLists[i], kListLabels[i]);
    return ok;
}

bool CZamberActionEdit::Load(CStdioFile* file) {
    Free();
    bool ok = CZamberAction::Load(file);
    CString items[2];
    auto code = [&] { return zamber::toInt32(items[0]); };

    if (!SkipToSection(file, "TABLE_LAYERTEMPLATE", items)) return ok;
    while (LoadItem(file, items, 2) > 0 && code() != 999)
        if (code() == 11) m_layerTemplates.Add(items[1]);

    if (!SkipToSection(file, "TABLE_PAGE", items)) return ok;
    while (LoadItem(file, items, 2) > 0 && code() != 999) {
        switch (code()) {
        case 11: m_allPage = items[1] == "1"; break;
        case 12: m_page = zamber::toUInt32(items[1]); break;
        case 13: m_editTeikei = items[1] == "1"; break;
        default: break;
        }
    }

    bool* pendingSwitch = nullptr;
    CString* pendingString = nullptr;
    bool listsReached = false;
    while (!listsReached && LoadItem(file, items, 2) > 0) {
        if (code() == 11) {
            if (pendingSwitch) *pendingSwitch = items[1] == "1";
            if (pendingString) *pendingString = items[1];
            pendingSwitch = nullptr;
            pendingString = nullptr;
            continue;
        }
        if (code() != 0) continue;
        const CString& section = items[1];
        if (section == kListSections[0]) {
            listsReached = true;
            break;
        }
        for (int i = 0; i < TABLE_COUNT; ++i)
            if (section == kTableSections[i]) ok &= m_tables[i]->Load(file);
        if (section == "TABLE_DEPENDLAYER") pendingSwitch = &m_editDependLayer;
        if (section == "TABLE_STRINGSYLLABARY") pendingSwitch = &m_editStringSyllabary;
        for (int i = 0; i < SELECT_COUNT; ++i)
            if (section == kSelectSections[i]) pendingString = &m_select[i];
    }
    if (!listsReached) return ok;

    for (int i = 0; i < SELECT_COUNT; ++i) {
        if (i > 0 && !SkipToSection(file, kListSections[i], items)) return ok;
        while (LoadItem(file, items, 2) > 0 && code() != 999)
            if (code() == 11) m_selectLists[i].Add(items[1]);
    }
    return ok;
}
