#include <skizzob/ErrSubFolder.h>

namespace mlit_doboku_sekkei_drawing_H16_06 {

ErrSubFolder::ErrSubFolder(const Xcs270XmlNode& element, const std::string& folder)
    : m_element(element), m_folder(folder) {}

ErrSubFolder::~ErrSubFolder() = default;

void ErrSubFolder::add(const std::string& fileName, const Xcs270XmlNode& element, unsigned int kind) {
    m_files.push_back(File{fileName, element, kind});
}

ErrSubFolderList::ErrSubFolderList() = default;

ErrSubFolderList::~ErrSubFolderList() = default;

void ErrSubFolderList::add(const Xcs270XmlNode& element, const std::string& folder, const std::string& file,
                           unsigned int kind) {
    if (folder.empty() || file.empty()) return;
    for (ErrSubFolder& record : m_folders) {
        if (record.getFolder() == folder) {
            record.add(file, element, kind);
            return;
        }
    }
    m_folders.emplace_back(element, folder);
    m_folders.back().add(file, element, kind);
}

}  // namespace mlit_doboku_sekkei_drawing_H16_06
