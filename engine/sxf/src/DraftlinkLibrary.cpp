#include <moldo/DraftlinkLibrary.h>

#include <brume/CoreMain.h>

#include <win32/module.h>
#include <win32/path.h>

namespace moldo {

DraftlinkLibrary::DraftlinkLibrary() : m_module(path()), m_chkSxf(entry<ChkSxfFunc>(1)) {}

DraftlinkLibrary::~DraftlinkLibrary() = default;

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
