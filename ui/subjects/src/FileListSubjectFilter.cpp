#include <tarrow/Command.h>
#include <tarrow/Edition.h>
#include <tarrow/FileListColumns.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/FileListSubjectFilter.h>
#include <tarrow/PreviewSubjectFilters.h>
#include <tarrow/RorozCasts.h>
#include <tarrow/RulePacks.h>
#include <tarrow/SortFunctor.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>

#include <fennix/COMMAND_TYPE.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>

#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/IRorozCoreRole.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/ObjectManager.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIDFilter.h>
#include <garnox/ViewNodeIterator.h>
#include <garnox/ViewNodeKindFilter.h>

#include <algorithm>
#include <functional>
#include <memory>
#include <set>
#include <vector>

namespace {

const char* const kBadHierarchy = "ViewHierarchyが不正です。";

const unsigned int kCommands[] = {MenuCommand::AllUpdate,
                                  Command::ShowThumbnails,
                                  Command::RelateListSwitch,
                                  Command::SortByColumn,
                                  Command::FilePreviewLabelSave,
                                  Command::SearchView,
                                  Command::SelectInFileList,
                                  Command::ShowFileList,
                                  Command::ThumbnailSettingChanged,
                                  Command::RedInfoUpdate,
                                  Command::CheckItem,
                                  Command::ListSelectionChanged,
                                  Command::ThumbnailSelectionChanged,
                                  Command::FileConverted};

// The active view hierarchy when it exists and is built; null otherwise.
ViewHierarchy* createdView() {
    ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
    return view != nullptr && view->isCreate() ? view : nullptr;
}

bool isInspectionType(ViewHierarchy* view) {
    return view->getViewType() == ViewHierarchy::INSPECTION_VIEW || view->getViewType() == ViewHierarchy::SEARCH_VIEW;
}

}  // namespace

FileListSubjectFilter::FileListSubjectFilter(FileListViewSubject* subject) : SubjectFilter(subject), m_pFileList(subject) {}

FileListSubjectFilter::~FileListSubjectFilter() = default;

bool FileListSubjectFilter::isInclude(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    const unsigned int id = parameter->getType().commandID;
    return std::find(std::begin(kCommands), std::end(kCommands), id) != std::end(kCommands);
}

bool FileListSubjectFilter::initUpdate() {
    return true;
}

bool FileListSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr || !isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::AllUpdate: return updateView();
    case Command::RelateListSwitch: return setRelateListState();
    case Command::SortByColumn: return sortAction(parameter);
    case Command::FilePreviewLabelSave:
    case Command::RedInfoUpdate: return findFiles(parameter);
    case Command::SearchView: return initSearchView(parameter, false);
    case Command::ShowFileList: return initList(parameter, false);
    case Command::CheckItem:
    case Command::FileConverted: return findFile(parameter);
    default: return true;  // Command::ShowThumbnails, Command::SelectInFileList, Command::ThumbnailSettingChanged, Command::ListSelectionChanged, Command::ThumbnailSelectionChanged
    }
}

bool FileListSubjectFilter::initList(CommandParameter* parameter, bool force) {
    return initList(getTParameter<unsigned int>(parameter, "ViewNodeID")->getValue(), force);
}

bool FileListSubjectFilter::initList(unsigned int viewNodeID, bool force) {
    if (m_pFileList == nullptr) return false;
    if (!force && viewNodeID == m_pFileList->getTargetViewNodeID()) return true;
    ViewHierarchy* view = createdView();
    if (view == nullptr) {
        CommonFunction::errorLogging(kBadHierarchy);
        return false;
    }
    ViewNodeIDFilter byID(viewNodeID);
    std::unique_ptr<ViewNodeIterator> nodes(view->createNodeIterator(view->getRoot(), &byID));
    ViewNode* target = nodes != nullptr ? nodes->getNext() : nullptr;
    if (target == nullptr) {
        CommonFunction::errorLogging(kBadHierarchy);
        return false;
    }
    m_pFileList->setTitle(target->getName());
    std::string path;
    for (ViewNode* node = target; node != nullptr && node != view->getRoot(); node = node->getParentNode()) {
        path = "/" + node->getName() + path;
    }
    m_pFileList->setPath(path);
    if (target->getFirstChild() == nullptr) return true;

    FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
    list.clear();
    ObjectManager& objects = getManager<ObjectManager>();
    ViewNodeKindFilter kinds(std::set<ViewNode::NodeKind>{ViewNode::KIND_FILE, ViewNode::KIND_RELATED}, false);
    unsigned int rorozID = 0;
    bool found = false;
    for (ViewNode* child = target->getFirstChild(); child != nullptr; child = child->getNextSibling()) {
        if (!kinds.isMatch(*child)) continue;
        const unsigned int id = child->getReferenceID();
        list.push_back(id);
        // as getReferFile(id), with the object looked up once
        IRoroz* object = objects.getIRoroz(id);
        if (!found && object != nullptr) {
            rorozID = object->getType().rorozID;
            found = true;
        }
        IRoroz* file = object == nullptr ? nullptr
                       : object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_PAPERFILE) ? object
                                                                                         : getReferFile(object);
        m_pFileList->setReferIRoroz(id, file);
    }
    m_pFileList->setTargetViewNodeID(viewNodeID);
    m_pFileList->setDefaultSort(false);
    m_pFileList->setRelateListState(false);
    return isInspectionType(view) ? initFileListSort(rorozID) : true;
}

bool FileListSubjectFilter::setRelateListState() {
    if (m_pFileList == nullptr) return false;
    try {
        return m_pFileList->setRelateListState(!m_pFileList->getRelateListState());
    } catch (...) {
        return false;
    }
}

bool FileListSubjectFilter::findFile(CommandParameter* parameter) {
    if (m_pFileList == nullptr) return false;
    try {
        const unsigned int id = getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
        const FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
        return std::find(list.begin(), list.end(), id) != list.end();
    } catch (...) {
        return false;
    }
}

bool FileListSubjectFilter::findFiles(CommandParameter* parameter) {
    if (m_pFileList == nullptr) return false;
    try {
        const FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
        for (unsigned int id : FileListSubject::objectIDs(parameter)) {
            if (std::find(list.begin(), list.end(), id) != list.end()) return true;
        }
        return false;
    } catch (...) {
        return false;
    }
}

bool FileListSubjectFilter::isMyThumbNailView(CommandParameter* parameter) {
    try {
        const unsigned int key = getTParameter<unsigned int>(parameter, "WndKey")->getValue();
        // the window record that holds this subject tells the window's key
        WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
        for (const WindowManager::WindowType& record : windows.getWndList()) {
            if (record.mvc.subject == m_pSubject) return record.key == key;
        }
        return false;
    } catch (...) {
        return false;
    }
}

void FileListSubjectFilter::sortList(KeyedSortFunctor& functor) {
    sortByKeys(m_pFileList->getFileList(), functor);
}

bool FileListSubjectFilter::sortAction(CommandParameter* parameter) {
    if (m_pFileList == nullptr || !isMyThumbNailView(parameter)) return false;
    try {
        const auto direction = static_cast<SORT_DIRECTION>(getTParameter<SORT_DIRECTION>(parameter, "SortDirection")->getValue());
        const std::string name = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
        const int column = getTParameter<int>(parameter, "GeneralInt")->getValue();
        if (direction == SORT_NONE) return initList(parameter, true);
        std::unique_ptr<KeyedSortFunctor> functor;
        if (column == filelist::kIconColumn) functor = nullptr;  // the file-type icons have no order
        else if (getSchemaNumValueData(name) == VAL_NUMBER) functor = std::make_unique<FileNumSortFunctor>(name);
        else if (column == filelist::kLabelColumn) functor = std::make_unique<InspectionInfoSortFunctor>(name);
        else if (name == "検査") functor = std::make_unique<InspectionSortFunctor>(name);
        else if (name == "サイズ(KB)") functor = std::make_unique<FileSizeSortFunctor>(name);
        else if (name == "更新日時") functor = std::make_unique<FileUpdateTimeSortFunctor>(name);
        else functor = std::make_unique<XmlDataSortFunctor>(name);
        // the client edition's icon column gives no new order at all
        if (functor == nullptr && tarrow::kClientEdition) return true;
        if (functor != nullptr) sortList(*functor);
        if (direction == SORT_DESCENDING) {
            FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
            std::reverse(list.begin(), list.end());
        }
        return true;
    } catch (...) {
        return false;
    }
}

FileListSubjectFilter::VAL_TYPE FileListSubjectFilter::getSchemaNumValueData(const std::string& name) {
    if (m_pFileList == nullptr) return VAL_NONE;
    try {
        ObjectManager& objects = getManager<ObjectManager>();
        IRoroz* first = nullptr;
        for (unsigned int id : m_pFileList->getFileList()) {
            if ((first = objects.getIRoroz(id)) != nullptr) break;
        }
        if (first == nullptr) return VAL_NONE;
        auto* xml = getRole<RorozXmlData>(first, ROLE_XMLDATA);
        SchemaMaster* schema = xml != nullptr ? xml->getSchemaMaster() : nullptr;
        if (schema == nullptr) return VAL_NONE;
        SchemaMasterOperator reader(schema, false);
        if (!reader.initData()) return VAL_NONE;
        MasterData element = reader.getElement(name);
        if (element.isNull()) return VAL_NONE;
        return element.getParam("データ型").toUInt() == 2 ? VAL_NUMBER : VAL_STRING;
    } catch (...) {
        return VAL_NONE;
    }
}

bool FileListSubjectFilter::initSearchView(CommandParameter* parameter, bool force) {
    (void)force;
    if (m_pFileList == nullptr) return false;
    m_pFileList->setViewMode(2);
    m_pFileList->setRelateListState(false);
    FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
    list.clear();
    for (unsigned int id : FileListSubject::objectIDs(parameter)) {
        list.push_back(id);
        m_pFileList->setReferIRoroz(id, getReferFile(id));
    }
    m_pFileList->setTitle(formatString("%s - %d個のファイルが検索されました", "検索結果", static_cast<int>(list.size())));
    return true;
}

IRoroz* FileListSubjectFilter::getReferFile(unsigned int objectID) {
    IRoroz* object = getManager<ObjectManager>().getIRoroz(objectID);
    if (object == nullptr) return nullptr;
    if (object->hasRole(ROLE_REALFILE) || object->hasRole(ROLE_PAPERFILE)) return object;
    return getReferFile(object);
}

IRoroz* FileListSubjectFilter::getReferFile(IRoroz* object) {
    return findRelatedRealFileOf(object);
}

bool FileListSubjectFilter::updateView() {
    ViewHierarchy* view = createdView();
    if (view == nullptr) {
        CommonFunction::errorLogging(kBadHierarchy);
        return false;
    }
    m_pFileList->setDefaultSort(false);
    FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
    if (!isInspectionType(view) || list.empty()) return true;
    IRoroz* first = getManager<ObjectManager>().getIRoroz(list.front());
    return first == nullptr ? true : initFileListSort(first->getType().rorozID);
}

bool FileListSubjectFilter::initFileListSort(unsigned int rorozID) {
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(rorozID);
    IMaster* elements = tarrow::ruleMaster(rule, MASTER_INSPECT_ELEMENT);
    if (elements == nullptr) return true;
    try {
        InspectElementMasterOperator reader(elements, false);
        if (!reader.initData()) return true;
        // each marked element is a further sort of the same objects: they are looked up once
        FileListSubject::FILE_LIST& list = m_pFileList->getFileList();
        std::vector<IRoroz*> objects;
        auto resolved = [&]() -> std::vector<IRoroz*>& {
            if (objects.size() != list.size()) {
                ObjectManager& manager = getManager<ObjectManager>();
                objects.clear();
                objects.reserve(list.size());
                for (unsigned int id : list) objects.push_back(manager.getIRoroz(id));
            }
            return objects;
        };
        for (unsigned int i = 1; i <= reader.getCount(); ++i) {
            MasterData record = reader.indexOf(i);
            if (record.getParam(InspectElementMasterOperator::IEM_SORT).toUInt() != 1) continue;
            const std::string name = record.getParam(InspectElementMasterOperator::IEM_NAME).toString();
            const VAL_TYPE type = getSchemaNumValueData(name);
            if (type == VAL_NONE) continue;
            m_pFileList->setSortDirection(SORT_ASCENDING);
            m_pFileList->setDefaultSort(true);
            if (type == VAL_NUMBER) {
                FileNumSortFunctor functor(name);
                sortByObjectKeys(list, resolved(), functor);
            } else {
                XmlDataSortFunctor functor(name);
                sortByObjectKeys(list, resolved(), functor);
            }
        }
    } catch (...) {
        return true;  // an unreadable master leaves the rows as they are
    }
    return true;
}
