// A rule pack's product for a benchmark: the shipped master copied into the product's master
// folder, the managers a reading or a check needs (logging, hierarchy, objects, work area, common
// masters with the types of ROROZ.XML, rules factory, schema masters, and those the caller adds),
// a work area under the guideline class, and a rule of the shipped guideline definitions loaded through the
// factory (a pack linked into the program is found loaded). The managers go with the object.
#pragma once

#include "BenchManagers.h"
#include "BenchMaster.h"

#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>
#include <moldo/SchemaMasterManagerImpl.h>

#include <brume/CoreMain.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SPEC_INFO.h>
#include <garnox/WorkAreaManager.h>

#include <memory>
#include <string>
#include <vector>

class BenchPackProduct {
public:
    // `extra`: further managers of the product, made by the caller, registered after these.
    BenchPackProduct(unsigned int product, const std::string& shippedMaster, const std::string& specClass,
                     std::vector<RorozManager*> extra = {})
        : m_product(product), m_specClass(specClass) {
        CoreMain::getInstance()->setActiveProductID(product);
        masters = CoreMain::getMasterPath(product);
        bench::copyShippedMaster(shippedMaster, masters);
        logging = new LoggingManager(MANAGER_TYPE{product, MANAGER_LOGGING});
        hierarchy = new HierarchyManager(MANAGER_TYPE{product, MANAGER_HIERARCHY});
        objects = new ObjectManager(MANAGER_TYPE{product, MANAGER_OBJECT});
        workArea = new WorkAreaManager(MANAGER_TYPE{product, MANAGER_WORKAREA});
        common = new CommonMasterManager(MANAGER_TYPE{product, MANAGER_COMMON_MASTER});
        rules = new RulesFactoryImpl(MANAGER_TYPE{product, MANAGER_RULES_FACTORY});
        std::vector<RorozManager*> all = {logging, hierarchy, objects, workArea, common, rules,
                                          new SchemaMasterManagerImpl(MANAGER_TYPE{product, MANAGER_SCHEMA_MASTER})};
        all.insert(all.end(), extra.begin(), extra.end());
        m_managers = std::make_unique<BenchManagers>(all);
        bench::setConfiguredMasters(*common, shippedMaster, masters);
        logging->initialize();
        workArea->initialize();
        workArea->initWorkArea(new Properties());
        workArea->getProperties().setProperty("SpecClass", MasterItem(specClass));
    }
    ~BenchPackProduct() {
        CoreMain::getInstance()->setActiveProductID(m_product);
        rules->reInitialize();
    }
    BenchPackProduct(const BenchPackProduct&) = delete;
    BenchPackProduct& operator=(const BenchPackProduct&) = delete;

    // The rule of the shipped spec definitions for the management file, key and rule id; null
    // when it does not load.
    RuleImpl* loadRule(const std::string& control, const std::string& key, const std::string& ruleID) {
        SPEC_INFO info;
        info.fileName = control;
        info.specClass = m_specClass;
        info.specKey = key;
        info.controlName = control;
        info.ruleID = ruleID;
        return dynamic_cast<RuleImpl*>(rules->loadRule(m_specClass, &info));
    }

    std::string masters;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    CommonMasterManager* common = nullptr;
    RulesFactoryImpl* rules = nullptr;

private:
    unsigned int m_product;
    std::string m_specClass;
    std::unique_ptr<BenchManagers> m_managers;
};
