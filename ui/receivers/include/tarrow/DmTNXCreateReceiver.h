// Saving the ordering-documents work in an intermediate work file (Command::DmTnxCreate) with the
// creation and index guideline records under "SpecInfo" (two entries). The file is the Dm work
// area's "DmTNXName" (after "現在設定中の中間ファイル(TNX)に上書き保存しますか？") or one chosen in
// the save dialog "中間ファイル(*.TNX)"; never inside the folder that holds the Dm work folders
// ("中間ファイルは[%s]の一時フォルダ内には保存できません。…"). A new file becomes "DmTNXName".
// Messages: "中間ファイル(TNX)の保存に失敗しました。" with the file, the system's reason and the work
// folder, which a failed save keeps from then on (the close no longer deletes it; logged too),
// "中間ファイル(TNX)の上書き保存を正常に終了しました。". True only when the file was written.
#pragma once

#include <fennix/Reciver.h>

class DmTNXCreateReceiver : public Reciver {
public:
    DmTNXCreateReceiver(MacroMement* mement, CommandParameter* parameter);
    ~DmTNXCreateReceiver() override;
    bool action() override;
};
