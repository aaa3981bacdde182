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

#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <cstdlib>
#include <memory>
#include <vector>

namespace {
const char* const kDtdPlaced = "媒体に含まれない[%s]に代えて公開されているDTDファイルを置きました。[%s]";
const char* const kOwnDtdPlaced =
    "媒体に含まれない[%s]に代えて本システムのDTDファイルを置きました(公開されているDTDファイルとは照合されていません)。[%s]";
const char* const kDtdDiffers = "媒体に含まれる[%s]は公開されているDTDファイルと一致していない可能性があります。";
const char* const kOwnDtdDiffers =
    "媒体に含まれる[%s]は本システムのDTDファイルと一致していない可能性があります(本システムのDTDファイルは公開されているDTDファイルとは照合されていません)。";
const char* const kPublishedMark = "PUBLISHED";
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
    std::string schemaMaster;
    return shippedDtdOf(loadMap, xmlPath, header, schemaMaster);
}

std::string shippedDtdOf(LoadMapMasterOperator& loadMap, const std::string& xmlPath, const XMLFILE_INFO& header,
                         std::string& schemaMaster) {
    schemaMaster.clear();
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
        const std::string schemaPath = rz::join(masters, rz::normaliseSeparators(schema));
        const std::string published = rz::join(FileInfoGetter::getParentPath(schemaPath), header.dtdFileName);
        if (FileInfoGetter::isExist(published)) {
            schemaMaster = schemaPath;
            return published;
        }
    }
    return std::string();
}

bool isPublishedDtd(XmlDOMDocument& schemaMaster, const std::string& dtdName) {
    try {
        const Xcs270XmlNode root = schemaMaster.getDocument().getDocumentElement();
        if (root.isNull()) return false;
        const Xcs270XmlNodeList marks = root.getElementsByTagName(kPublishedMark);
        for (int i = 0; i < marks.getLength(); ++i) {
            const Xcs270XmlNode text = marks.item(i).getFirstChild();
            if (!text.isNull() && rz::mbEqualsNoCase(trimLeft(trimRight(text.getValue())), dtdName)) return true;
        }
    } catch (const Xcs270XmlException&) {
        // an unreadable master marks nothing as published
    }
    return false;
}

bool isPublishedDtd(const std::string& schemaMasterPath, const std::string& dtdName) {
    if (schemaMasterPath.empty()) return false;
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document->load(schemaMasterPath, false)) return false;
    return isPublishedDtd(*document, dtdName);
}

std::string dtdDiffersMessage(const std::string& dtdName, bool published) {
    return formatString(published ? kDtdDiffers : kOwnDtdDiffers, dtdName.c_str());
}

void readWithShippedDtd(LoadMapMasterOperator& loadMap, XmlFileInfoReader& reader, const std::string& xmlPath,
                        const std::string& workRoot) {
    // the header as written, without the parse that would need the DTD
    XmlFileInfoReader text(xmlPath);
    XMLFILE_INFO header;
    if (!text.getXmlFileInfoStream(header)) return;
    std::string schemaMaster;
    const std::string published = shippedDtdOf(loadMap, xmlPath, header, schemaMaster);
    if (published.empty()) return;
    const std::string beside = rz::join(FileInfoGetter::getParentPath(xmlPath), header.dtdFileName);
    if (FileInfoGetter::isExist(beside)) {
        if (!sameFile(beside, published)) reader.validateWith(published, header.dtdFileName);
        return;
    }
    if (!workRoot.empty() && rz::liesInside(xmlPath, workRoot) && garnox::copyIntoOwnedFolder(published, beside)) {
        CommonFunction::normalLogging(formatString(isPublishedDtd(schemaMaster, header.dtdFileName) ? kDtdPlaced : kOwnDtdPlaced,
                                                   header.dtdFileName.c_str(), rz::diskSpelling(beside).c_str()));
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
