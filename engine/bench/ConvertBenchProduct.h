// The conversion client's product for a benchmark: the logging, object, work-area, common-master
// and conversion managers of product 4091 registered with the core, a work area at `work` whose
// medium 1 is work/DISK1, and for each source (a file under work/DISK1) an object with a real-file
// role and a work-area entry. The managers are taken out of the core and deleted at the end.
#pragma once

#include <moldo/ConvertEventHandler.h>
#include <moldo/FC_Event.h>
#include <moldo/FileConvertManager.h>
#include <moldo/RoleAccess.h>

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>

#include <win32/fileapi.h>
#include <win32/path.h>

#include <atomic>
#include <string>
#include <vector>

// Counts the finished files and those attached to their objects.
class ConvertBenchCounter : public ConvertEventHandler {
public:
    void action(const FC_Event& event) const override {
        if (event.code != "#FE#") return;
        ++finished;
        if (event.objectId != 0) ++attached;
    }
    mutable std::atomic<int> finished{0};
    mutable std::atomic<int> attached{0};
};

class ConvertBenchProduct {
public:
    static constexpr unsigned int kProduct = 4091;

    ConvertBenchProduct(const std::string& work, const std::vector<std::string>& sources) {
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        rz::createFolderTree(CoreMain::getMasterPath(kProduct));
        auto* logging = new LoggingManager(MANAGER_TYPE{kProduct, MANAGER_LOGGING});
        auto* objects = new ObjectManager(MANAGER_TYPE{kProduct, MANAGER_OBJECT});
        auto* workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, MANAGER_WORKAREA});
        auto* masters = new CommonMasterManager(MANAGER_TYPE{kProduct, MANAGER_COMMON_MASTER});
        m_convert = new FileConvertManager(MANAGER_TYPE{kProduct, MANAGER_FILE_CONVERT});
        m_managers = {logging, objects, workArea, masters, m_convert};
        for (RorozManager* manager : m_managers) core->appendManager(manager->getType(), manager);
        logging->initialize();
        workArea->initialize();
        m_convert->initialize();
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("WorkPath", MasterItem(work));
        workArea->getProperties().setProperty("ImagePathDisk1", MasterItem(rz::join(work, "DISK1")));
        for (const std::string& source : sources) {
            IRoroz* object = objects->create(ROROZ_TYPE{kProduct, 1205, ROLE_REALFILE}, 0);
            getRole<RorozRealFile>(object, ROLE_REALFILE)->setPath(source);
            auto* entry = new WorkAreaManager::WorkAreaObject();
            entry->path = rz::upperPath(source);
            entry->objectID = object->getID();
            entry->kind = 3;
            entry->mediaNo = 1;
            workArea->appendObject(entry);
            m_entries.push_back(entry);
        }
    }
    ~ConvertBenchProduct() {
        CoreMain* core = CoreMain::getInstance();
        for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) core->appendManager((*it)->getType(), nullptr);
        for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) delete *it;
    }
    ConvertBenchProduct(const ConvertBenchProduct&) = delete;
    ConvertBenchProduct& operator=(const ConvertBenchProduct&) = delete;

    FileConvertManager& convert() { return *m_convert; }
    std::vector<WorkAreaManager::WorkAreaObject*>& entries() { return m_entries; }

private:
    FileConvertManager* m_convert = nullptr;
    std::vector<RorozManager*> m_managers;
    std::vector<WorkAreaManager::WorkAreaObject*> m_entries;
};
