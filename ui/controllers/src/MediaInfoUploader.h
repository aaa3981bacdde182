// The media-information page's upload to online storage: for each checked row the medium's index
// file and an added-information file written from the row's storage columns, sent in one request
// each; the settings come from the shipped "DrevonKeepAddin.ini". Messages:
// "アップロードに成功しました。", "アップロードに失敗しました。管理フォルダの取得に失敗しました。",
// "対象のINDEXファイルがありません。アップロードを中止します。", "付加情報の保存に失敗しました。アップロードを中止します",
// "設定ファイルが見つかりませんでした。", "リクエストに失敗しました。", "ERROR(n): …".
#pragma once

#include <tarrow/MediaReadControlPageController.h>

#include <string>

class CFtpIni;
class CMediaInfoControlPage;
class MediaInfoManager;

// The active medium-information manager; throws when there is none.
MediaInfoManager& activeMediaInfoManager();

// The steps that a page may replace (the folder of a row, the required-value check, the added
// information, the settings, the request itself, the storage data file) are the controller's,
// so the uploader calls them through it.
class MediaInfoUploader {
public:
    typedef MediaReadControlPageController::HokanRecord HokanRecord;

    MediaInfoUploader(MediaReadControlPageController& controller, unsigned int productID);
    MediaInfoUploader(const MediaInfoUploader&) = delete;
    MediaInfoUploader& operator=(const MediaInfoUploader&) = delete;

    // Every checked row's medium, in row order; stops at the first that cannot be sent. True when
    // at least one went.
    bool uploadChecked(CMediaInfoControlPage& window);
    // The settings copied from the shipped file and loaded, the local root made the
    // medium-information folder.
    bool loadSettings(CFtpIni& ini);
    // ADDINFO.XML: one "item" written from the record.
    bool writeAddInfo(const std::string& path, const HokanRecord& record);
    // One medium's two files in one multipart POST over verified TLS; true when the server
    // accepted both (its answer empty or "00").
    static bool send(const CFtpIni& ini, const CString& index, const CString& addInfo, const CString& target,
                     int script);

private:
    MediaReadControlPageController& m_controller;
    unsigned int m_productID;
};
