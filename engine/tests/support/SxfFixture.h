// A product of its own per SXF test: the delivered data's managers (logging 9, hierarchy 1,
// objects 2, work area 7) and the ordering documents' (objects 16, work area 17) with the schema
// master of SxfRecord.h (manager 19), whose special element 1 is the drawing's new name. Drawings
// are ordering-documents objects with a path and that value.
#pragma once

#include "SxfRecord.h"

#include <ManagerRegistryFixture.h>

#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>
#include <tholm/DmSchemaMasterManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMaster.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>

#include <testkit/testkit.h>

#include <memory>
#include <string>
#include <vector>

namespace sxf_test {

class SxfFixture : public brume_test::ManagerRegistryFixture {
protected:
    SxfFixture() : ManagerRegistryFixture(8600) {}

    void SetUp() override {
        ManagerRegistryFixture::SetUp();
        logging = add(new LoggingManager(MANAGER_TYPE{product, 9}));
        hierarchy = add(new HierarchyManager(MANAGER_TYPE{product, 1}));
        objects = add(new ObjectManager(MANAGER_TYPE{product, 2}));
        workArea = add(new WorkAreaManager(MANAGER_TYPE{product, 7}));
        dmObjects = add(new DmObjectManager(MANAGER_TYPE{product, 16}));
        dmWorkArea = add(new DmWorkAreaManager(MANAGER_TYPE{product, 17}));
        dmSchemas = add(new FixedDmSchemaManager(MANAGER_TYPE{product, 19}));
        logging->initialize();
        workArea->initialize();
        workArea->initWorkArea(new Properties());  // false without a medium-information manager; the record is taken
        ASSERT_TRUE(workArea->isProperties());
        dmWorkArea->initialize();
        ASSERT_TRUE(dmWorkArea->initWorkArea(new Properties()));
        folder = rz::test::makeTempDir("sxf");
        rz::test::writeFile(folder + "/SCHEMAMST.XML", schemaMasterXml());
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{product, MASTER_SCHEMA});
        ASSERT_TRUE(schema->load(folder + "/SCHEMAMST.XML", true));
        dmSchemas->answer = schema.get();
    }

    // An ordering-documents drawing at `path` whose record names `newName`.
    IRoroz* drawing(const std::string& path, const std::string& newName) {
        held.emplace_back();
        dmObjects->setMasterData(drawingStructRecord(held.back()));
        IRoroz* object = dmObjects->create(ROROZ_TYPE{product, 500, ROLE_REALFILE | ROLE_XMLDATA}, 0);
        dynamic_cast<RorozRealFile&>(object->getRole(ROLE_REALFILE)).setOnlyPath(path);
        dynamic_cast<DmRorozXmlData&>(object->getRole(ROLE_XMLDATA)).setData("新図面名", newName);
        return object;
    }

    static RorozHasCadRefFile* rasterRole(IRoroz* object) {
        return object->hasRole(ROLE_HASCADREFFILE)
                   ? dynamic_cast<RorozHasCadRefFile*>(&object->getRole(ROLE_HASCADREFFILE))
                   : nullptr;
    }

    static std::vector<RefFile> refFiles(IRoroz* object) {
        std::vector<RefFile> list;
        if (RorozHasCadRefFile* role = rasterRole(object)) role->getRefList(list);
        return list;
    }

    std::vector<std::string> logLinesWith(const std::string& text) const { return logLinesHolding(text, false); }

    std::string folder;
    std::vector<std::unique_ptr<XmlDOMDocument>> held;
    std::unique_ptr<SchemaMaster> schema;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    DmObjectManager* dmObjects = nullptr;
    DmWorkAreaManager* dmWorkArea = nullptr;
    FixedDmSchemaManager* dmSchemas = nullptr;
};

}  // namespace sxf_test
