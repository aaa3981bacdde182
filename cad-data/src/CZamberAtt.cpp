#include <zamber/CZamberAtt.h>

#include "ZamberText.h"

CZamberAtt::CZamberAtt(const CString& name) : m_name(name) {}

CZamberAtt::CZamberAtt(const CZamberAtt& src) : CZamberObject(src), m_name(src.m_name) {}

CZamberAtt::~CZamberAtt() = default;

CZamberAtt& CZamberAtt::operator=(const CZamberAtt& src) {
    CZamberObject::operator=(src);
    m_name = zamber::tabsToSpaces(src.m_name);
    return *this;
}

bool CZamberAtt::Load(CStdioFile*) { return true; }

bool CZamberAtt::Save(CStdioFile* file) const {
    bool ok = SaveItem(file, "10", m_id, "index(DWORD)");
    ok &= SaveItem(file, "11", m_name, "name(string)");
    return ok;
}

bool CZamberAtt::SaveEnd(CStdioFile* file) const { return SaveItem(file, "99", CString(), ""); }

bool CZamberAtt::operator==(const CZamberObject& other) const {
    const CZamberAtt* att = dynamic_cast<const CZamberAtt*>(&other);
    return att && m_kind == att->m_kind && zamber::equalsWithTabsAsSpaces(m_name, att->m_name);
}

bool CZamberAtt::operator!=(const CZamberObject& other) const { return !operator==(other); }

bool CZamberAtt::IsFree() const { return m_name == "任意"; }
