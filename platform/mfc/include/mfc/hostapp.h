// What the user interface reads of the running application object beyond CWinApp: the start
// mode and the keep flags of the application end. The shell's application object implements it;
// libraries reach it through AfxGetHostApp. Every flag is clear unless its owner sets it.
// Further host members join this class, so that one interface serves every reader.
#pragma once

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

    CHostApp(const CHostApp&) = delete;
    CHostApp& operator=(const CHostApp&) = delete;

private:
    bool m_firstPassDone = false;
    bool m_keepRegistrySettings = false;
    bool m_keepRegistryConversion = false;
    bool m_keepMakerFolder = false;
    bool m_keepProductFolder = false;
    bool m_keepSettingsFolder = false;
};

// The application object's host interface, or null when there is no application object or it
// does not implement one.
CHostApp* AfxGetHostApp();
