// What the soil-test pack's tests share beyond the geology packs' fixture: the soil-test rule of
// the edition H15_07, a data folder's record (試験情報) written from a few values, data folders and
// other soil-test objects in the delivery tree, and work-area entries of a medium's files.
#pragma once

#include "BoringFixture.h"

#include <garnox/WorkAreaManager.h>

#include <functional>
#include <string>
#include <vector>

class IRoroz;
class RuleImpl;
class TreeNode;
class ViewNode;

namespace soil_test {

// The coordinates of a data folder's record, as its elements hold them.
struct Place {
    std::string latitude[3] = {"35", "30", "0"};
    std::string longitude[3] = {"139", "45", "0"};
};

// A 試験情報 of GRNDTST.XML (CP932) with the folder name, the coordinates and, when not empty, the
// boring exchange data file it refers to; `extra` goes at its end.
std::string folderRecord(const std::string& folder, const Place& place = Place(), const std::string& boringFile = "",
                         const std::string& extra = "");

// A view's tree below `node` as "path|kind|object" lines, to compare two builds.
void describeView(ViewNode* node, const std::string& path, std::vector<std::string>& lines);

// A copy of the sample table at `table` (UTF-8) after `edit`, in a new temporary folder; its path.
std::string editedTable(const std::string& table, const std::function<void(std::string&)>& edit);

class SoilFixture : public boring_test::BoringFixture {
protected:
    void SetUp() override;

    // The soil-test rule of the shipped spec definitions (loaded in SetUp).
    RuleImpl* soil = nullptr;
    // A data folder (kind 5018) whose record is `record`, named `name`, below the tree's root.
    IRoroz* dataFolder(const std::string& record, const std::string& name);
    // An object of the kind and roles named `name` below `parent`.
    IRoroz* object(unsigned int kind, unsigned int roles, const std::string& name, TreeNode* parent);
    // A work-area entry of the medium for `relative` (below the work folder's copy of medium 1):
    // a folder (kind 0) when it ends with "/", else a file.
    WorkAreaManager::WorkAreaObject* entry(const std::string& relative, unsigned int medium = 1);
    // The work folder's copy of medium 1.
    std::string workDisk() const;
};

}  // namespace soil_test
