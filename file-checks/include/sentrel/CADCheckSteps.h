// The steps that the drafting-standard checker and its ordering-documents twin share: the layer
// named in a finding, the drawing kind in a drawing file name, the result table of a kind of
// finding, the walk over a loaded result's findings and the reading of a data check result file.
// The checkers' virtual members call these, so a derived checker still replaces single steps.
#pragma once

#include <cstdint>
#include <cstdio>
#include <functional>
#include <stdexcept>
#include <string>

class CADDefMasterOperator;
class WorkAreaManager;
class CZamberResult;
class CZamberTableResult;

namespace sentrel {

// The kinds of finding, as the checker's CADCHECK_KEY numbers them.
const int kCadCheckKinds = 27;
const int kPaperKind = 0;
const int kMukiKind = 22;
const uint32_t kResultPages = 300;

// The text between the first "[" and the first "]" of the message (character by character, so a
// second byte of a double-byte character is never taken for a bracket); "不明なレイヤ" when
// either is missing or "]" comes first.
std::string layerNameOf(const std::string& message);
// The text between the first "[" and the first "]" after it; false when either is missing.
bool bracketedLayer(const std::string& message, std::string& layer);

// Bytes 2 and 3 of a drawing file name of the 8.3 form whose first "." stands at position 8;
// empty for any other name.
std::string drawKindOfFileName(const std::string& fileName);

// Whether the drawing's extension (without the dot, any case) is one the checker can examine:
// SXF drawings with an SXF converter in the checker folder (any in the client edition), DXF and
// DWG, JWC and JWW with theirs (none in the client edition), BFO and BFOX without one (not in the
// client edition).
bool isCheckableCADFile(const std::string& extension, bool clientEdition, const std::string& checkerFolder);

// The display name ("表示") of the drawing's kind: the first drawing-kind record of the class
// path (levels separated by "\\", rewritten with "/") whose "データ" equals the kind code of the
// file name, without regard to case. Empty when the name, the path or a record is missing.
std::string drawNameOf(CADDefMasterOperator& master, const std::string& classPath, const std::string& fileName);

// Whether the raster file that a raster finding names (between its first "[" and its last "]",
// reduced to the file name) lies beside the checked drawing in the delivered data of medium 1:
// for an entry of the medium's object list whose second path is the drawing path, the entry's
// folder joined with the name is an object of medium 1. Such a finding is not reported while a
// data check is on.
bool rasterBesideDrawing(WorkAreaManager& workArea, const std::string& finding, const std::string& drawingPath);

// The page's table of a kind 1 to 21 or 23 to 26; none for any other kind.
CZamberTableResult* pageTableOf(const CZamberResult& result, uint32_t page, int kind);

// Every finding of a kind on a loaded result, as report texts: the paper and orientation tables
// directly, other kinds page by page; depend-layer findings and line-width count and rate
// findings (unless they say "適合です。") through their sub-findings as "[finding] sub-finding",
// SXF colour findings as "[SXF規定外] finding". False when the kind's table is missing.
struct ResultWalk {
    std::function<CZamberTableResult*(uint32_t page, int kind)> tableOf;
    std::function<void(const std::string& text, int kind)> report;
};
bool walkCADCheckResult(const CZamberResult& result, int kind, const ResultWalk& walk);

// The result file of one checked drawing: `<result folder><file name>.<ext>.rlt` loaded, then the
// walk's report for every kind 0 to 26 in order (all of them, whatever each answers). False when
// the file does not open, its header does not load, or any kind answers false.
bool readCheckResultFile(const std::string& path, const std::function<bool(const CZamberResult&, int kind)>& kindResult);

// The item groups the checker did not examine for a drawing, one a line in the ".nex" file beside
// its result file, joined with "、"; empty when there is no such file. False for a file that is
// not plain lines of text (a control character, or a line over 200 bytes): nothing of it is used.
bool notExaminedItems(const std::string& path, std::string& joined);

// Raised by readDataCheckResult for a finding or title whose message is empty.
class DataCheckResultError : public std::runtime_error {
public:
    using std::runtime_error::runtime_error;
};

// Reads a data check result file from the stream's position to its end: "POPUP" title lines
// (title, 4, -1) and "RESULTITEM" finding lines (message, kind, -), reported as "[title] message"
// under a title. A line of either kind without exactly three fields calls `malformed`; findings
// of kind 5 whose layer `skipLayer` answers true for are passed over. True at the end of the file.
struct DataCheckResultReading {
    std::function<bool(const std::string& layer)> skipLayer;
    std::function<void(const std::string& message)> report;
    std::function<void()> malformed;
};
bool readDataCheckResult(FILE* file, const DataCheckResultReading& reading);

}  // namespace sentrel
