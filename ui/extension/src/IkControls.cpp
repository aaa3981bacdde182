#include <tarrow/IkControls.h>

#include <ikit/controls.h>

long CIkObject::getLong(DISPID id) const {
    COleVariant value;
    return m_object != nullptr && m_object->getProperty(id, value) ? value.asLong() : 0;
}

bool CIkObject::put(DISPID id, const COleVariant& value) { return m_object != nullptr && m_object->putProperty(id, value); }

COleVariant CIkObject::call(DISPID id, const std::vector<COleVariant>& args) {
    COleVariant result;
    if (m_object != nullptr) m_object->invoke(id, args, result);
    return result;
}

std::string CIkObject::getString(DISPID id) const {
    COleVariant value;
    return m_object != nullptr && m_object->getProperty(id, value) ? value.strVal : std::string();
}

namespace {
const DISPID kStyleIds[4] = {20, 21, 23, 22};
}

long CIkAnnotation::GetStyle(int index) const { return index >= 0 && index < 4 ? getLong(kStyleIds[index]) : 0; }
void CIkAnnotation::SetStyle(int index, long value) {
    if (index >= 0 && index < 4) put(kStyleIds[index], COleVariant::i4(value));
}

double CIkDisp::GetScale() const { return GetProperty(ikit::kScale).asDouble(); }
std::string CIkFile::GetLastError() const { return GetProperty(ikit::kLastError).strVal; }

// The controls are found by class id: the libraries that provide them are loaded on first use.
const char* CIkDisp::GetClsid() { return "{243F57B7-DD96-4179-865D-27AC7B5DF609}"; }
const char* CIkFile::GetClsid() { return "{3BC96431-9811-4F49-8FE4-B8448F8725F6}"; }
const char* CIkCommon::GetClsid() { return "{E9AF2CDC-6997-4F07-A460-F25DF90E62D8}"; }
const char* CPdf::GetClsid() { return "{CA8A9780-280D-11CF-A24D-444553540000}"; }
