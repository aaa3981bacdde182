#include "CStatusHelp.h"

CStatusHelp::CStatusHelp() = default;

CStatusHelp::~CStatusHelp() = default;

void CStatusHelp::setHelpText(LPCTSTR text) {
    m_bSet = text != nullptr;
    m_strHelp = text ? text : "";
}

LPCTSTR CStatusHelp::getHelpText() {
    return m_bSet ? static_cast<LPCTSTR>(m_strHelp) : nullptr;
}
