// The reader of a survey sub-management file (a file below SURVEY.XML that describes survey
// results) under the agency variant of the survey guideline, made by later packs as their role 1.
// It reads nothing when the survey management file was read under another guideline version
// (reported), takes over the survey information operators parked for its result key, and
// registers the result files its records list through the survey result-file operator; folder
// paths are built below "SURVEY". Result class folders named "OTHRS" are not registered here.
// Messages: "「SURVEY.XML」と「%s」のファイルバージョンに相違があります。" (image-read log and check
// record, type 1, Evaluation::Error), "初期化に失敗しました。", "DOMノードからデータの取得に失敗しました。",
// "DenoIDの取得に失敗しました。マスタに不備がある可能性があります。｢名称:%s｣".
#pragma once

#include <moldo/ImageReaderImpl.h>
#include <win32/module.h>

#include <list>
#include <string>

namespace mlit_doboku_sekkei_survey_H15_03 {
class RuleSurveyResultFileRegisterOperator;
}

namespace maff_doboku_sekkei_survey_depend_H15_09 {

class RZ_EXPORT ImageReaderDepend : public ImageReaderImpl {
public:
    explicit ImageReaderDepend(IRule* rule);
    ~ImageReaderDepend() override;

    // True without reading when no survey management file was read or its guideline version has
    // no rule here; otherwise the engine's reading.
    bool action() override;

protected:
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
    bool registFileNode(Xcs270XmlNode& node) override;
    // The node of the record whose parent is the survey management file (6000).
    bool setSpecNode(MasterData record, TreeNode* node) override;
    std::string makeFolderPath(unsigned int kind, StructMasterOperator* structure) override;
    std::string makeParentFolderPath(unsigned int kind, StructMasterOperator* structure) override;

    // Claims the operators parked under this file's result key as child items; always true.
    virtual bool getRuleSurveyInfoFileRegisterOperator();
    virtual bool registDependFile(unsigned int section, Xcs270XmlNode& element);
    virtual const std::string getOrgFileParentPath(Xcs270XmlNode& element, std::string& resultClass,
                                                   std::string& further);
    virtual unsigned int getSurvDependFileRorozID(const std::string& resultClass, const std::string& further,
                                                  unsigned int roleBit);
    virtual mlit_doboku_sekkei_survey_H15_03::RuleSurveyResultFileRegisterOperator* createSurveyResultFileRegisterOperator();
    // True unless the name is exactly "OTHRS".
    virtual bool checkSeikakubunName(const std::string& name);
    virtual void loggingXmlFileVersionError();

    // The steps a later generation's reader takes with its own operators. The result key under
    // which this file's survey information operators wait (its own structure record's name) and
    // what the claiming operators get: the rule, the medium and the document; false when nothing
    // is to be claimed.
    bool surveyInfoClaim(std::string& key, Xcs270XmlNode& document);
    // The result record an element of `section` opens: its original-file folder and the kinds of
    // its result file and original files. Skip when the element holds no results or its folders
    // are not registered here, Failed (logged where the kinds are missing) when it cannot be read.
    enum class RecordUse { Register, Skip, Failed };
    struct ResultRecord {
        std::string path;
        unsigned int kind = 0;
        unsigned int orgKind = 0;
    };
    RecordUse resultRecordOf(unsigned int section, Xcs270XmlNode& element, ResultRecord& record);
};

}  // namespace maff_doboku_sekkei_survey_depend_H15_09
