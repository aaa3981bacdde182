#include <moldo/DraftlinkLibrary.h>

#include <brume/CoreMain.h>

#include <win32/module.h>
#include <win32/path.h>

namespace moldo {

DraftlinkLibrary::DraftlinkLibrary() : m_module(nullptr), m_chkSxf(nullptr) {
    const std::string file = path();
    m_module = LoadLibraryEx(file.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
    if (m_module == nullptr) m_module = LoadLibrary(file.c_str());
    if (m_module != nullptr) {
        m_chkSxf = reinterpret_cast<ChkSxfFunc>(reinterpret_cast<void*>(GetProcAddress(m_module, MAKEINTRESOURCE(1))));
    }
}

DraftlinkLibrary::~DraftlinkLibrary() {
    if (m_module != nullptr) FreeLibrary(m_module);
}

std::string DraftlinkLibrary::path() {
    return rz::join(rz::join(CoreMain::getApplicationPath(), "EXTENSION"), "Draftlink.dll");
}

int DraftlinkLibrary::readDrawing(const std::string& drawing, Drawing& out) const {
    out = Drawing();
    if (m_chkSxf == nullptr) return -1;
    std::vector<int> kinds;
    return m_chkSxf(drawing, &out.version, &out.attributeFile, &out.rasterCount, &out.rasters, &out.rasterExists,
                    &kinds);
}

}  // namespace moldo
