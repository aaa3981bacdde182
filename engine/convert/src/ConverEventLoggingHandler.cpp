#include <moldo/ConverEventLoggingHandler.h>
#include <moldo/FC_Event.h>
#include <moldo/MoldoUtils.h>

#include <brume/StringUtil.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/LoggingManager.h>
#include <win32/path.h>

#include <cstdlib>

namespace {


// "イメージ変換MSG " with the label, the code and the body.
void logMessage(const char* label, const FC_Event& event) {
    CommonFunction::normalLogging(std::string("イメージ変換MSG ") + label + event.code + event.body);
}

void logFinishedFile(const FC_Event& event) {
    // the converter names the file by its work-area key: the log shows the disk's spelling
    const std::string path = rz::diskSpelling(event.fields[1]);
    const int result = std::atoi(event.fields[0].c_str());
    switch (result) {
    case 1: CommonFunction::normalLogging(formatString("%sのイメージ変換を行いました。", path.c_str())); break;
    case 2:
        MoldoUtils::errLog(LoggingManager::IMAGEREAD_LOG,
                           formatString("プレビュー未対応ファイルの為、イメージ変換を行いませんでした。%s", path.c_str()),
                           nullptr);
        break;
    case 3:
        MoldoUtils::errLog(LoggingManager::IMAGEREAD_LOG,
                           formatString("ファイルが存在しない為、イメージ変換を行いませんでした。%s", path.c_str()), nullptr);
        break;
    default:
        CommonFunction::generalLogging(
            formatString("イメージ変換失敗 : %s : %u", path.c_str(), static_cast<unsigned int>(result)), PRIORITY_WARNING,
            nullptr);
        MoldoUtils::errLog(LoggingManager::IMAGEREAD_LOG, formatString("%sのイメージ変換に失敗しました。", path.c_str()),
                           nullptr);
        break;
    }
}

}  // namespace

ConverEventLoggingHandler::~ConverEventLoggingHandler() = default;

short ConverEventLoggingHandler::getHandlerLevel() const { return 3; }

void ConverEventLoggingHandler::action(const FC_Event& event) const {
    const std::string& code = event.code;
    if (code == "#CS#") {
        logMessage("CMD_CONVERT_START:", event);
    } else if (code == "#CE#") {
        CommonFunction::normalLogging("イメージ変換が終了");
    } else if (code == "#CT#") {
        std::string text = "イメージ変換を停止";
        if (event.fields.size() == 1 && std::atoi(event.fields[0].c_str()) == 7)
            text = formatString("%s:%s", "イメージ変換を停止", "ディスク容量が足りません。");
        MoldoUtils::generalLog(LoggingManager::IMAGEREAD_LOG, text, PRIORITY_INFO, nullptr);
    } else if (code == "#FS#") {
        const std::string file = event.fields.empty() ? std::string() : event.fields[0];
        CommonFunction::normalLogging(formatString("%sのイメージ変換を開始します。", file.c_str()));
    } else if (code == "#FE#") {
        if (event.fields.size() == 10) {
            logFinishedFile(event);
        } else {
            logMessage("CMD_FILE_CONVERT_END:", event);
        }
    } else if (code == "#SS#") {
        logMessage("CMD_CONVERT_STATUS:", event);
    } else if (code == "#KK#") {
        logMessage("CMD_CONVERT_KILL:", event);
    } else if (code == "#CV#") {
        logMessage("CMD_CONVERT_EVENT:", event);
    } else {
        logMessage("CMD_CONVERT_UNKNOWN:", event);
    }
}
