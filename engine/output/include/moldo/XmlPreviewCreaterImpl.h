// Role 9: the HTML preview of a management file. Set the management-file object with
// setIRoroz; action transforms its XML in the work area with the style sheet of its schema master
// into "<file>.html", copies that to the later media that hold the same file, and records it as
// the file's preview. With "NoConvert", or when the transformation fails, the preview is a copy
// "STYLE<XMLNAME>" that names the style sheet, with the sheet copied beside it. Message
// (category "imageread"): "[%s]プレビューで使用するHTMLファイルの作成に失敗しました。:%s : %s".
#pragma once

#include <axiomet/IXmlPreviewCreater.h>

#include <string>

class IRoroz;

class XmlPreviewCreaterImpl : public IXmlPreviewCreater {
public:
    explicit XmlPreviewCreaterImpl(IRule* rule);
    XmlPreviewCreaterImpl(const XmlPreviewCreaterImpl& other);
    XmlPreviewCreaterImpl& operator=(const XmlPreviewCreaterImpl& other);
    ~XmlPreviewCreaterImpl() override;

    // False, with nothing written, when the target lacks the management-file roles, its file or
    // its schema master; true otherwise, also when no preview could be made (logged). The
    // previous preview path stays then. BrumeException without the work-area manager.
    bool action() override;
    // The object is not owned.
    virtual void setIRoroz(IRoroz* object);
    // Copies the object's style sheet and schema from the schema master's folder into the
    // program's temporary folder, writable; the copies' paths come back also on failure.
    virtual bool copyRorozFiles(IRoroz* object, std::string& xslCopy, std::string& schemaCopy);

protected:
    IRoroz* m_pRoroz = nullptr;
};
