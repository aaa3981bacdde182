// The engine's static helpers. Logging: image-read and check records for the delivered data's
// logging manager (9) and the ordering documents' (18), each also written as a line of the system
// log; dumps of the two delivery trees to the debug sink. Navigation: where a rule's guideline
// stands in a delivery tree (its management file, its root, the folder of its management file),
// read from the rule's structure master. Values: named values of the product's common master 9.
// A missing manager throws BrumeException.
#pragma once

#include <string>

class IRoroz;
class IRule;
class Properties;
class TreeNode;

class MoldoUtils {
public:
    // An image-read record, then the same line in the system log.
    static void IM_Log(const std::string& message, int priority, Properties* properties);
    // A check record: "QuilletObjectID" added from "ObjectID", else from "ファイル名", where the
    // work area relates one; the system-log line is written first, then the record goes to the
    // check log, which owns it. A null record counts as an empty one. A missing manager throws
    // BrumeException before anything is written; the record then stays the caller's.
    static void CH_Log(const std::string& message, int priority, Properties* properties);
    static void DM_IM_Log(const std::string& message, int priority, Properties* properties);
    // As CH_Log on the ordering documents' log, without "QuilletObjectID".
    static void DM_CH_Log(const std::string& message, int priority, Properties* properties);
    // The log name chooses IM_Log ("imageread") or CH_Log ("check"); any other name does nothing.
    static void generalLog(const std::string& logName, const std::string& message, int priority,
                           Properties* properties);
    static void normalLog(const std::string& logName, const std::string& message, Properties* properties);
    static void errLog(const std::string& logName, const std::string& message, Properties* properties);
    static void dmgeneralLog(const std::string& logName, const std::string& message, int priority,
                             Properties* properties);
    static void dmnormalLog(const std::string& logName, const std::string& message, Properties* properties);
    static void dmerrLog(const std::string& logName, const std::string& message, Properties* properties);
    // One line per node of the tree: the node, its parent and its siblings as name(kind,id).
    static void traceNode();
    static void DmtraceNode();

    // The object of the rule's first management-file kind in the tree; null when none.
    static IRoroz* getRuleXmlFile(IRule* rule);
    static IRoroz* getDmRuleXmlFile(IRule* rule);
    // The first node of a regulation-folder or management-file kind of the rule; null when none.
    static TreeNode* getRuleRootNode(IRule* rule);
    static TreeNode* getDmRuleRootNode(IRule* rule);
    // The node of the kind that holds the rule's management file; null when none.
    static TreeNode* getRootFolderInCtrlFile(IRule* rule);
    static TreeNode* getDmRootFolderInCtrlFile(IRule* rule);
    // The value named `name` (without condition) of common master 9; empty when there is none.
    static std::string getDmCommonData(const std::string& name);
    // Sets (or adds) that value in the loaded master; the file is not written. False when the
    // master cannot be read.
    static bool setStockFilePath(const std::string& name, const std::string& value);
};
