// The inspection-result list dialog's model: whether the list of results is added and which part
// of it, the own-file choice (one for every dialog while the library is loaded), the mail and
// the automatic run.
#pragma once

#include <fennix/Subject.h>

class Properties;

class InspectionOutputSubject : public Subject {
public:
    explicit InspectionOutputSubject(unsigned int productID);
    ~InspectionOutputSubject() override;

    virtual void setListAdd(bool on) { m_listAdd = on; }
    virtual void setOption(int option) { m_option = option; }
    virtual void setRedInfo(bool on) { m_redInfo = on; }
    virtual void setTagInfo(bool on) { m_tagInfo = on; }
    virtual void setFileSave(bool on);
    virtual void setSendMail(bool on) { m_sendMail = on; }
    virtual bool isListAdd() { return m_listAdd; }
    // 0: inspected items only; 1: items not inspected yet only.
    virtual int getOption() { return m_option; }
    virtual bool isRedInfo() { return m_redInfo; }
    virtual bool isTagInfo() { return m_tagInfo; }
    virtual bool isFileSave();
    virtual bool isSendMail() { return m_sendMail; }
    virtual void setAutoOutput(bool on) { m_autoOutput = on; }
    virtual bool isAutoOutput() { return m_autoOutput; }
    // The chosen part of the list as the list writer's properties (検査結果出力, 検査済のみ, 付箋あり,
    // 朱書あり); nothing when the list is not added.
    void setListProperties(Properties& properties);

protected:
    SubjectFilter* createFilter() override;

private:
    bool m_listAdd = false;
    int m_option = 0;
    bool m_redInfo = false;
    bool m_tagInfo = false;
    bool m_sendMail = false;
    bool m_autoOutput = false;
};
