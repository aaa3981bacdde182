// The work-area information file WORKAREA.DXML (every property of the work area, one element
// per key) and the registry value "ResentWorkArea" that remembers the work area saved last.
// Loading a work area saved under another folder keeps the current "WorkPath" and sets
// "OldWorkPath" to the stored one, so the file list can be moved along. Messages:
// "%sのシリアライズに失敗しました。", "%sのデシリアライズに失敗しました。",
// "レジストリ情報設定に失敗しました。", "レジストリ情報取得に失敗しました。".
#pragma once

#include <string>

class Properties;

class WorkAreaInfoFile {
public:
    static const char* const FILE_NAME;       // "WORKAREA.DXML"
    static const char* const REGISTRY_VALUE;  // "ResentWorkArea"

    explicit WorkAreaInfoFile(Properties& properties);

    bool saveWorkAreaInfo();
    // Keys of the file replace or add properties; "WorkPath" is never replaced.
    bool loadWorkAreaInfo();
    // Writes "WorkPath" under the product's key; nothing (and true) for application type 2.
    bool saveRegistory();
    // Sets "WorkPath" from the registry; false when no work area is remembered.
    bool loadRegistry();

private:
    Properties& m_properties;
};
