#include <moldo/CheckerSupport.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleStructure.h>
#include <moldo/Sentrel.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/ExtMasterOperator.h>
#include <garnox/IRoroz.h>
#include <garnox/Properties.h>
#include <garnox/ROROZ_TYPE.h>
#include <garnox/RorozMedia.h>
#include <garnox/RorozNumbers.h>
#include <garnox/StructMasterOperator.h>
#include <garnox/WorkAreaManager.h>

#include <win32/mbstring.h>

#include <cstdlib>
#include <list>

Sentrel::Sentrel(IRule* rule, CheckErrReporter* reporter) : IDataLastChecker(rule, reporter) {}

Sentrel::~Sentrel() = default;

bool Sentrel::check(IRoroz*) const { return true; }

bool Sentrel::action() const {
    if (m_targetList.empty()) return true;
    m_masters = std::make_unique<Masters>();
    for (IRoroz* object : m_targetList) {
        ProcVisitor(object);
        if (object->hasRole(ROLE_REALFILE) && !checkFileExt(object)) {
            m_pReporter->createReport_XMLContents(object, Evaluation::Warning, std::string(), std::string(), getErrorMsg(object));
        }
    }
    m_masters.reset();
    return true;
}

Sentrel::Masters& Sentrel::masters() const {
    // Outside action (a pack calling the tests itself) the masters are read for the call.
    if (!m_masters) m_masters = std::make_unique<Masters>();
    return *m_masters;
}

void Sentrel::ProcVisitor(IRoroz*) const {}

bool Sentrel::checkFileExt(IRoroz* object) const { return isAllowedExtension(object, false); }

bool Sentrel::isAllowedExtension(IRoroz* object, bool ignoreCase) const {
    const std::string path = moldo::realFilePath(object);
    if (path.empty()) return true;
    const std::vector<std::string>* allowed = allowedExtensions(moldo::rorozIDOf(object));
    if (allowed == nullptr) return true;
    const std::string extension = FileInfoGetter::getExt(path);
    for (const std::string& entry : *allowed) {
        if (entry == "*" || (ignoreCase ? rz::mbEqualsNoCase(entry, extension) : entry == extension)) return true;
    }
    return false;
}

const std::vector<std::string>* Sentrel::allowedExtensions(unsigned int kind) const {
    Masters& read = masters();
    if (!read.extensionsRead) {
        read.extensionsRead = true;
        auto* rule = dynamic_cast<AbstractIRule*>(m_pRule);
        IMaster* master = rule ? rule->getMaster(MASTER_EXT) : nullptr;
        if (master != nullptr) {
            // An extension master that is there but not loaded is a broken rule.
            ExtMasterOperator extensions(master, false);
            read.extensionsReadable = extensions.initData();
            if (read.extensionsReadable) {
                std::list<MasterItem> ids;
                extensions.getRorozIDList(ids);
                for (const MasterItem& id : ids) {
                    const unsigned int listed = id.toUInt();
                    if (read.allowed.count(listed) || !extensions.isExistExt(listed)) continue;
                    std::list<MasterItem> entries;
                    extensions.getExtList(listed, entries);
                    for (const MasterItem& entry : entries) read.allowed[listed].push_back(entry.toString());
                }
            }
        }
    }
    const auto listed = read.allowed.find(kind);
    if (!read.extensionsReadable || listed == read.allowed.end()) return nullptr;
    return &listed->second;
}

std::string Sentrel::kindName(IRoroz* object) const {
    Masters& read = masters();
    if (!read.structureRead) {
        read.structure = moldo::openStructureMaster(m_pRule);
        read.structureRead = true;
    }
    return read.structure ? read.structure->getName(moldo::rorozIDOf(object)) : std::string();
}

std::string Sentrel::getErrorMsg(IRoroz* object) const {
    std::string text;
    const CheckMessage::Text found = CheckMessage::find(CheckErrMsgOperator::CDM_EXIST, "1");
    if (!found.masterReadable()) return text;
    const std::string path = moldo::realFilePath(object);
    std::string folder = FileInfoGetter::getParentPath(path);
    WorkAreaManager& area = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    Properties& settings = area.getProperties();
    if (settings.getBoolProperty("MediaCopy")) {
        // Without a medium role the folder stays as it is.
        if (RorozMedia* medium = getRole<RorozMedia>(object, ROLE_MEDIA)) {
            // the work disk, or the medium's copy that the reading names as its image
            folder = rz::mbUpper(folder);
            for (const std::string& base : {area.getWorkDiskPath(medium->getMediaNum()),
                                            settings.getProperty(formatString("ImagePathDisk%u", medium->getMediaNum())).toString()}) {
                const std::string prefix = rz::mbUpper(base) + "/";
                if (base.empty() || folder.find(prefix) == std::string::npos) continue;
                folder = replaceAll(folder, prefix, std::string());
                break;
            }
        }
    } else {
        const int media = std::atoi(settings.getProperty("MediaMaxNum").toString().c_str());
        for (int medium = 1; medium <= media; ++medium) {
            const std::string image = rz::mbUpper(settings.getProperty(formatString("ImagePathDisk%d", medium)).toString());
            folder = rz::mbUpper(folder);
            if (!image.empty() && folder.find(image) != std::string::npos) {
                folder = replaceAll(folder, image + "/", std::string());
                break;
            }
        }
    }
    if (folder.empty()) folder = kindName(object);
    return CheckMessage::format(found.text, {folder, FileInfoGetter::getExt(path)});
}
