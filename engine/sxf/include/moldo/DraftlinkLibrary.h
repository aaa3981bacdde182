// The SXF access library Draftlink of the application's EXTENSION folder ("Draftlink.dll"),
// loaded for as long as the object lives and freed on every path, and its drawing entry: export
// ordinal 1 (CHKSXF), which reads a drawing's SXF version, the attribute file it refers to and
// its raster files. Owned, never copied: one object is one load.
#pragma once

#include <win32/ownedmodule.h>
#include <win32/types.h>

#include <cstdint>
#include <string>
#include <vector>

namespace moldo {

class DraftlinkLibrary {
public:
    // Export ordinal 1: (path, version, attribute file, raster count, raster names, whether each
    // exists, raster kinds) -> 0 read, 2 not an SXF drawing, any other value a failed reading.
    typedef int (*ChkSxfFunc)(std::string, std::string*, std::string*, int32_t*, std::vector<std::string>*,
                              std::vector<bool>*, std::vector<int>*);

    // What CHKSXF told of one drawing.
    struct Drawing {
        std::string version;
        std::string attributeFile;
        int32_t rasterCount = 0;
        // Each raster file's full path, and whether it exists.
        std::vector<std::string> rasters;
        std::vector<bool> rasterExists;
    };

    // Loads the library; loaded() tells whether it could be.
    DraftlinkLibrary();
    ~DraftlinkLibrary();
    DraftlinkLibrary(const DraftlinkLibrary&) = delete;
    DraftlinkLibrary& operator=(const DraftlinkLibrary&) = delete;

    // The library file: <application folder>/EXTENSION/Draftlink.dll.
    static std::string path();

    bool loaded() const { return static_cast<bool>(m_module); }
    HMODULE get() const { return m_module.get(); }
    // Export ordinal 1; null when the library is not loaded or lacks it.
    ChkSxfFunc chkSxf() const { return m_chkSxf; }
    // Another export by its ordinal, as a function of type F; null when the library is not loaded
    // or lacks it.
    template <class F>
    F entry(unsigned int ordinal) const {
        return m_module.function<F>(MAKEINTRESOURCE(ordinal));
    }
    // CHKSXF on the drawing, with fresh out-values; -1 without the export.
    int readDrawing(const std::string& drawing, Drawing& out) const;

private:
    rz::OwnedModule m_module;
    ChkSxfFunc m_chkSxf = nullptr;
};

}  // namespace moldo
