#include <garnox/WorkAreaInfoFile.h>

#include <garnox/WorkAreaFileIo.h>

#include <garnox/CommonFunction.h>
#include <garnox/Properties.h>

#include <brume/CRegistryKey.h>
#include <brume/CoreMain.h>

#include <cstdlib>
#include <memory>
#include <stdexcept>

namespace {
const char* const kRoot = "WorkAreaInfo";
const char* const kRegistrySetFailed = "レジストリ情報設定に失敗しました。";
const char* const kRegistryGetFailed = "レジストリ情報取得に失敗しました。";

// The product's key below HKEY_CURRENT_USER, created when missing. A product without a key
// path would put its values at the top of the user's hive: that is a failure.
CRegistryKey productKey() {
    CoreMain* core = CoreMain::getInstance();
    const std::string path = core->getProductRegistryKey(core->getActiveProductID());
    if (path.empty()) {
        throw CRegistryKey::Exception("getProductRegistryKey", 2);
    }
    return CRegistryKey(HKEY_CURRENT_USER)
        .CreateOrOpenKey(path.c_str(), nullptr, "", REG_OPTION_NON_VOLATILE, KEY_ALL_ACCESS);
}
}  // namespace

const char* const WorkAreaInfoFile::FILE_NAME = "WORKAREA.DXML";
const char* const WorkAreaInfoFile::REGISTRY_VALUE = "ResentWorkArea";

WorkAreaInfoFile::WorkAreaInfoFile(Properties& properties) : m_properties(properties) {}

bool WorkAreaInfoFile::saveWorkAreaInfo() {
    try {
        std::unique_ptr<XmlDOMDocument> document = garnox::newWorkDocument(kRoot);
        if (!document) {
            throw std::runtime_error(kRoot);
        }
        Xcs270XmlDocument& doc = document->getDocument();
        Xcs270XmlNode root = doc.getDocumentElement();
        for (auto& entry : m_properties) {
            Xcs270XmlNode element = doc.createElement(entry.first);
            element.appendChild(doc.createTextNode(entry.second.toString()));
            root.appendChild(element);
        }
        return garnox::saveWorkDocument(*document, garnox::workFilePath(m_properties, FILE_NAME));
    } catch (...) {
        garnox::logFailure(garnox::kSerializeFailed, kRoot);
        return false;
    }
}

bool WorkAreaInfoFile::loadWorkAreaInfo() {
    try {
        std::unique_ptr<XmlDOMDocument> document =
            garnox::loadWorkDocument(garnox::workFilePath(m_properties, FILE_NAME));
        if (!document) {
            return false;
        }
        Xcs270XmlNode root = document->getDocument().getDocumentElement();
        const std::string currentWorkPath =
            m_properties.isExistPropety("WorkPath") ? m_properties.getProperty("WorkPath").toString() : std::string();
        for (Xcs270XmlNode child = garnox::firstChildElement(root); !child.isNull();
             child = garnox::nextSiblingElement(child)) {
            const std::string key = child.getValue();
            const std::string value = garnox::elementText(child);
            if (key != "WorkPath") {
                m_properties.setProperty(key, MasterItem(value));
            } else if (value != currentWorkPath) {
                // the work area was moved: its stored paths are translated while it loads
                m_properties.setProperty("OldWorkPath", MasterItem(value));
            }
        }
        return true;
    } catch (...) {
        garnox::logFailure(garnox::kDeserializeFailed, kRoot);
        return false;
    }
}

bool WorkAreaInfoFile::saveRegistory() {
    try {
        CoreMain* core = CoreMain::getInstance();
        if (core->getAppType(core->getActiveProductID()) == 2) {
            return true;
        }
        const std::string workPath = m_properties.getProperty("WorkPath").toString();
        productKey().SetValue(REGISTRY_VALUE, workPath.c_str(), REG_SZ);
        return true;
    } catch (...) {
        CommonFunction::errorLogging(kRegistrySetFailed);
        return false;
    }
}

bool WorkAreaInfoFile::loadRegistry() {
    try {
        const char* text = nullptr;
        if (!productKey().QueryValue(REGISTRY_VALUE, &text) || text == nullptr) {
            throw CRegistryKey::Value::Exception();
        }
        const std::string workPath(text);
        std::free(const_cast<char*>(text));
        // an emptied value means the last work area was let go of: there is nothing to open
        if (workPath.empty()) {
            throw CRegistryKey::Value::Exception();
        }
        m_properties.setProperty("WorkPath", MasterItem(workPath));
        return true;
    } catch (...) {
        CommonFunction::errorLogging(kRegistryGetFailed);
        return false;
    }
}
