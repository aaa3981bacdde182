// The drawing-file-type choice (template 297, "図面ファイルタイプ選択"): which SXF form the client's
// drawings come in, SFC (1154) or P21 (1156). The captions come from the common master's section
// "図面ファイルタイプ選択" ("CAPTION_SFC", "CAPTION_P21"); when it cannot be read the template's
// texts stay and "COMMON.XML 図面ファイルタイプ選択/データの取得に失敗しました。" goes to the log.
#pragma once

#include <mfc/afx.h>
#include <mfc/dialog.h>

class CDrawFileTypeChoiceDlg : public CDialog {
public:
    enum { IDD = 297, IDC_SFC = 1154, IDC_P21 = 1156 };

    explicit CDrawFileTypeChoiceDlg(CWnd* parent = nullptr);
    ~CDrawFileTypeChoiceDlg() override;

    BOOL OnInitDialog() override;

    // True when SFC is chosen: set before the dialog opens, read back by OK.
    bool m_bSfc = true;

protected:
    void OnOK() override;

private:
    void setCaptions();

    int m_nRadio = -1;  // 0 SFC, 1 P21; -1 until initialised
};
