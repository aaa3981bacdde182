#include <tarrow/Command.h>
#include <tarrow/PreviewSubjectFilters.h>
#include <tarrow/PreviewSubjects.h>
#include <tarrow/WndType.h>

#include <tarrow/FileListSubject.h>
#include <tarrow/InspectTreeWndController.h>
#include <tarrow/MainSlideBarWndController.h>
#include <tarrow/RorozCasts.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>

#include <fennix/COMMAND_TYPE.h>
#include <fennix/CommandParameter.h>
#include <fennix/Observer.h>
#include <fennix/TParameter.h>
#include <fennix/WindowManager.h>

#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/ObjectManager.h>
#include <garnox/RelateMasterOperator.h>
#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozRelate.h>
#include <garnox/RorozXmlData.h>
#include <garnox/SchemaMaster.h>
#include <garnox/ViewHierarchy.h>
#include <garnox/ViewHierarchyManager.h>
#include <garnox/ViewNodeIterator.h>

#include <moldo/OrgfileUtils.h>

#include <mfc/winapp.h>

#include <quenta/XsltPlatform.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <algorithm>
#include <cstdio>
#include <functional>
#include <list>
#include <memory>
#include <set>
#include <stdexcept>

namespace {

const char* const kNothingToShow = "表示するファイルが登録されていません。";
const char* const kRegistryFailed = "レジストリ情報設定に失敗しました。";
const char* const kFontName = "RedBarFontName";
const char* const kBarInfo = "RedBarInfo";

// The view shows pages. A management file whose reading made no page of it has a copy that names
// its style sheet instead: that copy is shown as the page the style sheet makes of it, written
// beside it, anew each time. A page that cannot be made leaves the copy as it is.
std::string renderedPage(IRoroz* object, const std::string& path) {
    if (path.empty() || _mbsicmp(FileInfoGetter::getExt(path).c_str(), "XML") != 0) return path;
    SchemaMaster* schema = schemaMasterOf(object);
    if (schema == nullptr || schema->getXSLName().empty()) return path;
    const std::string page = path + ".html";
    std::list<std::string> messages;
    if (quenta::transformFile(path, rz::join(rz::parentPath(path), schema->getXSLName()), page, messages)) return page;
    for (const std::string& message : messages) CommonFunction::errorLogging(message);
    return path;
}

unsigned int objectIDOf(CommandParameter* parameter) {
    return getTParameter<unsigned int>(parameter, "RorozObjectID")->getValue();
}

// The product's key under HKEY_CURRENT_USER; throws when the product has none (its settings are
// never written to the hive's top).
std::string productKey() {
    CoreMain* core = CoreMain::getInstance();
    const std::string key = core->getProductRegistryKey(core->getActiveProductID());
    if (key.empty()) throw std::runtime_error("the product has no registry key");
    return key;
}

// "%i:%i:%i:%i:%i:%i:%i" and nothing else.
bool parseBarInfo(const std::string& text, REDBAR_INFO& out) {
    int v[7] = {};
    int end = -1;
    if (std::sscanf(text.c_str(), "%i:%i:%i:%i:%i:%i:%i%n", &v[0], &v[1], &v[2], &v[3], &v[4], &v[5], &v[6], &end) !=
            7 ||
        end < 0 || static_cast<size_t>(end) != text.size()) {
        return false;
    }
    out.fontSize = v[0];
    out.bold = v[1];
    out.italic = v[2];
    out.underline = v[3];
    out.strikeOut = v[4];
    out.penColor = v[5];
    out.backColor = v[6];
    return true;
}

IMaster* ruleMaster(IRule* rule, unsigned int number) {
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    return abstract != nullptr ? abstract->getMaster(number) : nullptr;
}

}  // namespace

IRoroz* findRelatedRealFileOf(IRoroz* object) {
    if (object == nullptr || getRole<RorozRelate>(object, ROLE_RELATE) == nullptr) return nullptr;
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(object->getType().rorozID);
    IMaster* structure = ruleMaster(rule, MASTER_STRUCT);
    if (structure == nullptr) return nullptr;
    RelateMasterOperator relations(structure);
    if (!relations.initData()) return nullptr;
    // depth first; an object met again is not searched twice, so relations in a ring end
    std::set<IRoroz*> visited{object};
    std::function<IRoroz*(IRoroz*)> search = [&](IRoroz* from) -> IRoroz* {
        auto* links = getRole<RorozRelate>(from, ROLE_RELATE);
        if (links == nullptr) return nullptr;
        const std::list<IRoroz*> related = links->getRelateList();
        for (IRoroz* other : related) {
            if (other != nullptr && other->hasRole(ROLE_REALFILE)) return other;
        }
        for (IRoroz* other : related) {
            if (other == nullptr || !visited.insert(other).second) continue;
            if (relations.isOwnerOrSub(from->getType().rorozID, other->getType().rorozID) !=
                RelateMasterOperator::RELATE_SUB) {
                continue;
            }
            if (IRoroz* found = search(other)) return found;
        }
        return nullptr;
    };
    return search(object);
}

// ---- the shared body ----

FilePaneSubjectFilter::FilePaneSubjectFilter(Subject* subject, PaneSubjectState* pane, FilePaneState* file)
    : SubjectFilter(subject), m_pPane(pane), m_pFile(file) {}

FilePaneSubjectFilter::~FilePaneSubjectFilter() = default;

bool FilePaneSubjectFilter::isInclude(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == MenuCommand::AllUpdate) return true;
    return parameter->isExistParameter("RorozObjectID");
}

bool FilePaneSubjectFilter::initUpdate() {
    return SubjectFilter::initUpdate();
}

bool FilePaneSubjectFilter::showFile(CommandParameter* parameter) {
    const unsigned int id = objectIDOf(parameter);
    IRoroz* object = getManager<ObjectManager>().getIRoroz(id);
    if (object == nullptr) return false;
    if (!locateViewNode(object)) return false;
    return selectObject(object);
}

bool FilePaneSubjectFilter::setInspectedFlag(CommandParameter* parameter) {
    if (objectIDOf(parameter) != m_pFile->getSelectedObjectID()) return false;
    m_pPane->setInspectedFlag(getTParameter<bool>(parameter, "Generalbool")->getValue());
    return true;
}

bool FilePaneSubjectFilter::toggleXmlAttributeView() {
    m_pFile->setSwitchA(!m_pFile->getSwitchA());
    return true;
}

bool FilePaneSubjectFilter::toggleRelateListView() {
    m_pFile->setSwitchB(!m_pFile->getSwitchB());
    return true;
}

bool FilePaneSubjectFilter::toggleRedPenMode() {
    if (m_pFile->getRedPenMode())
        saveRedBarInfo();
    else
        loadRedBarInfo();
    m_pFile->setRedPenMode(!m_pFile->getRedPenMode());
    if (!m_pFile->getRedPenPending()) markRedPenPending();
    return true;
}

// A page outside 1 … the page count is refused.
bool FilePaneSubjectFilter::showPreviousPage() {
    if (m_pFile->getCurrentPage() <= 1) return false;
    return changePage(false);
}

bool FilePaneSubjectFilter::showNextPage() {
    if (m_pFile->getCurrentPage() >= m_pFile->getPageCount()) return false;
    return changePage(true);
}

bool FilePaneSubjectFilter::showPreviousFile() {
    return moveFile(false);
}

bool FilePaneSubjectFilter::showNextFile() {
    return moveFile(true);
}

bool FilePaneSubjectFilter::setShownInspectedFlag(CommandParameter* parameter) {
    try {
        if (objectIDOf(parameter) != m_pPane->getShownObjectID()) return false;
        m_pPane->setInspectedFlag(getTParameter<bool>(parameter, "Generalbool")->getValue());
        return true;
    } catch (...) {
        return false;
    }
}

bool FilePaneSubjectFilter::setLabel(CommandParameter* parameter) {
    try {
        if (objectIDOf(parameter) != m_pPane->getShownObjectID()) return false;
        m_pFile->setLabel(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
        return true;
    } catch (...) {
        return false;
    }
}

bool FilePaneSubjectFilter::setPageFiles(IRoroz* object) {
    auto* real = object != nullptr ? getRole<RorozRealFile>(object, ROLE_REALFILE) : nullptr;
    if (real == nullptr) return true;
    m_pPane->setPageImagePath(getPageImagePath(object, 1));
    const long pages = real->getMaxPage();
    m_pFile->setPageCount(pages);
    m_pFile->setCurrentPage(1);
    m_pPane->setRedPath(OrgfileUtils::getRedPath(object, 1));
    std::vector<bool>& present = m_pFile->getRedPenPresent();
    present.clear();
    for (long page = 1; page <= pages; ++page) {
        const std::string red = OrgfileUtils::getRedPath(object, page);
        present.push_back(!red.empty() && FileInfoGetter::isExist(red));
    }
    return true;
}

bool FilePaneSubjectFilter::selectObject(IRoroz* object) {
    try {
        if (object == nullptr) return false;
        m_pFile->setSelectedObjectID(object->getID());
        const bool viaRelations = (object->hasRole(ROLE_VIRTUALFILE) || object->hasRole(ROLE_FOLDER)) &&
                                  object->hasRole(ROLE_RELATE);
        if (viaRelations) {
            if (IRoroz* file = findDisplayFile(object->getID())) {
                if (!setPageFiles(file)) return false;
                m_pFile->setFileName(FileInfoGetter::getFileName(object->getName()));
                m_pPane->setShownObjectID(file->getID());
                setHtmlPreview(file);
            }
        } else if (!object->hasRole(ROLE_REALFILE) && !object->hasRole(ROLE_PAPERFILE)) {
            CommonFunction::errorLogging(kNothingToShow);
            AfxMessageBox(kNothingToShow, MB_OK | MB_ICONWARNING);
            return false;
        } else {
            if (!setPageFiles(object)) return false;
            m_pFile->setFileName(FileInfoGetter::getFileName(object->getName()));
            m_pPane->setShownObjectID(object->getID());
            setHtmlPreview(object);
        }
        if (auto* inspection = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO)) {
            m_pFile->setLabel(inspection->getLabelInfo());
            m_pPane->setInspectedFlag(inspection->isInspectionFlag());
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FilePaneSubjectFilter::locateViewNode(IRoroz* object) {
    try {
        ViewHierarchy* view = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY).getActiveView();
        if (view == nullptr || !view->isCreate() || object == nullptr) return false;
        std::unique_ptr<ViewNodeIterator> nodes(view->createNodeIterator(view->getRoot(), nullptr));
        if (nodes == nullptr) return true;
        const unsigned int id = object->getID();
        while (ViewNode* node = nodes->getNext()) {
            if (node->getReferenceID() == id) {
                m_pFile->setViewNode(node);
                return true;
            }
        }
        return true;
    } catch (...) {
        return false;
    }
}

bool FilePaneSubjectFilter::changePage(bool next) {
    const long page = m_pFile->getCurrentPage() + (next ? 1 : -1);
    IRoroz* object = getManager<ObjectManager>().getIRoroz(m_pPane->getShownObjectID());
    if (object == nullptr) return false;
    m_pPane->setRedPath(OrgfileUtils::getRedPath(object, page));
    m_pPane->setPageImagePath(getPageImagePath(object, page));
    m_pFile->setCurrentPage(page);
    return true;
}

bool FilePaneSubjectFilter::moveFile(bool next) {
    IRoroz* file = getNeighbourInFileList(next);
    if (file == nullptr) {
        ViewNode* node = m_pFile->getViewNode();
        if (node == nullptr) return false;
        ViewNode* sibling = next ? node->getNextSibling() : node->getPreviousSibling();
        if (sibling == nullptr) return false;
        file = getManager<ObjectManager>().getIRoroz(sibling->getReferenceID());
        if (file == nullptr) return false;
        m_pFile->setViewNode(sibling);
    }
    return selectObject(file);
}

unsigned int openListWindowType() {
    try {
        ViewHierarchyManager& views = brume::activeManager<ViewHierarchyManager>(MANAGER_VIEW_HIERARCHY);
        WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
        ViewHierarchy* view = views.getActiveView();
        const bool fileView = view != nullptr && (view->getViewType() == ViewHierarchy::INSPECTION_VIEW ||
                                                  view->getViewType() == ViewHierarchy::IMAGE_VIEW);
        if (fileView) return 30;
        // the side bar's inspection tree tells whether a list or a search result is looked at
        auto* bar = dynamic_cast<MainSlideBarWndController*>(windows.getWndType(WndType::MainSlideBar, 0).mvc.controller);
        if (bar == nullptr) return 0;
        InspectTreeWndController* tree = nullptr;
        for (int key = 0; key < 8 && tree == nullptr; ++key) {
            tree = dynamic_cast<InspectTreeWndController*>(bar->getChildWndType(key).mvc.controller);
        }
        ViewNode* selected = tree != nullptr ? tree->getSelectNode() : nullptr;
        ViewNode* parent = selected != nullptr ? selected->getParentNode() : nullptr;
        if (parent == nullptr) return 0;
        return parent->getNodeKind() != 0 ? 30 : 34;
    } catch (...) {
        return 0;
    }
}

FileListViewSubject* openListSubject(WindowManager::WindowType* record) {
    const unsigned int listType = openListWindowType();
    if (listType == 0) return nullptr;
    WindowManager& windows = brume::activeManager<WindowManager>(MANAGER_WINDOW);
    for (const WindowManager::WindowType& open : windows.getWndList()) {
        if (open.type != listType) continue;
        if (record != nullptr) *record = open;
        return dynamic_cast<FileListViewSubject*>(open.mvc.subject);
    }
    return nullptr;
}

IRoroz* FilePaneSubjectFilter::getNeighbourInFileList(bool next) {
    try {
        FileListViewSubject* list = openListSubject(nullptr);
        if (list == nullptr) return nullptr;
        const unsigned int shown = m_pPane->getShownObjectID();
        if (shown == 0) return nullptr;
        const FileListSubject::FILE_LIST rows = list->getFileList();
        auto at = std::find(rows.begin(), rows.end(), shown);
        if (at == rows.end()) return nullptr;
        if (next) {
            if (++at == rows.end()) return nullptr;
        } else {
            if (at == rows.begin()) return nullptr;
            --at;
        }
        IRoroz* object = getManager<ObjectManager>().getIRoroz(*at);
        if (object == nullptr) return nullptr;
        locateViewNode(object);
        return object;
    } catch (...) {
        return nullptr;
    }
}

bool FilePaneSubjectFilter::moveCascadeFile(int direction) {
    IRoroz* selected = getManager<ObjectManager>().getIRoroz(m_pFile->getSelectedObjectID());
    if (selected == nullptr) return false;
    auto* cascade = getRole<RorozCascadeFile>(selected, ROLE_CASCADEFILE);
    if (cascade == nullptr) return false;
    IRoroz* file = nullptr;
    if (direction == 0)
        file = cascade->getHigherFile();
    else if (direction == 1)
        file = cascade->getLowerFile();
    else
        return false;
    if (file == nullptr) return false;
    locateViewNode(file);
    return selectObject(file);
}

bool FilePaneSubjectFilter::loadRedBarInfo() {
    return true;
}

bool FilePaneSubjectFilter::saveRedBarInfo() {
    return true;
}

std::string FilePaneSubjectFilter::getPageImagePath(IRoroz* object, long page) {
    auto* real = object != nullptr ? getRole<RorozRealFile>(object, ROLE_REALFILE) : nullptr;
    if (real == nullptr) return std::string();
    return real->getPreviewPath().empty() ? OrgfileUtils::getMetaPath(object, page)
                                          : OrgfileUtils::getPreviewPath(object, page);
}

IRoroz* FilePaneSubjectFilter::findRelatedRealFile(IRoroz* object) {
    return findRelatedRealFileOf(object);
}

IRoroz* FilePaneSubjectFilter::findDisplayFile(unsigned int objectID) {
    IRoroz* object = getManager<ObjectManager>().getIRoroz(objectID);
    if (object == nullptr) return nullptr;
    if (object->hasRole(ROLE_REALFILE)) return object;
    return findRelatedRealFile(object);
}

void FilePaneSubjectFilter::setHtmlPreview(IRoroz* object) {
    // the flag and path follow the shown file: a later file without a rendering clears them
    auto* control = object != nullptr && object->hasRole(ROLE_REALFILE)
                        ? getRole<RorozControlFile>(object, ROLE_CONTROLFILE)
                        : nullptr;
    const std::string path = control != nullptr ? renderedPage(object, control->getHtmlPreviewPath()) : std::string();
    m_pFile->setHtmlPreview(!path.empty(), path);
}

bool FilePaneSubjectFilter::markRedPenPending() {
    return true;
}

// ---- the attribute pane ----

FileAttribSubjectFilter::FileAttribSubjectFilter(FileAttribSubject* subject)
    : FilePaneSubjectFilter(subject, subject, subject) {}

FileAttribSubjectFilter::~FileAttribSubjectFilter() = default;

bool FileAttribSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr || !isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case Command::FilePreview: return showFile(parameter);
    case Command::PreviousFile: return showPreviousFile();
    case Command::NextFile: return showNextFile();
    case Command::PreviousPage: return showPreviousPage();
    case Command::NextPage: return showNextPage();
    case Command::XmlAttributeView: return toggleXmlAttributeView();
    case Command::CheckItem: return setInspectedFlag(parameter);
    default: return false;
    }
}

bool FileAttribSubjectFilter::loadRedBarInfo() {
    try {
        CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(productKey().c_str());
    } catch (...) {
    }
    return true;
}

bool FileAttribSubjectFilter::saveRedBarInfo() {
    return loadRedBarInfo();
}

std::string FileAttribSubjectFilter::getPageImagePath(IRoroz*, long) {
    return std::string();
}

bool FileAttribSubjectFilter::markRedPenPending() {
    return true;
}

// ---- the preview pane ----

FilePreviewSubjectFilter::FilePreviewSubjectFilter(FilePreviewSubject* subject)
    : FilePaneSubjectFilter(subject, subject, subject), m_pPreview(subject) {}

FilePreviewSubjectFilter::~FilePreviewSubjectFilter() = default;

bool FilePreviewSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr || !isInclude(parameter)) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::AllUpdate: return true;
    case Command::FilePreview: return showFile(parameter);
    case Command::FilePreviewLabelSave: return setLabel(parameter);
    case Command::RedPenMode: return toggleRedPenMode();
    case Command::PreviousFile: return showPreviousFile();
    case Command::NextFile: return showNextFile();
    case Command::RelateFileView: return toggleRelateListView();
    case Command::RedPenSave: return endRedPen(true);
    case Command::PreviousPage: return showPreviousPage();
    case Command::NextPage: return showNextPage();
    case Command::RedPenClear: return endRedPen(false);
    case Command::UpperFile: return moveCascadeFile(0);
    case Command::LowerFile: return moveCascadeFile(1);
    case Command::XmlAttributeView: return toggleXmlAttributeView();
    case Command::RangeZoom: return toggleRangeZoom();
    case Command::FileConverted: return pageConverted(parameter);
    default: return false;
    }
}

bool FilePreviewSubjectFilter::toggleXmlAttributeView() {
    m_pFile->setSwitchB(!m_pFile->getSwitchB());
    return true;
}

bool FilePreviewSubjectFilter::toggleRelateListView() {
    m_pFile->setSwitchA(!m_pFile->getSwitchA());
    return true;
}

bool FilePreviewSubjectFilter::showPreviousPage() {
    markRedPenPending();
    return FilePaneSubjectFilter::showPreviousPage();
}

bool FilePreviewSubjectFilter::showNextPage() {
    markRedPenPending();
    return FilePaneSubjectFilter::showNextPage();
}

bool FilePreviewSubjectFilter::showPreviousFile() {
    markRedPenPending();
    return FilePaneSubjectFilter::showPreviousFile();
}

bool FilePreviewSubjectFilter::showNextFile() {
    markRedPenPending();
    return FilePaneSubjectFilter::showNextFile();
}

bool FilePreviewSubjectFilter::loadRedBarInfo() {
    try {
        CRegistryKey key = CRegistryKey(HKEY_CURRENT_USER).OpenKey(productKey().c_str(), KEY_READ);
        bool named = false;
        for (CRegistryKey::ValueIterator value = key.BeginValueIteration(); value != key.EndValueIteration();
             ++value) {
            if (_mbsicmp(value->GetName().c_str(), kFontName) == 0) {
                named = true;
                break;
            }
        }
        if (!named) return true;
        const std::string font = key.QueryValue(kFontName).AsString();
        REDBAR_INFO read;
        if (!parseBarInfo(key.QueryValue(kBarInfo).AsString(), read)) return true;
        read.fontName = font;
        *m_pPreview->getRedBarInfo() = read;
    } catch (...) {
    }
    return true;
}

bool FilePreviewSubjectFilter::saveRedBarInfo() {
    for (Observer* observer : m_pPreview->getObserver()) {
        auto* source = dynamic_cast<RedBarSettings*>(observer->getTargetWindow());
        if (source == nullptr) return false;
        REDBAR_INFO* info = m_pPreview->getRedBarInfo();
        if (!source->readRedBarSettings(*info)) return false;
        return writeRedBarInfo(*info);
    }
    return false;
}

bool FilePreviewSubjectFilter::writeRedBarInfo(const REDBAR_INFO& info) {
    try {
        CRegistryKey key = CRegistryKey(HKEY_CURRENT_USER).CreateOrOpenKey(productKey().c_str());
        char numbers[128];
        std::snprintf(numbers, sizeof numbers, "%i:%i:%i:%i:%i:%u:%u", int(info.fontSize), int(info.bold),
                      int(info.italic), int(info.underline), int(info.strikeOut), unsigned(info.penColor),
                      unsigned(info.backColor));
        key.SetValue(kFontName, info.fontName.c_str());
        key.SetValue(kBarInfo, numbers);
        return true;
    } catch (...) {
        CommonFunction::errorLogging(kRegistryFailed);
        return false;
    }
}

bool FilePreviewSubjectFilter::markRedPenPending() {
    m_pFile->setRedPenPending(m_pFile->getRedPenMode());
    return true;
}

bool FilePreviewSubjectFilter::endRedPen(bool saved) {
    m_pFile->setRedPenPending(false);
    std::vector<bool>& present = m_pFile->getRedPenPresent();
    const long page = m_pFile->getCurrentPage();
    if (page >= 1 && static_cast<size_t>(page) <= present.size()) present[static_cast<size_t>(page - 1)] = saved;
    m_pFile->setRedPenMode(false);
    return true;
}

bool FilePreviewSubjectFilter::toggleRangeZoom() {
    m_pPreview->setRangeZoom(!m_pPreview->getRangeZoom());
    return true;
}

bool FilePreviewSubjectFilter::pageConverted(CommandParameter* parameter) {
    try {
        const unsigned int shown = m_pPane->getShownObjectID();
        if (shown == 0 || objectIDOf(parameter) != shown) return false;
        if (getTParameter<unsigned int>(parameter, "FileConvertStatus")->getValue() != 1) return false;
        IRoroz* object = getManager<ObjectManager>().getIRoroz(shown);
        if (object == nullptr) return false;
        const long page = m_pFile->getCurrentPage();
        if (!setPageFiles(object)) return false;
        if (page > 1 && page <= m_pFile->getPageCount()) {
            m_pPane->setRedPath(OrgfileUtils::getRedPath(object, page));
            m_pPane->setPageImagePath(getPageImagePath(object, page));
            m_pFile->setCurrentPage(page);
        }
        return true;
    } catch (...) {
        return false;
    }
}
