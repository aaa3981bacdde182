// The reading wizard's real check pages in the test wizard: the inspection start page (3) with
// the data-check (5), PDF-check (7) and drawing-check (8) settings, their trees and their
// controllers, placed as a window factory places them; every other page stays a test page.
#pragma once

#include "WizardFactory.h"

#include <tarrow/CheckBoxTreeViewController.h>
#include <tarrow/CheckBoxTreeViewObserver.h>
#include <tarrow/CheckBoxTreeViewSubject.h>
#include <tarrow/MediaReadDSelectPageController.h>
#include <tarrow/MediaReadDSelectPageObserver.h>
#include <tarrow/MediaReadDSelectPageSubject.h>
#include <tarrow/MediaReadDataCheckPageController.h>
#include <tarrow/MediaReadDataCheckPageObserver.h>
#include <tarrow/MediaReadDataCheckPageSubject.h>
#include <tarrow/MediaReadSetPDFPageController.h>
#include <tarrow/MediaReadSetPDFPageObserver.h>
#include <tarrow/MediaReadSetPDFPageSubject.h>
#include <tarrow/MediaSelectCheckPageController.h>
#include <tarrow/MediaSelectCheckPageObserver.h>
#include <tarrow/MediaSelectCheckPageSubject.h>

namespace tarrow_test {

struct CheckPages {
    MediaSelectCheckPageSubject* start = nullptr;
    MediaReadDataCheckPageSubject* dataCheck = nullptr;
    MediaReadSetPDFPageSubject* pdf = nullptr;
    MediaReadDSelectPageSubject* drawings = nullptr;
    CheckBoxTreeViewController* checkTree = nullptr;
    DSelectTreeViewController* kindTree = nullptr;
    MediaReadDataCheckPageController* dataCheckController = nullptr;
    MediaReadSetPDFPageController* pdfController = nullptr;
    MediaReadDSelectPageController* drawingsController = nullptr;
    CPropertyPage* startPage = nullptr;
    CMediaReadSetDataCheck* dataCheckPage = nullptr;
    CMediaReadSetPDF* pdfPage = nullptr;
    CMediaReadDSelectPage* drawingsPage = nullptr;
};

template <class SubjectT, class ObserverT, class ControllerT>
ControllerT* placePage(WizardFactory& factory, SubjectT* subject, ObserverT* observer, RealPage& real) {
    subject->attachObserver(observer);
    auto* controller = new ControllerT(factory.product, observer);
    real.subject = subject;
    real.observer = observer;
    real.controller = controller;
    real.page = controller->getVisitorWnd();
    return controller;
}

// Makes the factory place the real check pages; `made` points at them once the wizard is made.
inline void useCheckPages(WizardFactory& factory, CheckPages& made) {
    factory.realPage = [&factory, &made](unsigned int number, RealPage& real) {
        const unsigned int product = factory.product;
        switch (number) {
        case 3: {
            made = CheckPages();
            made.start = new MediaSelectCheckPageSubject(product);
            made.dataCheck = new MediaReadDataCheckPageSubject(product);
            made.pdf = new MediaReadSetPDFPageSubject(product);
            made.drawings = new MediaReadDSelectPageSubject(product);
            made.start->setCheckPageSubject(made.dataCheck);
            made.start->setCheckPageSubject(made.pdf);
            made.start->setCheckPageSubject(made.drawings);
            auto* controller = placePage<MediaSelectCheckPageSubject, MediaSelectCheckPageObserver, MediaSelectCheckPageController>(
                factory, made.start, new MediaSelectCheckPageObserver, real);
            made.startPage = controller->getVisitorWnd();
            return true;
        }
        case 5: {
            made.dataCheckController =
                placePage<MediaReadDataCheckPageSubject, MediaReadDataCheckPageObserver, MediaReadDataCheckPageController>(
                    factory, made.dataCheck, new MediaReadDataCheckPageObserver, real);
            made.dataCheckPage = made.dataCheckController->getVisitorWnd();
            auto* treeSubject = new CheckBoxTreeViewSubject(product);
            auto* treeObserver = new CheckBoxTreeViewObserver;
            treeSubject->attachObserver(treeObserver);
            made.checkTree = new CheckBoxTreeViewController(product, treeObserver);
            made.dataCheckPage->setTreeView(made.checkTree->getVisitorWnd());
            factory.subjects.emplace_back(treeSubject);
            factory.controllers.emplace_back(made.checkTree);
            factory.otherWindows.push_back(made.checkTree->getVisitorWnd());
            return true;
        }
        case 7:
            made.pdfController = placePage<MediaReadSetPDFPageSubject, MediaReadSetPDFPageObserver, MediaReadSetPDFPageController>(
                factory, made.pdf, new MediaReadSetPDFPageObserver, real);
            made.pdfPage = made.pdfController->getVisitorWnd();
            return true;
        case 8: {
            made.drawingsController =
                placePage<MediaReadDSelectPageSubject, MediaReadDSelectPageObserver, MediaReadDSelectPageController>(
                    factory, made.drawings, new MediaReadDSelectPageObserver, real);
            made.drawingsPage = made.drawingsController->getVisitorWnd();
            auto* treeSubject = new CheckBoxTreeViewSubject(product);
            auto* treeObserver = new CheckBoxTreeViewObserver;
            treeSubject->attachObserver(treeObserver);
            made.kindTree = new DSelectTreeViewController(product, treeObserver);
            made.drawingsPage->setTreeView(made.kindTree->getVisitorWnd());
            factory.subjects.emplace_back(treeSubject);
            factory.controllers.emplace_back(made.kindTree);
            factory.otherWindows.push_back(made.kindTree->getVisitorWnd());
            return true;
        }
        default: return false;
        }
    };
}

}  // namespace tarrow_test

#include <tarrow/MediaReadOptionPageController.h>
#include <tarrow/MediaReadOptionPageObserver.h>
#include <tarrow/MediaReadOptionPageSubject.h>

namespace tarrow_test {

// Page 3 as the reading options page (a test sheet: no factory of the program places it).
inline void useOptionPage(WizardFactory& factory, MediaReadOptionPageSubject*& subject, CPropertyPage*& window) {
    factory.realPage = [&factory, &subject, &window](unsigned int number, RealPage& real) {
        if (number != 3) return false;
        subject = new MediaReadOptionPageSubject(factory.product);
        auto* controller = placePage<MediaReadOptionPageSubject, MediaReadOptionPageObserver, MediaReadOptionPageController>(
            factory, subject, new MediaReadOptionPageObserver, real);
        window = controller->getVisitorWnd();
        return true;
    };
}

}  // namespace tarrow_test
