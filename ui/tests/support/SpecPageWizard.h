// The ordering-documents wizard on page 14 with a 特記仕様書 folder of its own: the Dm tree (an order
// folder with an index and a 特記仕様書 folder), the ordering documents' structure master and rules for
// registering files, a work folder, and a chooser standing in for the open dialog.
#pragma once

#include "DrawingsWizard.h"
#include "XmlEditing.h"

#include <tarrow/DmSpecSelectPageController.h>
#include <tarrow/DmSpecSelectPageObserver.h>
#include <tarrow/DmSpecSelectPageSubject.h>

#include "CDmWizardPages.h"

#include <garnox/Properties.h>
#include <garnox/RorozRealFile.h>
#include <tholm/DmHierarchyManager.h>

#include <grid/VSFlexGrid.h>

#include <cstdio>
#include <functional>
#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

class SpecPage : public DrawingsWizard {
protected:
    void SetUp() override {
        DrawingsWizard::SetUp();
        makeWizard();
        auto earlier = wizard->realPage;
        wizard->realPage = [this, earlier](unsigned int number, RealPage& page) {
            if (number == 14)
                return real<DmSpecSelectPageObserver, DmSpecSelectPageSubject, DmSpecSelectPageController>(page);
            return earlier(number, page);
        };
        dmHierarchy = new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY});
        add(MANAGER_DM_HIERARCHY, dmHierarchy);
        dmObjects = new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT});
        add(MANAGER_DM_OBJECT, dmObjects);
        schemas = new OneDmSchemaManager(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER});
        add(MANAGER_DM_SCHEMA_MASTER, schemas);
        add(MANAGER_SCHEMA_MASTER, new NoDeliveredSchemas(MANAGER_TYPE{product, MANAGER_SCHEMA_MASTER}));
        // registration follows the ordering documents' structure master
        drop(MANAGER_RULES_FACTORY);
        specRules = new ChoiceRuleFactory(MANAGER_TYPE{product, MANAGER_RULES_FACTORY});
        add(MANAGER_RULES_FACTORY, specRules);
        files = rz::test::makeTempDir("specpage");
        rz::test::writeFile(rz::join(files, "SCHEMA_C.XML"), indexSchemaXml());
        rz::test::writeFile(rz::join(files, "STRUCT.XML"), orderStructXml());
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(rz::join(files, "SCHEMA_C.XML"), true));
        schemas->master = schema.get();
        auto* structure = new IMaster(MASTER_TYPE{product, MASTER_STRUCT});
        ASSERT_TRUE(structure->load(rz::join(files, "STRUCT.XML"), true));
        specRules->rule.masters[MASTER_STRUCT] = structure;
        work = rz::test::makeTempDir("specwork");
        dmWorkArea->getProperties().setProperty("TempPathDisk1", MasterItem(work));

        IRoroz* order = folder(nullptr, "ORDER");
        folder(order, "INDEX");
        spec = folder(order, "SPEC");
    }
    void TearDown() override {
        DmSpecSelectPageController::setFileChooser(nullptr);
        DrawingsWizard::TearDown();
    }
    IRoroz* folder(IRoroz* parent, const std::string& name) {
        IRoroz* made = dmObjects->create(ROROZ_TYPE{product, 2000, ROLE_FOLDER}, 0);
        made->setName(name);
        dmHierarchy->appendChild(made, parent != nullptr ? parent->getTreeMainRef() : nullptr);
        return made;
    }
    // A file on disk of the name.
    std::string file(const std::string& name) {
        const std::string path = rz::join(files, name);
        rz::test::writeFile(path, name);
        return path;
    }
    // Files put straight into the 特記仕様書 folder, named from SRC0001 on (`first` on), their paths in
    // the test's folder or in `folder`.
    void listed(int count, const char* ext = "pdf", int first = 1, const std::string& folder = std::string()) {
        for (int i = 0; i < count; ++i) {
            IRoroz* made = dmObjects->create(ROROZ_TYPE{product, DmSpecSelectPageSubject::kSpecKind, ROLE_REALFILE}, 0);
            char name[32];
            std::snprintf(name, sizeof name, "SRC%04d.%s", i + first, ext);
            made->setName(name);
            dynamic_cast<RorozRealFile&>(made->getRole(ROLE_REALFILE))
                .setPath(rz::join(folder.empty() ? files : folder, name));
            dmHierarchy->appendChild(made, spec->getTreeMainRef());
        }
    }
    void choose(const std::vector<std::string>& paths) {
        DmSpecSelectPageController::setFileChooser([paths](std::vector<std::string>& out) {
            out = paths;
            return true;
        });
    }
    void onPage(const std::function<void(CDmSpecSelectPage&, CVSFlexGrid&, DmSpecSelectPageController&,
                                         DmSpecSelectPageObserver&)>& steps) {
        open(13, {[&](HWND) {
                      auto* shown = page<CDmSpecSelectPage>(14);
                      ASSERT_NE(shown, nullptr);
                      ASSERT_NE(shown->getGrid(), nullptr);
                      auto* controller = controllerOf<DmSpecSelectPageController>(shown);
                      ASSERT_NE(controller, nullptr);
                      auto* observer = dynamic_cast<DmSpecSelectPageObserver*>(controller->getObserver());
                      ASSERT_NE(observer, nullptr);
                      steps(*shown, *shown->getGrid(), *controller, *observer);
                  },
                  cancelled()});
    }
    static std::vector<std::string> column(CVSFlexGrid& grid, long col) {
        std::vector<std::string> out;
        for (long row = 1; row < grid.GetRows(); ++row) out.push_back(std::string(grid.GetTextMatrix(row, col)));
        return out;
    }
    // The names of the 特記仕様書 folder's children in tree order.
    std::vector<std::string> inFolder() {
        std::vector<std::string> out;
        for (TreeNode* child = spec->getTreeMainRef()->getFirstChild(); child != nullptr;
             child = child->getNextSibling())
            out.push_back(child->getReference()->getName());
        return out;
    }

    DmHierarchyManager* dmHierarchy = nullptr;
    DmObjectManager* dmObjects = nullptr;
    OneDmSchemaManager* schemas = nullptr;
    ChoiceRuleFactory* specRules = nullptr;
    std::unique_ptr<SchemaMaster> schema;
    std::string files;
    std::string work;
    IRoroz* spec = nullptr;
};

}  // namespace tarrow_test
