// The model of the guideline choice (page 6): the candidate guidelines of the medium's management
// file, each entry numbered by its position among the candidates (an unnamed candidate is left
// out, its position stays unused) with its check flag and label "<ministry> <name> <date>". A
// preset of the running shell, else the choice remembered in the index-selection master (master
// 6), marks a candidate from the start; "設定内容を保存する" remembers the marked one.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <map>
#include <string>
#include <utility>

class MediaReadYSelectPageSubject : public MediaReadPageBaseSubject {
public:
    explicit MediaReadYSelectPageSubject(unsigned int productID);
    ~MediaReadYSelectPageSubject() override;

    // Publishes nothing; true.
    bool getData(Properties* properties) override;
    // The flag of an existing entry; another number changes nothing.
    void setSpecCheck(int entry, bool checked);
    // The active guideline index becomes the position of the (last) marked entry; false, the index
    // unchanged, when none is marked.
    bool activateMarkedEntry();

    std::map<int, std::pair<bool, std::string>> m_mapSpecEntry;
    unsigned int m_nPageMode = 0;

protected:
    SubjectFilter* createFilter() override;
};

class MediaReadYSelectPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit MediaReadYSelectPageSubjectFilter(Subject* subject);
    ~MediaReadYSelectPageSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool onNext(CommandParameter* parameter) override;
    bool onSetActive(CommandParameter* parameter) override;
    // The entries of the candidates, marked by the active index, the shell's preset or the
    // remembered choice; false without a readable index-selection master.
    virtual bool createSpecList();
    // Command Command::SaveSpecSelection: the marked candidate replaces the remembered choice for these candidates.
    virtual bool saveSpecSelection(CommandParameter* parameter);
    // The active guideline index becomes the position of the (last) marked entry; false when
    // none is marked.
    bool findCheckedSpec();

private:
    MediaReadYSelectPageSubject* selection();
};
