/*
 * Keeps a list of the objects related to the selected one and answers whether a command concerns
 * any of them. A selection change passes through get() to setRelateObject(), which refills the
 * list held by the subject. Label, red info and check commands are then matched against that list,
 * so their answer depends on the last selection.
 */
#include <tarrow/Command.h>
#include <tarrow/RelateListSubject.h>
#include <tarrow/RorozCasts.h>

#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>

#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozRelate.h>

#include <algorithm>

RelateListCtrlSubject::RelateListCtrlSubject(unsigned int productID) : FileListSubject(productID) {}

RelateListCtrlSubject::~RelateListCtrlSubject() = default;

SubjectFilter* RelateListCtrlSubject::createFilter() {
    return new RelateListCtrlSubjectFilter(this);
}

// The handlers use m_pRelateList without a null test, so the subject must be non-null and outlive
// the filter.
RelateListCtrlSubjectFilter::RelateListCtrlSubjectFilter(RelateListCtrlSubject* subject)
    : SubjectFilter(subject), m_pRelateList(subject) {}

RelateListCtrlSubjectFilter::~RelateListCtrlSubjectFilter() = default;

// get() asks this first, so a new command needs a case here as well as one in get().
bool RelateListCtrlSubjectFilter::isInclude(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::AllUpdate:
    case Command::SelectedObjectChanged:
    case Command::FilePreviewLabelSave:
    case Command::SearchView:
    case Command::RedInfoUpdate:
    case Command::CheckItem: return true;
    default: return false;
    }
}

bool RelateListCtrlSubjectFilter::get(CommandParameter* parameter) {
    if (!isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case Command::SelectedObjectChanged: return setRelateObject(parameter);
    case Command::FilePreviewLabelSave:
    case Command::RedInfoUpdate:
    case Command::CheckItem: return containsObject(parameter);
    case Command::SearchView: return resetRelateListState(parameter);
    // AllUpdate is included yet has no handler, so a true from isInclude() does not promise a true
    // from get().
    default: return false;  // MenuCommand::AllUpdate
    }
}

bool RelateListCtrlSubjectFilter::setRelateObject(CommandParameter* parameter) {
    try {
        const unsigned int id = getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
        FileListSubject::FILE_LIST& list = m_pRelateList->getFileList();
        // The ID is read before this clear, so a failed read keeps the old list. From here on, ID
        // 0, an unknown object or one without relations leaves an empty list and still counts as
        // success.
        list.clear();
        if (id == 0) return true;
        m_pRelateList->setRorozObjectID(id);
        IRoroz* object = getManager<ObjectManager>().getIRoroz(id);
        if (object == nullptr) return true;
        auto* relate = getRole<RorozRelate>(object, ROLE_RELATE);
        if (relate == nullptr) return true;
        for (IRoroz* related : relate->getRelateList()) {
            if (related == nullptr) continue;
            // Plain folders are left out, while a folder that also carries XML data is listed like
            // a file.
            if (related->hasRole(ROLE_FOLDER) && !related->hasRole(ROLE_XMLDATA)) continue;
            list.push_back(related->getID());
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool RelateListCtrlSubjectFilter::toggleRelateListState() {
    m_pRelateList->setRelateListState(!m_pRelateList->getRelateListState());
    return true;
}

bool RelateListCtrlSubjectFilter::resetRelateListState(CommandParameter* parameter) {
    (void)parameter;
    m_pRelateList->setRelateListState(false);
    return true;
}

// One match is enough: with 4 and 7 in the list, a command for 9 and 7 gives true, and one for 9
// alone gives false. A command without IDs, or one whose IDs cannot be read because of an
// exception, also gives false.
bool RelateListCtrlSubjectFilter::containsObject(CommandParameter* parameter) {
    try {
        const FileListSubject::FILE_LIST& list = m_pRelateList->getFileList();
        for (unsigned int id : FileListSubject::objectIDs(parameter))
            if (std::find(list.begin(), list.end(), id) != list.end()) return true;
        return false;
    } catch (...) {
        return false;
    }
}
