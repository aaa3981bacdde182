// The object-model managers of one product registered with the core (hierarchy 1, objects 2,
// work area 7) and a work area whose WORK folder lies in the fuzz sandbox, made once per
// process. No logging manager is registered: failures log nothing.
#pragma once

#include "../tests/TreeShape.h"

#include <garnox/HierarchyManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>

#include <testkit/fuzzkit.h>

#include <string>

namespace garnox_fuzz {

struct FuzzWorkArea {
    static FuzzWorkArea& instance() {
        static FuzzWorkArea* area = new FuzzWorkArea();  // lives as long as the core
        return *area;
    }

    std::string workFile(const std::string& name) const { return work + "/WORK/" + name; }

    static const unsigned kProduct = 7999;
    HierarchyManager* hierarchy;
    ObjectManager* objects;
    WorkAreaManager* workArea;
    std::string work;

private:
    FuzzWorkArea() {
        work = rz::fuzz::folder("Area");
        rz::fuzz::folder("Area/WORK");
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(kProduct);
        hierarchy = new HierarchyManager(MANAGER_TYPE{kProduct, 1});
        objects = new ObjectManager(MANAGER_TYPE{kProduct, 2});
        workArea = new WorkAreaManager(MANAGER_TYPE{kProduct, 7});
        for (RorozManager* manager : {static_cast<RorozManager*>(hierarchy), static_cast<RorozManager*>(objects),
                                      static_cast<RorozManager*>(workArea)})
            core->appendManager(manager->getType(), manager);
        workArea->initialize();
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("WorkPath", MasterItem(work));
    }
};

}  // namespace garnox_fuzz
