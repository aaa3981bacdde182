// What the preview pane tests share: the two pane models with their filters at hand, real files
// of a given page count listed under one folder node, relations, and the message boxes shown.
#pragma once

#include "FileListModel.h"

#include <tarrow/Command.h>
#include <tarrow/FileListSubject.h>
#include <tarrow/PreviewSubjectFilters.h>
#include <tarrow/PreviewSubjects.h>

#include <brume/CRegistryKey.h>

#include <fennix/MVC_Type.h>
#include <fennix/Observer.h>

#include <garnox/RorozCascadeFile.h>
#include <garnox/RorozControlFile.h>
#include <garnox/RorozInspectionInfo.h>
#include <garnox/RorozRealFile.h>

#include <SampleImages.h>
#include <rzimage/ImageWriter.h>

#include <mfc/wnd.h>
#include <testkit/testkit.h>
#include <win32/fileapi.h>
#include <win32/path.h>
#include <win32/modal.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

// The bytes of a small picture file (64 x 48) written by the image writer.
inline std::string pictureBytes(bool tiff) {
    const std::string path = rz::join(rz::test::makeTempDir("pic"), tiff ? "p.tif" : "p.png");
    const bool written = tiff ? rzimage_samples::writeTiffPages(path, 1, 64, 48)
                              : rz::image::writePng(path, rzimage_samples::halves(64, 48));
    std::string bytes;
    if (!written || !rz::readWholeFile(path, bytes)) ADD_FAILURE() << "cannot write " << path;
    return bytes;
}
inline const std::string& pngBytes() {
    static const std::string bytes = pictureBytes(false);
    return bytes;
}
// A PDF of `pages` pages (200 x 100 points each, a blue rectangle) with its cross-reference table.
inline std::string pdfOfPages(int pages) {
    const std::string content = "0 0 1 rg 20 20 80 60 re f\n";
    std::string kids;
    for (int p = 0; p < pages; ++p) kids += (p ? " " : "") + std::to_string(4 + p) + " 0 R";
    std::vector<std::string> objects = {
        "<< /Type /Catalog /Pages 2 0 R >>",
        "<< /Type /Pages /Kids [" + kids + "] /Count " + std::to_string(pages) + " >>",
        "<< /Length " + std::to_string(content.size()) + " >>\nstream\n" + content + "endstream"};
    for (int p = 0; p < pages; ++p)
        objects.push_back("<< /Type /Page /Parent 2 0 R /MediaBox [0 0 200 100] /Contents 3 0 R >>");
    std::string pdf = "%PDF-1.4\n";
    std::vector<size_t> offsets;
    for (size_t i = 0; i < objects.size(); ++i) {
        offsets.push_back(pdf.size());
        pdf += std::to_string(i + 1) + " 0 obj\n" + objects[i] + "\nendobj\n";
    }
    const size_t xref = pdf.size();
    pdf += "xref\n0 " + std::to_string(objects.size() + 1) + "\n0000000000 65535 f \n";
    for (size_t offset : offsets) {
        char line[24];
        std::snprintf(line, sizeof line, "%010zu 00000 n \n", offset);
        pdf += line;
    }
    pdf += "trailer\n<< /Size " + std::to_string(objects.size() + 1) + " /Root 1 0 R >>\nstartxref\n" +
           std::to_string(xref) + "\n%%EOF\n";
    return pdf;
}
inline std::string onePagePdf() { return pdfOfPages(1); }
inline const std::string& tiffBytes() {
    static const std::string bytes = pictureBytes(true);
    return bytes;
}

template <class S, class F>
class Open : public S {
public:
    using S::S;
    F& filter() {
        if (this->getFilter() == nullptr) this->setFilter(this->createFilter());
        return *dynamic_cast<F*>(this->getFilter());
    }
};
using PreviewModel = Open<FilePreviewSubject, FilePreviewSubjectFilter>;
using AttribModel = Open<FileAttribSubject, FileAttribSubjectFilter>;

inline std::unique_ptr<CommandParameter> bag(unsigned int command, unsigned int object = 0) {
    auto p = std::make_unique<CommandParameter>(COMMAND_TYPE{1, command, 0});
    if (object != 0) p->setParameter("RorozObjectID", new TParameter<unsigned int>(object));
    return p;
}

class PanesModel : public FileListModel {
protected:
    void SetUp() override {
        FileListModel::SetUp();
        preview = std::make_unique<PreviewModel>(product);
        attrib = std::make_unique<AttribModel>(product);
        top = node(nullptr, 1, "検査");
        ASSERT_TRUE(views->setActiveView(ViewHierarchy::INSPECTION_VIEW));
        rz::setMessageBoxScript([this](const rz::MessageBoxCall& call) {
            boxes.push_back(call.text);
            return IDOK;
        });
    }
    void TearDown() override {
        rz::setMessageBoxScript(nullptr);
        windows->getWndList().clear();
        preview.reset();
        attrib.reset();
        FileListModel::TearDown();
    }

    // A real file of `pages` pages converted into the test folder, listed under the top node.
    IRoroz* realFile(const std::string& name, long pages, bool inspected = false, const char* label = "") {
        IRoroz* file = make(kFile, ROLE_REALFILE | ROLE_INSPECTIONINFO | ROLE_CASCADEFILE, name);
        auto& real = dynamic_cast<RorozRealFile&>(file->getRole(ROLE_REALFILE));
        real.setOnlyPath(rz::join(folder, name));
        real.setMaxPage(pages);
        real.setMetaPath(rz::join(folder, name + ".EMF"));
        real.setRedPath(rz::join(folder, name + ".RED"));
        auto& info = dynamic_cast<RorozInspectionInfo&>(file->getRole(ROLE_INSPECTIONINFO));
        info.setInspectionFlag(inspected);
        info.setLabelInfo(label);
        fileNode(top, file);
        return file;
    }
    void relate(IRoroz* from, IRoroz* to) { dynamic_cast<RorozRelate&>(from->getRole(ROLE_RELATE)).addRelate(to); }
    bool send(Subject& subject, std::unique_ptr<CommandParameter> p) {
        return subject.getFilter()->get(p.get());
    }
    bool showIn(Subject& subject, IRoroz* object) { return send(subject, bag(Command::FilePreview, object->getID())); }
    void start() {
        preview->filter();
        attrib->filter();
    }

    std::unique_ptr<PreviewModel> preview;
    std::unique_ptr<AttribModel> attrib;
    ViewNode* top = nullptr;
    std::vector<std::string> boxes;
};

}  // namespace tarrow_test
