// What the agency variant's two view builders share (the image view over ImageViewCreaterImpl, the
// inspection view over InspectViewSurveyCreater): the tidy step of their view-definition master,
// the structure kind a sub-division sub-folder holds, whether a delivered folder holds objects of
// it, the split of a folder path, the structure master, and the sub-folder a sub-division names on
// some medium of the work area. Each pack deriving from those builders instantiates it.
#pragma once

#include <survey/SurveyRule.h>
#include <survey/SurveyValues.h>
#include <survey/SurveyViews.h>

#include <moldo/RuleStructure.h>

#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/NodeIterator.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozIDFilter.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/TreeNode.h>
#include <garnox/ViewDefMasterOperator.h>
#include <garnox/ViewNode.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <functional>
#include <list>
#include <memory>
#include <string>

template <class Base>
class SurveyCommonViewCreaterDepend : public Base {
public:
    explicit SurveyCommonViewCreaterDepend(IRule* rule) : Base(rule) {}
    ~SurveyCommonViewCreaterDepend() override = default;

protected:
    // Records of node id 99999 dropped, the last record of an others folder (kind bit 4) moved to
    // the end; false when the master refuses a step.
    virtual bool sortFolder(ViewDefMasterOperator& op) {
        return survey::tidyViewRecords(op, {[](MasterData& record) {
                                           const int kind = std::atoi(
                                               record.getParam(ViewDefMasterOperator::VDM_NODE_KIND).toString().c_str());
                                           return (kind & ViewNode::KIND_OTHERS) != 0;
                                       }});
    }

    // Adds the records of one sub-division record.
    virtual bool setSaikubunInfo(IRoroz* record, ViewDefMasterOperator& op) = 0;

    // Whether the object's main node or a node below it is the main node of an object of the kind.
    virtual bool isExistRorozID(IRoroz* object, unsigned int rorozID) {
        TreeNode* main = object != nullptr ? object->getTreeMainRef() : nullptr;
        if (main == nullptr) return false;
        RorozIDFilter kind(rorozID, true);
        NodeIterator walk(main, true, &kind);
        return walk.getNext() != nullptr;
    }

    // The kind of the data a sub-folder holds: the first virtual-file kind (role bit 2) after the
    // structure record of the folder's pattern, which itself counts only after its parent folder's
    // record. A numbered folder "X_12" matches the pattern "X_?2" and is told by the sub-division
    // folder element, any other folder by the result-class folder element (`baseElement`). 0 for none.
    virtual unsigned int getSaikakubunRorozID(const std::string& parentFolder, const std::string& folder,
                                              std::string& baseElement, ViewDefMasterOperator& op) {
        const std::string subDivisionWord = survey::getSurveyLabel(this->getIRule(), survey::LABEL_SUBDIVISION_FOLDER);
        const std::string resultClassWord = survey::getSurveyLabel(this->getIRule(), survey::LABEL_RESULT_CLASS_FOLDER);
        std::string subDivisionElement;
        std::string resultClassElement;
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            const MasterData record = op.indexOf(i);
            const std::string name = record.getParam(ViewDefMasterOperator::VDM_NAME).toString();
            const std::string element = record.getParam(ViewDefMasterOperator::VDM_NAME_ELM).toString();
            if (rz::mbEqualsNoCase(name, subDivisionWord)) subDivisionElement = element;
            if (rz::mbEqualsNoCase(name, resultClassWord)) resultClassElement = element;
        }
        std::unique_ptr<StructMasterOperator> structure(createStructMasterOperator());
        std::string pattern = folder;
        const size_t mark = folder.find('_');
        if (mark != std::string::npos) {
            // only the character after the first "_" is open; the length stays
            if (mark + 1 < pattern.size()) pattern[mark + 1] = '?';
            baseElement = subDivisionElement;
        } else {
            baseElement = resultClassElement;
        }
        if (!structure) return 0;
        bool parentSeen = false;
        bool matched = false;
        for (unsigned int i = 1; i <= structure->getCount(); ++i) {
            const MasterData record = structure->indexOf(i);
            const std::string type = record.getParam(StructMasterOperator::DRT_NAME).toString();
            const int roles = std::atoi(record.getParam(StructMasterOperator::DRT_ROLETYPE).toString().c_str());
            if (matched && (roles & 2) != 0)
                return static_cast<unsigned int>(std::atoi(record.getParam(StructMasterOperator::DRT_DENNOID).toString().c_str()));
            if (parentSeen && rz::mbEqualsNoCase(pattern, type)) matched = true;
            if (rz::mbEqualsNoCase(parentFolder, type)) parentSeen = true;
        }
        return 0;
    }

    // The last name of the path and the one before it (the path itself where there is none).
    virtual bool getFolderNames(const std::string& path, std::string& folder, std::string& parentFolder) {
        const size_t last = path.rfind('/');
        if (last == std::string::npos) {
            folder = parentFolder = path;
            return true;
        }
        folder = path.substr(last + 1);
        const size_t before = last == 0 ? std::string::npos : path.rfind('/', last - 1);
        parentFolder = before == std::string::npos ? path.substr(0, last) : path.substr(before + 1, last - before - 1);
        return true;
    }

    // The rule's structure master (102), its records read; null after logging "初期化に失敗しました。".
    virtual StructMasterOperator* createStructMasterOperator() {
        std::unique_ptr<StructMasterOperator> op = moldo::openStructureMaster(this->getIRule());
        if (!op) CommonFunction::errorLogging("初期化に失敗しました。");
        return op.release();
    }

    // The sub-division records of the delivery: the objects, below the view's guideline node, of the kind
    // that the record named by the sub-division label gives in "基準データ". The records before it
    // go to `before`; those after it are not read.
    std::list<IRoroz*> subDivisionRecords(ViewDefMasterOperator& op, const std::function<void(const MasterData&)>& before) {
        const std::string label = subDivisionLabel();
        std::list<IRoroz*> records;
        for (unsigned int i = 1; i <= op.getCount(); ++i) {
            const MasterData record = op.indexOf(i);
            if (!rz::mbEqualsNoCase(record.getParam(ViewDefMasterOperator::VDM_NAME).toString(), label)) {
                before(record);
                continue;
            }
            if (this->m_pSpecNode == nullptr) break;
            RorozIDFilter kind(static_cast<unsigned int>(
                                   std::atoi(record.getParam(ViewDefMasterOperator::VDM_BASE_DATA).toString().c_str())),
                               true);
            NodeIterator walk(this->m_pSpecNode, true, &kind);
            for (TreeNode* node = walk.getNext(); node != nullptr; node = walk.getNext()) records.push_back(node->getReference());
            break;
        }
        return records;
    }

    // setSaikubunInfo for each record; false after logging "<label>の登録に失敗しました。" at the first
    // that fails.
    bool addSubDivisions(const std::list<IRoroz*>& records, ViewDefMasterOperator& op) {
        for (IRoroz* record : records) {
            if (setSaikubunInfo(record, op)) continue;
            CommonFunction::errorLogging(subDivisionLabel() + "の登録に失敗しました。");
            return false;
        }
        return true;
    }

    std::string subDivisionLabel() { return survey::getSurveyLabel(this->getIRule(), survey::LABEL_SUBDIVISION); }

    // The kind of the data that the sub-folder a sub-division names (`pathValue`, below the medium)
    // holds, when that folder is delivered on some medium and holds data of it; 0 otherwise. Gives
    // the folder's name and the element that names it in the data. BrumeException without the
    // work-area or object manager.
    unsigned int deliveredSubFolderKind(const std::string& pathValue, ViewDefMasterOperator& op, std::string& folder,
                                        std::string& baseElement) {
        std::string parentFolder;
        getFolderNames(pathValue, folder, parentFolder);
        const unsigned int rorozID = getSaikakubunRorozID(parentFolder, folder, baseElement, op);
        if (rorozID == 0) return 0;
        IRoroz* found = findDeliveredFolder(pathValue);
        return found != nullptr && isExistRorozID(found, rorozID) ? rorozID : 0;
    }

    // The delivered folder a sub-division names by a path below the medium, on the first medium
    // of the work area ("MediaNum" of them) that holds it; null when none does or the path is
    // refused. BrumeException without the work-area or object manager.
    IRoroz* findDeliveredFolder(const std::string& pathValue) {
        auto& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
        std::string relative;
        if (!survey::acceptFolderPath(pathValue, relative)) return nullptr;
        const unsigned int media =
            static_cast<unsigned int>(std::atoi(workArea.getProperties().getProperty("MediaNum").toString().c_str()));
        for (unsigned int medium = 1; medium <= media; ++medium) {
            std::string found = workArea.getObjectPath(CommonFunction::getJoinPath(workArea.getWorkDiskPath(medium), relative), medium);
            if (found.empty()) continue;
            const unsigned int id = workArea.getObjectID(medium, found);
            if (id == 0) return nullptr;
            return brume::activeManager<ObjectManager>(MANAGER_OBJECT).getIRoroz(id);
        }
        return nullptr;
    }
};
