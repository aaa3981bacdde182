// The general edition's reading wizard: the sheet with its start, design, option, check,
// guideline, PDF, reading and storage pages and the drawings' ordering pages, each page with
// its own observer, subject and controller.
#include <tarrow/MediaReadWndFactory.h>

#include <tarrow/CheckBoxTreeViewController.h>
#include <tarrow/CheckBoxTreeViewObserver.h>
#include <tarrow/CheckBoxTreeViewSubject.h>
#include <tarrow/DmCreateSelectPageController.h>
#include <tarrow/DmCreateSelectPageObserver.h>
#include <tarrow/DmCreateSelectPageSubject.h>
#include <tarrow/DmDSelectPageController.h>
#include <tarrow/DmDSelectPageObserver.h>
#include <tarrow/DmDSelectPageSubject.h>
#include <tarrow/DmFinishPageController.h>
#include <tarrow/DmFinishPageObserver.h>
#include <tarrow/DmFinishPageSubject.h>
#include <tarrow/DmGuidelinePageController.h>
#include <tarrow/DmGuidelinePageObserver.h>
#include <tarrow/DmGuidelineSubject.h>
#include <tarrow/DmIndexPageController.h>
#include <tarrow/DmIndexPageObserver.h>
#include <tarrow/DmIndexPageSubject.h>
#include <tarrow/DmSpecSelectPageController.h>
#include <tarrow/DmSpecSelectPageObserver.h>
#include <tarrow/DmSpecSelectPageSubject.h>
#include <tarrow/MediaReadCheckPageBaseSubject.h>
#include <tarrow/ResourceHandleGuard.h>
#include <tarrow/MediaReadControlPageController.h>
#include <tarrow/MediaReadControlPageObserver.h>
#include <tarrow/MediaReadControlPageSubject.h>
#include <tarrow/MediaReadDSelectPageController.h>
#include <tarrow/MediaReadDSelectPageObserver.h>
#include <tarrow/MediaReadDSelectPageSubject.h>
#include <tarrow/MediaReadDataCheckPageController.h>
#include <tarrow/MediaReadDataCheckPageObserver.h>
#include <tarrow/MediaReadDataCheckPageSubject.h>
#include <tarrow/MediaReadDesignPageController.h>
#include <tarrow/MediaReadDesignPageObserver.h>
#include <tarrow/MediaReadDesignPageSubject.h>
#include <tarrow/MediaReadMidstPageController.h>
#include <tarrow/MediaReadMidstPageObserver.h>
#include <tarrow/MediaReadMidstPageSubject.h>
#include <tarrow/MediaReadPageController.h>
#include <tarrow/MediaReadSetPDFPageController.h>
#include <tarrow/MediaReadSetPDFPageObserver.h>
#include <tarrow/MediaReadSetPDFPageSubject.h>
#include <tarrow/MediaReadSheetObserver.h>
#include <tarrow/MediaReadSheetSubject.h>
#include <tarrow/MediaReadSheetWndController.h>
#include <tarrow/MediaReadStartPageController.h>
#include <tarrow/MediaReadStartPageObserver.h>
#include <tarrow/MediaReadStartPageSubject.h>
#include <tarrow/MediaReadYSelectPageController.h>
#include <tarrow/MediaReadYSelectPageObserver.h>
#include <tarrow/MediaReadYSelectPageSubject.h>
#include <tarrow/MediaSelectCheckPageController.h>
#include <tarrow/MediaSelectCheckPageObserver.h>
#include <tarrow/MediaSelectCheckPageSubject.h>
#include <tarrow/MediaSelectSpecPageController.h>
#include <tarrow/MediaSelectSpecPageObserver.h>
#include <tarrow/MediaSelectSpecPageSubject.h>
#include <tarrow/MediaSelectViewerPageController.h>
#include <tarrow/MediaSelectViewerPageObserver.h>
#include <tarrow/MediaSelectViewerPageSubject.h>
#include <tarrow/WndType.h>

#include "CCheckBoxTreeView.h"
#include "CMediaReadDSelectPage.h"
#include "CMediaReadMidstPage.h"
#include "CMediaReadSheet.h"
#include "CMediaReadWizardPages.h"
#include "WizardParts.h"
#include "CDmSmallDialogs.h"

#include <brume/BrumeException.h>
#include <brume/CoreMain.h>
#include <brume/ManagerAccess.h>
#include <fennix/ChangeManager.h>
#include <fennix/ControllerManager.h>
#include <fennix/MidWndController.h>
#include <fennix/Observer.h>
#include <fennix/Subject.h>
#include <garnox/CommonFunction.h>
#include <garnox/LogPriority.h>
#include <garnox/RorozNumbers.h>

#include <exception>
#include <memory>

namespace {

// A page with its own observer, subject and controller.
template <class O, class S, class C>
struct OwnPage {
    // The caller inside the class passes addEntry as a member pointer, so this helper never has to
    // name it and works whatever its access level. The result is whatever makeWizardPart reports.
    static bool make(MediaReadWndFactory& factory, unsigned int product, int page,
                     bool (MediaReadWndFactory::*add)(unsigned int, int, Observer*, Subject*, Controller*, CWnd*)) {
        return tarrow::makeWizardPart<O, S, C>(
            product, [&](Observer* observer, Subject* subject, Controller* controller, CWnd* window) {
                // The page number is bound here, since makeWizardPart hands over only the four
                // objects of the part.
                return (factory.*add)(product, page, observer, subject, controller, window);
            });
    }
};

// A check tree shown by one of the pages: its entry goes after the pages (page number -1), its
// model joins the change manager, and its window is what the page binds to its tree control.
template <class C>
struct TreeEntry {
    // Returns null when no part was made and also when the recorded window is not a
    // CCheckBoxTreeView. In the second case the entry stays in the page table and goes with the
    // next teardown.
    static CCheckBoxTreeView* make(MediaReadWndFactory& factory, unsigned int product,
                                   bool (MediaReadWndFactory::*add)(unsigned int, int, Observer*, Subject*, Controller*,
                                                                    CWnd*)) {
        const bool made = tarrow::makeWizardPart<CheckBoxTreeViewObserver, CheckBoxTreeViewSubject, C>(
            product, [&](Observer* observer, Subject* subject, Controller* controller, CWnd* window) {
                return (factory.*add)(product, -1, observer, subject, controller, window);
            });
        if (!made) return nullptr;
        // The new entry is read back as the one with the highest key, which works only because
        // trees are added behind all the pages: the first tree is filed as 19 and is the last
        // entry at that moment, then the second as 20.
        const WindowManager::WindowType& last = factory.getPageTable().rbegin()->second;
        if (last.mvc.subject != nullptr) {
            // Registered before initUpdate, so that the manager already knows the subject when its
            // first update runs.
            brume::activeManager<ChangeManager>(MANAGER_CHANGE).appendSubject(last.mvc.subject);
            last.mvc.subject->initUpdate();
        }
        return dynamic_cast<CCheckBoxTreeView*>(last.wnd);
    }
};

}  // namespace

// The sheet is not a page but takes an entry like one, because createWindow finds it under
// WizardPage::Sheet and returns that entry as the wizard's window. The window comes from the
// controller, so the controller must exist before addEntry is called.
bool MediaReadWndFactory::createMediaReadSheetWndController(unsigned int productID) {
    auto* observer = new MediaReadSheetObserver;
    auto* subject = new MediaReadSheetSubject(productID);
    subject->attachObserver(observer);
    auto* controller = new MediaReadSheetWndController(productID, observer);
    return addEntry(productID, WizardPage::Sheet, observer, subject, controller, controller->getVisitorWnd());
}

bool MediaReadWndFactory::createMediaReadStartPageController(unsigned int productID) {
    auto* observer = new MediaReadStartPageObserver;
    auto* subject = new MediaReadStartPageSubject(productID);
    subject->attachObserver(observer);
    auto* controller = new MediaReadStartPageController(productID, observer);
    return addEntry(productID, WizardPage::Start, observer, subject, controller, controller->getVisitorWnd());
}

// Filed under WizardPage::Reading although the classes are named Midst; createWindow goes by the
// page number.
bool MediaReadWndFactory::createMediaReadMidstPageController(unsigned int productID) {
    auto* observer = new MediaReadMidstPageObserver;
    auto* subject = new MediaReadMidstPageSubject(productID);
    subject->attachObserver(observer);
    auto* controller = new MediaReadMidstPageController(productID, observer);
    return addEntry(productID, WizardPage::Reading, observer, subject, controller, controller->getVisitorWnd());
}

// The class arguments go in the order observer, subject, controller. The page number, not the
// moment of the call, decides where the page ends up in the sheet.
bool MediaReadWndFactory::createMediaReadDesignPageController(unsigned int productID) {
    return OwnPage<MediaReadDesignPageObserver, MediaReadDesignPageSubject, MediaReadDesignPageController>::make(
        *this, productID, WizardPage::Design, &MediaReadWndFactory::addEntry);
}

// The subject made here must be a MediaSelectCheckPageSubject and the window a
// CMediaSelectCheckPage: createWindow casts to both and gives up on the whole wizard if either
// cast fails.
bool MediaReadWndFactory::createMediaReadOptionPageController(unsigned int productID) {
    // page 3 is the inspection start page
    return OwnPage<MediaSelectCheckPageObserver, MediaSelectCheckPageSubject, MediaSelectCheckPageController>::make(
        *this, productID, WizardPage::CheckStart, &MediaReadWndFactory::addEntry);
}

// The window has to be a CMediaReadSetDataCheck, since createWindow binds the first check tree to
// it.
bool MediaReadWndFactory::createMediaReadDataCheckPageController(unsigned int productID) {
    return OwnPage<MediaReadDataCheckPageObserver, MediaReadDataCheckPageSubject,
                   MediaReadDataCheckPageController>::make(*this, productID, WizardPage::DataCheck,
                                                           &MediaReadWndFactory::addEntry);
}

// The YSelect classes fill the SpecSelect page; SpecChoice is a different page, made by
// createMediaSelectSpecPageController.
bool MediaReadWndFactory::createMediaReadYSelectPageController(unsigned int productID) {
    return OwnPage<MediaReadYSelectPageObserver, MediaReadYSelectPageSubject, MediaReadYSelectPageController>::make(
        *this, productID, WizardPage::SpecSelect, &MediaReadWndFactory::addEntry);
}

// This page's subject is one of three offered to the inspection start page. A subject that does
// not derive from MediaReadCheckPageBaseSubject would be passed over there without an error.
bool MediaReadWndFactory::createMediaReadSetPDFPageController(unsigned int productID) {
    return OwnPage<MediaReadSetPDFPageObserver, MediaReadSetPDFPageSubject, MediaReadSetPDFPageController>::make(
        *this, productID, WizardPage::PdfSetting, &MediaReadWndFactory::addEntry);
}

// The window has to be a CMediaReadDSelectPage, or createWindow returns no wizard; the second
// check tree is bound to it.
bool MediaReadWndFactory::createMediaReadDSelectPageController(unsigned int productID) {
    return OwnPage<MediaReadDSelectPageObserver, MediaReadDSelectPageSubject, MediaReadDSelectPageController>::make(
        *this, productID, WizardPage::DrawingSelect, &MediaReadWndFactory::addEntry);
}

bool MediaReadWndFactory::createMediaInfoControlPageController(unsigned int productID) {
    return OwnPage<MediaReadControlPageObserver, MediaReadControlPageSubject, MediaReadControlPageController>::make(
        *this, productID, WizardPage::MediaInfo, &MediaReadWndFactory::addEntry);
}

bool MediaReadWndFactory::createMediaSelectViewerPageController(unsigned int productID) {
    return OwnPage<MediaSelectViewerPageObserver, MediaSelectViewerPageSubject, MediaSelectViewerPageController>::make(
        *this, productID, WizardPage::Viewer, &MediaReadWndFactory::addEntry);
}

bool MediaReadWndFactory::createMediaSelectSpecPageController(unsigned int productID) {
    return OwnPage<MediaSelectSpecPageObserver, MediaSelectSpecPageSubject, MediaSelectSpecPageController>::make(
        *this, productID, WizardPage::SpecChoice, &MediaReadWndFactory::addEntry);
}

// Besides making its page, this installs the chooser for index guidelines. The chooser is set on
// the class, not on one subject, and again at each build. It captures nothing, so it does not
// depend on this factory or its pages staying alive.
bool MediaReadWndFactory::createDmDSelectPageController(unsigned int productID) {
    // with several index guidelines the user picks one ("INDEXの選択")
    MediaReadPageBaseSubject::setIndexChooser([](const std::vector<std::string>& labels) {
        tarrow::ResourceHandleGuard resources;
        CDmIndexSelectDlg dialog;
        dialog.m_choices = labels;
        // The answer -1 stands for a cancelled choice; otherwise it is the dialog's m_selected.
        // The labels have to be in place before DoModal, which returns only once the dialog is
        // closed.
        if (dialog.DoModal() != IDOK) return -1;
        return dialog.m_selected;
    });
    return OwnPage<DmDSelectPageObserver, DmDSelectPageSubject, DmDSelectPageController>::make(
        *this, productID, WizardPage::DmDrawingSelect, &MediaReadWndFactory::addEntry);
}
// The DmR classes go under DmStandardSelect, and the DmY classes of the next method under
// DmSpecSelect.
bool MediaReadWndFactory::createDmRSelectPageController(unsigned int productID) {
    return OwnPage<DmRSelectPageObserver, DmRSelectPageSubject, DmRSelectPageController>::make(
        *this, productID, WizardPage::DmStandardSelect, &MediaReadWndFactory::addEntry);
}
bool MediaReadWndFactory::createDmYSelectPageController(unsigned int productID) {
    return OwnPage<DmYSelectPageObserver, DmYSelectPageSubject, DmYSelectPageController>::make(
        *this, productID, WizardPage::DmSpecSelect, &MediaReadWndFactory::addEntry);
}
bool MediaReadWndFactory::createDmIndexPageController(unsigned int productID) {
    return OwnPage<DmIndexPageObserver, DmIndexPageSubject, DmIndexPageController>::make(
        *this, productID, WizardPage::DmIndex, &MediaReadWndFactory::addEntry);
}
// Adds no entry and reports success, so the page check in createWindow finds nothing from this
// step.
bool MediaReadWndFactory::createDmDrawingPageController(unsigned int) { return true; }
// Mind the names: this method fills DmSourceFiles, while DmSpecSelect is filled by
// createDmYSelectPageController.
bool MediaReadWndFactory::createDmSpecSelectPageController(unsigned int productID) {
    return OwnPage<DmSpecSelectPageObserver, DmSpecSelectPageSubject, DmSpecSelectPageController>::make(
        *this, productID, WizardPage::DmSourceFiles, &MediaReadWndFactory::addEntry);
}
bool MediaReadWndFactory::createDmCreateSelectPageController(unsigned int productID) {
    return OwnPage<DmCreateSelectPageObserver, DmCreateSelectPageSubject, DmCreateSelectPageController>::make(
        *this, productID, WizardPage::DmCreateSelect, &MediaReadWndFactory::addEntry);
}
bool MediaReadWndFactory::createDmFinishPageController(unsigned int productID) {
    return OwnPage<DmFinishPageObserver, DmFinishPageSubject, DmFinishPageController>::make(
        *this, productID, WizardPage::DmFinish, &MediaReadWndFactory::addEntry);
}

// Works in stages: clear the old table, make the entries, check them, link them, and add the pages
// to the sheet. The key is ignored. A failed check returns the empty record and leaves the entries
// made so far in m_pageTable, where the next startBuild or destroyWindow picks them up.
WindowManager::WindowType MediaReadWndFactory::createWindow(unsigned int) {
    const WindowManager::WindowType none{0, nullptr, 0, MVC_Type()};
    const unsigned int product = startBuild();
    // The results are not looked at here: a part that was not made shows up in the check below as
    // a missing entry or a null window.
    createMediaReadSheetWndController(product);
    createMediaReadDesignPageController(product);
    createMediaReadOptionPageController(product);
    createMediaReadMidstPageController(product);
    createMediaReadDataCheckPageController(product);
    createMediaReadYSelectPageController(product);
    createMediaReadSetPDFPageController(product);
    createMediaReadDSelectPageController(product);
    createMediaReadStartPageController(product);
    createMediaSelectViewerPageController(product);
    createMediaSelectSpecPageController(product);
    createDmDSelectPageController(product);
    createDmRSelectPageController(product);
    createDmYSelectPageController(product);
    createDmIndexPageController(product);
    createDmDrawingPageController(product);
    createDmSpecSelectPageController(product);
    createDmCreateSelectPageController(product);
    createDmFinishPageController(product);
    createMediaInfoControlPageController(product);

    CMediaReadSheet* sheet = nullptr;
    // Every number from Sheet to LastPage must have an entry with a window, so one missing page
    // stops the whole wizard, and a new page number in this range needs its own create call above.
    // The sheet must be a CMediaReadSheet and the rest CPropertyPage, which is what makes the
    // static_cast before AddPage valid.
    for (int page = WizardPage::Sheet; page <= WizardPage::LastPage; ++page) {
        auto found = m_pageTable.find(page);
        if (found == m_pageTable.end() || found->second.wnd == nullptr) return none;
        if (page == WizardPage::Sheet) {
            sheet = dynamic_cast<CMediaReadSheet*>(found->second.wnd);
            if (sheet == nullptr) return none;
        } else if (dynamic_cast<CPropertyPage*>(found->second.wnd) == nullptr) {
            return none;
        }
    }
    // The loop has shown that the keys in its range exist, so operator[] finds these entries
    // instead of inserting empty ones.
    auto* checkStart = dynamic_cast<MediaSelectCheckPageSubject*>(m_pageTable[WizardPage::CheckStart].mvc.subject);
    auto* dataCheckPage = dynamic_cast<CMediaReadSetDataCheck*>(m_pageTable[WizardPage::DataCheck].wnd);
    auto* drawingsPage = dynamic_cast<CMediaReadDSelectPage*>(m_pageTable[WizardPage::DrawingSelect].wnd);
    // Being some CPropertyPage is not enough for these pages. The pointers checked here are used
    // further down without another null test, to link the check pages and to bind the trees.
    if (dynamic_cast<CMediaSelectCheckPage*>(m_pageTable[WizardPage::CheckStart].wnd) == nullptr ||
        checkStart == nullptr || dataCheckPage == nullptr ||
        dynamic_cast<CMediaReadSetPDF*>(m_pageTable[WizardPage::PdfSetting].wnd) == nullptr || drawingsPage == nullptr)
        return none;
    auto* sheetSubject = dynamic_cast<MediaReadSheetSubject*>(m_pageTable[WizardPage::Sheet].mvc.subject);
    // The list names all eighteen pages, everything but the sheet. A page left out of it, or one
    // whose subject is not a MediaReadPageBaseSubject, gets no parent subject.
    for (int page :
         {WizardPage::Design, WizardPage::CheckStart, WizardPage::Reading, WizardPage::DataCheck,
          WizardPage::SpecSelect, WizardPage::PdfSetting, WizardPage::DrawingSelect, WizardPage::Viewer,
          WizardPage::SpecChoice, WizardPage::Start, WizardPage::DmDrawingSelect, WizardPage::DmStandardSelect,
          WizardPage::DmSpecSelect, WizardPage::DmIndex, WizardPage::DmSourceFiles, WizardPage::DmCreateSelect,
          WizardPage::DmFinish, WizardPage::MediaInfo}) {
        if (auto* subject = dynamic_cast<MediaReadPageBaseSubject*>(m_pageTable[page].mvc.subject))
            subject->setParentSubject(sheetSubject);
    }
    // the inspection start page knows the data-check, PDF and drawing-check pages, in this order
    for (int page : {WizardPage::DataCheck, WizardPage::PdfSetting, WizardPage::DrawingSelect}) {
        // setCheckPageSubject is given no page number, only one subject after another, so the
        // sequence of the list above carries the order.
        if (auto* subject = dynamic_cast<MediaReadCheckPageBaseSubject*>(m_pageTable[page].mvc.subject))
            checkStart->setCheckPageSubject(subject);
    }
    // the two check trees land after the pages (19, 20); a page whose tree was not made keeps none
    if (CCheckBoxTreeView* tree =
            TreeEntry<CheckBoxTreeViewController>::make(*this, product, &MediaReadWndFactory::addEntry))
        dataCheckPage->setTreeView(tree);
    // make looks for the last entry rather than a fixed number, so this works whether or not the
    // first tree was made.
    if (CCheckBoxTreeView* tree =
            TreeEntry<DSelectTreeViewController>::make(*this, product, &MediaReadWndFactory::addEntry))
        drawingsPage->setTreeView(tree);
    // AddPage appends, so a page's index in the sheet is its number less WizardPage::Start: the
    // page right after Start sits at index 1. Stopping at LastPage keeps the two tree entries out
    // of the sheet.
    for (int page = WizardPage::Start; page <= WizardPage::LastPage; ++page)
        sheet->AddPage(static_cast<CPropertyPage*>(m_pageTable[page].wnd));
    auto* sheetController = dynamic_cast<MediaReadSheetWndController*>(m_pageTable[WizardPage::Sheet].mvc.controller);
    if (sheetController == nullptr) return none;
    // Handed over only now, so that the table already holds the trees as well as the pages.
    sheetController->setPageList(m_pageTable);
    // Only the sheet's record goes to the caller; the pages and trees stay in m_pageTable, which
    // destroyWindow works from.
    return m_pageTable[WizardPage::Sheet];
}
