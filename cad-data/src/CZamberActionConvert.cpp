#include <zamber/CZamberActionConvert.h>

#include "ZamberText.h"

#include <win32/path.h>

CZamberActionConvert::CZamberActionConvert() { SetFilename(CreateCode()); }

CZamberActionConvert::CZamberActionConvert(uint32_t code) {
    m_fileCode = code;
    SetFilename(code);
}

CZamberActionConvert::CZamberActionConvert(const CZamberActionConvert* src) {
    if (src) *this = *src;
}

CZamberActionConvert::CZamberActionConvert(const CZamberActionConvert& src) { *this = src; }

CZamberActionConvert::~CZamberActionConvert() = default;

CZamberActionConvert& CZamberActionConvert::operator=(const CZamberActionConvert& src) {
    CZamberAction::operator=(src);
    return *this;
}

CZamberObject* CZamberActionConvert::Copy() const { return new CZamberActionConvert(*this); }

void CZamberActionConvert::SetFilename(uint32_t code) { SetFilenameIn(code, "ActConv.act"); }

bool CZamberActionConvert::Save(CStdioFile* file) const {
    bool ok = CZamberAction::Save(file);
    ok &= SaveSectionOpen(file, "TABLE_CONVERT");
    for (INT_PTR i = 0; i < m_inList.GetSize(); ++i) {
        const CString& input = m_inList[i];
        CString output = i < m_outList.GetSize() ? m_outList[i] : m_path + rz::fileStem(input.str()).c_str() + ".ltc";
        ok &= SaveItem(file, "10", static_cast<uint32_t>(i + 1), "index(DWORD)");
        ok &= SaveItem(file, "11", input, "input file(string)");
        ok &= SaveItem(file, "12", output, "output file(string)");
        ok &= SaveItem(file, "99", CString(), "");
    }
    ok &= SaveSectionClose(file, "TABLE_CONVERT");
    return ok;
}

bool CZamberActionConvert::Load(CStdioFile* file) {
    if (!CZamberAction::Load(file)) return false;
    CString items[2];
    if (!SkipToSection(file, "TABLE_CONVERT", items)) return true;
    m_inList.RemoveAll();
    CString input, output;
    while (LoadItem(file, items, 2) > 0) {
        switch (zamber::toInt32(items[0])) {
        case 11: input = items[1]; break;
        case 12: output = items[1]; break;
        case 99:
            m_inList.Add(input);
            m_outList.Add(output);
            input.Empty();
            output.Empty();
            break;
        default: break;
        }
    }
    return true;
}
