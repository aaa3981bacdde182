// One run of the outside CAD checker over a drawing, shared by the drafting-standard checker and
// its ordering-documents twin: the temporary setting file, the packed drawing unpacked through
// Draftlink, the setting files, the switch of the checker's settings key, "電納発注図書" around the
// run, the result files read back, the ".nex" item groups as one Evaluation::Info report, and the clean-up
// of everything temporary on every path. A drawing that was not checked always gets an
// Evaluation::Warning report saying so (the SXF library's unreadable-drawing finding when it
// cannot read the drawing either). The checkers' differences arrive through the hooks.
#pragma once

#include <mfc/collections.h>

#include <functional>
#include <string>

class CADDefMasterOperator;
class CZamberResult;

namespace sentrel {

struct CADCheckRun {
    std::string drawing;  // the delivered drawing's path
    std::string checkKey;
    bool checkerVersion3 = false;
    // The value of "電納発注図書" while the checker runs.
    bool orderingDrawing = false;

    // createRedSettingFile(setting file, working path).
    std::function<int(const std::string& settingFile, const std::string& working)> redSetting;
    std::function<CStringArray*(const std::string& settingFile)> templateInfo;
    std::function<bool(const CZamberResult& result, int kind)> kindResult;
    std::function<void(const std::string& level, const std::string& message)> report;
    std::function<void()> completed;
    // Setting file not made (0), with the working path.
    std::function<void(const std::string& working)> settingFailed;
    // 1 a result file not read or a kind of finding not reported, 2 the checker did not run, 3 an
    // exception; with the working path.
    std::function<void(int number, const std::string& working)> checkFailed;
    // A result file read and reported (the twin logs it).
    std::function<void()> resultRead;
    std::function<void()> finishedWithoutCheck;  // setting answer 2
};

// Steps from the checking line to the clean-up; the caller has decided the drawing is checked.
void runCADCheck(const CADCheckRun& run);

// KeyName of the checker's settings ("Rudkin" when absent), the registry key of its remembered
// selections, and writing one of its values.
std::string checkerKeyName();
void setRememberedValue(const std::string& name, const std::string& value);

// The check key: "データ" of the first CAD definition record whose "対象" is "CADチェック対象".
std::string cadCheckKey(CADDefMasterOperator* master);

}  // namespace sentrel
