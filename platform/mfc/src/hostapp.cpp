/*
 * Stores the flags, lists and preset text that the application object shares with code that
 * reaches it through AfxGetHostApp. Getters only return a member and setters only store one: no
 * setter checks its value, changes a related flag or notifies a reader, so a new value matters
 * only when somebody next asks for it. The accessors take no lock, so use from several threads
 * needs ordering outside this class.
 */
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

bool CHostApp::holdSpecSelect() const {
    return m_holdSpecSelect;
}
bool CHostApp::holdCheckSelect() const {
    return m_holdCheckSelect;
}
bool CHostApp::specAutoSelect() const {
    return m_specAutoSelect;
}
bool CHostApp::specAutoSelected() const {
    return m_specAutoSelected;
}
bool CHostApp::checkEnabled() const {
    return m_checkEnabled;
}
bool CHostApp::stayOpen() const {
    return m_stayOpen;
}
bool CHostApp::keepWizardOpen() const {
    return m_keepWizardOpen;
}
// Returns a reference to the member, not a copy. A later setIndustryList replaces the contents, so
// don't hold iterators or element references across it.
const std::vector<std::string>& CHostApp::industryList() const {
    return m_industryList;
}
const std::vector<std::pair<std::string, std::string>>& CHostApp::departmentList() const {
    return m_departmentList;
}
bool CHostApp::indexPresetDone() const {
    return m_indexPresetDone;
}
const std::string& CHostApp::indexPreset() const {
    return m_indexPreset;
}
void CHostApp::setHoldSpecSelect(bool value) {
    m_holdSpecSelect = value;
}
void CHostApp::setHoldCheckSelect(bool value) {
    m_holdCheckSelect = value;
}
void CHostApp::setSpecAutoSelect(bool value) {
    m_specAutoSelect = value;
}
void CHostApp::setSpecAutoSelected(bool value) {
    m_specAutoSelected = value;
}
void CHostApp::setCheckEnabled(bool value) {
    m_checkEnabled = value;
}
void CHostApp::setStayOpen(bool value) {
    m_stayOpen = value;
}
void CHostApp::setKeepWizardOpen(bool value) {
    m_keepWizardOpen = value;
}
// Replaces the whole list rather than appending. The by-value parameter is moved in, so a caller
// passing a temporary pays for no copy of the strings.
void CHostApp::setIndustryList(std::vector<std::string> value) {
    m_industryList = std::move(value);
}
void CHostApp::setDepartmentList(std::vector<std::pair<std::string, std::string>> value) {
    m_departmentList = std::move(value);
}
// Flag and text are set in one call so that they change together. The text is stored even when
// done is false, so read indexPresetDone() as well as indexPreset().
void CHostApp::setIndexPreset(bool done, std::string text) {
    m_indexPresetDone = done;
    m_indexPreset = std::move(text);
}

// The checked cast gives null when there is no application object or when it is not a CHostApp, so
// callers must test the result before using it.
CHostApp* AfxGetHostApp() {
    return dynamic_cast<CHostApp*>(AfxGetApp());
}
