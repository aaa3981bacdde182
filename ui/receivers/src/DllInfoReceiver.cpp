#include <tarrow/DllInfoReceiver.h>

#include <brume/CoreMain.h>
#include <fennix/TParameter.h>
#include <garnox/SpecOperator.h>

#include <sabrel/VersionView.h>

#include <memory>
#include <set>
#include <string>
#include <vector>

namespace {

const UINT kViewFlags = 0x80;
const char kMakerText[] = "Copyright (C) Orvane. All rights reserved.";

// One entry per version of every guideline of every class the masters know.
void gatherSpecEntries() {
    auto specs = std::make_unique<SpecOperator>();
    std::vector<std::string> classes;
    specs->getExistClassList(classes);
    std::set<std::pair<std::string, std::string>> listed;
    for (const std::string& classPath : classes) {
        if (!specs->setClassPath(classPath.c_str())) continue;
        std::vector<std::string> names;
        specs->getSpecList(names);
        for (const std::string& name : names) {
            if (specs->getSpecID(name) == 0) continue;
            std::string ministry;
            specs->getMinistryName(name.c_str(), ministry);
            std::vector<std::string> dates;
            specs->getDateList(name.c_str(), dates);
            for (const std::string& date : dates) {
                std::string specName;
                specs->getSpecName(name.c_str(), date.c_str(), specName);
                // a guideline that several classes share is listed once
                const std::pair<std::string, std::string> entry(ministry + " " + specName, date);
                if (!listed.insert(entry).second) continue;
                CVersionView::setSpecData(CString(entry.first), CString(entry.second));
            }
        }
    }
}

}  // namespace

DllInfoReceiver::DllInfoReceiver(MacroMement* mement, CommandParameter* parameter) : Reciver(mement, parameter) {}

DllInfoReceiver::~DllInfoReceiver() = default;

bool DllInfoReceiver::action() {
    try {
        const std::string path = getTParameter<std::string>(m_pParameter, "Path")->getValue();
        CVersionView view(CString(path), kViewFlags);
        CoreMain* core = CoreMain::getInstance();
        const unsigned int product = CoreMain::getActiveProductID_ORG();
        const std::string key = core->getProductRegistryKey(product);
        if (key.empty()) return false;
        const std::string name = core->getProductName(product);
        view.setValue(CVersionView::VT_TITLE, CString(name + "のバージョン情報"));
        view.setValue(CVersionView::VT_PRODUCT, CString(name));
        view.setValue(CVersionView::VT_VERSION, HKEY_LOCAL_MACHINE, CString(key), CString("Version"));
        view.setValue(CVersionView::VT_MAKER, CString(kMakerText));
        if (CVersionView::m_specList.empty()) gatherSpecEntries();
        showView(view);
        return true;
    } catch (...) {
        return false;
    }
}

INT_PTR DllInfoReceiver::showView(CVersionView& view) {
    return view.DoModal();
}
