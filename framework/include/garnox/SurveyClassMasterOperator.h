// The survey-class master (master 121, "classItem" records): a tree of four levels of survey
// deliverable classes, each with its parent path, the pattern its folder or file name follows
// ("?" stands for one letter or digit, "#" ends the compared part) and, on level "4", the
// allowed extensions ("*" alone: no restriction). The template record's "level" holds the level
// names ("1;name|2;name|..."). Adding and removing extensions need an editable operator.
#pragma once

#include <brume/IMasterOperator.h>
#include <brume/MasterData.h>
#include <brume/MasterItem.h>

#include <list>
#include <string>
#include <vector>

class IMaster;

class SurveyClassMasterOperator : public IMasterOperator {
public:
    static const char* const SVY_CLASSNAME;
    static const char* const SVY_SUBCLASSNAME;
    static const char* const SVY_MAINCLASSNAME;
    static const char* const SVY_DATANAME;
    static const char* const SVY_REGULATION;
    static const char* const SVY_PARENTPATH;
    static const char* const SVY_LEVEL;
    static const char* const SVY_LEVEL_1;
    static const char* const SVY_LEVEL_2;
    static const char* const SVY_LEVEL_3;
    static const char* const SVY_LEVEL_4;
    static const char* const SVY_DENNOID;
    static const char* const SVY_EXT;
    static const char* const SVY_NOTE;

    // BrumeException for a missing or unloaded master, one that is not master 121, or, when
    // `editable`, one whose write lock another operator holds.
    SurveyClassMasterOperator(IMaster* master, bool editable);
    ~SurveyClassMasterOperator() override;

    // The records of the level whose parent path contains `path` (an empty path: all), appended;
    // answers how many were appended.
    virtual unsigned int getMasterData(const std::string& path, const std::string& level,
                                       std::vector<MasterData>& records);
    // Their class names, appended; answers how many were appended.
    virtual unsigned int getClassName(const std::string& path, const std::string& level,
                                      std::list<std::string>& names);
    // The class of the path's component at that level (the text after the level-th "/" past
    // the first character) under the components before it.
    virtual std::string findClassName(const std::string& path, const std::string& level);
    // The class names of every record whose pattern matches the name, appended; answers the
    // list's size afterwards.
    virtual unsigned int findClassNameByRegulation(const std::string& name, std::list<std::string>& names);
    // The class name of the first record whose pattern matches the name.
    virtual std::string findClassNameByRegulation(const std::string& name);
    // The class name of the first record whose pattern is exactly `regulation`.
    virtual std::string getLevel_1_ClassName(const std::string& regulation);
    // The pattern with its first "?" replaced by the letter or digit at `position` (1 to 35),
    // half-width or full-width; empty without "?" or for a position outside 1 to 35.
    virtual std::string getQuestionReplace(const std::string& pattern, unsigned int position, bool halfWidth);
    virtual std::string getQuestionReplaceEx(const std::string& pattern, unsigned int position, unsigned int unused,
                                             bool halfWidth);
    virtual std::string findRegulationNameByParentPath(const std::string& path, const std::string& level);
    // The parent path of the first record whose pattern contains `text`.
    virtual std::string findFirstParentPathByRegulation(const std::string& text);
    // The name of the level (from 1); empty outside the list.
    virtual std::string getLevelName(unsigned int level);
    // The level names, appended; answers how many were appended.
    virtual unsigned int getLevelList(std::list<std::string>& names);
    // Whether a record of the level has that class name (letter case ignored).
    virtual bool hasClassName(const std::string& name, unsigned int level);
    // Whether a record of the level has that last parent-path component (letter case ignored).
    virtual bool hasParentPathName(const std::string& name, unsigned int level);
    // Whether a name "<x>_<letter or digit>" is a pattern of the level with its "?" replaced.
    virtual bool hasRegulationName(const std::string& name, unsigned int level);
    // The text with its last character moved one step back in the letter-and-digit sequence
    // (the last byte with `halfWidth`, else the last two bytes); a text too short for that is
    // answered unchanged.
    virtual std::string getShiftString(const std::string& text, bool halfWidth);
    // Adds the extension with its note to the class's level "4" record (or sets the note of one
    // it lists); false when there is no such record.
    virtual bool appendExt(const std::string& className, const std::string& path, const std::string& ext,
                           const std::string& note);
    virtual bool removeExt(const std::string& className, const std::string& path, const std::string& ext);
    virtual bool isExistExt(const std::string& className, const std::string& path);

    // The extensions of the class's level "4" record, appended; answers the list's size
    // afterwards, or 0 when the list then holds "*" alone or no record is found.
    unsigned int getExtList(const std::string& className, const std::string& path, std::list<MasterItem>& exts);
    std::string getRegulationName(const std::string& className, const std::string& path, const std::string& level);
    std::list<std::string> getFormatString(const std::string& path, const std::string& level);
    std::list<std::string> getFormatString(const std::string& subClassName, const std::string& path,
                                           const std::string& level);
    // As getExtList for the level "4" record under the path whose compared pattern
    // (getCompariRegulation) is `regulation`, optionally also of that class or sub-class.
    unsigned int getExtListEx(const std::string& regulation, const std::string& path, std::list<MasterItem>& exts);
    unsigned int getExtListEx(const std::string& className, const std::string& regulation, const std::string& path,
                              std::list<MasterItem>& exts);
    unsigned int getExtListExTypeSubClass(const std::string& subClassName, const std::string& regulation,
                                          const std::string& path, std::list<MasterItem>& exts);

    // The position of a character in the sequence "A" to "Z", "1" to "9" (1 to 35); 0 otherwise.
    static unsigned int getQuestionIndex(char c);

protected:
    // Appends the names of a level-name list; answers how many.
    virtual unsigned int m_createLevelNameList(const std::string& text, std::list<std::string>& names);
    // The pattern without its first "?", cut before its first "#".
    virtual std::string getCompariRegulation(const std::string& pattern);

private:
    MasterData findExtRecord(const std::string& className, const std::string& path);
    // The first level "4" record under the path whose compared pattern is `regulation` and,
    // with a field, whose field holds `value`.
    MasterData findExtRecordByRegulation(const char* field, const std::string* value, const std::string& regulation,
                                         const std::string& path);
    unsigned int appendExts(const MasterData& record, std::list<MasterItem>& exts);
};
