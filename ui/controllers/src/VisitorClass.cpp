#include <tarrow/VisitorClass.h>

namespace tarrow {

VisitorClass::VisitorClass(const char* templateName, const CRuntimeClass* base, int objectSize,
                           CObject* (*create)())
    : m_name(std::string(templateName) + "<" + (base != nullptr ? base->m_lpszClassName : "") + ">::VisitorWnd"),
      m_class{nullptr, objectSize, 0xFFFF, create, base} {
    m_class.m_lpszClassName = m_name.c_str();
    m_registration = std::make_unique<AFX_CLASSINIT>(&m_class);
}

VisitorClass::~VisitorClass() = default;

}  // namespace tarrow
