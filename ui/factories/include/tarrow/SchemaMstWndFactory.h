// Window type 51: the management-item settings dialog with its observer, model and controller.
#pragma once

#include <tarrow/DialogWndFactory.h>
#include <tarrow/SchemaMstObserver.h>
#include <tarrow/SchemaMstSubject.h>
#include <tarrow/SchemaMstWndController.h>

class SchemaMstWndFactory
    : public tarrow::DialogWndFactory<51, SchemaMstObserver, SchemaMstSubject, SchemaMstWndController> {};
