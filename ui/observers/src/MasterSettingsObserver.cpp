#include <tarrow/MasterSettingsObserver.h>
#include <tarrow/MasterSettingsSubject.h>
#include <tarrow/ShippedMaster.h>

#include "TarrowModule.h"

#include <COutlineTree.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/RulesFactory.h>
#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SpecOperator.h>
#include <garnox/WorkdefMasterOperator.h>

#include <win32/path.h>
#include <win32/window.h>

#include <exception>
#include <vector>

MasterSettingsObserver::MasterSettingsObserver() = default;

MasterSettingsObserver::~MasterSettingsObserver() = default;

void MasterSettingsObserver::destroyWindow() {
    delete getTargetWindow();
    setTargetWindow(nullptr);
}

MasterSettingsSubject* MasterSettingsObserver::settings() { return dynamic_cast<MasterSettingsSubject*>(getSubject()); }

bool MasterSettingsObserver::onClassSelect() {
    MasterSettingsSubject* model = settings();
    if (model == nullptr || classTree() == nullptr) return false;
    return model->isReadOnly() ? updateLoadedSpecTree() : updateSpecTree();
}

bool MasterSettingsObserver::createClassTree(std::string path, HTREEITEM parent) {
    MasterSettingsSubject* model = settings();
    CTreeCtrl* tree = classTree();
    if (model == nullptr || tree == nullptr || model->getWorkdefOperator() == nullptr) return false;
    std::vector<std::string> names;
    if (!model->getWorkdefOperator()->getClassPath(path.c_str(), names)) return false;
    for (const std::string& name : names) {
        const std::string child = path + "/" + name;
        HTREEITEM item = tree->InsertItem(name.c_str(), parent);
        classAdded(child);
        createClassTree(child, item);
    }
    return true;
}

bool MasterSettingsObserver::createFixedClassTree() {
    CTreeCtrl* tree = classTree();
    return tree != nullptr && fillLoadedClassTree(*tree);
}

bool MasterSettingsObserver::fillLoadedClassTree(CTreeCtrl& tree) {
    try {
        auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
        if (rules.begin() == rules.end()) return false;
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRule(rules.begin()->specKeyType));
        if (rule == nullptr) return false;
        std::string rest = rule->getSpecClass();
        if (!rest.empty() && rest[0] == '/') rest.erase(0, 1);
        HTREEITEM parent = TVI_ROOT;
        while (true) {
            const size_t slash = rest.find('/');
            parent = tree.InsertItem(rest.substr(0, slash).c_str(), parent);
            if (slash == std::string::npos) break;
            rest.erase(0, slash + 1);
        }
        return true;
    } catch (const std::exception&) {
        return false;
    }
}

void MasterSettingsObserver::fillLoadedSpecTree(
    COutlineTree& tree, CWnd& info, SpecOperator& spec, const std::string& classPath,
    const std::function<bool(AbstractIRule& rule, const std::string& guideline, DWORD_PTR& data)>& keep) {
    tree.DeleteAllItems();
    if (!spec.setClassPath(classPath.c_str())) {
        info.SetWindowText(tarrow::loadModuleString(20006).c_str());
        return;
    }
    auto& rules = brume::activeManager<RulesFactory>(MANAGER_RULES_FACTORY);
    for (auto it = rules.begin(); it != rules.end(); ++it) {
        auto* rule = dynamic_cast<AbstractIRule*>(rules.getIRule(it->specKeyType));
        if (rule == nullptr) continue;
        const std::string control = rule->getControlName();
        DWORD_PTR data = 0;
        if (!keep(*rule, control, data)) continue;
        HTREEITEM top = tree.InsertItem(control.c_str(), TVI_ROOT);
        HTREEITEM item = tree.InsertItem(spec.getAnnouncementDate(control, rule->getSpecKey()).c_str(), top);
        tree.SetItemData(item, data);
    }
    tree.expandAll(TVI_ROOT);
    tree.selectFirstItem();
}

bool MasterSettingsObserver::chosenVersion(COutlineTree& tree, CWnd& info, std::string& guideline, std::string& version,
                                           std::string& name) {
    MasterSettingsSubject* model = settings();
    if (model == nullptr) return false;
    HTREEITEM item = tree.GetSelectedItem();
    version = item != nullptr ? std::string(tree.GetItemText(item).GetString()) : std::string();
    HTREEITEM parent = item != nullptr ? tree.GetParentItem(item) : nullptr;
    guideline = parent != nullptr ? std::string(tree.GetItemText(parent).GetString()) : std::string();
    SpecOperator& spec = *model->getSpecOperator();
    if (guideline.empty() || !spec.getSpecName(guideline.c_str(), version.c_str(), name)) {
        info.SetWindowText(tarrow::loadModuleString(20007).c_str());
        return false;
    }
    std::string classPath;
    spec.getClassPath(classPath);
    const std::string separator = tarrow::loadModuleString(20012);
    model->setCurrentKey(classPath + separator + guideline + separator + version);
    return true;
}

bool MasterSettingsObserver::loadVersionMaster(IMaster& master, const std::string& guideline,
                                               const std::string& version, unsigned int kind) {
    MasterSettingsSubject* model = settings();
    if (model == nullptr) return false;
    std::string file;
    if (!model->getSpecOperator()->getMasterFiles(guideline.c_str(), version.c_str(), kind, 0, file) || file.empty())
        return false;
    return master.load(rz::join(CoreMain::getMasterPath(model->getProductID()), rz::normaliseSeparators(file)), true);
}

void MasterSettingsObserver::showCloseOnly(CWnd& dialog, CWnd& apply) {
    for (int id : {1004, IDOK, IDCANCEL}) {
        if (CWnd* control = dialog.GetDlgItem(id)) control->ShowWindow(SW_HIDE);
    }
    apply.SetWindowText("閉じる");
}

bool MasterSettingsObserver::differsFromShipped(unsigned int productID, IMaster* master) {
    if (master == nullptr) return false;
    const std::string path = master->getPath();
    const std::string shipped = tarrow::shippedMasterPath(productID, path);
    if (shipped.empty()) return false;
    return FileInfoGetter::getUpdateTime(path) != FileInfoGetter::getUpdateTime(shipped);
}
