// Loading a management file: the shipped DTD in place of the medium's, the encoding probe, the
// load itself, and the completion of the loaded document (required elements inserted, the file
// references of value|path texts registered in the work area).
#include <moldo/CheckerSupport.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/ReaderPaths.h>
#include <moldo/ReadingSteps.h>
#include <moldo/RecordFields.h>
#include <moldo/RuleStructure.h>
#include <moldo/SchemaChecker.h>

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/StringUtil.h>
#include <garnox/Evaluation.h>
#include <garnox/LogPriority.h>
#include <garnox/OwnedFolders.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlElementIndex.h>
#include <quenta/Xcs270XmlException.h>
#include <quenta/Xcs270XmlNodeIterator.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>
#include <map>
#include <set>

namespace {

// The one argument is the base name of m_xmlPath, so the log shows no folder.
const char* const kLoadFailed = "管理ファイル[%s]を読込むことができませんでした。";
const char* const kNotShiftJis =
    "媒体に含まれる管理ファイル[%s]は文字コードがShift_JISではないため読込ができません。"
    "管理ファイルの文字コードをShift_JISに変更してください。";
// Heading shared by the check log entries written here; the details travel in the Properties
// record that goes with it.
const char* const kCheckResult = "データチェック結果";

// Places `added` in `element`: after the last descendant named `predecessor`, else at the end;
// first when there is no predecessor.
void placeIn(Xcs270XmlNode& element, Xcs270XmlNode& added, const std::string& predecessor) {
    // An empty name means that nothing comes before the new element, so it goes ahead of the
    // present first child.
    if (predecessor.empty()) {
        element.insertBefore(added, element.getFirstChild());
        return;
    }
    // The search covers all depths below the element, not its direct children only.
    Xcs270XmlNode last = moldo::lastDescendantNamed(element, predecessor);
    if (last.isNull()) {
        element.appendChild(added);
        return;
    }
    // The new node becomes a sibling of the node found, in whichever parent that node sits. With
    // children A, B, D and predecessor B, a new C is put before D.
    last.getParentNode().insertBefore(added, last.getNextSibling());
}

using moldo::reader::number;
using moldo::reader::text;

}  // namespace

// Makes the document available and derives the schema lists that the rest of the reader uses. The
// first call settles the DTD, probes the encoding and loads; a later call finds m_xmlDom set and
// repeats only the encoding test before it rebuilds the lists. False means that a step before the
// lists failed.
bool ImageReaderImpl::isLoadXml() {
    if (m_xmlDom == nullptr) {
        // The DTD comes first because the parse reads it from beside the management file. This
        // step can also move m_xmlPath to a work copy, and the probe and the load must both use
        // the new path.
        if (!checkAndcopyDTDFile()) return false;
        if (isUnicodeXmlFile()) return false;
        std::unique_ptr<XmlDOMDocument> document = loadManagementFile();
        if (!document) return false;
        // release() gives up ownership here; from now on the document is reached through m_xmlDom.
        setXmlDom(document.release());
    } else if (isUnicodeXmlFile()) {
        return false;
    }
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    // The lists start empty on each call. The duplicate tests below look only at the lists
    // themselves, so entries left from an earlier call would mix with the new ones.
    m_parentElementNames.clear();
    m_requiredElements.clear();
    m_sectionIDs.clear();
    m_rootChildNames.clear();
    std::string rootName;
    // Master records are numbered from 1 up to and including getCount().
    for (unsigned int i = 1; i <= schema->getCount(); ++i) {
        const MasterData record = schema->indexOf(i);
        const std::string name = text(record, SchemaMasterOperator::SCM_NAME);
        const std::string parent = text(record, SchemaMasterOperator::SCM_PARENTNAME);
        const int required = number(record, SchemaMasterOperator::SCM_REQUIRED);
        const int section = number(record, SchemaMasterOperator::SCM_SECTION);
        // The root name must be known before its children are compared with it further down.
        // Children are therefore collected only from records that follow the root record, and
        // their order there is the order of the records.
        if (number(record, SchemaMasterOperator::SCM_ROOT) == 1) rootName = name;
        if (!parent.empty() &&
            std::find(m_parentElementNames.begin(), m_parentElementNames.end(), parent) == m_parentElementNames.end()) {
            m_parentElementNames.push_back(parent);
        }
        if (parent == rootName && std::find(m_rootChildNames.begin(), m_rootChildNames.end(), name) == m_rootChildNames.end()) {
            m_rootChildNames.push_back(name);
        }
        // Only a record that is an attribute and also has item type 2 is left out. If a name
        // occurs in several records, the last one decides whether it is required.
        if (number(record, SchemaMasterOperator::SCM_ATTRIBUTE) != 1 || number(record, SchemaMasterOperator::SCM_ITEMTYPE) != 2) {
            m_requiredElements[name] = required;
        }
        // Section 0 is not listed; it is the section completed directly below.
        if (section != 0 &&
            std::find(m_sectionIDs.begin(), m_sectionIDs.end(), static_cast<unsigned int>(section)) == m_sectionIDs.end()) {
            m_sectionIDs.push_back(static_cast<unsigned int>(section));
        }
    }
    // The result is not looked at: a document whose completion stopped early still counts as
    // loaded. The lists above must be filled first, since the insertion reads m_requiredElements
    // and m_rootChildNames.
    createSectionXml(0, m_xmlDom);
    // This only queues a record; sendXmlCheckLog writes it once there is an object whose ID it can
    // carry.
    loggingXmlCheckInfo();
    loggingXmlRelationCheckInfo();
    return true;
}

// Returns the parsed document to the caller as owner, or null after logging why the parse failed.
std::unique_ptr<XmlDOMDocument> ImageReaderImpl::loadManagementFile() {
    // the encoding probe parsed the file as the load does: its document is taken over
    std::unique_ptr<XmlDOMDocument> document = takeProbedDocument();
    if (!document) document.reset(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    // A document taken over from the probe that is already loaded skips the parse. One that is not
    // loaded is parsed here, which also fills the error list for the log.
    if (document->isLoaded() || document->load(m_xmlPath, &errors, true)) return document;
    imageReadLog(formatString(kLoadFailed, FileInfoGetter::getFileName(m_xmlPath).c_str()), PRIORITY_ERROR, nullptr);
    // The general message goes to the image-read log, and each parser error then gets its own
    // entry in the check log.
    loggingXmlCheckError(&errors);
    return nullptr;
}

// Finds which DTD belongs to the management file, where its published copy lies and which folder
// it has on the medium. The record order of the structure master matters, since a schema record is
// matched with the control file record before it. On false the place may be partly filled and must
// not be used.
bool ImageReaderImpl::findDtdPlace(DtdPlace& place) {
    StructMasterOperator* structure = getStructMasterOperator();
    if (structure == nullptr) return false;
    unsigned int section = 0;
    place.kind = 0;
    place.name.clear();
    for (unsigned int i = 1; i <= structure->getCount(); ++i) {
        const MasterData record = structure->indexOf(i);
        const int roles = number(record, StructMasterOperator::DRT_ROLETYPE);
        const unsigned int recordSection = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_SCHEMASECTIONID));
        // Role types are bit flags, hence the masks. The section of the latest control file record
        // is remembered, and the first schema record with the same section ends the search. With a
        // control file in section 3, a following schema record of section 2 is passed over and one
        // of section 3 is taken.
        if ((roles & ROLE_CONTROLFILE) != 0) {
            section = recordSection;
        } else if ((roles & ROLE_SCHEMA) != 0 && recordSection == section) {
            place.kind = static_cast<unsigned int>(number(record, StructMasterOperator::DRT_DENNOID));
            place.name = text(record, StructMasterOperator::DRT_REGULATION);
            break;
        }
    }
    const std::string schemaPath = getMasterParentPath();
    // The name comes from a master record and is joined to folders below, so a name that would
    // lead out of its folder is refused before any path is built.
    if (schemaPath.empty() || place.name.empty() || !rz::staysInside(place.name)) {
        return false;
    }
    place.published = rz::join(FileInfoGetter::getParentPath(schemaPath), place.name);
    place.folder = makeParentFolderPath(place.kind, structure);
    // The folder chain is empty when the kind has no parent; the DTD is then looked for in the
    // folder of the medium given by MediaNum.
    if (place.folder.empty()) place.folder = garnox::mediumFolderName(getWorkAreaManager()->getProperties().getProperty("MediaNum").toUInt());
    return true;
}

// A failed check only writes a warning. The caller goes on and puts the published DTD in place, so
// a differing DTD on the medium does not stop the load.
void ImageReaderImpl::checkMediumDtd(const std::string& path, const std::string& dtdName) {
    if (!SchemaChecker(path, moldo::ruleMaster(getIRule(), MASTER_SCHEMA)).check()) loggingDTDCheckError(dtdName);
}

// Sees to it that the published DTD lies where the parser will look, beside the management file.
// It tells three cases apart: the medium's DTD is the published one, it differs, or there is none.
// Returns false if the place is unknown, the target lies outside WorkPath, the copy fails or one
// of the caught exceptions arrives.
bool ImageReaderImpl::checkAndcopyDTDFile() {
    WorkAreaManager* workArea = getWorkAreaManager();
    Properties& settings = workArea->getProperties();
    // Only the existence of the property counts, not its value. With it the management file itself
    // is first copied to the work disk; without it m_xmlPath stays as it is.
    const bool inPlace = settings.isExistPropety("ModeSystem");
    DtdPlace place;
    if (!findDtdPlace(place)) return false;
    const std::string& dtdName = place.name;
    const std::string& published = place.published;
    const std::string& folder = place.folder;
    const std::string workPath = settings.getProperty("WorkPath").toString();
    const std::string workFolder = rz::join(workPath, "WORK");
    try {
        std::string target = workArea->getObjectPath(dtdName, folder, m_mediaNum);
        if (!target.empty()) {
            // the medium carries the shipped DTD
            if (moldo::reader::sameFile(target, published)) return true;
            // The check has to come before the branches below, because one of them deletes the
            // very file it reads.
            checkMediumDtd(target, dtdName);
            if (inPlace) {
                target = Local2TempCopyXmlAndDTD(dtdName);
            } else if (rz::liesInside(target, workFolder)) {
                // DeleteFileA fails on a read-only file, and files copied from a medium can carry
                // that attribute, so it is cleared first.
                SetFileAttributesA(target.c_str(), FILE_ATTRIBUTE_NORMAL);
                DeleteFileA(target.c_str());
            } else {
                // the medium's own DTD stays: the published one goes beside the work copy
                target = rz::join(FileInfoGetter::getParentPath(m_xmlPath), dtdName);
            }
        } else {
            // No DTD is registered for this medium, so there is nothing to compare and the
            // published one is simply supplied.
            target = inPlace ? Local2TempCopyXmlAndDTD(dtdName)
                             : rz::join(FileInfoGetter::getParentPath(m_xmlPath), dtdName);
        }
        // Last guard before writing: whichever branch chose the target, a file is written only
        // below WorkPath. If the DTD is to go beside a management file that lies outside it, the
        // load ends here.
        if (!rz::liesInside(target, workPath)) return false;
        return garnox::copyIntoOwnedFolder(published, target);
    } catch (const BrumeException&) {
        return false;
    } catch (const Xcs270XmlException&) {
        return false;
    }
}

// Copies the management file to the work disk, moves its work area entry along and returns the
// path the DTD should get beside the copy. An empty result means that nothing was switched over,
// though m_xmlPath is by then in upper case.
std::string ImageReaderImpl::Local2TempCopyXmlAndDTD(const std::string& dtdName) {
    // Both sides of the replacement below are brought to upper case, so that a difference in case
    // cannot hide the image folder in the path.
    m_xmlPath = rz::upperPath(m_xmlPath);
    WorkAreaManager* workArea = getWorkAreaManager();
    Properties& settings = workArea->getProperties();
    const std::string work = moldo::reader::workDiskOf(*workArea, m_mediaNum);
    const std::string image = rz::upperPath(settings.getProperty("ImagePath").toString());
    // Only the image folder part is exchanged and the folders below it are kept. With ImagePath
    // D:/IN and a work disk C:/W/1, D:/IN/A/B.XML becomes C:/W/1/A/B.XML.
    const std::string copy = replaceAll(m_xmlPath, image, work);
    // The target is tested before the copy, and m_xmlPath changes only after both succeed, so a
    // failure leaves it pointing at the file that exists.
    if (!rz::liesInside(copy, settings.getProperty("WorkPath").toString()) ||
        !garnox::copyIntoOwnedFolder(m_xmlPath, copy)) {
        return std::string();
    }
    WorkAreaManager::WorkAreaObjectList entries;
    workArea->getFileListByMediaNo(&entries, m_mediaNum);
    for (WorkAreaManager::WorkAreaObject* entry : entries) {
        // The entry is found by the old path, so this loop must run before m_xmlPath is switched
        // to the copy. Only the first match is moved.
        if (entry->kind == 1 && entry->path == m_xmlPath) {
            entry->path = copy;
            // The entry is changed through its pointer, behind the back of the work area's lookup,
            // so it has to be indexed again under the new path.
            workArea->reindexObject(entry);
            break;
        }
    }
    m_xmlPath = copy;
    return rz::join(FileInfoGetter::getParentPath(copy), dtdName);
}

// Builds its record by hand instead of through newCheckRecord, because the file name in it must be
// that of the DTD and not of the management file. The evaluation is a warning although the log
// priority is that of an error.
void ImageReaderImpl::loggingDTDCheckError(const std::string& dtdName) {
    // the schema master beside the shipped DTD says whether that DTD is the published one
    const std::string message =
        moldo::reader::dtdDiffersMessage(dtdName, moldo::reader::isPublishedDtd(getMasterParentPath(), dtdName));
    std::unique_ptr<Properties> record(new Properties());
    record->setProperty("CheckType", MasterItem(std::string("1")));
    record->setProperty("ファイル名", MasterItem(dtdName));
    record->setProperty("メディア番号", MasterItem(getMediaNum()));
    record->setProperty("評価", MasterItem(std::string(Evaluation::Warning)));
    record->setProperty("メッセージ", MasterItem(message));
    imageReadLog(message, PRIORITY_ERROR, nullptr);
    checkLog(kCheckResult, PRIORITY_ERROR, record.get());
    // Until the log call has returned, the unique_ptr frees the record if something throws. After
    // that this method no longer deletes it. The other check entries follow the same pattern.
    record.release();
}

// Completes the document for the records of one schema section. False stands for a missing
// document, schema or root, a section without records, or an exception; elements inserted before
// an exception stay in the document.
bool ImageReaderImpl::createSectionXml(unsigned int section, XmlDOMDocument* document) {
    if (document == nullptr) return false;
    SchemaMasterOperator* schema = getSchemaMasterOperator();
    if (schema == nullptr) return false;
    std::vector<MasterData> records;
    if (schema->getSection(section, records) == 0) return false;
    try {
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        if (root.isNull()) return false;
        // Insertion goes first because registration builds its own index of the document and
        // should see it complete. Elements inserted here are empty, so registration passes over
        // them.
        insertRequiredElements(root, records);
        registerFileReferences(root, records);
    } catch (const Xcs270XmlException&) {
        return false;
    } catch (const BrumeException&) {
        return false;
    }
    return true;
}

// Goes through the records in schema order and adds a required element to each parent that lacks
// it. Because an inserted element can itself be a parent, a required P followed by a required C
// under P gives a new P that holds a new C, provided that the record of P comes first.
void ImageReaderImpl::insertRequiredElements(Xcs270XmlNode& root, const std::vector<MasterData>& records) {
    const Xcs270XmlDocument document = root.getOwner();
    // For each parent, the name of the last record seen under it. With records A, B, C under P,
    // the entry is B when C is reached, so C is placed after B.
    std::map<std::string, std::string> lastUnder;
    // One walk finds the elements of every name; a name whose elements were inserted since is
    // looked up after a new walk, so each search sees the document as it is.
    Xcs270XmlElementIndex below(root);
    std::set<std::string> inserted;
    // Walks the document again only if the wanted name is among those inserted since the last
    // walk. Adding one name to a hundred parents costs at most one new walk, and none if nobody
    // asks for that name.
    const auto current = [&](const std::string& wanted) -> const Xcs270XmlElementIndex& {
        if (inserted.count(wanted) != 0) {
            below.refresh();
            inserted.clear();
        }
        return below;
    };
    for (const MasterData& record : records) {
        // Attributes and items of type 2 are not elements to insert. They are skipped before
        // lastUnder is updated, so they do not become a predecessor either.
        if (number(record, SchemaMasterOperator::SCM_ATTRIBUTE) == 1 ||
            number(record, SchemaMasterOperator::SCM_ITEMTYPE) == 2) {
            continue;
        }
        const std::string name = text(record, SchemaMasterOperator::SCM_NAME);
        const std::string parent = text(record, SchemaMasterOperator::SCM_PARENTNAME);
        const auto known = lastUnder.find(parent);
        // Read before the entry is overwritten on the next line; otherwise each name would be its
        // own predecessor. Optional elements are recorded too, and if such a predecessor is absent
        // from the document, placeIn appends at the end.
        std::string predecessor = known == lastUnder.end() ? std::string() : known->second;
        if (!parent.empty()) lastUnder[parent] = name;
        const auto required = m_requiredElements.find(name);
        // only a required element is ever inserted
        if (required == m_requiredElements.end() || required->second != 1) continue;
        // the list is taken whole before anything is inserted into the document
        std::vector<Xcs270XmlNode> holders = current(parent).elementsNamed(parent);
        if (!holders.empty()) {
            for (Xcs270XmlNode& holder : holders) {
                // A parent that already has the element is left alone, so running the completion
                // again adds no second one.
                if (!holder.firstElementNamed(name).isNull()) continue;
                Xcs270XmlNode added = document.createElement(name);
                placeIn(holder, added, predecessor);
                inserted.insert(name);
            }
        } else if (parent == root.getValue()) {
            // an element of that name anywhere settles it at once; else any node that holds the name
            bool present = current(name).hasElementNamed(name);
            Xcs270XmlNodeIterator walk(root, nullptr, Xcs270XmlNodeIterator::SHOW_ALL);
            // If the index has already found the name, the loop starts with a null node and the
            // walk over all nodes is saved.
            for (Xcs270XmlNode node = present ? Xcs270XmlNode() : walk.nextNode(); !node.isNull() && !present;
                 node = walk.nextNode()) {
                present = node.getValue() == name;
            }
            if (present) continue;
            // The predecessor is taken anew from m_rootChildNames, which isLoadXml gathers over
            // all sections, while lastUnder knows only the records passed in. With A, B, C in the
            // list, C follows B, and A, like a name not listed, goes first.
            const auto at = std::find(m_rootChildNames.begin(), m_rootChildNames.end(), name);
            predecessor = at == m_rootChildNames.end() || at == m_rootChildNames.begin() ? std::string() : *(at - 1);
            Xcs270XmlNode added = document.createElement(name);
            placeIn(root, added, predecessor);
            inserted.insert(name);
        }
    }
}

// Looks at the text of each element that the schema marks as a file item. Where it has the form
// value|path and the path names an existing file owned by the reading, the work area entry is
// updated or created.
void ImageReaderImpl::registerFileReferences(Xcs270XmlNode& root, const std::vector<MasterData>& records) {
    WorkAreaManager* workArea = getWorkAreaManager();
    StructMasterOperator* structure = getStructMasterOperator();
    const Xcs270XmlDocument document = root.getOwner();
    // registration changes the work area only, never the document
    const Xcs270XmlElementIndex elements(document);
    for (const MasterData& record : records) {
        std::list<MasterItem> flags;
        record.getParam(SchemaMasterOperator::SCM_SPECIAL, flags);
        bool fileItem = false;
        // The special field can hold several flags; one of them equal to 1 makes the record a file
        // item.
        for (const MasterItem& flag : flags) fileItem = fileItem || std::atoi(flag.toString().c_str()) == 1;
        if (!fileItem) continue;
        const std::string name = text(record, SchemaMasterOperator::SCM_NAME);
        const unsigned int section = static_cast<unsigned int>(number(record, SchemaMasterOperator::SCM_SECTION));
        // the kind whose records the section holds, as registration finds it
        unsigned int kind = 0;
        // The first XML data record of the section gives the kind. Kind 0 remains if there is none
        // or the structure master is missing.
        for (unsigned int i = 1; structure != nullptr && i <= structure->getCount(); ++i) {
            const MasterData entry = structure->indexOf(i);
            if (static_cast<unsigned int>(number(entry, StructMasterOperator::DRT_SCHEMASECTIONID)) == section &&
                (number(entry, StructMasterOperator::DRT_ROLETYPE) & ROLE_XMLDATA) != 0) {
                kind = static_cast<unsigned int>(number(entry, StructMasterOperator::DRT_DENNOID));
                break;
            }
        }
        for (Xcs270XmlNode& element : elements.elementsNamed(name)) {
            const Xcs270XmlNode child = element.getFirstChild();
            const std::vector<std::string> pieces =
                moldo::reader::splitAtBars(child.isNull() ? std::string() : child.getValue());
            // An empty element or a plain name without a bar gives other than two pieces and
            // refers to no work file. For A.PDF|C:/W/A.PDF, the first piece gives the place on the
            // medium and the second the file on disk.
            if (pieces.size() != 2) continue;
            const std::string path = rz::upperPath(rz::normaliseSeparators(pieces[1]));
            const std::string mediaPath = getMediaPath(kind, element, pieces[0]);
            // The medium path is empty when the kind has no parent folder or the name would leave
            // its base folder. A path without a file behind it is passed over silently.
            if (mediaPath.empty() || !FileInfoGetter::isExist(path)) continue;
            // The path is text from the document, so an existing file is not enough: one outside
            // the reading's own folders is reported as written there and left unregistered.
            if (!moldo::reader::isOwnedByReading(*workArea, path)) {
                moldo::reader::warnPathOutside(pieces[1]);
                continue;
            }
            WorkAreaManager::WorkAreaObject* entry = workArea->getWorkAreaObject(path);
            // During a data check a known entry only gains an alias and keeps its path, and
            // unknown files are not added.
            if (workArea->isDataCheck()) {
                if (entry != nullptr) {
                    entry->aliasPath = path;
                    workArea->reindexObject(entry);
                }
            } else if (entry != nullptr) {
                entry->path = path;
                entry->otherName = path;
                workArea->reindexObject(entry);
            } else {
                // The new entry keeps both places: path is the file on disk, otherName the path it
                // has on the medium. The pointer is handed to the work area and not deleted here.
                auto* added = new WorkAreaManager::WorkAreaObject();
                added->mediaNo = static_cast<unsigned int>(
                    std::atoi(workArea->getProperties().getProperty("MediaNum").toString().c_str()));
                added->kind = 3;
                added->path = path;
                added->otherName = mediaPath;
                workArea->appendObject(added);
            }
        }
    }
}

// Moving leaves the member null, so a probed document is handed out once and the next caller has
// to parse.
std::unique_ptr<XmlDOMDocument> ImageReaderImpl::takeProbedDocument() { return std::move(m_probedDocument); }

// The stamp must come from parseStamp for the same file and DTD, as isUnicodeXmlFile compares the
// two. With an empty stamp the document is not reused.
void ImageReaderImpl::keepHeaderDocument(std::unique_ptr<XmlDOMDocument> document, const std::string& stamp) {
    m_headerDocument = std::move(document);
    m_headerStamp = stamp;
}

// Joins the stamps of the management file and its DTD, since a parse depends on both; stamps S1
// and S2 give S1;S2;. If either file yields no stamp the result is empty, which stands for not
// comparable.
std::string ImageReaderImpl::parseStamp(const std::string& xmlPath, const std::string& dtdName) {
    std::string stamp;
    for (const std::string& path : {xmlPath, rz::join(FileInfoGetter::getParentPath(xmlPath), dtdName)}) {
        const std::string one = rz::fileStamp(path);
        if (one.empty()) return std::string();
        stamp += one + ";";
    }
    return stamp;
}

// Returns true, after logging, when the file is in UTF-16, and the caller then gives up. As a side
// effect it leaves the document it parsed or reused in m_probedDocument for loadManagementFile, so
// it has to run before the load.
bool ImageReaderImpl::isUnicodeXmlFile() {
    // Taken out of the member on every call: the header document gets one chance of reuse and is
    // freed on return if it does not fit. A DTD exchanged since the header read shows up as a
    // different stamp.
    std::unique_ptr<XmlDOMDocument> header = std::move(m_headerDocument);
    if (m_xmlDom == nullptr && header && !m_headerStamp.empty() &&
        parseStamp(m_xmlPath, m_xmlInfo.dtdFileName) == m_headerStamp) {
        // the header read parsed this file with this DTD already: the same document
        const std::string encoding = header->getDocument().getEncodeName();
        // An empty encoding name settles nothing, and UTF-16 has to be reported, so both go on to
        // the probe below.
        if (!encoding.empty() && !rz::mbEqualsNoCase(encoding, "UTF-16")) {
            m_probedDocument = std::move(header);
            return false;
        }
    }
    if (m_xmlDom == nullptr) {
        XmlFileInfoReader probe(m_xmlPath);
        if (probe.checkEncode() != 1) {
            if (XmlDOMDocument* parsed = probe.getDomDocument()) {
                // The probe must give up the document before m_probedDocument takes it; otherwise
                // both would own it once the probe goes out of scope.
                probe.setAutoDeleteMode(false);
                m_probedDocument.reset(parsed);
            }
            return false;
        }
    } else {
        // Once a document is loaded, its own encoding name answers the question and no file is
        // read again.
        const std::string encoding = m_xmlDom->getDocument().getEncodeName();
        if (!rz::mbEqualsNoCase(encoding, "UTF-16")) return false;
    }
    loggingUnicodeXmlFileError();
    return true;
}

void ImageReaderImpl::loggingUnicodeXmlFileError() {
    const std::string message = formatString(kNotShiftJis, FileInfoGetter::getFileName(m_xmlPath).c_str());
    std::unique_ptr<Properties> record(newCheckRecord(Evaluation::Error, message));
    // newCheckRecord has filled this field from getMediaNum(); here it is set again from
    // m_mediaNum.
    record->setProperty("メディア番号", MasterItem(m_mediaNum));
    imageReadLog(message, PRIORITY_ERROR, nullptr);
    checkLog(kCheckResult, PRIORITY_ERROR, record.get());
    record.release();
}
