// The shell's application object, one for the program, on the product of the edition under test.
#include "WizardRunSupport.h"

COmbrelApp theApp(tarrow_test::kProduct);
