// Static helpers that nearly every library calls: shortcuts into the system log, dates in the
// Japanese era calendar, folder operations, joining and splitting paths and texts (double-byte
// aware), free disk space, coordinate texts and comparisons of doubles with a tolerance, and the
// location map page drawn from a management file's boundary coordinates.
#pragma once

#include <garnox/SchemaDefsType.h>

#include <win32/timeapi.h>

#include <cstdint>
#include <string>
#include <vector>

class IMaster;
class IRoroz;
class LoggingEvent;
class Properties;
class SchemaMaster;
class Xcs270XmlNode;
class XmlDOMDocument;

class CommonFunction {
public:
    // The system log of the active product; never fails its caller.
    static void generalLogging(const std::string& message, int priority, Properties* properties);
    // The same for an event already made; its category is set to the system log's.
    static void generalLogging(LoggingEvent& event);
    static void normalLogging(const std::string& message, Properties* properties = nullptr);
    static void errorLogging(const std::string& message, Properties* properties = nullptr);

    // The text of the first element of that name below the node; empty when there is none.
    static std::string getElementTextByTagName(Xcs270XmlNode& node, const std::string& tag);

    // The date in the Japanese era calendar with a GetDateFormat picture; empty on failure.
    static std::string getJapaneseDateFormat(const SYSTEMTIME* time, const std::string& format);

    // Copies a file or folder; a source ending in "/*" copies the folder's content into the
    // destination. An existing destination folder receives the source inside it.
    static bool copyFolder(const std::string& source, std::string destination, bool showErrors);
    // Deletes a folder (or file) with everything in it, never anything outside its parent folder.
    static bool removeFolder(const std::string& path);
    // True when something exists under the path or one folder level was created.
    static bool createFolder(const std::string& path);
    static bool isFileExist(const std::string& path);

    static std::string getJoinPath(const std::string& first, const std::string& second);
    // The text before the last '/' (the whole text when there is none).
    static std::string getParentFolderFull(const std::string& path);
    // The text after the last '/': the last component.
    static std::string getParentFolder(const std::string& path);
    // The program's temporary folder, ending in '/'.
    static std::string getWindowsTempPath();
    // Splits at a one-byte delimiter that matches only at a character start; empty pieces count.
    static unsigned int getTokenMBString(const std::string& text, std::vector<std::string>& tokens,
                                         unsigned char delimiter);
    static bool replacePathSeparator(const std::string& path, const unsigned char& separator,
                                     std::string& output, const std::string& newSeparator);

    // Bytes available to the user and total bytes of the volume; GarnoxException on failure.
    static void getAvailableDriveSpace(const std::string& path, int64_t& freeBytes, int64_t& totalBytes);
    // True when more than the percentage of the volume stays free after `needed` bytes are used.
    static bool isAvailableDrive(const std::string& path, int64_t needed, std::string& message,
                                 unsigned short percentage);
    // True when more than `megabytes` MiB stay free after `needed` bytes are used.
    static bool isAvailableDrive(const std::string& path, int64_t needed, std::string& message,
                                 unsigned int megabytes);

    // Degrees, minutes and seconds of a coordinate text (7 digits longitude, 6 latitude).
    static bool splitCoordinate(const std::string& text, std::string& degrees, std::string& minutes,
                                std::string& seconds);
    // Decimal degrees with 8 significant digits; empty for "99999999" or an empty text.
    static std::string conversionCoordinateToDecimal(std::string text);
    static std::string getCenterCoordinate(std::string first, std::string second);

    // The text of the first element that the schema master names by the special number;
    // empty when the master has no records, no item carries the number or the element has no
    // text. BrumeException for a missing or unloaded schema master.
    static std::string getCoordinate(SchemaMaster* master, XmlDOMDocument* document, unsigned int special);
    // Writes the location map page from the template: one line per boundary coordinate given
    // (decimal degrees; a text that is no number is left out and logged), the box when all four
    // are given, and the view's centre and zoom. The page is written only inside the program's
    // temporary folder. False when the template is missing, the output lies elsewhere or
    // anything fails; no message is shown.
    static bool setWebMapProperty(std::string templatePath, std::string outputPath, std::string west,
                                  std::string east, std::string north, std::string south);

    // The master of that number that the common-master manager holds (null when it has none);
    // BrumeException without the manager.
    static IMaster* getCommonMaster(unsigned int masterNo);
    // The name of the element of the object's record that the schema marks with the special
    // number in the record's section; empty for an object without XML data or when no item
    // carries the number. BrumeException when the object's schema master is missing.
    static std::string getXMLSpecialElement(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special);
    // The value of that element in the object's record.
    static std::string getXMLSpecialData(IRoroz* object, SchemaDefsType::SPECIALDATA_ELM special);

    static bool DOUBLE_EQUAL(double a, double b);
    static bool DOUBLE_LE(double a, double b);
    static bool DOUBLE_LT(double a, double b);
    static bool DOUBLE_GE(double a, double b);
    static bool DOUBLE_GT(double a, double b);

private:
    CommonFunction() = delete;
};
