#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/StringUtil.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/GarnoxException.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkdefMasterOperator.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <list>
#include <memory>

const char* const WorkdefMasterOperator::WDM_CLASSA = "class_a";
const char* const WorkdefMasterOperator::WDM_CLASSB = "class_b";
const char* const WorkdefMasterOperator::WDM_CLASSC = "class_c";
const char* const WorkdefMasterOperator::WDM_SPEC = "spec";
const char* const WorkdefMasterOperator::WDM_ATTR_ID = "id";

int WorkdefMasterOperator::m_bSpecEdit = 0;

namespace {

const char kProductsKey[] = "SOFTWARE\\Orvane\\Tamsk\\Rillow";
const char kNoWorkLeft[] = "要領(案)設定情報に不備があります。レジストリを確認して下さい。";
// The guideline-settings master is read through the common-master layout under this number.
const unsigned int kSpecSettingsMasterNo = 11;

// The first `n` classes of the record equal the first `n` components, ignoring case.
bool classesMatch(const std::vector<std::string>& classes, const std::vector<std::string>& components, size_t n) {
    for (size_t i = 0; i < n; ++i) {
        if (!rz::mbEqualsNoCase(classes[i], components[i])) return false;
    }
    return true;
}

// Where the guideline settings come from: the shipped GETSPEC.XML when it has records, otherwise the
// "SPEC" key below the product's registry key.
class SpecSettings {
public:
    // False when neither source can be used.
    bool open(const std::string& registryPath) {
        CoreMain* core = CoreMain::getInstance();
        const unsigned int product = core ? core->getActiveProductID() : 0;
        const std::string file = CoreMain::getApplicationPath() +
                                 formatString("/Master/%d", static_cast<int>(product)) + "/CONF/GETSPEC.XML";
        m_master = std::make_unique<IMaster>(MASTER_TYPE{product, kSpecSettingsMasterNo});
        if (m_master->load(file, true)) {
            m_operator = std::make_unique<CommonMasterOperator>(m_master.get(), false);
            if (m_operator->initData()) return true;
            m_operator.reset();
        }
        m_master.reset();
        if (registryPath.empty()) return false;
        try {
            m_key = std::make_unique<CRegistryKey>(HKEY_LOCAL_MACHINE, (registryPath + "\\SPEC").c_str(), KEY_READ);
        } catch (const CRegistryKey::Exception&) {
            // No key: no kind of work is listed.
        }
        return true;
    }

    // The setting of a kind of work; false when it is not listed.
    bool lookUp(const std::string& workKey, std::string& value) const {
        if (m_operator) {
            const unsigned int count = m_operator->getCount();
            for (unsigned int i = 1; i <= count; ++i) {
                MasterData record = m_operator->indexOf(i);
                if (!rz::mbEqualsNoCase(record.getParam(CommonMasterOperator::DRT_TARGET), workKey)) continue;
                value = record.getParam(CommonMasterOperator::DRT_DATA).toString();
                return true;
            }
            return false;
        }
        if (!m_key) return false;
        try {
            const char* text = nullptr;
            if (!m_key->QueryValue(workKey.c_str(), &text)) return false;
            value = text;
            std::free(const_cast<char*>(text));
            return true;
        } catch (const CRegistryKey::Exception&) {
            return false;
        }
    }

private:
    // The operator goes before the master it reads.
    std::unique_ptr<IMaster> m_master;
    std::unique_ptr<CommonMasterOperator> m_operator;
    std::unique_ptr<CRegistryKey> m_key;
};

}  // namespace

WorkdefMasterOperator::WorkdefMasterOperator(IMaster* master, bool editable)
    : IMasterOperator(master, MASTER_WORKDEF, editable) {
    setTargetName("work");
}

WorkdefMasterOperator::~WorkdefMasterOperator() = default;

int WorkdefMasterOperator::dividePath(const char* path, std::vector<std::string>& out) {
    if (!path) return -1;
    out.clear();
    const std::string text(path);
    size_t start = 0;
    while (start <= text.size()) {
        size_t slash = text.find('/', start);
        if (slash == std::string::npos) slash = text.size();
        if (slash > start) out.push_back(text.substr(start, slash - start));
        start = slash + 1;
    }
    return static_cast<int>(out.size());
}

bool WorkdefMasterOperator::getClassItemList(const MasterData& record, std::vector<std::string>& out) {
    out.clear();
    out.push_back(record.getParam(WDM_CLASSA).toString());
    out.push_back(record.getParam(WDM_CLASSB).toString());
    out.push_back(record.getParam(WDM_CLASSC).toString());
    return true;
}

bool WorkdefMasterOperator::getSpecMaster(const char* path, std::vector<SpecMaster>& out) {
    std::vector<std::string> components;
    if (dividePath(path, components) != 3) return false;
    std::vector<std::string> classes;
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        MasterData record = indexOf(i);
        getClassItemList(record, classes);
        if (!classesMatch(classes, components, 3)) continue;
        std::list<MasterItem> names;
        std::list<MasterItem> ids;
        record.getParam(WDM_SPEC, names);
        record.getParamAttribute(WDM_SPEC, WDM_ATTR_ID, ids);
        auto id = ids.begin();
        for (const MasterItem& name : names) {
            const unsigned int number = id != ids.end() ? id->toUInt() : 0;
            if (id != ids.end()) ++id;
            out.push_back(SpecMaster{number, name.toString()});
        }
        return true;
    }
    return false;
}

bool WorkdefMasterOperator::getClassPath(const char* path, std::vector<std::string>& out) {
    std::vector<std::string> components;
    const int n = dividePath(path, components);
    if (n < 0 || n >= 3) return false;
    std::vector<std::string> classes;
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        getClassItemList(indexOf(i), classes);
        if (!classesMatch(classes, components, static_cast<size_t>(n))) continue;
        const std::string& next = classes[static_cast<size_t>(n)];
        bool listed = false;
        for (const std::string& entry : out) listed = listed || entry == next;
        if (!listed) out.push_back(next);
    }
    return true;
}

bool WorkdefMasterOperator::isExistPath(const char* path) {
    std::vector<std::string> components;
    if (dividePath(path, components) != 3) return false;
    std::vector<std::string> classes;
    const unsigned int count = getCount();
    for (unsigned int i = 1; i <= count; ++i) {
        getClassItemList(indexOf(i), classes);
        if (classesMatch(classes, components, 3)) return true;
    }
    return false;
}

std::string WorkdefMasterOperator::getRegistPath() {
    try {
        unsigned int product = CoreMain::getActiveProductID_ORG();
        if (product != 4001) {
            if (!CoreMain::hasSwitch("-C")) return std::string();
            product = 4001;
        }
        CRegistryKey products(HKEY_LOCAL_MACHINE, kProductsKey, KEY_READ);
        const char* text = nullptr;
        if (!products.QueryValue(formatString("%u", product).c_str(), &text)) return std::string();
        const std::string name(text);
        std::free(const_cast<char*>(text));
        return std::string(kProductsKey) + "\\" + name;
    } catch (...) {
        return std::string();
    }
}

bool WorkdefMasterOperator::filterBySpecSettings() {
    SpecSettings settings;
    if (!settings.open(getRegistPath())) return false;
    std::vector<std::string> classes;
    // From the last record down, so a removal leaves the lower numbers in place.
    for (unsigned int i = getCount(); i >= 1; --i) {
        getClassItemList(indexOf(i), classes);
        const std::string workKey = classes[0] + "/" + classes[1] + "/" + classes[2];
        std::string value;
        const bool listed = settings.lookUp(workKey, value);
        // Removing the last kind of work throws from inside the removal.
        if (!listed || value == "0") removeData(i);
    }
    return true;
}

bool WorkdefMasterOperator::findTarget() {
    const bool found = IMasterOperator::findTarget();
    if (m_bSpecEdit == 0 && isEditable() && found) {
        m_bSpecEdit = 1;
        if (getMaster().isData() && !filterBySpecSettings()) return false;
    }
    if (getCount() == 0) throw GarnoxException(kNoWorkLeft);
    return found;
}
