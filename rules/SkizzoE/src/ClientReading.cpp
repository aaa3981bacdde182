/*
 * Recognises the client's folders and files on a delivered medium and ties the files found to the
 * drawing records already in the hierarchy. isClientFolder and isClientFile judge a path by its
 * folder names, the first also by the medium it lies on. drawingsByName collects the records under
 * their upper-cased names, and pointDrawingsAt looks a file up in that map and writes its path
 * into the records. The map is a snapshot: records added to the tree afterwards are not in it.
 */
#include <skizzoe/ImageReader_Vesk.h>
#include <skizzoe/IrregularImageReader_Vesk.h>

#include <skizzob/SubFolderRegisterOperators.h>

#include <moldo/ReaderPaths.h>
#include <moldo/RoleAccess.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <new>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const unsigned int kDrawingKind = 3003;
const char* const kDrawingFolder = "DRAWING";

std::string lastOf(const std::string& path) { return FileInfoGetter::getFileName(path); }

// The path upper-cased with '/' separators and without a trailing one, for comparing folders.
std::string comparable(const std::string& path) {
    // For example "c:\in\" becomes "C:/IN"; a lone "/" stays, because the loop stops at one
    // character.
    std::string folder = rz::upperPath(rz::normaliseSeparators(path));
    while (folder.size() > 1 && folder.back() == '/') folder.pop_back();
    return folder;
}
}  // namespace

// Null when the allocation fails; otherwise the caller owns the operator.
FileRegisterOperator* newClientRegisterOperator(IRule* rule) {
    using client_reading::kImageFileKind;
    using client_reading::kViewFileKind;
    return new (std::nothrow)
        mlit_doboku_sekkei_drawing_H16_06::RuleFileRegisterOperator(nullptr, rule, {kImageFileKind, kViewFileKind});
}

ImageReader_Vesk::ImageReader_Vesk(IRule* rule) : VeskImageReader(rule) {}

ImageReader_Vesk::~ImageReader_Vesk() = default;

IrregularImageReader_Vesk::IrregularImageReader_Vesk(IRule* rule) : VeskIrregularImageReader(rule) {}

IrregularImageReader_Vesk::~IrregularImageReader_Vesk() = default;

namespace client_reading {

// The path must end in DRAWING/<folder>, and the folder above DRAWING must be the top of the
// medium: its configured image path, its work folder or, with MediaCopy set, a folder bearing the
// medium's name.
bool isClientFolder(const std::string& path, const char* folder, unsigned int medium) {
    const std::string parent = FileInfoGetter::getParentPath(path);
    if (!rz::mbEqualsNoCase(lastOf(path), folder) || !rz::mbEqualsNoCase(lastOf(parent), kDrawingFolder)) return false;
    const std::string top = FileInfoGetter::getParentPath(parent);
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& settings = workArea.getProperties();
    // The setting is kept per medium: medium 2 is looked up as "ImagePathDisk2".
    const std::string read = settings.getProperty(formatString("ImagePathDisk%u", medium)).toString();
    // Without the test for empty, an unset path would equal an empty top folder.
    if (!read.empty() && comparable(read) == comparable(top)) return true;
    if (comparable(moldo::reader::workDiskOf(workArea, medium)) == comparable(top)) return true;
    return settings.getBoolProperty("MediaCopy") && rz::mbEqualsNoCase(lastOf(top), garnox::mediumFolderName(medium));
}

// Only the two folder names above the file count here; the medium is not compared. A name without
// an extension is refused.
bool isClientFile(const std::string& path, const char* folder) {
    if (FileInfoGetter::getExt(path).empty()) return false;
    const std::string parent = FileInfoGetter::getParentPath(path);
    return rz::mbEqualsNoCase(lastOf(parent), folder) &&
           rz::mbEqualsNoCase(lastOf(FileInfoGetter::getParentPath(parent)), kDrawingFolder);
}

bool treeHoldsKind(unsigned int kind) {
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return false;
    RorozIDFilter filter(kind, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    return walk.getNext() != nullptr;
}

// Several records may share a name, so each name has a list. The pointers belong to the tree and
// are not owned by the map.
std::map<std::string, std::vector<IRoroz*>> drawingsByName() {
    std::map<std::string, std::vector<IRoroz*>> drawings;
    HierarchyManager& hierarchy = brume::activeManager<HierarchyManager>(MANAGER_HIERARCHY);
    if (hierarchy.getRoot() == nullptr) return drawings;
    RorozIDFilter filter(kDrawingKind, true);
    NodeIterator walk(hierarchy.getRoot(), true, &filter);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* drawing = node->getReference();
        if (drawing != nullptr) drawings[rz::mbUpper(drawing->getName())].push_back(drawing);
    }
    return drawings;
}

void pointDrawingsAt(const std::map<std::string, std::vector<IRoroz*>>& drawings, const std::string& path,
                     unsigned int medium) {
    // The same upper-casing as for the keys, so the case of the file's name does not matter.
    const auto found = drawings.find(rz::mbUpper(lastOf(path)));
    if (found == drawings.end()) return;
    for (IRoroz* drawing : found->second) {
        if (auto* real = getRole<RorozRealFile>(drawing, ROLE_REALFILE)) real->setPath(path);
        // a record whose file was not found has no medium yet; its file now lies on this one
        auto* media = getRole<RorozMedia>(drawing, ROLE_MEDIA);
        // With medium 2, a record at 0 becomes 2, while one already at 1 keeps its number.
        if (media != nullptr && media->getMediaNum() == 0) media->setMediaNum(medium);
    }
}

}  // namespace client_reading

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
