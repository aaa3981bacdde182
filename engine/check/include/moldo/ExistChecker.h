// Check id 2, a last checker: what a medium's management data names must be on some medium of the
// reading run: an object's file ("F" or empty type, "R": "2"), and the folders that an item of its
// record names ("D" the first missing one, "G" every one: "3"). File-composition reports of
// category "整合チェック", evaluation Evaluation::Error; folders are written relative to the medium with "/".
// Rule packs derive from it; the order of the virtual operations is their contract.
#pragma once

#include <moldo/CheckMessage.h>

#include <axiomet/IDataLastChecker.h>

#include <initializer_list>
#include <memory>
#include <string>

class StructMasterOperator;
class WorkAreaManager;

class ExistChecker : public IDataLastChecker {
public:
    ExistChecker(IRule* rule, CheckErrReporter* reporter);
    ~ExistChecker() override;

    // Nothing; objects are examined by action. True.
    bool check(IRoroz* object) const override;
    // Every collected object with every rule; true.
    bool action() const override;

protected:
    // Whether the object's file is on some medium of the run; an object named "ファイル名称不明"
    // counts as present.
    virtual bool checkFileExist(IRoroz* object) const;
    // Whether every folder that the item's values name is there; the first missing one, as
    // written, goes to `missing`.
    virtual bool checkFolderExist(IRoroz* object, const std::string& itemName, const std::string& subPath,
                                  std::string& missing) const;
    // Reports every missing folder; true.
    virtual bool checkFolderExistTypeAll(IRoroz* object, const std::string& itemName, const std::string& subPath) const;
    // checkFileExist that reports a missing file with the item name; false when it reported.
    virtual bool checkFileExistEx(IRoroz* object, const std::string& itemName) const;
    // Called for each object before its rules; nothing here.
    virtual void ProcVisitor(IRoroz* object) const;

    // For the ordering documents' twin: the media, their folders and "ImagePath" come from the
    // work-area manager of that number.
    ExistChecker(IRule* rule, CheckErrReporter* reporter, unsigned int workAreaManager);

    // The folder of message "2" of a missing file: its folder relative to the medium image, or
    // the kind's "typename" for a file at the top.
    std::string folderText(IRoroz* object, const std::string& path) const;
    // Reports a file-composition finding of category "整合チェック"; nothing when master 7
    // cannot be read.
    void report(IRoroz* object, const char* number, std::initializer_list<CheckMessage::Value> values) const;
    // The "typename" of the object's kind in the structure master (read once per action).
    std::string kindName(IRoroz* object) const;
    // Forgets the structure master read for the folder texts of the last action.
    void forgetStructure() const;
    WorkAreaManager& workArea() const;

private:
    // The folders that the item's values name, each once found missing or skipped; `all` goes on
    // after a missing one, reporting it.
    bool walkFolders(IRoroz* object, const std::string& itemName, const std::string& subPath, bool all,
                     std::string* missing) const;

    unsigned int m_workAreaManager;

    // The structure master, read once per action when a folder text needs a kind's name.
    mutable std::unique_ptr<StructMasterOperator> m_structure;
    mutable bool m_structureRead = false;
};
