// The per-medium steps of the ordering-documents reading: which medium lies in the drive, the
// index file's medium numbers, the reader items of a medium, the root object, the DTD beside a
// management file and the check records of a file that does not parse.

#include <moldo/DmDefaultImageReaderItem.h>
#include <moldo/DmImageSignal.h>
#include <moldo/DmImageOperator.h>
#include <moldo/DmImageReaderImpl.h>
#include <moldo/DmImageReaderItem.h>
#include <moldo/MediaInfo.h>
#include <moldo/MoldoUtils.h>
#include <moldo/ReaderPaths.h>
#include <moldo/ReadingSteps.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <axiomet/AbstractIRule.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/Evaluation.h>
#include <garnox/GarnoxException.h>
#include <garnox/IThread.h>
#include <garnox/LogPriority.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <tholm/DmHierarchyManager.h>
#include <tholm/DmObjectManager.h>
#include <tholm/DmWorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <memory>

namespace {

const char* const kNoValue = "変数に値がありません。[%s]";
const char* const kNotParsed = "管理ファイル[%s]を読込むことができませんでした。";
const char* const kNotAnXml = "XMLとして読めません。";
// A person reads the first errors; the log keeps all of them.
const size_t kReasonLength = 400;
const char* const kPackFailed =
    "要領ライブラリのロードに失敗しました。このバージョンに対応していない可能性があります。[SpecClass]%s [KEY]%s [XML]%s "
    "[メディア番号]%u";
const char* const kReaderFailed = "管理ファイルの読込に失敗しました。[SpecClass]%s [KEY]%s [XML]%s [メディア番号]%u";
const char* const kInsertMedium = "メディア番号[%d]の媒体を挿入してください。";
const char* const kNoIndex = "%sに%sが見つかりません。\n媒体を変更してください。";
const char* const kDefault = "default";
// The one answer from stepNotify that lets checkIndexMediaNum go on with a new folder; every other
// value ends the requests.
const int kAnswerPicked = 1;
const unsigned int kMediumRequests = 4;
const unsigned long kReaderTime = 20000;
const unsigned long kDefaultReaderTime = 0;
// _createChildren looks for the index and the order file only among work area entries of this
// kind, so a drawing that happens to bear the same name is passed over.
const unsigned int kManagementFile = 1;

void imageRead(const std::string& message, int priority) { MoldoUtils::DM_IM_Log(message, priority, nullptr); }

// A missing property reads as an empty string, so callers cannot tell it from a property that is
// set but empty.
std::string valueOf(Properties& properties, const std::string& key) {
    const MasterItem* value = properties.findProperty(key);
    return value == nullptr ? std::string() : value->toString();
}

}  // namespace

// ---- names -----------------------------------------------------------------------------------------

const std::string& DmImageOperator::getIndexFileName() {
    // Without a loaded spec there is no name to look for, and front() on an empty container is
    // undefined, so this throws. Callers must have filled m_mySpecs first.
    if (m_mySpecs.empty()) throw GarnoxException(formatString(kNoValue, "SpecClass"));
    // The reference points into m_mySpecs and lasts only as long as that entry does;
    // getIndexMediaInfo takes a copy.
    return m_mySpecs.front().fileName;
}

const std::string& DmImageOperator::getDmIndexFileName() {
    if (m_indexSpecs.empty()) throw GarnoxException(formatString(kNoValue, "DmSpecClass"));
    return m_indexSpecs.front().fileName;
}

// Appends three upper-cased names without clearing the list: the management file, its DTD and the
// style sheet named after the DTD.
bool DmImageOperator::createCtrlNameList(std::vector<std::string>& names, SPEC_INFO* spec) {
    names.push_back(rz::mbUpper(spec->fileName));
    names.push_back(rz::mbUpper(spec->dtdFileName));
    const std::string extension = FileInfoGetter::getExt(spec->dtdFileName);
    // Only the letters XSL are appended, so the dot has to remain from the DTD name. With ABC.DTD
    // and an extension of DTD, 7 - 3 = 4 characters stay, ABC. with its dot, which gives ABC.XSL.
    names.push_back(rz::mbUpper(spec->dtdFileName.substr(0, spec->dtdFileName.size() - extension.size()) + "XSL"));
    return true;
}

bool DmImageOperator::createCtrlNameList(std::vector<std::string>& names) {
    // The active spec must be set, as it is dereferenced unchecked. When it names the same files
    // as the first entry of m_mySpecs, those names stand in the list twice.
    createCtrlNameList(names, m_activeSpec);
    if (!m_mySpecs.empty()) createCtrlNameList(names, &m_mySpecs.front());
    return true;
}

// ---- medium identification ------------------------------------------------------------------------

std::string DmImageOperator::mediumFolder() {
    return mediumFolderOf(m_imagePath, m_workAreaManager->getReadDrawFolder());
}

// Takes both paths as arguments and touches no member, so that DmImageReaderImpl::baseFolder can
// find the medium's folder by the same rule.
std::string DmImageOperator::mediumFolderOf(const std::string& imagePath, const std::string& drawFolder) {
    // The size test keeps the subtraction below from wrapping around: an image path that is
    // exactly the draw folder's name has no separator to cut and takes the parent folder instead.
    if (!drawFolder.empty() && imagePath.find(drawFolder) != std::string::npos && imagePath.size() > drawFolder.size()) {
        // Cuts the draw folder and the separator before it. For D:/DRAWINGS and DRAWINGS, 11 - (8
        // + 1) leaves 2 characters, D:.
        return imagePath.substr(0, imagePath.size() - (drawFolder.size() + 1));
    }
    return CommonFunction::getParentFolderFull(imagePath);
}

// Returns false only when the folder cannot be listed. A medium without an index file, or with one
// that yields no numbers, counts as medium 1 of 1, so it satisfies a request for medium 1 and
// fails one for medium 2.
bool DmImageOperator::getIndexMediaInfo(unsigned int& mediaNum, unsigned int& mediaCount) {
    const std::string wanted = getIndexFileName();
    // Set before anything can fail, because checkIndexMediaNum builds the path in its request from
    // this property.
    m_properties->setProperty("IndexName", MasterItem(wanted));
    const std::string folder = mediumFolder();
    bool listed = false;
    const std::string found = moldo::reader::findFileNoCase(folder, wanted, listed);
    if (!listed) return false;
    mediaNum = 1;
    mediaCount = 1;
    if (found.empty()) return true;
    XmlFileInfoReader reader(rz::join(folder, found));
    // the medium, read in place, as with the DTD its guideline publishes
    moldo::reader::readWithShippedDtd(reader, rz::join(folder, found));
    // Any other result leaves the preset 1 of 1 in place, and the numbers in the file are not
    // asked for.
    if (reader.checkEncode() != 2) return true;
    // Read into locals first, so that a failed getMediaInfo cannot disturb the 1 and 1 already
    // stored in the caller's variables.
    unsigned int number = 0;
    unsigned int count = 0;
    if (!reader.getMediaInfo(number, count)) return true;
    mediaNum = number;
    mediaCount = count;
    // Set only from numbers that were really read; the assumed count of 1 never reaches this
    // property.
    m_properties->setProperty("MediaMaxNum", MasterItem(count));
    return true;
}

// The folder picked in answer to the fourth request is checked as well; no fifth request follows.
bool DmImageOperator::checkIndexMediaNum(unsigned int mediaNum) {
    const int n = static_cast<int>(mediaNum);
    imageRead(formatString("%d枚目の納品媒体を読込開始します。", n), PRIORITY_INFO);
    Properties& work = m_workAreaManager->getProperties();
    const MasterItem* flag = work.findProperty("DmFlagExist");
    // With the flag at 2 the medium is neither checked nor requested. Its path comes from the
    // other work area manager, not the Dm one: medium 3 reads ImagePathDisk3 and appends the
    // active spec's folder.
    if (flag != nullptr && flag->toUInt() == 2) {
        auto& delivered = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        const std::string disk = valueOf(delivered.getProperties(), formatString("ImagePathDisk%d", n));
        m_imagePath = CommonFunction::getJoinPath(disk, m_activeSpec->folderName);
        m_properties->setProperty("ImagePath", MasterItem(m_imagePath));
        return true;
    }
    std::string folder = mediumFolder();
    for (unsigned int requests = 0;; ++requests) {
        std::string message;
        if (FileInfoGetter::isExist(folder)) {
            unsigned int number = 0;
            unsigned int count = 0;
            // Both conditions count: a folder that can be listed but holds another medium's index
            // leads to the same request as an unreadable one.
            if (getIndexMediaInfo(number, count) && number == mediaNum) return true;
            message = formatString(kInsertMedium, n);
        } else {
            message = formatString(kNoIndex, folder.c_str(), getIndexFileName().c_str());
        }
        // The test stands after the check and before the request. With a limit of 4 the folder is
        // checked at requests 0 to 4, five times, and the fifth failure ends here.
        if (requests == kMediumRequests) return false;
        MediaInfo request;
        request.mediaNum = mediaNum;
        request.filePath = CommonFunction::getJoinPath(folder, valueOf(*m_properties, "IndexName"));
        request.message = message;
        // The request is a local passed by address, and its filePath is read again right after the
        // call, so the receiver must have changed it by the time stepNotify returns. Without a
        // thread there is nobody to ask, and the medium counts as not found.
        if (m_thread == nullptr || m_thread->stepNotify(DmImageSignal::MediumRequest, &request) != kAnswerPicked) return false;
        const std::string picked = FileInfoGetter::getParentPath(request.filePath);
        // Only the medium's part of the path is exchanged, so a folder below it survives:
        // D:/DRAWINGS with D: replaced by E: becomes E:/DRAWINGS. The property below must follow
        // the member, or the two would name different media.
        m_imagePath = replaceAll(m_imagePath, folder, picked);
        folder = picked;
        m_properties->setProperty("ImagePath", MasterItem(m_imagePath));
    }
}

// ---- reader items -----------------------------------------------------------------------------------

XmlDOMDocument* DmImageOperator::parseManagementFile(const std::string& path) {
    // The caller owns the returned document. On null the failure is already logged and noted for
    // display, so callers need not report it again.
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    bool loaded = false;
    try {
        loaded = document && document->load(path, &errors, true);
    } catch (...) {
        // An exception counts as a plain failure; whatever errors load had gathered until then are
        // still in the list and are reported below.
        loaded = false;
    }
    if (loaded) return document.release();
    imageRead(formatString(kNotParsed, FileInfoGetter::getFileName(path).c_str()), PRIORITY_ERROR);
    loggingXmlCheckError(path, errors);
    // named as the person chose it: the medium's file, not the work area's copy
    std::string shown = FileInfoGetter::getFileName(path);
    const std::string original = rz::join(m_imagePath, shown);
    // A relative or empty image path, or a file that is not there, leaves the bare file name as
    // the text shown.
    if (rz::isAbsolute(original) && rz::fileExists(original)) shown = rz::diskSpelling(original);
    // The general sentence is used only when the parser gave no error. Otherwise the text starts
    // empty, which also keeps a line break from standing before the first error.
    std::string reason = errors.empty() ? std::string(kNotAnXml) : std::string();
    for (const XMLERROR_TYPE& error : errors) {
        if (!reason.empty()) reason += "\n";
        reason += formatString("%d行目：%d文字目 / %s", error.line, error.column, error.message.c_str());
        // Tested after appending, so the error that crosses the limit is kept whole: at 390
        // characters a further line of 50 still goes in, giving 441 with its line break, and then
        // the loop stops.
        if (reason.size() > kReasonLength) break;
    }
    noteFailure(formatString(kNotParsed, shown.c_str()) + "\n" + reason);
    return nullptr;
}

// Returns 0 on every failure. Otherwise it returns the number of items, except for a medium with
// nothing to read, which gives 1 although no item was added.
int DmImageOperator::_createChildren(std::list<IImageReadItem*>& children) {
    deleteChildren();
    std::string indexPath;
    std::string orderPath;
    WorkAreaManager::WorkAreaObjectList objects;
    m_workAreaManager->getFileListByMediaNo(&objects, m_mediaNum);
    const std::string tempPath =
        valueOf(m_workAreaManager->getProperties(), formatString("TempPathDisk%d", static_cast<int>(m_mediaNum)));
    const std::string& indexName = getIndexFileName();
    for (WorkAreaManager::WorkAreaObject* object : objects) {
        if (object->kind != kManagementFile) continue;
        const std::string name = FileInfoGetter::getFileName(object->path);
        // Two separate tests rather than an else, since one file may be both index and order file
        // when the specs give the same name. Names are compared without case, and the last match
        // wins.
        if (rz::mbEqualsNoCase(name, indexName)) indexPath = object->path;
        if (rz::mbEqualsNoCase(name, m_createSpec->fileName)) orderPath = object->path;
    }
    const MasterItem* defaultMedium = m_properties->findProperty("DefaultMediaNum");
    // A missing order file is no failure on a medium other than 1, or while DefaultMediaNum lies
    // above this medium: with DefaultMediaNum 2, medium 1 returns here. Medium 1 without such a
    // property goes on to the branch without an order file.
    if (orderPath.empty() && ((defaultMedium != nullptr && defaultMedium->toUInt() > m_mediaNum) || m_mediaNum != 1)) {
        return 1;
    }
    // the index record: the first of the index spec's load-map records, which must exist
    getDmIndexFileName();
    // A copy, because loadRuleDm gets a pointer to it; whatever is written through that pointer
    // stays out of m_indexSpecs.
    SPEC_INFO indexRecord = m_indexSpecs.front();
    auto& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
    const std::string indexKey = rules.makeSpecKeyType(indexRecord.specKey, indexRecord.controlName, indexRecord.ruleID);
    const std::string orderKey =
        rules.makeSpecKeyType(m_createSpec->specKey, m_createSpec->controlName, m_createSpec->ruleID);
    auto* indexRule = dynamic_cast<RuleImpl*>(rules.loadRuleDm(indexRecord.specClass, &indexRecord));
    auto* orderRule = dynamic_cast<RuleImpl*>(rules.loadRuleDm(m_createSpec->specClass, m_createSpec));
    // Both rules are needed before the first reader is made, so a missing one ends here with no
    // item added. A null result passes through dynamic_cast as null.
    if (indexRule == nullptr || orderRule == nullptr) return 0;
    const std::string tempParent = CommonFunction::getParentFolderFull(tempPath);
    // each reader goes into its item at once, so that the item owns it on every later failure
    auto append = [&](DmImageReaderImpl* reader, const std::string& path, const SPEC_INFO& spec,
                      const std::string& key) -> bool {
        if (reader == nullptr) {
            imageRead(formatString(kReaderFailed, spec.specClass.c_str(), key.c_str(),
                                   FileInfoGetter::getFileName(path).c_str(), m_mediaNum),
                      PRIORITY_ERROR);
            return false;
        }
        // The reader's registInitNode casts this parent back to DmImageOperator to show its
        // progress. Readers made by createImageReader get no parent here and show none.
        reader->setParent(this);
        reader->setXmlPath(path);
        reader->setMediaNum(m_mediaNum);
        children.push_back(new DmImageReaderItem(this, reader, kReaderTime));
        return true;
    };
    if (!orderPath.empty()) {
        DmImageReaderImpl* indexReader = nullptr;
        std::string indexReaderPath;
        if (rz::mbEqualsNoCase(getIndexFileName(), getDmIndexFileName()) && !indexPath.empty()) {
            // The document is a member and is parsed once; later calls for other media lend the
            // same one to their readers.
            if (m_indexDocument == nullptr) {
                // The DTD has to lie beside the file before the parser opens it. The result is not
                // looked at: without the copy the parse is still tried.
                checkAndcopyDTDFile(indexRule, indexPath, indexRecord.dtdFileName);
                m_indexDocument = parseManagementFile(indexPath);
                // an index that does not parse goes from the work area; the reading goes on without it
                if (m_indexDocument == nullptr) {
                    const std::string workRoot = valueOf(m_workAreaManager->getProperties(), "WorkPath");
                    // Only a copy inside WorkPath may be deleted. A file outside it, such as one
                    // on the medium itself, is left alone and reported.
                    if (rz::liesInside(indexPath, workRoot)) {
                        DeleteFileA(indexPath.c_str());
                    } else {
                        imageRead(formatString(kNotParsed, FileInfoGetter::getFileName(indexPath).c_str()),
                                  PRIORITY_ERROR);
                    }
                }
            }
            indexReader = createDmReader(indexKey);
            indexReaderPath = indexPath;
            // A null reader takes the other branch as well and is reported by append. A reader
            // without a document gets a path below the temp folder's parent instead of the file
            // that failed to parse.
            if (indexReader != nullptr && m_indexDocument != nullptr) {
                indexReader->setDomNode(m_indexDocument);
                XMLFILE_INFO info;
                XmlFileInfoReader(indexPath).getXmlFileInfo(info);
                indexReader->setXmlInfo(info);
            } else {
                indexReaderPath = CommonFunction::getJoinPath(tempParent, indexRecord.fileName);
            }
        } else {
            indexReader = createDmReader(indexKey);
            indexReaderPath = CommonFunction::getJoinPath(tempParent, indexRecord.fileName);
        }
        if (!append(indexReader, indexReaderPath, indexRecord, indexKey)) return 0;
        if (m_dmDocument == nullptr) {
            checkAndcopyDTDFile(orderRule, orderPath, m_createSpec->dtdFileName);
            m_dmDocument = parseManagementFile(orderPath);
            // Unlike the index, the order file is indispensable: if it does not parse, the whole
            // medium fails.
            if (m_dmDocument == nullptr) return 0;
        }
        // The reader is given the path in the work disk's folder, while its document and file
        // information come from orderPath, the entry found in the work area.
        const std::string workOrderPath = CommonFunction::getJoinPath(
            CommonFunction::getJoinPath(m_workAreaManager->getWorkDiskPath(m_mediaNum), m_createSpec->folderName),
            m_createSpec->fileName);
        DmImageReaderImpl* orderReader = createDmReader(orderKey);
        if (orderReader != nullptr) {
            orderReader->setDomNode(m_dmDocument);
            XMLFILE_INFO info;
            XmlFileInfoReader(orderPath).getXmlFileInfo(info);
            // The spec's DTD version and name replace what was read from the file, so the reader
            // works with the DTD that the loaded rule belongs to.
            info.dtdVersion = m_createSpec->dtdVersion;
            info.dtdFileName = m_createSpec->dtdFileName;
            orderReader->setXmlInfo(info);
        }
        if (!append(orderReader, workOrderPath, *m_createSpec, orderKey)) return 0;
    } else {
        // No order file lies on the medium, so both readers go without a document.
        // DmImageReaderImpl accepts a path where no file exists and then makes its items from the
        // work area's files.
        if (!append(createDmReader(indexKey), CommonFunction::getJoinPath(tempParent, indexRecord.fileName), indexRecord,
                    indexKey)) {
            return 0;
        }
        if (!append(createDmReader(orderKey), CommonFunction::getJoinPath(tempPath, m_createSpec->fileName),
                    *m_createSpec, orderKey)) {
            return 0;
        }
    }
    if (!createDefaultImageReader(indexRecord.specClass)) return 0;
    return static_cast<int>(children.size());
}

bool DmImageOperator::createDefaultImageReader(const std::string& specClass) {
    auto& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
    const std::string key = rules.makeSpecKeyType(kDefault, kDefault, "0");
    SPEC_INFO record = moldo::reader::defaultSpecRecord(specClass);
    auto* rule = dynamic_cast<RuleImpl*>(rules.loadRuleDm(specClass, &record));
    // The rule is loaded before a reader is asked for; without it createDmReader is not called,
    // and both cases end in the same message.
    DmImageReaderImpl* reader = rule == nullptr ? nullptr : createDmReader(key);
    if (reader == nullptr) {
        imageRead(formatString(kPackFailed, specClass.c_str(), key.c_str(), "Velder.DLL", m_mediaNum), PRIORITY_ERROR);
        return false;
    }
    reader->setMediaNum(m_mediaNum);
    m_children.push_back(new DmDefaultImageReaderItem(this, reader, kDefaultReaderTime));
    return true;
}

bool DmImageOperator::createImageReader(const std::string& xmlPath, SPEC_INFO* spec, XMLFILE_INFO& info) {
    auto& rules = brume::activeManager<RulesFactoryImpl>(MANAGER_RULES_FACTORY);
    const std::string key = rules.makeSpecKeyType(spec->specKey, spec->controlName, spec->ruleID);
    const std::string fileName = FileInfoGetter::getFileName(xmlPath);
    // The two failures are kept apart in the log: here the rule could not be loaded, below the
    // rule is there but no reader exists for the key.
    if (rules.loadRuleDm(m_specClass, spec) == nullptr) {
        imageRead(formatString(kPackFailed, spec->specClass.c_str(), key.c_str(), fileName.c_str(), m_mediaNum),
                  PRIORITY_ERROR);
        return false;
    }
    DmImageReaderImpl* reader = createDmReader(key);
    if (reader == nullptr) {
        imageRead(formatString(kReaderFailed, spec->specClass.c_str(), key.c_str(), fileName.c_str(), m_mediaNum),
                  PRIORITY_ERROR);
        return false;
    }
    reader->setXmlPath(xmlPath);
    reader->setMediaNum(m_mediaNum);
    reader->setXmlInfo(info);
    m_children.push_back(new DmImageReaderItem(this, reader, kDefaultReaderTime));
    return true;
}

// ---- the root object, the DTD, the parse errors ---------------------------------------------------

bool DmImageOperator::setRootNode() {
    // Both managers are the Dm ones, the same that DmImageReaderImpl returns from its getters, so
    // the readers find this root when they ask their hierarchy manager for it.
    return moldo::reader::createRootObject(*m_specOperator, m_createSpec->specClass,
                                           brume::activeManager<DmObjectManager>(MANAGER_DM_OBJECT),
                                           brume::activeManager<DmHierarchyManager>(MANAGER_DM_HIERARCHY));
}

bool DmImageOperator::checkAndcopyDTDFile(IRule* rule, const std::string& xmlPath, const std::string& dtdName) {
    try {
        // A null rule, a rule of another type, a missing schema master and an empty DTD name all
        // end in false without touching the disk.
        auto* abstractRule = dynamic_cast<AbstractIRule*>(rule);
        IMaster* schema = abstractRule == nullptr ? nullptr : abstractRule->getMaster(MASTER_SCHEMA);
        if (schema == nullptr || dtdName.empty()) return false;
        // The DTD is taken from the folder of the rule's schema master and placed under the same
        // name beside the management file.
        const std::string source =
            CommonFunction::getJoinPath(FileInfoGetter::getParentPath(schema->getPath()), dtdName);
        const std::string target = CommonFunction::getJoinPath(FileInfoGetter::getParentPath(xmlPath), dtdName);
        // only beside a management file in the Dm work area: the medium itself is never written
        if (!rz::liesInside(target, valueOf(m_workAreaManager->getProperties(), "WorkPath"))) return false;
        // FALSE lets the copy replace a DTD of that name already lying there, so the rule's own
        // version is the one the parser finds.
        return CopyFileA(source.c_str(), target.c_str(), FALSE) != 0;
    } catch (...) {
        return false;
    }
}

void DmImageOperator::loggingXmlCheckError(const std::string& xmlPath, const std::list<XMLERROR_TYPE>& errors) {
    // One record per error, without the length limit used for the text shown to a person. An empty
    // list writes nothing, and then the caller's general message is the only trace.
    for (const XMLERROR_TYPE& error : errors) {
        auto* record = new Properties();
        record->setProperty("CheckType", MasterItem(std::string("1")));
        record->setProperty("ファイル名", MasterItem(FileInfoGetter::getFileName(xmlPath)));
        record->setProperty("メディア番号", MasterItem(m_mediaNum));
        record->setProperty("評価", MasterItem(std::string(Evaluation::Error)));
        record->setProperty("メッセージ",
                            MasterItem(formatString("%d行目：%d文字目 / %s", error.line, error.column, error.message.c_str())));
        MoldoUtils::DM_CH_Log("データチェック結果", PRIORITY_ERROR, record);
    }
}

// Tells whether the path lies in the given folder below WorkPath/WORK and the medium's folder. The
// folder is compared from that base on, not with single names further down.
bool DmImageOperator::checkParentFolderName(const std::string& path, const std::string& folder) {
    Properties& work = m_workAreaManager->getProperties();
    const std::string base = rz::join(rz::join(valueOf(work, "WorkPath"), "WORK"), garnox::mediumFolderName(decimalNumber(valueOf(work, "MediaNum"))));
    // The base folder itself has no part left to compare and is refused, also with a separator at
    // its end.
    if (path.size() <= base.size() + 1 || !rz::mbEqualsNoCase(path.substr(0, base.size()), base)) return false;
    const std::string rest = path.substr(base.size() + 1);
    // Each round tests a longer beginning: ORDER/SUB/A.XML is compared as ORDER, then ORDER/SUB,
    // then whole. So ORDER/SUB matches and SUB alone does not. At the end npos makes substr take
    // all of the rest, before the loop gives up.
    for (size_t at = rest.find('/'); ; at = rest.find('/', at + 1)) {
        if (rz::mbEqualsNoCase(rest.substr(0, at), folder)) return true;
        if (at == std::string::npos) return false;
    }
}
