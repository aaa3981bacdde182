// The observer of an XML preview window: shows what its subject says in the XmlPreview view
// (the page, the frame's title and icon, the label icon) and sets the tool bar's 検査 済 box.
#pragma once

#include <fennix/Observer.h>

class XmlPreview;
class XmlPreviewSubject;

class XmlPreviewObserver : public Observer {
public:
    XmlPreviewObserver();
    ~XmlPreviewObserver() override;

    bool initUpdate() override;  // true
    // Command::FilePreview showNewFile, Command::FilePreviewLabelSave updateLabelIcon, Command::ShowXml and Command::ShowXmlStyled reload; Command::XmlTagSetting and Command::CheckItem
    // true without more; false for any other number.
    bool update(CommandParameter* parameter) override;

    virtual unsigned int getType();  // 0
    // The frame's icon 192, then refreshView.
    virtual bool showNewFile();
    virtual bool reload();
    virtual bool nothingToDo();  // true
    // Shows the label icon while the subject has a label text, hides it otherwise.
    virtual bool updateLabelIcon();
    // The view's paths from the subject, the inspected box, the frame brought forward, the page
    // shown, the frame titled with the object's name, the label icon.
    virtual bool refreshView();
    // The tool bar's check box (in band 0 of the frame's rebar); nothing without them.
    virtual bool setInspectedCheck(bool checked);

private:
    XmlPreview* view();
    XmlPreviewSubject* previewSubject();
};
