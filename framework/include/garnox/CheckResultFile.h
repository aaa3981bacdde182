// The check-result file CHECKRESULT.DXML: every report of the check-report list (one
// "ResultItem" per report, one element per entry), saved with the work area and put back into
// the list when the work area is opened again, so earlier results show without checking anew.
// Messages: "%sのシリアライズに失敗しました。", "%sのデシリアライズに失敗しました。".
#pragma once

class Properties;

class CheckResultFile {
public:
    static const char* const FILE_NAME;  // "CHECKRESULT.DXML"

    explicit CheckResultFile(Properties& properties);

    // False without a log entry when the product has no check-report list.
    bool saveCheckResult();
    // Replaces the check-report list; BrumeException without a logging manager.
    bool loadCheckResult();

private:
    Properties& m_properties;
};
