// The run-time class of a controller template's VisitorWnd: named "<instance>::VisitorWnd" (for
// example "WndController<CExtSettingDlg>::VisitorWnd"), based on the window class's own record,
// creatable, and registered so that it is found by name while its library is loaded.
#pragma once

#include <mfc/runtime.h>

#include <memory>
#include <string>

namespace tarrow {

class VisitorClass {
public:
    // `templateName` is the controller template ("WndController"); `base` the window class's record.
    VisitorClass(const char* templateName, const CRuntimeClass* base, int objectSize, CObject* (*create)());
    ~VisitorClass();

    CRuntimeClass* get() { return &m_class; }

    VisitorClass(const VisitorClass&) = delete;
    VisitorClass& operator=(const VisitorClass&) = delete;

private:
    std::string m_name;
    CRuntimeClass m_class;
    std::unique_ptr<AFX_CLASSINIT> m_registration;
};

}  // namespace tarrow
