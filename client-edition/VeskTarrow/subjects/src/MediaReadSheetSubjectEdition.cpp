// The client edition's sheet model: the management file is read as named, with no medium number
// put into it, and copies keep the boot flag.
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetSubjectFilter.h>

#include <brume/CoreMain.h>

#include <garnox/Properties.h>

MediaReadSheetSubject::MediaReadSheetSubject(const MediaReadSheetSubject& other)
    : Subject(const_cast<MediaReadSheetSubject&>(other).getProductID()),
      m_pDefaultProperty(other.m_pDefaultProperty),
      m_targetFile(other.m_targetFile),
      m_pReader(other.m_pReader ? std::make_unique<XmlFileInfoReader>(other.m_targetFile) : nullptr),
      m_info(other.m_info),
      m_infoRead(other.m_infoRead),
      m_bBoot(other.m_bBoot) {}

MediaReadSheetSubject& MediaReadSheetSubject::operator=(const MediaReadSheetSubject& other) {
    if (this == &other) return *this;
    m_pDefaultProperty = other.m_pDefaultProperty;
    m_targetFile = other.m_targetFile;
    m_pReader = other.m_pReader ? std::make_unique<XmlFileInfoReader>(other.m_targetFile) : nullptr;
    m_info = other.m_info;
    m_infoRead = other.m_infoRead;
    m_bBoot = other.m_bBoot;
    return *this;
}

void MediaReadSheetSubject::setTargetFile(const std::string& path) {
    m_targetFile = path;
    m_pReader = std::make_unique<XmlFileInfoReader>(path);
    m_info = XMLFILE_INFO();
    m_infoRead = false;
}

std::string MediaReadSheetSubject::getTargetFile() { return m_targetFile; }

bool MediaReadSheetSubjectFilter::initUpdate() {
    auto* subject = dynamic_cast<MediaReadSheetSubject*>(m_pSubject);
    if (subject == nullptr) return false;
    Properties* start = subject->getDefaultProperty();
    if (start != nullptr && start->isExistPropety("ImagePath"))
        subject->setTargetFile(start->getProperty("ImagePath").toString());
    // "-C" anywhere in the line, as a word of its own or inside one
    subject->setBoot(CoreMain::getCommandLine().find("-C") != std::string::npos);
    return true;
}
