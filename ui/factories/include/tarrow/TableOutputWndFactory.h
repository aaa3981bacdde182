// Window type 55: the catalogue dialog with its observer, subject and controller.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/TableOutputObserver.h>
#include <tarrow/TableOutputSubject.h>
#include <tarrow/TableOutputWndController.h>

class TableOutputWndFactory
    : public tarrow::DialogWndFactory<55, TableOutputObserver, TableOutputSubject, TableOutputWndController> {};
