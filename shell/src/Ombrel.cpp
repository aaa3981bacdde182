// The client edition's shell: product 4003.
#include "OmbrelApp.h"

COmbrelApp theApp(4003);

int main() { return ombrelMain(); }
