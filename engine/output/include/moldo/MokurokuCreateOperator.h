// The catalogue (root "inspectindex", style sheet "MOKUROKU.XSL"): five sections, the software
// information, and for every rule of the list in order its role-8 builder once per section key
// ("基礎情報", "成果物情報", "目録"), each section complete for all rules before the next.
// Messages: "目録の作成に失敗しました。[%s]" (system log) and the exception text
// "目録の作成に失敗しました。".
#pragma once

#include <moldo/OutputCreateOperator.h>

#include <list>
#include <string>

class IRule;

class MokurokuCreateOperator : public OutputCreateOperator {
public:
    MokurokuCreateOperator(const std::string& path, SAVE_TYPE type);
    ~MokurokuCreateOperator() override;

    // The rules that contribute, in order; not owned.
    std::list<IRule*>& getIRules();

protected:
    // GarnoxException when a rule gives no builder.
    int _createChildren(std::list<IImageReadItem*>& children) override;
    std::string getRootTagName() override;
    bool _action() override;
    std::string getXSLName() override;

    virtual bool initMokuroku(Xcs270XmlNode* root);
    virtual bool createInfo(Xcs270XmlNode* root, const std::string& key, std::list<IImageReadItem*>& items);
    virtual bool createBaseInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& items);
    virtual bool createSeikaInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& items);
    virtual bool createMokurokuInfo(Xcs270XmlNode* root, std::list<IImageReadItem*>& items);

    std::list<IRule*> m_rules;
};
