// Saves the medium information of a completed reading at application end or medium close, and
// restores it at the next start: the managers that keep it write and read their own files in a
// fixed order, then the views that are not stored are built again for every loaded rule pack.
// Messages: "媒体情報の保存に失敗しました。", "媒体情報の読込を開始します。",
// "媒体情報の読込が完了しました。", "媒体情報の読込に失敗しました。".
#pragma once

#include <string>

class SerializeOperator {
public:
    SerializeOperator();
    virtual ~SerializeOperator();
    // False, with nothing saved, while the work area is not complete; BrumeException without the
    // work-area manager.
    virtual bool serialize();
    // False, with nothing restored, while the work area is complete; BrumeException without the
    // work-area manager.
    virtual bool deserialize();
    virtual bool serializeAfterAction();
    // The image view of the pack, and its inspection view when `inspection` is set.
    virtual bool deserializeAfterAction(const std::string& specKey, bool inspection);
    // The views of every loaded pack, those of a "default" pack last.
    virtual bool deserializeAfterAction();
    // "媒体情報の保存に失敗しました。" with the file that failed and the system's reason
    // (":<file> : <reason>") when a save named them.
    static std::string failureText();
};
