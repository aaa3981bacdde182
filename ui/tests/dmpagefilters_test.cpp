// Which notifications the models of pages 13 and 14 take: page 13 finds its index object on its
// own activation only and once, forgets it on the reset and lets every XML update through; page 14
// rebuilds its list for its own activation and for file commands on 特記仕様書 files. Every page
// of the ordering documents leaves another page's activation to that page: neither its filter
// nor its observer takes it.
#include "support/XmlEditing.h"

#include <tarrow/Command.h>
#include <tarrow/DmCreateSelectPageSubject.h>
#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/DmFinishPageSubject.h>
#include <tarrow/DmGuidelineSubject.h>
#include <tarrow/DmIndexPageSubject.h>
#include <tarrow/DmSpecSelectPageSubject.h>
#include <tarrow/MediaReadPageBaseObserver.h>
#include <tarrow/WIZ_PARAM.h>
#include <tarrow/WndType.h>

#include <garnox/RorozRealFile.h>
#include <garnox/TreeNode.h>
#include <tholm/DmHierarchyManager.h>

using namespace tarrow_test;

namespace {

// Builds a small tree for each test: ORDER holds DISK1, and DISK1 holds the inherited index
// object. Pages that search the hierarchy find only what the test adds to this, so a test that
// needs a SPEC folder makes its own.
class DmPageFilters : public XmlEditingFixture {
protected:
    void SetUp() override {
        XmlEditingFixture::SetUp();
        // The manager must be registered before the first folder() call, since folder() and
        // fileIn() append through this pointer, and the tests' subjects are given nothing but the
        // product.
        hierarchy = new DmHierarchyManager(MANAGER_TYPE{product, MANAGER_DM_HIERARCHY});
        add(MANAGER_DM_HIERARCHY, hierarchy);
        IRoroz* order = folder(nullptr, "ORDER");
        disk = folder(order, "DISK1");
        hierarchy->appendChild(index, disk->getTreeMainRef());
    }
    // Undoes SetUp in reverse: the hierarchy is dropped while the base fixture still stands. After
    // that the plain pointers hierarchy and disk must not be used.
    void TearDown() override {
        drop(MANAGER_DM_HIERARCHY);
        XmlEditingFixture::TearDown();
    }
    // A null parent is allowed and hands appendChild a null tree reference, which is how ORDER is
    // made. The name is set before the folder joins the tree.
    IRoroz* folder(IRoroz* parent, const std::string& name) {
        IRoroz* made = dmObjects->create(ROROZ_TYPE{product, 2000, ROLE_FOLDER}, 0);
        made->setName(name);
        hierarchy->appendChild(made, parent != nullptr ? parent->getTreeMainRef() : nullptr);
        return made;
    }
    // Unlike folder(), this needs a real parent, as it is dereferenced unchecked. The kind goes
    // into the type's middle field; the spec page's test uses it to tell its own files from
    // foreign ones.
    IRoroz* fileIn(IRoroz* parent, unsigned int kind) {
        IRoroz* made = dmObjects->create(ROROZ_TYPE{product, kind, ROLE_REALFILE}, 0);
        hierarchy->appendChild(made, parent->getTreeMainRef());
        return made;
    }
    // The page shown travels in nextPage. Callers mostly pass the result as a temporary's get(),
    // so the parameter dies at the end of that statement and nothing may hold on to it.
    std::unique_ptr<CommandParameter> activation(unsigned int page) {
        WIZ_PARAM record;
        record.nextPage = page;
        return std::unique_ptr<CommandParameter>(tarrow::wizParameter(product, Command::PageActivated, record));
    }
    // Carries the command id alone, without a page or an object; a test that needs more sets it on
    // the result, as the FileRegister steps do.
    std::unique_ptr<CommandParameter> notice(unsigned int id) {
        return std::make_unique<CommandParameter>(COMMAND_TYPE{product, id, 0});
    }

    DmHierarchyManager* hierarchy = nullptr;
    IRoroz* disk = nullptr;
};

// A page's observer that counts the activations the shared dispatch hands it.
class CountingPage : public MediaReadPageBaseObserver {
public:
    bool initUpdate() override { return true; }
    bool getNextPageIndex(CommandParameter*) override { return true; }
    int activations = 0;

protected:
    // Reached through the base's update(), so the count shows whether the dispatch let an
    // activation through, which a returned false alone would not prove.
    bool onInit(CommandParameter*) override {
        ++activations;
        return true;
    }
};

TEST_F(DmPageFilters, EveryPageLeavesAnotherPagesActivationToThatPage) {
    // each page with the filter its model makes
    const struct {
        const char* name;
        unsigned int page;
        // Factories rather than objects, so each case gets a fresh model and a filter bound to
        // that very model. The standard and guideline rows share one filter class, so there the
        // page must come from the model.
        std::function<MediaReadPageBaseSubject*()> model;
        std::function<SubjectFilter*(Subject*)> filter;
    } cases[] = {
        {"drawings", WizardPage::DmDrawingSelect, [&] { return new DmDSelectPageSubject(product); },
         [](Subject* s) { return new DmDSelectPageSubjectFilter(s); }},
        {"standard", WizardPage::DmStandardSelect, [&] { return new DmRSelectPageSubject(product); },
         [](Subject* s) { return new DmGuidelineSubjectFilter(s); }},
        {"guideline", WizardPage::DmSpecSelect, [&] { return new DmYSelectPageSubject(product); },
         [](Subject* s) { return new DmGuidelineSubjectFilter(s); }},
        {"index", WizardPage::DmIndex, [&] { return new DmIndexPageSubject(product); },
         [](Subject* s) { return new DmIndexPageSubjectFilter(s); }},
        {"spec files", WizardPage::DmSourceFiles, [&] { return new DmSpecSelectPageSubject(product); },
         [](Subject* s) { return new DmSpecSelectPageSubjectFilter(s); }},
        {"destination", WizardPage::DmCreateSelect, [&] { return new DmCreateSelectPageSubject(product); },
         [](Subject* s) { return new DmCreateSelectPageSubjectFilter(s); }},
        {"finish", WizardPage::DmFinish, [&] { return new DmFinishPageSubject(product); },
         [](Subject* s) { return new DmFinishPageSubjectFilter(s); }},
    };
    for (const auto& c : cases) {
        std::unique_ptr<MediaReadPageBaseSubject> model(c.model());
        // Checked first, because the refusals below mean something only if the model really stands
        // for the page in its row.
        EXPECT_EQ(model->pageNumber(), c.page) << c.name;
        auto* observer = new CountingPage;
        model->attachObserver(observer);
        model->setFilter(c.filter(model.get()));
        // Picks a page of the same documents that is never the case's own: the index page for
        // every row but "index", which gets the finish page instead.
        const unsigned int other = c.page == WizardPage::DmIndex ? WizardPage::DmFinish : WizardPage::DmIndex;
        // The cast gives the three values one type, which the braced list needs to be deduced.
        for (unsigned int shown : {other, static_cast<unsigned int>(WizardPage::Design), 0u}) {
            EXPECT_FALSE(model->update(activation(shown).get())) << c.name << ", page " << shown << " shown";
            // The observer is called directly, past the model's filter, so it has to turn the
            // foreign page away by itself.
            EXPECT_FALSE(observer->update(activation(shown).get())) << c.name << ", page " << shown << " shown";
        }
        EXPECT_EQ(observer->activations, 0) << c.name;
        // its own page's activation reaches the page
        EXPECT_TRUE(observer->update(activation(c.page).get())) << c.name;
        // Exactly one also shows that the zero above was not due to an observer that never counts.
        EXPECT_EQ(observer->activations, 1) << c.name;
    }
}

TEST_F(DmPageFilters, TheIndexPageFindsItsObjectOnceAndForgetsItOnTheReset) {
    // the index object is a control file
    IRoroz* control = dmObjects->create(ROROZ_TYPE{product, kIndexKind, ROLE_CONTROLFILE}, 0);
    hierarchy->appendChild(control, disk->getTreeMainRef());
    DmIndexPageSubject subject(product);
    DmIndexPageSubjectFilter ownFilter(&subject);
    SubjectFilter* filter = &ownFilter;
    EXPECT_FALSE(filter->get(activation(WizardPage::DmSourceFiles).get())) << "another page's activation";
    EXPECT_EQ(subject.getIRoroz(), nullptr);
    EXPECT_TRUE(filter->get(activation(WizardPage::DmIndex).get()));
    EXPECT_EQ(subject.getIRoroz(), control);
    // a second activation keeps what the first found
    IRoroz* other = dmObjects->create(ROROZ_TYPE{product, kIndexKind, ROLE_CONTROLFILE}, 0);
    // This second object is never put in the tree, so a new search could only bring back control;
    // finding other still in place proves that no search was made.
    subject.setIRoroz(other);
    EXPECT_TRUE(filter->get(activation(WizardPage::DmIndex).get()));
    EXPECT_EQ(subject.getIRoroz(), other);
    EXPECT_TRUE(filter->get(notice(Command::DmPagesReset).get()));
    EXPECT_EQ(subject.getIRoroz(), nullptr);
    // These pass although the reset has just left the page without an object, so letting them
    // through does not depend on holding one.
    for (unsigned int id :
         {static_cast<unsigned int>(Command::XmlUpdate), static_cast<unsigned int>(Command::XmlDataRepeatEdit)})
        EXPECT_TRUE(filter->get(notice(id).get())) << std::hex << id;
    for (unsigned int id :
         {static_cast<unsigned int>(Command::FileRegister), static_cast<unsigned int>(Command::InputRule), 0u})
        EXPECT_FALSE(filter->get(notice(id).get())) << std::hex << id;
    // A null parameter is refused, not dereferenced.
    EXPECT_FALSE(filter->get(nullptr));
}

TEST_F(DmPageFilters, TheSpecPageListsItsFolderAndFollowsItsFiles) {
    IRoroz* spec = folder(hierarchy->getRoot()->getReference(), "SPEC");
    IRoroz* first = fileIn(spec, DmSpecSelectPageSubject::kSpecKind);
    IRoroz* second = fileIn(spec, DmSpecSelectPageSubject::kSpecKind);
    fileIn(disk, DmSpecSelectPageSubject::kSpecKind);  // not in the 特記仕様書 folder
    DmSpecSelectPageSubject subject(product);
    DmSpecSelectPageSubjectFilter ownFilter(&subject);
    SubjectFilter* filter = &ownFilter;
    EXPECT_FALSE(filter->get(activation(WizardPage::DmIndex).get())) << "another page's activation";
    EXPECT_TRUE(subject.getFileList().empty()) << "another page's activation changes nothing";
    EXPECT_TRUE(filter->get(activation(WizardPage::DmSourceFiles).get()));
    EXPECT_EQ(subject.getParentFolder(), spec);
    // Two ids in the order the files were appended; the file of the same kind under DISK1 is
    // absent, so the folder decides as well.
    EXPECT_EQ(subject.getFileList(), (std::vector<unsigned int>{first->getID(), second->getID()}));

    // a registration of another kind passes without a new list; one of its own kind rebuilds it
    IRoroz* foreign = fileIn(spec, 2009);
    // Both new files are in the tree before either is announced, so a list still at two after the
    // foreign notice proves it was not rebuilt.
    IRoroz* third = fileIn(spec, DmSpecSelectPageSubject::kSpecKind);
    auto registered = notice(Command::FileRegister);
    registered->setParameter("RorozObjectID", new TParameter<unsigned int>(foreign->getID()));
    EXPECT_TRUE(filter->get(registered.get()));
    EXPECT_EQ(subject.getFileList().size(), 2u);
    auto own = notice(Command::FileRegister);
    own->setParameter("RorozObjectID", new TParameter<unsigned int>(third->getID()));
    EXPECT_TRUE(filter->get(own.get()));
    // The kind decides only when to rebuild, not what is listed: first, second, foreign and third
    // make four.
    EXPECT_EQ(subject.getFileList().size(), 4u) << "every real file of the folder, in tree order";

    EXPECT_TRUE(filter->get(notice(Command::ViewScroll).get()));
    // The index page lets this same command through; here it is refused.
    EXPECT_FALSE(filter->get(notice(Command::XmlUpdate).get()));
    EXPECT_TRUE(filter->get(notice(Command::DmPagesReset).get()));
    EXPECT_TRUE(subject.getFileList().empty());
    EXPECT_EQ(subject.getParentFolder(), nullptr);
}

TEST_F(DmPageFilters, WithoutASpecFolderTheListStaysEmptyAndBeyondTheLimitFilesAreIgnored) {
    DmSpecSelectPageSubject subject(product);
    DmSpecSelectPageSubjectFilter filter(&subject);
    // A missing folder is no failure: the activation is still taken, with nothing to list.
    EXPECT_TRUE(filter.get(activation(WizardPage::DmSourceFiles).get()));
    EXPECT_TRUE(subject.getFileList().empty());
    IRoroz* spec = folder(hierarchy->getRoot()->getReference(), "SPEC");
    // One file more than the limit, the smallest number that overflows the list.
    for (unsigned int i = 0; i < DmSpecSelectPageSubject::kMaxFiles + 1; ++i)
        fileIn(spec, DmSpecSelectPageSubject::kSpecKind);
    // The same subject is activated again and now finds the folder: unlike the index page, this
    // one searches anew on each activation of its own.
    EXPECT_TRUE(filter.get(activation(WizardPage::DmSourceFiles).get()));
    EXPECT_EQ(subject.getFileList().size(), DmSpecSelectPageSubject::kMaxFiles);
    // The list stops at the limit and this flag tells that a file was left out.
    EXPECT_TRUE(subject.isIgnored());
}

}  // namespace
