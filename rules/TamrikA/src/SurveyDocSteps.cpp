/*
 * Picks out survey document files and prepares their registration. The survey class master
 * supplies regulations, which are texts searched for in file names or paths, and work area objects
 * are recognised or dropped by them. docRegulations gathers a list in the form isRegulatedDocFile
 * takes, while removeRegularSurveyObjects gathers its own and filters in the same call. The other
 * functions recognise the SURVEY/DOC place in a path, hand survey records to a callback and append
 * register items. No state is kept between calls.
 */
#include <tamrika/SurveySteps.h>
#include <tamrika/SurveyMessages.h>

#include <moldo/FileRegisterItem.h>
#include <moldo/RuleStructure.h>

#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <garnox/CommonFunction.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SurveyClassMasterOperator.h>

#include <quenta/XmlDOMDocument.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdlib>

namespace tamrik {

using tamrik::message::kInitFailed;

namespace {

const char* const kNotParked = "細区分ファイル（測量情報）の登録情報の格納に失敗しました。";
const char* const kIrregular = "イレギュラーなイメージの可能性があります。";

// Logs a failed opening itself and returns null, so callers only test the pointer and leave. The
// returned operator belongs to the caller.
std::unique_ptr<SurveyClassMasterOperator> surveyClasses(IRule* rule) {
    std::unique_ptr<SurveyClassMasterOperator> classes =
        moldo::openMasterOperator<SurveyClassMasterOperator>(moldo::ruleMaster(rule, kSurveyClassMaster));
    if (!classes) CommonFunction::errorLogging(kInitFailed);
    return classes;
}

// Text that is not a number gives 0, because atoi reports no error.
int kindOf(const MasterData& record) {
    return std::atoi(record.getParam(SurveyClassMasterOperator::SVY_DENNOID).toString().c_str());
}

}  // namespace

// The callback gets only elements of kind kSurveyInfoKind. When it returns false, two messages are
// logged and the walk goes on with the next element.
void parkSurveyInfoRecords(XmlDOMDocument* document, const std::function<unsigned int(const std::string&)>& sectionOf,
                           const std::function<bool(Xcs270XmlNode&)>& park) {
    forEachSectionElement(document, sectionOf, [&park](unsigned int section, Xcs270XmlNode& element) {
        if (section != kSurveyInfoKind || park(element)) return;
        CommonFunction::errorLogging(kNotParked);
        CommonFunction::errorLogging(kIrregular);
    });
}

// Appends to the list without clearing it and returns its whole size, so entries present before
// the call are counted too.
unsigned int docRegulations(IRule* rule, std::list<std::string>& regulations) {
    std::unique_ptr<SurveyClassMasterOperator> classes = surveyClasses(rule);
    if (!classes) return 0;
    // The master counts its records from 1, so the last valid index is getCount() itself.
    for (unsigned int i = 1; i <= classes->getCount(); ++i) {
        const MasterData record = classes->indexOf(i);
        if (kindOf(record) == static_cast<int>(kDocFileKind)) {
            regulations.push_back(record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString());
        }
    }
    return static_cast<unsigned int>(regulations.size());
}

// Plain, case-sensitive substring test on the file name alone: regulation "AB" accepts "xAB01.txt"
// but not "ab01.txt". An empty regulation is passed over because find would accept it in any name.
bool isRegulatedDocFile(const WorkAreaManager::WorkAreaObject* object, const std::list<std::string>& regulations) {
    if (object == nullptr || object->kind != 3) return false;
    const std::string name = rz::fileName(object->path);
    for (const std::string& regulation : regulations) {
        if (!regulation.empty() && name.find(regulation) != std::string::npos) return true;
    }
    return false;
}

// Returns false and leaves the objects untouched when the master cannot be opened. The pointers in
// the vector must not be null, since they are dereferenced unchecked.
bool removeRegularSurveyObjects(IRule* rule, std::vector<WorkAreaManager::WorkAreaObject*>& objects) {
    std::unique_ptr<SurveyClassMasterOperator> classes = surveyClasses(rule);
    if (!classes) return false;
    std::vector<std::string> regulations;
    for (unsigned int i = 1; i <= classes->getCount(); ++i) {
        const MasterData record = classes->indexOf(i);
        // Only level 1 records count, and the document folder's own record is left out, so that
        // objects below that folder are not dropped on its account.
        if (!rz::mbEqualsNoCase(record.getParam(SurveyClassMasterOperator::SVY_LEVEL).toString(),
                                SurveyClassMasterOperator::SVY_LEVEL_1) ||
            kindOf(record) == static_cast<int>(kDocFolderKind)) {
            continue;
        }
        const std::string regulation = record.getParam(SurveyClassMasterOperator::SVY_REGULATION).toString();
        // an empty regulation would take every path of the medium for regular
        if (!regulation.empty()) regulations.push_back(regulation);
    }
    // Drops objects that already have an ID and those whose whole path contains a regulation. The
    // rest keep their order, and erasing a pointer does not delete its object.
    objects.erase(std::remove_if(objects.begin(), objects.end(),
                                 [&regulations](const WorkAreaManager::WorkAreaObject* object) {
                                     if (object->objectID != 0) return true;
                                     for (const std::string& regulation : regulations) {
                                         if (object->path.find(regulation) != std::string::npos) return true;
                                     }
                                     return false;
                                 }),
                  objects.end());
    return true;
}

bool isSurveyDocFolder(const std::string& path, unsigned int medium) {
    const std::string survey = rz::parentPath(path);
    if (!rz::mbEqualsNoCase(rz::fileName(path), "DOC") || !rz::mbEqualsNoCase(rz::fileName(survey), "SURVEY")) {
        return false;
    }
    // the medium's own folder: the work copy "DISK<n>", or the medium read while data are checked
    std::string disk;
    // When the work area cannot name the medium's folder, the answer is a plain no instead of an
    // exception.
    try {
        disk = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA).getWorkDiskPath(medium);
    } catch (const GarnoxException&) {
        return false;
    }
    // Both sides are put in upper case, so the comparison ignores case. An empty disk path never
    // matches.
    return !disk.empty() && rz::upperPath(rz::normaliseSeparators(disk)) == rz::upperPath(rz::parentPath(survey));
}

// The file must lie directly in the folder: "X/SURVEY/DOC/a.txt" passes, "X/SURVEY/DOC/B/a.txt"
// does not. Unlike isSurveyDocFolder, this does not check which medium the folder is on.
bool isSurveyDocFile(const std::string& path) {
    if (FileInfoGetter::getExt(path).empty()) return false;
    const std::string doc = rz::parentPath(path);
    return rz::mbEqualsNoCase(rz::fileName(doc), "DOC") && rz::mbEqualsNoCase(rz::fileName(rz::parentPath(doc)), "SURVEY");
}

// The operator is overwritten with the data of this item before the item is built on it. The item
// comes from new and is handed over as a raw pointer in the list.
void appendRegisterItem(FileRegisterOperator* op, TreeNode* specNode, unsigned int kind, unsigned int medium,
                        const std::string& path, IImageReadItem* parent, std::list<IImageReadItem*>& children) {
    op->setSpecNode(specNode);
    op->setRorozID(kind);
    op->setMediaNum(medium);
    op->setPath(path);
    children.push_back(new FileRegisterItem(parent, op));
}

}  // namespace tamrik
