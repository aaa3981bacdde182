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
    sentrel::RedSettingSteps steps = redSettingSteps();
    steps.orderingDocuments = true;
    return static_cast<RED_SETTING_CREATE_RET>(sentrel::createRedSettingFiles(settingFile, drawing, steps));
}

bool DmCADDrawingStandardChecker::isCADFile() const {
    IRoroz* object = target();
    if (object == nullptr) return false;
    return sentrel::isCheckableCADFile(FileInfoGetter::getExt(object->getName()), false, garnox::brastelFolder());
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

std::string DmCADDrawingStandardChecker::getLayerRootPath() const {
    const std::string above = FileInfoGetter::getParentPath(FileInfoGetter::getParentPath(CoreMain::getApplicationPath()));
    return CommonFunction::getJoinPath(CommonFunction::getJoinPath(above, "Quibo"), "LayerTemplate");
}

bool DmCADDrawingStandardChecker::createCADCheckReport(const std::string& message, CADCHECK_KEY key) const {
    return reportOfKind(message, key);
}

bool DmCADDrawingStandardChecker::createCADCheckReport_OrderLayer(const std::string& message) const {
    return createReport_FileContents(message, kError);
}

#define SENTREL_CHECKER DmCADDrawingStandardChecker
#include "CADCheckerMembers.inc"
#undef SENTREL_CHECKER
