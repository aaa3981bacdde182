#include <tarrow/ThumbNailViewObserver.h>

#include <tarrow/Command.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/RorozCasts.h>
#include <CXTQReferView.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/LogPriority.h>
#include <garnox/ObjectManager.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/RorozXmlData.h>

#include <win32/window.h>

#include <cstdlib>

ThumbNailViewObserver::ThumbNailViewObserver() = default;
ThumbNailViewObserver::~ThumbNailViewObserver() = default;

CXTQReferView* ThumbNailViewObserver::view() {
    return dynamic_cast<CXTQReferView*>(getTargetWindow());
}

void ThumbNailViewObserver::redrawNow() {
    CXTQReferView* target = view();
    if (target != nullptr && target->GetSafeHwnd() != nullptr)
        target->RedrawWindow(nullptr, nullptr, RDW_UPDATENOW | RDW_ERASE | RDW_INVALIDATE);
}

int ThumbNailViewObserver::findItem(unsigned int objectID) {
    CXTQReferView* target = view();
    if (target == nullptr) return -1;
    for (int i = 0; i < target->GetItemCount(); ++i)
        if (target->GetMatchItem(i)->objectID == objectID) return i;
    return -1;
}

bool ThumbNailViewObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case MenuCommand::AllUpdate:
    case Command::ShowThumbnails: return redrawThumbnails();
    case Command::FilePreviewLabelSave:
    case Command::RedInfoUpdate: return updateItemMarks(parameter);
    case Command::SearchView:
    case Command::ShowFileList: return createThumbnails();
    case Command::ThumbnailSettingChanged: return resizeThumbnails();
    case Command::CheckItem: return setItemCheck(parameter);
    case Command::ListSelectionChanged: return selectItems(parameter);
    case Command::FileConverted: return updateThumbnailPaths();
    default: return false;
    }
}

bool ThumbNailViewObserver::createThumbnails() {
    tarrow::ResourceHandleGuard resources;
    try {
        CXTQReferView* target = view();
        auto* subject = dynamic_cast<FileListSubject*>(getSubject());
        if (target == nullptr || subject == nullptr) return false;
        if (target->isDrawLocked()) return true;
        target->updateBitmapSize();
        target->clearSelection();
        target->removeFileItems();
        if (subject->getFileCount() == 0) return false;
        ObjectManager& objects = getManager<ObjectManager>();
        m_lines.clear();
        m_cacheLines = true;
        for (unsigned int id : subject->getFileList()) {
            IRoroz* object = objects.getIRoroz(id);
            if (object == nullptr) continue;
            FILELIST_INFO info;
            info.strThumbnailPath = getThumbnailPath(object);
            getXmlDataItems(info.xmlDataItems, object);
            if (auto* xml = getRole<RorozXmlData>(object, ROLE_XMLDATA)) info.strMediaNum = xml->getData("メディア番号");
            info.objectID = id;
            IRoroz* refer = subject->getReferIRoroz(id);
            info.referID = refer != nullptr ? refer->getID() : 0;
            info.bInspected = isInspected(object);
            if (auto* inspection = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO))
                info.strLabel = inspection->getLabelInfo();
            info.labelState = getLabelState(object);
            target->addFileItem(new CFerrantFileItem(info));
        }
        m_cacheLines = false;
        target->SetScrollBar();
        if (target->GetSafeHwnd() != nullptr) target->Invalidate(TRUE);
        return true;
    } catch (...) {
        m_cacheLines = false;
        return false;
    }
}

std::string ThumbNailViewObserver::getThumbnailPath(IRoroz* object) {
    if (object == nullptr) return std::string();
    if (auto* real = getRole<RorozRealFile>(object, ROLE_REALFILE)) return real->getThumbnailPath();
    if (object->hasRole(ROLE_VIRTUALFILE) || object->hasRole(ROLE_FOLDER)) {
        auto* subject = dynamic_cast<FileListSubject*>(getSubject());
        IRoroz* refer = subject != nullptr ? subject->getReferIRoroz(object->getID()) : nullptr;
        auto* real = refer != nullptr ? getRole<RorozRealFile>(refer, ROLE_REALFILE) : nullptr;
        return real != nullptr ? real->getThumbnailPath() : std::string();
    }
    return std::string();
}

bool ThumbNailViewObserver::getXmlDataItems(ITEM_LINES& lines, IRoroz* object) {
    auto* xml = object != nullptr ? getRole<RorozXmlData>(object, ROLE_XMLDATA) : nullptr;
    if (xml == nullptr) return false;
    const unsigned int rorozID = object->getType().rorozID;
    IRule* rule = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY).getIRuleByRorozID(rorozID);
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    IMaster* master = abstract != nullptr ? abstract->getMaster(MASTER_THUMBNAIL_ITEM) : nullptr;
    if (master == nullptr) return false;
    // the master's records, read once per rule while the items are made
    auto cached = m_lines.find(master);
    if (cached == m_lines.end() || !m_cacheLines) {
        std::vector<std::pair<unsigned long, std::string>> records;
        try {
            CommonMasterOperator items(master, false);
            if (!items.initData()) return false;
            for (unsigned int i = 1; i <= items.getCount(); ++i) {
                const MasterData record = items.indexOf(i);
                std::list<MasterItem> conditions;
                record.getParam(CommonMasterOperator::DRT_CONDITION, conditions);
                const std::string target = record.getParam(CommonMasterOperator::DRT_TARGET).toString();
                for (const MasterItem& condition : conditions)
                    records.emplace_back(std::strtoul(condition.toString().c_str(), nullptr, 10), target);
            }
        } catch (...) {
            return false;
        }
        if (!m_cacheLines) {
            for (const auto& record : records)
                if (record.first == rorozID) lines.emplace_back(record.second, xml->getData(record.second));
            return true;
        }
        cached = m_lines.insert_or_assign(master, std::move(records)).first;
    }
    for (const auto& record : cached->second)
        if (record.first == rorozID) lines.emplace_back(record.second, xml->getData(record.second));
    return true;
}

bool ThumbNailViewObserver::isInspected(IRoroz* object) {
    auto* inspection = object != nullptr ? getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO) : nullptr;
    return inspection != nullptr && inspection->isInspectionFlag();
}

unsigned int ThumbNailViewObserver::getLabelState(IRoroz* object) {
    auto* inspection = object != nullptr ? getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO) : nullptr;
    if (inspection == nullptr) return 0;
    return (inspection->getLabelInfo().empty() ? 0u : 1u) + (inspection->isExistRedInfo() ? 2u : 0u);
}

bool ThumbNailViewObserver::updateThumbnailPaths() {
    try {
        CXTQReferView* target = view();
        if (target == nullptr) return false;
        if (target->isDrawLocked()) return true;
        ObjectManager& objects = getManager<ObjectManager>();
        for (int i = 0; i < target->GetItemCount(); ++i) {
            CFerrantFileItem* item = target->GetMatchItem(i);
            IRoroz* object = objects.getIRoroz(item->objectID);
            if (object == nullptr) continue;
            const std::string path = getThumbnailPath(object);
            if (path != item->strThumbnailPath) item->initBitmap();
            item->strThumbnailPath = path;
        }
        redrawNow();
        return true;
    } catch (...) {
        return false;
    }
}

bool ThumbNailViewObserver::setItemCheck(CommandParameter* parameter) {
    try {
        const bool mark = getTParameter<bool>(parameter, "Generalbool")->getValue();
        CXTQReferView* target = view();
        if (target == nullptr) return false;
        // the sender's index is of its own view: the item is found by its object
        int index = -1;
        const std::vector<unsigned int> ids = FileListSubject::objectIDs(parameter);
        if (!ids.empty()) {
            index = findItem(ids.front());
        } else if (parameter->isExistParameter("GeneralInt")) {
            index = getTParameter<int>(parameter, "GeneralInt")->getValue();
        }
        CFerrantFileItem* item = target->GetMatchItem(index);
        if (item == nullptr) return false;
        item->bInspected = mark;
        redrawNow();
        return true;
    } catch (...) {
        return false;
    }
}

bool ThumbNailViewObserver::resizeThumbnails() {
    CXTQReferView* target = view();
    if (target == nullptr) return false;
    target->updateBitmapSize();
    target->SetBitmapSize(target->getBitmapSize());
    target->SetScrollBar();
    return createThumbnails();
}

bool ThumbNailViewObserver::updateItemMarks(CommandParameter* parameter) {
    try {
        CXTQReferView* target = view();
        if (target == nullptr) return false;
        ObjectManager& objects = getManager<ObjectManager>();
        for (unsigned int id : FileListSubject::objectIDs(parameter)) {
            IRoroz* object = objects.getIRoroz(id);
            if (object == nullptr) {
                CommonFunction::generalLogging("アイコンの更新に不正なIDが指定されました。", PRIORITY_WARNING, nullptr);
                continue;
            }
            const int index = findItem(id);
            if (index < 0) continue;
            CFerrantFileItem* item = target->GetMatchItem(index);
            item->labelState = getLabelState(object);
            target->SetSelectedItem(index, 0);
            if (auto* inspection = getRole<RorozInspectionInfo>(object, ROLE_INSPECTIONINFO))
                item->strLabel = inspection->getLabelInfo();
        }
        redrawNow();
        return true;
    } catch (...) {
        return false;
    }
}

bool ThumbNailViewObserver::redrawThumbnails() {
    auto* subject = dynamic_cast<FileListViewSubject*>(getSubject());
    if (subject != nullptr && subject->getViewMode() != 2) return true;
    if (view() == nullptr) return false;
    redrawNow();
    return true;
}

bool ThumbNailViewObserver::selectItems(CommandParameter* parameter) {
    try {
        if (parameter == nullptr || !parameter->isExistParameter("RorozObjectID")) return true;
        CXTQReferView* target = view();
        auto* subject = dynamic_cast<FileListSubject*>(getSubject());
        if (target == nullptr || subject == nullptr) return false;
        const int state = getTParameter<int>(parameter, "GeneralInt")->getValue();
        int matched = 0;
        for (unsigned int id : FileListSubject::objectIDs(parameter)) {
            const int count = static_cast<int>(subject->getFileCount());
            for (int i = 0; i < count; ++i) {
                CFerrantFileItem* item = target->GetMatchItem(i);
                if (item == nullptr) return true;
                if (item->objectID != id) continue;
                matched = i;
                if (state != 0 && state != 1) target->SetSelectedItem(i, 0);
                else if (target->IsSelectedItem(i)) target->SetSelectedItem(i, 1);
                break;
            }
        }
        target->SetScrollBarSelectedItem(matched);
        if (target->GetSafeHwnd() != nullptr) target->Invalidate(TRUE);
        return true;
    } catch (...) {
        return false;
    }
}

RelateListThumbNailViewObserver::RelateListThumbNailViewObserver() = default;
RelateListThumbNailViewObserver::~RelateListThumbNailViewObserver() = default;

bool RelateListThumbNailViewObserver::update(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    if (parameter->getType().commandID == Command::SelectedObjectChanged) return createThumbnails();
    return ThumbNailViewObserver::update(parameter);
}
