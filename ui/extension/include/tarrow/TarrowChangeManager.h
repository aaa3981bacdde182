// Manager 103 of the user interface: a request that names a window ("WndType" and "WndKey")
// goes to that window's subject alone; any other request to every registered subject.
#pragma once

#include <fennix/ChangeManager.h>

class TarrowChangeManager : public ChangeManager {
public:
    explicit TarrowChangeManager(MANAGER_TYPE type);
    ~TarrowChangeManager() override;

    // False when the named window is not open (nobody is told). BrumeException when the window
    // manager (105) is missing.
    bool change(CommandParameter* parameter) override;

    TarrowChangeManager(const TarrowChangeManager&) = delete;
    TarrowChangeManager& operator=(const TarrowChangeManager&) = delete;
};
