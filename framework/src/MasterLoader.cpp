#include <brume/IMaster.h>
#include <garnox/MasterLoader.h>

MasterLoader::MasterLoader() = default;

MasterLoader::MasterLoader(const MasterLoader& other) = default;

MasterLoader& MasterLoader::operator=(const MasterLoader& other) = default;

MasterLoader::~MasterLoader() = default;

IMaster* MasterLoader::getIMaster(unsigned int masterNo, const char* path) {
    if (!path) return nullptr;
    std::shared_ptr<IMaster>& slot = m_masters[path];
    if (slot) return slot.get();
    auto master = std::make_shared<IMaster>(MASTER_TYPE{0, masterNo});
    if (!master->load(path, true)) return nullptr;
    slot = master;
    return slot.get();
}

bool MasterLoader::saveAll() {
    bool saved = true;
    for (auto& entry : m_masters) {
        if (entry.second && !entry.second->save()) saved = false;
    }
    return saved;
}
