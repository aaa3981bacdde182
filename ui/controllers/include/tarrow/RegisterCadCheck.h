// The register's CAD drafting-standard check outside its window: the check key a guideline
// prescribes in common master 113, the checker's check items under that key (its current key
// switched and put back unless the checker is above 2.99), and the output of the check report
// ("HTML_CADCHKRESHINAGATA.html" in the master folder's TEMP), copied under a name of the user's
// when asked and opened.
#pragma once

#include <string>

class CWnd;
class IMaster;

namespace tarrow {

// "データ" of the first "CADチェック対象" record whose 表示 is the class and whose 条件 is the key
// (both ignoring case); empty without one. `readable` becomes false when the master cannot be read.
std::string cadCheckKey(IMaster* master, const std::string& specClass, const std::string& specKey,
                        bool* readable = nullptr);

// Opens the checker's check items under the key. Every failure of the checker is logged or
// ignored, never raised.
void openCadCheckItems(const std::string& key, bool above299);

// The report a check writes, in the active product's master folder.
std::string cadCheckReportPath();

// "チェックを行ってから実行してください。" without a report; the output dialog; a copy under
// the user's name when asked (a failing copy: "チェック結果の出力に失敗しました。" with the path,
// nothing opened, false); then the report or its copy opened. False when opening failed.
bool outputCadCheckReport(CWnd* parent);

}  // namespace tarrow
