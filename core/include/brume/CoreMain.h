// The process-wide core object through which every library finds every other: the manager
// registry, each product's command-target window, the loaded extension libraries and add-ins,
// the active product and the per-product settings gathered at start-up, and the product
// information, paths and master folder of each product.
#pragma once

#include <brume/MANAGER_TYPE.h>
#include <brume/RorozManager.h>
#include <win32/types.h>

#include <map>
#include <string>
#include <utility>
#include <vector>

class CoreMain {
public:
    // A loaded library: its name as configured (or its file name) and its handle.
    typedef std::pair<std::string, HMODULE> LIBRARY_ENTRY;
    typedef std::vector<LIBRARY_ENTRY> LIBRARY_LIST;

    // The instance, made on first use; null only when it cannot be allocated.
    static CoreMain* getInstance();
    static HWND getCommandTarget(unsigned int productID);
    static void reInitialize(unsigned int unused);
    static unsigned int getActiveProductID_ORG();

    // Start-up of a product: it becomes the active one, its master folder is chosen and brought
    // up to date, and ROROZ.XML is processed. Failures throw BrumeException (61237 and the cause).
    static void initialize(unsigned int productID);
    static bool getCopyOnlySelectSpec(unsigned int productID);
    static std::string getCommandLine();
    // Whether the stored command line holds the switch ("-C"): a word after the program's own
    // path that starts with it. Every library tests switches this one way.
    static bool hasSwitch(const char* name);

    // Paths: the application folder (the folder of this library's file), the per-user master
    // folders under the application-data folder and the master folder chosen for a product.
    static std::string getApplicationPath();
    static std::string getDefaultMasterPath(unsigned int productID);
    static std::string getMasterPath();
    static std::string getMasterPath(unsigned int productID);
    static bool IsVeskChksys();
    // Storage account data: set once per product, kept in memory only.
    static void setHokan(unsigned int productID, unsigned int appType, const char* user, const char* password);

    virtual ~CoreMain();
    virtual RorozManager* getManager(MANAGER_TYPE type);
    virtual unsigned int getManagerSize();
    virtual void appendManager(MANAGER_TYPE type, RorozManager* manager);
    virtual void appendCommandTarget(unsigned int productID, HWND target);
    virtual HMODULE getAddInLibraryHandle(const std::string& name);
    virtual HMODULE getLibraryHandle(const std::string& name);
    virtual unsigned int getActiveProductID();
    virtual void setActiveProductID(unsigned int productID);
    virtual std::string getProductName(unsigned int productID);
    virtual std::string getProductVersion(unsigned int productID);
    virtual std::string getProductRegistryKey(unsigned int productID);
    virtual std::string getRegDataByMaster(unsigned int productID, const std::string& section,
                                           const std::string& key, const std::string& defaultValue);
    virtual bool settingMasterPath(unsigned int productID, const std::string& folder);
    virtual unsigned int getAppType(unsigned int productID);
    virtual std::string getHokanUser(unsigned int productID);
    virtual std::string getHokanPass(unsigned int productID);
    virtual bool getTestKeepAddinActiveFlg();
    virtual void setTestKeepAddinActiveFlg(bool flag);

    // Expands the one placeholder that a MASTERPATH.TXT line may hold: %APP% or a shell-folder
    // number. Empty when the line is too short or names no known placeholder.
    std::string getChangePath(unsigned int productID, const std::string& line);

    // Deletes the instance; the library's unload calls it.
    static void deleteInstance();

    CoreMain(const CoreMain&) = delete;
    CoreMain& operator=(const CoreMain&) = delete;

protected:
    CoreMain();

    virtual void freeObject();
    virtual void freeLibrary();
    virtual void freeAddInLibrary();
    virtual void appendLibrary(const std::string& name, HMODULE handle);
    virtual void appendAddInLibrary(const std::string& name, HMODULE handle);
    virtual LIBRARY_LIST& getLibraryList();
    virtual LIBRARY_LIST& getAddInLibraryList();
    virtual bool loadConfigFile(unsigned int productID);
    virtual bool loadExtensionLibrary(unsigned int productID);
    virtual bool loadAddInLibrary(unsigned int productID);
    virtual void initProduct(unsigned int productID);
    virtual bool isInitProduct(unsigned int productID);
    virtual bool isMasterPath(unsigned int productID);
    virtual void setCopyOnlySelectSpec(unsigned int productID);

    struct HOKAN_INFO {
        unsigned int appType;
        std::string user;
        std::string password;
    };
    typedef std::vector<std::pair<MANAGER_TYPE, RorozManager*>> MANAGER_LIST;

    MANAGER_LIST m_managers;
    std::map<unsigned int, std::string> m_initProducts;
    std::map<unsigned int, HOKAN_INFO> m_hokan;
    LIBRARY_LIST m_libraries;
    LIBRARY_LIST m_addIns;
    std::map<unsigned int, HWND> m_commandTargets;
    unsigned int m_activeProductID;
    bool m_testKeepAddinActive;
    std::map<unsigned int, std::string> m_masterPaths;
    std::string m_commandLine;
    std::map<unsigned int, bool> m_copyOnlySelect;
    // The library whose createManager made each configured manager: a library is not unloaded
    // while a manager of its code is registered.
    std::map<const RorozManager*, HMODULE> m_managerLibraries;

    static CoreMain* m_pInstance;

    // initProduct with the given command line in place of the process's own.
    void initProductFrom(unsigned int productID, const std::string& commandLine);

private:
    // What a MASTERPATH.TXT in a folder did to the product's master folder. A folder that is
    // still relative after expansion is refused: `refusal` then says why (it is logged too).
    enum MASTERPATH_RESULT { MASTERPATH_NONE, MASTERPATH_MOVED, MASTERPATH_FAILED, MASTERPATH_RELATIVE };
    MASTERPATH_RESULT applyMasterPathFile(unsigned int productID, const std::string& folder, std::string& refusal);
    // The first word of the stored command line after the program's own path that starts with
    // `name` ("-O"); empty when there is none. Switches are whole words, so a folder whose name
    // holds "-O" or "-C" (the program's own, or the one after -M) switches nothing.
    std::string findSwitch(const char* name) const;
    void createConfiguredManager(unsigned int productID, const std::string& lib, unsigned int managerID);
    void releaseFailedExtension(LIBRARY_ENTRY& entry);
};
