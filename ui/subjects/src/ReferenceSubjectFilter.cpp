/*
 * Translates commands into search settings on a ReferenceSubject and builds the list of item names
 * that can be searched. get() picks a handler by command ID, and the handlers write straight into
 * the subject, which holds the state they share. initUpdate() resets the settings, derives the
 * folders from the loaded rule packs and fills the item list from them. onFolderCheckChange()
 * later replaces that item list, using the folders in folderIDs(). Both builders find one file per
 * folder, read its schema records and keep the first entry for each name.
 */
#include <tarrow/Command.h>
#include <tarrow/ReferenceSubject.h>
#include <tarrow/ReferenceSubjectFilter.h>
#include <tarrow/RulePacks.h>
#include <tarrow/WndType.h>

#include <axiomet/AbstractIRule.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/TreeNode.h>
#include <moldo/MoldoUtils.h>
#include <moldo/RoleAccess.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <functional>

namespace {

// atoi yields 0 for text that does not start with a number, so an empty field and a stored "0"
// look alike to the callers.
int numberOf(const MasterData& record, const char* name) { return std::atoi(record.getParam(name).text().c_str()); }

// The first object below the folder (in tree order) with both roles; null when none.
IRoroz* firstWithRoles(IRoroz* folder, unsigned int first, unsigned int second) {
    TreeNode* start = folder->getTreeMainRef();
    if (start == nullptr) return nullptr;
    NodeIterator walk(start, true, nullptr);
    for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) {
        IRoroz* object = node->getReference();
        // One object must carry both roles; two neighbours with one role each do not match. Nodes
        // without an object are passed over.
        if (object != nullptr && object->hasRole(first) && object->hasRole(second)) return object;
    }
    return nullptr;
}

// Visits every record of the object's schema master; false when it cannot be read.
bool eachSchemaRecord(IRoroz* object, const std::function<void(const MasterData&)>& visit) {
    auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA);
    SchemaMaster* schema = xml != nullptr ? xml->getSchemaMaster() : nullptr;
    if (schema == nullptr) return false;
    SchemaMasterOperator records(schema, false);
    if (!records.initData()) return false;
    // The end of the records is marked by a null record, and each step needs the current record to
    // find its successor.
    for (MasterData record = records.getFirstElement(); !record.isNull(); record = records.getAfterElement(record)) {
        visit(record);
    }
    return true;
}

// The attribute catalogue could not be built past this folder.
bool catalogueStops(const char* why, unsigned int folderID) {
    CommonFunction::generalLogging(
        (std::string("検索項目の一覧を作成できませんでした。") + why + " ObjectID : " + std::to_string(folderID))
            .c_str(),
        PRIORITY_WARNING, nullptr);
    return false;
}

}  // namespace

ReferenceSubjectFilter::ReferenceSubjectFilter(Subject* subject) : SubjectFilter(subject) {}

ReferenceSubjectFilter::~ReferenceSubjectFilter() = default;

// The cast gives null when the stored subject is of another type, which is why the handlers test
// the result before using it.
ReferenceSubject* ReferenceSubjectFilter::subject() const { return dynamic_cast<ReferenceSubject*>(m_pSubject); }

// Accepts a command only when it names the Reference window type with key 0; the same type with
// key 1 is refused. Anything thrown while the two values are read counts as not addressed, so a
// malformed command is ignored rather than passed on.
bool ReferenceSubjectFilter::isAddressedToDialog(CommandParameter* parameter) {
    if (parameter == nullptr || !parameter->isExistParameter("WndType")) return false;
    try {
        return getTParameter<unsigned int>(parameter, "WndType")->getValue() == WndType::Reference &&
               getTParameter<unsigned int>(parameter, "WndKey")->getValue() == 0;
    } catch (...) {
        return false;
    }
}

bool ReferenceSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    // Null has been refused above, so the handlers read their parameter without testing it again.
    // The conversion commands also have to pass isAddressedToDialog(), and the && keeps their
    // handler from running when they do not.
    switch (parameter->getType().commandID) {
    case Command::ReferenceStringSearch: return onStringSearch(parameter);
    case Command::ReferenceFileName: return onTargetFileName();
    case Command::ReferenceAttribute: return onTargetAttribute();
    case Command::ReferenceFileContents: return onTargetFileContents();
    case Command::ReferenceTagContents: return onTargetTagContents();
    case Command::ReferenceSearchText: return onSearchText(parameter);
    case Command::ReferenceInspectedTarget: return onInspectedTarget(parameter);
    case Command::ReferenceRedPenTarget: return onRedPenTarget(parameter);
    case Command::ReferenceTagTarget: return onTagTarget(parameter);
    case Command::ReferenceAccept: return onAcceptChange(parameter);
    case Command::ConvertStarted: return isAddressedToDialog(parameter) && onCheckAllItems(parameter);
    case Command::ConvertFinished: return isAddressedToDialog(parameter) && onUncheckAllItems(parameter);
    case Command::FolderChecksChanged: return onFolderCheckChange();
    case Command::FileConverted: return isAddressedToDialog(parameter) && onItemCheckChange();
    case Command::ReferenceInspectedChecked:
    case Command::ReferenceTagSet: return true;
    case Command::ConvertStop: return isAddressedToDialog(parameter);
    default: return false;
    }
}

bool ReferenceSubjectFilter::isInclude(CommandParameter*) { return false; }

// Spec 1 refuses each control whose name contains the main control name: with main name "AB",
// "AB_2" is refused and "CD" is accepted. The test is case-sensitive. Other specs ignore the main
// name and refuse just "default", in upper or lower case alike.
bool ReferenceSubjectFilter::isSearchFolder(unsigned int specID, const std::string& controlName,
                                            const std::string& mainControlName) {
    if (specID == 1) return controlName.find(mainControlName) == std::string::npos;
    return _mbsicmp(controlName, "default") != 0;
}

// A data type of 0, an attribute of 1 or an item type of 2 rules a record out. Item type 1
// overrides the input form test: with data type 3, attribute 0 and input form 2, item type 1 is
// accepted but item type 0 is refused.
bool ReferenceSubjectFilter::isSearchItem(const MasterData& record) {
    const int referenceItem = numberOf(record, SchemaMasterOperator::SCM_ITEMTYPE);
    return numberOf(record, SchemaMasterOperator::SCM_DATATYPE) != 0 &&
           numberOf(record, SchemaMasterOperator::SCM_ATTRIBUTE) != 1 && referenceItem != 2 &&
           (referenceItem == 1 || numberOf(record, SchemaMasterOperator::SCM_INPUTFORM) != 2);
}

bool ReferenceSubjectFilter::initUpdate() {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->referenceString().m_enabled = true;
    // Matches what onTargetAttribute() selects, so a fresh dialog starts with the attribute target
    // and an empty text.
    s->referenceString().m_target = Reference_String::CHR_XMLDATA;
    s->referenceString().m_text.clear();
    s->m_inspectedChecked = s->m_redPenSet = s->m_tagSet = true;
    s->m_inspectedTarget = s->m_redPenTarget = s->m_tagTarget = false;

    s->folderList().clear();
    for (const tarrow::RulePack& pack : tarrow::loadedRulePacks()) {
        const std::string& name = pack.rule->getControlName();
        if (!isSearchFolder(pack.specID, name, pack.mainControlName)) continue;
        TreeNode* root = MoldoUtils::getRootFolderInCtrlFile(pack.rule);
        IRoroz* folder = root != nullptr ? root->getReference() : nullptr;
        // a pack whose folder is not in this delivery has nothing to search
        if (folder == nullptr) continue;
        s->folderList().emplace_back(name, folder->getID());
    }

    // Cleared before the manager is looked up, so without an object manager the folders are
    // filled, the items are empty and the call still succeeds.
    s->itemList().clear();
    auto* objects = brume::findActiveManager<ObjectManager>(MANAGER_OBJECT);
    if (objects == nullptr) return true;
    try {
        const ReferenceSubject::NAMED_LIST folders = s->folderList();
        for (const ReferenceSubject::NAMED_ID& entry : folders) {
            IRoroz* folder = objects->getIRoroz(entry.second);
            // A missing folder ends the whole build. If the second of three folders is missing,
            // the items of the first remain, the third is not read and the result is false.
            if (folder == nullptr) return catalogueStops("(フォルダがありません)", entry.second);
            IRoroz* file = firstWithRoles(folder, ROLE_REALFILE, ROLE_XMLDATA);
            // A folder without a suitable file is no error; the build goes on with the next one.
            if (file == nullptr) continue;
            const bool read = eachSchemaRecord(file, [&](const MasterData& record) {
                // This return leaves the lambda, so it skips one record and the walk through the
                // schema continues.
                if (!isSearchItem(record)) return;
                const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).text();
                // The first file to supply a name wins. If files 10 and 20 both define "Title",
                // the list keeps "Title" with ID 10, and the second is dropped.
                if (!s->hasItem(name)) s->itemList().emplace_back(name, file->getID());
            });
            if (!read) return catalogueStops("(スキーマを読めません)", entry.second);
        }
    } catch (...) {
        // the catalogue as far as it was built
    }
    return true;
}

bool ReferenceSubjectFilter::onStringSearch(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->referenceString().m_enabled = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

// The four target handlers write the same m_target field, so choosing one target replaces the
// previous choice.
bool ReferenceSubjectFilter::onTargetFileName() {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->referenceString().m_target = Reference_String::CHR_FILENAME;
    return true;
}

bool ReferenceSubjectFilter::onTargetAttribute() {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->referenceString().m_target = Reference_String::CHR_XMLDATA;
    return true;
}

bool ReferenceSubjectFilter::onTargetFileContents() {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->referenceString().m_target = Reference_String::CHR_FILEINFO;
    return true;
}

bool ReferenceSubjectFilter::onTargetTagContents() {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->referenceString().m_target = Reference_String::CHR_TAGINFO;
    return true;
}

bool ReferenceSubjectFilter::onSearchText(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->setReferenceString(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
    return true;
}

bool ReferenceSubjectFilter::onInspectedTarget(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->m_inspectedTarget = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

bool ReferenceSubjectFilter::onRedPenTarget(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->m_redPenTarget = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

bool ReferenceSubjectFilter::onTagTarget(CommandParameter* parameter) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->m_tagTarget = getTParameter<bool>(parameter, "Generalbool")->getValue();
    return true;
}

bool ReferenceSubjectFilter::onCheckAllItems(CommandParameter*) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->m_allItemsChecked = true;
    return true;
}

bool ReferenceSubjectFilter::onUncheckAllItems(CommandParameter*) {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    s->m_allItemsChecked = false;
    return true;
}

// Earlier commands have already stored their settings, so accepting writes nothing and reports
// only whether the subject is available.
bool ReferenceSubjectFilter::onAcceptChange(CommandParameter*) { return subject() != nullptr; }

// Works like the item part of initUpdate(), but looks for control files instead of real files and
// leaves the search settings alone.
bool ReferenceSubjectFilter::onFolderCheckChange() {
    ReferenceSubject* s = subject();
    if (s == nullptr) return false;
    auto* objects = brume::findActiveManager<ObjectManager>(MANAGER_OBJECT);
    // Tested before the clear, so without a manager the existing items survive.
    if (objects == nullptr) return true;
    s->itemList().clear();
    try {
        for (unsigned int id : s->folderIDs()) {
            IRoroz* folder = objects->getIRoroz(id);
            if (folder == nullptr) return catalogueStops("(フォルダがありません)", id);
            IRoroz* control = firstWithRoles(folder, ROLE_CONTROLFILE, ROLE_XMLDATA);
            if (control == nullptr) continue;
            const unsigned int own = control->getType().rorozID;
            const bool read = eachSchemaRecord(control, [&](const MasterData& record) {
                if (!isSearchItem(record)) return;
                // Records whose section number equals the control file's own type number are left
                // out: for a control of type 12, section 12 is dropped and section 15 is kept. The
                // cast makes both sides of the comparison unsigned.
                if (static_cast<unsigned int>(numberOf(record, SchemaMasterOperator::SCM_SECTION)) == own) return;
                const std::string name = record.getParam(SchemaMasterOperator::SCM_NAME).text();
                if (!s->hasItem(name)) s->itemList().emplace_back(name, control->getID());
            });
            if (!read) return catalogueStops("(スキーマを読めません)", id);
        }
    } catch (...) {
        // the catalogue as far as it was built
    }
    return true;
}

bool ReferenceSubjectFilter::onItemCheckChange() { return subject() != nullptr; }
