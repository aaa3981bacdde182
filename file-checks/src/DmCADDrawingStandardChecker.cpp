#include <sentrel/DmCADDrawingStandardChecker.h>

#include "CADCheckerShared.h"

#include <sentrel/CADCheckRun.h>
#include <sentrel/CADCheckSteps.h>
#include <sentrel/RedSettingSteps.h>

#include <moldo/MoldoUtils.h>

#include <axiomet/CheckErrReporter.h>

#include <tholm/DmRorozXmlData.h>

#include <garnox/BrastelFolder.h>
#include <garnox/CADDefMasterOperator.h>
#include <garnox/CommonFunction.h>
#include <garnox/IRoroz.h>
#include <garnox/RorozNumbers.h>
#include <garnox/WorkAreaManager.h>

#include <brume/CoreMain.h>
#include <brume/FileInfoGetter.h>
#include <brume/ManagerAccess.h>
#include <brume/StringUtil.h>

#include <win32/fileapi.h>

namespace {

const char kError[] = "エラー";
const char kCaution[] = "注意";
const char kInformation[] = "情報";

std::string completedLine(const std::string& drawing) {
    return formatString("[%s]のチェックが完了しました。(0x%X)", drawing.c_str(), 1004u);
}

}  // namespace

DmCADDrawingStandardChecker::DmCADDrawingStandardChecker(IRule* rule, CheckErrReporter* reporter)
    : IDataDiskLastCheckerImpl(rule, reporter), cadDefMasterOperator(nullptr), isCheckerVersion3(false), isCheckerTypeHG(false) {
    sentrel::readCheckerFlags(isCheckerVersion3, isCheckerTypeHG);
}

DmCADDrawingStandardChecker::~DmCADDrawingStandardChecker() { delete cadDefMasterOperator; }

uint32_t DmCADDrawingStandardChecker::getExpectTime() { return 50000; }

IRoroz* DmCADDrawingStandardChecker::target() const { return m_pTarget; }

bool DmCADDrawingStandardChecker::check(IRoroz* object) const {
    DmCADDrawingStandardChecker* self = const_cast<DmCADDrawingStandardChecker*>(this);
    self->m_pTarget = object;
    if (!object->hasRole(ROLE_REALFILE) || !object->hasRole(ROLE_XMLDATA)) return true;
    const std::string drawing = sentrel::drawingPathOf(object);
    if (!rz::fileExists(drawing)) {
        self->setReturnValue(RETURN_NOT_IN_MEDIUM);
        const std::string message = "ファイルが存在しなかった為、CADチェックをスキップします。[ファイル]" + drawing;
        CommonFunction::generalLogging(message, 400, nullptr);
        m_pReporter->createReport_FileContents(object, kInformation, message);
        return true;
    }
    if (!isCADFile()) {
        self->setReturnValue(RETURN_NOT_EXAMINABLE);
        MoldoUtils::DM_IM_Log("未対応のファイルフォーマットのため、CAD製図基準適合チェックをスキップしました。[" + drawing + "]", 400,
                              nullptr);
        m_pReporter->createReport_FileContents(object, kInformation,
                                               "未対応のファイルフォーマットのため、CAD製図基準適合チェックをスキップしました。");
        CommonFunction::normalLogging(completedLine(drawing));
        return true;
    }

    const std::string name = object->getName();
    sentrel::CADCheckRun run;
    run.drawing = drawing;
    run.checkerVersion3 = isCheckerVersion3;
    run.orderingDrawing = true;
    run.checkKey = sentrel::cadCheckKey(getCADDefMasterOperator());
    run.redSetting = [&](const std::string& setting, const std::string& working) {
        return static_cast<int>(createRedSettingFile(setting, working));
    };
    run.templateInfo = [&](const std::string& setting) { return getTemplateInfo(setting); };
    run.kindResult = [&](const CZamberResult& result, int kind) {
        return createCADCheckResult(result, static_cast<CADCHECK_KEY>(kind));
    };
    run.report = [&](const std::string& level, const std::string& message) {
        m_pReporter->createReport_FileContents(object, level, message);
    };
    run.completed = [&] { CommonFunction::normalLogging(completedLine(drawing)); };
    run.settingFailed = [&](const std::string&) {
        CommonFunction::generalLogging("CADチェック設定ファイル作成に失敗しました。[" + name + "]", 400, nullptr);
        MoldoUtils::DM_IM_Log("予期せぬエラーのため、CAD製図基準適合チェックを実行できませんでした。[" + drawing + "]", 300,
                              nullptr);
    };
    run.checkFailed = [&](int, const std::string&) {
        CommonFunction::generalLogging("CADチェック結果の取得に失敗している可能性があります。" + drawing, 400, nullptr);
        MoldoUtils::DM_IM_Log("チェックプログラムを起動できませんでした。[" + name + "]", 608, nullptr);
    };
    run.resultRead = [&] { MoldoUtils::DM_IM_Log("[" + name + "]をチェック中...", 608, nullptr); };
    run.finishedWithoutCheck = [self] { self->setReturnValue(RETURN_NOT_TARGET); };
    sentrel::runCADCheck(run);
    return true;
}

DmCADDrawingStandardChecker::RED_SETTING_CREATE_RET DmCADDrawingStandardChecker::createRedSettingFile(
    const std::string& settingFile, const std::string& drawing) const {
    brume::activeManager<WorkAreaManager>(MANAGER_WORKAREA);
    sentrel::setRememberedValue("責任主体1", "1,1,1,1");
    sentrel::RedSettingSteps steps;
    steps.orderingDocuments = true;
    steps.checkerVersion3 = isCheckerVersion3;
    steps.master = getCADDefMasterOperator();
    steps.commonConstKind = [this](std::list<std::string>& kinds) { return static_cast<int>(getCommonConstKind(kinds)); };
    steps.drawKind = [this] { return getDrawKind(); };
    steps.layerRoot = [this] { return getLayerRootPath(); };
    steps.standardName = [this](const std::string& kind) { return getCADsStandardName(kind); };
    steps.templateList = [this](const std::string& number, const std::string& kind, std::list<MasterItem>& names) {
        return getLayerTemplateList(number, kind, names);
    };
    steps.loadTemplate = [this](const std::string& path, const std::string& lifeCycle,
                                std::map<std::string, std::string>& found) { return loadTemplate2(path, lifeCycle, found); };
    steps.report = [this](const std::string& level, const std::string& message) {
        m_pReporter->createReport_FileContents(target(), level, message);
    };
    return static_cast<RED_SETTING_CREATE_RET>(sentrel::createRedSettingFiles(settingFile, drawing, steps));
}

bool DmCADDrawingStandardChecker::createDataCheckResult(FILE* file) const {
    sentrel::DataCheckResultReading reading;
    reading.skipLayer = [this](const std::string& layer) { return isSkipLayer(layer); };
    reading.report = [this](const std::string& message) { createReport_FileContents(message, kError); };
    reading.malformed = [] { CommonFunction::generalLogging("", 400, nullptr); };
    return sentrel::readDataCheckResult(file, reading);
}

bool DmCADDrawingStandardChecker::createDataCheckResult(const std::string& path) const {
    return sentrel::readDataCheckResultPath(
        path, target(), [this](FILE* file) { return createDataCheckResult(file); },
        [this](const std::string& level, const std::string& message) {
            m_pReporter->createReport_FileContents(target(), level, message);
        });
}

bool DmCADDrawingStandardChecker::loadTemplate2(const std::string& path, const std::string&,
                                              std::map<std::string, std::string>& found) const {
    return sentrel::loadTemplate(path, found);
}

bool DmCADDrawingStandardChecker::isCADFile() const {
    IRoroz* object = target();
    if (object == nullptr) return false;
    return sentrel::isCheckableCADFile(FileInfoGetter::getExt(object->getName()), false, garnox::brastelFolder());
}

std::string DmCADDrawingStandardChecker::getDrawName(const std::string& classPath) const {
    if (drawFileName.empty()) getDrawKind();
    if (drawFileName.empty()) return "";
    CADDefMasterOperator* master = getCADDefMasterOperator();
    return master ? sentrel::drawNameOf(*master, classPath, drawFileName) : "";
}

std::string DmCADDrawingStandardChecker::getDrawKind() const {
    if (drawFileName.empty()) {
        drawFileName = sentrel::drawFileNameOf(m_pRule, target(), [](IRoroz& role, const std::string& element) {
            DmRorozXmlData* data = dynamic_cast<DmRorozXmlData*>(&role);
            return data ? data->getData(element) : std::string();
        });
    }
    return checkFormat(drawFileName);
}

std::string DmCADDrawingStandardChecker::getCADsStandardName(const std::string& kind) const {
    return sentrel::standardNameOf(getCADDefMasterOperator(), kind);
}

unsigned int DmCADDrawingStandardChecker::getLayerTemplateList(const std::string& number, const std::string& drawKind,
                                                             std::list<MasterItem>& names) const {
    return getCADDefMasterOperator()->getLayerTemplateList(number, drawKind, names);
}

DmCADDrawingStandardChecker::RED_SETTING_CREATE_RET DmCADDrawingStandardChecker::getCommonConstKind(
    std::list<std::string>& kinds) const {
    return static_cast<RED_SETTING_CREATE_RET>(sentrel::commonConstKindOf(getCADDefMasterOperator(), kinds));
}

std::string DmCADDrawingStandardChecker::getLayerName(const std::string& message) const {
    return sentrel::layerNameOf(message);
}

bool DmCADDrawingStandardChecker::isSkipLayer(const std::string&) const { return false; }

std::string DmCADDrawingStandardChecker::getLayerRootPath() const {
    const std::string above = FileInfoGetter::getParentPath(FileInfoGetter::getParentPath(CoreMain::getApplicationPath()));
    return CommonFunction::getJoinPath(CommonFunction::getJoinPath(above, "Quibo"), "LayerTemplate");
}

CStringArray* DmCADDrawingStandardChecker::getTemplateInfo(const std::string& settingFile) const {
    return sentrel::templateInfoOf(settingFile, isCheckerVersion3);
}

bool DmCADDrawingStandardChecker::createReport_FileContents(const std::string& message, const std::string&) const {
    return m_pReporter->createReport_FileContents(target(), kError, message);
}

bool DmCADDrawingStandardChecker::createReport_FileContentsH(const std::string& message) const {
    return m_pReporter->createReport_FileContents(target(), kCaution, message);
}

bool DmCADDrawingStandardChecker::createCADCheckResult(const CZamberResult& result, CADCHECK_KEY key) const {
    if (key < CADDrawingStandardChecker::CK_PAPER || key > CADDrawingStandardChecker::CK_USESHEET) return false;
    sentrel::ResultWalk walk;
    walk.tableOf = [&](uint32_t page, int kind) { return getTableResult(result, page, static_cast<CADCHECK_KEY>(kind)); };
    walk.report = [&](const std::string& text, int kind) {
        if (kind == CADDrawingStandardChecker::CK_PAPER) {
            createCADCheckReport_Paper(text);
        } else if (kind == CADDrawingStandardChecker::CK_SXFMUKI) {
            createCADCheckReport_SxfMuki(text);
        } else {
            createCADCheckReport(text, static_cast<CADCHECK_KEY>(kind));
        }
    };
    return sentrel::walkCADCheckResult(result, key, walk);
}

CZamberTableResult* DmCADDrawingStandardChecker::getTableResult(const CZamberResult& result, uint32_t page,
                                                              CADCHECK_KEY key) const {
    return sentrel::pageTableOf(result, page, key);
}

bool DmCADDrawingStandardChecker::createCADCheckReport(const std::string& message, CADCHECK_KEY key) const {
    switch (key) {
        case CADDrawingStandardChecker::CK_FRAME: return createCADCheckReport_Frame(message);
        case CADDrawingStandardChecker::CK_LAYER: return createCADCheckReport_Layer(message);
        case CADDrawingStandardChecker::CK_DEPENDLAYER: return createCADCheckReport_DependLayer(message);
        case CADDrawingStandardChecker::CK_LINETYPE: return createCADCheckReport_LineType(message);
        case CADDrawingStandardChecker::CK_LINEWIDTH:
            return createCADCheckReport_LineWidth(message);
        case CADDrawingStandardChecker::CK_LINEWIDTHCOUNT:
            return createCADCheckReport_LineWidthCount(message);
        case CADDrawingStandardChecker::CK_LINEWIDTHRATE:
            return createCADCheckReport_LineWidthRate(message);
        case CADDrawingStandardChecker::CK_STRINGSIZE: return createCADCheckReport_StringSize(message);
        case CADDrawingStandardChecker::CK_STRINGCODE: return createCADCheckReport_StringCode(message);
        case CADDrawingStandardChecker::CK_STRINGSYLLABARY: return createCADCheckReport_StringSyllabary(message);
        case CADDrawingStandardChecker::CK_FONT:
        case CADDrawingStandardChecker::CK_STRINGASC: return createCADCheckReport_Font(message);
        case CADDrawingStandardChecker::CK_RASTER: return createCADCheckReport_Raster(message);
        case CADDrawingStandardChecker::CK_LINECHK: return createCADCheckReport_LineChk(message);
        case CADDrawingStandardChecker::CK_SXFLAYERNAME: return createCADCheckReport_SxfLayerName(message);
        case CADDrawingStandardChecker::CK_SXFOUTOFPAPER: return createCADCheckReport_SxfOutofPaper(message);
        case CADDrawingStandardChecker::CK_SXFOVERLAP: return createCADCheckReport_SxfOverlap(message);
        case CADDrawingStandardChecker::CK_SXFSHORTVECTOR: return createCADCheckReport_SxfShortVector(message);
        case CADDrawingStandardChecker::CK_SXFBACKCOLOR: return createCADCheckReport_SxfBackColor(message);
        case CADDrawingStandardChecker::CK_SXFTEXTLAYOUT: return createCADCheckReport_SxfTextLayout(message);
        case CADDrawingStandardChecker::CK_SXFCOLOR: return createCADCheckReport_SxfColor(message);
        case CADDrawingStandardChecker::CK_SXFMUKI: return createCADCheckReport_SxfMuki(message);
        case CADDrawingStandardChecker::CK_SXFVERSION: return createCADCheckReport_SxfVersion(message);
        case CADDrawingStandardChecker::CK_SXFLINETYPE: return createCADCheckReport_SxfLineType(message);
        case CADDrawingStandardChecker::CK_ORDERLAYER: return createCADCheckReport_OrderLayer(message);
        case CADDrawingStandardChecker::CK_USESHEET: return createCADCheckReport_UseSheet(message);
        default: return false;
    }
}

bool DmCADDrawingStandardChecker::createCADCheckReport_Layer(const std::string& message) const {
    std::string layer;
    if (!sentrel::bracketedLayer(message, layer)) return false;
    if (!isSkipLayer(layer)) createReport_FileContents(message, kError);
    return true;
}


#define SENTREL_PLAIN_REPORT(name) \
    bool DmCADDrawingStandardChecker::createCADCheckReport_##name(const std::string& message) const { \
        return createReport_FileContents(message, kError); \
    }
SENTREL_PLAIN_REPORT(Paper)
SENTREL_PLAIN_REPORT(Frame)
SENTREL_PLAIN_REPORT(DependLayer)
SENTREL_PLAIN_REPORT(LineType)
SENTREL_PLAIN_REPORT(LineWidth)
SENTREL_PLAIN_REPORT(LineWidthCount)
SENTREL_PLAIN_REPORT(LineWidthRate)
SENTREL_PLAIN_REPORT(StringSize)
SENTREL_PLAIN_REPORT(StringCode)
SENTREL_PLAIN_REPORT(StringSyllabary)
SENTREL_PLAIN_REPORT(Font)
SENTREL_PLAIN_REPORT(StringAsc)
SENTREL_PLAIN_REPORT(Raster)
SENTREL_PLAIN_REPORT(LineChk)
SENTREL_PLAIN_REPORT(SxfLayerName)
SENTREL_PLAIN_REPORT(SxfOutofPaper)
SENTREL_PLAIN_REPORT(SxfOverlap)
SENTREL_PLAIN_REPORT(SxfShortVector)
SENTREL_PLAIN_REPORT(SxfBackColor)
SENTREL_PLAIN_REPORT(SxfTextLayout)
SENTREL_PLAIN_REPORT(SxfColor)
SENTREL_PLAIN_REPORT(SxfMuki)
SENTREL_PLAIN_REPORT(SxfVersion)
SENTREL_PLAIN_REPORT(SxfLineType)
SENTREL_PLAIN_REPORT(OrderLayer)
SENTREL_PLAIN_REPORT(UseSheet)
#undef SENTREL_PLAIN_REPORT

std::string DmCADDrawingStandardChecker::checkFormat(std::string fileName) const {
    if (getCADDefMasterOperator() == nullptr) return "";
    return sentrel::drawKindOfFileName(fileName);
}

bool DmCADDrawingStandardChecker::replacePathSeparator(const std::string& path, const char& separator, std::string& out,
                                                     const std::string& newSeparator) const {
    return sentrel::replaceSeparator(path, separator, out, newSeparator);
}

CADDefMasterOperator* DmCADDrawingStandardChecker::getCADDefMasterOperator() const {
    return sentrel::cadDefMasterOf(m_pRule, cadDefMasterOperator);
}
