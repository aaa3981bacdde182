/*
 * Gives wizard pages a common base that finds the guideline definitions fitting the target file,
 * remembers the choices made and handles the XML documents involved. The target file lives in the
 * parent sheet subject. A search runs from mediumFacts, which builds a filter, through a master
 * lookup to keepInstalled, which drops candidates without a usable definition. Chosen positions
 * and records are static and so shared by all pages. getCreateSpecList builds on the active
 * choice, so that one has to be settled first; resetWizardChoices clears the choices that follow
 * from it.
 */
#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadSheetSubject.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>

#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecData.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkAreaManager.h>

#include <tholm/DrawingConvertMasterOperator.h>

#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNode.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <brume/StringUtil.h>
#include <win32/mbstring.h>
#include <win32/modal.h>

#include <algorithm>
#include <list>
#include <memory>

// A position in the list that getSpecList(0) returns, with -1 for no choice. It stays meaningful
// only while the target file and the masters yield the same list.
int MediaReadPageBaseSubject::m_nActiveSpecIndex = -1;
// The matching position in the list of getCreateSpecList, again with -1 for no choice.
int MediaReadPageBaseSubject::m_nCreateSpecIndex = -1;
// The fallback record, returned by getActiveSpecInfo and getCreateSpecInfo when their index
// selects nothing.
SPEC_INFO MediaReadPageBaseSubject::m_specInfo;
SPEC_INFO MediaReadPageBaseSubject::m_IndexCreateInfo;

namespace {

// The function-local static is built on first use, so setIndexChooser works at any point of
// program start-up. Until it is called the chooser is empty, and callers have to test it before
// use.
MediaReadPageBaseSubject::IndexChooser& indexChooser() {
    static MediaReadPageBaseSubject::IndexChooser chooser;
    return chooser;
}

// The file name without its extension, upper-cased by the CP932 rules.
std::string upperStem(const std::string& path) {
    std::string name = FileInfoGetter::getFileName(path);
    // Only the last dot counts: "a.b.xml" becomes "A.B".
    const size_t dot = name.rfind('.');
    if (dot != std::string::npos) name.erase(dot);
    std::vector<unsigned char> bytes(name.begin(), name.end());
    // _mbsupr changes a zero-terminated buffer in place, hence the byte copy and the added
    // terminator.
    bytes.push_back(0);
    _mbsupr(bytes.data());
    return std::string(reinterpret_cast<char*>(bytes.data()));
}

// A directory of that name also counts as existing, since only the attribute lookup is tested.
bool fileExists(const CString& path) {
    return GetFileAttributes(static_cast<LPCTSTR>(path)) != INVALID_FILE_ATTRIBUTES;
}

SPEC_INFO fromRecord(const MasterData& record) {
    SPEC_INFO spec;
    spec.fileName = record.getParam(LoadMapMasterOperator::LOADMAP_FILENAME).toString();
    spec.dtdFileName = record.getParam(LoadMapMasterOperator::LOADMAP_DTDFILENAME).toString();
    spec.dtdVersion = record.getParam(LoadMapMasterOperator::LOADMAP_DTDVER).toString();
    spec.folderName = record.getParam(LoadMapMasterOperator::LOADMAP_FOLDERNAME).toString();
    spec.specClass = record.getParam(LoadMapMasterOperator::LOADMAP_CLASS).toString();
    spec.specKey = record.getParam(LoadMapMasterOperator::LOADMAP_KEY).toString();
    spec.controlName = record.getParam(LoadMapMasterOperator::LOADMAP_CTRLNAME).toString();
    spec.ruleID = record.getParam(LoadMapMasterOperator::LOADMAP_RULEID).toString();
    spec.baseName = record.getParam(LoadMapMasterOperator::LOADMAP_SPECBASENAME).toString();
    return spec;
}

}  // namespace

MediaReadPageBaseSubject::MediaReadPageBaseSubject(unsigned int productID) : Subject(productID) {}

MediaReadPageBaseSubject::~MediaReadPageBaseSubject() = default;

// The base has no filter of its own; a page that handles commands overrides this.
SubjectFilter* MediaReadPageBaseSubject::createFilter() {
    return nullptr;
}

// The pointer is stored and not deleted here, so the sheet subject has to outlive its use by the
// page, or be replaced with null.
void MediaReadPageBaseSubject::setParentSubject(MediaReadSheetSubject* parent) {
    m_pParent = parent;
}

MediaReadSheetSubject* MediaReadPageBaseSubject::getParentSubject() {
    return m_pParent;
}

void MediaReadPageBaseSubject::setWizParam(WIZ_PARAM record) {
    m_wizParam = record;
}

WIZ_PARAM MediaReadPageBaseSubject::getWizParam() const {
    return m_wizParam;
}

// 0 means that the page claims no number, which makes isOtherPagesActivation answer false for it.
unsigned int MediaReadPageBaseSubject::pageNumber() const {
    return 0;
}

// A page numbered 3 gets true for an activation with nextPage 4 and false for nextPage 3.
bool MediaReadPageBaseSubject::isOtherPagesActivation(CommandParameter* activation) const {
    const unsigned int own = pageNumber();
    return own != 0 && tarrow::wizParam(activation).nextPage != own;
}

// Null when no parent is set, so callers have to test the result.
Properties* MediaReadPageBaseSubject::getDefaultProperty() {
    return m_pParent != nullptr ? m_pParent->getDefaultProperty() : nullptr;
}

std::string MediaReadPageBaseSubject::getTargetFile() {
    return m_pParent != nullptr ? m_pParent->getTargetFile() : std::string();
}

std::string MediaReadPageBaseSubject::getTargetFile(int number) {
    return m_pParent != nullptr ? m_pParent->getTargetFile(number) : std::string();
}

std::string MediaReadPageBaseSubject::getTargetBaseFile() {
    return m_pParent != nullptr ? m_pParent->getTargetBaseFile() : std::string();
}

// Without a parent the path is dropped silently, and getTargetFile goes on returning an empty
// string.
void MediaReadPageBaseSubject::setTargetFile(const std::string& path) {
    if (m_pParent != nullptr) m_pParent->setTargetFile(path);
}

void MediaReadPageBaseSubject::setTargetBaseFile(const std::string& path) {
    if (m_pParent != nullptr) m_pParent->setTargetBaseFile(path);
}

const XMLFILE_INFO& MediaReadPageBaseSubject::getTargetFileInfo() {
    // The result is a reference, and without a parent there is no object to refer to, so this
    // getter throws where its neighbours return an empty value.
    if (m_pParent == nullptr) throw GarnoxException();
    return m_pParent->getTargetFileInfo();
}

// The check file is no separate value: setting it replaces the target file for every page under
// the same parent.
void MediaReadPageBaseSubject::setCheckFile(std::string path) {
    setTargetFile(path);
}

std::string MediaReadPageBaseSubject::getCheckFile() {
    return getTargetFile();
}

void MediaReadPageBaseSubject::setActiveSpecIndex(int index) {
    m_nActiveSpecIndex = index;
}
int MediaReadPageBaseSubject::getActiveSpecIndex() {
    return m_nActiveSpecIndex;
}
void MediaReadPageBaseSubject::setCreateSpecIndex(int index) {
    m_nCreateSpecIndex = index;
}
int MediaReadPageBaseSubject::getCreateSpecIndex() {
    return m_nCreateSpecIndex;
}
// Hands out the shared record itself, so a write through this pointer changes the fallback that
// getActiveSpecInfo and getCreateSpecInfo return.
SPEC_INFO* MediaReadPageBaseSubject::getCreateSpecInfoPtr() {
    return &m_specInfo;
}
SPEC_INFO* MediaReadPageBaseSubject::getIndexCreateInfoPtr() {
    return &m_IndexCreateInfo;
}

// The active index is kept. Emptying m_IndexCreateInfo matters most, because
// getIndexCreateSpecInfo returns its earlier answer for as long as that record has a class.
void MediaReadPageBaseSubject::resetWizardChoices() {
    m_nCreateSpecIndex = -1;
    m_specInfo = SPEC_INFO();
    m_IndexCreateInfo = SPEC_INFO();
}

void MediaReadPageBaseSubject::setIndexChooser(IndexChooser chooser) {
    indexChooser() = std::move(chooser);
}

// Returns false only when there is no target file. Facts that can't be read leave their filter
// fields empty, and the search goes on with what is known.
bool MediaReadPageBaseSubject::mediumFacts(SPEC_INFO& filter, std::string& fileName) {
    const std::string target = getTargetFile();
    if (target.empty()) return false;
    fileName = FileInfoGetter::getFileName(target);
    XMLFILE_INFO info;
    // A failure here leaves info at its defaults, so the filter carries an empty DTD name and
    // version instead of ending the search.
    try {
        info = getTargetFileInfo();
    } catch (const std::exception&) {
    }
    XmlFileInfoReader reader(target);
    std::string baseName;
    if (reader.getSpecBaseName(baseName)) {
        CommonFunction::normalLogging(formatString("適用要領基準情報:%s", baseName.c_str()));
    } else {
        baseName.clear();
        CommonFunction::normalLogging(
            formatString("適用要領基準情報を保持しないバージョンか、または取得に失敗しました。:%s", fileName.c_str()));
    }
    // The caller's filter is reset first, so no field of an earlier search can narrow this one.
    filter = SPEC_INFO();
    filter.fileName = fileName;
    filter.dtdFileName = info.dtdFileName;
    filter.dtdVersion = info.dtdVersion;
    filter.baseName = baseName;
    return true;
}

// Keeps a candidate if its class exists and one of the asked ids has a main control name there.
// The remaining order is unchanged, and the stored indexes refer to positions in this reduced
// list, not in the raw search result.
void MediaReadPageBaseSubject::keepInstalled(std::vector<SPEC_INFO>& candidates, unsigned int kind) {
    SpecOperator specs;
    std::vector<std::string> classes;
    specs.getExistClassList(classes);
    auto installed = [&](const SPEC_INFO& spec) {
        for (const std::string& folder : classes) {
            // Class list entries carry a leading slash while the records don't: specClass "ABC"
            // matches the entry "/ABC".
            if (folder != "/" + spec.specClass) continue;
            SpecOperator guideline;
            if (!guideline.setClassPath(folder.c_str())) continue;
            // kind 0 asks for any guideline definition of the class
            std::vector<unsigned int> ids{kind};
            if (kind == 0) {
                ids.clear();
                for (const SpecData& spec : guideline.getSpecDataList()) ids.push_back(spec.m_specId);
            }
            for (unsigned int id : ids) {
                std::string control;
                if (guideline.getMainControlName(id, control) && !control.empty()) return true;
            }
        }
        return false;
    };
    // remove_if only moves the kept elements to the front; erase then cuts off the leftover tail.
    candidates.erase(std::remove_if(candidates.begin(), candidates.end(), [&](const SPEC_INFO& s) { return !installed(s); }),
                     candidates.end());
}

// An empty list can mean no target, an unreadable master or no match; callers can't tell these
// apart.
std::vector<SPEC_INFO> MediaReadPageBaseSubject::getSpecList(unsigned int kind) {
    std::vector<SPEC_INFO> candidates;
    SPEC_INFO filter;
    std::string fileName;
    if (!mediumFacts(filter, fileName)) return candidates;
    try {
        LoadMapMasterOperator loadMap(CommonFunction::getCommonMaster(MASTER_LOADMAP), false);
        if (!loadMap.initData()) return candidates;
        loadMap.getSpecInfoFilterAri(candidates, filter);
    } catch (const std::exception&) {
        // Returns a fresh empty list, so that results gathered before the exception don't leak
        // out.
        return {};
    }
    keepInstalled(candidates, kind);
    // A single candidate leaves nothing to choose, so it becomes the active one at once. Calling
    // this getter can therefore change shared state.
    if (candidates.size() == 1) m_nActiveSpecIndex = 0;
    return candidates;
}

// Works like getSpecList, but takes its candidates from the drawing conversion master. The load
// map master still has to initialise, or the list stays empty.
std::vector<SPEC_INFO> MediaReadPageBaseSubject::getSpecConvertList(unsigned int kind) {
    std::vector<SPEC_INFO> candidates;
    SPEC_INFO filter;
    std::string fileName;
    if (!mediumFacts(filter, fileName)) return candidates;
    try {
        LoadMapMasterOperator loadMap(CommonFunction::getCommonMaster(MASTER_LOADMAP), false);
        if (!loadMap.initData()) return candidates;
        DrawingConvertMasterOperator conversions(CommonFunction::getCommonMaster(MASTER_DRAWING_CONVERT), false);
        if (!conversions.initData()) return candidates;
        conversions.getReadSpecInfoEx(candidates, filter);
    } catch (const std::exception&) {
        return {};
    }
    keepInstalled(candidates, kind);
    if (candidates.size() == 1) m_nActiveSpecIndex = 0;
    return candidates;
}

// Lists the guidelines that can be created from the active one. The active record is converted
// through the drawing conversion master, and the load map is then searched with the converted
// record.
std::vector<SPEC_INFO> MediaReadPageBaseSubject::getCreateSpecList() {
    std::vector<SPEC_INFO> answer;
    const std::string target = getTargetFile();
    if (target.empty()) return answer;
    std::string lowestKey;
    try {
        LoadMapMasterOperator loadMap(CommonFunction::getCommonMaster(MASTER_LOADMAP), false);
        if (!loadMap.initData()) return answer;
        // A target such as "*.xml" asks for every creatable guideline. This list goes back without
        // the key limit, the check for installed definitions or the automatic choice made below.
        if (upperStem(target) == "*") {
            DrawingConvertMasterOperator conversions(CommonFunction::getCommonMaster(MASTER_DRAWING_CONVERT), false);
            if (!conversions.initData()) return answer;
            std::vector<SPEC_INFO> creations;
            conversions.getSpecInfoCreateList(creations);
            for (SPEC_INFO& creation : creations) {
                std::vector<SPEC_INFO> found;
                loadMap.getSpecInfoFilterAri(found, creation);
                answer.insert(answer.end(), found.begin(), found.end());
            }
            return answer;
        }
        // This call searches the load map again through getSpecList(0), and may itself set the
        // active index when just one guideline fits.
        const SPEC_INFO active = getActiveSpecInfo();
        SPEC_INFO filter;
        filter.fileName = active.fileName;
        filter.dtdFileName = active.dtdFileName;
        filter.dtdVersion = active.dtdVersion;
        filter.specClass = active.specClass;
        filter.controlName = active.controlName;
        filter.baseName = active.baseName;
        DrawingConvertMasterOperator conversions(CommonFunction::getCommonMaster(MASTER_DRAWING_CONVERT), false);
        if (!conversions.initData()) return answer;
        SPEC_INFO converted;
        if (!conversions.getSpecConvertEx(filter, converted)) {
            CommonFunction::normalLogging(formatString("適用要領基準の変換情報を保持しないバージョンか、または取得に失敗しました。:%s",
                                                       FileInfoGetter::getFileName(target).c_str()));
            return answer;
        }
        // The key has to be saved before it is cleared. It becomes a lower limit for the results,
        // while the search itself runs without key, DTD name or DTD version and so also finds
        // other editions.
        lowestKey = converted.specKey;
        converted.specKey.clear();
        converted.dtdFileName.clear();
        converted.dtdVersion.clear();
        if (converted.controlName.size() >= 4) {
            // Both "図面管理" and "完成図面管理" end up as "発注図面管理". The second form needs its own branch,
            // because replacing just "図面管理" inside it would give "完成発注図面管理".
            if (converted.controlName.compare(0, std::string("図面").size(), "図面") == 0)
                converted.controlName = replaceAll(converted.controlName, "図面管理", "発注図面管理");
            else if (converted.controlName.compare(0, std::string("完成").size(), "完成") == 0)
                converted.controlName = replaceAll(converted.controlName, "完成図面管理", "発注図面管理");
        }
        loadMap.getSpecInfoFilterAri(answer, converted);
    } catch (const std::exception&) {
        return {};
    }
    // Keys compare as text, character by character. With a lowest key of "0200", "0100" is removed
    // while "0200" and "0300" stay.
    answer.erase(std::remove_if(answer.begin(), answer.end(), [&](const SPEC_INFO& s) { return s.specKey < lowestKey; }),
                 answer.end());
    keepInstalled(answer, 2);
    // As with the active choice, a lone candidate is selected by the act of listing it.
    if (answer.size() == 1) m_nCreateSpecIndex = 0;
    return answer;
}

SPEC_INFO MediaReadPageBaseSubject::getActiveSpecInfo() {
    // The list has to be fetched before the index is tested, since getSpecList can move the index
    // from -1 to 0. Each call repeats the whole search, so a caller that needs several fields
    // should keep the returned record.
    const std::vector<SPEC_INFO> list = getSpecList(0);
    if (m_nActiveSpecIndex >= 0 && static_cast<size_t>(m_nActiveSpecIndex) < list.size())
        return list[static_cast<size_t>(m_nActiveSpecIndex)];
    return m_specInfo;
}

SPEC_INFO MediaReadPageBaseSubject::getCreateSpecInfo() {
    // With no choice made, the costly search is skipped. A lone candidate is therefore picked up
    // here only after some earlier call of getCreateSpecList has set the index.
    if (m_nCreateSpecIndex == -1) return m_specInfo;
    const std::vector<SPEC_INFO> list = getCreateSpecList();
    if (m_nCreateSpecIndex >= 0 && static_cast<size_t>(m_nCreateSpecIndex) < list.size())
        return list[static_cast<size_t>(m_nCreateSpecIndex)];
    return m_specInfo;
}

// Finds the index guideline that goes with the pair of active and created guidelines, asking
// through the chooser when several fit. canceled is only ever set to true, so the caller has to
// start it at false. Without a pick, the shared record comes back unchanged.
SPEC_INFO MediaReadPageBaseSubject::getIndexCreateSpecInfo(SPEC_INFO* activeSpec, SPEC_INFO* createSpec, bool& canceled) {
    // An answer found earlier is returned whatever specs are passed now, so the user isn't asked
    // twice; resetWizardChoices makes the next call search again.
    if (createSpec == nullptr || activeSpec == nullptr || createSpec->specClass.empty() ||
        !m_IndexCreateInfo.specClass.empty())
        return m_IndexCreateInfo;
    std::vector<SPEC_INFO> candidates;
    try {
        DrawingConvertMasterOperator conversions(CommonFunction::getCommonMaster(MASTER_DRAWING_CONVERT), false);
        if (!conversions.initData()) return m_IndexCreateInfo;
        std::list<MasterItem> keyItems;
        conversions.getIndexSpec(keyItems, *activeSpec, *createSpec);
        std::vector<std::string> keys;
        for (const MasterItem& key : keyItems) keys.push_back(key.toString());
        LoadMapMasterOperator loadMap(CommonFunction::getCommonMaster(MASTER_LOADMAP), false);
        if (!loadMap.initData()) return m_IndexCreateInfo;
        std::vector<std::string> chosenKeys;
        // Records are numbered from 1, so the loop includes getCount() itself.
        for (unsigned int i = 1; i <= loadMap.getCount(); ++i) {
            MasterData record = loadMap.indexOf(i);
            if (record.getParam(LoadMapMasterOperator::LOADMAP_CLASS).toString() != createSpec->specClass) continue;
            const std::string key = record.getParam(LoadMapMasterOperator::LOADMAP_KEY).toString();
            if (key.empty() || std::find(keys.begin(), keys.end(), key) == keys.end()) continue;
            const std::string relation = record.getParam(LoadMapMasterOperator::LOADMAP_RELATIONID).toString();
            std::list<MasterItem> related;
            record.getParam(LoadMapMasterOperator::LOADMAP_RELATIONSPEC, related);
            // Related keys join the search list during the same pass, so they can match only
            // records that come later in the table. A related key on record 5 is found from record
            // 2, but not the other way round.
            for (const MasterItem& more : related) {
                if (!more.toString().empty()) keys.push_back(more.toString());
            }
            // Records with a relation id contribute their related keys without becoming candidates
            // themselves. For a repeated key, the first record wins.
            if (relation.empty() && std::find(chosenKeys.begin(), chosenKeys.end(), key) == chosenKeys.end()) {
                candidates.push_back(fromRecord(record));
                chosenKeys.push_back(key);
            }
        }
    } catch (const std::exception&) {
        return m_IndexCreateInfo;
    }
    if (candidates.empty()) return m_IndexCreateInfo;
    // each label keeps the position of its candidate, so that a choice names the right one
    std::vector<std::string> labels;
    std::vector<size_t> positions;
    for (size_t i = 0; i < candidates.size(); ++i) {
        SpecOperator specs;
        specs.setClassPath(("/" + candidates[i].specClass).c_str());
        std::string name;
        // A candidate without a readable name gets no label and so can't be offered to the user.
        if (!specs.getSpecNameByKey(candidates[i].controlName.c_str(), candidates[i].specKey.c_str(), name) || name.empty())
            continue;
        std::string ministry;
        specs.getMinistryName(candidates[i].controlName.c_str(), ministry);
        labels.push_back(ministry + " " + name + " " +
                         specs.getAnnouncementDate(candidates[i].controlName, candidates[i].specKey));
        positions.push_back(i);
    }
    // If no candidate has a label, the first one is taken without asking.
    size_t chosen = 0;
    if (labels.size() >= 2) {
        // A missing chooser counts as a cancel, and so does an answer outside the label list.
        const int answer = indexChooser() ? indexChooser()(labels) : -1;
        if (answer < 0 || static_cast<size_t>(answer) >= labels.size()) {
            canceled = true;
            return m_IndexCreateInfo;
        }
        // If candidate 1 of 0, 1 and 2 has no name, the positions are 0 and 2, and answer 1 picks
        // candidate 2.
        chosen = positions[static_cast<size_t>(answer)];
    } else if (labels.size() == 1) {
        chosen = positions.front();
    }
    const SPEC_INFO& pick = candidates[chosen];
    // folderName and ruleID are not carried over, so readers of the shared record can't rely on
    // them.
    m_IndexCreateInfo.fileName = pick.fileName;
    m_IndexCreateInfo.dtdVersion = pick.dtdVersion;
    m_IndexCreateInfo.dtdFileName = pick.dtdFileName;
    m_IndexCreateInfo.specClass = pick.specClass;
    m_IndexCreateInfo.controlName = pick.controlName;
    m_IndexCreateInfo.baseName = pick.baseName;
    m_IndexCreateInfo.specKey = pick.specKey;
    return m_IndexCreateInfo;
}

// Looks up the file of the given kind for the active guideline and puts the product's master
// folder in front of its relative path. An empty string means that no such file is registered.
std::string MediaReadPageBaseSubject::getMasterPath(unsigned int kind) {
    const SPEC_INFO active = getActiveSpecInfo();
    SpecOperator specs;
    specs.setClassPath(("/" + active.specClass).c_str());
    std::string relative;
    if (!specs.getMasterFilesByKey(active.controlName.c_str(), active.specKey.c_str(), kind, 0, relative) || relative.empty())
        return std::string();
    return CoreMain::getMasterPath(getProductID()) + relative;
}

void MediaReadPageBaseSubject::setDispMap(bool value) {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    // The work area may have no property set yet, so one is put in place before getProperties is
    // used.
    if (!workArea.isProperties()) workArea.setProperties(new Properties());
    workArea.getProperties().setProperty("DispMap", MasterItem(std::string(value ? "1" : "0")));
}

bool MediaReadPageBaseSubject::getDispMap() {
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.isProperties()) return false;
    Properties& properties = workArea.getProperties();
    // The existence test comes first, so a value that was never set reads as false.
    return properties.isExistPropety("DispMap") && properties.getBoolProperty("DispMap");
}

// Replaces the document behind the pointer with the one loaded from path. The old object is
// deleted, so the caller must pass null or a heap object and hold no other pointer to it. A result
// of 1 doesn't promise a document: after a load error, shown in a message box, the pointer is
// null, so test both.
int MediaReadPageBaseSubject::OpenDocument(XmlDOMDocument*& document, CString path, bool validate) {
    try {
        if (!fileExists(path)) {
            delete document;
            document = nullptr;
            return 0;
        }
        delete document;
        document = XmlDocumentFactory::createDocument();
        std::list<XMLERROR_TYPE> errors;
        if (!document->load(std::string(static_cast<LPCTSTR>(path)), &errors, validate)) {
            // A failed load may report no error entry, and front() on an empty list is undefined,
            // hence the default record.
            const XMLERROR_TYPE first = errors.empty() ? XMLERROR_TYPE() : errors.front();
            const std::string text = formatString("ファイルのオープンに失敗しました｡\n%s\n行番号: %u\n列番号: %u", first.message.c_str(),
                                                  static_cast<unsigned int>(first.line), static_cast<unsigned int>(first.column));
            AfxMessageBox(text.c_str(), MB_ICONERROR);
            delete document;
            document = nullptr;
        }
        return 1;
    } catch (...) {
        delete document;
        document = nullptr;
        return 0;
    }
}

// An existing file is loaded as in OpenDocument. For a missing one, the caller's own object
// receives a new document with the given root element; nothing is written to path here.
int MediaReadPageBaseSubject::OpenDocumentEx(XmlDOMDocument*& document, CString path, CString rootName, bool validate) {
    if (fileExists(path)) return OpenDocument(document, path, validate);
    try {
        // a missing file needs a document object to take the new document
        if (document == nullptr) return 0;
        document->createDocument(std::string(static_cast<LPCTSTR>(rootName)));
        return 1;
    } catch (...) {
        return 0;
    }
}

// The result tells whether the element was already there, not whether the write worked: false
// means that a new element was appended to node.
bool MediaReadPageBaseSubject::setFirstValue(Xcs270XmlNode& node, const std::string& name, MasterItem value) {
    Xcs270XmlNode found = node.firstElementNamed(name);
    if (!found.isNull()) {
        Xcs270XmlNode first = found.getFirstChild();
        // Node type 3 is a DOM text node. If the element is empty or starts with another kind of
        // node, a new text node is put in front instead, so existing children are kept.
        if (!first.isNull() && first.getNodeType() == 3)
            first.setValue(value.toString());
        else
            found.insertBefore(node.getOwner().createTextNode(value.toString()), first);
        return true;
    }
    Xcs270XmlNode element = node.getOwner().createElement(name);
    element.appendChild(node.getOwner().createTextNode(value.toString()));
    node.appendChild(element);
    return false;
}

// Returns the value of the last text child, not all of them joined: texts "x" and "y" separated by
// a child element give "y". A missing element and one without text both give an empty string.
std::string MediaReadPageBaseSubject::getFirstValue(Xcs270XmlNode& node, const std::string& name) {
    Xcs270XmlNode found = node.firstElementNamed(name);
    if (found.isNull()) return std::string();
    std::string value;
    for (Xcs270XmlNode child = found.getFirstChild(); !child.isNull(); child = child.getNextSibling()) {
        if (child.getNodeType() == 3) value = child.getValue();
    }
    return value;
}

// Generates one setter and getter pair per kept value. The setter moves from its by-value
// parameter, and the getter returns a copy, so callers can't change the member through it.
#define KEEP_FIELD(Name, member)                                       \
    void MediaReadPageBaseSubject::set##Name(std::string value) {      \
        member = std::move(value);                                     \
    }                                                                  \
    std::string MediaReadPageBaseSubject::get##Name() const {          \
        return member;                                                 \
    }

// The class has to declare the member and both methods for each entry, or the generated
// definitions don't compile.
KEEP_FIELD(KeepSeed, m_keepSeed)
KEEP_FIELD(KeepContractNumber, m_keepContractNumber)
KEEP_FIELD(KeepName, m_keepName)
KEEP_FIELD(KeepStartDate, m_keepStartDate)
KEEP_FIELD(KeepEndDate, m_keepEndDate)
KEEP_FIELD(KeepOrderYear, m_keepOrderYear)
KEEP_FIELD(KeepContractAmount, m_keepContractAmount)
KEEP_FIELD(KeepAddress, m_keepAddress)
KEEP_FIELD(KeepCoordW, m_keepCoordW)
KEEP_FIELD(KeepCoordE, m_keepCoordE)
KEEP_FIELD(KeepCoordN, m_keepCoordN)
KEEP_FIELD(KeepCoordS, m_keepCoordS)
KEEP_FIELD(KeepOrderDepName, m_keepOrderDepName)
KEEP_FIELD(KeepNameOfContractor, m_keepNameOfContractor)
KEEP_FIELD(KeepProjectOutline, m_keepProjectOutline)

#undef KEEP_FIELD

void MediaReadPageBaseSubject::setAutoRegistFlg(bool value) {
    // resetWizardChoices doesn't touch this flag, so it holds until it is set again.
    m_autoRegist = value;
}

bool MediaReadPageBaseSubject::isAutoRegist() const {
    return m_autoRegist;
}
