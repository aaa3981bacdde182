#include <tarrow/InspectionMakeSubject.h>
#include <tarrow/Command.h>
#include <tarrow/InspectionMakeSubjectFilter.h>
#include <tarrow/Edition.h>
#include <tarrow/ShippedMaster.h>
#include <tarrow/RulePacks.h>

#include <axiomet/AbstractIRule.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/MasterCopy.h>
#include <brume/MasterData.h>
#include <fennix/CommandParameter.h>
#include <fennix/TParameter.h>
#include <garnox/CommonFunction.h>
#include <garnox/InspectElementMasterOperator.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>

#include <mfc/winapp.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>
#include <memory>
#include <vector>

InspectionMakeSubjectFilter::InspectionMakeSubjectFilter(InspectionMakeSubject* subject)
    : SubjectFilter(subject),
      m_pMakeSubject(subject) {}

InspectionMakeSubjectFilter::~InspectionMakeSubjectFilter() = default;

bool InspectionMakeSubjectFilter::isInclude(CommandParameter*) { return false; }

bool InspectionMakeSubjectFilter::initUpdate() { return m_pMakeSubject->getFileDataList().load(); }

bool InspectionMakeSubjectFilter::get(CommandParameter* parameter) {
    if (parameter == nullptr) return false;
    switch (parameter->getType().commandID) {
    case Command::InspectionSelectFile: return selectFile(parameter);
    case Command::InspectionGridRow: return setGridRow(parameter);
    case Command::InspectionShow: return setShow(parameter);
    case Command::InspectionSaveCatalogue: return setSaveMokuroku(parameter);
    case Command::InspectionMoveUpAlt:
    case Command::InspectionMoveUp: return moveUp(parameter);
    case Command::InspectionMoveDown: return moveDown(parameter);
    case Command::InspectionSelectAll: return selectAll(parameter);
    case Command::InspectionDefault: return setDefault(parameter);
    case Command::InspectionSort: return setSort(parameter);
    case Command::InspectionSaveMaster: return saveMaster(parameter);
    case Command::InspectionSave: return save(parameter);
    case Command::InspectionTab: return setTab(parameter);
    default: return false;
    }
}

bool InspectionMakeSubjectFilter::selectFile(CommandParameter* parameter) {
    IRule* rule = getTParameter<IRule*>(parameter, "IRule")->getValue();
    InspectionMakeSubject& subject = *m_pMakeSubject;
    if (rule == subject.getRule()) return false;
    if (!subject.getIDList().contains(rule)) {
        // rules that share one element-master file are loaded together
        const std::string path = FileDataList::elementMasterPath(rule);
        for (auto& entry : subject.getFileDataList().entries()) {
            if (rz::mbEqualsNoCase(FileDataList::elementMasterPath(entry.first), path))
                subject.getItemDataListMap(entry.first).load(entry.first, subject.getIDList());
        }
    }
    subject.setRule(rule);
    subject.setTabIndex(0);
    return true;
}

bool InspectionMakeSubjectFilter::setGridRow(CommandParameter* parameter) {
    m_pMakeSubject->setGridRow(static_cast<int>(getTParameter<LONG>(parameter, "GeneralLong")->getValue()));
    return true;
}

bool InspectionMakeSubjectFilter::setShow(CommandParameter* parameter) {
    unsigned int section = 0;
    if (!m_pMakeSubject->currentSection(section)) return true;
    const bool shown = getTParameter<bool>(parameter, "Generalbool")->getValue();
    const std::string name = getTParameter<std::string>(parameter, "GeneralStr")->getValue();
    m_pMakeSubject->setChanged(section);
    if (InspectItemDataList* list = m_pMakeSubject->getItemDataListMap().get(section))
        list->setShow(name, shown ? 1 : 0);
    return true;
}

bool InspectionMakeSubjectFilter::setSaveMokuroku(CommandParameter* parameter) {
    m_pMakeSubject->setSaveMokuroku(getTParameter<bool>(parameter, "Generalbool")->getValue());
    return true;
}

bool InspectionMakeSubjectFilter::moveUp(CommandParameter* parameter) {
    unsigned int section = 0;
    if (!m_pMakeSubject->currentSection(section)) return true;
    if (InspectItemDataList* list = m_pMakeSubject->getItemDataListMap().get(section))
        list->moveUp(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
    m_pMakeSubject->setChanged(section);
    return true;
}

bool InspectionMakeSubjectFilter::moveDown(CommandParameter* parameter) {
    unsigned int section = 0;
    if (!m_pMakeSubject->currentSection(section)) return true;
    if (InspectItemDataList* list = m_pMakeSubject->getItemDataListMap().get(section))
        list->moveDown(getTParameter<std::string>(parameter, "GeneralStr")->getValue());
    m_pMakeSubject->setChanged(section);
    return true;
}

bool InspectionMakeSubjectFilter::selectAll(CommandParameter*) {
    unsigned int section = 0;
    if (!m_pMakeSubject->currentSection(section)) return true;
    if (InspectItemDataList* list = m_pMakeSubject->getItemDataListMap().get(section)) list->selectAll();
    m_pMakeSubject->setChanged(section);
    return true;
}

bool InspectionMakeSubjectFilter::setSort(CommandParameter* parameter) {
    m_pMakeSubject->getFileDataList().setSortFlag(m_pMakeSubject->getRule(),
                                                  getTParameter<bool>(parameter, "Generalbool")->getValue());
    unsigned int section = 0;
    if (m_pMakeSubject->currentSection(section)) m_pMakeSubject->setChanged(section);
    return true;
}

bool InspectionMakeSubjectFilter::setTab(CommandParameter* parameter) {
    m_pMakeSubject->setTabIndex(getTParameter<int>(parameter, "GeneralInt")->getValue());
    return true;
}

bool InspectionMakeSubjectFilter::save(CommandParameter* parameter) { return saveMaster(parameter); }

bool InspectionMakeSubjectFilter::saveMaster(CommandParameter*) {
    InspectionMakeSubject& subject = *m_pMakeSubject;
    for (auto& entry : subject.getFileDataList().entries()) {
        IRule* rule = entry.first;
        IMaster* master = tarrow::ruleMaster(rule, MASTER_INSPECT_ELEMENT);
        if (master == nullptr || !subject.getIDList().contains(rule)) continue;
        try {
            InspectElementMasterOperator elements(master, true);
            if (!elements.initData()) continue;
            IMaster* structMaster = tarrow::ruleMaster(rule, MASTER_STRUCT);
            if (structMaster == nullptr) continue;
            StructMasterOperator structs(structMaster, false);
            if (!structs.initData()) continue;
            bool changed = false;
            for (unsigned int i = 1; i <= structs.getCount() && !changed; ++i) {
                changed = subject.isChanged(structs.indexOf(i).getParam("rorozID").toUInt());
            }
            if (!changed) continue;
            elements.removeAll();
            const bool sorted = subject.getFileDataList().getSortFlag(rule);
            for (const auto& pair : subject.getIDList().pairs()) {
                if (pair.first != rule) continue;
                InspectItemDataList* list = subject.getItemDataListMap(rule).get(pair.second);
                if (list == nullptr) continue;
                bool keyGiven = false;
                for (const auto& item : list->items()) {
                    const bool key = sorted && !keyGiven && item->getShow() == 1;
                    keyGiven = keyGiven || key;
                    MasterData record = elements.appendData();
                    record.setParam(InspectElementMasterOperator::IEM_NAME, MasterItem(item->getText()));
                    record.setParam(InspectElementMasterOperator::IEM_SECTION, MasterItem(std::to_string(pair.second)));
                    record.setParam(InspectElementMasterOperator::IEM_SHOW,
                                    MasterItem(std::to_string(item->getShow())));
                    record.setParam(InspectElementMasterOperator::IEM_SORT, MasterItem(std::string(key ? "1" : "0")));
                }
            }
            master->save();
        } catch (const std::exception& error) {
            // this master stays as it was on disk
            CommonFunction::errorLogging(error.what());
        }
    }
    subject.clearChanged();
    return true;
}

std::string InspectionMakeSubjectFilter::getShippedPath(const std::string& path) {
    return tarrow::shippedMasterPath(m_pMakeSubject->getProductID(), path);
}

bool InspectionMakeSubjectFilter::restoreDefaultFile(const std::string& path) {
    try {
        if (getShippedPath(path).empty()) {
            CommonFunction::errorLogging("マスタフォルダの外のファイルは初期設定に戻せません。" + path);
            return false;
        }
        // the client copies even onto the shipped file itself, which fails and leaves it as it is
        if (tarrow::kClientEdition) return rz::copyFileNoFollow(getShippedPath(path), path, false, true);
        return tarrow::restoreShippedMaster(m_pMakeSubject->getProductID(), path);
    } catch (const std::exception&) {
        return false;
    }
}

bool InspectionMakeSubjectFilter::setDefault(CommandParameter* parameter) {
    InspectionMakeSubject& subject = *m_pMakeSubject;
    IRule* chosen = getTParameter<IRule*>(parameter, "IRule")->getValue();
    const std::string path = FileDataList::elementMasterPath(chosen);
    if (path.empty()) return false;
    std::vector<IRule*> sharing;
    for (auto& entry : subject.getFileDataList().entries()) {
        if (rz::mbEqualsNoCase(FileDataList::elementMasterPath(entry.first), path)) sharing.push_back(entry.first);
    }
    for (IRule* rule : sharing) {
        // a shipped copy that is missing or unreadable leaves the user's master as it was and
        // says which file it lacks; a path outside the masters was logged already
        const std::string shipped = getShippedPath(path);
        std::unique_ptr<IMaster> fresh(new IMaster(MASTER_TYPE{subject.getProductID(), MASTER_INSPECT_ELEMENT}));
        if (!restoreDefaultFile(path) || !fresh->load(path, true)) {
            // the client's restore ends without a word
            if (!shipped.empty() && !tarrow::kClientEdition) {
                AfxMessageBox((std::string("マスタファイルのロードに失敗しました。") +
                               "以下のファイルが存在しません。\n" + shipped + "\n")
                                  .c_str(),
                              MB_OK);
            }
            return false;
        }
        auto* owner = dynamic_cast<AbstractIRule*>(rule);
        if (owner == nullptr || !owner->replaceMaster(MASTER_INSPECT_ELEMENT, fresh.get())) return false;
        fresh.release();
        auto& pairs = subject.getIDList().pairs();
        for (auto it = pairs.begin(); it != pairs.end();) {
            if (it->first != rule) {
                ++it;
                continue;
            }
            subject.getItemDataListMap(rule).remove(it->second);
            subject.resetChanged(it->second);
            it = pairs.erase(it);
        }
        subject.getItemDataListMap(rule).load(rule, subject.getIDList());
        subject.getFileDataList().setSortFlag(rule, false);
    }
    return true;
}
