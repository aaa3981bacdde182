// The texts the survey packs' readers and register operators log, as the product shows them.
#pragma once

#include <garnox/LogPriority.h>

namespace tamrik {
namespace message {

const char* const kInitFailed = "初期化に失敗しました。";
const char* const kDomFailed = "DOMノードからデータの取得に失敗しました。";
const char* const kNotFound = "%sの取得に失敗しました。";
const char* const kRegisterFailed = "%sの登録に失敗しました。";
const char* const kNotRegistered = "%sの登録を行うことができませんでした。";
const char* const kNoKind = "DenoIDの取得に失敗しました。マスタに不備がある可能性があります。｢名称:%s｣";
const char* const kResultDetail = "測量成果詳細情報";
const char* const kUnknownFileName = "ファイル名称不明";
const char* const kViewSortFailed = "INSPECT.XMLのソートに失敗しました。";
const char* const kInspectViewMaster = "MST_INSPCET_VIEWDEF";
const char* const kOrgFailed = "成果区分オリジナルファイルの登録に失敗しました";
const char* const kNamesFailed = "成果オリジナルファイル名称の取得に失敗しました。";
const char* const kNoSurveyRule = "Survey.xmlのIRule取得に失敗しました。";
const char* const kUnknownSubdivision = "不明な細区分";
const char* const kFolderOutside = "%sに書かれたフォルダ[%s]は媒体の外を指しているため、どの媒体にもありません。";
const int kErrorPriority = PRIORITY_ERROR;

}  // namespace message
}  // namespace tamrik
