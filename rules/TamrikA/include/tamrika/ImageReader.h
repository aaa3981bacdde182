// The reader of the survey management file (role 1): the engine's reading, with the survey
// information records (section 6007) not registered here but prepared as operators and parked
// under their result key for the reader of the sub-management file that claims them; the files of
// the management file go through the survey register operator. Also offers the registration of
// the survey document files (6088) of the document folder.
// Messages (system log): "細区分ファイル（測量情報）の登録情報の格納に失敗しました。",
// "イレギュラーなイメージの可能性があります。", "初期化に失敗しました。", "%sの取得に失敗しました。".
// A later pack's reader derives from it with a table, operators and key of its own.
#pragma once

#include <tamrika/RuleSurveyInfoFileRegisterOperator.h>
#include <tamrika/SurveySteps.h>

#include <moldo/ImageReaderImpl.h>
#include <garnox/WorkAreaManager.h>
#include <win32/module.h>

#include <list>
#include <memory>
#include <string>

namespace mlit_doboku_sekkei_survey_H15_03 {

class RZ_EXPORT ImageReader : public ImageReaderImpl {
public:
    explicit ImageReader(IRule* rule);
    ~ImageReader() override;

    // Frees what the last survey management file parked and no reader claimed, reads the file and
    // parks one operator per survey information record; the engine's result.
    bool action() override;

    // Operators of survey information records by result key, until a sub-file reader claims them.
    static tamrik::ParkedOperators<RuleSurveyInfoFileRegisterOperator> m_SurveyInfoOp;

protected:
    int createChildren(IImageReadItem* parent, std::list<IImageReadItem*>& items) override;
    // Every element that opens a section other than 6007 becomes a registration item; never fails.
    bool registFileNode(Xcs270XmlNode& node) override;
    FileRegisterOperator* createRegisterOperator() override;

    // One registration item per survey document file in the document folder; false when the survey
    // class master names no document regulation.
    virtual bool registDocFile();
    virtual RuleSurveyInfoFileRegisterOperator* createSurveyInfoFileRegisterOperator();
    virtual bool setRuleSurveyFileInfoOperator(unsigned int section, Xcs270XmlNode& element);
    virtual bool getSeikaKey(const Xcs270XmlNode& element, std::string& key, SchemaMasterOperator* schema);
    virtual const std::string getSeikaKeyFromPath(const std::string& path);
    // The key of a record's folder path written in `element`: false, and a finding of the
    // reading, when the path climbs out of the medium (it names no folder of the delivery).
    bool seikaKeyOfFolder(const std::string& element, const std::string& path, std::string& key);
    virtual bool isDocFile(WorkAreaManager::WorkAreaObject* object, const std::list<std::string>& regulations);

    // The operator of registDocFile; here createRegisterOperator's.
    virtual FileRegisterOperator* createDocFileRegisterOperator();

    // Appends the regulations of the survey class master's document records (6088); the list's size.
    unsigned int getDocRegulationList(std::list<std::string>& regulations);

    // The engine's reading with one setRuleSurveyFileInfoOperator per survey information record;
    // the engine's result. The caller has emptied its table.
    bool readParkingSurveyInfo();
    // Parks a new operator (taken over) for the record under its key in `table`; false, logged
    // ("初期化に失敗しました。", "SeikaKeyの取得に失敗しました。"), when it finds no key.
    template <class Op>
    bool parkSurveyInfoOperator(Op* made, Xcs270XmlNode& element, tamrik::ParkedOperators<Op>& table) {
        std::unique_ptr<Op> op(made);
        std::string key;
        if (!prepareSurveyInfoOperator(*op, element, key)) return false;
        table.park(key, std::move(op));
        return true;
    }

private:
    // Gives the operator this reader's node, control file and the record, and finds its key.
    bool prepareSurveyInfoOperator(RuleSurveyInfoFileRegisterOperator& op, Xcs270XmlNode& element, std::string& key);
};

}  // namespace mlit_doboku_sekkei_survey_H15_03
