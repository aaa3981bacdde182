// The general edition's sheet model: the management file is read for the start record's medium
// number, put into its name where it says "%n".
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetSubjectFilter.h>

#include <garnox/Properties.h>

void MediaReadSheetSubject::setTargetFile(const std::string& path) {
    m_targetFile = path;
    m_pReader = std::make_unique<XmlFileInfoReader>(getTargetFile(mediaNumber()));
    m_info = XMLFILE_INFO();
    m_infoRead = false;
}

std::string MediaReadSheetSubject::getTargetFile() {
    return getTargetFile(mediaNumber());
}

bool MediaReadSheetSubjectFilter::initUpdate() {
    auto* subject = dynamic_cast<MediaReadSheetSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    Properties* start = subject->getDefaultProperty();
    if (start != nullptr && start->isExistPropety("ImagePath")) subject->setTargetFile(start->getProperty("ImagePath").toString());
    return true;
}
