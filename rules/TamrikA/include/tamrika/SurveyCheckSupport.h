// What the survey checkers of both pack generations share: the kinds of survey information
// records, the parent record of an object in the delivery tree and the survey information record
// related to it, the survey class master of the survey rule, the text of a check message (empty,
// the finding still made, when the message master's records cannot be read) and the log line of
// a master that does not open.
#pragma once

#include <moldo/CheckMessage.h>

#include <win32/module.h>

#include <initializer_list>
#include <memory>
#include <string>
#include <vector>

class IRoroz;
class IRule;
class RorozXmlData;
class SurveyClassMasterOperator;
class TreeNode;

namespace tamrik {

// The survey information records of the survey guidelines (6007 and its later editions' kinds).
RZ_EXPORT bool isSurveyInfoKind(unsigned int kind);

// The regulation kinds of the survey guideline below which the views hide user files and folders
// (6004, 6019, 6034, 6066, 6073, 6080, 6500), followed by a later guideline's kinds.
RZ_EXPORT std::vector<unsigned int> userHidingKinds(std::initializer_list<unsigned int> more = {});

// Whether the node or some node above it is of one of the kinds.
RZ_EXPORT bool isAtOrBelowKind(TreeNode* node, const std::vector<unsigned int>& kinds);

// The image view's walk over a user folder's ancestors (its own object is not examined): false
// at the first regulation folder of one of the hiding kinds, true on reaching the top of the
// delivery tree (kind 0); false for a null node or when the walk ends without reaching it.
RZ_EXPORT bool isUserFolderShown(TreeNode* node, const std::vector<unsigned int>& hiding);

// The object of the parent node of the object's main tree node; null at the top or without node.
RZ_EXPORT IRoroz* parentObject(IRoroz* object);

// The first object the record relates to that is a survey information record; null without one
// or without a relation role.
RZ_EXPORT IRoroz* relatedSurveyInfo(IRoroz* record);
// The same counting the records of `alsoKind` too (the second guideline's 6212).
RZ_EXPORT IRoroz* relatedSurveyInfo(IRoroz* record, unsigned int alsoKind);

// A sub-division ending in a letter or in a digit other than "0" is its class with a number: that
// character is its suffix and leaves the value; any other ending, a double-byte character among
// them, gives "A" and keeps the value whole.
RZ_EXPORT std::string takeSubDivisionSuffix(std::string& value);

// The survey class master's folder path of a result place: "/SURVEY/<division>/<result class>".
RZ_EXPORT std::string surveyClassPath(const std::string& division, const std::string& resultClass);

// The survey class master (121) of the rule, its records read; null when the rule holds none or
// its records cannot be read.
RZ_EXPORT std::unique_ptr<SurveyClassMasterOperator> classMasterOf(IRule* rule);
// The same for the survey rule found from `rule`; null also without survey rule. Logs
// "初期化に失敗しました。" (system log) when it gives null.
RZ_EXPORT std::unique_ptr<SurveyClassMasterOperator> surveyClassMaster(IRule* rule);

// The text of the category and number in the message master, formatted with the values when there
// are any; empty when the master does not load, its records cannot be read or it holds no such
// record.
RZ_EXPORT std::string messageText(const std::string& category, const std::string& number,
                                  std::initializer_list<CheckMessage::Value> values = {});

// Logs "初期化に失敗しました。" to the system log.
RZ_EXPORT void logInitFailed();

}  // namespace tamrik
