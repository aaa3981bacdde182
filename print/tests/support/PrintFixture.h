// What the printing tests share: the user interface's test product with an object manager, a
// hierarchy, the file list's one-rule factory (its structure master relates records, sub-records,
// files and folders) and helpers that make delivery objects with real files.
#pragma once

#include "../../../ui/tests/support/FileListModel.h"

#include <garnox/HierarchyManager.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>

#include <moldo/RoleAccess.h>

#include <string>

namespace inkra_test {

class PrintFixture : public tarrow_test::FileListModel {
protected:
    void SetUp() override {
        FileListModel::SetUp();
        hierarchy = new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY});
        add(MANAGER_HIERARCHY, hierarchy);
    }

    // A real file of the delivery (its path set), without pages unless told.
    IRoroz* file(const std::string& name, const std::string& path = std::string(), long pages = 1) {
        IRoroz* object = make(tarrow_test::kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO, name);
        auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE);
        real->setOnlyPath(path.empty() ? rz::join(folder, name) : path);
        real->setMaxPage(pages);
        return object;
    }
    void relate(IRoroz* object, IRoroz* other) { getRole<RorozRelate>(object, ROLE_RELATE)->addRelate(other); }

    HierarchyManager* hierarchy = nullptr;
};

}  // namespace inkra_test
