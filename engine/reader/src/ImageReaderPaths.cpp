// Where the reader looks for what a management file names: the folder chain of a kind below the
// medium folder, the base folder of a kind (the work copy or the medium read), the file name a
// record gives and the paths made of them, and whether a record's file is taken care of already.
#include <moldo/CheckerSupport.h>
#include <moldo/FileRegistCheckErrorCommonFunction.h>
#include <moldo/FileRegistCommonFunction.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/ReaderPaths.h>
#include <moldo/RecordFields.h>

#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>

namespace {

using moldo::reader::number;
using moldo::reader::text;

}  // namespace

// Climbs from the kind to the top and puts each name in front of the path. The top record, whose
// parent is 0, adds no name. With 1 at the top, DOC (2) under it and PIC (3) under DOC, kind 3
// gives DOC/PIC and kind 1 an empty path.
std::string ImageReaderImpl::makeFolderPath(unsigned int kind, StructMasterOperator* structure) {
    std::string path;
    if (structure == nullptr) return path;
    // a master whose parents run in a circle ends after one pass over its records
    for (unsigned int steps = 0; steps <= structure->getCount(); ++steps) {
        const unsigned int parent = structure->getParentID(kind);
        if (parent == 0) break;
        path = rz::join(structure->getName(kind), path);
        kind = parent;
    }
    return path;
}

// Gives the folders above the kind without the kind itself, beginning with the medium folder in
// place of the top record's name. For PIC under DOC under the top, that is the medium folder
// followed by DOC. A kind without a parent gives an empty path, which callers take as having no
// place on the medium.
std::string ImageReaderImpl::makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) {
    std::string path;
    if (structure == nullptr) return path;
    // Only paths from the reader's own structure master are cached, as the same kind number can
    // mean something else in another. The medium number is part of the key because the medium
    // folder's name is part of the path.
    const bool own = structure == m_structMasterOperator;
    if (own) {
        const auto known = m_parentFolderPaths.find({kind, m_mediaNum});
        if (known != m_parentFolderPaths.end()) return known->second;
    }
    unsigned int parent = structure->getParentID(kind);
    for (unsigned int steps = 0; parent != 0 && steps <= structure->getCount(); ++steps) {
        const unsigned int up = structure->getParentID(parent);
        path = rz::join(up == 0 ? garnox::mediumFolderName(m_mediaNum) : structure->getName(parent), path);
        parent = up;
    }
    if (own) m_parentFolderPaths.emplace(std::make_pair(kind, m_mediaNum), path);
    return path;
}

// Neither parameter is used: the answer depends on m_xmlPath and m_xmlInfo alone.
std::string ImageReaderImpl::getSchemaPath(unsigned int, StructMasterOperator*) {
    // the parser reads the DTD beside the file by its base name only
    return rz::join(FileInfoGetter::getParentPath(m_xmlPath),
                    rz::fileName(rz::normaliseSeparators(m_xmlInfo.dtdFileName)));
}

// The path of a kind that can be located without an element of the document. The function passed
// on runs only for a regulation folder; startObjectPath answers the other cases itself.
std::string ImageReaderImpl::getPath(unsigned int kind) {
    return startObjectPath(kind, [this](StructMasterOperator& structure, const std::string& relative) {
        // the folder of the management file's work copy, as many levels up as its folder is deep
        const size_t depth = levelsToMediumFolder(structure, relative);
        Properties& settings = getWorkAreaManager()->getProperties();
        const std::string work = rz::upperPath(rz::join(rz::join(settings.getProperty("WorkPath").toString(), "WORK"),
                                                        garnox::mediumFolderName(settings.getProperty("MediaNum").toUInt())));
        const std::string image = rz::upperPath(settings.getProperty("ImagePath").toString());
        std::string path = m_xmlPath;
        // Outside a data check, a path that is not yet in the work folder is carried over from the
        // image folder. In a data check the files are addressed where they lie.
        if (!getWorkAreaManager()->isDataCheck() && path.find(work) == std::string::npos) {
            path = replaceAll(path, image, work);
        }
        // Each step removes one level. A management file at DOC/INDEX.XML below the medium folder
        // has depth 2: the first step leaves DOC, the second the medium folder, to which the
        // kind's own folder is joined.
        for (size_t i = 0; i < depth; ++i) path = FileInfoGetter::getParentPath(path);
        return rz::join(path, relative);
    });
}

// Counts how many parents lead from m_xmlPath to the medium folder. The control file record whose
// name matches the file, ignoring case, gives the chain; if none matches, the folder passed in is
// used. The chain includes the file name, so INDEX.XML gives 1 and DOC/INDEX.XML gives 2.
size_t ImageReaderImpl::levelsToMediumFolder(StructMasterOperator& structure, const std::string& folder) {
    std::string own;
    for (unsigned int i = 1; i <= structure.getCount() && own.empty(); ++i) {
        const unsigned int other = static_cast<unsigned int>(number(structure.indexOf(i), StructMasterOperator::DRT_DENNOID));
        if ((structure.getRoleType(other) & ROLE_CONTROLFILE) == 0) continue;
        if (rz::mbEqualsNoCase(structure.getName(other), FileInfoGetter::getFileName(m_xmlPath))) {
            own = makeFolderPath(other, &structure);
        }
    }
    const std::string& depth = own.empty() ? folder : own;
    return static_cast<size_t>(std::count(depth.begin(), depth.end(), '/')) + 1;
}

std::string ImageReaderImpl::startObjectPath(
    unsigned int kind, const std::function<std::string(StructMasterOperator&, const std::string&)>& folderPath) {
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return std::string();
    const unsigned int roles = structure->getRoleType(kind);
    // The roles are tested in this order, so a kind with several of them is treated by the first
    // that matches. A kind with none of the three has no path here.
    if ((roles & ROLE_REGURATIONFOLDER) != 0) return folderPath(*structure, makeFolderPath(kind, structure));
    if ((roles & ROLE_SCHEMA) != 0) return getSchemaPath(kind, structure);
    if ((roles & ROLE_CONTROLFILE) != 0) return m_xmlPath;
    return std::string();
}

// Real files other than the schema are looked for on the medium read, everything else on the work
// disk. Without a structure master the roles are 0 and the work disk applies. An empty result
// means that the work disk is not available.
std::string ImageReaderImpl::baseFolder(unsigned int kind) {
    StructMasterOperator* structure = getStructMasterOperator();
    const unsigned int roles = structure == nullptr ? 0 : structure->getRoleType(kind);
    WorkAreaManager* workArea = getWorkAreaManager();
    if ((roles & ROLE_REALFILE) == 0 || (roles & ROLE_SCHEMA) != 0) {
        try {
            return workArea->getWorkDiskPath(m_mediaNum);
        } catch (const GarnoxException&) {
            return std::string();
        }
    }
    return workArea->getProperties().getProperty("ImagePath").toString();
}

// The base folder of the kind, the folder chain below the medium folder and the file name; empty
// when the name would leave the base folder.
std::string ImageReaderImpl::underBase(unsigned int kind, const std::string& folder, const std::string& fileName) {
    const std::string name = rz::normaliseSeparators(fileName);
    const std::vector<std::string> pieces = moldo::reader::splitAtBars(name);
    // In a name of the form value|path, only the part before the bar is tested for leaving the
    // folder.
    if (name.empty() || !rz::staysInside(pieces.size() == 2 ? pieces[0] : name)) return std::string();
    const size_t slash = folder.find('/');
    // The first folder is the medium folder, which the base folder already stands for, so it is
    // cut off: M1/DOC/PIC leaves DOC/PIC, and M1 alone leaves nothing.
    const std::string below = slash == std::string::npos ? std::string() : folder.substr(slash + 1);
    const std::string base = baseFolder(kind);
    if (base.empty()) return std::string();
    return rz::join(rz::join(base, below), name);
}

// Finds the item that carries the file name for an element: the first record marked with special
// 1, counted from the element's own record onwards in schema order. With R, S, T where only T is
// marked, both S and T give T.
std::string ImageReaderImpl::fileNameItem(const std::string& elementName) {
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return std::string();
    const auto known = m_fileNameItems.find(elementName);
    if (known != m_fileNameItems.end()) return known->second;
    // found by name in one pass, where comparing whole records costs far more
    std::string item;
    const unsigned int count = schema->getCount();
    bool reached = false;
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = schema->indexOf(i);
        if (!reached) reached = text(record, SchemaMasterOperator::SCM_NAME) == elementName;
        if (reached && schema->isIncludeSpecial(record, 1)) {
            item = text(record, SchemaMasterOperator::SCM_NAME);
            break;
        }
    }
    // An empty answer is stored as well, so an element without a file item costs only one pass.
    m_fileNameItems.emplace(elementName, item);
    return item;
}

// Returns the text of the first matching item below the element, or an empty string if the schema
// names no item, the element lacks it or it has no content.
std::string ImageReaderImpl::getFileName(unsigned int, Xcs270XmlNode& element) {
    const std::string item = fileNameItem(element.getValue());
    if (item.empty()) return std::string();
    const Xcs270XmlNode first = moldo::firstDescendantNamed(element, item);
    if (first.isNull()) return std::string();
    const Xcs270XmlNode child = first.getFirstChild();
    return child.isNull() ? std::string() : child.getValue();
}

// Returns the path registered in the work area if there is one. Otherwise the result is just the
// normalised name from the document, not a full path, so callers must not take it for an existing
// file.
std::string ImageReaderImpl::getPath(unsigned int kind, Xcs270XmlNode& element) {
    const std::string name = getFileName(kind, element);
    const std::string folder = makeParentFolderPath(kind, getStructMasterOperator());
    if (folder.empty()) return std::string();
    const std::string full = underBase(kind, folder, name);
    if (full.empty()) return std::string();
    const std::string known = getWorkAreaManager()->getObjectPath(full, 0);
    return known.empty() ? rz::normaliseSeparators(name) : known;
}

// Builds the path from the name passed in; the element is not used. registerFileReferences relies
// on an empty result when the kind has no folder or the name is refused.
std::string ImageReaderImpl::getMediaPath(unsigned int kind, Xcs270XmlNode&, std::string fileName) {
    const std::string folder = makeParentFolderPath(kind, getStructMasterOperator());
    if (folder.empty()) return std::string();
    return rz::upperPath(underBase(kind, folder, fileName));
}

// Tells whether the element's file needs no registration of its own. If an earlier medium already
// holds the same name in the same folder, the file on this medium is tied to the object that
// exists; otherwise the tree decides.
bool ImageReaderImpl::isRegistOrgFile(unsigned int kind, Xcs270XmlNode& element) {
    const std::string name = getFileName(kind, element);
    const std::string folder = makeParentFolderPath(kind, getStructMasterOperator());
    if (folder.empty()) return false;
    WorkAreaManager* workArea = getWorkAreaManager();
    const std::string current = workArea->getObjectPath(name, folder, m_mediaNum);
    if (current.empty()) return isRegistObject(kind);
    const size_t slash = folder.find('/');
    // The slash is kept here, unlike in underBase, because this part is appended directly to a
    // medium folder name.
    const std::string below = slash == std::string::npos ? std::string() : folder.substr(slash);
    // Media are tried from 1 up to the one before the current, and the first hit ends the search.
    // On medium 3 these are 1 and 2; on medium 1 the loop does not run.
    for (unsigned int medium = 1; medium < m_mediaNum; ++medium) {
        std::string earlier = workArea->getObjectPath(name, garnox::mediumFolderName(medium) + below, medium);
        if (earlier.empty()) continue;
        const unsigned int id = workArea->getObjectID(medium, earlier);
        workArea->setObjectID(id, m_mediaNum, current);
        IRoroz* object = getObjectManager()->getIRoroz(id);
        // The overlap is reported only in a data check, and only for real files that are neither
        // control file nor schema. The object is tied to this medium in any case.
        if (workArea->getProperties().getBoolProperty("DataCheck") && object != nullptr &&
            object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_CONTROLFILE) && !object->hasRole(ROLE_SCHEMA)) {
            logOverlap(name, id);
        }
        return true;
    }
    return isRegistTreeNode(current, m_specNode) != nullptr;
}

void ImageReaderImpl::logOverlap(const std::string& name, unsigned int id) {
    if (m_dmLogs) {
        FileRegistCheckErrorCommonFunction::loggingDmFileRegistOverlapCheckError(name, id, m_mediaNum, "6");
    } else {
        FileRegistCheckErrorCommonFunction::loggingFileRegistOverlapCheckError(name, id, m_mediaNum, "6");
    }
}

// Despite its name it returns the node found, starting the search at the given node;
// isRegistOrgFile reads null as not registered.
TreeNode* ImageReaderImpl::isRegistTreeNode(const std::string& path, TreeNode* node) {
    return FileRegistCommonFunction::isRegistTreeNode(path, node);
}
