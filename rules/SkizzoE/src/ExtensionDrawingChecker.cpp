/*
 * Lets a drawing record pass with an extension that is otherwise not allowed, provided its file
 * lies directly in DRAWING/IMAGE of its medium. The ordinary extension test comes first; after it
 * the folder is compared with the medium's image path and, when media are copied, with its work
 * folder.
 */
#include <skizzoe/ExtensionDrawingChecker.h>

#include <moldo/CheckerSupport.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RoleAccess.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <win32/path.h>

#include <vector>

namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04 {

namespace {
const unsigned int kDrawingKind = 3003;
const char* const kImageFolder[] = {"DRAWING", "IMAGE"};

// An object without the media role is taken to be on medium 1.
unsigned int mediumOf(IRoroz* object) {
    auto* medium = getRole<RorozMedia>(object, ROLE_MEDIA);
    return medium != nullptr ? medium->getMediaNum() : 1;
}
}  // namespace

ExtensionDrawingChecker::ExtensionDrawingChecker(IRule* rule, CheckErrReporter* reporter) : Sentrel(rule, reporter) {}

ExtensionDrawingChecker::~ExtensionDrawingChecker() = default;

bool ExtensionDrawingChecker::checkFileExt(IRoroz* object) const {
    if (isAllowedExtension(object, false)) return true;
    if (moldo::rorozIDOf(object) != kDrawingKind) return false;
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& settings = workArea.getProperties();
    const unsigned int medium = mediumOf(object);
    const std::string path = moldo::realFilePath(object);
    // a copied medium is read from its copy, which the reading names as the medium's image
    if (liesInImageFolder(path, settings.getProperty(formatString("ImagePathDisk%u", medium)).toString())) return true;
    return settings.getBoolProperty("MediaCopy") && liesInImageFolder(path, moldo::reader::workDiskOf(workArea, medium));
}

// With root "D:/IN" the file "d:\in\drawing\image\a.jpg" leaves "DRAWING/IMAGE", two parts that
// both match. A deeper folder gives three parts and fails.
bool ExtensionDrawingChecker::liesInImageFolder(const std::string& path, const std::string& root) {
    std::string top = rz::upperPath(rz::normaliseSeparators(root));
    while (!top.empty() && top.back() == '/') top.pop_back();
    const std::string folder = rz::upperPath(FileInfoGetter::getParentPath(rz::normaliseSeparators(path)));
    // The size test keeps the index below in range, and the '/' test keeps "D:/IN2" from passing
    // as a folder under "D:/IN". An empty root matches nothing.
    if (top.empty() || folder.size() <= top.size() || folder.compare(0, top.size(), top) != 0 ||
        folder[top.size()] != '/') {
        return false;
    }
    std::vector<std::string> parts;
    for (const std::string& part : moldo::splitText(folder.substr(top.size() + 1), '/')) {
        if (!part.empty()) parts.push_back(part);
    }
    return parts.size() == 2 && parts[0] == kImageFolder[0] && parts[1] == kImageFolder[1];
}

}  // namespace mlit_doboku_sekkei_drawing_vi_vesk_H19_04
