// What the preview pane tests share: the two pane models with their filters at hand, real files
// of a given page count listed under one folder node, relations, and the message boxes shown.
#pragma once

#include "FileListModel.h"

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

#include <mfc/wnd.h>
#include <win32/modal.h>

#include <memory>
#include <string>
#include <vector>

namespace tarrow_test {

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
    bool showIn(Subject& subject, IRoroz* object) { return send(subject, bag(0xA023, object->getID())); }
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
