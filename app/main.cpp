#include "RunApplication.h"

// The program takes no arguments, and its command line is not even looked at:
// Qt gets a command line of its own (see TApplication::Initialize).
int main() { return sferandi::RunApplication(); }
