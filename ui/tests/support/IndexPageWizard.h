// The ordering-documents wizard on page 13 with an index object of its own: the Dm tree (an
// order folder, a disk folder, the index with its XML data laid out from the small index schema),
// the schema managers and a clock fixed on one day.
#pragma once

#include "DrawingsWizard.h"
#include "XmlEditing.h"

#include <tarrow/DmIndexPageController.h>
#include <tarrow/DmIndexPageObserver.h>
#include <tarrow/DmIndexPageSubject.h>

#include "CDmWizardPages.h"

#include <tholm/DmHierarchyManager.h>

#include <grid/VSFlexGrid.h>
#include <grid/grid.h>

#include <ctime>
#include <functional>
#include <memory>
#include <string>

namespace tarrow_test {

// 2026-12-29 12:00 UTC: the same day in every time zone of the tests' machines
inline const std::time_t kToday = 1798545600;
inline const unsigned int kIndexPageKind = 2001;

class IndexPage : public DrawingsWizard {
protected:
    void SetUp() override {
        DrawingsWizard::SetUp();
        makeWizard();
        auto earlier = wizard->realPage;
        wizard->realPage = [this, earlier](unsigned int number, RealPage& page) {
            if (number == 13) return real<DmIndexPageObserver, DmIndexPageSubject, DmIndexPageController>(page);
            return earlier(number, page);
        };
        dmHierarchy = new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY});
        add(MANAGER_DM_HIERARCHY, dmHierarchy);
        dmObjects = new DmObjectManager(MANAGER_TYPE{product, MANAGER_DM_OBJECT});
        add(MANAGER_DM_OBJECT, dmObjects);
        schemas = new OneDmSchemaManager(MANAGER_TYPE{product, MANAGER_DM_SCHEMA_MASTER});
        add(MANAGER_DM_SCHEMA_MASTER, schemas);
        add(MANAGER_SCHEMA_MASTER, new NoDeliveredSchemas(MANAGER_TYPE{product, MANAGER_SCHEMA_MASTER}));
        const std::string dir = rz::test::makeTempDir("indexpage");
        rz::test::writeFile(rz::join(dir, "SCHEMA_C.XML"), indexSchemaXml());
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(rz::join(dir, "SCHEMA_C.XML"), true));
        schemas->master = schema.get();

        IRoroz* order = folder(nullptr);
        IRoroz* disk = folder(order);
        index = dmObjects->create(ROROZ_TYPE{product, kIndexPageKind, ROLE_CONTROLFILE}, 0);
        data = new RecordingXmlData(ROROZ_TYPE{product, kIndexPageKind, ROLE_XMLDATA});
        index->addRole(data);
        data->setSectionType(1);
        ASSERT_TRUE(data->initData());
        dmHierarchy->appendChild(index, disk->getTreeMainRef());
        DmIndexPageObserver::setClock([] { return kToday; });
    }
    void TearDown() override {
        DmIndexPageObserver::setClock(nullptr);
        DrawingsWizard::TearDown();
    }
    IRoroz* folder(IRoroz* parent) {
        IRoroz* made = dmObjects->create(ROROZ_TYPE{product, 2000, ROLE_FOLDER}, 0);
        dmHierarchy->appendChild(made, parent != nullptr ? parent->getTreeMainRef() : nullptr);
        return made;
    }
    // Runs the steps on page 13, then cancels the wizard.
    void onPage(const std::function<void(CDmIndexPage&, CVSFlexGrid&, DmIndexPageController&)>& steps) {
        open(12, {[&](HWND) {
                      auto* shown = page<CDmIndexPage>(13);
                      ASSERT_NE(shown, nullptr);
                      ASSERT_NE(shown->getGrid(), nullptr);
                      auto* controller = controllerOf<DmIndexPageController>(shown);
                      ASSERT_NE(controller, nullptr);
                      steps(*shown, *shown->getGrid(), *controller);
                  },
                  cancelled()});
    }
    static long rowOf(CVSFlexGrid& grid, const std::string& name) {
        for (long row = 1; row < grid.GetRows(); ++row)
            if (std::string(grid.GetTextMatrix(row, 0)) == name) return row;
        return -1;
    }
    static long cell(CVSFlexGrid& grid, long setting, long row, long col) {
        return grid.GetCell(setting, row, col, row, col).deref().asLong();
    }
    static void edited(CDmIndexPage& page, long row) {
        page.OnControlEvent(1083, rz::grid::kAfterEdit, {COleVariant::i4(row), COleVariant::i4(1)});
    }

    DmHierarchyManager* dmHierarchy = nullptr;
    DmObjectManager* dmObjects = nullptr;
    OneDmSchemaManager* schemas = nullptr;
    std::unique_ptr<SchemaMaster> schema;
    IRoroz* index = nullptr;
    RecordingXmlData* data = nullptr;
};

}  // namespace tarrow_test
