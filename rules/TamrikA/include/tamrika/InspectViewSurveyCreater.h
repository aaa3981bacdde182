// The base of every survey inspection view: the engine's inspection view built from a working copy
// of the rule's view-definition master (116) held in memory, to which the concrete builder adds a
// folder record per survey area (or per sub-division) and which it tidies before the engine reads
// it. Folder names are made unique per parent path ("名前(その2)"). The view path of each survey
// area's folder is kept process-wide in m_KuikiMap for the agency views; it is guarded, and the
// base guideline's builder replaces its contents when its build starts.
#pragma once

#include <moldo/InspectViewCreaterImpl.h>
#include <moldo/ViewCreateFilterEx.h>
#include <win32/module.h>

#include <functional>
#include <list>
#include <map>
#include <memory>
#include <mutex>
#include <string>
#include <utility>

class IMaster;
class RorozXmlData;
class ViewDefMasterOperator;

class RZ_EXPORT InspectViewSurveyCreater : public InspectViewCreaterImpl {
public:
    explicit InspectViewSurveyCreater(IRule* rule);
    // A copy holds its own handle on the same extended master.
    InspectViewSurveyCreater(const InspectViewSurveyCreater& other);
    InspectViewSurveyCreater& operator=(const InspectViewSurveyCreater& other);
    ~InspectViewSurveyCreater() override;

protected:
    // The extended master, owned by the builder; null after a failure (logged).
    IMaster* getViewDefMasterExtend() override = 0;
    // Makes the name unique among the names added under the parent path: the second equal name
    // gets "(その2)" appended, the third "(その3)"; always true.
    virtual bool checkRepeatName(const std::string& parentPath, std::string& name);
    // A folder record that lists objects: as the three-argument form, then the RorozID (when not
    // 0) and the base element with its value (when both are given).
    virtual bool ImportData(const std::string& path, const std::string& name, MasterData& record,
                            ViewCreateFilterEx::BaseInfo base, unsigned int rorozID);
    // Fills a new folder record: the next node id, the parent path, the name with "/" as "_",
    // node kind 2 and window type 30; always true.
    virtual bool ImportData(const std::string& path, const std::string& name, MasterData& record);
    // Drops and reorders records of the extended master before the engine reads it.
    virtual bool sortFolder(ViewDefMasterOperator& op) = 0;

    // The working copy of master 116 loaded into the extended master and an editable operator
    // over it; null after logging the failure (the extended master then dropped).
    std::unique_ptr<ViewDefMasterOperator> openWorkingCopy();
    // Drops the extended master after a failed build (no operator may still hold it); null for the
    // caller to return.
    IMaster* dropViewDefMaster();
    // A new extended master (102 of the rule's product) in place of the one held.
    void createViewDefMaster();

    // The steps of the survey guideline's builders (every edition's role 3):
    // the working copy with, under "測量", one folder per survey area of the delivery that
    // `setFieldInfo` adds (node ids going on from "測量情報管理"), tidied by `sortFolder`; the area
    // map emptied first, since an earlier work area's areas must never reach a later agency view.
    // Null after logging the failure ("区域" not registered, sort failed), the master dropped.
    IMaster* extendByAreas(const std::function<bool(RorozXmlData*, ViewDefMasterOperator&)>& setFieldInfo);
    // The folder record of one survey area under "測量" (its name made unique, else "区域" and its
    // key), its view path kept by area key; false when the schema master cannot be read.
    bool addAreaFolder(RorozXmlData* xml, ViewDefMasterOperator& op);
    // Drops node id 99999 and moves "各種証明書・説明書等", "協議書・特記仕様書等" and "基準外フォルダ" to
    // the end in that order.
    bool moveSurveyFoldersLast(ViewDefMasterOperator& op);
    // Whether the node's object is a file the user registered.
    static bool isUserFile(TreeNode* node);

    // The survey-area view paths by area key, shared by every survey view of the process.
    static std::map<std::string, std::string> m_KuikiMap;
    static std::mutex m_KuikiLock;
    static void setKuikiPath(const std::string& key, const std::string& path);
    // The path of the key's area; empty (and an empty entry kept) for an area not seen.
    static std::string getKuikiPath(const std::string& key);
    static void clearKuikiMap();

    IMaster* m_pViewDefMasterExtend = nullptr;
    unsigned int m_nNodeID = 0;
    std::map<std::string, std::list<std::pair<std::string, int>>> m_RepeatNameMap;

private:
    bool changeName(std::string& name, int& count);
};
