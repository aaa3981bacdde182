// Fuzz target: the engine's reader of SXF drawings (STEPFileReader) over a drawing, its SAF file
// and an attribute file "A.SAF" that the drawing may name (the input's three parts). The first
// byte chooses the form (".SFC" or ".P21"), the saved version, whether the SAF file is said to
// exist and whether the copy is written once or numbered. Every file the reader makes in the
// temporary folder must be one that the drawing's raster role records.
#include "SxfRecord.h"

#include <moldo/STEPFileReader.h>

#include <tholm/DmObjectManager.h>
#include <tholm/DmRorozXmlData.h>

#include <garnox/RorozHasCadRefFile.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/SchemaMaster.h>

#include <brume/CoreMain.h>

#include <win32/fileapi.h>
#include <win32/folders.h>
#include <win32/path.h>

#include <testkit/fuzzkit.h>

#include <cstddef>
#include <cstdint>
#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

// The ordering-documents object and schema managers of one product, made once per process. No
// logging manager is registered: failures log nothing.
struct Product {
    static Product& instance() {
        static Product* product = new Product();  // lives as long as the core
        return *product;
    }

    static const unsigned kProduct = 7998;
    std::string folder;
    DmObjectManager* objects;
    std::unique_ptr<SchemaMaster> schema;
    std::unique_ptr<XmlDOMDocument> record;

private:
    Product() {
        folder = rz::fuzz::folder("step");
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        objects = new DmObjectManager(MANAGER_TYPE{kProduct, 16});
        auto* schemas = new sxf_test::FixedDmSchemaManager(MANAGER_TYPE{kProduct, 19});
        core->appendManager(objects->getType(), objects);
        core->appendManager(schemas->getType(), schemas);
        const std::string schemaPath = rz::join(rz::fuzz::folder("masters"), "SCHEMAMST.XML");
        rz::fuzz::writeFile(schemaPath, sxf_test::schemaMasterXml());
        schema = std::make_unique<SchemaMaster>(MASTER_TYPE{kProduct, MASTER_SCHEMA});
        if (!schema->load(schemaPath, true)) rz::fuzz::fail("the schema master does not load");
        schemas->answer = schema.get();
    }
};

// The files "DEN..." of the temporary folder that the reader uses.
std::set<std::string> temporaryFiles() {
    char folder[MAX_PATH] = {};
    const DWORD length = GetTempPathA(sizeof folder, folder);
    std::set<std::string> found;
    std::vector<rz::FolderEntry> entries;
    if (length == 0 || !rz::listFolder(folder, entries)) return found;
    for (const rz::FolderEntry& e : entries)
        if (!e.folder && e.name.compare(0, 3, "DEN") == 0) found.insert(rz::join(folder, e.name));
    return found;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
    Product& product = Product::instance();
    if (size == 0) return 0;
    const unsigned choice = data[0];
    const std::vector<std::string> parts = rz::fuzz::split(data + 1, size - 1, 3);
    const bool ap202 = choice & 1;
    const std::string path = rz::join(product.folder, ap202 ? "D1.P21" : "D1.SFC");
    for (const char* name : {"D1.P21", "D1.SFC"}) DeleteFileA(rz::join(product.folder, name).c_str());
    rz::fuzz::writeFile(path, parts[0]);
    rz::fuzz::writeFile(rz::join(product.folder, "D1.SAF"), parts[1]);
    rz::fuzz::writeFile(rz::join(product.folder, "A.SAF"), parts[2]);

    product.objects->reInitialize();
    product.objects->setMasterData(sxf_test::drawingStructRecord(product.record));
    IRoroz* drawing = product.objects->create(ROROZ_TYPE{Product::kProduct, 500, ROLE_REALFILE | ROLE_XMLDATA}, 0);
    dynamic_cast<RorozRealFile&>(drawing->getRole(ROLE_REALFILE)).setOnlyPath(path);
    dynamic_cast<DmRorozXmlData&>(drawing->getRole(ROLE_XMLDATA)).setData("新図面名", ap202 ? "D0PL001Z.P21" : "D0PL001Z.SFC");
    {
        STEPFileReader reader(drawing);
        if (choice & 2) reader.isIncludeRefFile();
        reader.isIncludeRefFileSXF3();
        reader.setDrawSaveVer(choice & 4 ? "3.0" : "2.0");
        reader.setSafFileExist(choice & 8);
        if (choice & 16) {
            reader.write();
        } else {
            int rasters = 0;
            int attributes = 0;
            STEPFileReader::RenameTable renames;
            reader.writeMulti(rasters, attributes, renames);
        }
        reader.searchSXFAttributeFile(drawing, choice & 32 ? "SAF" : "ATR");
    }

    std::set<std::string> recorded;
    if (drawing->hasRole(ROLE_HASCADREFFILE)) {
        auto& role = dynamic_cast<RorozHasCadRefFile&>(drawing->getRole(ROLE_HASCADREFFILE));
        if (!role.getCadTmpPath().empty()) recorded.insert(role.getCadTmpPath());
        std::vector<RefFile> files;
        role.getRefList(files);
        for (const RefFile& file : files)
            if (file.kind == 1) recorded.insert(file.path);
    }
    for (const std::string& file : temporaryFiles())
        if (!recorded.count(file)) rz::fuzz::fail("a temporary file that nothing records: " + file);
    product.objects->reInitialize();
    for (const std::string& file : temporaryFiles()) DeleteFileA(file.c_str());
    return 0;
}
