// Command Command::FileRegister: registers the file "Path" as a new object under the object
// "IRoroz" of the ordering-documents tree, of the first file kind that follows the parent's kind in
// the rule's structure master, before the parent's first sub-folder; adds "RorozObjectID". With
// "GeneralUint" the new file becomes the cancel-drawing file of that object: it takes a copy of the
// object's XML data and a cancel-drawing role pointing at it, and the object's XML data takes the
// facts of its own SXF drawing. Shows "%sは既に登録されています。…" for a path already registered
// under the parent. The file on disk stays as it is.
#pragma once

#include <fennix/Reciver.h>

#include <quenta/Xcs270XmlNode.h>
#include <win32/types.h>

#include <string>

class IRoroz;
class TreeNode;

class FileRegisterReciver : public Reciver {
public:
    FileRegisterReciver(MacroMement* mement, CommandParameter* parameter);
    ~FileRegisterReciver() override;
    // False when nothing was registered, or when the rule's registration hook refuses (the new
    // object is then taken out again). BrumeException without the Dm managers or the rules factory.
    bool action() override;

    // Real file (1) and not a schema (8).
    virtual bool isCreateFile(unsigned int roles);
    virtual bool appendFile(std::string path);
    // The first child of the node whose object is a folder; null when none.
    virtual TreeNode* getInsertNode(TreeNode* parent);
    // A drawing file's extension (P21, P2Z, DXF, DWG, SFC, SFZ, JWC, JWW, BFO, BFOX), any case; in the
    // client edition P21, DXF, DWG, SFC, JWC, JWW and BFO (no zipped forms).
    virtual bool checkExt(std::string path);
    // False when a real-file child of the parent already has the path, compared without case.
    virtual bool checkRegistFilePath(IRoroz* parent, std::string path);
    virtual bool beforeAction_ruleVisitor();
    // The rule's registration hook of the new object's kind: 1 before, 2 after the announcement.
    virtual bool base_ruleVisitor(unsigned int kind);
    virtual bool ruleVisitor();
    virtual bool afterAction_ruleVisitor();
    // The SXF facts of the object's drawing into its XML data, through the loaded library.
    virtual bool setOriginalItem(IRoroz* object, Xcs270XmlNode root);

private:
    bool registerCancelDrawing(unsigned int originalID);
    void takeOut(IRoroz* object);

    IRoroz* m_newObject = nullptr;
    HINSTANCE m_sxfLibrary = nullptr;
};
