// A product of its own with what a reading of the mini guideline's INDEX_T.XML needs, for the
// reader benchmark and the reading's fuzz target: the guideline's master converted to CP932 into
// the product's master folder beside the default pack's shipped masters, the managers (logging,
// hierarchy, objects, work area, control XML, common masters, rules factory), the rule of
// INDEX_T.XML with its schema and structure masters loaded without its pack, and the reading item
// that runs a reader as a reading does (under a BenchRootItem). The including target defines
// MINI_GUIDELINE_DIR (the fixture in the source tree) and VELDER_MASTER_DIR (the shipped masters
// of the default pack).
#pragma once

#include "BenchWorkArea.h"

#include <moldo/BranchItem.h>
#include <moldo/ImageReaderImpl.h>
#include <moldo/RuleImpl.h>
#include <moldo/RulesFactoryImpl.h>

#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/ControlXmlManager.h>
#include <garnox/HierarchyManager.h>
#include <garnox/IRoroz.h>
#include <garnox/LoggingManager.h>
#include <garnox/ObjectManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/XmlFileInfoReader.h>

#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/text.h>

#include <cstdio>
#include <cstdlib>
#include <list>
#include <memory>
#include <string>
#include <utility>
#include <vector>

namespace moldo_mini {

inline const char* const kSpecClass = "業務/試験/小型";

// Every file under the source folder (UTF-8) converted to CP932 at the same place under `target`.
inline void convertTree(const std::string& source, const std::string& target) {
    std::vector<rz::FolderEntry> entries;
    rz::listFolder(source, entries);
    rz::createFolderTree(target);
    for (const rz::FolderEntry& entry : entries) {
        const std::string from = rz::join(source, entry.name);
        const std::string to = rz::join(target, entry.name);
        if (entry.folder) {
            convertTree(from, to);
            continue;
        }
        std::string text;
        rz::readWholeFile(from, text);
        rz::writeFileAtomic(to, rz::fromUtf8(text));
    }
}

// The rule of INDEX_T.XML with its schema and structure masters read from the master folder.
class MiniRule : public RuleImpl {
public:
    explicit MiniRule(const std::string& masterFolder) {
        setSpecClass(kSpecClass);
        setSpecKey("MINI-T01");
        setControlName("INDEX_T.XML");
        setRuleID("1");
        const std::pair<unsigned int, const char*> masters[] = {{MASTER_SCHEMA, "MINI/SCHEMA_T.XML"},
                                                                {MASTER_STRUCT, "MINI/STRUCT_T.XML"}};
        for (const auto& master : masters) {
            auto* loaded = new IMaster(MASTER_TYPE{CoreMain::getInstance()->getActiveProductID(), master.first});
            loaded->load(rz::join(masterFolder, master.second), true);
            setMaster(master.first, loaded);
        }
    }
    HMODULE getModuleHandle() override { return nullptr; }
};

// A reader whose load step callers may run alone.
class MiniReader : public ImageReaderImpl {
public:
    using ImageReaderImpl::ImageReaderImpl;
    using ImageReaderImpl::isLoadXml;
};

// The reading item of a reader, as the reading tree runs it.
class MiniReaderItem : public BranchItem<ImageReaderImpl> {
public:
    MiniReaderItem(IImageReadItem* parent, ImageReaderImpl* reader) : BranchItem<ImageReaderImpl>(parent, reader, 700) {}

protected:
    int createChildren(std::list<IImageReadItem*>& children) override {
        if (m_operator->getSpecNode() == nullptr || m_operator->getIsReadFlg()) return static_cast<int>(children.size());
        return m_operator->createChildren(this, children);
    }
};

// The managers a reading needs, for one product of its own, and the mini guideline's master.
class MiniProduct {
public:
    MiniProduct(const std::string& folder, unsigned int id) : m_id(id) {
        setenv("XDG_DATA_HOME", rz::join(folder, "data").c_str(), 1);
        CoreMain* core = CoreMain::getInstance();
        core->setActiveProductID(id);
        masterFolder = CoreMain::getMasterPath(id);
        convertTree(rz::join(MINI_GUIDELINE_DIR, "master"), masterFolder);
        // the default pack's masters as the product ships them (CP932 already)
        std::vector<rz::FolderEntry> velder;
        rz::listFolder(VELDER_MASTER_DIR, velder);
        rz::createFolderTree(rz::join(masterFolder, "VELDER"));
        for (const rz::FolderEntry& entry : velder) {
            std::string text;
            rz::readWholeFile(rz::join(VELDER_MASTER_DIR, entry.name), text);
            rz::writeFileAtomic(rz::join(rz::join(masterFolder, "VELDER"), entry.name), text);
        }
        logging = add(new LoggingManager(MANAGER_TYPE{id, MANAGER_LOGGING}));
        hierarchy = add(new HierarchyManager(MANAGER_TYPE{id, MANAGER_HIERARCHY}));
        objects = add(new ObjectManager(MANAGER_TYPE{id, MANAGER_OBJECT}));
        workArea = add(new WorkAreaManager(MANAGER_TYPE{id, MANAGER_WORKAREA}));
        controls = add(new ControlXmlManager(MANAGER_TYPE{id, MANAGER_CONTROL_XML}));
        auto* masters = new CommonMasterManager(MANAGER_TYPE{id, MANAGER_COMMON_MASTER});
        masters->setMasterType(MASTER_LOADMAP, rz::join(masterFolder, "CONF/LOADMAP.XML"));
        masters->setMasterType(MASTER_WORKDEF, rz::join(masterFolder, "WORKDEF.XML"));
        masters->setMasterType(7, rz::join(masterFolder, "CONF/ERRMSG.XML"));
        add(masters);
        rules = add(new RulesFactoryImpl(MANAGER_TYPE{id, MANAGER_RULES_FACTORY}));
        logging->initialize();
        workArea->initialize();
        rule.reset(new MiniRule(masterFolder));
    }
    ~MiniProduct() {
        rule.reset();
        rules->reInitialize();
        for (auto it = m_managers.rbegin(); it != m_managers.rend(); ++it) {
            CoreMain::getInstance()->appendManager((*it)->getType(), nullptr);
            delete *it;
        }
    }

    // A work area of medium 1 over the medium folder, made as a reading makes it; the path of
    // the management file's work copy.
    std::string workAreaOver(const std::string& medium, const std::string& work) {
        benchWorkArea(*workArea, medium, work, kSpecClass, false, {"INDEX_T.XML", "INDEX_T.DTD", "INDEX_T.XSL"});
        return rz::join(rz::join(rz::join(work, "WORK"), "DISK1"), "INDEX_T.XML");
    }

    MiniReader* newReader(const std::string& xml) {
        auto* reader = new MiniReader(rule.get());
        reader->setXmlPath(xml);
        reader->setMediaNum(1);
        XmlFileInfoReader header(xml);
        XMLFILE_INFO info;
        if (header.getXmlFileInfo(info)) reader->setXmlInfo(info);
        return reader;
    }

    // An empty delivery tree with its root.
    void newTree(unsigned int roles = 0) {
        controls->reInitialize();
        hierarchy->removeAll();
        objects->reInitialize();
        hierarchy->appendChild(objects->create(ROROZ_TYPE{m_id, 0, roles}, 0), nullptr);
    }

    std::string masterFolder;
    LoggingManager* logging = nullptr;
    HierarchyManager* hierarchy = nullptr;
    ObjectManager* objects = nullptr;
    WorkAreaManager* workArea = nullptr;
    ControlXmlManager* controls = nullptr;
    RulesFactoryImpl* rules = nullptr;
    std::unique_ptr<MiniRule> rule;

private:
    template <class T>
    T* add(T* manager) {
        CoreMain::getInstance()->appendManager(manager->getType(), manager);
        m_managers.push_back(manager);
        return manager;
    }
    unsigned int m_id;
    std::vector<RorozManager*> m_managers;
};

}  // namespace moldo_mini
