// Flattens the survey class master (master 121) into one row per product and allowed
// extension, with the product's survey class (level 1) and sub-class (the class of its path's
// last component), for the file-extension settings grid.
#pragma once

#include <list>
#include <string>

class IMaster;
class SurveyClassMasterOperator;

struct SURVEY_EXTMST_INFO {
    std::string surveyClass;
    std::string surveySubClass;  // empty for a product directly below a level-1 class
    std::string productName;
    std::string extension;
    std::string note;
    std::string path;
};

class SurveyClassOperator {
public:
    // The master is not owned.
    explicit SurveyClassOperator(IMaster* master);
    virtual ~SurveyClassOperator();
    SurveyClassOperator(const SurveyClassOperator&) = delete;
    SurveyClassOperator& operator=(const SurveyClassOperator&) = delete;

    // False when a product's path has other than two to four parts (the rows made before it
    // stay) or the master cannot be read.
    bool createSurveyExtDataList();
    // Still owned by the operator.
    std::list<SURVEY_EXTMST_INFO*>* getSurveyExtDataList();

protected:
    bool createDataList();
    bool createData_SeparatorTwoType(std::string path, SURVEY_EXTMST_INFO* row);
    bool createData_SeparatorThreeType(std::string path, SURVEY_EXTMST_INFO* row);
    bool createData_SeparatorFourType(std::string path, SURVEY_EXTMST_INFO* row);
    bool deleteData();

private:
    // A remembered lookup: the regulation asked last and the class found for it.
    struct Memory {
        std::string regulation;
        std::string className;
    };
    // The class of the regulation among the records of the level under the path (the last
    // match wins; empty when none matches), asked only when the regulation is new to `memory`.
    const std::string& lookUp(Memory& memory, const std::string& regulation, const std::string& under,
                              const char* level);
    const std::string& levelOneClass(const std::string& path);

    IMaster* m_pMaster;
    SurveyClassMasterOperator* m_pOperator;
    std::list<SURVEY_EXTMST_INFO*>* m_pRows;
    Memory m_levelOne;
    Memory m_lastPart;
};
