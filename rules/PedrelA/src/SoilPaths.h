// Where the soil-test readers look: the path of a medium's object relative to the medium folder,
// whether it lies directly in BORING/TEST, the names of the soil-test list, the folder name of a
// 試験情報 and the files lying directly in a folder of the medium.
#pragma once

#include <garnox/WorkAreaManager.h>

#include <string>
#include <vector>

class Xcs270XmlNode;

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {
namespace soil {

// `relative` (a path relative to the image folder or the work folder, "DISK1/BORING/TEST/X") without
// the medium's folder "DISK<medium>" and its separator when it starts there; unchanged otherwise.
std::string belowMediumFolder(const std::string& relative, unsigned int medium);
// Whether the path relative to the medium folder names an object directly in BORING/TEST
// (letter case ignored).
bool liesInTestFolder(const std::string& belowMedium);
// STLIST.XML or STLIST.PDF in any letter case.
bool isListFileName(const std::string& name);
// The text of the first フォルダ名 (letter case ignored) of the record or below it that has a first
// child, in document order; empty when there is none.
std::string folderNameOf(const Xcs270XmlNode& record);
// The work area's files (no folders) lying directly in the folder `belowMedium` ("BORING/TEST/BRG0001")
// of the medium, in the work area's order. BrumeException without the work-area manager.
std::vector<WorkAreaManager::WorkAreaObject*> filesIn(const std::string& belowMedium, unsigned int medium);
// The work-area path of `belowMedium` ("BORING/TEST/BRG0001/T0001.PDF") on the medium: the work
// area's entry when it lists one, else the path it would have there (so existence checks see it
// missing). `listed` tells which. BrumeException without the work-area manager.
std::string workAreaPath(const std::string& belowMedium, unsigned int medium, bool* listed = nullptr);
// The path of the file `name` lying directly in the folder `belowMedium` of the medium, as the
// work area lists it (letter case ignored); the would-be path when it lists none.
std::string fileInWorkArea(const std::string& belowMedium, const std::string& name, unsigned int medium);
// An object's path relative to its medium folder, from the work area's or the image folder.
std::string relativeToMedium(const std::string& path, unsigned int medium);

}  // namespace soil
}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
