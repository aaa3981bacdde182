// A cache of master files opened by path: each path is loaded once as a master (product 0, the
// requested master number) and the same master is handed out for later requests of that path
// text; saveAll writes every loaded master. Copies share the loaded masters.
#pragma once

#include <map>
#include <memory>
#include <string>

class IMaster;

class MasterLoader {
public:
    MasterLoader();
    MasterLoader(const MasterLoader& other);
    MasterLoader& operator=(const MasterLoader& other);
    virtual ~MasterLoader();

    // The master loaded from `path`; null for a null path or a file that cannot be loaded (a
    // later request tries again). A path already loaded answers its master whatever the number.
    IMaster* getIMaster(unsigned int masterNo, const char* path);
    // Saves every loaded master, in path order; false when any of them could not be saved
    // (the others are saved all the same).
    bool saveAll();

private:
    // Keyed by the path text as given; an entry whose load failed holds no master.
    std::map<std::string, std::shared_ptr<IMaster>> m_masters;
};
