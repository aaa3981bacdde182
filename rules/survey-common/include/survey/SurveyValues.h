// The guard for values that survey management files give as paths and names (result and record
// folder paths, folder names of result records, original file names): they are used only as
// places inside the medium. A refused value is logged once (the image-read warning 400 on paths
// outside the work area) and nothing is looked up for it.
#pragma once

#include <string>

class WorkAreaManager;

namespace survey {

// A folder path relative to the medium ("SURVEY/KITEN/DATA_1", '\' accepted): not absolute, no
// empty, "." or ".." component, no NUL. The accepted value comes back with '/' separators in
// `normalised`. A refused value is logged.
bool acceptFolderPath(const std::string& value, std::string& normalised);
// One folder or file name: empty (nothing to add) or a plain name without separator, "." or "..".
// A refused name is logged.
bool acceptName(const std::string& name);

// The work folder of the medium (`WorkAreaManager::getWorkDiskPath`) joined with "SURVEY" and the
// accepted folder names; empty names add nothing. Empty when a name is refused or the work area
// has no folder for the medium.
std::string surveyFolderOf(WorkAreaManager& workArea, unsigned int medium, const std::string& level0,
                           const std::string& level1, const std::string& level2);

// The path of an original file named in a result record whose result folder is `folder` (a path
// below the medium's work folder): with data checking on, the folder and the name; otherwise the
// same place below the medium read ("ImagePath") when a file exists there, else the bare name.
// Empty when the name is refused or the place would leave the medium.
std::string originalFilePath(WorkAreaManager& workArea, unsigned int medium, const std::string& folder,
                             const std::string& fileName);

// `originalFilePath` for the many originals of one result folder: what depends on the folder
// alone (its place on the medium read, whether that place stays inside the medium) is found once;
// a name that is a plain file there then costs one look at the file, anything else takes the full
// way of `originalFilePath`.
class OriginalPlaces {
public:
    OriginalPlaces(WorkAreaManager& workArea, unsigned int medium, const std::string& folder);
    std::string pathOf(const std::string& fileName);

private:
    std::string m_folder;
    bool m_dataCheck = false;
    // the folder's place on the medium read; empty when names stay bare
    std::string m_image;
    std::string m_place;
    bool m_placeInside = false;
};

}  // namespace survey
