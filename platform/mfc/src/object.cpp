#include <mfc/object.h>

#include <cstring>
#include <mutex>
#include <vector>

const CRuntimeClass CObject::classCObject = {"CObject", sizeof(CObject), 0xFFFF, nullptr, nullptr};

namespace {
// The process's classes, in the order they were registered. Made by the first registration, so
// it is destroyed after every registration's static object (this library may itself be loaded
// and unloaded by a plug-in: nothing of it may stay on the heap).
struct ClassTable {
    std::mutex lock;
    std::vector<const CRuntimeClass*> classes;
};
ClassTable& classTable() {
    static ClassTable table;
    return table;
}
const AFX_CLASSINIT initCObject(RUNTIME_CLASS(CObject));
}  // namespace

AFX_CLASSINIT::AFX_CLASSINIT(const CRuntimeClass* pNewClass) : m_pClass(pNewClass) {
    if (!m_pClass) return;
    ClassTable& table = classTable();
    std::lock_guard<std::mutex> guard(table.lock);
    table.classes.push_back(m_pClass);
}

AFX_CLASSINIT::~AFX_CLASSINIT() {
    if (!m_pClass) return;
    ClassTable& table = classTable();
    std::lock_guard<std::mutex> guard(table.lock);
    for (auto it = table.classes.begin(); it != table.classes.end(); ++it) {
        if (*it == m_pClass) {
            table.classes.erase(it);
            break;
        }
    }
}

CRuntimeClass* CRuntimeClass::FromName(LPCSTR lpszClassName) {
    if (!lpszClassName) return nullptr;
    ClassTable& table = classTable();
    std::lock_guard<std::mutex> guard(table.lock);
    for (const CRuntimeClass* c : table.classes)
        if (c->m_lpszClassName && std::strcmp(c->m_lpszClassName, lpszClassName) == 0)
            return const_cast<CRuntimeClass*>(c);
    return nullptr;
}

CObject* CRuntimeClass::CreateObject(LPCSTR lpszClassName) {
    CRuntimeClass* c = FromName(lpszClassName);
    return c ? c->CreateObject() : nullptr;
}

// Out of line, so that CObject's type information lives in this library only.
CObject::~CObject() = default;

CRuntimeClass* CObject::GetRuntimeClass() const {
    return RUNTIME_CLASS(CObject);
}

BOOL CObject::IsKindOf(const CRuntimeClass* pClass) const {
    return GetRuntimeClass()->IsDerivedFrom(pClass);
}

CObject* CRuntimeClass::CreateObject() const {
    return m_pfnCreateObject ? m_pfnCreateObject() : nullptr;
}

BOOL CRuntimeClass::IsDerivedFrom(const CRuntimeClass* pBaseClass) const {
    for (const CRuntimeClass* c = this; c; c = c->m_pBaseClass) {
        if (c == pBaseClass) return TRUE;
    }
    return FALSE;
}
