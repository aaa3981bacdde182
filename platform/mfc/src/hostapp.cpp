#include <mfc/hostapp.h>
#include <mfc/winapp.h>

CHostApp::CHostApp() = default;
CHostApp::~CHostApp() = default;

bool CHostApp::firstPassDone() const {
    return m_firstPassDone;
}
void CHostApp::setFirstPassDone(bool value) {
    m_firstPassDone = value;
}

bool CHostApp::keepRegistrySettings() const {
    return m_keepRegistrySettings;
}
bool CHostApp::keepRegistryConversion() const {
    return m_keepRegistryConversion;
}
bool CHostApp::keepMakerFolder() const {
    return m_keepMakerFolder;
}
bool CHostApp::keepProductFolder() const {
    return m_keepProductFolder;
}
bool CHostApp::keepSettingsFolder() const {
    return m_keepSettingsFolder;
}
void CHostApp::setKeepRegistrySettings(bool value) {
    m_keepRegistrySettings = value;
}
void CHostApp::setKeepRegistryConversion(bool value) {
    m_keepRegistryConversion = value;
}
void CHostApp::setKeepMakerFolder(bool value) {
    m_keepMakerFolder = value;
}
void CHostApp::setKeepProductFolder(bool value) {
    m_keepProductFolder = value;
}
void CHostApp::setKeepSettingsFolder(bool value) {
    m_keepSettingsFolder = value;
}

CHostApp* AfxGetHostApp() {
    return dynamic_cast<CHostApp*>(AfxGetApp());
}
