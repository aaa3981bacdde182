// Start-up of a product: the command line, the master folder and its refresh from the shipped
// master, then ROROZ.XML kind by kind (libraries, managers, masters), the extensions' load, the
// add-ins and the resource libraries. ROROZ.XML and the ADDIN folder decide which code runs, so
// only plain file names are taken, and only library files that really lie in EXTENSION or ADDIN.
#include <brume/CoreMain.h>

#include "BrumeModule.h"

#include <brume/BrumeException.h>
#include <brume/FileInfoGetter.h>
#include <brume/IAddIn.h>
#include <brume/IExtension.h>
#include <brume/LibrariesLeftOut.h>
#include <brume/MasterCopy.h>
#include <brume/MasterManager.h>
#include <brume/MsgLoader.h>
#include <brume/StringUtil.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>
#include <win32/fileapi.h>
#include <win32/mbstring.h>
#include <win32/module.h>
#include <win32/ownedmodule.h>
#include <win32/path.h>
#include <win32/process.h>

#include <cstdlib>
#include <list>
#include <memory>
#include <stdexcept>
#include <vector>

namespace {
const char kConfigFile[] = "ROROZ.XML";
const char kLibrarySuffix[] = ".SO";

std::string coreText(unsigned int id) {
    std::string text;
    MsgLoader::LoadMsg(id, text);
    return text;
}

// A core message whose placeholders are all texts.
std::string coreMessage(unsigned int id, const std::string& first = std::string(),
                        const std::string& second = std::string()) {
    std::string text;
    MsgLoader::LoadMsg(id, text, first, second, std::string(), std::string());
    return text;
}

std::string lastErrorText() { return MsgLoader::getMessageStringFromWinAPI(GetLastError()); }

std::string managerMessage(const std::string& lib, const std::string& detail, unsigned int managerID) {
    return formatString(coreText(61242).c_str(), lib.c_str(), detail.c_str(), static_cast<int>(managerID));
}

bool endsWithLibrarySuffix(const std::string& name) {
    const size_t n = sizeof(kLibrarySuffix) - 1;
    return name.size() > n && rz::mbUpper(name.substr(name.size() - n)) == kLibrarySuffix;
}

// The library file that a configured name denotes in `folder`, for a plain name whose file has
// the library suffix, is a file and really lies in the folder (a link may not lead out of it).
// On refusal `path` is still the path to report and the last error says why.
bool libraryInFolder(const std::string& folder, const std::string& name, std::string& path) {
    path = rz::join(folder, name);
    if (!rz::isPlainLibraryName(name)) {
        SetLastError(rz::isPlainFileName(name) ? ERROR_BAD_FORMAT : ERROR_INVALID_NAME);
        return false;
    }
    const std::string file = rz::join(folder, rz::libraryFileName(name));
    std::string realFolder;
    std::string realFile;
    if (!rz::resolvedPath(folder, realFolder) || !rz::resolvedPath(file, realFile)) {
        SetLastError(ERROR_MOD_NOT_FOUND);
        return false;
    }
    if (!rz::liesInside(realFile, realFolder) || !rz::fileExists(realFile)) {
        SetLastError(ERROR_ACCESS_DENIED);
        return false;
    }
    path = file;
    return true;
}

template <typename F>
F exportOf(HMODULE module, const char* name) {
    return reinterpret_cast<F>(reinterpret_cast<void*>(GetProcAddress(module, name)));
}

// A module already in the process that a `lib` attribute names; null (last error set) otherwise.
HMODULE configuredModule(const std::string& lib) {
    if (!rz::isPlainLibraryName(lib)) {
        SetLastError(ERROR_INVALID_NAME);
        return nullptr;
    }
    return GetModuleHandle(lib.c_str());
}

// -M and the folder after it: in the same word or the next one. The shell takes the quotes off
// a folder given as -M "<folder>", so the folder is the next word of the command line.
bool masterFolderSwitch(const std::string& commandLine, std::string& folder) {
    const std::vector<std::string> words = rz::splitCommandLine(commandLine);
    for (size_t i = 1; i < words.size(); ++i) {
        if (rz::mbUpper(words[i].substr(0, 2)) != "-M") continue;
        folder = words[i].size() > 2 ? words[i].substr(2) : (i + 1 < words.size() ? words[i + 1] : std::string());
        return !folder.empty();
    }
    return false;
}

// The elements of that name anywhere in the document, in document order.
std::vector<Xcs270XmlNode> elements(Xcs270XmlDocument& document, const char* name) {
    std::vector<Xcs270XmlNode> nodes;
    const Xcs270XmlNodeList list = document.getElementsByTagName(name);
    for (int i = 0; i < list.getLength(); ++i) nodes.push_back(list.item(i));
    return nodes;
}

// The text of an element's first child; message 1 when it has none.
std::string requiredContent(const Xcs270XmlNode& element) {
    const Xcs270XmlNode child = element.getFirstChild();
    if (child.isNull()) throw BrumeException(coreMessage(1, kConfigFile));
    return child.getValue();
}

typedef RorozManager* (*CreateManagerEntry)(MANAGER_TYPE);
typedef IExtension* (*GetExtensionEntry)();
typedef IAddIn* (*GetAddInEntry)();
typedef bool (*CreateResourceEntry)(unsigned int);
}  // namespace

void CoreMain::initialize(unsigned int productID) {
    CoreMain* core = getInstance();
    if (!core) return;
    if (core->isInitProduct(productID) && core->getActiveProductID() == productID) return;
    core->setActiveProductID(productID);
    core->initProduct(productID);
    core->setCopyOnlySelectSpec(productID);
}

void CoreMain::initProduct(unsigned int productID) {
    const char* line = GetCommandLine();
    initProductFrom(productID, line ? line : "");
}

void CoreMain::initProductFrom(unsigned int productID, const std::string& commandLine) {
    m_commandLine = rz::mbUpper(commandLine);
    // The folder keeps the spelling it was given: the file system here tells case apart.
    std::string folder;
    const bool chosen = masterFolderSwitch(commandLine, folder) && FileInfoGetter::isExist(folder);
    if (chosen) m_masterPaths[productID] = folder;

    try {
        MasterCopy copier(productID);
        bool copied = true;
        if (!chosen) {
            std::string refusal;
            if (applyMasterPathFile(productID, copier.getMasterFolder(), refusal) == MASTERPATH_RELATIVE) {
                throw BrumeException(refusal);
            }
            copied = copier.copyMaster();
        } else if (productID == 4002) {
            copied = copier.copyMasterEx();
        }
        if (!copied) throw BrumeException(coreMessage(61237));
    } catch (const BrumeException& e) {
        throw BrumeException(coreMessage(61237, e.what()));
    }

    try {
        if (!loadConfigFile(productID)) throw BrumeException(coreText(61248));
    } catch (const BrumeException& e) {
        throw BrumeException(coreMessage(61237, e.what()));
    }
}

bool CoreMain::loadConfigFile(unsigned int productID) {
    std::string file = rz::join(getDefaultMasterPath(productID), kConfigFile);
    if (!FileInfoGetter::isExist(file)) {
        const std::string master = isMasterPath(productID) ? m_masterPaths[productID] : getDefaultMasterPath(productID);
        file = rz::join(master, kConfigFile);
    }

    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    std::list<XMLERROR_TYPE> errors;
    if (!document || !document->load(file, &errors, false)) {
        const XMLERROR_TYPE first = errors.empty() ? XMLERROR_TYPE() : errors.front();
        throw BrumeException(formatString(coreText(61234).c_str(), file.c_str(), first.message.c_str(),
                                          static_cast<unsigned int>(first.line),
                                          static_cast<unsigned int>(first.column)));
    }
    Xcs270XmlDocument& root = document->getDocument();

    const std::string extensionFolder = rz::join(getApplicationPath(), "EXTENSION");
    for (const Xcs270XmlNode& element : elements(root, "library")) {
        const std::string name = requiredContent(element);
        if (brume::isLibraryLeftOut(name)) continue;
        std::string path;
        HMODULE module = nullptr;
        if (libraryInFolder(extensionFolder, name, path)) {
            module = LoadLibraryEx(path.c_str(), nullptr, LOAD_WITH_ALTERED_SEARCH_PATH);
        }
        if (!module) throw BrumeException(coreMessage(1, path, lastErrorText()));
        appendLibrary(name, module);
    }

    for (const Xcs270XmlNode& element : elements(root, "manager")) {
        const std::string lib = element.getAttribute("lib");
        if (brume::isLibraryLeftOut(lib)) continue;
        createConfiguredManager(productID, lib, decimalNumber(element.getAttribute("id")));
    }

    const std::string masterFolder = isMasterPath(productID) ? m_masterPaths[productID] : getDefaultMasterPath(productID);
    for (const Xcs270XmlNode& element : elements(root, "master")) {
        const unsigned int masterID = decimalNumber(element.getAttribute("id"));
        const unsigned int managerID = decimalNumber(element.getAttribute("mgrid"));
        const std::string text = requiredContent(element);
        if (text.size() < 3) throw std::out_of_range("ROROZ.XML: master path shorter than three characters");
        const std::string path = rz::isAbsolute(text) ? text : rz::join(masterFolder, rz::normaliseSeparators(text));
        MasterManager* manager = dynamic_cast<MasterManager*>(getManager(MANAGER_TYPE{productID, managerID}));
        if (!manager) {
            throw BrumeException(formatString(coreText(61243).c_str(), static_cast<int>(managerID)));
        }
        if (!manager->setMasterType(masterID, path)) {
            throw BrumeException(formatString(coreText(61244).c_str(), static_cast<int>(managerID)));
        }
    }

    if (!loadExtensionLibrary(productID)) throw BrumeException(coreText(61261));
    loadAddInLibrary(productID);

    for (const Xcs270XmlNode& element : elements(root, "resource")) {
        const std::string lib = element.getAttribute("lib");
        if (brume::isLibraryLeftOut(lib)) continue;
        HMODULE module = configuredModule(lib);
        CreateResourceEntry create = module ? exportOf<CreateResourceEntry>(module, "createResouce") : nullptr;
        if (!create) throw BrumeException(coreMessage(61245, lib));
        try {
            if (!create(productID)) throw BrumeException(coreMessage(61245, lib));
        } catch (...) {
            throw BrumeException(coreMessage(61245, lib, lastErrorText()));
        }
    }
    return true;
}

void CoreMain::createConfiguredManager(unsigned int productID, const std::string& lib, unsigned int managerID) {
    HMODULE module = configuredModule(lib);
    if (!module) throw BrumeException(coreMessage(61241, lib, lastErrorText()));
    CreateManagerEntry create = exportOf<CreateManagerEntry>(module, "createManager");
    if (!create) throw BrumeException(managerMessage(lib, lastErrorText(), managerID));
    try {
        const MANAGER_TYPE type{productID, managerID};
        RorozManager* manager = create(type);
        if (!manager) throw BrumeException(managerMessage(lib, lastErrorText(), managerID));
        // Configured managers are appended as they come: a number may be listed twice.
        m_managers.emplace_back(type, manager);
        m_managerLibraries[manager] = module;
        if (this == m_pInstance) scheduleCoreRelease();
        manager->initialize();
    } catch (const std::exception& e) {
        throw BrumeException(managerMessage(lib, e.what(), managerID));
    } catch (...) {
        throw BrumeException(managerMessage(lib, lastErrorText(), managerID));
    }
}

bool CoreMain::loadExtensionLibrary(unsigned int productID) {
    for (LIBRARY_ENTRY& entry : m_libraries) {
        if (!entry.second) continue;
        GetExtensionEntry get = exportOf<GetExtensionEntry>(entry.second, "getExtension");
        if (!get) continue;
        IExtension* extension = get();
        if (extension && extension->load(productID)) continue;
        releaseFailedExtension(entry);
        return false;
    }
    return true;
}

// Unloaded at once and its entry cleared, so the end of the process does not free it again;
// kept until then when a registered manager's code lies in it.
void CoreMain::releaseFailedExtension(LIBRARY_ENTRY& entry) {
    for (const auto& registered : m_managers) {
        const auto made = m_managerLibraries.find(registered.second);
        if (made != m_managerLibraries.end() && made->second == entry.second) return;
    }
    rz::OwnedModule::adopt(entry.second).reset();
    entry.second = nullptr;
}

bool CoreMain::loadAddInLibrary(unsigned int productID) {
    const std::string folder = rz::join(getApplicationPath(), "ADDIN");
    std::vector<rz::FolderEntry> entries;
    if (!rz::listFolder(folder, entries) || entries.empty()) return false;
    for (const rz::FolderEntry& entry : entries) {
        std::string path;
        if (entry.folder || !endsWithLibrarySuffix(entry.name) || !libraryInFolder(folder, entry.name, path)) continue;
        rz::OwnedModule module(path);
        if (!module) continue;
        GetAddInEntry get = module.function<GetAddInEntry>("getAddIn");
        IAddIn* addIn = get ? get() : nullptr;
        bool started = false;
        try {
            started = addIn != nullptr && addIn->load(productID);
        } catch (...) {
            // its exception needs its code: the library stays loaded
            module.release();
            throw;
        }
        // not an add-in, or one that did not start: nothing of it stays loaded
        if (!started) continue;
        appendAddInLibrary(entry.name, module.release());
    }
    return true;
}

bool CoreMain::hasSwitch(const char* name) {
    CoreMain* core = getInstance();
    return core != nullptr && !core->findSwitch(name).empty();
}

std::string CoreMain::findSwitch(const char* name) const {
    const std::string prefix(name);
    const std::vector<std::string> words = rz::splitCommandLine(m_commandLine);
    for (size_t i = 1; i < words.size(); ++i)
        if (words[i].compare(0, prefix.size(), prefix) == 0) return words[i];
    return std::string();
}

void CoreMain::setCopyOnlySelectSpec(unsigned int productID) {
    const std::string word = findSwitch("-O");
    m_copyOnlySelect[productID] = word.size() > 2 && word[2] == '1';
}

bool CoreMain::getCopyOnlySelectSpec(unsigned int productID) {
    CoreMain* core = getInstance();
    if (!core) return false;
    const auto it = core->m_copyOnlySelect.find(productID);
    return it != core->m_copyOnlySelect.end() && it->second;
}

std::string CoreMain::getCommandLine() {
    CoreMain* core = getInstance();
    return core ? core->m_commandLine : std::string();
}
