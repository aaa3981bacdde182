// The photograph check of a delivered JPEG: the camera model and shooting date in its Exif data,
// the date against the date of its management record, and the credibility check through the hash
// program of the EXTENSION folder, whose totals go to "_DENHASH.ini" in the temporary folder.
// Messages of the category "EXIFチェック" (all cautions but the credibility results): 1 no model,
// 2 no shooting date, 3 the dates differ (Exif date, record date), 4 a credibility result.
#pragma once

#include <axiomet/IDataDiskLastChecker.h>

#include <win32/types.h>

#include <ctime>
#include <string>

class CheckErrMsgOperator;
class CheckerItems;
class CheckErrReporter;
class IRule;

class ExifChecker : public IDataDiskLastChecker {
public:
    struct EXIF_INFO {
        std::string model;             // tag 272
        std::string dateTimeOriginal;  // tag 36867, "YYYY:MM:DD hh:mm:ss"
    };

    ExifChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExifChecker() override;

    bool check(IRoroz* object) const override;

    // How long a credibility pass waits for the hash program before it ends it.
    static void setHashProgramWait(DWORD milliseconds);

protected:
    // Leaves `info` as it was when the file has no readable Exif data. Always true.
    bool getExifInfo(const std::string& path, EXIF_INFO& info);
    bool checkExifInfo(IRoroz* object, const EXIF_INFO& info);
    // The shooting date of the object's record, when it has the schema's form.
    bool getImgFileTimeFromXml(IRoroz* object, std::string& date);
    std::string getExifCheckErrMsg(const std::string& code);
    CheckErrMsgOperator* getCheckErrMsgOperator();
    std::string getFormatTime(const tm* time, const std::string& format);
    // Cuts the text before its first byte of 0x80 or more.
    bool escapeExifData(std::string& text);

private:
    bool run(IRoroz* object);
    bool dateCheck(IRoroz* object, bool& returnedEarly, bool& result);
    bool credibilityCheck(IRoroz* object);
    // The tests of one group in the credibility check; false when the hash program gets no path.
    bool credibilityFileTests(IRoroz* object, std::string& path);

    CheckerItems* m_pCheckerItems;
    CheckErrMsgOperator* m_pMsgOperator;
    bool m_msgOperatorMade;
};
