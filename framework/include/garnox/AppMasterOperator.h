// The application master (master 2, "appdata" records): which application opens a file
// extension. Extensions are compared byte for byte, so letter case counts. Removing and adding
// need an editable operator: removeAppExt throws BrumeException on a read-only one, append
// answers false.
#pragma once

#include <brume/IMasterOperator.h>

#include <string>

class IMaster;

class AppMasterOperator : public IMasterOperator {
public:
    static const char* const APP_EXT;
    static const char* const APP_NAME;

    // BrumeException for a missing or unloaded master, one that is not master 2, or, when
    // `editable`, one whose write lock another operator holds.
    AppMasterOperator(IMaster* master, bool editable);
    ~AppMasterOperator() override;

    // The application of the first record of the extension; empty when none has it.
    std::string getAppName(const std::string& ext);
    bool existAppExt(const std::string& ext);
    // Removes the first record of the extension; false when none has it.
    bool removeAppExt(const std::string& ext);
    // Adds a record for the extension and application; false when that fails.
    bool append(const std::string& ext, const std::string& appName);
};
