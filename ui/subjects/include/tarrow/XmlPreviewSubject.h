// The model of an XML preview window (window type 32, keyed by the management file's object id):
// what the view shows (the management file's HTML preview, or a copy of its XML), the copies of
// its stylesheet and schema, its label and the display mode. Every window has a folder of its own
// (mode 0700, made on first use) for the copies; it goes with the subject, copies included.
#pragma once

#include <tarrow/Edition.h>
#include <tarrow/PreviewSubjects.h>

#include <fennix/SubjectFilter.h>

#include <cstdint>
#include <string>

class CommandParameter;
class IRoroz;

class XmlPreviewSubject : public PreviewBaseSubject {
public:
    enum : uint32_t { XML_DISPLAY = 0, STYLESHEET_DISPLAY = 1 };

    explicit XmlPreviewSubject(unsigned int productID);
    // Removes the window's folder with the copies in it; never the work area's HTML preview.
    ~XmlPreviewSubject() override;

    const std::string& getStyleSheetCopy() const { return m_styleSheetCopy; }
    void setStyleSheetCopy(const std::string& path) { m_styleSheetCopy = path; }
    const std::string& getSchemaCopy() const { return m_schemaCopy; }
    void setSchemaCopy(const std::string& path) { m_schemaCopy = path; }
    const std::string& getLabelText() const { return m_labelText; }
    void setLabelText(const std::string& text) { m_labelText = text; }
    uint32_t getDisplayMode() const { return m_displayMode; }
    void setDisplayMode(uint32_t mode) { m_displayMode = mode; }

    // The window's folder, without a final '/', made on first use; GarnoxException when it cannot
    // be made.
    const std::string& getPrivateFolder();
    // Empty until made.
    const std::string& getFolderIfMade() const { return m_folder; }

protected:
    SubjectFilter* createFilter() override;

private:
    std::string m_styleSheetCopy;
    std::string m_schemaCopy;
    std::string m_labelText;
    uint32_t m_displayMode = STYLESHEET_DISPLAY;
    std::string m_folder;
};

// What a request means for an XML preview: Command::FilePreview shows an object, Command::FilePreviewLabelSave and Command::XmlTagSetting reload its
// label, Command::ShowXml and Command::ShowXmlStyled switch the form shown, Command::CheckItem follows the shown object's inspected
// flag. A missing object, role, schema master or copy answers false (the view keeps what it
// shows); a missing object manager throws BrumeException.
class XmlPreviewSubjectFilter : public SubjectFilter {
public:
    explicit XmlPreviewSubjectFilter(Subject* subject);
    ~XmlPreviewSubjectFilter() override;

    bool get(CommandParameter* parameter) override;
    bool isInclude(CommandParameter* parameter) override;  // false; get does not ask

    virtual bool showXmlFile(CommandParameter* parameter);
    virtual bool setInspectedFlag(CommandParameter* parameter);
    virtual bool loadLabel(CommandParameter* parameter);
    virtual bool changeDisplayMode(CommandParameter* parameter);
    virtual bool unusedRequest(CommandParameter* parameter);  // false

    // The stylesheet and schema of the object's schema master copied into the window's folder:
    // the stylesheet from the management file's own folder when there is one, else from the
    // master folder (the client edition always takes the guideline's, the master's); the schema
    // from the master folder.
    bool prepareStyleFiles(IRoroz* object, std::string& styleSheetCopy, std::string& schemaCopy);
    // The window's folder with a final '/'; GarnoxException when it cannot be made.
    std::string getTempFolder();
    // A copy of the management file in the window's folder, under its own name.
    bool copyXmlFile(IRoroz* object, std::string& path);
    // The HTML preview path of the management file (in the work area).
    bool getHtmlPath(IRoroz* object, std::string& path);
    // The client edition's rendering (its edition's file; the general edition defines neither).
    // Whether an MSXML parser library ("msxml3.dll" to "msxml6.dll") lies on the search path:
    // the view then renders the XML with its stylesheet itself. Asked at every rendering.
    bool isMsxmlInstalled();
    // The client edition renders into the window's folder: the raw form is a copy of the XML;
    // the styled form (management files only) is the copy naming the stylesheet copy where the
    // view renders XML itself, else the copy transformed to "<name>.html" (the copy then goes;
    // a failed transformation keeps it). False with nothing rendered on failure.
    bool render(IRoroz* object, bool styled, const std::string& styleSheetCopy, std::string& path);

private:
    XmlPreviewSubject* subject();
    // The subject shows `display` of the object with those copies, its inspected mark and label.
    bool takeShown(IRoroz* object, const std::string& display, const std::string& styleSheetCopy,
                   const std::string& schemaCopy, CommandParameter* parameter);
};
