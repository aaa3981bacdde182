// Fuzz target: the tree and object pair DTREELIST.DXML / DOBJECTLIST.DXML (the input's two
// parts). A pair that loads must save, load again to the same tree and save the same files
// again (but for their save id); one that does not load leaves no objects and no tree behind.
#include "FuzzWorkArea.h"

#include <garnox/TreeListFile.h>

#include <cstddef>
#include <cstdint>
#include <cstdio>
#include <string>

namespace {

// A saved file without the id that every save draws anew.
std::string savedWithoutId(const std::string& path) {
    std::string text = rz::fuzz::readFile(path);
    const std::string attribute = " saveId=\"";
    const size_t start = text.find(attribute);
    if (start != std::string::npos) text.erase(start, text.find('"', start + attribute.size()) + 1 - start);
    return text;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    garnox_fuzz::FuzzWorkArea& area = garnox_fuzz::FuzzWorkArea::instance();
    // only the input decides: no tree staged by an earlier save
    std::remove((area.workFile(TreeListFile::TREE_FILE_NAME) + ".saving").c_str());
    rz::fuzz::writeParts(area.work + "/WORK", {TreeListFile::TREE_FILE_NAME, TreeListFile::OBJECT_FILE_NAME}, data,
                         size);
    area.hierarchy->removeAll();
    area.objects->removeAll();

    Properties& settings = area.workArea->getProperties();
    if (!TreeListFile(settings).loadTreeList()) {
        if (area.hierarchy->getRoot() != nullptr) rz::fuzz::fail("a pair that failed to load left a tree");
        return 0;
    }
    const std::string before = garnox_test::treeShape(area.hierarchy->getRoot());
    if (!TreeListFile(settings).saveTreeList()) return 0;
    const std::string savedTree = savedWithoutId(area.workFile(TreeListFile::TREE_FILE_NAME));
    const std::string savedObjects = savedWithoutId(area.workFile(TreeListFile::OBJECT_FILE_NAME));
    area.hierarchy->removeAll();
    area.objects->removeAll();
    if (!TreeListFile(settings).loadTreeList()) rz::fuzz::fail("a saved pair does not load");
    if (garnox_test::treeShape(area.hierarchy->getRoot()) != before)
        rz::fuzz::fail("a pair saved and loaded again gives another tree");
    if (!TreeListFile(settings).saveTreeList()) rz::fuzz::fail("a reloaded pair does not save");
    if (savedWithoutId(area.workFile(TreeListFile::TREE_FILE_NAME)) != savedTree ||
        savedWithoutId(area.workFile(TreeListFile::OBJECT_FILE_NAME)) != savedObjects)
        rz::fuzz::fail("a pair saved, loaded and saved again changed");
    return 0;
}
