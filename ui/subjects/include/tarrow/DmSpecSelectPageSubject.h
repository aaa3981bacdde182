// The model of page 14, the 特記仕様書: the 特記仕様書 folder of the ordering-documents
// tree and the ids of the real files below it, in tree order, at most kMaxFiles (the names SPEC01
// to SPECZ9); more files set the ignored flag, which the page shows once. Registrations, removals
// and moves of 特記仕様書 files (kind kSpecKind) rebuild the list.
#pragma once

#include <tarrow/MediaReadPageBaseSubject.h>
#include <tarrow/MediaReadPageBaseSubjectFilter.h>

#include <vector>

class IRoroz;

class DmSpecSelectPageSubject : public MediaReadPageBaseSubject {
public:
    static constexpr unsigned int kMaxFiles = 359;
    static constexpr unsigned int kSpecKind = 2005;

    explicit DmSpecSelectPageSubject(unsigned int productID);
    ~DmSpecSelectPageSubject() override;

    // The page adds nothing to a reading request; true.
    bool getData(Properties* properties) override;
    unsigned int pageNumber() const override;

    std::vector<unsigned int>& getFileList() { return m_files; }
    bool isIgnored() const { return m_ignored; }
    void setIgnored(bool ignored) { m_ignored = ignored; }
    IRoroz* getParentFolder() const { return m_folder; }
    void setParentFolder(IRoroz* folder) { m_folder = folder; }

protected:
    SubjectFilter* createFilter() override;

private:
    std::vector<unsigned int> m_files;
    bool m_ignored = false;
    IRoroz* m_folder = nullptr;
};

class DmSpecSelectPageSubjectFilter : public MediaReadPageBaseSubjectFilter {
public:
    explicit DmSpecSelectPageSubjectFilter(Subject* subject);
    ~DmSpecSelectPageSubjectFilter() override;

    // Next, Back, Cancel, activation of page 14, the reset, scrolling and the file commands;
    // false for any other command.
    bool get(CommandParameter* parameter) override;
    // The page's own activation: initUpdate, true.
    bool onSetActive(CommandParameter* parameter) override;
    bool onPageCommand(unsigned int commandID, CommandParameter* parameter) override;
    // The 特記仕様書 folder found again and the list rebuilt; false without the subject.
    bool initUpdate() override;
    virtual bool updateFileList();
    // The command concerns a 特記仕様書 file ("RorozObjectID" for a registration,
    // "IRoroz" for a removal or a move).
    virtual bool IsRegister(CommandParameter* parameter);
    virtual bool IsRemover(CommandParameter* parameter);
    virtual bool IsMove(CommandParameter* parameter);
    // The list emptied and the folder forgotten; false without the subject.
    bool reInitialize();
    // The first folder named "SPEC" of the Dm tree; null when there is none.
    IRoroz* getParentFolder();

private:
    DmSpecSelectPageSubject* page();
};

namespace tarrow {

// Whether an object is a 特記仕様書 file; false for null.
bool isSpecFile(IRoroz* object);

}  // namespace tarrow
