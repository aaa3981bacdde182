// What the PDF, Exif and original-file checkers share: the delivered file of an object, whether a
// parameter group targets an object's kind, the message operator over the check messages. Message texts
// are filled through CheckMessage::format: users edit them, so a text whose conversions do not fit
// the values is used as it stands.
#pragma once

#include <string>

class CheckErrMsgOperator;
class CheckerItems;
class IRoroz;
class RorozRealFile;
class WorkAreaManager;

namespace sentrel {

// The object's real-file role; null without one (a role that is missing or of another class).
RorozRealFile* realFileOf(IRoroz* object);
// Whether the group's "チェック対象" values hold the object's kind number.
bool targetsKindOf(const CheckerItems& items, IRoroz* object);
// Manager 7 of the active product; BrumeException when it is missing.
WorkAreaManager& activeWorkArea();
// A new operator over master 7 of the active product's common master manager; BrumeException
// when the manager is missing. Null when the master is missing or not loaded.
CheckErrMsgOperator* newCheckErrMsgOperator();
// A checker's message operator, made on its first use (`made` records that) and kept in `stored`;
// null while the master's records cannot be read.
CheckErrMsgOperator* checkMessagesOnce(CheckErrMsgOperator*& stored, bool& made);
}  // namespace sentrel
