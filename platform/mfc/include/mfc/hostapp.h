// What the user interface reads of the running application object beyond CWinApp: the start
// mode, the keep flags of the application end and the reading wizard's settings. The shell's
// application object implements it; libraries reach it through AfxGetHostApp. Every flag has
// the default written beside it unless its owner sets it. Further host members join this class,
// so that one interface serves every reader.
#pragma once

#include <string>
#include <utility>
#include <vector>

class CHostApp {
public:
    CHostApp();
    virtual ~CHostApp();

    // Start mode: clear at each start; while clear, the start command opens the reading wizard
    // from its first step.
    virtual bool firstPassDone() const;
    virtual void setFirstPassDone(bool value);

    // Keep flags of the application end: when set, that item of the outside checker stays.
    virtual bool keepRegistrySettings() const;    // its settings key
    virtual bool keepRegistryConversion() const;  // its conversion key
    virtual bool keepMakerFolder() const;         // the maker's data folder
    virtual bool keepProductFolder() const;       // the product's data folder
    virtual bool keepSettingsFolder() const;      // the settings folder
    void setKeepRegistrySettings(bool value);
    void setKeepRegistryConversion(bool value);
    void setKeepMakerFolder(bool value);
    void setKeepProductFolder(bool value);
    void setKeepSettingsFolder(bool value);

    // The reading wizard's settings.
    // Clear: the wizard may pass the document selection by itself (default set).
    bool holdSpecSelect() const;
    // Clear: the wizard passes the inspection start page by itself (default set).
    bool holdCheckSelect() const;
    // Set: the document selection chooses by itself (default clear); ...Selected: it has done so.
    bool specAutoSelect() const;
    bool specAutoSelected() const;
    // The data check may be chosen (default set).
    bool checkEnabled() const;
    // Set: the application stays open after the wizard (default set).
    bool stayOpen() const;
    // Set: the wizard stays open after a reading (default clear).
    bool keepWizardOpen() const;
    // The industry and department lists offered by the wizard (default empty); a department is
    // a pair of texts (its code and its name, as the host gives them).
    const std::vector<std::string>& industryList() const;
    const std::vector<std::pair<std::string, std::string>>& departmentList() const;
    // The guideline preset of the index selection: used while its flag is clear (default: set,
    // no text, so no preset).
    bool indexPresetDone() const;
    const std::string& indexPreset() const;
    void setHoldSpecSelect(bool value);
    void setHoldCheckSelect(bool value);
    void setSpecAutoSelect(bool value);
    void setSpecAutoSelected(bool value);
    void setCheckEnabled(bool value);
    void setStayOpen(bool value);
    void setKeepWizardOpen(bool value);
    void setIndustryList(std::vector<std::string> value);
    void setDepartmentList(std::vector<std::pair<std::string, std::string>> value);
    void setIndexPreset(bool done, std::string text);

    CHostApp(const CHostApp&) = delete;
    CHostApp& operator=(const CHostApp&) = delete;

private:
    bool m_firstPassDone = false;
    bool m_keepRegistrySettings = false;
    bool m_keepRegistryConversion = false;
    bool m_keepMakerFolder = false;
    bool m_keepProductFolder = false;
    bool m_keepSettingsFolder = false;
    bool m_holdSpecSelect = true;
    bool m_holdCheckSelect = true;
    bool m_specAutoSelect = false;
    bool m_specAutoSelected = false;
    bool m_checkEnabled = true;
    bool m_stayOpen = true;
    bool m_keepWizardOpen = false;
    std::vector<std::string> m_industryList;
    std::vector<std::pair<std::string, std::string>> m_departmentList;
    bool m_indexPresetDone = true;
    std::string m_indexPreset;
};

// The application object's host interface, or null when there is no application object or it
// does not implement one.
CHostApp* AfxGetHostApp();
