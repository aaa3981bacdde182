// The general edition's shell: product 4001.
#include "OmbrelApp.h"

COmbrelApp theApp(4001);

int main() { return ombrelMain(); }
