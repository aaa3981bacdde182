#include <zamber/CZamberObject.h>

#include "ZamberText.h"

#include <mfc/file.h>

#include <string>

CZamberObject::CZamberObject() : m_kind(0), m_id(0), m_pDocument(nullptr) {}

CZamberObject::CZamberObject(const CZamberObject& src)
    : m_kind(src.m_kind), m_id(src.m_id), m_pDocument(src.m_pDocument) {}

CZamberObject& CZamberObject::operator=(const CZamberObject& src) {
    m_kind = src.m_kind;
    m_id = src.m_id;
    return *this;
}

CZamberObject::~CZamberObject() = default;

bool CZamberObject::operator==(const CZamberObject& other) const { return m_kind == other.m_kind; }

bool CZamberObject::operator!=(const CZamberObject& other) const { return m_kind != other.m_kind; }

void CZamberObject::SetDocument(CZamberDocument* document) { m_pDocument = document; }

namespace {

// The whole line goes out in one write; its length is passed, so a value holding a zero byte
// cannot run into the next line.
bool writeLine(CStdioFile* file, const CString& code, const CString& value) {
    if (!file) return false;
    std::string line;
    line.reserve(static_cast<size_t>(code.GetLength() + value.GetLength()) + 2);
    line += code.str();
    line += '\t';
    line += value.str();
    line += '\n';
    file->Write(line.data(), static_cast<UINT>(line.size()));
    return true;
}

}  // namespace

bool CZamberObject::SaveItem(CStdioFile* file, const CString& code, int32_t value, const CString&) const {
    return writeLine(file, code, CString(std::to_string(value)));
}

bool CZamberObject::SaveItem(CStdioFile* file, const CString& code, uint32_t value, const CString&) const {
    return writeLine(file, code, CString(std::to_string(value)));
}

bool CZamberObject::SaveItem(CStdioFile* file, const CString& code, const CString& value, const CString&) const {
    return writeLine(file, code, value);
}

bool CZamberObject::SaveItem(CStdioFile* file, const CString& code, double value, const CString&) const {
    return writeLine(file, code, zamber::formatDouble(value));
}

int CZamberObject::LoadItem(CStdioFile* file, CString* items, int count) const {
    CString line;
    // A file that is not open reads as an empty one.
    if (!file || !file->m_pStream || !file->ReadString(line)) return 0;
    const std::string& s = line.str();
    size_t from = 0;
    for (int i = 0; i < count; ++i) {
        size_t tab = s.find('\t', from);
        if (tab == std::string::npos) {
            items[i] = s.substr(from);
            return i + 1;
        }
        items[i] = s.substr(from, tab - from);
        from = tab + 1;
    }
    return count + 1;
}
