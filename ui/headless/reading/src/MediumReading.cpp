// The reading steps of MediumReading.h.
#include <readcheck/MediumReading.h>

#include <readcheck/Console.h>

#include "ConsoleAppender.h"

#include <moldo/ConvertEventHandler.h>
#include <moldo/FC_Event.h>
#include <moldo/FileConvertManager.h>
#include <moldo/ImageOperator.h>
#include <moldo/ReadingSteps.h>
#include <veskmoldo/VeskGuidelineSettings.h>
#include <veskmoldo/VeskImageOperator.h>

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <brume/StringUtil.h>
#include <garnox/Category.h>
#include <garnox/CheckListMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterManager.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/LoadMapMasterOperator.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <garnox/Properties.h>
#include <garnox/RorozNumbers.h>
#include <garnox/SchemaMaster.h>
#include <garnox/SchemaMasterOperator.h>
#include <garnox/SpecOperator.h>
#include <garnox/ThreadManager.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/XmlFileInfoReader.h>
#include <quenta/XmlDOMDocument.h>
#include <quenta/XmlDocumentFactory.h>
#include <quenta/Xcs270XmlNodeList.h>

#include <win32/fileapi.h>
#include <win32/module.h>
#include <win32/path.h>
#include <win32/process.h>
#include <win32/sync.h>

#include <algorithm>
#include <chrono>
#include <condition_variable>
#include <cstdlib>
#include <exception>
#include <list>
#include <memory>
#include <mutex>
#include <string>
#include <vector>

namespace readcheck {
namespace {

unsigned int s_productID = kClientProductID;

// The common master (COMMON.XML) among the masters of manager 3.
const char kFrameworkLibrary[] = "Garnox.dll";
const char kIndexTarget[] = "INDEX管理ファイル";
const char kUnknownWork[] = "不明な業務または工事";
const unsigned int kWorkNameSpecial = 1;
const int kDone = 2;
// How long the conversion's last events may take once its worker has ended.
const int kConversionEndWait = 30;

const char kLoadFailed[] = "%sファイルのロードに失敗しました。\n%s";
const char kInitializeFailed[] = "ライブラリの初期化に失敗しました。\n%s";
const char kMasterFault[] = "マスタファイルに不備があります。%s";
const char kNoIndex[] = "指定されたフォルダ[%s]にINDEXファイルが存在しません。";
// a folder above the media: the reading names the media folders it found instead of guessing
const char kMediaBelow[] = "媒体のフォルダを指定してください。INDEXファイルのあるフォルダ:%s";
const char kIndexNotPlain[] = "INDEXファイル[%s]が通常のファイルではないため、読み込みません。";
const char kNoGuideline[] =
    "管理ファイル[%s]に対応する要領がありません。[DTDファイル名]%s [DTDバージョン]%s [適用要領基準]%s";
const char kNoGuidelineOfClass[] = "管理ファイル[%s]に対応する要領が区分[%s]にありません。";
const char kSeveralGuidelines[] = "管理ファイル[%s]に対応する要領が複数あります。";
const char kGuidelineLine[] = "  %s %s";
const char kReadFailed[] = "媒体読込に失敗しました。";
const char kNoThread[] = "作業スレッドを作成できませんでした。";

typedef void (*InitializeFunc)(unsigned int productID);

struct Guideline {
    std::string indexFile;
    SPEC_INFO spec;
};

// The index file of the medium: the first name of the common master's list that the folder
// holds ("%n" is medium 1), with the folder's own spelling of it.
bool findIndexFile(const std::string& folder, std::string& found) {
    IMaster* master = CommonFunction::getCommonMaster(MASTER_COMMON);
    std::vector<MasterData> records;
    try {
        CommonMasterOperator names(master, false);
        if (!names.initData() || names.getData(records, kIndexTarget, "") == 0) {
            throw BrumeException("");
        }
    } catch (const std::exception&) {
        console::fail(formatString(kMasterFault, master != nullptr ? master->getPath().c_str() : ""));
        return false;
    }
    std::vector<std::string> names;
    for (MasterData& record : records)
        names.push_back(replaceAll(record.getParam(CommonMasterOperator::DRT_DATA).toString(), "%n", "1"));
    const auto indexIn = [&names](const std::string& where, std::string& index) {
        for (const std::string& name : names) {
            WIN32_FIND_DATAA data;
            HANDLE search = FindFirstFileA(rz::join(where, name).c_str(), &data);
            if (search == INVALID_HANDLE_VALUE) continue;
            index = rz::join(where, data.cFileName);
            FindClose(search);
            return true;
        }
        return false;
    };
    if (indexIn(folder, found)) {
        // a link is not followed out of the medium, and a named pipe would never end its reading
        if (!rz::isRegularFile(found)) {
            console::fail(formatString(kIndexNotPlain, found.c_str()));
            return false;
        }
        return true;
    }
    std::string message = formatString(kNoIndex, rz::diskSpelling(folder).c_str());
    // the folders right below that hold an index file: the person gave the folder above the media
    std::vector<rz::FolderEntry> entries;
    std::string media;
    if (rz::listFolder(folder, entries)) {
        for (const rz::FolderEntry& entry : entries) {
            std::string index;
            if (entry.folder && !entry.link && indexIn(rz::join(folder, entry.name), index))
                media += " " + rz::diskSpelling(rz::join(folder, entry.name));
        }
    }
    if (!media.empty()) message += formatString(kMediaBelow, media.c_str());
    console::fail(message);
    return false;
}

// The guidelines of the load map for the index file that are installed in the master.
std::vector<SPEC_INFO> installedGuidelines(const std::string& indexFile, SPEC_INFO& filter) {
    XmlFileInfoReader reader(indexFile);
    // the medium's index file, read in place, as with the DTD its guideline publishes
    moldo::reader::readWithShippedDtd(reader, indexFile);
    XMLFILE_INFO info;
    reader.getXmlFileInfo(info);
    std::string baseName;
    if (!reader.getSpecBaseName(baseName)) baseName.clear();
    filter.fileName = rz::fileName(indexFile);
    filter.dtdFileName = info.dtdFileName;
    filter.dtdVersion = info.dtdVersion;
    filter.baseName = baseName;

    std::vector<SPEC_INFO> candidates;
    try {
        LoadMapMasterOperator loadMap(CommonFunction::getCommonMaster(MASTER_LOADMAP), false);
        if (!loadMap.initData()) return candidates;
        SPEC_INFO query = filter;
        loadMap.getSpecInfoFilterAri(candidates, query);
    } catch (const std::exception&) {
        return candidates;
    }
    SpecOperator specs;
    std::vector<std::string> classes;
    specs.getExistClassList(classes);
    std::vector<SPEC_INFO> installed;
    for (const SPEC_INFO& candidate : candidates) {
        for (const std::string& folder : classes) {
            if (folder != "/" + candidate.specClass) continue;
            SpecOperator guideline;
            if (guideline.setClassPath(candidate.specClass.c_str())) {
                installed.push_back(candidate);
                break;
            }
        }
    }
    return installed;
}

// `specClass` empty: every class.
bool chooseGuideline(const std::string& folder, const std::string& specClass, Guideline& chosen) {
    if (!findIndexFile(folder, chosen.indexFile)) return false;
    SPEC_INFO filter;
    std::vector<SPEC_INFO> guidelines = installedGuidelines(chosen.indexFile, filter);
    const bool fitsAnyClass = !guidelines.empty();
    if (!specClass.empty()) {
        guidelines.erase(std::remove_if(guidelines.begin(), guidelines.end(),
                                        [&](const SPEC_INFO& spec) { return spec.specClass != specClass; }),
                         guidelines.end());
    }
    if (guidelines.size() == 1) {
        chosen.spec = guidelines.front();
        return true;
    }
    if (guidelines.empty() && fitsAnyClass) {
        console::fail(formatString(kNoGuidelineOfClass, chosen.indexFile.c_str(), specClass.c_str()));
        return false;
    }
    if (guidelines.empty()) {
        console::fail(formatString(kNoGuideline, chosen.indexFile.c_str(), filter.dtdFileName.c_str(),
                                   filter.dtdVersion.c_str(), filter.baseName.c_str()));
        return false;
    }
    console::fail(formatString(kSeveralGuidelines, chosen.indexFile.c_str()));
    for (const SPEC_INFO& spec : guidelines) {
        console::fail(formatString(kGuidelineLine, spec.specClass.c_str(), spec.specKey.c_str()));
    }
    return false;
}

// The master file of the guideline for a master number, in the product's master folder; empty
// when the guideline names none.
std::string guidelineMaster(const SPEC_INFO& spec, unsigned int masterNumber) {
    SpecOperator specs;
    specs.setClassPath(spec.specClass.c_str());
    std::string relative;
    if (!specs.getMasterFilesByKey(spec.controlName.c_str(), spec.specKey.c_str(), masterNumber, 0, relative) ||
        relative.empty()) {
        return std::string();
    }
    std::string path = rz::normaliseSeparators(relative);
    while (!path.empty() && path[0] == '/') path.erase(0, 1);
    return rz::join(CoreMain::getMasterPath(productID()), path);
}

// The work or construction name: the element that the guideline's schema master marks with
// special number 1, read from the index file.
std::string workName(const Guideline& guideline) {
    const std::string schemaPath = guidelineMaster(guideline.spec, MASTER_SCHEMA);
    SchemaMaster schema(MASTER_TYPE{productID(), MASTER_SCHEMA});
    if (schemaPath.empty() || !schema.load(schemaPath, true)) return kUnknownWork;
    SchemaMasterOperator items(&schema, false);
    if (!items.initData()) return kUnknownWork;
    MasterData special = items.getSpecialElement(kWorkNameSpecial);
    if (special.isNull()) {
        CommonFunction::generalLogging(kUnknownWork, PRIORITY_WARNING, nullptr);
        return kUnknownWork;
    }
    const std::string element = special.getParam(SchemaMasterOperator::SCM_NAME).toString();
    std::unique_ptr<XmlDOMDocument> document(XmlDocumentFactory::createDocument());
    if (!document || !document->load(guideline.indexFile, false)) return kUnknownWork;
    const Xcs270XmlNodeList found = document->getDocument().getElementsByTagName(element.c_str());
    if (found.getLength() == 0) {
        CommonFunction::generalLogging(kUnknownWork, PRIORITY_WARNING, nullptr);
        return kUnknownWork;
    }
    const Xcs270XmlNode child = found.item(0).getFirstChild();
    return child.isNull() ? std::string(kUnknownWork) : child.getValue();
}

void set(Properties& properties, const std::string& key, const std::string& value) {
    properties.setProperty(key, MasterItem(value));
}

// "CheckID:%u" for every checker of the guideline's check list: "1" when its record is on.
void writeCheckSettings(const SPEC_INFO& spec, Properties& properties) {
    const std::string path = guidelineMaster(spec, MASTER_CHECKLIST);
    if (path.empty()) return;
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    if (masters.getMaster(MASTER_TYPE{productID(), MASTER_CHECKLIST}) == nullptr) {
        masters.setMasterType(MASTER_CHECKLIST, path);
    }
    CheckListMasterOperator checks(CommonFunction::getCommonMaster(MASTER_CHECKLIST), false);
    if (!checks.initData()) return;
    for (unsigned int i = 1; i <= checks.getCount(); ++i) {
        MasterData record = checks.indexOf(i);
        const long value = std::strtol(record.getParam(CheckListMasterOperator::CHL_DATA).toString().c_str(), nullptr, 10);
        const std::string setting = value == 1 || value == 3 ? "1" : "0";
        std::list<MasterItem> ids;
        record.getParam(CheckListMasterOperator::CHL_CHECK_RID, ids);
        for (const MasterItem& id : ids) {
            const unsigned long number = std::strtoul(id.toString().c_str(), nullptr, 10);
            set(properties, formatString("CheckID:%u", static_cast<unsigned int>(number)), setting);
        }
    }
}

// Counts the conversion's file ends: converted (result 1) and failed (any other), and the end of
// the run.
class ConversionCounter : public ConvertEventHandler {
public:
    void action(const FC_Event& event) const override {
        std::lock_guard<std::mutex> guard(m_mutex);
        if (event.code == "#FE#" && !event.fields.empty()) ++(event.fields[0] == "1" ? m_converted : m_failed);
        if (event.code == "#CE#" || event.code == "#CT#") m_ended = true;
        m_changed.notify_all();
    }
    // Waits (at most `seconds`) until the run has ended.
    void waitForEnd(int seconds) const {
        std::unique_lock<std::mutex> guard(m_mutex);
        m_changed.wait_for(guard, std::chrono::seconds(seconds), [this] { return m_ended; });
    }
    unsigned int converted() const { return m_converted; }
    unsigned int failed() const { return m_failed; }

private:
    mutable std::mutex m_mutex;
    mutable std::condition_variable m_changed;
    mutable unsigned int m_converted = 0;
    mutable unsigned int m_failed = 0;
    mutable bool m_ended = false;
};

// The reading properties that the wizard's design, option and check pages write.
std::unique_ptr<Properties> readingProperties(const std::string& folder, const Guideline& guideline,
                                              const ReadRequest& request) {
    const bool convert = request.convert;
    std::unique_ptr<Properties> properties(new Properties());
    set(*properties, "ImagePath", folder);
    set(*properties, "SpecClass", guideline.spec.specClass);
    set(*properties, "SpecKey", guideline.spec.specKey);
    set(*properties, "WorkName", workName(guideline));
    set(*properties, "DataCheck", request.dataCheck ? "1" : "0");
    set(*properties, "InspectCreate", request.inspectCreate ? "1" : "0");
    const bool client = CoreMain::IsVeskChksys();
    // the conversion converts the work area's copies: a converting reading copies in both editions
    set(*properties, "MediaCopy", request.copy || convert || !client ? "1" : "0");
    set(*properties, "NoConvert", convert ? "0" : "1");
    // the client's design page writes no conversion wait: only a converting reading asks for one
    if (!client || convert) set(*properties, "ConvertWait", convert ? "1" : "0");
    if (!client) {
        writeCheckSettings(guideline.spec, *properties);
        return properties;
    }
    // the guideline's PDF, check-list and CAD settings, as the client's design page writes them
    CommonMasterManager& masters = brume::activeManager<CommonMasterManager>(MANAGER_COMMON_MASTER);
    vesk::putPdfSettings(masters, productID(), guideline.spec, *properties);
    const std::string checkList = vesk::guidelineMasterPath(productID(), guideline.spec, MASTER_CHECKLIST);
    if (!checkList.empty()) vesk::putCheckList(checkList, productID(), *properties);
    vesk::putCadSettings(masters,
                         vesk::guidelineClassMasterPath(productID(), guideline.spec, vesk::kCadSettingsSpecEntry,
                                                        MASTER_CAD_SETTING),
                         productID(), *properties);
    return properties;
}

}  // namespace

unsigned int productID() { return s_productID; }

bool startProduct(unsigned int product) {
    s_productID = product;
    HMODULE framework = LoadLibrary(kFrameworkLibrary);
    if (framework == nullptr) {
        console::fail(formatString(kLoadFailed, kFrameworkLibrary, RzSystemErrorText(GetLastError()).c_str()));
        return false;
    }
    auto initialize = reinterpret_cast<InitializeFunc>(reinterpret_cast<void*>(GetProcAddress(framework, "Initialize")));
    if (initialize == nullptr) {
        console::fail(formatString(kInitializeFailed, ""));
        return false;
    }
    try {
        initialize(product);
    } catch (const std::exception& e) {
        console::fail(formatString(kInitializeFailed, e.what()));
        return false;
    } catch (...) {
        console::fail(formatString(kInitializeFailed, ""));
        return false;
    }
    return true;
}

int runOnWorker(std::function<int(IThread*)> job, ConsoleThread*& worker, std::vector<std::string> media) {
    ThreadManager& threads = brume::activeManager<ThreadManager>(MANAGER_THREAD);
    auto* thread = new ConsoleThread(std::move(job), std::move(media));
    if (!thread->isMade() || !threads.setThread(thread)) {
        delete thread;
        console::fail(kNoThread);
        return 3;
    }
    worker = thread;
    // started at once: the pause the product's windows give a worker before it starts would be
    // most of a small medium's reading here
    thread->start();
    threads.waitThread(thread, INFINITE);
    return thread->getState();
}

void retire(ConsoleThread* worker) {
    if (worker != nullptr) brume::activeManager<ThreadManager>(MANAGER_THREAD).removeThread(worker);
}

bool readMedia(const ReadRequest& request, ReadResult& result) {
    const std::string& folder = request.media.front();
    Guideline guideline;
    if (!chooseGuideline(folder, request.specClass, guideline)) return false;
    result.indexFile = guideline.indexFile;
    result.spec = guideline.spec;
    console::say(formatString("管理ファイル: %s", guideline.indexFile.c_str()));
    console::say(formatString("要領: %s %s", guideline.spec.specClass.c_str(), guideline.spec.specKey.c_str()));

    LoggingManager& logging = brume::activeManager<LoggingManager>(MANAGER_LOGGING);
    logging.getCategory(LoggingManager::IMAGEREAD_LOG)->addAppender(new ConsoleAppender(ConsoleAppender::PROGRESS, folder));
    logging.getCategory(LoggingManager::SYSTEM_LOG)->addAppender(new ConsoleAppender(ConsoleAppender::ERRORS, folder));

    ConversionCounter conversions;
    FileConvertManager* conversion = nullptr;
    if (request.convert) {
        conversion = &brume::activeManager<FileConvertManager>(MANAGER_FILE_CONVERT);
        conversion->setEventHandler(&conversions);
    }
    // The counter goes with this reading, whatever way it ends.
    struct Unregister {
        FileConvertManager* manager;
        ConversionCounter* counter;
        ~Unregister() {
            if (manager) manager->removeEventHandler(counter);
        }
    } unregister{conversion, &conversions};

    std::unique_ptr<ImageOperator> job;
    try {
        std::unique_ptr<Properties> properties = readingProperties(folder, guideline, request);
        job.reset(CoreMain::IsVeskChksys() ? new VeskImageOperator(properties.get())
                                           : new ImageOperator(properties.get()));
        // the reading hands the record on to the work area, which keeps it
        job->ownRecord();
        properties.release();
    } catch (const std::exception& e) {
        console::fail(e.what());
        return false;
    }
    ConsoleThread* readingWorker = nullptr;
    // the worker owns the job from its start, as the wizard's reading thread does
    const int ended = runOnWorker(
        [owned = std::shared_ptr<ImageOperator>(job.release())](IThread* thread) { return owned->readImage(thread); },
        readingWorker, request.media);
    if (ended != kDone) {
        retire(readingWorker);
        console::fail(kReadFailed);
        return false;
    }

    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    result.workFolder = workArea.getProperties().getProperty("WorkPath").toString();
    retire(readingWorker);
    if (request.convert) {
        // The worker has ended: its last events follow on the client's notify thread.
        conversions.waitForEnd(kConversionEndWait);
        result.converted = conversions.converted();
        result.failed = conversions.failed();
    }
    return true;
}

}  // namespace readcheck
