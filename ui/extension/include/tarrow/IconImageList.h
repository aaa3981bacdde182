// The one small-icon list of delivery objects and file types, keyed by a text (an icon name such as
// "DIR" or a file extension such as "pdf", compared byte by byte). Filled on demand: the library's
// own icons first, then the file types of the registry (HKEY_CLASSES_ROOT) and the shell. Indexes
// never change once given. The resource manager holds the shared instance. User-interface thread
// only.
#pragma once

#include <win32/window.h>

#include <map>
#include <string>

class CImageList;

class IconImageList {
public:
    IconImageList();
    virtual ~IconImageList();

    // Built on first use (16 x 16); null when it cannot be made.
    CImageList* getImageList();
    // The key's index; a key not yet listed is looked up as a file extension in the registry and
    // added when an icon is found. 0 for an empty key or when nothing is found.
    unsigned int getIconIndex(const std::string& key);
    // The icon stored with the index; null when no entry has it.
    HICON getIcon(unsigned int index);
    unsigned int getDefaultFileIcon() const { return 1; }

    IconImageList(const IconImageList&) = delete;
    IconImageList& operator=(const IconImageList&) = delete;

protected:
    struct Entry {
        unsigned int index;
        HICON icon;
    };

    // A new list of 16 x 16 or 32 x 32 images; null (nothing kept) when it cannot be made.
    CImageList* create(bool large);
    // The list and the built-in icons; false when the list could not be made.
    bool initIconList(bool large);
    // The icon resource of this library under the key that its string of the same number holds;
    // skipped when either is missing.
    void loadResourceIcon(unsigned int number);
    // The key's index when present (the icon is not taken); else the icon is appended and owned.
    // 0 for an empty key or a null icon.
    unsigned int addIcon(HICON icon, const std::string& key);
    // The key's index, else the registry's icon (empty path), else the shell's icon of the file
    // under its extension (empty key); 0 when none.
    unsigned int addIcon(const std::string& path, const std::string& key);
    // The shell's small icon of the file (its type, never its content); null when none.
    HICON getIcon(const std::string& path);
    // The icon that the file types of the registry give the extension, stored under it; null when
    // none. `index` gets its index (0 without icon).
    HICON getIconFromReg(const std::string& extension);
    HICON getIconFromReg(const std::string& extension, unsigned int& index);
    static std::string getExt(const std::string& path);

private:
    bool ensureList();
    // Whether the icon is the one stored under the key (and so owned here).
    bool owns(const std::string& key, HICON icon) const;

    CImageList* m_imageList = nullptr;
    std::map<std::string, Entry> m_entries;
    std::map<unsigned int, HICON> m_byIndex;
    bool m_large = false;
    bool m_built = false;

    friend class IconOperator;
};
