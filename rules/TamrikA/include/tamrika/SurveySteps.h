// The steps of survey reading that the survey packs' classes take: the element walk of a
// management file, the parking of survey-information operators under their result key, the
// structure-master look-ups of result kinds, the registration of numbered result folders, the walk
// over the original files of a result record, the acceptor searches and the checker item that runs
// checking inside reading.
// Every function here is exported; each keeps the behaviour its caller's class documents.
#pragma once

#include <moldo/RegistTreeIndex.h>

#include <garnox/WorkAreaManager.h>

#include <quenta/Xcs270XmlNode.h>

#include <win32/module.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

class IImageReadItem;
class IRoroz;
class IRule;
class SchemaMasterOperator;
class StructMasterOperator;
class SurveyClassMasterOperator;
class TreeNode;
class FileRegisterOperator;
class HierarchyManager;
class IMaster;
class RorozXmlData;
class XmlDOMDocument;

namespace tamrik {

// Survey kinds and structure and schema numbers the steps use.
const unsigned int kSurveyFileKind = 6000;     // the survey management file
const unsigned int kAreaKind = 6003;           // a survey-area record
const unsigned int kSurveyInfoKind = 6007;     // a survey information record (schema section too)
const unsigned int kDocFolderKind = 6087;      // the survey document folder
const unsigned int kDocFileKind = 6088;        // a survey document file
const unsigned int kResultSection = 6010;      // the survey-result information block
const unsigned int kOrgFileSection = 6011;     // the original-file names of a result
const unsigned int kSurveyClassMaster = 121;
const unsigned long kRegisterWeight = 1000;
const unsigned long kCheckerWeight = 5000;

// An operator that makes the child items of the item holding it (the survey register operators
// of both generations): the item hands itself and its child list over and reports the list's size.
class RZ_EXPORT ItemChildrenSource {
public:
    virtual int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& children) = 0;

protected:
    ItemChildrenSource() = default;
    ~ItemChildrenSource();
};

// The survey-information operators that the survey management file's reader prepared, by result
// key, until the reader of the matching sub-management file claims them. The table owns what it
// holds: a claim moves the operators out of it, so no two items ever own one operator, and
// clearing frees what no reader claimed. Guarded: any thread may ask.
template <class Op>
class ParkedOperators {
public:
    // Frees every operator no reader claimed.
    void clear() {
        std::map<std::string, std::list<std::unique_ptr<Op>>> dropped;
        {
            std::lock_guard<std::mutex> hold(m_lock);
            dropped.swap(m_table);
        }
    }
    // Appends an operator under the key, after those parked before.
    void park(const std::string& key, std::unique_ptr<Op> op) {
        std::lock_guard<std::mutex> hold(m_lock);
        m_table[key].push_back(std::move(op));
    }
    // The key's operators in parking order, handed over; the key holds none afterwards.
    std::list<std::unique_ptr<Op>> claim(const std::string& key) {
        std::lock_guard<std::mutex> hold(m_lock);
        std::list<std::unique_ptr<Op>> taken;
        const auto found = m_table.find(key);
        if (found != m_table.end()) {
            taken.swap(found->second);
            m_table.erase(found);
        }
        return taken;
    }
    // How many operators wait under the key (every key for an empty key).
    size_t count(const std::string& key) const {
        std::lock_guard<std::mutex> hold(m_lock);
        const auto found = m_table.find(key);
        return found == m_table.end() ? 0 : found->second.size();
    }
    size_t size() const {
        std::lock_guard<std::mutex> hold(m_lock);
        size_t total = 0;
        for (const auto& entry : m_table) total += entry.second.size();
        return total;
    }

private:
    mutable std::mutex m_lock;
    std::map<std::string, std::list<std::unique_ptr<Op>>> m_table;
};

// The children of a survey register item: made by its operator when that makes children of its
// own, otherwise by `otherwise`; the number the list then holds.
RZ_EXPORT int itemChildren(FileRegisterOperator* op, IImageReadItem* item, std::list<IImageReadItem*>& children,
                           const std::function<int()>& otherwise);

// ---- management files ---------------------------------------------------------------------------

// `visit` with the section of every element of the document, in document order, whose section
// (`sectionOf` its name) is not 0; elements without content included. Nothing without a document.
RZ_EXPORT void forEachSectionElement(XmlDOMDocument* document, const std::function<unsigned int(const std::string&)>& sectionOf,
                                     const std::function<void(unsigned int, Xcs270XmlNode&)>& visit);
// The same walk ending at the first visit that gives false; false then.
RZ_EXPORT bool forEachSectionElementWhile(XmlDOMDocument* document,
                                          const std::function<unsigned int(const std::string&)>& sectionOf,
                                          const std::function<bool(unsigned int, Xcs270XmlNode&)>& visit);

// The text of the first child element of `parent` named `name` that has content; empty when none.
RZ_EXPORT std::string childElementText(const Xcs270XmlNode& parent, const std::string& name);

// The result key of a result or record path: its second "/"-separated component ("SURVEY/KITEN/
// DATA_1" and "A/B" give "KITEN" and "B"; "A/" and "A" give "").
RZ_EXPORT std::string seikaKeyFromPath(const std::string& path);

// ---- the structure master ----------------------------------------------------------------------

// The kind of the first record of the section; 0 when none.
RZ_EXPORT unsigned int kindOfSection(StructMasterOperator& structure, unsigned int section);

// The kind of a result file (role bit 2) or of its original files (bit 1) for a result folder:
// the first record with the bit after the record named `folder` (case ignored) and, with a
// sub-name, after the record of its pattern (the sub-name up to its first "_" followed by "_?")
// that follows it; 0 when none.
RZ_EXPORT unsigned int survDependFileRorozID(StructMasterOperator& structure, const std::string& folder,
                                              const std::string& subName, unsigned int roleBit);

// ---- numbered result folders --------------------------------------------------------------------

// The last name of a folder path (after its last "/") and the folder name above it, with the
// pattern of the last name: the name up to its last "_" followed by "_?". Without "_" the last
// name moves to `parent`, `last` is emptied and the pattern is empty.
RZ_EXPORT std::string splitFolderPath(const std::string& path, std::string& last, std::string& parent);

// Whether the suffix of a numbered folder name (after its first "_") is one that registers:
// half-width digits and upper-case letters only, not starting with "0" ("1" and "2A" register,
// "01" and "a" do not). A name without "_" has no suffix: true.
RZ_EXPORT bool numberedSuffixRegisters(const std::string& lastName);

// What the operator that registers result folders does with its own registration steps.
class RZ_EXPORT ResultFolderSite {
public:
    // The structure master of the registration (the registering operator's rule).
    virtual StructMasterOperator* folderStructure() = 0;
    // Hangs the new folder object under (or before) the kind; null when it finds no place.
    virtual TreeNode* hangFolder(IRoroz* folder, unsigned int kind) = 0;
    // Fills the folder's roles as a registered object's.
    virtual bool fillFolderRoles(IRoroz* folder) = 0;
    // Relates the folder to the objects registered before it.
    virtual bool relateFolder(IRoroz* folder) = 0;
    // Keeps the full path of a registered result folder for the result records.
    virtual void keepResultFolder(const std::string& fullPath) = 0;

protected:
    ResultFolderSite() = default;
    ~ResultFolderSite();
};

// Registers the folder object of one result or record folder path of a survey information record
// ("SURVEY/KITEN/DATA_1") under the work folder `workDisk`: a numbered last name whose suffix
// registers, with a structure record named by its pattern after the record of the folder above
// it, whose roles hold the folder role, becomes a folder object of that record's kind. True also
// when nothing is to be registered; false when the master, the placing or the roles fail. The
// caller has accepted the path (survey::acceptFolderPath).
RZ_EXPORT bool registResultFolderPath(ResultFolderSite& site, const std::string& folderPath, const std::string& workDisk);

// The numbered folders that one survey information record names (its children named (6007, 1074)
// and (6007, 1075) in the survey rule's schema), each handed to `regist`; the first refusal is
// logged ("%sの登録に失敗しました。" with the record and result wording of `rule`) and ends with
// false, as do a missing schema ("初期化に失敗しました。") and a DOM failure.
RZ_EXPORT bool forEachRecordFolder(IRule* rule, const Xcs270XmlNode& record,
                                   const std::function<bool(const std::string&)>& regist);
// One record folder value below the medium's work folder: a refused value registers nothing
// (true); false when the medium has no work folder. `fullPath` is the folder's path on the medium.
RZ_EXPORT bool registRecordFolder(ResultFolderSite& site, WorkAreaManager& workArea, unsigned int medium,
                                  const std::string& folderValue, std::string& fullPath);
// Hangs a result folder of `kind` below the record node when that holds the kind (the record that
// names it, not the first record of the tree); null when `elsewhere` is to place it.
RZ_EXPORT TreeNode* hangBelowRecord(TreeNode* record, IRoroz* folder, unsigned int kind, bool& placed);

// ---- result records -----------------------------------------------------------------------------

// The folders a result record names: the names of its block (the nearest ancestor-or-self named
// as (6010, 1104)) at the three levels below "SURVEY" and the full path they make below the
// medium's work folder.
struct ResultPlace {
    std::string path;
    std::string level0;  // (6010, 1086)
    std::string level1;  // (6010, 1087), the result class folder
    std::string level2;  // (6010, 1088), a folder below it
};
// False when the schema names no block, the DOM fails (logged "DOMノードからデータの取得に失敗しま
// した。") or a name is refused; the path is empty then.
RZ_EXPORT bool resultPlaceOf(SchemaMasterOperator& schema, const Xcs270XmlNode& element, WorkAreaManager& workArea,
                             unsigned int medium, ResultPlace& place);

// The original-file elements (`fileElement`) at any depth below and after `start`, in document
// order, each with its file name (its text, "ファイル名称不明" without text); a chain of
// siblings is not followed past an element named `endElement`. False (logged) on a DOM failure.
RZ_EXPORT bool forEachOrgFileElement(const Xcs270XmlNode& start, const std::string& fileElement,
                                     const std::string& endElement,
                                     const std::function<void(Xcs270XmlNode&, const std::string&)>& visit);

// ---- acceptors ----------------------------------------------------------------------------------

// Every main node of the kind below `root`, in tree order (through the tree index).
RZ_EXPORT std::vector<TreeNode*> mainNodesOfKind(TreeNode* root, unsigned int kind);

// The first object of the kind below `root` whose value of `element` equals `value` (same length,
// case ignored); null when none.
RZ_EXPORT IRoroz* firstWithValue(TreeNode* root, unsigned int kind, const std::string& element, const std::string& value);

// The survey information record (`kind`) below `root` that a result in `resultFolder` belongs to:
// the first whose record folder path (`recordElement`) lies in the result folder's path, or whose
// result folder path (`resultElement`) does, the topographic data folder "SURVEY/CHIKEI/DATA" only
// when `topographic` accepts the record folder path. Paths compare without regard to case.
RZ_EXPORT IRoroz* resultAcceptor(TreeNode* root, unsigned int kind, const std::string& recordElement,
                                 const std::string& resultElement, const std::string& resultFolder,
                                 const std::function<bool(const std::string&)>& topographic);

// Whether a record folder path in the topographic data folder belongs to a numbered sub-folder of
// it for the first original file: the folder's last name holds "_", and the survey class record of
// its pattern path (the last character made "?") has a regulation whose first two characters begin
// the file name, whose third character is the folder name's last character (case ignored).
RZ_EXPORT bool isInNumberedClassFolder(SurveyClassMasterOperator& classes, const std::string& folderPath,
                                       const std::string& firstFileName);

// ---- the survey document folder and the survey information records ----------------------------------

// Parks the survey information records (section 6007) of a survey management file with `park`; a
// record that cannot be parked is logged ("細区分ファイル（測量情報）の登録情報の格納に失敗しました。",
// "イレギュラーなイメージの可能性があります。").
RZ_EXPORT void parkSurveyInfoRecords(XmlDOMDocument* document, const std::function<unsigned int(const std::string&)>& sectionOf,
                                     const std::function<bool(Xcs270XmlNode&)>& park);

// Appends the regulations of the survey class master's (121 of `rule`) document records (6088);
// the list's size, 0 (logged "初期化に失敗しました。") when the master cannot be read.
RZ_EXPORT unsigned int docRegulations(IRule* rule, std::list<std::string>& regulations);
// A file of the work area whose name holds one of the regulations.
RZ_EXPORT bool isRegulatedDocFile(const WorkAreaManager::WorkAreaObject* object, const std::list<std::string>& regulations);

// Drops from the objects outside the guideline those that lie in a survey class folder (the
// level-1 records of the survey class master but the document folder) or are registered already;
// false (logged) when the master cannot be read.
RZ_EXPORT bool removeRegularSurveyObjects(IRule* rule, std::vector<WorkAreaManager::WorkAreaObject*>& objects);
// The folder "DOC" in "SURVEY" right below the medium's work folder.
RZ_EXPORT bool isSurveyDocFolder(const std::string& path, unsigned int medium);
// A file with an extension in a folder "DOC" of a folder "SURVEY".
RZ_EXPORT bool isSurveyDocFile(const std::string& path);
// Sets up `op` for the file or folder (kind, medium, path) and appends its registration item.
RZ_EXPORT void appendRegisterItem(FileRegisterOperator* op, TreeNode* specNode, unsigned int kind, unsigned int medium,
                                  const std::string& path, IImageReadItem* parent, std::list<IImageReadItem*>& children);

// ---- the register operators of both generations ------------------------------------------------

// The schema master of the survey rule found from `rule`; null without one.
RZ_EXPORT std::unique_ptr<SchemaMasterOperator> surveySchemaOf(IRule* rule);

// Completes the set-up of a survey information operator given its rule: the root as its node and
// the rule's structure master when it has none, and, when its kind is not set, the kind of the
// records of section 6007; false (logged "初期化に失敗しました。") when that master cannot be read.
RZ_EXPORT bool completeInfoSetUp(IRule* rule, HierarchyManager& hierarchy, TreeNode*& node, IMaster*& master,
                                 unsigned int& kind);
// Whether a record of the kind was registered from an earlier medium (never on medium 1): the
// tree's first main node of the kind has something below it.
RZ_EXPORT bool registeredOnEarlierMedium(HierarchyManager& hierarchy, unsigned int medium, unsigned int kind);
// The survey area below `root` whose key equals the area reference of the survey information
// record; null without one.
RZ_EXPORT IRoroz* areaOfRecord(IRule* rule, const Xcs270XmlNode& record, TreeNode* root, unsigned int areaKind);
// Gives the management data the survey rule's schema master.
RZ_EXPORT void giveSurveySchema(IRule* rule, RorozXmlData* data);
// The result records of one sub-file document with their original-file folders, as
// forEachListedResult finds them: every survey information record a sub-file claims looks for its
// own folders among them, so they are found once, by the first record that asks.
struct ResultRecordPlaces {
    struct Record {
        Xcs270XmlNode element;
        std::string path;
        std::string folder;
        std::string subName;
    };
    std::mutex guard;
    bool found = false;
    std::vector<Record> records;
};

// Each result record of the sub-file document `depend` (the node itself and the elements below it
// named as label 9 of `rule`) that has content and whose original-file folder (`place`, which
// also gives its two folder names) is one of `listed` (case ignored), handed to `regist`. With
// `shared`, the records and folders found by an earlier call on it are taken instead.
RZ_EXPORT void forEachListedResult(
    IRule* rule, const Xcs270XmlNode& depend, const std::list<std::string>& listed,
    const std::function<std::string(Xcs270XmlNode&, std::string&, std::string&)>& place,
    const std::function<void(Xcs270XmlNode&, const std::string&, const std::string&, const std::string&)>& regist,
    ResultRecordPlaces* shared = nullptr);

// The folder node of the kind below `root` named as the last name of the original files' folder.
RZ_EXPORT TreeNode* originalsFolderNode(TreeNode* root, unsigned int kind, const std::string& originalsFolder);
// The survey information record (`kind`) a result with originals in `originalsFolder` belongs to,
// by the survey rule's folder elements (see resultAcceptor); null for kind 0 or without schema.
RZ_EXPORT IRoroz* recordOfResult(IRule* rule, TreeNode* root, unsigned int kind, const std::string& originalsFolder,
                                 const std::function<bool(const std::string&)>& topographic);
// The walk over a result's original files: `walk` from the first child of the result element with
// the names of the file element (6011, 1090) and of the end element (6010, 1104) of `rule`'s schema.
// False when the schema ("初期化に失敗しました。"), the element ("DOMノードからデータの取得に失敗
// しました。") or the walk fails; a failed walk logs `failure` (300, image-read log).
RZ_EXPORT bool walkResultOriginals(
    IRule* rule, const Xcs270XmlNode& result, const char* failure,
    const std::function<bool(Xcs270XmlNode&, const std::string&, const std::string&)>& walk);
// Whether a record folder path in the topographic data folder belongs to the numbered class folder
// of the first original file (see isInNumberedClassFolder, on the survey rule's class master).
RZ_EXPORT bool originalsInClassFolder(IRule* rule, const std::string& folderPath, const std::list<std::string>& names);

// ---- checking inside reading ---------------------------------------------------------------------

// Appends the rule's checker (role 2) over the object as a child item (weight 5000) when the work
// area's "DataCheck" is on and the rule gives the engine's checker; true when one was appended.
RZ_EXPORT bool appendCheckerItem(IRule* rule, IRoroz* object, IImageReadItem* parent,
                                 std::list<IImageReadItem*>& children);

}  // namespace tamrik
