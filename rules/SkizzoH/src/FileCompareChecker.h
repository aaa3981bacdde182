// The file comparison check (129) of the agency's own guideline, run once after reading over the
// objects of the management file. Per row of its master: the folder of kind 3007 on no medium (5),
// a drawing file (3003) without an image file (3008) of its drawing name (6), their counts apart (7);
// then the drawing files the management file lists against the objects of the row's kind
// ("比較方法"): counts apart (1, the check ends), no object of the file's drawing name (2), another
// title (3), a drawing number in the file name apart from the code's serial (4), an extension other
// than the extension master's first for the files' kind (8). Messages of "ファイル比較チェック"
// from the client message master, evaluation Evaluation::Error.
#pragma once

#include <axiomet/IDataLastChecker.h>
#include <win32/module.h>

#include <map>
#include <string>
#include <vector>

class CheckerItems;
class IRoroz;

namespace mlit_doboku_sekkei_drawing_vesk_H19_04 {

class RZ_EXPORT FileCompareChecker : public IDataLastChecker {
public:
    FileCompareChecker(IRule* rule, CheckErrReporter* reporter);
    ~FileCompareChecker() override;

    // False without management data, when the counts are apart or a file was reported.
    // BrumeException without the hierarchy, work-area or rules manager.
    bool check(IRoroz* object) const override;
    // check for every target in order; true.
    bool action() const override;

    // Names of one drawing: either without a point, or both with one point and the same text
    // before it.
    static bool isSameDrawingFile(const std::string& a, const std::string& b);
    // The place of the character in 0-9, A-Z; 9999 for anything else.
    static unsigned int drawingDigitValue(const std::string& character);
    // No half-width character but digits and points, no double-byte character.
    static bool isHalfNumber(const std::string& text);

    // The first of a list of names that names the same drawing as a name, found through an index
    // by the text before the point: the first name without a point or of the same text.
    class DrawingNameIndex {
    public:
        explicit DrawingNameIndex(const std::vector<std::string>& names);
        // The position of that first name; -1 when none.
        long find(const std::string& name) const;

    private:
        std::map<std::string, size_t> m_firstByStem;
        long m_firstWithoutPoint = -1;
        long m_first = -1;
    };

protected:
    // A file-composition report: the message with `value` for its place, or as it stands when empty.
    virtual bool reportFileError(IRoroz* object, const std::string& value, const char* number) const;
    // An XML-contents report with the message filled with `element` and `second`.
    virtual bool reportItemError2(IRoroz* object, const char* number, const std::string& element,
                                  const std::string& value, const std::string& second) const;
    // An XML-contents report with the message filled with `text`.
    virtual bool reportItemError(IRoroz* object, const char* number, const std::string& element,
                                 const std::string& value, const std::string& text) const;

private:
    // Messages 5 to 7 for the current row.
    void checkFileCorrespondence() const;
    // Whether the folder's path (relative to its medium) is on some medium; `relative` gets it.
    bool isFolderOnMedium(IRoroz* folder, const std::string& subPath, std::string& relative) const;
    // The first extension of the extension master for the files' kind; empty without one.
    std::string getExpectedExt() const;
    // The drawing number of the three characters of `file` at `start`, or -1 when there are fewer than
    // two characters there.
    static long drawingNumberOf(const std::string& file, long start);
    static long numberOfText(const std::string& text);

    mutable bool m_folderKindPresent = true;
    mutable CheckerItems* m_pItems = nullptr;
};

}  // namespace mlit_doboku_sekkei_drawing_vesk_H19_04
