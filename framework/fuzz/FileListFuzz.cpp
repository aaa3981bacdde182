// Fuzz target: the work area's file list DFILELIST.CSV, read as a work area moved from
// "/OLD/AREA" would read it. A list that loads must save and load again to the same entries.
#include "FuzzWorkArea.h"

#include <garnox/FileListFile.h>

#include <cstddef>
#include <cstdint>
#include <string>

namespace {

std::string entries(WorkAreaManager& workArea) {
    WorkAreaManager::WorkAreaObjectList list;
    workArea.getAllFileList(&list);
    std::string out;
    for (const WorkAreaManager::WorkAreaObject* entry : list) {
        out += entry->path + '\t' + std::to_string(entry->objectID) + '\t' + std::to_string(entry->kind) + '\t' +
               std::to_string(entry->mediaNo) + '\n';
    }
    return out;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    garnox_fuzz::FuzzWorkArea& area = garnox_fuzz::FuzzWorkArea::instance();
    rz::fuzz::writeFile(area.workFile(FileListFile::FILE_NAME), std::string(reinterpret_cast<const char*>(data), size));
    Properties& settings = area.workArea->getProperties();
    settings.setProperty("OldWorkPath", MasterItem("/OLD/AREA"));
    FileListFile file(*area.workArea);
    const bool loaded = file.loadFileList();
    settings.removeProperty("OldWorkPath");
    if (!loaded) return 0;
    const std::string before = entries(*area.workArea);
    if (!file.saveFileList()) return 0;
    if (!file.loadFileList()) rz::fuzz::fail("a saved file list does not load");
    if (entries(*area.workArea) != before) rz::fuzz::fail("a file list saved and loaded again changed");
    return 0;
}
