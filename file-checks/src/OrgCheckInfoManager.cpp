#include <sentrel/OrgCheckInfoManager.h>

#include <utility>

OrgCheckInfo::OrgCheckInfo(std::string path, std::string where, std::string found, std::string name)
    : filePath(std::move(path)), position(std::move(where)), character(std::move(found)), objectName(std::move(name)) {}

OrgCheckInfo::~OrgCheckInfo() = default;

OrgCheckInfoManager::OrgCheckInfoManager() = default;
OrgCheckInfoManager::~OrgCheckInfoManager() = default;

void OrgCheckInfoManager::add(const std::string& filePath, const std::string& position, const std::string& character,
                              const std::string& objectName) {
    m_items.emplace_back(filePath, position, character, objectName);
}

int OrgCheckInfoManager::getCount() const { return static_cast<int>(m_items.size()); }

const OrgCheckInfo* OrgCheckInfoManager::getItem(int index) const {
    if (m_items.empty() || index < 0) return nullptr;
    return &m_items[static_cast<size_t>(index) < m_items.size() ? static_cast<size_t>(index) : m_items.size() - 1];
}
