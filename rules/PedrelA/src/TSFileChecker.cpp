#include <pedrela/TSFileChecker.h>

#include <pedrela/TSBaseChecker.h>
#include <pedrela/TSGRPChecker.h>
#include <pedrela/TSINDChecker.h>

#include "SheetMessage.h"

#include <rulepack/ConfMaster.h>
#include <rulepack/ValidatedCopy.h>

#include <moldo/CharDataChecker.h>
#include <moldo/CheckerCommonFunction.h>
#include <moldo/RoleAccess.h>
#include <moldo/RuleMasterCache.h>

#include <axiomet/AbstractIRule.h>
#include <axiomet/CheckErrReporter.h>
#include <brume/FileInfoGetter.h>
#include <brume/IMaster.h>
#include <brume/ManagerAccess.h>
#include <brume/MasterData.h>
#include <garnox/CheckErrMsgOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/CommonMasterOperator.h>
#include <garnox/Evaluation.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/RorozRealFile.h>
#include <garnox/WorkAreaManager.h>
#include <garnox/XmlFileInfoReader.h>

#include <quenta/Xcs270XmlNode.h>
#include <quenta/Xcs270XmlNodeIterator.h>

#include <win32/mbstring.h>
#include <win32/path.h>

#include <exception>
#include <vector>

namespace mlit_doboku_kouji_BORING_TEST_H15_07 {

namespace {

const char* const kSheetFolder = "BORING-TEST-SHEET";
const char* const kSheetSchema = "SCHEMAMST.XML";
const char* const kExaminationFile = "BORING_TEST_EXAMINATIONINFO.XML";
const unsigned int kExaminationMaster = 132;
const unsigned int kSchemaMaster = 101;
const char* const kUnreadable = "検査情報のマスタ[%s]を読めませんでした。";

// The rule's schema master (101), whose folder holds the edition's soil-test masters.
IMaster* schemaMaster(IRule* rule) {
    auto* abstract = dynamic_cast<AbstractIRule*>(rule);
    return abstract == nullptr ? nullptr : abstract->getMaster(kSchemaMaster);
}

}  // namespace

TSFileChecker::TSFileChecker(IRule* rule, CheckErrReporter* reporter) : IDataDiskLastChecker(rule, reporter) {}

TSFileChecker::~TSFileChecker() { init(); }

bool TSFileChecker::check(IRoroz* target) const {
    if (target != nullptr) const_cast<TSFileChecker*>(this)->setTarget(target);
    if (!checkProcessing()) {
        const ReturnValue value = const_cast<TSFileChecker*>(this)->getReturnValue();
        if (value == RETURN_NOT_PROCESSED) report(soil::sheetMessage("1", {}));
        if (value == RETURN_NOT_EXAMINABLE) report(soil::sheetMessage("2", {}));
    }
    init();
    return true;
}

bool TSFileChecker::init() const {
    m_texts.forget();
    m_pIndChecker.reset();
    m_pGrpChecker.reset();
    m_pCommonFunction.reset();
    return initReadSchemaMaster();
}

bool TSFileChecker::initReadSchemaMaster() const {
    m_examinations.reset();
    m_examinationsTaken = false;
    m_pExaminationOperator.reset();
    m_pExaminationMaster.reset();
    m_examinationTried = false;
    return true;
}

std::string TSFileChecker::sheetPath() const {
    RorozRealFile* file = m_pTarget == nullptr ? nullptr : getRole<RorozRealFile>(m_pTarget, ROLE_REALFILE);
    if (file == nullptr) return std::string();
    WorkAreaManager& workArea = brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    if (!workArea.isDataCheck()) return file->getPath();
    WorkAreaManager::WorkAreaObject* object = workArea.getWorkAreaObject(file->getPath());
    return object == nullptr ? std::string() : object->aliasPath;
}

std::string TSFileChecker::sheetMasterFolder() const {
    IMaster* schema = schemaMaster(m_pRule);
    if (schema == nullptr || schema->getPath().empty()) return std::string();
    return rz::join(FileInfoGetter::getParentPath(FileInfoGetter::getParentPath(schema->getPath())), kSheetFolder);
}

bool TSFileChecker::checkProcessing() const {
    auto* self = const_cast<TSFileChecker*>(this);
    self->setReturnValue(RETURN_NOT_PROCESSED);
    m_module = getModuleHandle();
    const std::string path = sheetPath();
    if (path.empty()) return false;
    if (path.size() < 3 || !rz::mbEqualsNoCase(path.substr(path.size() - 3), "XML")) return true;
    if (!FileInfoGetter::isExist(path)) {
        self->setReturnValue(RETURN_NOT_IN_MEDIUM);
        return true;
    }
    const std::string masters = sheetMasterFolder();
    if (masters.empty()) return false;
    const std::string schemaPath = rz::join(masters, kSheetSchema);
    m_pCommonFunction = RuleMasterCache::held<CheckerCommonFunction>(m_pRule, schemaPath, [&schemaPath]() {
        auto functions = std::make_shared<CheckerCommonFunction>(schemaPath);
        return functions->initFunc() ? functions : nullptr;
    });
    if (!m_pCommonFunction) return false;

    // read as text: the sheet is not loaded against whatever lies beside it
    XMLFILE_INFO info;
    XmlFileInfoReader header(path);
    if (!header.getXmlFileInfoStream(info)) return false;
    const std::string dtd = info.dtdFileName;
    // only a DTD of the edition, named by its base name alone, is read
    if (!rz::isPlainFileName(dtd) || !FileInfoGetter::isExist(rz::join(masters, dtd))) return false;

    rz::pack::ValidatedCopy copy;
    switch (copy.load(path, rz::join(masters, dtd), dtd)) {
        case rz::pack::ValidatedCopy::LOADED: break;
        case rz::pack::ValidatedCopy::NOT_VALID:
            sheetNotLoaded(path, copy.firstMessage());
            self->setReturnValue(RETURN_NOT_EXAMINABLE);
            return false;
        default: return false;
    }
    m_pIndChecker.reset(createTSINDChecker());
    m_pGrpChecker.reset(createTSGRPChecker());
    if (m_pIndChecker) m_pIndChecker->setInit(m_pTarget, m_pCommonFunction.get());
    if (m_pGrpChecker) m_pGrpChecker->setInit(m_pTarget, m_pCommonFunction.get());
    m_strSheetDtdName = dtd;
    Xcs270XmlNode root = copy.documentElement();
    checkDataFile(root);
    self->setReturnValue(static_cast<ReturnValue>(1));
    return true;
}

bool TSFileChecker::checkDataFile(Xcs270XmlNode& root) const {
    try {
        Xcs270XmlNodeIterator walk(root, nullptr, Xcs270XmlNodeIterator::SHOW_ELEMENT);
        for (Xcs270XmlNode element = walk.nextNode(); !element.isNull(); element = walk.nextNode()) {
            std::string message;
            checkTextFormat(element);
            if (m_pIndChecker) m_pIndChecker->checkTextNode(element, message);
            if (m_pGrpChecker) m_pGrpChecker->checkTextNode(element, message);
            checkExaminationInfo(element);
        }
    } catch (const std::exception&) {
        return false;
    }
    return true;
}

bool TSFileChecker::checkTextFormat(Xcs270XmlNode& element) const {
    const ElementText& current = m_texts.of(element);
    if (!current.hasChild || !m_pCommonFunction) return true;
    std::string message;
    if (!m_pCommonFunction->checkFormatData(m_module != nullptr ? m_module : getModuleHandle(), current.value, current.name,
                                            message)) {
        reportElement(message);
    }
    return true;
}

CommonMasterOperator* TSFileChecker::getBoringTestExaminationInfoCheckMst() const {
    if (m_examinationTried) return m_pExaminationOperator.get();
    m_examinationTried = true;
    IMaster* schema = schemaMaster(m_pRule);
    if (schema == nullptr || schema->getPath().empty()) return nullptr;
    const std::string path = rz::join(FileInfoGetter::getParentPath(schema->getPath()), kExaminationFile);
    // an edition without examination records examines nothing against them
    if (!FileInfoGetter::isExist(path)) return nullptr;
    if (!rz::pack::readCommonRecords(path, kExaminationMaster, m_pExaminationMaster, m_pExaminationOperator)) {
        CommonFunction::errorLogging(CheckMessage::format(kUnreadable, {path}));
        return nullptr;
    }
    return m_pExaminationOperator.get();
}

std::shared_ptr<const TSFileChecker::Examinations> TSFileChecker::examinations() const {
    IMaster* schema = schemaMaster(m_pRule);
    if (schema == nullptr || schema->getPath().empty()) return nullptr;
    const std::string key = rz::join(FileInfoGetter::getParentPath(schema->getPath()), kExaminationFile) + '\n' + m_strSheetDtdName;
    return RuleMasterCache::held<Examinations>(m_pRule, key, [this]() -> std::shared_ptr<Examinations> {
        CommonMasterOperator* master = getBoringTestExaminationInfoCheckMst();
        if (master == nullptr) return nullptr;
        std::vector<MasterData> records;
        master->getData(records, m_strSheetDtdName, std::string());
        auto taken = std::make_shared<Examinations>();
        for (const MasterData& record : records) {
            taken->push_back({record.getParam(CommonMasterOperator::DRT_DATA).toString(),
                              record.getParam(CommonMasterOperator::DRT_DISP).toString(),
                              record.getParam(CommonMasterOperator::DRT_CONDITION).toString()});
        }
        // the records are copied: the master itself is not kept
        m_pExaminationOperator.reset();
        m_pExaminationMaster.reset();
        m_examinationTried = false;
        return taken;
    });
}

bool TSFileChecker::checkExaminationInfo(Xcs270XmlNode& element) const {
    if (!m_examinationsTaken) {
        m_examinationsTaken = true;
        m_examinations = examinations();
    }
    if (!m_examinations || m_examinations->empty()) return true;
    const ElementText& current = m_texts.of(element);
    const std::string& name = current.name;
    const std::string& text = current.value;
    for (const Examination& record : *m_examinations) {
        if (!rz::mbEqualsNoCase(record.element, name)) continue;
        const std::string& kind = record.kind;
        if (text.empty()) {
            if (kind != "3") continue;
            reportElement(soil::sheetMessage(CheckErrMsgOperator::CDM_STLIST, "3", {name}));
            return false;
        }
        if (kind == "0") {
            bool passes = text.find_first_not_of("0123456789.-") == std::string::npos;
            const size_t dot = text.find('.');
            if (passes && dot != std::string::npos) {
                const std::string after = text.substr(dot + 1);
                passes = dot > 0 && !after.empty() && after.find('.') == std::string::npos;
            }
            if (passes) return true;
            reportElement(soil::sheetMessage("20", {name}));
            return false;
        }
        if (kind == "1") {
            const std::string& condition = record.condition;
            size_t from = 0;
            for (;;) {
                const size_t comma = rz::mbFind(condition, ',', from);
                const std::string item = condition.substr(from, comma == std::string::npos ? std::string::npos : comma - from);
                if (rz::mbEqualsNoCase(item, text)) return true;
                if (comma == std::string::npos) break;
                from = comma + 1;
            }
            reportElement(soil::sheetMessage("21", {name}));
            return false;
        }
        if (kind == "2") {
            std::string found;
            CharDataChecker characters;
            if (!characters.CheckProhibitionChar(text, found, false)) {
                reportElement(soil::sheetMessage("22", {name, found}));
                return false;
            }
        }
    }
    return true;
}

void TSFileChecker::sheetNotLoaded(const std::string&, const std::string&) const {}

HMODULE TSFileChecker::getModuleHandle() const { return RzThisModule(); }

TSINDChecker* TSFileChecker::createTSINDChecker() const { return new TSINDChecker(); }

TSGRPChecker* TSFileChecker::createTSGRPChecker() const { return new TSGRPChecker(); }

std::string TSFileChecker::getBorintTSIndDTDFileName() const { return "T_IND_01.DTD"; }

std::string TSFileChecker::getBorintTSGrpDTDFileName() const { return "T_GRP_01.DTD"; }

void TSFileChecker::report(const std::string& message) const {
    if (m_pReporter != nullptr) m_pReporter->createReport_FileContents(m_pTarget, Evaluation::Warning, message);
}

void TSFileChecker::reportElement(const std::string& message) const {
    TSCommonChecker sheet;
    sheet.setInit(m_pTarget, nullptr);
    sheet.createErrProperties(message);
}

}  // namespace mlit_doboku_kouji_BORING_TEST_H15_07
