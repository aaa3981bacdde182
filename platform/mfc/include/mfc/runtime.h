// Run-time class information: each class that declares itself dynamic has one CRuntimeClass
// record naming it and its base, so IsKindOf works across libraries without RTTI by name.
#pragma once

#include <win32/types.h>

class CObject;

struct CRuntimeClass {
    LPCSTR m_lpszClassName;
    int m_nObjectSize;
    UINT m_wSchema;
    CObject* (*m_pfnCreateObject)();
    const CRuntimeClass* m_pBaseClass;

    // A new object of the class; null when the class cannot be created by name.
    CObject* CreateObject() const;
    BOOL IsDerivedFrom(const CRuntimeClass* pBaseClass) const;

    // The class of that name among those registered in the process: every IMPLEMENT_DYNAMIC and
    // IMPLEMENT_DYNCREATE class while its library is loaded. Null when none (or no name); of two
    // of one name, the one registered first.
    static CRuntimeClass* FromName(LPCSTR lpszClassName);
    // A new object of the class of that name; null when there is none or it cannot be created.
    static CObject* CreateObject(LPCSTR lpszClassName);
};

// Keeps a class in the process's table for FromName while it lives: one static object per class,
// made by the IMPLEMENT_ macros, so a library's classes leave the table when it is unloaded.
struct AFX_CLASSINIT {
    explicit AFX_CLASSINIT(const CRuntimeClass* pNewClass);
    ~AFX_CLASSINIT();
    AFX_CLASSINIT(const AFX_CLASSINIT&) = delete;
    AFX_CLASSINIT& operator=(const AFX_CLASSINIT&) = delete;
    const CRuntimeClass* m_pClass;
};

#define RUNTIME_CLASS(class_name) (const_cast<CRuntimeClass*>(&class_name::class##class_name))

#define DECLARE_DYNAMIC(class_name)                                                         \
public:                                                                                     \
    static const CRuntimeClass class##class_name;                                           \
    /* the class's record where its name cannot be pasted (a template's parameter) */       \
    static CRuntimeClass* GetThisClass() { return const_cast<CRuntimeClass*>(&class##class_name); } \
    virtual CRuntimeClass* GetRuntimeClass() const;

#define DECLARE_DYNCREATE(class_name) \
    DECLARE_DYNAMIC(class_name)       \
    static CObject* CreateObject();

#define RZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, wSchema, pfnNew)                       \
    const CRuntimeClass class_name::class##class_name = {#class_name, sizeof(class_name), wSchema,     \
                                                         pfnNew, RUNTIME_CLASS(base_class_name)};      \
    CRuntimeClass* class_name::GetRuntimeClass() const { return RUNTIME_CLASS(class_name); }         \
    static const AFX_CLASSINIT _init_##class_name(RUNTIME_CLASS(class_name));

#define IMPLEMENT_DYNAMIC(class_name, base_class_name) \
    RZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, nullptr)

#define IMPLEMENT_DYNCREATE(class_name, base_class_name)                        \
    CObject* class_name::CreateObject() { return new class_name; }              \
    RZ_IMPLEMENT_RUNTIMECLASS(class_name, base_class_name, 0xFFFF, class_name::CreateObject)
