#include <moldo/ReadingSteps.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RuleStructure.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/ObjectManager.h>
#include <garnox/OwnedFolders.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/XmlFileInfoReader.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <vector>

namespace {
const char* const kDtdPlaced = "媒体に含まれない[%s]に代えて公開されているDTDファイルを置きました。[%s]";
}  // namespace

namespace moldo {
namespace reader {

std::unique_ptr<IMaster> defaultStructure(SpecOperator& spec) { return defaultStructure(spec, brume::activeProductID()); }

std::unique_ptr<IMaster> defaultStructure(SpecOperator& spec, unsigned int product) {
    std::string relative;
    if (!spec.getMasterFilesByKey("default", "default", MASTER_STRUCT, 0, relative) || relative.empty()) return nullptr;
    std::unique_ptr<IMaster> master(new IMaster(MASTER_TYPE{product, MASTER_STRUCT}));
    if (!master->load(rz::join(CoreMain::getMasterPath(product), rz::normaliseSeparators(relative)), true)) {
        return nullptr;
    }
    return master;
}

SPEC_INFO defaultSpecRecord(const std::string& specClass) {
    SPEC_INFO spec;
    spec.specClass = specClass;
    spec.specKey = "default";
    spec.controlName = "default";
    spec.ruleID = "0";
    return spec;
}

bool createRootObject(SpecOperator& spec, const std::string& specClass, ObjectManager& objects,
                      HierarchyManager& hierarchy) {
    if (!spec.setClassPath(specClass.c_str())) return false;
    std::unique_ptr<IMaster> master = defaultStructure(spec);
    std::unique_ptr<StructMasterOperator> structure = moldo::openMasterOperator<StructMasterOperator>(master.get());
    if (!structure) return false;
    IRoroz* root = objects.create(ROROZ_TYPE{brume::activeProductID(), 0, structure->getRoleType(0)}, 0);
    return root != nullptr && hierarchy.appendChild(root, nullptr) != nullptr;
}

std::string findFileNoCase(const std::string& folder, const std::string& name, bool& listed) {
    std::vector<rz::FolderEntry> entries;
    listed = rz::listFolder(folder, entries);
    if (!listed) return std::string();
    for (const rz::FolderEntry& entry : entries) {
        if (!entry.folder && !entry.link && !entry.special && entry.name != "." && entry.name != ".." && rz::mbEqualsNoCase(entry.name, name)) {
            return entry.name;
        }
    }
    return std::string();
}

std::string shippedDtdOf(LoadMapMasterOperator& loadMap, const std::string& xmlPath, const XMLFILE_INFO& header) {
    if (!rz::isPlainFileName(header.dtdFileName) || header.dtdVersion.empty()) return std::string();
    SPEC_INFO filter;
    filter.fileName = FileInfoGetter::getFileName(xmlPath);
    filter.dtdFileName = header.dtdFileName;
    filter.dtdVersion = header.dtdVersion;
    // editions that share a DTD name and version are told apart by the guideline the file names
    std::vector<SPEC_INFO> entries;
    filter.baseName = header.guidelineName;
    if (filter.baseName.empty() || loadMap.getSpecInfo(entries, filter) == 0) {
        filter.baseName.clear();
        if (loadMap.getSpecInfo(entries, filter) == 0) return std::string();
    }
    const std::string masters = CoreMain::getMasterPath(brume::activeProductID());
    SpecOperator spec;
    for (const SPEC_INFO& entry : entries) {
        std::string schema;
        if (!spec.setClassPath(entry.specClass.c_str()) ||
            !spec.getMasterFilesByKey(entry.controlName.c_str(), entry.specKey.c_str(), MASTER_SCHEMA,
                                      static_cast<unsigned int>(std::atoi(entry.ruleID.c_str())), schema) ||
            schema.empty()) {
            continue;
        }
        const std::string folder = FileInfoGetter::getParentPath(rz::join(masters, rz::normaliseSeparators(schema)));
        const std::string published = rz::join(folder, header.dtdFileName);
        if (FileInfoGetter::isExist(published)) return published;
    }
    return std::string();
}

void readWithShippedDtd(LoadMapMasterOperator& loadMap, XmlFileInfoReader& reader, const std::string& xmlPath,
                        const std::string& workRoot) {
    // the header as written, without the parse that would need the DTD
    XmlFileInfoReader text(xmlPath);
    XMLFILE_INFO header;
    if (!text.getXmlFileInfoStream(header)) return;
    const std::string published = shippedDtdOf(loadMap, xmlPath, header);
    if (published.empty()) return;
    const std::string beside = rz::join(FileInfoGetter::getParentPath(xmlPath), header.dtdFileName);
    if (FileInfoGetter::isExist(beside)) {
        if (!sameFile(beside, published)) reader.validateWith(published, header.dtdFileName);
        return;
    }
    if (!workRoot.empty() && rz::liesInside(xmlPath, workRoot) && garnox::copyIntoOwnedFolder(published, beside)) {
        CommonFunction::normalLogging(
            formatString(kDtdPlaced, header.dtdFileName.c_str(), rz::diskSpelling(beside).c_str()));
        return;
    }
    reader.validateWith(published, header.dtdFileName);
}

void readWithShippedDtd(XmlFileInfoReader& reader, const std::string& xmlPath) {
    try {
        std::unique_ptr<LoadMapMasterOperator> loadMap =
            openMasterOperator<LoadMapMasterOperator>(CommonFunction::getCommonMaster(MASTER_LOADMAP));
        if (loadMap) readWithShippedDtd(*loadMap, reader, xmlPath, std::string());
    } catch (const std::exception&) {
        // without the load map the file is read against the DTD beside it, as before
    }
}

void startOrRelease(const std::function<bool()>& start, const std::function<void()>& release) {
    bool started = false;
    try {
        started = start();
    } catch (...) {
        release();
        throw;
    }
    if (!started) {
        release();
        throw GarnoxException("初期化に失敗しました。");
    }
}

}  // namespace reader
}  // namespace moldo
