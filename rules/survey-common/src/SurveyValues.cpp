#include <survey/SurveyValues.h>

#include <moldo/ReaderPaths.h>

#include <brume/FileInfoGetter.h>
#include <garnox/GarnoxException.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

namespace survey {

bool acceptFolderPath(const std::string& value, std::string& normalised) {
    normalised = rz::normaliseSeparators(value);
    // "SURVEY/KITEN/" names the same folder as "SURVEY/KITEN"
    if (normalised.size() > 1 && normalised.back() == '/') normalised.pop_back();
    bool plain = !normalised.empty() && normalised.find('\0') == std::string::npos &&
                 rz::staysInside(normalised);
    // every component a plain name: no empty one (an absolute or doubled separator) and no "."
    for (size_t start = 0; plain && start <= normalised.size();) {
        const size_t slash = normalised.find('/', start);
        const std::string part = normalised.substr(start, slash == std::string::npos ? std::string::npos : slash - start);
        plain = rz::isPlainFileName(part);
        if (slash == std::string::npos) break;
        start = slash + 1;
    }
    if (!plain) {
        moldo::reader::warnPathOutside(value);
        normalised.clear();
    }
    return plain;
}

bool acceptName(const std::string& name) {
    if (name.empty() || rz::isPlainFileName(name)) return true;
    moldo::reader::warnPathOutside(name);
    return false;
}

std::string surveyFolderOf(WorkAreaManager& workArea, unsigned int medium, const std::string& level0,
                           const std::string& level1, const std::string& level2) {
    if (!acceptName(level0) || !acceptName(level1) || !acceptName(level2)) return std::string();
    std::string folder;
    try {
        folder = workArea.getWorkDiskPath(medium);
    } catch (const GarnoxException&) {
        return std::string();
    }
    if (folder.empty()) return std::string();
    return rz::join(rz::join(rz::join(rz::join(folder, "SURVEY"), level0), level1), level2);
}

namespace {

// The folder of the medium read that holds the originals of the work-area folder `folder`, and
// the medium's folder ("ImagePath"); both empty when the originals are named bare.
void placeOnMedium(WorkAreaManager& workArea, unsigned int medium, const std::string& folder, std::string& place,
                   std::string& image) {
    place.clear();
    image.clear();
    // the same place on the medium read: the folder below the medium's work copy
    const std::string work = moldo::reader::workDiskOf(workArea, medium);
    const std::string upperFolder = rz::upperPath(folder);
    if (upperFolder.compare(0, work.size(), work) != 0 ||
        (upperFolder.size() > work.size() && upperFolder[work.size()] != '/')) {
        return;
    }
    const std::string below = folder.size() > work.size() ? folder.substr(work.size() + 1) : std::string();
    image = workArea.getProperties().getProperty("ImagePath").toString();
    if (!image.empty()) place = rz::join(image, below);
}

std::string placedOriginal(const std::string& place, const std::string& image, const std::string& fileName) {
    if (image.empty()) return fileName;
    const std::string path = rz::join(place, fileName);
    if (!rz::liesInside(path, image)) {
        moldo::reader::warnPathOutside(path);
        return std::string();
    }
    return FileInfoGetter::isExist(path) ? path : fileName;
}

}  // namespace

std::string originalFilePath(WorkAreaManager& workArea, unsigned int medium, const std::string& folder,
                             const std::string& fileName) {
    if (fileName.empty() || !acceptName(fileName)) return std::string();
    if (workArea.isDataCheck()) return rz::join(folder, fileName);
    std::string place;
    std::string image;
    placeOnMedium(workArea, medium, folder, place, image);
    return placedOriginal(place, image, fileName);
}

OriginalPlaces::OriginalPlaces(WorkAreaManager& workArea, unsigned int medium, const std::string& folder)
    : m_folder(folder), m_dataCheck(workArea.isDataCheck()) {
    if (m_dataCheck) return;
    placeOnMedium(workArea, medium, folder, m_place, m_image);
    m_placeInside = !m_image.empty() && rz::isSameOrInside(m_place, m_image);
}

std::string OriginalPlaces::pathOf(const std::string& fileName) {
    if (fileName.empty() || !acceptName(fileName)) return std::string();
    if (m_dataCheck) return rz::join(m_folder, fileName);
    if (m_image.empty()) return fileName;
    // a plain file (no link) named by a plain name lies where its folder lies
    const std::string path = rz::join(m_place, fileName);
    if (m_placeInside && rz::isRegularFile(path)) return path;
    return placedOriginal(m_place, m_image, fileName);
}

}  // namespace survey
