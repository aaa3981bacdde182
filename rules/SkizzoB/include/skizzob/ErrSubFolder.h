// The sub-folders that drawings name ("格納サブフォルダ") without the management file declaring
// them: one record per folder name (compared byte for byte) with the files of the drawings that
// named it (each with its element and the kind it is registered as: a drawing, or a file a later
// edition's drawing brings along), in the order they were met, and the element of the first.
#pragma once

#include <quenta/Xcs270XmlNode.h>
#include <win32/module.h>

#include <list>
#include <string>

namespace mlit_doboku_sekkei_drawing_H16_06 {

class RZ_EXPORT ErrSubFolder {
public:
    struct File {
        std::string name;
        Xcs270XmlNode element;
        unsigned int kind;
    };
    typedef std::list<File> Files;
    static const unsigned int kDrawing = 3003;

    ErrSubFolder(const Xcs270XmlNode& element, const std::string& folder);
    virtual ~ErrSubFolder();
    ErrSubFolder(const ErrSubFolder&) = default;
    ErrSubFolder& operator=(const ErrSubFolder&) = default;

    Xcs270XmlNode& getXNode() { return m_element; }
    const Xcs270XmlNode& getXNode() const { return m_element; }
    const std::string& getFolder() const { return m_folder; }
    Files& getFiles() { return m_files; }
    const Files& getFiles() const { return m_files; }
    void add(const std::string& fileName, const Xcs270XmlNode& element, unsigned int kind = kDrawing);

private:
    Xcs270XmlNode m_element;
    std::string m_folder;
    Files m_files;
};

// The records are values: a copy of the list holds copies of them.
class RZ_EXPORT ErrSubFolderList {
public:
    ErrSubFolderList();
    virtual ~ErrSubFolderList();
    ErrSubFolderList(const ErrSubFolderList&) = default;
    ErrSubFolderList& operator=(const ErrSubFolderList&) = default;

    // The file under its folder's record, made when the folder is new; nothing for an empty
    // folder or file name.
    void add(const Xcs270XmlNode& element, const std::string& folder, const std::string& file,
             unsigned int kind = ErrSubFolder::kDrawing);
    std::list<ErrSubFolder>& getFolders() { return m_folders; }
    const std::list<ErrSubFolder>& getFolders() const { return m_folders; }

private:
    std::list<ErrSubFolder> m_folders;
};

}  // namespace mlit_doboku_sekkei_drawing_H16_06
