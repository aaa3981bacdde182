#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetSubjectFilter.h>

#include <garnox/GarnoxException.h>
#include <garnox/Properties.h>

#include <cstdlib>

namespace {

std::string expand(const std::string& path, int number) {
    std::string out;
    const std::string digits = std::to_string(number);
    for (size_t i = 0; i < path.size();) {
        if (path.compare(i, 2, "%n") == 0) {
            out += digits;
            i += 2;
        } else {
            out += path[i++];
        }
    }
    return out;
}

}  // namespace

MediaReadSheetSubject::MediaReadSheetSubject(unsigned int productID) : Subject(productID) {}

MediaReadSheetSubject::~MediaReadSheetSubject() = default;

void MediaReadSheetSubject::setDmCoreInstance() {}

SubjectFilter* MediaReadSheetSubject::createFilter() {
    return new MediaReadSheetSubjectFilter(this);
}

int MediaReadSheetSubject::mediaNumber() const {
    if (m_pDefaultProperty == nullptr) return 1;
    const MasterItem* value = m_pDefaultProperty->findProperty("MediaNum");
    const int number = value != nullptr ? std::atoi(value->toString().c_str()) : 0;
    return number == 0 ? 1 : number;
}

std::string MediaReadSheetSubject::getTargetFile(int number) {
    return expand(m_targetFile, number);
}

std::string MediaReadSheetSubject::getTargetBaseFile() const {
    return m_targetFile;
}

void MediaReadSheetSubject::setTargetBaseFile(const std::string& path) {
    m_targetFile = path;
}

const XMLFILE_INFO& MediaReadSheetSubject::getTargetFileInfo() {
    if (!m_pReader) throw GarnoxException();
    if (!m_infoRead) {
        m_pReader->getXmlFileInfo(m_info);
        m_infoRead = true;
    }
    return m_info;
}

void MediaReadSheetSubject::setDefaultProperty(Properties* properties) {
    m_pDefaultProperty = properties;
}

Properties* MediaReadSheetSubject::getDefaultProperty() const {
    return m_pDefaultProperty;
}
