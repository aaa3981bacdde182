// The file search of the reference window: walks the delivery tree under the chosen targets,
// keeps the objects that pass the inspection options and the key words (matched against file
// names, management-XML elements, the text of the converted pages or the sticky-note label),
// builds the search-result view as a pruned copy of the inspection view with the results, and
// asks for thumbnails of result files that have none. Runs on one worker thread; messages 2
// (done) and 3 (failed). Messages: "メタファイルのオープンに失敗しました。[%s]",
// "メタファイル内の検索に失敗した可能性があります。[%s]",
// "変換処理の初期化に失敗したため、イメージ変換を開始することが出来ません。".
#pragma once

#include <moldo/Reference_String.h>

#include <brume/MasterData.h>

#include <atomic>
#include <list>
#include <map>
#include <string>
#include <utility>
#include <vector>

class IRoroz;
class IThread;
class ViewHierarchy;
class ViewNode;

class SearchOperator {
public:
    typedef Reference_String::CHR_OPT CHR_OPT;

    SearchOperator();
    virtual ~SearchOperator();
    SearchOperator(const SearchOperator&) = delete;
    SearchOperator& operator=(const SearchOperator&) = delete;

    void SetObjectIDs(std::list<unsigned int> ids);
    void setCharSw(bool on);
    void setCharTarg(unsigned int target);
    void setChar(std::string text);
    void setInspectOpt(bool on);
    void setRedOpt(bool on);
    void setTagOpt(bool on);
    void setInspectOptChk(bool value);
    void setRedOptChk(bool value);
    void setTagOptChk(bool value);
    std::list<unsigned int> getResultObjIDs();
    // Asks a run to stop before its next object (from any thread); the stopped run answers false
    // with no results and builds no search view.
    void cancel();
    bool isCancelled() const;
    // The worker's entry: the run, then message 2 or 3; answers the worker's state.
    int action(IThread* thread);
    int keydivisionOR();
    int keydivisionAND(const std::string& alternative, std::vector<std::string>& words);

    // Whether the key occurs in the text, letters compared without regard to case; an empty key
    // occurs everywhere.
    static bool FindKeyWordByUpper(std::string text, std::string key);
    // The pieces of the text between the delimiter bytes, empty pieces included.
    static int tokenizer(const std::string& text, const std::string& delimiters, std::vector<std::string>& tokens);

    // The run: BrumeException without the object manager or the rules factory.
    virtual bool action();
    virtual void step(unsigned long done);
    virtual void resize(int maximum);

    std::list<std::pair<std::string, int>> m_xmlElements;
    std::vector<std::string> m_orKeys;
    std::vector<std::string> m_andKeys;
    int m_listMode;
    std::list<unsigned int> m_listIDs;
    IThread* m_thread;
    std::list<unsigned int> m_targetIDs;
    std::list<unsigned int> m_resultIDs;
    Reference_String m_keyWord;
    bool m_inspectOpt;
    bool m_redOpt;
    bool m_tagOpt;
    bool m_inspectOptChk;
    bool m_redOptChk;
    bool m_tagOptChk;
    std::map<ViewNode*, ViewNode*> m_nodeMap;

protected:
    void appendResultObjID(unsigned int id);
    bool IsExist(unsigned int id);
    bool checkOption_Inspect(IRoroz* object);
    bool checkOption_RedInfo(IRoroz* object);
    bool checkOption_TagInfo(IRoroz* object);
    bool checkOption_CharInfo(IRoroz* object, CHR_OPT target, const std::string& word);
    bool ReferencebyFileName(IRoroz* object, const std::string& word);
    bool ReferencebyXmlData(IRoroz* object, const std::string& word);
    bool ReferencebyFileInfo(IRoroz* object, const std::string& word);
    bool ReferencebyTagInfo(IRoroz* object, const std::string& word);
    bool much(std::string name);
    std::vector<std::string> makeSchemaTargets(IRoroz* object);
    bool isVariableElement(unsigned int section, MasterData& record);
    // An empty record when no record has the name.
    MasterData getMasterData(std::vector<MasterData> records, const std::string& name);

    int calcMaxValue();
    bool createSearchView(int done, int share);
    bool copyNode(ViewHierarchy* source, ViewHierarchy* target, ViewNode* top);
    ViewNode* searchMap(ViewNode* sourceParent);
    bool addSearchItem(ViewHierarchy* target, ViewNode* top);
    bool screenViewNode(ViewHierarchy* target, ViewNode*& first);
    bool checkAreference(ViewNode*& node);
    bool checkAreference(IRoroz* object);
    IRoroz* getReferFile(IRoroz* object);
    int getReferFile(IRoroz* object, std::list<IRoroz*>& related);
    bool deleteFolder(ViewHierarchy* target, ViewNode* node);
    ViewNode* getFolder(ViewNode* node);
    // BrumeException without the conversion, work-area or object manager.
    void insertFileConvert();

private:
    std::atomic<bool> m_cancel{false};

    // Whether the object matches the key words: some non-empty alternative whose every
    // non-empty word matches.
    bool matchesKeyWords(IRoroz* object);
};
