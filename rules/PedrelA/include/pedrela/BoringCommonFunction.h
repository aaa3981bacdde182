// What the soil-test checkers, readers and register operators share: the boring data file that a
// data folder refers to, the kind of a data folder or of a graph or sketch file by its name, the
// decimal coordinates of a data folder, searches of comma-separated master files and the texts
// of the error-message master. Every operation is static; names are CP932 text.
#pragma once

#include <win32/module.h>

#include <string>
#include <vector>

class DataCheckMasterOperator;
class IRoroz;

// The kind of a graph or sketch file judged from its name.
enum EImageType {
    IMAGE_NONE = 0,
    IMAGE_GRAPH = 1,
    IMAGE_SKETCH = 2,
};

class RZ_EXPORT BoringCommonFunction {
public:
    // The kind of a data folder judged from its name.
    enum BORINGFOLDERTYPE {
        FOLDER_NONE = 0,      // neither "BRG" nor "SIT"
        FOLDER_BORING = 1,    // "BRG" and no "A"
        FOLDER_BORING_A = 2,  // "BRG" and an "A" (an existing borehole)
        FOLDER_SITE = 3,      // "SIT" and no "BRG"
    };

    BoringCommonFunction();
    virtual ~BoringCommonFunction();

    // The boring data file (kind 5005) named like the folder's element 1080, without regard to
    // case; null when the element is empty or no such file is registered. BrumeException without
    // the hierarchy manager.
    static IRoroz* getRelateBoringData(IRoroz* object);
    // By whole characters, letter case significant: "BRG0001" 1, "BRG0001A" 2, "SIT0001" 3,
    // "SITBRG" 1, "brg0001" none.
    static BORINGFOLDERTYPE getFolderType(std::string name);
    // False for the names of kinds 2 and 3; otherwise whether element 1080 is set.
    static bool isBoringFolder(IRoroz* object);
    // Whether a data folder (kind 5018) is registered. BrumeException without the hierarchy manager.
    static bool isExistBoringFolder();
    // The text of the error-message master for the category and number; empty when the master
    // lacks it or cannot be read. BrumeException without the common master manager or master 7.
    static std::string getErrCheckMsg(const char* category, std::string number);
    // The items joined by the separator; empty for none.
    static std::string makeJointString(std::vector<std::string> items, std::string separator);
    // The latitude (elements 1010, 1050, 1051) and longitude (1011, 1052, 1053) of the object's
    // record in decimal degrees, as calcCoordinate gives them.
    static std::string getBoringIDO(IRoroz* object);
    static std::string getBoringKEIDO(IRoroz* object);
    // degrees + minutes / 60 + seconds / 3600 with eight decimals ("35.50000000"); a text that is
    // no number, or one beyond the double range, reads as 0. Empty when a part is empty or the sum
    // is beyond the double range.
    static std::string calcCoordinate(std::string degrees, std::string minutes, std::string seconds);
    // Whether one line of the comma-separated file (under the active product's master folder, or at
    // `path`) holds every value as a whole field, quotes removed, letter case ignored; a value
    // found in two fields counts twice. Lines may end with CRLF or LF; a file that cannot be read
    // holds none.
    static bool searchItemFromMaster(const std::vector<std::string>& values, const std::string& fileName);
    static bool searchItemFromMasterEx(const std::vector<std::string>& values, const std::string& path);
    // Of the name without its extension: "GR" and four digits a graph; else four bytes ending in
    // two digits a sketch; else neither.
    static EImageType getFileType(std::string fileName);
    // The soil-test code master: the active product's master folder joined with the first
    // "ファイル" of check 5 (its letter case ignored); empty when the check names none.
    static const std::string getBoringTestCodeCsvMstPath(DataCheckMasterOperator& checkMaster);
};
