#include <lithona/BoringDataFileFunction.h>

#include <moldo/CheckerCommonFunction.h>

namespace mlit_doboku_sekkei_BORING_H15_07 {

BoringDataFileFunction::BoringDataFileFunction(const std::string& schemaPath)
    : m_function(new CheckerCommonFunction(schemaPath)) {}

BoringDataFileFunction::~BoringDataFileFunction() = default;

bool BoringDataFileFunction::initFunc() { return m_function->initFunc(); }

SchemaMasterOperator* BoringDataFileFunction::getSchemaMasterOperator() { return m_function->getSchemaMasterOperator(); }

MasterItem BoringDataFileFunction::getOrgFileElementDataType(const std::string& element) {
    return m_function->getOrgFileElementDataType(element);
}

bool BoringDataFileFunction::getOrgFileElementFormat(const std::string& element, std::string& format) {
    return m_function->getOrgFileElementFormat(element, format);
}

unsigned int BoringDataFileFunction::getOrgFileElementDataLength(const std::string& element) {
    return m_function->getOrgFileElementDataLength(element);
}

unsigned int BoringDataFileFunction::getOrgFileElementReq(const std::string& element) {
    return m_function->getOrgFileElementReq(element);
}

bool BoringDataFileFunction::getReqElementList(const std::string& parent, std::list<std::string>& children) {
    return m_function->getReqElementList(parent, children);
}

bool BoringDataFileFunction::FlexNumCheck(const std::string& value, const std::string& format) {
    return m_function->FlexNumCheck(value, format);
}

bool BoringDataFileFunction::checkFormatData(HINSTANCE pack, const std::string& value, const std::string& element,
                                             std::string& message) {
    return m_function->checkFormatData(pack, value, element, message);
}

}  // namespace mlit_doboku_sekkei_BORING_H15_07
